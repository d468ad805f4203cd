# The README's pictures (docs/screenshots/) are what a fresh run of their tools makes:
# tools/screenshots/screenshots.py says how each is judged.
add_test(NAME Screenshots.CommittedGamePicturesEqualAFreshRun
         COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/screenshots/screenshots.py
                 check-game $<TARGET_FILE:quorvane_screenshots>
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(Screenshots.CommittedGamePicturesEqualAFreshRun PROPERTIES LABELS unit
                     ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")

# The phone picture needs the browser test's site and driver (tests/web.cmake); not in the
# sanitizer build, which has neither.
if(NOT QUORVANE_SANITIZE)
    add_test(NAME web.phone_screenshot
             COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/screenshots/screenshots.py
                     check-phone ${QUORVANE_WEB_TEST_DIR}/build/site ${QUORVANE_WEB_TEST_DIR}/driver
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(web.phone_screenshot PROPERTIES FIXTURES_REQUIRED "web_site;web_driver"
                         TIMEOUT 300 SKIP_RETURN_CODE 77)
endif()
