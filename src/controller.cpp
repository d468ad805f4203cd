#include "controller.h"

#include <cstdlib>
#include <cstring>

#include "controllerMapping.h"
#include "globals.h"

namespace {

// sdl12-compat's controller layout: SDL2's game controller buttons and axes, by number.
const int BUTTON_BOTTOM = 0;
const int BUTTON_RIGHT = 1;
const int BUTTON_LEFT = 2;
const int BUTTON_TOP = 3;
const int BUTTON_DPAD_UP = 11;
const int BUTTON_DPAD_LEFT = 13;
const int BUTTON_DPAD_RIGHT = 14;
const int AXIS_LEFT_X = 0;
const int AXIS_LEFT_Y = 1;

StickHold stickHold;
// The snapshot the play rules read in a frame with a controller.
Uint8 frameSnapshot[KEY_SNAPSHOT_SIZE];

// As sdl12-compat reads its switch: a number other than 0.
bool controllerLayoutOn() {
    const char* asked = std::getenv("SDL12COMPAT_USE_GAME_CONTROLLERS");
    return asked != nullptr && std::atoi(asked) != 0;
}

bool pressed(int button) {
    return SDL_JoystickGetButton(controller, button) != 0;
}

ControllerState readController() {
    ControllerState pad;
    pad.dpadUp = pressed(BUTTON_DPAD_UP);
    pad.dpadLeft = pressed(BUTTON_DPAD_LEFT);
    pad.dpadRight = pressed(BUTTON_DPAD_RIGHT);
    pad.bottomButton = pressed(BUTTON_BOTTOM);
    pad.leftButton = pressed(BUTTON_LEFT);
    pad.topButton = pressed(BUTTON_TOP);
    pad.rightButton = pressed(BUTTON_RIGHT);
    pad.stickX = SDL_JoystickGetAxis(controller, AXIS_LEFT_X);
    pad.stickY = SDL_JoystickGetAxis(controller, AXIS_LEFT_Y);
    return pad;
}

} // namespace

void openController() {
    if (!controllerLayoutOn() || SDL_NumJoysticks() < 1) {
        return;
    }
    controller = SDL_JoystickOpen(0);
    stickHold = StickHold();
    // The event drain then brings the controller up to date, as it does the keyboard.
    SDL_JoystickEventState(SDL_ENABLE);
}

void closeController() {
    if (controller != nullptr) {
        SDL_JoystickClose(controller);
        controller = nullptr;
    }
}

KeySnapshot frameKeys(KeySnapshot keyboard) {
    if (controller == nullptr) {
        return keyboard;
    }
    std::memcpy(frameSnapshot, keyboard, sizeof frameSnapshot);
    holdControllerKeys(readController(), stickHold, frameSnapshot);
    return frameSnapshot;
}
