/*
 * Tests renderScreen, which composes a whole frame. The tests check which picture each probed
 * pixel shows for each mode and combination of layers, where the text surfaces land, and what
 * renderScreen changes in state. Most cases first run game.frame() so the state and text are
 * built, then change state fields, then render. HeldSurface records the surface a text slot holds,
 * and keptBy later tells whether the slot still holds it, which shows no new text was rendered.
 */
#include <functional>
#include <vector>

#include "gameDriver.h"
#include "render/scene.h"
#include "renderFixture.h"

namespace {

class ScreenTest : public TextRenderTest {
  protected:
    // A building of the current district behind the player, top variant 1 and base 2.
    void buildingBehindThePlayer() {
        state.blockX[0][0] = 250;
        state.blockType[0][0] = 4;
        state.topVariant[0][0] = 1;
        state.baseVariant[0][0] = 2;
    }

    // Every layer of the playing screen switched on at once.
    void everyLayerOn() {
        state.busDirection = BUS_EASTBOUND;
        // Puts the bus at screen column 170, the same column the layer tests use for a bus
        // standing at the stop.
        state.busX = state.cameraX + 170;
        state.encounterPhase = RAND_WAIT;
        state.encounterTimer = 10;
        state.encounterLine.append("A stranger stops you");
        state.mailOpen = true;
        state.completionBannerTimer = 5;
    }
};

TEST_F(ScreenTest, TitleAndCreditsShowTheirPictureAndNothingElse) {
    struct Case {
        int mode;
        const char* picture;
    };
    const Case cases[] = {{MODE_TITLE, "title"}, {MODE_CREDITS, "credits"}};
    // Every playing layer is switched on, so a clean title or credits picture shows that those
    // modes skip all of them.
    everyLayerOn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        clearScreen();
        gameMode = c.mode;
        const HeldSurface status(message1);
        const HeldSurface errand(mission1textDisp);
        // Title and credits must leave the walk animation counter alone, unlike the playing
        // screen.
        const int animTick = state.animTick;
        renderScreen(state);
        EXPECT_TRUE(allPixels(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, c.picture));
        EXPECT_TRUE(status.keptBy(message1)) << "no text is rendered here";
        EXPECT_TRUE(errand.keptBy(mission1textDisp));
        EXPECT_EQ(state.animTick, animTick);
    }
}

