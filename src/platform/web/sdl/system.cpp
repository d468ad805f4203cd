// Start-up, shutdown and time of the browser's SDL.

#include <emscripten/emscripten.h>

#include "backend.h"

namespace {

double startedAt = 0;

} // namespace

int SDL_Init(Uint32 /*flags*/) {
    startedAt = emscripten_get_now();
    startInput();
    return 0;
}

void SDL_Quit() {
    stopInput();
}

Uint32 SDL_GetTicks() {
    return static_cast<Uint32>(emscripten_get_now() - startedAt);
}

void SDL_Delay(Uint32 ms) {
    const double until = emscripten_get_now() + ms;
    while (emscripten_get_now() < until) {
    }
}
