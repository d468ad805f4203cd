#pragma once

// A game controller plugged in without hardware: SDL2's virtual joystick, reached through the
// SDL2 library that sdl12-compat has already loaded into this process. Plugged in before the
// game's SDL starts (init), it is the controller that was there at start-up. SDL2 takes a
// controller's presses only while a window of the program has the focus, as a player's has;
// a test under the dummy video driver, whose window never has it, sets
// SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1.

#include <SDL.h>
#include <dlfcn.h>

#include <stdexcept>
#include <string>

// SDL2's names for what the virtual controller has, by number (SDL2's SDL_gamecontroller.h and
// SDL_joystick.h): the layout sdl12-compat shows every game controller in.
namespace sdl2 {
const Uint32 INIT_JOYSTICK = 0x200;
const Uint32 INIT_GAMECONTROLLER = 0x2000;
const int JOYSTICK_TYPE_UNKNOWN = 0;
const int JOYSTICK_TYPE_GAMECONTROLLER = 1;
const int BUTTON_A = 0; // the bottom face button
const int BUTTON_B = 1; // right
const int BUTTON_X = 2; // left
const int BUTTON_Y = 3; // top
const int BUTTON_BACK = 4;
const int BUTTON_START = 6;
const int BUTTON_LEFTSHOULDER = 9;
const int BUTTON_DPAD_UP = 11;
const int BUTTON_DPAD_DOWN = 12;
const int BUTTON_DPAD_LEFT = 13;
const int BUTTON_DPAD_RIGHT = 14;
const int BUTTON_COUNT = 15;
const int AXIS_LEFTX = 0;
const int AXIS_LEFTY = 1;
const int AXIS_RIGHTX = 2;
const int AXIS_TRIGGERLEFT = 4;
const int AXIS_COUNT = 6;
} // namespace sdl2

class VirtualController {
  public:
    // A controller of SDL2's game-controller type unless `type` says otherwise.
    explicit VirtualController(int type = sdl2::JOYSTICK_TYPE_GAMECONTROLLER) {
        sdl2Library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (sdl2Library == nullptr) {
            throw std::runtime_error("sdl12-compat has not loaded SDL2");
        }
        if (call<int (*)(Uint32)>("SDL_InitSubSystem")(sdl2::INIT_JOYSTICK |
                                                       sdl2::INIT_GAMECONTROLLER) != 0) {
            throw std::runtime_error("SDL2's joysticks did not start");
        }
        device = call<int (*)(int, int, int, int)>("SDL_JoystickAttachVirtual")(
            type, sdl2::AXIS_COUNT, sdl2::BUTTON_COUNT, 0);
        joystick = device < 0 ? nullptr : call<void* (*)(int)>("SDL_JoystickOpen")(device);
        if (joystick == nullptr) {
            throw std::runtime_error("no virtual controller");
        }
        reportRest();
    }
    // Unplugs it and lets SDL2's joysticks stop, once the game's SDL has shut down; unless
    // that has stopped them already, and the controller with them.
    ~VirtualController() {
        const Uint32 joysticks = sdl2::INIT_JOYSTICK | sdl2::INIT_GAMECONTROLLER;
        if (call<Uint32 (*)(Uint32)>("SDL_WasInit")(joysticks) == 0) {
            return;
        }
        call<void (*)(void*)>("SDL_JoystickClose")(joystick);
        if (plugged) {
            unplug();
        }
        call<void (*)(Uint32)>("SDL_QuitSubSystem")(joysticks);
    }
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    // Takes effect when the game next drains its events, as a real controller's would.
    void press(int button, bool down = true) {
        call<int (*)(void*, int, Uint8)>("SDL_JoystickSetVirtualButton")(joystick, button,
                                                                         down ? 1 : 0);
    }
    void tilt(int axis, Sint16 value) {
        call<int (*)(void*, int, Sint16)>("SDL_JoystickSetVirtualAxis")(joystick, axis, value);
    }
    void unplug() {
        call<int (*)(int)>("SDL_JoystickDetachVirtual")(device);
        plugged = false;
    }

  private:
    // A real controller reports where its axes rest when it is opened. Under SDL 3 (through
    // sdl2-compat) the virtual one reports no axis until one is set, and the first value set
    // becomes the rest that pulling the controller out returns the axis to: every axis is set
    // to 0 and SDL2 brought up to date once, as a real controller is when plugged in.
    void reportRest() {
        for (int axis = 0; axis < sdl2::AXIS_COUNT; ++axis) {
            tilt(axis, 0);
        }
        call<void (*)()>("SDL_JoystickUpdate")();
    }

    template <class Function> Function call(const char* name) {
        void* found = dlsym(sdl2Library, name);
        if (found == nullptr) {
            throw std::runtime_error(std::string("SDL2 has no ") + name);
        }
        return reinterpret_cast<Function>(found);
    }

    void* sdl2Library = nullptr;
    int device = -1;
    void* joystick = nullptr;
    bool plugged = true;
};
