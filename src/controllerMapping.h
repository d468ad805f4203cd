#pragma once

#include <SDL.h>

#include "keys.h"

// What a game controller holds in one frame, by where its buttons sit.
struct ControllerState {
    bool dpadUp = false;
    bool dpadLeft = false;
    bool dpadRight = false;
    bool bottomButton = false;
    bool leftButton = false;
    bool topButton = false;
    bool rightButton = false;
    // The left stick: -32768 is full left (up), 32767 full right (down), 0 the centre.
    int stickX = 0;
    int stickY = 0;
};

// The stick's directions that hold a key, kept from frame to frame: a direction is taken once
// the push is more than half of its travel and let go once it falls below a fifth, so that a
// stick resting near either mark does not flicker between the two.
struct StickHold {
    bool left = false;
    bool right = false;
    bool up = false;
};

// Holds in `keys` (a snapshot of KEY_SNAPSHOT_SIZE entries) the game keys that `pad` holds,
// leaving every other entry as it is, and moves `stick` on to this frame. The d-pad and the
// stick are LEFT, RIGHT and UP; the bottom face button is A, and the left, top and right face
// buttons are 1, 2 and 3.
void holdControllerKeys(const ControllerState& pad, StickHold& stick, Uint8* keys);
