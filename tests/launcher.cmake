# The desktop launchers in real X windows (Xvfb) of several screen sizes, and in a Wayland
# session: tests/e2e/window_scale.py and tests/e2e/wayland_session.py say what each proves.
# Not in the sanitizer build, for the reason tests/e2e.cmake gives; the installed launcher is
# played by the package check.
if(NOT QUORVANE_SANITIZE)
    add_test(NAME e2e.window_scale_helper
             COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window_scale.py helper
                     $<TARGET_FILE:quorvane-window-scale>
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    add_test(NAME e2e.play_launcher
             COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window_scale.py launcher
                     ${CMAKE_BINARY_DIR}/quorvane-launcher
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    add_test(NAME e2e.play_launcher_fullscreen
             COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window_scale.py
                     launcher_fullscreen ${CMAKE_BINARY_DIR}/quorvane-launcher
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    # The same launcher and helper in a Wayland session (sway, headless): see
    # tests/e2e/wayland_session.py.
    add_test(NAME e2e.wayland_session
             COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/e2e/wayland_session.py
                     ${CMAKE_BINARY_DIR}/quorvane-launcher $<TARGET_FILE:quorvane-window-scale>
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(e2e.window_scale_helper e2e.play_launcher e2e.play_launcher_fullscreen
                         e2e.wayland_session
                         PROPERTIES TIMEOUT 180 LABELS e2e ENVIRONMENT "${QUORVANE_E2E_PYTHONPATH}")
endif()
