/*
 * Checks the errand slots, which are two message deliveries and one appointment (MEETING_SLOT). It
 * covers how they are drawn at start-up and redrawn after delivery, skip or kept meeting, where a
 * store's errand is offered, and the 12-hour dial arithmetic of appointments. The start-up test
 * replays the game's own city generator and errand draws with the same seed. It then compares slot
 * contents and the next rand() value, which catches any difference in the number of draws. Helpers
 * drive the Game frame by frame. They stand at a store, wait out the key cooldown, press A or open
 * the mail view and press a number key.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "caseName.h"
#include "city/cityGenerator.h"
#include "city/contentTables.h"
#include "errandDraws.h"
#include "gameDriver.h"
#include "play/errands.h"

namespace {

// The day clock `hours` game hours and `minute` minutes after 11:00; the next frame's
// update reads it, the meeting check one frame later.
void setClock(Game& game, int hours, int minute) {
    // Each game minute is 2000 ms of Game::now. For example, 1 hour 5 minutes gives 65 × 2000 =
    // 130000.
    game.now = static_cast<Uint32>((hours * 60 + minute) * 2000);
}

// Puts the player in front of the appointment's store and starts the wait.
void startWaiting(Game& game) {
    // One frame offers the store's action, and A is pressed once the key cooldown allows it.
    standAtStore(game, game.state.errands[MEETING_SLOT].store);
    game.frame();
    waitOutKeyCooldown(game);
    game.frame(Keys{KEY_A});
    ASSERT_EQ(game.state.waitingErrand, MEETING_SLOT);
}

// The start of the day replayed by hand: the city from the game's own generator, then
// the errands' draws in slot order, each its message or minute before its store.
struct StartOfDay {
    // One NewErrandDraws per slot, in the order the game draws them.
    NewErrandDraws slots[ERRAND_COUNT];
    // The rand() value that follows all start-up draws.
    int nextRand = 0;
};

StartOfDay replayStartOfDay(unsigned seed) {
    srand(seed);
    auto city = std::make_unique<PlayState>();
    fillContentTables(city->content);
    chooseActiveDistricts(*city);
    clearStores(*city);
    generateCity(*city);
    layOutStreet(*city);
    StartOfDay day;
    // Shared across slots, so later slots redraw over stores taken by earlier ones.
    bool taken[STORE_COUNT] = {};
    for (int slot = 0; slot < ERRAND_COUNT; ++slot) {
        day.slots[slot] = drawNewErrand(*city, taken, slot);
    }
    // Taken after the last slot, so a mismatch in the count of draws shows up as a different
    // value.
    day.nextRand = rand();
    return day;
}

struct StartUpCase {
    const char* name;
    std::function<bool(const StartOfDay&)> wanted;
};

class StartUpDraws : public testing::TestWithParam<StartUpCase> {};

TEST_P(StartUpDraws, EachSlotDrawsItsMessageOrMinuteThenAFreePlacedStore) {
    unsigned seed = 1;
    // Takes the first seed below 5000 whose replay shows the case's redraw situation.
    while (seed < 5000 && !GetParam().wanted(replayStartOfDay(seed))) {
        ++seed;
    }
    ASSERT_LT(seed, 5000u) << "no seed gives " << GetParam().name;
    const StartOfDay expected = replayStartOfDay(seed);

    Game game(seed);
    // The next rand() right after construction, to compare with the replay's nextRand.
    const int nextRand = rand();
    const PlayState& state = game.state;
    // Slot kinds at start-up: the middle slot is the appointment.
    const int kinds[ERRAND_COUNT] = {MISSION_MSG, MISSION_MEET, MISSION_MSG};
    for (int slot = 0; slot < ERRAND_COUNT; ++slot) {
        const Errand& errand = state.errands[slot];
        SCOPED_TRACE(slot);
        EXPECT_EQ(errand.kind, kinds[slot]);
        EXPECT_EQ(errand.status, COMPLETE_NO);
        EXPECT_EQ(errand.store, expected.slots[slot].store);
        EXPECT_NE(state.storeLocation[errand.store].district, -1);
        if (slot == MEETING_SLOT) {
            // The initial appointment is always at 12 on the dial, with only its minute drawn.
            EXPECT_EQ(errand.meetHour, 12);
            EXPECT_EQ(errand.meetMinute, expected.slots[slot].first);
        } else {
            EXPECT_EQ(errand.message, expected.slots[slot].first);
        }
    }
    EXPECT_EQ(nextRand, expected.nextRand) << "the start-up drew a different number of times";
    // Exactly the three errand stores are marked taken.
    for (int store = 0; store < STORE_COUNT; ++store) {
        const bool target = store == state.errands[0].store ||
                            store == state.errands[MEETING_SLOT].store ||
                            store == state.errands[2].store;
        EXPECT_EQ(state.storeTaken[store], target) << "store " << store;
    }
    EXPECT_NE(state.errands[0].store, state.errands[MEETING_SLOT].store);
    EXPECT_NE(state.errands[0].store, state.errands[2].store);
    EXPECT_NE(state.errands[MEETING_SLOT].store, state.errands[2].store);
}

// Takes a pointer to a bool member and ORs it over slots 0 to 2.
bool anySlot(const StartOfDay& day, bool NewErrandDraws::*flag) {
    return day.slots[0].*flag || day.slots[1].*flag || day.slots[2].*flag;
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, StartUpDraws,
    testing::Values(StartUpCase{"NoRedraw",
                                [](const StartOfDay& day) {
                                    return !anySlot(day, &NewErrandDraws::redrewUnplaced) &&
                                           !anySlot(day, &NewErrandDraws::redrewTaken);
                                }},
                    StartUpCase{"RedrawOverAnUnplacedStore",
                                [](const StartOfDay& day) { return day.slots[0].redrewUnplaced; }},
                    StartUpCase{"RedrawOverATakenStore",
                                [](const StartOfDay& day) { return day.slots[2].redrewTaken; }}),
    CaseName());

// Pressing A at a message store delivers the message, replaces the slot and clears the selection
// in the same frame. Money stays at $20, and the completion banner then shows for 44 frames.
TEST(Delivering, AtTheStoreAIsDeliveredAndTheSlotDrawnAnewInTheSameUpdate) {
    Game game;
    PlayState& state = game.state;
    const Errand before = state.errands[0];
    standAtStore(game, before.store);
    game.frame();
    EXPECT_EQ(state.promptLine.str(),
              "Press A to deliver message '" + state.content.messageLines[before.message] + "'");
    EXPECT_EQ(state.pendingAction, ACTION_DELIVERMSG);

    // The old store is free again and may be drawn back.
    const NewErrandDraws next = replacementDraws(state, 0, 77);

    game.frame(Keys{KEY_A});
    EXPECT_EQ(state.promptLine.str(), "No action for A key.");
    EXPECT_EQ(state.errandsCompleted, 1);
    EXPECT_EQ(state.errands[0].kind, MISSION_MSG);
    EXPECT_EQ(state.errands[0].status, COMPLETE_NO);
    EXPECT_EQ(state.errands[0].message, next.first);
    EXPECT_EQ(state.errands[0].store, next.store);
    // The delivered store stays taken only when the redraw picked it again.
    EXPECT_EQ(state.storeTaken[before.store], next.store == before.store);
    EXPECT_EQ(state.selectedErrand, -1);
    EXPECT_EQ(state.money, 20);

    // Counts the A frame too, so the 44 covers the whole banner.
    int bannerFrames = state.completionBannerTimer > 0 ? 1 : 0;
    for (int i = 0; i < 60; ++i) {
        game.frame();
        bannerFrames += state.completionBannerTimer > 0 ? 1 : 0;
    }
    EXPECT_EQ(bannerFrames, 44);
    EXPECT_EQ(state.errandsCompleted, 1);
}

struct ZoneCase {
    const char* name;
    int offset;
    int districtShift;
    bool offered;
};

class StoreZone : public testing::TestWithParam<ZoneCase> {};

TEST_P(StoreZone, LiesStrictlyInsideTheStoresBlockOfItsDistrict) {
    Game game;
    PlayState& state = game.state;
    const StoreLocation at = state.storeLocation[state.errands[0].store];
    // A shift of 1 moves to the next district, wrapping, at the same x, where the errand must not
    // be offered.
    state.currentDistrict = (at.district + GetParam().districtShift) % DISTRICT_COUNT;
    // Places the player's x at the block's left edge plus the offset. The cases show that offsets
    // 1 to 258 offer the errand and 0 and 259 do not.
    state.cameraX = state.blockX[at.district][at.block] + GetParam().offset - PLAYER_COLUMN;
    game.frame();
    EXPECT_EQ(state.pendingAction == ACTION_DELIVERMSG, GetParam().offered);
    EXPECT_EQ(state.selectedErrand == 0, GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(PlayerX, StoreZone,
                         testing::Values(ZoneCase{"OnTheLeftEdge", 0, 0, false},
                                         ZoneCase{"OnePixelIn", 1, 0, true},
                                         ZoneCase{"OnePixelShortOfTheRightEdge", 258, 0, true},
                                         ZoneCase{"OnTheRightEdge", 259, 0, false},
                                         ZoneCase{"InAnotherDistrict", 100, 1, false}),
                         CaseName());

struct BusDeliveryCase {
    const char* name;
    bool ridingAlready;
    const char* promptBeforeA;
};

class DeliveringFromABus : public testing::TestWithParam<BusDeliveryCase> {};

TEST_P(DeliveringFromABus, DeliversNothing) {
    Game game;
    PlayState& state = game.state;
    const Errand before = state.errands[0];
    standAtStore(game, before.store);
    state.busDirection = BUS_EASTBOUND;
    // When already riding, A is offered for leaving the bus. Otherwise the bus boards in the next
    // frame's update, after the delivery prompt was composed.
    state.onBus = GetParam().ridingAlready;
    // Otherwise the bus stands beside the player with its dwell over: boarding comes in
    // the update of the next frame, after the store's errand has been offered.
    state.busArriving = false;
    state.busDwellTimer = 0;
    game.frame();
    EXPECT_TRUE(state.onBus);
    // The boarding case still shows the delivery prompt with the message text and closing quote.
    EXPECT_EQ(
        state.promptLine.str(),
        std::string(GetParam().promptBeforeA) +
            (GetParam().ridingAlready ? "" : state.content.messageLines[before.message] + "'"));
    game.frame(Keys{KEY_A});
    EXPECT_EQ(state.errandsCompleted, 0);
    EXPECT_EQ(state.completionBannerTimer, 0);
    EXPECT_EQ(state.errands[0].status, COMPLETE_NO);
    EXPECT_EQ(state.errands[0].store, before.store);
    // 9 means A was taken and the cooldown restarted that frame, yet no delivery was made.
    EXPECT_EQ(state.keyCooldown, 9);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeliveringFromABus,
                         testing::Values(BusDeliveryCase{"Riding", true,
                                                         "Press A to get off the bus."},
                                         BusDeliveryCase{"BoardedTheFrameBefore", false,
                                                         "Press A to deliver message '"}),
                         CaseName());

TEST(Appointments, AStartsAWaitThatBlocksWalkingAndOffersOnlyLeaving) {
    Game game;
    PlayState& state = game.state;
    standAtStore(game, state.errands[MEETING_SLOT].store);
    game.frame();
    EXPECT_EQ(state.promptLine.str(), "Press A to wait here!");
    EXPECT_EQ(state.pendingAction, ACTION_MEET);

    game.frame(Keys{KEY_A});
    EXPECT_EQ(state.waitingErrand, MEETING_SLOT);
    EXPECT_EQ(state.pendingAction, ACTION_ENDMEET);
    EXPECT_EQ(state.promptLine.str(), "Tired of waiting?  Press A to leave.");

    const int cameraX = state.cameraX;
    // Nine frames of RIGHT while waiting leave cameraX and the prompt unchanged.
    game.frames(9, Keys{KEY_RIGHT});
    EXPECT_EQ(state.cameraX, cameraX);
    EXPECT_EQ(state.promptLine.str(), "Tired of waiting?  Press A to leave.");

    // A again ends the wait without completing anything, and the store offers waiting again.
    game.frame(Keys{KEY_A});
    EXPECT_EQ(state.waitingErrand, -1);
    EXPECT_EQ(state.errandsCompleted, 0);
    EXPECT_EQ(state.promptLine.str(), "Press A to wait here!");
}

struct DialCase {
    const char* name;
    int hours;
    int minuteOffset;
    bool kept;
};

class KeepingAnAppointment : public testing::TestWithParam<DialCase> {};

TEST_P(KeepingAnAppointment, NeedsTheDialAtItsHourAndMinute) {
    Game game;
    PlayState& state = game.state;
    // The modulo keeps the minute in 0 to 59: a meetMinute of 0 with offset -1 gives 59.
    const int minute = (state.errands[MEETING_SLOT].meetMinute + GetParam().minuteOffset + 60) % 60;
    startWaiting(game);
    const int store = state.errands[MEETING_SLOT].store;

    setClock(game, GetParam().hours, minute);
    // The first frame's update reads the new clock, but the meeting check still sees the previous
    // one.
    game.frame();
    EXPECT_EQ(state.errandsCompleted, 0) << "the meeting check reads the previous frame's clock";
    game.frame();
    if (!GetParam().kept) {
        EXPECT_EQ(state.errandsCompleted, 0);
        EXPECT_EQ(state.waitingErrand, MEETING_SLOT);
        EXPECT_EQ(state.errands[MEETING_SLOT].store, store);
        return;
    }
    EXPECT_EQ(state.errandsCompleted, 1);
    // The banner starts at 44 in the frame the meeting is kept.
    EXPECT_EQ(state.completionBannerTimer, 44);
    EXPECT_EQ(state.waitingErrand, -1);
    // The kept slot is immediately replaced by a new pending appointment.
    EXPECT_EQ(state.errands[MEETING_SLOT].status, COMPLETE_NO);
    EXPECT_EQ(state.errands[MEETING_SLOT].kind, MISSION_MEET);
    game.frames(30);
    EXPECT_EQ(state.errandsCompleted, 1) << "a kept appointment counts once";
}

// The initial appointment is at 12:mm: one game hour in, and again after 13 hours, when
// the dial has come round to 12 once more.
INSTANTIATE_TEST_SUITE_P(
    Dial, KeepingAnAppointment,
    testing::Values(DialCase{"OneHourIn", 1, 0, true}, DialCase{"ThirteenHoursIn", 13, 0, true},
                    DialCase{"AnHourEarly", 0, 0, false}, DialCase{"AnHourLate", 2, 0, false},
                    DialCase{"AMinuteLate", 1, 1, false}, DialCase{"AMinuteEarly", 1, -1, false}),
    CaseName());

TEST(Appointments, BeingThereAtTheTimeWithoutWaitingCompletesNothing) {
    Game game;
    PlayState& state = game.state;
    const Errand before = state.errands[MEETING_SLOT];
    standAtStore(game, before.store);
    // One hour after 11:00 at the meeting minute puts the dial at 12:mm, the appointment time.
    setClock(game, 1, before.meetMinute);
    // Five frames let the clock update and the meeting check run. Without a wait started, the slot
    // is left as it was.
    game.frames(5);
    EXPECT_EQ(state.clockHour, 12);
    EXPECT_EQ(state.errandsCompleted, 0);
    EXPECT_EQ(state.errands[MEETING_SLOT].store, before.store);
    EXPECT_EQ(state.errands[MEETING_SLOT].meetMinute, before.meetMinute);
    EXPECT_EQ(state.promptLine.str(), "Press A to wait here!");
}

// Opens the mail view and, once the toggle's cooldown has run out, presses `key`.
void skipWithMailKey(Game& game, int key) {
    // Waits out any earlier cooldown before UP, and again after UP's own cooldown, so the number
    // key is taken.
    waitOutKeyCooldown(game);
    if (!game.state.mailOpen) {
        game.frame(Keys{KEY_UP});
    }
    waitOutKeyCooldown(game);
    game.frame(Keys{key});
}

struct ReplacementCase {
    const char* name;
    int hours;
    int minute;
    int meetHour;
    const char* dialTimeInLine;
};

class ReplacementAppointment : public testing::TestWithParam<ReplacementCase> {};

TEST_P(ReplacementAppointment, FallsTwoDialHoursAfterItWasMade) {
    Game game;
    PlayState& state = game.state;
    setClock(game, GetParam().hours, GetParam().minute);
    game.frame();
    // Checks that seed 75's first draw modulo 60 is 7, then reseeds so that the skip's minute draw
    // is that same first draw.
    srand(75);
    ASSERT_EQ(rand() % 60, 7);
    srand(75);
    // Key 2 skips the appointment slot for $1 and draws a replacement.
    skipWithMailKey(game, KEY_2);
    ASSERT_EQ(state.money, 19);
    // The new hour is the dial hour plus 2 on a 12-hour dial. 10:00 gives 12, 11:00 gives 1 and
    // 12:59 gives 2.
    EXPECT_EQ(state.errands[MEETING_SLOT].meetHour, GetParam().meetHour);
    EXPECT_EQ(state.errands[MEETING_SLOT].meetMinute, 7);
    // Rebuilds the errand lines so that the new time appears in the text checked below.
    composeErrandLines(state);
    const std::string line = state.errandLines[MEETING_SLOT].str();
    const std::string ending = std::string(" at ") + GetParam().dialTimeInLine + ".";
    EXPECT_EQ(line.substr(line.size() - ending.size()), ending) << line;
}

// Seed 75 draws minute 7. Made at 11:05, 2:30, 10:00, at 11:00 after 12 hours (the dial
// never shows 1 again) and at 12:59 after 13 hours.
INSTANTIATE_TEST_SUITE_P(Dial, ReplacementAppointment,
                         testing::Values(ReplacementCase{"At11h05", 0, 5, 1, "1:07"},
                                         ReplacementCase{"At2h30", 3, 30, 4, "4:07"},
                                         ReplacementCase{"At10h00", 11, 0, 12, "12:07"},
                                         ReplacementCase{"At11h00After12Hours", 12, 0, 1, "1:07"},
                                         ReplacementCase{"At12h59After13Hours", 13, 59, 2, "2:07"}),
                         CaseName());

TEST(AppointmentQuirk, MadeAfterTwelveHoursIsNeverKeptButCanBeSkipped) {
    Game game;
    PlayState& state = game.state;
    // At 12 hours in the dial reads 11:00 again, and the replacement gets meetHour 1.
    setClock(game, 12, 0);
    game.frame();
    skipWithMailKey(game, KEY_2);
    ASSERT_EQ(state.errands[MEETING_SLOT].meetHour, 1);
    const int minute = state.errands[MEETING_SLOT].meetMinute;
    startWaiting(game);

    // Tries every whole hour from 12 to 40 at the meeting minute. Two frames each let the clock
    // update and then the meeting check read it.
    for (int hours = 12; hours <= 40; ++hours) {
        setClock(game, hours, minute);
        game.frames(2);
    }
    EXPECT_EQ(state.errandsCompleted, 0);
    EXPECT_EQ(state.waitingErrand, MEETING_SLOT);

    const int store = state.errands[MEETING_SLOT].store;
    // A second skip still works during the wait: another $1, the wait ends and the slot is
    // redrawn.
    skipWithMailKey(game, KEY_2);
    EXPECT_EQ(state.money, 18);
    EXPECT_EQ(state.waitingErrand, -1);
    EXPECT_EQ(state.errandsCompleted, 0);
    EXPECT_EQ(state.storeTaken[store], state.errands[MEETING_SLOT].store == store);
}

// The waiting player is carried off by a bus called earlier, and the ride ends in front
// of the store of one of the message errands, which is then the selected slot. The
// appointment is kept there: it must count once, be replaced and end the wait, while the
// errand in front of the player stays selected for the next A.
TEST(Appointments, KeptAfterABusCarriedTheWaitingPlayerToAnotherErrandsStore) {
    // A city in which the appointment is in the first district and a message errand's
    // store is its last block, where the eastbound ride ends.
    auto messageSlotAtTheEnd = [](const PlayState& state) {
        // Message slots are 0 and 2. Returns the one whose store is in district 0's last block, or
        // -1 if neither is.
        for (int slot : {0, 2}) {
            const StoreLocation at = state.storeLocation[state.errands[slot].store];
            if (at.district == 0 && at.block == BLOCK_COUNT - 1) {
                return slot;
            }
        }
        return -1;
    };
    const unsigned seed = seedWhere([&](const PlayState& state) {
        return state.storeLocation[state.errands[MEETING_SLOT].store].district == 0 &&
               messageSlotAtTheEnd(state) != -1;
    });
    ASSERT_NE(seed, 0u);
    Game game(seed);
    const int messageSlot = messageSlotAtTheEnd(game.state);
    PlayState& state = game.state;

    // Call an eastbound bus at the west stop; at 11:00 it sets out at once.
    state.cameraX = 50;
    game.frame();
    game.frame(Keys{KEY_A});
    ASSERT_EQ(state.busDirection, BUS_EASTBOUND);
    startWaiting(game);
    bool boarded = false;
    // Runs until the player has boarded and got off again, bounded at 3000 frames.
    for (int i = 0; i < 3000 && (!boarded || state.onBus); ++i) {
        game.frame();
        boarded |= state.onBus;
    }
    ASSERT_TRUE(boarded);
    ASSERT_FALSE(state.onBus);
    // One more frame lets the selection settle on the errand of the store where the ride ended.
    game.frame();
    ASSERT_EQ(state.selectedErrand, messageSlot);
    ASSERT_EQ(state.waitingErrand, MEETING_SLOT);

    // Sets the clock to 12:mm. After the two frames, the kept meeting is replaced two dial hours
    // later, at 2.
    setClock(game, 1, state.errands[MEETING_SLOT].meetMinute);
    game.frames(2);
    EXPECT_EQ(state.errandsCompleted, 1);
    EXPECT_EQ(state.waitingErrand, -1);
    EXPECT_EQ(state.errands[MEETING_SLOT].status, COMPLETE_NO);
    EXPECT_EQ(state.errands[MEETING_SLOT].meetHour, 2);
    game.frames(30);
    EXPECT_EQ(state.errandsCompleted, 1);
    // The banner has run 30 of its 44 frames.
    EXPECT_EQ(state.completionBannerTimer, 44 - 30);

    EXPECT_EQ(state.pendingAction, ACTION_DELIVERMSG);
    // The message errand is still selected and is delivered, as a second completion.
    game.frame(Keys{KEY_A});
    EXPECT_EQ(state.errandsCompleted, 2);
}

} // namespace
