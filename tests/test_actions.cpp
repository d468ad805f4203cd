/*
 * Tests of what the A key offers and does on the playing screen: the zone each street place offers
 * its action in, waiting for the bus until it is sent, a held A, the key cooldown, UP with A,
 * encounters, errand actions while boarding, and how prompts join. Each case builds a fresh Game
 * of seed 1, places the player with standAt or by setting PlayState fields, runs frames with
 * hand-filled key snapshots, and then reads pendingAction, the prompt line and other state. One
 * dial minute is 2000 ms of the tick count handed to each frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "city/cityGenerator.h"
#include "gameDriver.h"

namespace {

// The prompts are compared whole, so each must match the game's text exactly, double spaces
// included.
const char* const WAIT_PROMPT = "Press A to wait for the bus.";
const char* const STOP_WAITING_PROMPT = "Indecisive?  Press A to stop waiting on the bus.";
const char* const ENTER_PROMPT = "Press A to enter the subway.";
const char* const NO_ACTION_PROMPT = "No action for A key.";

// The prompt line as the last frame left it.
std::string prompt(const Game& game) {
    return game.state.promptLine.str();
}

TEST(ActionPrompts, EachPlaceOffersItsActionInsideItsZoneOnly) {
    struct Case {
        int playerX;
        int action;
        const char* prompt;
    };
    // Each place's zone is bracketed by cases one pixel either side of its edges: the west stop
    // offers waiting from 360 through 387, and 359 and 388 offer nothing.
    const Case cases[] = {
        {ON_OPEN_STREET, ACTION_NONE, NO_ACTION_PROMPT},
        {359, ACTION_NONE, NO_ACTION_PROMPT},
        {360, ACTION_BUSLEFT, WAIT_PROMPT},
        {387, ACTION_BUSLEFT, WAIT_PROMPT},
        {388, ACTION_NONE, NO_ACTION_PROMPT},
        {3219, ACTION_NONE, NO_ACTION_PROMPT},
        {3220, ACTION_ENTERSUBWAY, ENTER_PROMPT},
        {3357, ACTION_ENTERSUBWAY, ENTER_PROMPT},
        {3358, ACTION_NONE, NO_ACTION_PROMPT},
        {6498, ACTION_NONE, NO_ACTION_PROMPT},
        {6499, ACTION_BUSRIGHT, WAIT_PROMPT},
        {6526, ACTION_BUSRIGHT, WAIT_PROMPT},
        {6527, ACTION_NONE, NO_ACTION_PROMPT},
    };
    // The same world x must work in every district, because every street has its stops and
    // entrance at the same blocks.
    for (int district = 0; district < DISTRICT_COUNT; ++district) {
        for (const Case& c : cases) {
            SCOPED_TRACE("district " + std::to_string(district) + ", player at " +
                         std::to_string(c.playerX));
            Game game;
            game.state.currentDistrict = district;
            // Minute 11 puts the dial at 11:11, before the bus goes out at 11:20.
            standAt(game, c.playerX, 11);
            EXPECT_EQ(game.state.pendingAction, c.action);
            EXPECT_EQ(prompt(game), c.prompt);
        }
    }
}

TEST(ActionPrompts, WaitingOffersToStopUntilTheBusIsSentThenNothing) {
    Game game;
    // At 11:19 (38000 ms) waiting can still begin, one minute before the bus is sent.
    standAt(game, AT_WEST_STOP, 19);
    game.frame(Keys{KEY_A});
    EXPECT_EQ(game.state.pendingAction, ACTION_ENDWAIT);
    EXPECT_EQ(prompt(game), STOP_WAITING_PROMPT);

    // The bus goes out at 11:20; from then on the stop offers nothing and A does nothing.
    game.now = 20 * 2000;
    // msPerFrame is 0, so the clock stays at 11:20 through all these frames.
    game.frames(11);
    ASSERT_EQ(game.state.busDirection, BUS_EASTBOUND);
    EXPECT_EQ(game.state.pendingAction, ACTION_NONE);
    EXPECT_EQ(prompt(game), NO_ACTION_PROMPT);
    const int busX = game.state.busX;
    game.frame(Keys{KEY_A});
    EXPECT_EQ(game.state.busWait, WAIT_NO);
    // The bus still moves its 7 px in that frame, and the A press still sets the cooldown to 9
    // though it changed nothing.
    EXPECT_EQ(game.state.busX, busX + 7);
    EXPECT_EQ(game.state.keyCooldown, 9);
}

// A held down repeats its action every tenth frame: it starts something, ends it, starts it.
TEST(ActionKey, HeldAStartsAndEndsInTurnEveryTenFrames) {
    struct Case {
        const char* place;
        int playerX;
        std::function<bool(const PlayState&)> started;
        const char* startedPrompt;
        const char* endedPrompt;
    };
    // Every game of the same seed has the same districts; the player stands in district 0.
    Game probe;
    // Every Game of the same seed gets the same districts, so this probe tells which names
    // district 0's station offers: index 2 to the left and index 1 to the right.
    const std::string station = "Press A to leave the subway.  Press left to go to " +
                                probe.state.activeDistricts[2] + ".  Press right to go to " +
                                probe.state.activeDistricts[1] + ".";
    const Case cases[] = {
        {"west stop", AT_WEST_STOP, [](const PlayState& s) { return s.busWait == WAIT_LEFT; },
         STOP_WAITING_PROMPT, WAIT_PROMPT},
        {"east stop", AT_EAST_STOP, [](const PlayState& s) { return s.busWait == WAIT_RIGHT; },
         STOP_WAITING_PROMPT, WAIT_PROMPT},
        {"subway entrance", AT_ENTRANCE, [](const PlayState& s) { return s.inSubway; },
         station.c_str(), ENTER_PROMPT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        Game game;
        standAt(game, c.playerX, 11);
        for (int i = 0; i < 45; ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            game.frame(Keys{KEY_A});
            // Frames 0 to 9 leave the action started, 10 to 19 ended, 20 to 29 started again, and
            // so on to 40 to 44, which are started.
            const bool startedNow = (i / 10) % 2 == 0;
            ASSERT_EQ(c.started(game.state), startedNow);
            EXPECT_EQ(prompt(game), startedNow ? c.startedPrompt : c.endedPrompt);
            // Toggling in place never sends a bus, spends the starting 20 money or moves the
            // camera.
            EXPECT_EQ(game.state.busDirection, BUS_NONE);
            EXPECT_EQ(game.state.money, 20);
            EXPECT_EQ(game.state.cameraX, c.playerX - PLAYER_COLUMN);
        }
    }
}

// Whatever A does, nothing included, UP cannot open the mail view for the next 9 frames.
TEST(ActionKeyQuirk, APressWithNothingToDoStillHoldsKeysBack) {
    struct Case {
        const char* situation;
        int playerX;
        std::function<void(PlayState&)> arrange;
    };
    const Case cases[] = {
        {"open street", ON_OPEN_STREET, [](PlayState&) {}},
        {"bus on its way to the stop", AT_WEST_STOP,
         [](PlayState& s) {
             // A bus already coming eastbound leaves the west stop with no action to offer.
             s.busDirection = BUS_EASTBOUND;
             s.busArriving = true;
             s.busX = -3000;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        Game game;
        c.arrange(game.state);
        standAt(game, c.playerX, 11);
        ASSERT_EQ(game.state.pendingAction, ACTION_NONE);
        game.frame(Keys{KEY_A});
        EXPECT_EQ(game.state.busWait, WAIT_NO);
        // The A press sets a cooldown of 9, so UP is refused on frames 1 to 9 and opens the mail
        // on the tenth.
        for (int i = 1; i <= 9; ++i) {
            game.frame(Keys{KEY_UP});
            ASSERT_FALSE(game.state.mailOpen) << "frame " << i;
        }
        game.frame(Keys{KEY_UP});
        EXPECT_TRUE(game.state.mailOpen);
    }
}

TEST(ActionKey, UpAndATogetherToggleOnlyTheMailView) {
    for (int playerX : {AT_WEST_STOP, AT_EAST_STOP, AT_ENTRANCE}) {
        SCOPED_TRACE("player at " + std::to_string(playerX));
        Game game;
        standAt(game, playerX, 11);
        // With UP pressed, A is not carried out: only the mail opens and the cooldown is set.
        game.frame(Keys{KEY_UP, KEY_A});
        EXPECT_TRUE(game.state.mailOpen);
        EXPECT_EQ(game.state.busWait, WAIT_NO);
        EXPECT_FALSE(game.state.inSubway);
        EXPECT_EQ(game.state.keyCooldown, 9);
    }
}

TEST(ActionKey, NoActionIsCarriedOutDuringAnEncounter) {
    for (int phase : {RAND_WAIT, RAND_PLAY, RAND_RESULT}) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        Game game;
        standAt(game, AT_WEST_STOP, 11);
        game.state.encounterPhase = phase;
        game.state.encounterTimer = 30;
        game.frame(Keys{KEY_A});
        EXPECT_EQ(game.state.busWait, WAIT_NO);
        // A cooldown still at 0 shows the A press was not counted at all during the encounter.
        EXPECT_EQ(game.state.keyCooldown, 0);
    }
}

// The errand actions chosen in the update that boarded the player do nothing on the bus.
TEST(ActionKey, ErrandActionOfferedAsTheBusBoardsDoesNothing) {
    struct Case {
        int kind;
        int action;
    };
    for (const Case& c : {Case{MISSION_MSG, ACTION_DELIVERMSG}, Case{MISSION_MEET, ACTION_MEET}}) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        Game game;
        // The first store east of the west stop that no other errand targets becomes the
        // store of errand slot 0.
        const Errand* errands = game.state.errands;
        // blockType values below STORE_COUNT are stores, and stores already targeted by the
        // meeting slot or slot 2 are skipped, so slot 0 gets a store of its own.
        int block = WEST_STOP_BLOCK + 1;
        for (;; ++block) {
            const int store = game.state.blockType[0][block];
            if (store < STORE_COUNT && store != errands[MEETING_SLOT].store &&
                store != errands[2].store) {
                break;
            }
        }
        Errand& errand = game.state.errands[0];
        errand.store = game.state.blockType[0][block];
        errand.kind = c.kind;
        errand.status = COMPLETE_NO;
        errand.meetHour = 12;
        // storeLocation is pointed at that block so that the update finds the errand's store where
        // the player stands.
        game.state.storeLocation[errand.store] = StoreLocation{0, block};

        // At 11:00 one A frame at the west stop must already have the bus going eastbound.
        standAt(game, AT_WEST_STOP, 0);
        game.frame(Keys{KEY_A});
        ASSERT_EQ(game.state.busDirection, BUS_EASTBOUND);
        // The player steps in front of the store while the bus comes.
        game.state.cameraX = game.state.blockX[0][block] + 100 - PLAYER_COLUMN;
        // Up to 200 frames until the bus boards the player; every frame before boarding, and the
        // boarding frame itself, offers the errand's action.
        for (int i = 0; i < 200 && !game.state.onBus; ++i) {
            game.frame();
            ASSERT_EQ(game.state.pendingAction, c.action);
        }
        ASSERT_TRUE(game.state.onBus);
        // On the bus, A completes no errand and starts no wait, yet still sets the cooldown to 9
        // and leaves the player aboard.
        game.frame(Keys{KEY_A});
        EXPECT_EQ(errand.status, COMPLETE_NO);
        EXPECT_EQ(game.state.errandsCompleted, 0);
        EXPECT_EQ(game.state.waitingErrand, -1);
        EXPECT_EQ(game.state.keyCooldown, 9);
        EXPECT_TRUE(game.state.onBus);
    }
}

// The game's own numbering, gaps included: there is no action 1 or 2 and no errand status 1.
TEST(NumberingQuirk, ActionsLeaveOutOneAndTwoAndADoneErrandIsTwo) {
    const std::vector<int> actions = {ACTION_NONE,       ACTION_BUSLEFT, ACTION_BUSRIGHT,
                                      ACTION_ENDWAIT,    ACTION_OFFBUS,  ACTION_ENTERSUBWAY,
                                      ACTION_DELIVERMSG, ACTION_MEET,    ACTION_ENDMEET};
    // These values are the game's own numbering, gaps included.
    EXPECT_EQ(actions, (std::vector<int>{0, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(COMPLETE_NO, 0);
    EXPECT_EQ(COMPLETE_YES, 2);
}

// The appointment's prompt is appended to the line as it stands: on a bus that carried the
// waiting player off, right after the bus's own, with no space between.
TEST(PromptQuirk, AWaitingPlayerOnABusSeesBothPromptsRunTogether) {
    Game game;
    // Setting waitingErrand to the meeting slot has the player waiting at the appointment while
    // riding eastbound.
    game.state.waitingErrand = MEETING_SLOT;
    game.state.onBus = true;
    game.state.busDirection = BUS_EASTBOUND;
    game.frame();
    // The appointment's prompt is appended straight after the bus's, and A then ends the meeting
    // rather than leaving the bus.
    EXPECT_EQ(prompt(game), "Press A to get off the bus.Tired of waiting?  Press A to leave.");
    EXPECT_EQ(game.state.pendingAction, ACTION_ENDMEET);
}

} // namespace
