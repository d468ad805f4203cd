# docs/quirks.md against the tests it cites (the unit tests' own list and the end-to-end
# runs' names, which the sanitizer build names without running) and the marks in src/.
list(TRANSFORM QUORVANE_E2E_CASES PREPEND e2e. OUTPUT_VARIABLE QUORVANE_E2E_TESTS)
add_test(NAME Docs.QuirksPageCitesExistingTestsAndIsMarkedInTheCode
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/docs/quirks_page.py
                 $<TARGET_FILE:quorvane_tests> ${QUORVANE_E2E_TESTS}
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(Docs.QuirksPageCitesExistingTestsAndIsMarkedInTheCode PROPERTIES LABELS unit)
