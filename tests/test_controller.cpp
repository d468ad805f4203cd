// A game controller adds to the keyboard: the mapping on its own, then SDL2's virtual controller
// plugged in before the game's SDL starts and played through the real frame (runFrame), whose
// event drain brings it up to date.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "controller.h"
#include "controllerMapping.h"
#include "functions.h"
#include "gameDriver.h"
#include "globals.h"
#include "realGame.h"
#include "virtualController.h"

namespace {

// The game keys held in a snapshot.
std::set<int> heldGameKeys(KeySnapshot keys) {
    // A set makes the comparisons ignore order and duplicates. It holds each GAME_KEYS key that
    // `held` reports for the snapshot.
    std::set<int> found;
    for (const NamedKey& key : GAME_KEYS) {
        if (held(keys, key.key)) {
            found.insert(key.key);
        }
    }
    return found;
}

// Half and a fifth of the stick's travel, where its directions are taken and let go.
const int HALF = 16384;       // the least push above half of 32767
// 32767 / 5 is 6553.4, so 6554 is the first push past a fifth. 32767 / 2 is 16383.5, so 16384 is
// the first push past half.
const int FIFTH_BELOW = 6553; // the greatest push below a fifth of 32767

TEST(ControllerMapping, ButtonsDpadAndStickHoldTheirGameKeys) {
    // `pad` takes a captureless lambda as a function pointer and returns a default ControllerState
    // with that lambda's fields set.
    const auto pad = [](void (*set)(ControllerState&)) {
        ControllerState state;
        set(state);
        return state;
    };
    const struct {
        const char* what;
        ControllerState pad;
        std::set<int> keys;
    } cases[] = {
        {"nothing held", ControllerState(), {}},
        {"d-pad left", pad([](ControllerState& p) { p.dpadLeft = true; }), {KEY_LEFT}},
        {"d-pad right", pad([](ControllerState& p) { p.dpadRight = true; }), {KEY_RIGHT}},
        {"d-pad up", pad([](ControllerState& p) { p.dpadUp = true; }), {KEY_UP}},
        {"bottom button", pad([](ControllerState& p) { p.bottomButton = true; }), {KEY_A}},
        {"left button", pad([](ControllerState& p) { p.leftButton = true; }), {KEY_1}},
        {"top button", pad([](ControllerState& p) { p.topButton = true; }), {KEY_2}},
        {"right button", pad([](ControllerState& p) { p.rightButton = true; }), {KEY_3}},
        {"stick full left", pad([](ControllerState& p) { p.stickX = -32768; }), {KEY_LEFT}},
        {"stick full right", pad([](ControllerState& p) { p.stickX = 32767; }), {KEY_RIGHT}},
        {"stick full up", pad([](ControllerState& p) { p.stickY = -32768; }), {KEY_UP}},
        {"stick down is no key", pad([](ControllerState& p) { p.stickY = 32767; }), {}},
        {"stick up and right at once",
         pad([](ControllerState& p) {
             // Both axes at 30000 are past half, so up and right are held together.
             p.stickX = 30000;
             p.stickY = -30000;
         }),
         {KEY_UP, KEY_RIGHT}},
        {"d-pad and stick the same way",
         pad([](ControllerState& p) {
             p.dpadRight = true;
             p.stickX = 32767;
         }),
         {KEY_RIGHT}},
        {"d-pad left and stick right",
         pad([](ControllerState& p) {
             p.dpadLeft = true;
             p.stickX = 32767;
         }),
         {KEY_LEFT, KEY_RIGHT}},
        {"everything",
         pad([](ControllerState& p) {
             // The chained assignment sets all six fields true.
             p.dpadUp = p.dpadLeft = p.bottomButton = p.leftButton = p.topButton = p.rightButton =
                 true;
         }),
         {KEY_UP, KEY_LEFT, KEY_A, KEY_1, KEY_2, KEY_3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Keys keys;
        StickHold stick;
        // Each case starts from empty keys and a fresh StickHold, so no hold carries over between
        // cases.
        holdControllerKeys(c.pad, stick, keys.down);
        EXPECT_EQ(heldGameKeys(keys.snapshot()), c.keys);
    }
}

// The controller writes into the same `down` array the keyboard fills: keyboard keys already held
// stay held, and the controller only adds.
TEST(ControllerMapping, KeepsWhatTheKeyboardHolds) {
    Keys keys{KEY_A, KEY_3};
    StickHold stick;
    ControllerState pad;
    pad.dpadLeft = true;
    holdControllerKeys(pad, stick, keys.down);
    EXPECT_EQ(heldGameKeys(keys.snapshot()), (std::set<int>{KEY_LEFT, KEY_A, KEY_3}));
}

// One StickHold lives through all frames of a case, while keys start empty every frame. Tracing
// the first case: 6553 and 16383 hold nothing, 16384 takes right, 16383 and 6554 keep it, 6553
// lets it go, and 16383 does not take it back.
TEST(ControllerMapping, StickTakesADirectionAboveHalfAndLetsGoBelowAFifth) {
    // Each push is one frame; the stick's direction is held from frame to frame.
    const struct {
        const char* what;
        int axis; // 0: x, 1: y
        std::vector<int> pushes;
        std::vector<bool> held;
    } cases[] = {
        {"right: up to half nothing, above it held, held down to a fifth",
         0,
         {FIFTH_BELOW, HALF - 1, HALF, HALF - 1, FIFTH_BELOW + 1, FIFTH_BELOW, HALF - 1},
         {false, false, true, true, true, false, false}},
        {"left, the same marks the other way",
         0,
         {-FIFTH_BELOW, -(HALF - 1), -HALF, -(HALF - 1), -(FIFTH_BELOW + 1), -FIFTH_BELOW},
         {false, false, true, true, true, false}},
        {"up", 1, {-(HALF - 1), -32768, -FIFTH_BELOW - 1, 0}, {false, true, true, false}},
        {"a flick through the centre to the other side",
         0,
         {32767, -32768, 0},
         {true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StickHold stick;
        for (std::size_t frame = 0; frame < c.pushes.size(); ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            ControllerState pad;
            (c.axis == 0 ? pad.stickX : pad.stickY) = c.pushes[frame];
            Keys keys;
            holdControllerKeys(pad, stick, keys.down);
            // The key checked depends on the axis and sign. The y axis always checks up. A push of
            // 0 checks right, which must then be let go.
            const int key = c.axis == 1 ? KEY_UP : c.pushes[frame] < 0 ? KEY_LEFT : KEY_RIGHT;
            EXPECT_EQ(held(keys.snapshot(), key), c.held[frame]);
            if (c.axis == 0) {
                // The opposite horizontal key must never be held. In the flick case, right is
                // dropped in the same frame that left is taken.
                EXPECT_FALSE(held(keys.snapshot(), key == KEY_LEFT ? KEY_RIGHT : KEY_LEFT));
            }
        }
    }
}

// The game started as SDL_main starts it, by a player who set nothing for sdl12-compat, with a
// virtual controller plugged in before: the real media, the real frame.
class WithController : public ::testing::Test {
  protected:
    // The pad is created before the game's SDL starts and is destroyed only after cleanUp.
    std::unique_ptr<VirtualController> pad;
    std::unique_ptr<PlayState> state;
    bool started = false;

    void SetUp() override {
        unsetenv("SDL12COMPAT_USE_GAME_CONTROLLERS");
        // SDL then delivers joystick events even though the game's window has no focus.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    }
    void TearDown() override { stop(); }

    void start(int type = sdl2::JOYSTICK_TYPE_GAMECONTROLLER) {
        pad = std::make_unique<VirtualController>(type);
        // With `started` recorded, stop runs cleanUp only after a successful start.
        started = startFromTheSourceFolder();
        ASSERT_TRUE(started);
    }
    // stop may run twice, once in a test and again in TearDown. The flag skips the second cleanUp,
    // and resetting an empty pointer does nothing.
    void stop() {
        if (started) {
            cleanUp();
            started = false;
        }
        pad.reset();
    }

    // `state` must already come from newDay, or this dereferences null.
    void frame(const Keys& keys = Keys()) { ASSERT_TRUE(runFrame(*state, keys.snapshot(), 0)); }

    // The game keys the controller holds once the events are drained.
    std::set<int> padKeys() {
        SDL_Event drained;
        // Draining the events brings SDL's controller state up to date. frameKeys with an empty
        // keyboard then shows only the controller's keys.
        while (SDL_PollEvent(&drained)) {
        }
        return heldGameKeys(frameKeys(Keys().snapshot()));
    }
};

// Each case is pressed and then released, and both are checked. A key left held would fail its own
// release check, not the next case.
TEST_F(WithController, EachButtonAndDirectionIsItsGameKeyAndNoOtherIsAny) {
    start();
    const struct {
        const char* what;
        int button; // or -1 for an axis
        int axis;
        Sint16 value;
        std::set<int> keys;
    } cases[] = {
        {"bottom button", sdl2::BUTTON_A, 0, 0, {KEY_A}},
        {"left button", sdl2::BUTTON_X, 0, 0, {KEY_1}},
        {"top button", sdl2::BUTTON_Y, 0, 0, {KEY_2}},
        {"right button", sdl2::BUTTON_B, 0, 0, {KEY_3}},
        {"d-pad up", sdl2::BUTTON_DPAD_UP, 0, 0, {KEY_UP}},
        {"d-pad left", sdl2::BUTTON_DPAD_LEFT, 0, 0, {KEY_LEFT}},
        {"d-pad right", sdl2::BUTTON_DPAD_RIGHT, 0, 0, {KEY_RIGHT}},
        {"d-pad down", sdl2::BUTTON_DPAD_DOWN, 0, 0, {}},
        {"back", sdl2::BUTTON_BACK, 0, 0, {}},
        {"start", sdl2::BUTTON_START, 0, 0, {}},
        {"shoulder", sdl2::BUTTON_LEFTSHOULDER, 0, 0, {}},
        {"stick left", -1, sdl2::AXIS_LEFTX, -32768, {KEY_LEFT}},
        {"stick right", -1, sdl2::AXIS_LEFTX, 32767, {KEY_RIGHT}},
        {"stick up", -1, sdl2::AXIS_LEFTY, -32768, {KEY_UP}},
        {"stick down", -1, sdl2::AXIS_LEFTY, 32767, {}},
        {"right stick", -1, sdl2::AXIS_RIGHTX, 32767, {}},
        {"trigger", -1, sdl2::AXIS_TRIGGERLEFT, 32767, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.button >= 0) {
            pad->press(c.button);
        } else {
            pad->tilt(c.axis, c.value);
        }
        EXPECT_EQ(padKeys(), c.keys);
        if (c.button >= 0) {
            pad->press(c.button, false);
        } else {
            pad->tilt(c.axis, 0);
        }
        EXPECT_EQ(padKeys(), std::set<int>{});
    }
}

TEST_F(WithController, BottomButtonOnTheTitleStartsPlay) {
    start();
    state = newDay(1, MODE_TITLE);
    frame();
    ASSERT_EQ(gameMode, MODE_TITLE);
    pad->press(sdl2::BUTTON_A);
    frame();
    EXPECT_EQ(gameMode, MODE_GAME);
    // The frame that leaves the title also sets a key cooldown of 9.
    EXPECT_EQ(state->keyCooldown, 9);
}

// The first seed on which `frames` frames of walking right meet no passer-by, who would stop
// the walk.
unsigned seedWalkingRightFor(int frames) {
    // Seeds are tried from 1 upward with no limit. A seed is kept only if the walk reached 4 px a
    // frame without an encounter.
    for (unsigned seed = 1;; ++seed) {
        Game game(seed);
        game.frames(frames, Keys{KEY_RIGHT});
        if (game.state.encounterPhase == RAND_NO && game.state.cameraX == 4 * frames) {
            return seed;
        }
    }
}

TEST_F(WithController, DpadRightWalksExactlyAsTheRightKeyDoes) {
    start();
    const int idle = 3;
    const int walk = 20;
    const unsigned seed = seedWalkingRightFor(walk);
    // The camera after each frame: idle, held, idle again.
    const auto walkRight = [&](bool byPad) {
        state = newDay(seed);
        std::vector<int> camera;
        for (int i = 0; i < idle + walk + idle; ++i) {
            const bool holding = i >= idle && i < idle + walk;
            pad->press(sdl2::BUTTON_DPAD_RIGHT, byPad && holding);
            frame(!byPad && holding ? Keys{KEY_RIGHT} : Keys());
            camera.push_back(state->cameraX);
        }
        return camera;
    };
    const std::vector<int> byKey = walkRight(false);
    const std::vector<int> byPad = walkRight(true);
    EXPECT_EQ(byPad, byKey);
    for (int i = 0; i < idle + walk + idle; ++i) {
        // The camera moves in the first held frame and stops in the first released one. For
        // example, frame 3 is one step at 4, frame 22 is twenty steps at 80, and frame 23 stays at
        // 80.
        const int steps = std::min(std::max(i - idle + 1, 0), walk);
        EXPECT_EQ(byPad[i], 4 * steps) << "frame " << i;
    }
}

TEST_F(WithController, StickInsideTheDeadZoneDoesNothing) {
    start();
    state = newDay(seedWalkingRightFor(10));
    const struct {
        const char* what;
        Sint16 x;
        Sint16 y;
    } rests[] = {
        {"a little right", FIFTH_BELOW, 0},
        {"a little left", -FIFTH_BELOW, 0},
        {"a little up", 0, -FIFTH_BELOW},
        {"a little up and left", -FIFTH_BELOW, -FIFTH_BELOW},
        {"nearly half right, from the centre", HALF - 1, 0},
    };
    // The rests act on one state one after another. After each, twelve frames must leave the
    // camera at 0 and the mail view closed.
    for (const auto& rest : rests) {
        SCOPED_TRACE(rest.what);
        pad->tilt(sdl2::AXIS_LEFTX, rest.x);
        pad->tilt(sdl2::AXIS_LEFTY, rest.y);
        for (int i = 0; i < 12; ++i) {
            frame();
        }
        EXPECT_EQ(state->cameraX, 0);
        EXPECT_FALSE(state->mailOpen);
    }
    // Past half it walks, and it keeps walking until the stick falls below a fifth.
    const struct {
        Sint16 x;
        int cameraX;
    } pushes[] = {{HALF, 4}, {HALF - 1, 8}, {FIFTH_BELOW + 1, 12}, {FIFTH_BELOW, 12}};
    // Y is centred so the last rest's upward push has no effect here.
    pad->tilt(sdl2::AXIS_LEFTY, 0);
    for (const auto& push : pushes) {
        SCOPED_TRACE(push.x);
        pad->tilt(sdl2::AXIS_LEFTX, push.x);
        frame();
        EXPECT_EQ(state->cameraX, push.cameraX);
    }
}

TEST_F(WithController, ButtonAndKeyHeldTogetherActOnce) {
    start();
    state = newDay();
    state->mailOpen = true;
    // The X button maps to KEY_1, which the keyboard also holds. While held, the payment repeats
    // every fifteen frames, at frames 0, 15, 30 and 45.
    pad->press(sdl2::BUTTON_X);
    const int money = state->money;
    const std::vector<int> paid = framesWhereChanged(
        46, [&] { frame(Keys{KEY_1}); }, [&] { return state->money; });
    EXPECT_EQ(paid, (std::vector<int>{0, 15, 30, 45}));
    // A dollar each time, not two for the button and the key.
    EXPECT_EQ(state->money, money - 4);
}

TEST_F(WithController, UnpluggingMidHoldLetsGo) {
    const struct {
        const char* what;
        int button;
        Sint16 stickX;
    } holds[] = {{"d-pad right", sdl2::BUTTON_DPAD_RIGHT, 0}, {"stick right", -1, 32767}};
    // Each hold starts the game afresh and stops it at the end of the loop body.
    for (const auto& hold : holds) {
        SCOPED_TRACE(hold.what);
        start();
        state = newDay(seedWalkingRightFor(5));
        if (hold.button >= 0) {
            pad->press(hold.button);
        }
        // For the d-pad case the stick is tilted to 0, which leaves it centred.
        pad->tilt(sdl2::AXIS_LEFTX, hold.stickX);
        for (int i = 0; i < 5; ++i) {
            frame();
        }
        ASSERT_EQ(state->cameraX, 20);
        // After unplugging, two frames must neither move the camera past 20 nor leave the player
        // moving.
        pad->unplug();
        frame();
        frame();
        EXPECT_EQ(state->cameraX, 20);
        EXPECT_EQ(state->moving, 0);
        stop();
    }
}

TEST_F(WithController, OnlySdl12CompatsControllerLayoutCounts) {
    const struct {
        const char* what;
        const char* playerSetting; // null: not set
        int type;
        const char* setting;
        bool counts;
    } cases[] = {
        {"started directly, the game asks for the layout", nullptr,
         sdl2::JOYSTICK_TYPE_GAMECONTROLLER, "1", true},
        {"an empty setting counts as none", "", sdl2::JOYSTICK_TYPE_GAMECONTROLLER, "1", true},
        {"the player's own yes", "2", sdl2::JOYSTICK_TYPE_GAMECONTROLLER, "2", true},
        {"the player turned it off: buttons numbered otherwise", "0",
         sdl2::JOYSTICK_TYPE_GAMECONTROLLER, "0", false},
        {"a joystick SDL does not know as a controller", nullptr, sdl2::JOYSTICK_TYPE_UNKNOWN, "1",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.playerSetting == nullptr) {
            unsetenv("SDL12COMPAT_USE_GAME_CONTROLLERS");
        } else {
            setenv("SDL12COMPAT_USE_GAME_CONTROLLERS", c.playerSetting, 1);
        }
        start(c.type);
        // After start, the setting reads "1" where it was unset or empty; any value of the
        // player's own is kept.
        EXPECT_STREQ(std::getenv("SDL12COMPAT_USE_GAME_CONTROLLERS"), c.setting);
        pad->press(sdl2::BUTTON_A);
        pad->press(sdl2::BUTTON_DPAD_RIGHT);
        EXPECT_EQ(padKeys(), c.counts ? (std::set<int>{KEY_A, KEY_RIGHT}) : std::set<int>{});
        // The global `controller` is opened only in the cases where the layout counts.
        EXPECT_EQ(controller != nullptr, c.counts);
        stop();
    }
}

} // namespace
