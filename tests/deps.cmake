# scripts/install-deps against stand-ins for dpkg and apt: installed is installed, optional
# names follow the distribution, and apt is called only for what is missing.
add_test(NAME Deps.InstallDepsAsksAptOnlyForWhatIsMissing
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/deps/install-deps-check.sh
                 ${PROJECT_SOURCE_DIR}/scripts/install-deps)

# scripts/all-tests-passed, which the fresh-machine check reads ctest's results with, over
# real ctest runs of a small project: each way a test fails to run and pass is named.
add_test(NAME Deps.AllTestsPassedNamesEveryTestThatDidNotRunAndPass
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/deps/all-tests-passed-check.sh
                 ${PROJECT_SOURCE_DIR}/scripts/all-tests-passed)
