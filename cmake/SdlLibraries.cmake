# The targets Quorvane::SDL (SDL 1.2) and Quorvane::SDL_ttf (SDL_ttf 2.0) that the game links.
if(EMSCRIPTEN)
    # The browser build uses Emscripten's own JavaScript SDL and SDL_ttf, with the web layer
    # of src/platform/web/ over them (cmake/Web.cmake); the host's libraries do not apply.
    set(QUORVANE_WEB_DIR ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web)
    add_library(Quorvane::SDL INTERFACE IMPORTED)
    # The compile step asks for SDL too: Debian 13's Emscripten (3.1.69) puts its SDL 1.2
    # headers on the include path only then; Debian 12's (3.1.6) takes the option as well.
    set_target_properties(Quorvane::SDL PROPERTIES
        INTERFACE_COMPILE_OPTIONS "-sUSE_SDL=1;SHELL:-include ${QUORVANE_WEB_DIR}/sdlCompat.h"
        INTERFACE_LINK_OPTIONS "SHELL:--js-library ${QUORVANE_WEB_DIR}/sdlWeb.js")
    add_library(Quorvane::SDL_ttf INTERFACE IMPORTED)
    return()
endif()

# SDL 1.2 is sdl12-compat on every supported Debian (libsdl1.2-compat-dev, or libsdl1.2-dev
# where it took that name), and both ship its pkg-config file; SDL_ttf ships its own.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL12 REQUIRED IMPORTED_TARGET sdl12_compat)
pkg_check_modules(SDLTTF REQUIRED IMPORTED_TARGET SDL_ttf)
add_library(Quorvane::SDL ALIAS PkgConfig::SDL12)
add_library(Quorvane::SDL_ttf ALIAS PkgConfig::SDLTTF)
