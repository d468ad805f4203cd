# The targets Quorvane::SDL (SDL 1.2) and Quorvane::SDL_ttf (SDL_ttf 2.0) that the game links.
if(EMSCRIPTEN)
    # The browser build runs on an SDL 1.2 and SDL_ttf of its own (src/platform/web/sdl/): its
    # headers come first on the include path, its calls are linked in, and Emscripten's
    # JavaScript SDL is neither searched nor linked (-sUSE_SDL=0; and cmake/Web.cmake).
    set(QUORVANE_WEB_DIR ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web)
    file(GLOB QUORVANE_WEB_SDL_SOURCES CONFIGURE_DEPENDS ${QUORVANE_WEB_DIR}/sdl/*.cpp)
    add_library(quorvane_web_sdl STATIC ${QUORVANE_WEB_SDL_SOURCES})
    target_include_directories(quorvane_web_sdl BEFORE PUBLIC ${QUORVANE_WEB_DIR}/sdl)
    target_include_directories(quorvane_web_sdl PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_compile_options(quorvane_web_sdl PUBLIC -sUSE_SDL=0 PRIVATE ${QUORVANE_WARNINGS})
    target_link_libraries(quorvane_web_sdl PRIVATE quorvane_web_portable)
    add_library(Quorvane::SDL ALIAS quorvane_web_sdl)
    add_library(Quorvane::SDL_ttf ALIAS quorvane_web_sdl)
    return()
endif()

# SDL 1.2 is sdl12-compat on every supported Debian (libsdl1.2-compat-dev, or libsdl1.2-dev
# where it took that name), and both ship its pkg-config file; SDL_ttf ships its own.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL12 REQUIRED IMPORTED_TARGET sdl12_compat)
pkg_check_modules(SDLTTF REQUIRED IMPORTED_TARGET SDL_ttf)
add_library(Quorvane::SDL ALIAS PkgConfig::SDL12)
add_library(Quorvane::SDL_ttf ALIAS PkgConfig::SDLTTF)
