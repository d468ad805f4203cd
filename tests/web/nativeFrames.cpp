// The frames the desktop game draws, for the browser test to hold the web page against:
//
//     quorvane_native_frames OUTDIR      (from the repo root, SDL_VIDEODRIVER=dummy)
//
// writes OUTDIR/NAME.ppm (binary RGB) for the title, the credits, the street in the first frame
// of play ($20.00), the list of errands, the end of a day in which no errand was done and the
// money ran out to $0.00, and the standing player's picture as loaded (key colour included);
// and OUTDIR/street.txt, the lines of text that first frame of play drew, one a line: the name
// of the text slot, a tab, the text.
//
// The day is the one the web page plays with rand() seeded with 1: the game draws its random
// numbers here with the generator of the C library the web build is linked with (musl's, in
// every Emscripten the build is checked with), so that the city, its names and the errands are
// the browser's.

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "functions.h"
#include "globals.h"
#include "main.h"
#include "play/PlayState.h"
#include "render/scene.h"

// The web build's rand() and srand(), in place of the desktop C library's for the whole program.
namespace {
std::uint64_t browserSeed = 0;
} // namespace

extern "C" void srand(unsigned seed) noexcept {
    browserSeed = seed - 1;
}

extern "C" int rand() noexcept {
    browserSeed = 6364136223846793005ULL * browserSeed + 1;
    return static_cast<int>(browserSeed >> 33);
}

namespace {

bool writePpm(SDL_Surface* surface, const std::string& path) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    std::fprintf(out, "P6\n%d %d\n255\n", surface->w, surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, row + x * surface->format->BytesPerPixel,
                        surface->format->BytesPerPixel);
            Uint8 rgb[3];
            SDL_GetRGB(pixel, surface->format, &rgb[0], &rgb[1], &rgb[2]);
            std::fwrite(rgb, 1, 3, out);
        }
    }
    SDL_UnlockSurface(surface);
    return std::fclose(out) == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::string outDir = argv[1];
    srand(1);
    auto state = std::make_unique<PlayState>();
    if (!init() || !loadFiles()) {
        std::fprintf(stderr, "the game could not start\n");
        return 1;
    }
    setUpPlayState(*state);

    struct Frame {
        const char* name;
        int mode;
        bool mailOpen;
    };
    const Frame frames[] = {{"title", MODE_TITLE, false},
                            {"credits", MODE_CREDITS, false},
                            {"street", MODE_GAME, false},
                            {"mail", MODE_GAME, true},
                            {"gameover", MODE_END, false}};
    bool written = true;
    for (const Frame& frame : frames) {
        if (frame.mode == MODE_GAME && gameMode == MODE_CREDITS) {
            // A on the credits: play starts, and that frame's update writes the lines.
            Uint8 keys[KEY_SNAPSHOT_SIZE] = {};
            keys[KEY_A] = 1;
            stepFrame(*state, keys, 0);
        }
        gameMode = frame.mode;
        state->mailOpen = frame.mailOpen;
        if (frame.mode == MODE_END) {
            state->money = 0;
        }
        renderScreen(*state);
        written = writePpm(screen, outDir + "/" + frame.name + ".ppm") && written;
        if (std::strcmp(frame.name, "street") == 0) {
            std::ofstream lines(outDir + "/street.txt");
            lines << "message1\t" << state->statusLine.str() << "\nmessage2\t"
                  << state->promptLine.str() << "\nmoney\t" << state->moneyLine.str() << "\n";
            written = lines.good() && written;
        }
    }
    written = writePpm(idleRight, outDir + "/playerIdle.ppm") && written;
    cleanUp();
    return written ? 0 : 1;
}
