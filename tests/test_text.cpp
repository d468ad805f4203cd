/*
 * Checks the text layer: TextLine's appending of text and signed integers, the HUD money line, and
 * that every render frees the surface a slot held before putting a new one there. It also checks
 * the station mail view, which renders two strings through one slot in one frame, and when the
 * encounter overlay shows its text. The fixture TextRenderTest supplies state, game, the surface
 * slots and the pixel probes anyPixel, allPixels, textAt and cornerAt. HeldSurface keeps a slot's
 * surface from before a render, so that releasedFor or keptBy can compare it with what the slot
 * holds afterwards.
 */
#include <climits>
#include <string>

#include "gameDriver.h"
#include "render/scene.h"
#include "render/text.h"
#include "renderFixture.h"

namespace {

// INT_MAX and INT_MIN bound the range. INT_MIN has no positive counterpart in an int, so its
// digits show whether the negative edge is written out in full.
TEST(TextLine, AppendsTextAndSignedIntegersUntilCleared) {
    struct Case {
        int value;
        const char* shown;
    };
    const Case cases[] = {{0, "0"},
                          {7, "7"},
                          {-3, "-3"},
                          {-100, "-100"},
                          {INT_MAX, "2147483647"},
                          {INT_MIN, "-2147483648"}};
    TextLine line;
    for (const Case& c : cases) {
        // Each case starts from a cleared line, so its check sees only its own text and nothing
        // left from the case before.
        line.clear();
        // The chain only works because every append returns the line itself. It mixes the const
        // char*, int and std::string overloads in one expression.
        line.append("at ").append(c.value).append(":0").append(std::string("."));
        EXPECT_EQ(line.str(), std::string("at ") + c.shown + ":0.");
    }
    // A line cleared after use must read back as the empty string.
    line.clear();
    EXPECT_EQ(line.str(), "");
}

using TextTest = TextRenderTest;
using TextQuirk = TextRenderTest;

// renderHudText writes state.money as whole dollars with ".00" after them, the minus sign going
// after the dollar sign: -3 becomes "$-3.00". The surface in moneyDisp must be exactly as wide as
// that text.
TEST_F(TextTest, MoneyLineShowsDollarsWithTheirSignAndNoCents) {
    struct Case {
        int money;
        const char* shown;
    };
    const Case cases[] = {{20, "$20.00"}, {0, "$0.00"}, {-3, "$-3.00"}, {104, "$104.00"}};
    for (const Case& c : cases) {
        state.money = c.money;
        renderHudText(state);
        EXPECT_EQ(state.moneyLine.str(), c.shown);
        // ASSERT stops the case before moneyDisp is dereferenced if no surface was made.
        ASSERT_NE(moneyDisp, nullptr);
        EXPECT_EQ(moneyDisp->w, textWidth(c.shown));
    }
}

TEST_F(TextTest, EveryRenderReleasesTheSurfaceItReplaces) {
    // Every slot is shown in these frames: the HUD, the station name and the errand lines in
    // mission1textDisp, the other errand lines and the encounter text.
    state.inSubway = true;
    state.mailOpen = true;
    state.encounterPhase = RAND_WAIT;
    state.encounterLine.append("A stranger stops you");
    SDL_Surface** const slots[] = {&message1,         &message2,         &moneyDisp,
                                   &mission1textDisp, &mission2textDisp, &mission3textDisp,
                                   &randencTextDisp};
    // The state moves on through 200 frames between renders, so the release check covers text that
    // changes as well as text that stays.
    for (int frame = 0; frame < 200; ++frame) {
        game.frame();
        // Resetting encounterTimer after every frame gives each render the same timer value.
        state.encounterTimer = 10;
        // before[] and slots[] list the slots in the same order, and the loop runs to
        // TEXT_SLOT_COUNT. Adding a slot means adding it to both arrays and to that count.
        const HeldSurface before[] = {HeldSurface(message1),         HeldSurface(message2),
                                      HeldSurface(moneyDisp),        HeldSurface(mission1textDisp),
                                      HeldSurface(mission2textDisp), HeldSurface(mission3textDisp),
                                      HeldSurface(randencTextDisp)};
        renderScreen(state);
        for (int i = 0; i < TEXT_SLOT_COUNT; ++i) {
            ASSERT_TRUE(before[i].releasedFor(*slots[i])) << "slot " << i << ", frame " << frame;
        }
    }
}

// Inside a station with the mail view open, mission1textDisp is rendered twice in one frame: first
// the station name, then errand line one. The slot ends up holding the errand line while the
// name's pixels stay on the screen.
TEST_F(TextQuirk, InsideAStationTheMailViewRendersTheNameThenErrandLineOneIntoOneSlot) {
    game.frame();
    state.inSubway = true;
    state.mailOpen = true;
    const HeldSurface before(mission1textDisp);
    renderScreen(state);

    EXPECT_TRUE(before.releasedFor(mission1textDisp));
    // The name is drawn before the mail picture covers it; the fixture's window shows it.
    EXPECT_TRUE(anyPixel(262, 108, 300, WINDOW_BOTTOM - 108, "text2"));
    // No text2 pixels may appear left of x 262 in the band above row 126, where errand line one is
    // not drawn.
    EXPECT_FALSE(anyPixel(0, WINDOW_TOP, 262, 126 - WINDOW_TOP, "text2"));
    ASSERT_NE(mission1textDisp, nullptr);
    // The slot's final width matches errand line one, so the second render replaced the name.
    EXPECT_EQ(mission1textDisp->w, textWidth(state.errandLines[0].str()));
    EXPECT_TRUE(textAt(22, 126, mission1textDisp, "text2"));

    // Without the mail view the slot keeps the name.
    state.mailOpen = false;
    renderScreen(state);
    // With the mail view closed, the slot's only render is the first active district's name, drawn
    // at 262,108.
    EXPECT_EQ(mission1textDisp->w, textWidth(state.activeDistricts[0]));
    EXPECT_TRUE(textAt(262, 108, mission1textDisp, "text2"));
}

// Text is rendered and drawn in RAND_WAIT and in RAND_RESULT with timer 60. RAND_PLAY draws its
// overlay without the text. RAND_RESULT with timer 0, and RAND_NO, draw nothing and leave
// randencTextDisp holding its old surface.
TEST_F(TextTest, EncounterTextShowsInTheChallengeAndResultPhasesOnly) {
    struct Case {
        int phase;
        int timer;
        const char* overlay;
        bool text;
    };
    const Case cases[] = {
        {RAND_WAIT, 55, "randencReady", true},    {RAND_PLAY, 5, "randencPress", false},
        {RAND_RESULT, 60, "randencResult", true}, {RAND_RESULT, 0, "nothing", false},
        {RAND_NO, 3, "nothing", false},
    };
    state.encounterLine.append("You win!  You got $2.00!");
    for (const Case& c : cases) {
        SCOPED_TRACE("phase " + std::to_string(c.phase) + ", timer " + std::to_string(c.timer));
        // Clearing the screen for each case keeps one case's overlay out of the next case's pixel
        // checks.
        clearScreen();
        state.encounterPhase = c.phase;
        state.encounterTimer = c.timer;
        const HeldSurface before(randencTextDisp);
        drawEncounterOverlay(state);
        // The overlay name "nothing" marks cases where the whole screen must stay clear. Any other
        // name is looked for with its corner at 192,150.
        if (std::string(c.overlay) == "nothing") {
            EXPECT_TRUE(allPixels(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, "nothing"));
        } else {
            EXPECT_TRUE(cornerAt(192, 150, c.overlay));
        }
        if (c.text) {
            EXPECT_TRUE(before.releasedFor(randencTextDisp));
            EXPECT_EQ(randencTextDisp->w, textWidth(state.encounterLine.str()));
            EXPECT_TRUE(textAt(215, 187, randencTextDisp, "text2"));
        } else {
            // keptBy means the slot still holds the very surface it held before the draw.
            EXPECT_TRUE(before.keptBy(randencTextDisp));
        }
    }
}

} // namespace
