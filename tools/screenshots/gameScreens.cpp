// The game's screens for the README, drawn by the real game from a fixed seed with scripted
// keys, frame by frame as its loop runs them:
//
//     quorvane_screenshots OUTDIR      (from the repo root, SDL_VIDEODRIVER=dummy)
//
// writes OUTDIR/title.bmp, street.bmp (the street with its bottom lines, where they offer an
// action), errands.bmp (the list of errands) and battle.bmp (a passer-by's challenge).
// tools/screenshots/screenshots.py turns them into the PNGs under docs/screenshots/.

#include <SDL.h>

#include <cstdio>
#include <functional>
#include <string>

#include "functions.h"
#include "gameDriver.h"
#include "globals.h"
#include "render/scene.h"

namespace {

// A seed whose first walk east meets a passer-by soon.
const unsigned SEED = 1;
// Far more frames than any scripted walk needs.
const int MOST_FRAMES = 20000;

// One frame as the game's loop runs it: the frame's keys and rules, then the render, which
// also moves the walk animation on.
void play(Game& game, const Keys& keys = Keys()) {
    game.frame(keys);
    renderScreen(game.state);
}

// Plays frames with `keys` held until `reached`; false if it never is.
bool playUntil(Game& game, const Keys& keys, const std::function<bool(const PlayState&)>& reached) {
    for (int i = 0; i < MOST_FRAMES; ++i) {
        if (reached(game.state)) {
            return true;
        }
        play(game, keys);
    }
    return false;
}

void waitOutCooldown(Game& game) {
    playUntil(game, Keys(), [](const PlayState& state) { return state.keyCooldown == 0; });
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::string outDir = argv[1];
    Game game(SEED, MODE_TITLE);
    game.msPerFrame = FRAME_MS;
    if (!init() || !loadFiles()) {
        std::fprintf(stderr, "the game could not start\n");
        return 1;
    }
    bool written = true;
    const auto shoot = [&](const char* name) {
        written = SDL_SaveBMP(screen, (outDir + "/" + name + ".bmp").c_str()) == 0 && written;
    };

    play(game);
    shoot("title");

    play(game, Keys{KEY_A});
    waitOutCooldown(game);
    const bool offered = playUntil(game, Keys{KEY_RIGHT}, [](const PlayState& state) {
        return state.pendingAction != ACTION_NONE;
    });
    play(game);
    shoot("street");

    play(game, Keys{KEY_UP});
    shoot("errands");
    waitOutCooldown(game);
    play(game, Keys{KEY_UP});
    waitOutCooldown(game);

    const bool challenged = playUntil(game, Keys{KEY_RIGHT}, [](const PlayState& state) {
        return state.encounterPhase == RAND_WAIT;
    });
    play(game);
    shoot("battle");

    cleanUp();
    if (!offered || !challenged) {
        std::fprintf(stderr, "the walk met %s\n", offered ? "no passer-by" : "no place to act");
        return 1;
    }
    return written ? 0 : 1;
}
