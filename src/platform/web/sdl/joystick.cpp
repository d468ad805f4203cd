// The browser's game controller as SDL's one joystick, in the button and axis layout that
// sdl12-compat gives every game controller on the desktop (SDL2's game controller numbering), so
// that the game reads it as it reads a desktop controller (src/controller.cpp). It is the first
// connected gamepad with the browser's "standard" mapping, read in every frame of the game and,
// while one is there, in every animation frame too, so that a press shorter than a frame is seen,
// and latched so that such a press counts in the game's next frame (portable/tapLatch.h). The
// joystick is there from the start, since a browser reveals a gamepad only once one of its buttons
// is pressed; with no gamepad, pulled out or not yet seen, it holds nothing, as it does while the
// page is away.

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "backend.h"
#include "tapLatch.h"

struct _SDL_Joystick {};

namespace {

// The standard mapping's button for each of SDL's: A, B, X, Y, back, guide, start, left stick,
// right stick, left and right shoulder, d-pad up, down, left and right.
const int STANDARD_BUTTON[] = {0, 1, 2, 3, 8, 16, 9, 10, 11, 4, 5, 12, 13, 14, 15};
const int BUTTON_COUNT = sizeof STANDARD_BUTTON / sizeof STANDARD_BUTTON[0];
// SDL's axes: the left stick's x and y and the right stick's, from the standard axes 0 to 3,
// then the left and right triggers, from the standard buttons 6 and 7.
const int STICK_AXES = 4;
const int STANDARD_TRIGGER[] = {6, 7};
const int AXIS_COUNT = STICK_AXES + 2;
const double AXIS_TRAVEL = 32767.0;

_SDL_Joystick theJoystick;
bool opened = false;
bool polling = false;
bool away = false;
TapLatch buttons(BUTTON_COUNT);
Sint16 axes[AXIS_COUNT];
// The frame's reading.
Uint8 frameButtons[BUTTON_COUNT];
Sint16 frameAxes[AXIS_COUNT];

Sint16 axisValue(double position) {
    const double scaled = std::round(std::clamp(position, -1.0, 1.0) * AXIS_TRAVEL);
    return static_cast<Sint16>(scaled);
}

bool standardGamepad(const EmscriptenGamepadEvent& pad) {
    return pad.connected && std::strcmp(pad.mapping, "standard") == 0;
}

// The first standard gamepad the browser shows; false when it shows none.
bool firstGamepad(EmscriptenGamepadEvent& pad) {
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) {
        return false;
    }
    const int count = emscripten_get_num_gamepads();
    for (int index = 0; index < count; ++index) {
        if (emscripten_get_gamepad_status(index, &pad) == EMSCRIPTEN_RESULT_SUCCESS &&
            standardGamepad(pad)) {
            return true;
        }
    }
    return false;
}

void holdNothing() {
    buttons.letGoOfAll();
    std::fill(std::begin(axes), std::end(axes), Sint16{0});
}

// Reads the gamepad; false when there is none to read.
bool poll() {
    EmscriptenGamepadEvent pad;
    if (away || !firstGamepad(pad)) {
        holdNothing();
        return false;
    }
    for (int button = 0; button < BUTTON_COUNT; ++button) {
        const int standard = STANDARD_BUTTON[button];
        if (standard < pad.numButtons && pad.digitalButton[standard]) {
            buttons.take(static_cast<std::size_t>(button));
        } else {
            buttons.letGo(static_cast<std::size_t>(button));
        }
    }
    for (int axis = 0; axis < STICK_AXES; ++axis) {
        axes[axis] = axis < pad.numAxes ? axisValue(pad.axis[axis]) : 0;
    }
    for (int trigger = 0; trigger < 2; ++trigger) {
        const int standard = STANDARD_TRIGGER[trigger];
        axes[STICK_AXES + trigger] =
            standard < pad.numButtons ? axisValue(pad.analogButton[standard]) : 0;
    }
    return true;
}

EM_BOOL pollEveryAnimationFrame(double /*time*/, void* /*userData*/) {
    polling = opened && poll();
    return polling ? EM_TRUE : EM_FALSE;
}

void pollWhileThere() {
    if (opened && !polling) {
        polling = true;
        emscripten_request_animation_frame_loop(pollEveryAnimationFrame, nullptr);
    }
}

// The browser shows a gamepad: as it does when a button reveals one, a press that may be short.
EM_BOOL onConnected(int /*type*/, const EmscriptenGamepadEvent* /*event*/, void* /*userData*/) {
    pollWhileThere();
    return EM_FALSE;
}

} // namespace

void stopController() {
    if (opened) {
        emscripten_set_gamepadconnected_callback(nullptr, EM_FALSE, nullptr);
    }
    opened = false;
    holdNothing();
}

void setControllerAway(bool isAway) {
    away = isAway;
    if (away) {
        holdNothing();
    }
}

void readFrameController() {
    if (!opened) {
        return;
    }
    if (poll()) {
        pollWhileThere();
    }
    for (int button = 0; button < BUTTON_COUNT; ++button) {
        frameButtons[button] = buttons.held(static_cast<std::size_t>(button)) ? 1 : 0;
    }
    buttons.finishReading();
    std::copy(std::begin(axes), std::end(axes), frameAxes);
}

int SDL_NumJoysticks() {
    return 1;
}

SDL_Joystick* SDL_JoystickOpen(int index) {
    if (index != 0) {
        return nullptr;
    }
    if (!opened) {
        opened = true;
        emscripten_set_gamepadconnected_callback(nullptr, EM_FALSE, onConnected);
    }
    return &theJoystick;
}

void SDL_JoystickClose(SDL_Joystick* /*joystick*/) {
    stopController();
}

int SDL_JoystickEventState(int state) {
    return state == SDL_QUERY ? SDL_ENABLE : state;
}

Uint8 SDL_JoystickGetButton(SDL_Joystick* joystick, int button) {
    return joystick != nullptr && button >= 0 && button < BUTTON_COUNT ? frameButtons[button] : 0;
}

Sint16 SDL_JoystickGetAxis(SDL_Joystick* joystick, int axis) {
    return joystick != nullptr && axis >= 0 && axis < AXIS_COUNT ? frameAxes[axis] : 0;
}
