# End-to-end runs of the built game in a real X window (Xvfb), driven with real key events
# (xdotool); tests/e2e/player_runs.py says what each proves. Each run brings up its own X
# server on a free display, so they run side by side.

# The sessions' helper (tests/e2e/xsession.py) imports the X helper of scripts/.
set(QUORVANE_E2E_PYTHONPATH PYTHONPATH=${PROJECT_SOURCE_DIR}/scripts)
# The runs, by the name their ctest test has after "e2e.".
set(QUORVANE_E2E_CASES play_session money_runs_out missing_backdrop missing_font controller
    fullscreen)

# Not in the sanitizer build: there the sanitizers' full stack walks deadlock inside Mesa's
# software OpenGL, which SDL uses for a real window; the unit tests prove that build.
if(NOT QUORVANE_SANITIZE)
    # Preloaded into the game by the runs that count its drawn frames.
    add_library(quorvane_flip_log MODULE ${CMAKE_CURRENT_SOURCE_DIR}/e2e/flipLog.cpp)
    target_link_libraries(quorvane_flip_log PRIVATE Quorvane::SDL)
    target_compile_options(quorvane_flip_log PRIVATE -Wall -Wextra -Wpedantic)
    # Preloaded into the game by the runs that play it with a controller.
    add_library(quorvane_virtual_pad MODULE ${CMAKE_CURRENT_SOURCE_DIR}/e2e/virtualPad.cpp)
    target_link_libraries(quorvane_virtual_pad PRIVATE Quorvane::SDL ${CMAKE_DL_LIBS})
    target_compile_options(quorvane_virtual_pad PRIVATE -Wall -Wextra -Wpedantic)
    foreach(case ${QUORVANE_E2E_CASES})
        add_test(NAME e2e.${case}
                 COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/e2e/player_runs.py ${case}
                         $<TARGET_FILE:quorvane> $<TARGET_FILE:quorvane_flip_log>
                         $<TARGET_FILE:quorvane_virtual_pad>
                 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
        set_tests_properties(e2e.${case} PROPERTIES TIMEOUT 180 LABELS e2e ENVIRONMENT
                             "${QUORVANE_E2E_PYTHONPATH}")
    endforeach()
endif()