TEST_F(ScreenTest, PlayingLayersCoverEachOtherInDrawOrder) {
    struct Probe {
        int x;
        int y;
        const char* shows;
    };
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::vector<Probe> probes;
    };
    // Each case lists probes of a picture expected at a point. Together they show which layer wins
    // where several layers overlap.
    const std::vector<Case> cases = {
        {"backdrop, street, then the standing player",
         [] {},
         {{5, 5, "bg"},
          {250, 78, "buildingTops[1]"},
          {311, 235, "buildingBottoms[2]"},
          {312, 235, "idleRight"}}},
        {"a bus standing at the stop covers the player",
         [&] {
             state.busDirection = BUS_EASTBOUND;
             state.busX = state.cameraX + 170;
         },
         {{170, 244, "busRight"}, {312, 244, "busRight"}, {312, 243, "idleRight"}}},
        {"riding: the interior over the street, which shows through its window",
         [&] {
             state.onBus = true;
             state.busDirection = BUS_EASTBOUND;
             state.busX = state.cameraX + 170;
         },
         {{5, 5, "busInterior"}, {250, 90, "buildingTops[1]"}, {312, 244, "busInterior"}}},
        {"in a station: no street behind the station picture",
         [&] { state.inSubway = true; },
         {{5, 5, "subwayStation"}, {250, 90, "bg"}, {312, 244, "subwayStation"}}},
        {"the encounter overlay over the player and the bus",
         [&] {
             state.busDirection = BUS_EASTBOUND;
             state.busX = state.cameraX + 170;
             state.encounterPhase = RAND_PLAY;
             state.encounterTimer = 3;
         },
         {{192, 150, "randencPress"}, {312, 244, "randencPress"}}},
        {"the mail view over the encounter, the banner over the mail view",
         [&] { everyLayerOn(); },
         {{5, 5, "mail"}, {200, 300, "mail"}, {172, 202, "missioncompleteText"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copying a fresh Game's state resets every field the previous case's arrangement changed.
        Game fresh;
        state = fresh.state;
        buildingBehindThePlayer();
        game.frame();
        // The arrangement runs after the frame, so renderScreen sees exactly the values set here.
        c.arrange();
        clearScreen();
        renderScreen(state);
        for (const Probe& p : c.probes) {
            EXPECT_EQ(at(p.x, p.y), p.shows) << "at (" << p.x << ", " << p.y << ")";
        }
        // The HUD stays on top of everything.
        EXPECT_TRUE(textAt(180, 425, message1, "text")) << "status line";
        EXPECT_TRUE(textAt(180, 435, message2, "text")) << "prompt line";
        EXPECT_TRUE(textAt(600, 59, moneyDisp, "text")) << "money";
    }
}

TEST_F(ScreenTest, MailViewShowsEachErrandsLineAndTheSignOfItsStore) {
    // Builds the errands and their text before the mail view is opened.
    game.frame();
    state.mailOpen = true;
    renderScreen(state);
    SDL_Surface* const lines[ERRAND_COUNT] = {mission1textDisp, mission2textDisp, mission3textDisp};
    const int lineY[ERRAND_COUNT] = {126, 223, 321};
    for (int slot = 0; slot < ERRAND_COUNT; ++slot) {
        SCOPED_TRACE(slot);
        const std::string sign = "signs[" + std::to_string(state.errands[slot].store) + "]";
        // Sign corners stand 96 rows apart, at y 159, 255 and 351. The second probe, 137 columns
        // right and 29 rows down, is the last pixel of a 138 by 30 sign, so the whole sign is
        // drawn.
        EXPECT_TRUE(cornerAt(477, 159 + 96 * slot, sign));
        EXPECT_EQ(at(477 + 137, 159 + 96 * slot + 29), sign);
        ASSERT_NE(lines[slot], nullptr);
        // The width matches the text width of the errand's line, which ties the surface to that
        // line's text.
        EXPECT_EQ(lines[slot]->w, textWidth(state.errandLines[slot].str()));
        EXPECT_TRUE(textAt(22, lineY[slot], lines[slot], "text2"));
    }
}

TEST_F(ScreenTest, WalkAnimationAdvancesAfterThePlayerIsDrawn) {
    game.frame();
    state.moving = 1;
    state.facing = FACING_RIGHT;
    state.walkFrame = 3;
    state.animTick = 1;
    // The player must be drawn with walkFrame 3. Only after drawing do animTick (1 to 2) and
    // walkFrame (3 to 4) advance.
    renderScreen(state);
    EXPECT_TRUE(cornerAt(295, 235, "player[3]"));
    EXPECT_EQ(state.animTick, 2);
    EXPECT_EQ(state.walkFrame, 4);
}

TEST_F(ScreenTest, GameOverShowsInTheFrameTheMoneyRunsOutWithTheSummaryAndNoHud) {
    struct Case {
        int money;
        int completed;
        const char* line1;
        const char* line2;
    };
    const Case cases[] = {
        {0, 0, "You completed 0 errands!", "Your day ended with $0.00 left."},
        {-3, 1, "You completed 1 errands!", "Your day ended with $-3.00 left."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line2);
        Game fresh;
        state = fresh.state;
        gameMode = MODE_GAME;
        game.frame();
        // Rendering once in play mode gives moneyDisp a surface, so the held surface below can
        // show that the money is never re-rendered.
        renderScreen(state);
        state.money = c.money;
        state.errandsCompleted = c.completed;
        const HeldSurface money(moneyDisp);
        clearScreen();
        // This frame sees money at or below zero and switches to MODE_END, so the game-over screen
        // is rendered in that same frame.
        game.frame();
        ASSERT_EQ(gameMode, MODE_END);
        renderScreen(state);

        EXPECT_TRUE(money.keptBy(moneyDisp)) << "the money is not rendered any more";
        EXPECT_EQ(state.statusLine.str(), c.line1);
        EXPECT_EQ(state.promptLine.str(), c.line2);
        ASSERT_NE(message1, nullptr);
        ASSERT_NE(message2, nullptr);
        // The widths tie each surface to its summary line, including "$-3.00" for negative money.
        EXPECT_EQ(message1->w, textWidth(c.line1));
        EXPECT_EQ(message2->w, textWidth(c.line2));
        EXPECT_TRUE(textAt(100, 100, message1, "text"));
        EXPECT_TRUE(textAt(100, 110, message2, "text"));
        // Outside the two lines only the game-over picture: no HUD, no street.
        EXPECT_TRUE(allPixels(0, 0, SCREEN_WIDTH, 100, "gameover"));
        EXPECT_TRUE(allPixels(0, 110 + message2->h, SCREEN_WIDTH, SCREEN_HEIGHT, "gameover"));
        // Covers rows 100 to 109 to the right of the status line.
        EXPECT_TRUE(allPixels(100 + message1->w, 100, 540, 10, "gameover"));
    }
}

} // namespace
