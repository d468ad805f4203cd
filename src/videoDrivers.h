#pragma once

#include <cstring>

// SDL's video drivers that draw into memory or nowhere at all: a window there is one nobody
// can see or close. The game refuses them unless asked for one by name; the window-scale
// helper finds no desktop there.
const char* const DRIVERS_THAT_DRAW_NOWHERE[] = {"offscreen", "dummy", "evdev"};

// Whether `driver`, as SDL_VideoDriverName gives it, is one of those.
inline bool drawsNowhere(const char* driver) {
    for (const char* nowhere : DRIVERS_THAT_DRAW_NOWHERE) {
        if (std::strcmp(driver, nowhere) == 0) {
            return true;
        }
    }
    return false;
}
