// The page's process entry: the game's own start-up, then its frames driven by the browser's
// main loop at the desktop's pace, each the desktop loop's pass (runLoopPass); nothing ever
// waits inside a frame. When the day is over, or the game cannot start, the page is told how it
// ended, so that it can offer a new day or say why.

#include <emscripten/emscripten.h>

#include <memory>

#include "functions.h"
#include "gameConstants.h"
#include "gameText.h"
#include "main.h"
#include "play/PlayState.h"
#include "webScreen.h"

extern "C" void quorvane_day_ended(int exitCode, const char* fontError);

namespace {

std::unique_ptr<PlayState> game;

void endDay(int exitCode) {
    if (exitCode == 0) {
        cleanUp();
    }
    SDL_Quit();
    quorvane_day_ended(exitCode, webFontError());
}

void playFrame() {
    const LoopPass pass = runLoopPass(*game);
    if (pass.flipped) {
        tellPageWhatFrameShowed();
    }
    if (!pass.flipped || game->quitRequested) {
        emscripten_cancel_main_loop();
        endDay(pass.flipped ? 0 : 1);
        game.reset();
    }
}

} // namespace

int main() {
    // Starts with the key cooldown at 0, no quit requested and both stopwatches at tick 0.
    game = std::make_unique<PlayState>();
    if (!startGame(*game)) {
        endDay(1);
        return 1;
    }
    emscripten_set_main_loop(playFrame, 0, 0);
    // 33 ms from the start of one frame to the start of the next, and no wait after a frame that
    // took longer: the desktop loop's pace (frameDelay), with the browser doing the waiting.
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, FRAME_MS);
    return 0;
}
