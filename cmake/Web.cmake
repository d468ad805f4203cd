# The game as a static web page, built with Emscripten (`make web`): the same core as the
# desktop game, the web entry, and the page, into ${CMAKE_BINARY_DIR}/site/.
set(QUORVANE_SITE_DIR ${CMAKE_BINARY_DIR}/site)
list(TRANSFORM QUORVANE_MEDIA_FILES PREPEND ${PROJECT_SOURCE_DIR}/media/ OUTPUT_VARIABLE QUORVANE_MEDIA_PATHS)
set(QUORVANE_SITE_TOOL /usr/bin/python3 ${QUORVANE_WEB_DIR}/site.py)
# The service worker caches every file of the folder: the unpacked media of builds before
# the media were packed must go.
file(REMOVE ${QUORVANE_SITE_DIR}/quorvane.data)

add_executable(quorvane ${QUORVANE_WEB_DIR}/webEntry.cpp ${QUORVANE_WEB_DIR}/gameText.cpp)
target_link_libraries(quorvane PRIVATE quorvane_core)
# Only the project's own JavaScript beside Emscripten's core libraries (no JavaScript SDL, no
# Asyncify: nothing waits); the media come packed and the fonts become the page's web fonts
# before the game starts (mediaPack.js); the page's touch buttons reach quorvaneTouchKey.
target_link_options(quorvane PRIVATE
    -sAUTO_JS_LIBRARIES=0
    -sUSE_SDL=0
    -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web
    -sFORCE_FILESYSTEM=1
    "SHELL:-sEXPORTED_FUNCTIONS=['_main','_quorvaneTouchKey']"
    "SHELL:-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']"
    "SHELL:--js-library ${QUORVANE_WEB_DIR}/webLibrary.js"
    "SHELL:--pre-js ${QUORVANE_WEB_DIR}/mediaPack.js")
set_target_properties(quorvane PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${QUORVANE_SITE_DIR}
    LINK_DEPENDS "${QUORVANE_WEB_DIR}/webLibrary.js;${QUORVANE_WEB_DIR}/mediaPack.js")

# The media the game reads (cmake/MediaFiles.cmake), packed.
add_custom_command(OUTPUT ${QUORVANE_SITE_DIR}/quorvane.media
    COMMAND ${QUORVANE_SITE_TOOL} media ${QUORVANE_SITE_DIR}/quorvane.media ${QUORVANE_MEDIA_PATHS}
    DEPENDS ${QUORVANE_MEDIA_PATHS} ${QUORVANE_WEB_DIR}/site.py)

# The page's own files, as they are.
set(QUORVANE_PAGE_FILES index.html page.js controls.js manifest.webmanifest
    icons/192x192.png icons/512x512.png)
set(QUORVANE_PAGE_OUTPUTS)
foreach(file IN LISTS QUORVANE_PAGE_FILES)
    add_custom_command(OUTPUT ${QUORVANE_SITE_DIR}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${QUORVANE_WEB_DIR}/${file} ${QUORVANE_SITE_DIR}/${file}
        DEPENDS ${QUORVANE_WEB_DIR}/${file})
    list(APPEND QUORVANE_PAGE_OUTPUTS ${QUORVANE_SITE_DIR}/${file})
endforeach()

# The service worker lists every other file of the site by content, so it comes last.
add_custom_command(OUTPUT ${QUORVANE_SITE_DIR}/serviceWorker.js
    COMMAND ${QUORVANE_SITE_TOOL} worker ${QUORVANE_SITE_DIR}
    DEPENDS quorvane ${QUORVANE_SITE_DIR}/quorvane.media ${QUORVANE_PAGE_OUTPUTS}
            ${QUORVANE_WEB_DIR}/serviceWorker.js ${QUORVANE_WEB_DIR}/site.py)
add_custom_target(quorvane_site ALL DEPENDS ${QUORVANE_SITE_DIR}/serviceWorker.js)
