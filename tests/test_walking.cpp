/*
 * Tests walking on the street: how handleWalkKeys turns arrow keys into a facing, the moving flag
 * and a camera step of 4, and which situations freeToWalk treats as blocking. It also checks where
 * wrapDistrict moves the player into a neighbouring district, and how the walk animation counts
 * its frames. The whole-game tests drive Game frame by frame, and every walking frame rolls for an
 * encounter. Each such test therefore first finds a seed with seedWithoutEncounter and then
 * replays the same keys on it, so any change to the frames played must be made both in the walk
 * list and in the test body.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameDriver.h"
#include "play/walking.h"

namespace {

const Keys NONE;
const Keys LEFT{KEY_LEFT};
const Keys RIGHT{KEY_RIGHT};

// A run of frames played with the same keys held; seedWithoutEncounter replays a walk in these
// runs.
struct Stretch {
    int frames;
    Keys keys;
};

// Every walking frame rolls for an encounter, and an encounter stops the walk. A test of
// a walk plays on the first seed whose rolls all miss along that walk.
unsigned seedWithoutEncounter(const std::vector<Stretch>& walk) {
    // Seeds are tried from 1 upwards with no limit, so a walk that meets an encounter on every
    // seed never returns. Each seed plays on a fresh Game. After the first frame whose
    // encounterPhase leaves RAND_NO, no further frames are played for that seed.
    for (unsigned seed = 1;; ++seed) {
        Game game(seed);
        bool met = false;
        for (const Stretch& stretch : walk) {
            for (int i = 0; i < stretch.frames && !met; ++i) {
                game.frame(stretch.keys);
                met = game.state.encounterPhase != RAND_NO;
            }
        }
        if (!met) {
            return seed;
        }
    }
}

} // namespace

// One call moves cameraX by 4 in the facing direction: from 100, left gives 96 and right gives
// 104. With both keys held, left wins. With no key, moving drops to 0 while the facing and the
// camera stay as they were.
TEST(Walking, ArrowKeysMoveTheCameraAndLeftWins) {
    const struct {
        const char* what;
        Keys keys;
        int facing;
        int moving;
        int cameraX;
    } cases[] = {
        {"left", LEFT, FACING_LEFT, 1, 96},
        {"right", RIGHT, FACING_RIGHT, 1, 104},
        {"both", Keys{KEY_LEFT, KEY_RIGHT}, FACING_LEFT, 1, 96},
        {"none keeps the facing", NONE, FACING_LEFT, 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayState state;
        state.cameraX = 100;
        state.facing = FACING_LEFT;
        state.moving = 1;
        handleWalkKeys(state, c.keys.snapshot());
        EXPECT_EQ(state.facing, c.facing);
        EXPECT_EQ(state.moving, c.moving);
        EXPECT_EQ(state.cameraX, c.cameraX);
    }
}

// A default PlayState is free to walk, and each lambda sets a single field that blocks the walk on
// its own. Since waitingErrand = 0 blocks, 0 is a real errand, and the default value must be some
// other number.
TEST(Walking, EachBlockingSituationStopsTheWalk) {
    const struct {
        const char* what;
        void (*block)(PlayState&);
    } cases[] = {
        {"waiting for a bus", [](PlayState& s) { s.busWait = WAIT_RIGHT; }},
        {"riding a bus", [](PlayState& s) { s.onBus = true; }},
        {"mail view open", [](PlayState& s) { s.mailOpen = true; }},
        {"waiting for an appointment", [](PlayState& s) { s.waitingErrand = 0; }},
        {"in the subway", [](PlayState& s) { s.inSubway = true; }},
        {"encounter", [](PlayState& s) { s.encounterPhase = RAND_RESULT; }},
    };
    EXPECT_TRUE(freeToWalk(PlayState{}));
    for (const auto& c : cases) {
        PlayState state;
        c.block(state);
        EXPECT_FALSE(freeToWalk(state)) << c.what;
    }
}

// From district 1, wrapDistrict looks only at playerX. From -49 to 49 it moves to district 0 with
// the camera at 6550. From 6881 to 6979 it moves to district 2 with the camera at -260. At -50,
// 50, 6880 and 6980 both the district and the camera stay as they were.
TEST(Walking, WrapZonesAtBothEndsOfTheStreet) {
    const struct {
        int playerX;
        int district;
        int cameraX;
    } cases[] = {
        {-50, 1, 999},  {-49, 0, 6550},  {46, 0, 6550},   {49, 0, 6550},  {50, 1, 999},
        {6880, 1, 999}, {6881, 2, -260}, {6979, 2, -260}, {6980, 1, 999},
    };
    for (const auto& c : cases) {
        PlayState state;
        state.currentDistrict = 1;
        state.cameraX = 999;
        state.playerX = c.playerX;
        wrapDistrict(state);
        EXPECT_EQ(state.currentDistrict, c.district) << "player at " << c.playerX;
        EXPECT_EQ(state.cameraX, c.cameraX) << "player at " << c.playerX;
        EXPECT_EQ(state.playerX, c.playerX) << "the player moves from the next update";
    }
}

// Stepping 4 a frame, the player is at 52 after 67 frames. The 68th frame reaches 48, and the
// district wraps from 0 round to 2, the last one. playerX only takes its new place, 6870, on the
// frame after that.
TEST(Walking, WestEndLeadsIntoTheLastDistrictAndThreeStepsEastLeadBack) {
    const std::vector<Stretch> walk = {{68, LEFT}, {1, NONE}, {3, RIGHT}, {1, NONE}};
    Game game(seedWithoutEncounter(walk));
    PlayState& s = game.state;

    game.frames(67, LEFT);
    EXPECT_EQ(s.currentDistrict, 0);
    EXPECT_EQ(s.playerX, 52);
    game.frame(LEFT);
    EXPECT_EQ(s.currentDistrict, 2);
    EXPECT_EQ(s.cameraX, 6550);
    EXPECT_EQ(s.playerX, 48);
    game.frame(NONE);
    EXPECT_EQ(s.playerX, 6870);
    EXPECT_EQ(s.facing, FACING_LEFT);

    // 6874 and 6878 are still inside district 2. The third step, to 6882, passes 6880 and wraps
    // round to district 0.
    for (int expectedX : {6874, 6878}) {
        game.frame(RIGHT);
        EXPECT_EQ(s.playerX, expectedX);
        EXPECT_EQ(s.currentDistrict, 2);
    }
    game.frame(RIGHT);
    EXPECT_EQ(s.playerX, 6882);
    EXPECT_EQ(s.currentDistrict, 0);
    EXPECT_EQ(s.cameraX, -260);
    game.frame(NONE);
    EXPECT_EQ(s.playerX, 60);
}

// 1640 frames to the right reach 6880, the last x that keeps the district. One more step to 6884
// moves into district 1 with the camera at -260, and the frame after it puts the player at 60.
TEST(Walking, EastEndLeadsIntoTheNextDistrict) {
    const std::vector<Stretch> walk = {{1641, RIGHT}, {1, NONE}};
    Game game(seedWithoutEncounter(walk));
    PlayState& s = game.state;

    game.frames(1640, RIGHT);
    EXPECT_EQ(s.playerX, 6880);
    EXPECT_EQ(s.currentDistrict, 0);
    game.frame(RIGHT);
    EXPECT_EQ(s.playerX, 6884);
    EXPECT_EQ(s.currentDistrict, 1);
    EXPECT_EQ(s.cameraX, -260);
    game.frame(NONE);
    EXPECT_EQ(s.playerX, 60);
    EXPECT_EQ(s.currentDistrict, 1);
}

// The first frame takes one step right, bringing the camera to 4, and opens the mail view with up.
// From then on the right key no longer moves the camera, yet moving stays at 1. The six idle
// frames bring keyCooldown to 0 before up is pressed again to close the view.
TEST(WalkingQuirk, MovingStaysSetWhileTheMailViewHoldsThePlayer) {
    const Keys up{KEY_UP};
    const std::vector<Stretch> walk = {
        {1, Keys{KEY_RIGHT, KEY_UP}}, {5, RIGHT}, {6, NONE}, {1, up}, {1, NONE}};
    Game game(seedWithoutEncounter(walk));
    PlayState& s = game.state;

    game.frame(Keys{KEY_RIGHT, KEY_UP});
    EXPECT_EQ(s.cameraX, 4);
    ASSERT_TRUE(s.mailOpen);
    game.frames(5, RIGHT);
    game.frames(6, NONE);
    EXPECT_EQ(s.cameraX, 4);
    EXPECT_EQ(s.moving, 1);
    ASSERT_EQ(s.keyCooldown, 0);

    game.frame(up);
    ASSERT_FALSE(s.mailOpen);
    EXPECT_EQ(s.moving, 1) << "walking was still held back when this frame began";
    game.frame(NONE);
    EXPECT_EQ(s.moving, 0);
}

// advanceWalkAnimation adds one to animTick, taking 999 round to 0. walkFrame moves up on the even
// ticks 998 and 2 and holds on the odd ones. On the tick that wraps to 0 it is 0, after frame 7.
TEST(WalkAnimation, FrameAdvancesOnEvenTicksAcrossTheWrapOfTheTick) {
    PlayState state;
    state.animTick = 997;
    state.walkFrame = 6;
    const struct {
        int animTick;
        int walkFrame;
    } steps[] = {{998, 7}, {999, 7}, {0, 0}, {1, 0}, {2, 1}};
    for (const auto& step : steps) {
        advanceWalkAnimation(state);
        EXPECT_EQ(state.animTick, step.animTick);
        EXPECT_EQ(state.walkFrame, step.walkFrame);
    }
}
