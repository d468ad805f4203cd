/*
 * Checks the random encounter that a step can trigger: its start, the frames each phase lasts, the
 * A key that wins it and its money effect, and when no trigger draw is made. Tests seed rand() so
 * that the game's next draws are known. The first draw is the trigger, the second picks the
 * challenger, and the third sets the reaction window T. Encounter phases run from RAND_WAIT
 * through RAND_PLAY and RAND_RESULT to RAND_NO. A loss costs $2 from the default $20 and a win
 * gains $2.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "caseName.h"
#include "gameDriver.h"

namespace {

// A seed whose rand() sequence fires the 1-in-500 trigger with its first draw and then
// gives a reaction window of `reactionFrames`.
unsigned encounterSeed(int reactionFrames) {
    // Search seeds 1 to 99999. The result is 0 when no seed fits, and every caller asserts that it
    // got a nonzero seed.
    for (unsigned seed = 1; seed < 100000; ++seed) {
        srand(seed);
        if (rand() % 500 != 99) {
            continue;
        }
        // The second draw is the challenger, which challengerOf reads, so it is skipped here.
        rand();
        // The third draw gives a window of 5, 6 or 7 frames.
        if (rand() % 3 + 5 == reactionFrames) {
            return seed;
        }
    }
    return 0;
}

// Replays the seed and returns the second draw modulo 10, which is the challenger index the game
// should pick.
int challengerOf(unsigned seed) {
    srand(seed);
    rand();
    return rand() % 10;
}

// Starts an encounter in the next frame: the player steps east and the trigger fires.
void startEncounter(Game& game, unsigned seed, const Keys& keys = Keys{KEY_RIGHT}) {
    // Seeding just before the frame makes the trigger check the first draw of that frame.
    srand(seed);
    game.frame(keys);
    ASSERT_EQ(game.state.encounterPhase, RAND_WAIT);
}

// Expected phase after the given frame counted from the trigger frame, which is frame 0. With T =
// 6: frames 1–53 are RAND_WAIT, 54–59 RAND_PLAY, 60–119 RAND_RESULT and 120 on RAND_NO. Counting
// frame 0, that is 54 waiting frames, T play frames and 60 result frames.
int phaseAfterFrame(int frame, int reactionFrames) {
    if (frame <= 53) {
        return RAND_WAIT;
    }
    if (frame <= 53 + reactionFrames) {
        return RAND_PLAY;
    }
    if (frame <= 113 + reactionFrames) {
        return RAND_RESULT;
    }
    return RAND_NO;
}

struct WindowCase {
    const char* name;
    int reactionFrames;
};

class EncounterFrames : public testing::TestWithParam<WindowCase> {};

TEST_P(EncounterFrames, ChallengeWindowAndResultLastFiftyFourTAndSixtyFrames) {
    const int reaction = GetParam().reactionFrames;
    const unsigned seed = encounterSeed(reaction);
    ASSERT_NE(seed, 0u);
    Game game;
    PlayState& state = game.state;
    startEncounter(game, seed);
    EXPECT_EQ(state.cameraX, 4) << "the step of the trigger frame is taken";
    EXPECT_EQ(state.moving, 0);
    EXPECT_EQ(state.challenger, challengerOf(seed));
    EXPECT_EQ(state.encounterLine.str(), "A " + state.content.characterNames[challengerOf(seed)] +
                                             " challenges you to a battle of wits...");

    // Holding RIGHT throughout shows that cameraX stays at 4 for the whole encounter.
    for (int frame = 1; frame <= 114 + reaction; ++frame) {
        // Arrow keys are held back all through; they walk again only in frame 115 + T.
        game.frame(Keys{KEY_RIGHT});
        ASSERT_EQ(state.encounterPhase, phaseAfterFrame(frame, reaction)) << "frame " << frame;
        // The timer is positive exactly while an encounter phase is active.
        ASSERT_EQ(state.encounterTimer > 0, state.encounterPhase != RAND_NO) << "frame " << frame;
        ASSERT_EQ(state.cameraX, 4) << "frame " << frame;
    }
    // A is never pressed, so the encounter is lost and $2 is taken from the starting $20.
    EXPECT_EQ(state.money, 18);
    game.frame(Keys{KEY_RIGHT});
    // The first frame after RAND_NO walks again, 4 pixels per step.
    EXPECT_EQ(state.cameraX, 8);
}

INSTANTIATE_TEST_SUITE_P(ReactionFrames, EncounterFrames,
                         testing::Values(WindowCase{"Five", 5}, WindowCase{"Six", 6},
                                         WindowCase{"Seven", 7}),
                         CaseName());

struct ReactionCase {
    const char* name;
    // Says whether A is held in a frame, numbered from the trigger frame 0. The cases show that
    // only frames 55 to 54 + T count. Frame 54 and any frame after the window do not count.
    std::function<bool(int frame)> aHeld;
    bool won;
};

const int REACTION = 6;

class ReactionKey : public testing::TestWithParam<ReactionCase> {};

TEST_P(ReactionKey, CountsOnlyInTheInputsOfTheWindow) {
    const unsigned seed = encounterSeed(REACTION);
    ASSERT_NE(seed, 0u);
    Game game;
    PlayState& state = game.state;
    auto keysOf = [](bool a) { return a ? Keys{KEY_A} : Keys{}; };
    // Set beforehand so that a loss in the cases below shows the flag is cleared when an encounter
    // starts.
    state.encounterWon = true; // left over from an earlier win
    // Frame 0 gets A as well when the case holds it there.
    startEncounter(game, seed, GetParam().aHeld(0) ? Keys{KEY_RIGHT, KEY_A} : Keys{KEY_RIGHT});
    for (int frame = 1; frame < 54 + REACTION; ++frame) {
        game.frame(keysOf(GetParam().aHeld(frame)));
    }
    // The loop stops at frame 53 + T, so the result is not yet applied.
    EXPECT_EQ(state.money, 20) << "the money changes at the end of the window";
    game.frame(keysOf(GetParam().aHeld(54 + REACTION)));
    EXPECT_EQ(state.encounterPhase, RAND_RESULT);
    if (GetParam().won) {
        EXPECT_EQ(state.money, 22);
        EXPECT_EQ(state.encounterLine.str(), "You win!  You got $2.00!");
    } else {
        EXPECT_EQ(state.money, 18);
        EXPECT_EQ(state.encounterLine.str(), "You lose!  You lost $2.00!  That's no good.");
    }
    // Ten more frames, still with the case's key choice, leave the money where the result put it.
    game.frames(10, keysOf(GetParam().aHeld(55 + REACTION)));
    EXPECT_EQ(state.money, GetParam().won ? 22 : 18);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReactionKey,
    testing::Values(
        ReactionCase{"HeldAllThrough", [](int) { return true; }, true},
        ReactionCase{"OnlyDuringTheChallenge", [](int frame) { return frame < 54; }, false},
        ReactionCase{"OnlyInFrame54", [](int frame) { return frame == 54; }, false},
        ReactionCase{"OnlyInFrame55", [](int frame) { return frame == 55; }, true},
        ReactionCase{"OnlyInFrame54PlusT", [](int frame) { return frame == 54 + REACTION; }, true},
        ReactionCase{"OnlyAfterTheWindow", [](int frame) { return frame > 54 + REACTION; }, false}),
    CaseName());

struct MoneyCase {
    const char* name;
    int money;
};

class LostEncounter : public testing::TestWithParam<MoneyCase> {};

// One frame with the play timer at 1 and no A ends the window as a loss. From $1 or $2 the game
// switches to MODE_END in that same frame, and $1 goes to -1. From $3 play continues with $1.
TEST_P(LostEncounter, EndsTheDayInItsFrameWhenItTakesTheLastDollars) {
    const int money = GetParam().money;
    Game game;
    PlayState& state = game.state;
    state.money = money;
    state.encounterPhase = RAND_PLAY;
    state.encounterTimer = 1;
    game.frame();
    EXPECT_EQ(state.money, money - 2);
    EXPECT_EQ(gameMode, money <= 2 ? MODE_END : MODE_GAME);
}

INSTANTIATE_TEST_SUITE_P(Money, LostEncounter,
                         testing::Values(MoneyCase{"OneDollar", 1}, MoneyCase{"TwoDollars", 2},
                                         MoneyCase{"ThreeDollars", 3}),
                         CaseName());

struct TriggerCase {
    const char* name;
    std::function<void(PlayState&)> setUp;
    Keys keys;
    int phase;
};

class EncounterTrigger : public testing::TestWithParam<TriggerCase> {};

TEST_P(EncounterTrigger, DrawsOnlyForAStepOffTheBusWithNoEncounterRunning) {
    const unsigned seed = encounterSeed(5);
    ASSERT_NE(seed, 0u);
    srand(seed);
    // Remembers the first draw of the seed, so the test can later tell whether the frame consumed
    // it.
    const int firstDraw = rand();
    Game game;
    GetParam().setUp(game.state);
    srand(seed);
    game.frame(GetParam().keys);
    EXPECT_EQ(game.state.encounterPhase, GetParam().phase);
    if (GetParam().phase != RAND_WAIT) {
        // If the frame made no draw, the next rand() still returns the seed's first value.
        EXPECT_EQ(rand(), firstDraw) << "no trigger draw was made";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EncounterTrigger,
    testing::Values(TriggerCase{"Walking", [](PlayState&) {}, Keys{KEY_RIGHT}, RAND_WAIT},
                    TriggerCase{"StandingStill", [](PlayState&) {}, Keys{}, RAND_NO},
                    // Walking is blocked there, so the step of the frame before still counts.
                    TriggerCase{"MailOpenAfterAStep",
                                [](PlayState& state) {
                                    // With the mail view open the frame does not walk, but moving
                                    // = 1 from an earlier step still triggers the draw.
                                    state.mailOpen = true;
                                    state.moving = 1;
                                },
                                Keys{}, RAND_WAIT},
                    TriggerCase{"OnABusAfterAStep",
                                [](PlayState& state) {
                                    // A step while riding a bus makes no trigger draw.
                                    state.onBus = true;
                                    state.busDirection = BUS_EASTBOUND;
                                    state.moving = 1;
                                },
                                Keys{}, RAND_NO},
                    TriggerCase{"AnotherOneRunning",
                                [](PlayState& state) {
                                    // An encounter already in its result phase is neither
                                    // restarted nor charged a draw.
                                    state.encounterPhase = RAND_RESULT;
                                    state.encounterTimer = 30;
                                    state.moving = 1;
                                },
                                Keys{}, RAND_RESULT}),
    CaseName());

TEST(EncounterQuirk, OneStartedWithTheMailViewOpenKeepsItOpenWhileNumberKeysAct) {
    const unsigned seed = encounterSeed(5);
    ASSERT_NE(seed, 0u);
    Game game;
    PlayState& state = game.state;
    // The step comes before the mail keys, so the player walked in the frame UP opened it.
    startEncounter(game, seed, Keys{KEY_RIGHT, KEY_UP});
    ASSERT_TRUE(state.mailOpen);
    const int store = state.errands[0].store;
    // Runs until the encounter ends. UP is held every frame so that the test can see whether
    // anything closes the mail view.
    for (int frame = 1; state.encounterPhase != RAND_NO; ++frame) {
        game.frame(frame == 20 ? Keys{KEY_UP, KEY_1} : Keys{KEY_UP});
        ASSERT_TRUE(state.mailOpen) << "frame " << frame;
        if (frame == 20) {
            // KEY_1 in frame 20 still skips errand 0 at a cost of $1, and the slot is drawn anew.
            EXPECT_EQ(state.money, 19);
            EXPECT_EQ(state.errands[0].status, COMPLETE_NO);
            // The old store stays taken only if the redraw picked that same store again.
            EXPECT_EQ(state.storeTaken[store], state.errands[0].store == store);
        }
    }
}

TEST(EncounterQuirk, OneRunningWhenABusBoardsRunsToItsEndOnTheBus) {
    Game game;
    PlayState& state = game.state;
    state.encounterPhase = RAND_WAIT;
    // Starts mid-wait with 55 frames left, so the whole encounter runs after the bus boards.
    state.encounterTimer = 55;
    // A bus stands beside the player with its dwell over: it boards in this frame.
    state.busDirection = BUS_EASTBOUND;
    state.busArriving = false;
    state.busDwellTimer = 0;
    std::set<int> phases;
    // The 200-frame bound stops a loop that never reaches RAND_NO.
    for (int frame = 0; frame < 200 && state.encounterPhase != RAND_NO; ++frame) {
        game.frame();
        ASSERT_TRUE(state.onBus);
        phases.insert(state.encounterPhase);
    }
    EXPECT_EQ(phases, (std::set<int>{RAND_WAIT, RAND_PLAY, RAND_RESULT, RAND_NO}));
    // Money ends $4 below the starting $20: $2 for the lost encounter and $2 more.
    EXPECT_EQ(state.money, 20 - 2 - 2);
}

} // namespace
