// F11 and Alt+Enter switch between the window and fullscreen, under the dummy video driver, where
// sdl12-compat switches as on a desktop; what a screen shows then, the end-to-end tests see.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "functions.h"
#include "gameDriver.h"
#include "globals.h"
#include "realGame.h"

namespace {

bool inFullscreen() {
    return (screen->flags & SDL_FULLSCREEN) != 0;
}

bool pointerShown() {
    return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

SDL_Event keyEvent(Uint8 type, SDLKey sym, int mod) {
    SDL_Event key = {};
    key.type = type;
    key.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    key.key.keysym.sym = sym;
    key.key.keysym.mod = static_cast<SDLMod>(mod);
    return key;
}

} // namespace

TEST(Fullscreen, F11AndAltEnterSwitchThereAndBackAndDoNothingElse) {
    unsetenv("QUORVANE_FULLSCREEN");
    ASSERT_TRUE(startFromTheSourceFolder());
    auto state = newDay(1, MODE_TITLE);
    ASSERT_FALSE(inFullscreen());
    ASSERT_TRUE(pointerShown());

    const struct {
        const char* what;
        SDL_Event event;
        bool switches;
    } cases[] = {
        {"F11", keyEvent(SDL_KEYDOWN, SDLK_F11, KMOD_NONE), true},
        {"F11 again", keyEvent(SDL_KEYDOWN, SDLK_F11, KMOD_NONE), true},
        {"F11 let go", keyEvent(SDL_KEYUP, SDLK_F11, KMOD_NONE), false},
        {"Enter with the left Alt", keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), true},
        {"Enter with the right Alt", keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_RALT), true},
        {"Enter with Alt and Shift", keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT | KMOD_LSHIFT),
         true},
        {"Enter alone", keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE), false},
        {"Enter with Ctrl", keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LCTRL), false},
        {"Alt alone", keyEvent(SDL_KEYDOWN, SDLK_LALT, KMOD_LALT), false},
        {"F10", keyEvent(SDL_KEYDOWN, SDLK_F10, KMOD_NONE), false},
        {"A", keyEvent(SDL_KEYDOWN, SDLK_a, KMOD_NONE), false},
    };
    const Keys nothingHeld;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool before = inFullscreen();
        SDL_Event pressed = c.event;
        ASSERT_EQ(SDL_PushEvent(&pressed), 0);
        ASSERT_TRUE(runFrame(*state, nothingHeld.snapshot(), 0));
        EXPECT_EQ(inFullscreen(), before != c.switches);
        EXPECT_EQ(pointerShown(), !inFullscreen());
        EXPECT_EQ(screen->w, SCREEN_WIDTH);
        EXPECT_EQ(screen->h, SCREEN_HEIGHT);
        // The game goes on as before: still on the title, no key taken.
        EXPECT_EQ(gameMode, MODE_TITLE);
        EXPECT_EQ(state->keyCooldown, 0);
        EXPECT_FALSE(state->quitRequested);
    }
    cleanUp();
}

TEST(Fullscreen, StartsThereWhenThePlayerAsksAndSharpWhereverEnlarged) {
    const struct {
        const char* what;
        const char* fullscreen;  // QUORVANE_FULLSCREEN, null: not set
        const char* scaleMethod; // the player's SDL12COMPAT_SCALE_METHOD, null: not set
        bool startsInFullscreen;
        const char* scaledBy;
    } cases[] = {
        {"nothing set", nullptr, nullptr, false, "nearest"},
        {"empty values count as not set", "", "", false, "nearest"},
        {"0 is no", "0", nullptr, false, "nearest"},
        {"1 is yes", "1", nullptr, true, "nearest"},
        {"any other value is yes", "yes", nullptr, true, "nearest"},
        {"the player's smooth scaling stays", "1", "linear", true, "linear"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto setOrUnset = [](const char* name, const char* value) {
            if (value == nullptr) {
                unsetenv(name);
            } else {
                setenv(name, value, 1);
            }
        };
        setOrUnset("QUORVANE_FULLSCREEN", c.fullscreen);
        setOrUnset("SDL12COMPAT_SCALE_METHOD", c.scaleMethod);
        ASSERT_TRUE(startFromTheSourceFolder());
        EXPECT_EQ(inFullscreen(), c.startsInFullscreen);
        EXPECT_EQ(pointerShown(), !c.startsInFullscreen);
        EXPECT_STREQ(std::getenv("SDL12COMPAT_SCALE_METHOD"), c.scaledBy);
        cleanUp();
    }
}
