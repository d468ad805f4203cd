#include "controllerMapping.h"

namespace {

// How far the stick goes from its centre, as SDL reports it.
const int STICK_TRAVEL = 32767;

// `push` is how far the stick leans towards the direction, 0 at the centre.
bool stickHolds(bool heldBefore, int push) {
    if (2 * push > STICK_TRAVEL) {
        return true;
    }
    if (5 * push < STICK_TRAVEL) {
        return false;
    }
    return heldBefore;
}

void holdIf(bool down, int key, Uint8* keys) {
    if (down) {
        keys[key] = 1;
    }
}

} // namespace

void holdControllerKeys(const ControllerState& pad, StickHold& stick, Uint8* keys) {
    stick.left = stickHolds(stick.left, -pad.stickX);
    stick.right = stickHolds(stick.right, pad.stickX);
    stick.up = stickHolds(stick.up, -pad.stickY);
    holdIf(pad.dpadLeft || stick.left, KEY_LEFT, keys);
    holdIf(pad.dpadRight || stick.right, KEY_RIGHT, keys);
    holdIf(pad.dpadUp || stick.up, KEY_UP, keys);
    holdIf(pad.bottomButton, KEY_A, keys);
    holdIf(pad.leftButton, KEY_1, keys);
    holdIf(pad.topButton, KEY_2, keys);
    holdIf(pad.rightButton, KEY_3, keys);
}
