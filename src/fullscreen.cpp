/*
 * Switches the window's fullscreen and reads whether the player asked to start in it.
 */
#include "fullscreen.h"

#include <cstdlib>
#include <cstring>

#include "globals.h"

void toggleFullscreen() {
    if (screen == nullptr || SDL_WM_ToggleFullScreen(screen) == 0) {
        return;
    }
    SDL_ShowCursor((screen->flags & SDL_FULLSCREEN) != 0 ? SDL_DISABLE : SDL_ENABLE);
}

bool fullscreenAsked() {
    const char* asked = std::getenv("QUORVANE_FULLSCREEN");
    // Any other value, "false" included, counts as asked.
    return asked != nullptr && *asked != '\0' && std::strcmp(asked, "0") != 0;
}
