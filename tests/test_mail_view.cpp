/*
 * Drives the play state frame by frame through Game to test the mail view. Up opens and closes it,
 * keys 1 to 3 skip an errand for a dollar, and a skip must leave a wait or the store in front
 * intact. The errand lines must name the place and the time in set words. Replacement errands are
 * predicted with replacementDraws, and seedWhere finds a starting seed whose errands fit a case.
 * Most checks depend on the key cooldown, which openMail waits out so the next key acts in its
 * first frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "caseName.h"
#include "errandDraws.h"
#include "gameDriver.h"
#include "play/errands.h"

namespace {

void openMail(Game& game) {
    // Waited out first so Up opens the view in this very frame, then again so the key a test
    // presses next is not swallowed.
    waitOutKeyCooldown(game);
    game.frame(Keys{KEY_UP});
    ASSERT_TRUE(game.state.mailOpen);
    waitOutKeyCooldown(game);
}

// The errand the next replacement of `slot` makes once rand() is seeded with 99.
Errand replacementFromSeed99(const PlayState& state, int slot) {
    const NewErrandDraws draws = replacementDraws(state, slot, 99);
    // Copying the slot keeps its kind. Only the store and the one drawn value are overlaid: the
    // meeting gets the hour after elapsedHours (0 gives 1) and draws.first as its minute, and a
    // message slot takes draws.first as its message index.
    Errand next = state.errands[slot];
    next.store = draws.store;
    if (slot == MEETING_SLOT) {
        next.meetHour = state.elapsedHours + 1;
        next.meetMinute = draws.first;
    } else {
        next.message = draws.first;
    }
    return next;
}

void expectSameErrand(const Errand& actual, const Errand& expected) {
    EXPECT_EQ(actual.kind, expected.kind);
    EXPECT_EQ(actual.store, expected.store);
    // A replacement and an untouched open errand both read COMPLETE_NO.
    EXPECT_EQ(actual.status, COMPLETE_NO);
    // Only the fields of the errand's own kind are compared.
    if (expected.kind == MISSION_MSG) {
        EXPECT_EQ(actual.message, expected.message);
    } else {
        EXPECT_EQ(actual.meetHour, expected.meetHour);
        EXPECT_EQ(actual.meetMinute, expected.meetMinute);
    }
}

TEST(MailView, HeldUpTogglesItEveryTenFrames) {
    Game game;
    const std::vector<int> toggles = framesWhereChanged(
        35, [&] { game.frame(Keys{KEY_UP}); }, [&] { return game.state.mailOpen; });
    // Each toggle is followed by ten frames in which held Up does nothing, so 35 frames toggle at
    // 0, 10, 20 and 30.
    EXPECT_EQ(toggles, (std::vector<int>{0, 10, 20, 30}));
}

TEST(MailViewQuirk, ANumberKeyInTheFrameUpOpenedItDoesNothing) {
    Game game;
    PlayState& state = game.state;
    const Errand before = state.errands[0];
    // The number key pressed in the opening frame is ignored. Held for nine more frames it still
    // does nothing, and only the eleventh frame pays the dollar (20 to 19).
    game.frame(Keys{KEY_UP, KEY_1});
    EXPECT_TRUE(state.mailOpen);
    game.frames(9, Keys{KEY_1});
    EXPECT_EQ(state.money, 20);
    EXPECT_EQ(state.errands[0].store, before.store);
    game.frame(Keys{KEY_1});
    EXPECT_EQ(state.money, 19);
}

struct SkipCase {
    const char* name;
    std::vector<int> held;
    // The slot that the lowest held number key stands for.
    int skipped;
};

class SkipKeys : public testing::TestWithParam<SkipCase> {};

TEST_P(SkipKeys, TheFirstHeldKeySkipsItsSlotForADollar) {
    Game game;
    PlayState& state = game.state;
    openMail(game);
    const int skipped = GetParam().skipped;
    const Errand expected = replacementFromSeed99(state, skipped);
    const int oldStore = state.errands[skipped].store;
    Errand others[ERRAND_COUNT];
    // The untouched slots are kept for comparison after the skip.
    std::copy(state.errands, state.errands + ERRAND_COUNT, others);

    Keys keys;
    for (int key : GetParam().held) {
        keys.down[key] = 1;
    }
    game.frame(keys);
    EXPECT_EQ(state.money, 19);
    EXPECT_EQ(state.errandsCompleted, 0);
    EXPECT_EQ(state.completionBannerTimer, 0);
    EXPECT_EQ(state.selectedErrand, -1);
    // A skip costs one dollar and leaves a cooldown of 14, which fits the 15-frame spacing of
    // repeated skips below.
    EXPECT_EQ(state.keyCooldown, 14);
    for (int slot = 0; slot < ERRAND_COUNT; ++slot) {
        SCOPED_TRACE(slot);
        expectSameErrand(state.errands[slot], slot == skipped ? expected : others[slot]);
    }
    // The old store is freed unless the replacement drew that same store again; the new one is
    // always marked taken.
    EXPECT_EQ(state.storeTaken[oldStore], expected.store == oldStore);
    EXPECT_TRUE(state.storeTaken[expected.store]);
}

// With several number keys held, the lowest wins: 1 and 3 skip slot 0, 2 and 3 skip slot 1, and
// all three skip slot 0.
INSTANTIATE_TEST_SUITE_P(Keys, SkipKeys,
                         testing::Values(SkipCase{"One", {KEY_1}, 0}, SkipCase{"Two", {KEY_2}, 1},
                                         SkipCase{"Three", {KEY_3}, 2},
                                         SkipCase{"OneAndThree", {KEY_1, KEY_3}, 0},
                                         SkipCase{"TwoAndThree", {KEY_2, KEY_3}, 1},
                                         SkipCase{"AllThree", {KEY_1, KEY_2, KEY_3}, 0}),
                         CaseName());

TEST(MailView, HoldingOneSkipsSlotZeroEveryFifteenFrames) {
    Game game;
    openMail(game);
    const int money = game.state.money;
    const std::vector<int> paid = framesWhereChanged(
        46, [&] { game.frame(Keys{KEY_1}); }, [&] { return game.state.money; });
    // 46 frames of held 1 pay at frames 0, 15, 30 and 45, four dollars in all.
    EXPECT_EQ(paid, (std::vector<int>{0, 15, 30, 45}));
    // A dollar each time.
    EXPECT_EQ(game.state.money, money - 4);
}

TEST(MailView, SkippingTheAwaitedAppointmentEndsTheWait) {
    Game game;
    PlayState& state = game.state;
    standAtStore(game, state.errands[MEETING_SLOT].store);
    // One frame standing at the store before A is pressed.
    game.frame();
    game.frame(Keys{KEY_A});
    ASSERT_EQ(state.waitingErrand, MEETING_SLOT);
    openMail(game);
    const Errand expected = replacementFromSeed99(state, MEETING_SLOT);
    game.frame(Keys{KEY_2});
    EXPECT_EQ(state.waitingErrand, -1);
    EXPECT_EQ(state.money, 19);
    expectSameErrand(state.errands[MEETING_SLOT], expected);
    game.frame();
    // Once the wait has ended, the next frame's prompt no longer offers to leave.
    EXPECT_NE(state.promptLine.str(), "Tired of waiting?  Press A to leave.");
}

// A skip while another open errand's store is in front of the player: that errand is
// selected again before the replacement, yet the skipped slot is replaced in the same
// update, and the errand in front stays selected with its action.
struct SkipInFrontCase {
    const char* name;
    // The slot whose store the player stands at.
    int frontSlot;
    // Whether A was pressed there first to start waiting.
    bool waiting;
    int key;
    int skipped;
};

class SkipInFrontOfAnotherStore : public testing::TestWithParam<SkipInFrontCase> {};

TEST_P(SkipInFrontOfAnotherStore, ReplacesTheSkippedSlotAndKeepsTheOneInFront) {
    const SkipInFrontCase& param = GetParam();
    Game game;
    PlayState& state = game.state;
    standAtStore(game, state.errands[param.frontSlot].store);
    game.frame();
    if (param.waiting) {
        game.frame(Keys{KEY_A});
        ASSERT_EQ(state.waitingErrand, param.frontSlot);
    }
    openMail(game);
    const Errand front = state.errands[param.frontSlot];
    const Errand expected = replacementFromSeed99(state, param.skipped);
    // Kept to show that the skip leaves the action offered at the store in front as it was.
    const int action = state.pendingAction;

    game.frame(Keys{param.key});
    EXPECT_EQ(state.money, 19);
    expectSameErrand(state.errands[param.skipped], expected);
    expectSameErrand(state.errands[param.frontSlot], front);
    EXPECT_EQ(state.selectedErrand, param.frontSlot);
    EXPECT_EQ(state.waitingErrand, param.waiting ? param.frontSlot : -1);
    EXPECT_EQ(state.pendingAction, action);

    waitOutKeyCooldown(game);
    // After the skip, A still acts on the errand in front: it ends the wait, or it delivers the
    // message and counts one errand complete.
    game.frame(Keys{KEY_A});
    if (param.waiting) {
        EXPECT_EQ(state.waitingErrand, -1);
    } else {
        EXPECT_EQ(state.errandsCompleted, 1);
    }
}

// Standing at message slot 0, key 3 skips slot 2. Waiting at the meeting slot, key 1 skips slot 0.
INSTANTIATE_TEST_SUITE_P(Cases, SkipInFrontOfAnotherStore,
                         testing::Values(SkipInFrontCase{"AtAMessageStore", 0, false, KEY_3, 2},
                                         SkipInFrontCase{"WaitingForTheAppointment", MEETING_SLOT,
                                                         true, KEY_1, 0}),
                         CaseName());

std::string placeOf(const PlayState& state, int store, const char* side) {
    const StoreLocation at = state.storeLocation[store];
    // The side carries its own trailing space, so it gives "Name in west District", or "Name in
    // District" when the side is empty.
    return state.content.storeNames[store] + " in " + side + state.activeDistricts[at.district];
}

TEST(MailLines, TheInitialAppointmentReadsTwelveAndATwoDigitMinute) {
    // A seed of 0 means no seed gave a fitting start, so the test stops there.
    const unsigned seed = seedWhere(
        [](const PlayState& state) { return state.errands[MEETING_SLOT].meetMinute == 7; });
    ASSERT_NE(seed, 0u);
    Game game(seed);
    PlayState& state = game.state;
    composeErrandLines(state);
    const int store = state.errands[MEETING_SLOT].store;
    // Blocks up to SUBWAY_BLOCK read as west, the rest as east. Minute 7 must be padded to read
    // 12:07.
    const char* side = state.storeLocation[store].block <= SUBWAY_BLOCK ? "west " : "east ";
    EXPECT_EQ(state.errandLines[MEETING_SLOT].str(),
              "Meet me at " + placeOf(state, store, side) + " at 12:07.");
}

struct SideCase {
    const char* name;
    int block;
    const char* side;
};

class MailLineSide : public testing::TestWithParam<SideCase> {};

TEST_P(MailLineSide, NamesTheSideOfTheSubwayTheStoreStandsOn) {
    const int block = GetParam().block;
    // Looks for a seed whose first errand's store stands on the block under test.
    const unsigned seed = seedWhere([block](const PlayState& state) {
        return state.storeLocation[state.errands[0].store].block == block;
    });
    ASSERT_NE(seed, 0u);
    Game game(seed);
    PlayState& state = game.state;
    composeErrandLines(state);
    const Errand& errand = state.errands[0];
    EXPECT_EQ(state.errandLines[0].str(),
              "Could you deliver a message to " + placeOf(state, errand.store, GetParam().side) +
                  ", '" + state.content.messageLines[errand.message] + "'");
}

// Blocks 10 and 12 stand on either side of the subway entrance.
INSTANTIATE_TEST_SUITE_P(Blocks, MailLineSide,
                         testing::Values(SideCase{"WestOfTheSubway", 10, "west "},
                                         SideCase{"EastOfTheSubway", 12, "east "}),
                         CaseName());

TEST(MailView, BoardingABusClosesIt) {
    Game game;
    PlayState& state = game.state;
    openMail(game);
    // A bus stands beside the player with its dwell over.
    state.busDirection = BUS_EASTBOUND;
    state.busArriving = false;
    state.busDwellTimer = 0;
    game.frame();
    EXPECT_TRUE(state.onBus);
    EXPECT_FALSE(state.mailOpen);
}

struct BlockedCase {
    const char* name;
    std::function<void(PlayState&)> setUp;
};

class MailViewCannotOpen : public testing::TestWithParam<BlockedCase> {};

TEST_P(MailViewCannotOpen, UpDoesNothing) {
    Game game;
    GetParam().setUp(game.state);
    // Twelve frames outlast the ten-frame toggle spacing, so Up is given at least a second chance
    // to open the view.
    for (int frame = 0; frame < 12; ++frame) {
        game.frame(Keys{KEY_UP});
        ASSERT_FALSE(game.state.mailOpen) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MailViewCannotOpen,
                         testing::Values(BlockedCase{"OnABus",
                                                     [](PlayState& state) {
                                                         state.onBus = true;
                                                         state.busDirection = BUS_EASTBOUND;
                                                     }},
                                         BlockedCase{"DuringAnEncounter",
                                                     [](PlayState& state) {
                                                         state.encounterPhase = RAND_WAIT;
                                                         state.encounterTimer = 55;
                                                     }}),
                         CaseName());

} // namespace
