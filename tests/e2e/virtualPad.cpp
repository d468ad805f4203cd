// Preloaded into the game by an end-to-end run (LD_PRELOAD): plugs SDL2's virtual game controller
// in just before the game starts SDL, so that the game finds it there at start-up, and plays it
// from the file that QUORVANE_PAD names. The run appends lines to that file; before each frame
// the game flips, the lines added since are carried out, in order:
//   press N, release N   SDL2's game controller button N (0: bottom face button, 14: d-pad right)
//   unplug               the controller is pulled out
// The game's next event drain then sees them, as it would a player's.

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../virtualController.h"

namespace {

VirtualController* pad = nullptr;
long readUpTo = 0;

void carryOut(const char* line) {
    int button = 0;
    if (std::sscanf(line, "press %d", &button) == 1) {
        pad->press(button);
    } else if (std::sscanf(line, "release %d", &button) == 1) {
        pad->press(button, false);
    } else if (std::strncmp(line, "unplug", 6) == 0) {
        pad->unplug();
    }
}

void readNewLines() {
    static const char* const path = std::getenv("QUORVANE_PAD");
    std::FILE* file = path != nullptr ? std::fopen(path, "r") : nullptr;
    if (file == nullptr) {
        return;
    }
    std::fseek(file, readUpTo, SEEK_SET);
    char line[64];
    // Only whole lines: one the run is still writing waits for the next frame.
    while (std::fgets(line, sizeof line, file) != nullptr && std::strchr(line, '\n') != nullptr) {
        carryOut(line);
        readUpTo = std::ftell(file);
    }
    std::fclose(file);
}

} // namespace

extern "C" int SDL_Init(Uint32 flags) {
    static const auto sdlInit = reinterpret_cast<int (*)(Uint32)>(dlsym(RTLD_NEXT, "SDL_Init"));
    if (pad == nullptr) {
        pad = new VirtualController();
    }
    return sdlInit(flags);
}

extern "C" int SDL_Flip(SDL_Surface* surface) {
    static const auto sdlFlip =
        reinterpret_cast<int (*)(SDL_Surface*)>(dlsym(RTLD_NEXT, "SDL_Flip"));
    if (pad != nullptr) {
        readNewLines();
    }
    return sdlFlip(surface);
}
