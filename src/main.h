#pragma once

#include <SDL.h>

#include "gameConstants.h"
#include "keys.h"

struct PlayState;

extern "C" int SDL_main(int argc, char* argv[]);

void setUpClips(SDL_Rect* clips, int count, int width, int height);
void setUpClipsSigns(SDL_Rect* clips, int count, int width, int height);

// Start-up: seeds rand() from the clock, starts SDL, opens the window, loads the media and sets
// up the play state (setUpPlayState). False when the game cannot start: no display to show it
// on, or no font.
bool startGame(PlayState& state);

// Start-up after the media: clip tables, sign offsets, names, districts, city, first
// errands. Draws its random numbers in that order from the already seeded rand().
void setUpPlayState(PlayState& state);

// One frame's input, update and key cooldown for the current screen. `now` is SDL's tick
// count of this frame; the day clock is read from it.
void stepFrame(PlayState& state, KeySnapshot keys, Uint32 now);

// One drawn frame of the loop, without its pacing: drains the event queue (a close request
// asks to quit, F11 or Alt+Enter switches to fullscreen or back), runs stepFrame on the frame's
// keys, renders the screen and flips it. `keys` is the keyboard's snapshot that the event drain
// keeps up to date; a controller adds the keys it holds. False when the flip fails.
bool runFrame(PlayState& state, KeySnapshot keys, Uint32 now);

// How long to sleep after a frame whose work took `elapsed` ms.
int frameDelay(int elapsed);

// One pass of the frame loop: the clock read once, the frame run on the keyboard's snapshot, and
// how long the loop waits before the next pass.
struct LoopPass {
    bool flipped = false;
    int delayMs = 0;
};
LoopPass runLoopPass(PlayState& state);
