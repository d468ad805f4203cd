/*
 * Draws single layers of the playing screen (the player and the buses) and reads back which
 * fixture picture and frame each pixel's colour names. LayerTest owns a Game and exposes its
 * state, so each case sets state fields directly, clears the screen, calls one draw function and
 * then probes pixels. Clearing first keeps one case's pixels out of the next.
 */
#include "gameDriver.h"
#include "render/scene.h"
#include "renderFixture.h"

namespace {

class LayerTest : public RenderTest {
  protected:
    Game game;
    // Declared after game, so it binds to a state that is already constructed.
    PlayState& state = game.state;
};

// Read back from the screen, each frame of each fixture names itself, and a colour of no
// fixture (a picture or a frame past the table, a red off its grid) names none.
TEST_F(LayerTest, FixtureColoursNameTheirOwnPictureAndFrameOnly) {
    // Paints one pixel at the origin and reads it back, so the colour table is checked through the
    // same decoding every other probe uses.
    const auto shown = [](SDL_Color c) {
        SDL_Rect pixel = {0, 0, 1, 1};
        SDL_FillRect(screen, &pixel, SDL_MapRGB(screen->format, c.r, c.g, c.b));
        return at(0, 0);
    };
    for (int i = 0; i < FIXTURE_COUNT; ++i) {
        const FixtureImage& image = fixtureImages[i];
        for (int f = 0; f < image.frames; ++f) {
            // Sheets with more than one frame are named with their index, as in "player[3]".
            // Single pictures get their bare name.
            const std::string name = image.frames > 1
                                         ? std::string(image.name) + "[" + std::to_string(f) + "]"
                                         : std::string(image.name);
            EXPECT_EQ(shown(fixtureColour(i, f)), name);
        }
    }
    // Colours that must decode to no fixture: the red one step past the last image, and a red
    // lying 4 off a grid step. Both come back as raw rgb text.
    const Uint8 pastTheTable = static_cast<Uint8>(fixtureRed(FIXTURE_COUNT));
    const Uint8 offTheGrid = static_cast<Uint8>(fixtureRed(3) + 4);
    const Uint8 secondFrame = static_cast<Uint8>(fixtureGreen(1));
    const Uint8 firstFrame = static_cast<Uint8>(fixtureGreen(0));
    const Uint8 blue = static_cast<Uint8>(FIXTURE_BLUE);
    EXPECT_EQ(shown({pastTheTable, firstFrame, blue, 0}),
              "rgb(" + std::to_string(pastTheTable) + ",8,90)");
    EXPECT_EQ(shown({offTheGrid, firstFrame, blue, 0}),
              "rgb(" + std::to_string(offTheGrid) + ",8,90)");
    // Image 0 with the green of frame 1 names nothing, because that image has only one frame.
    EXPECT_EQ(shown({static_cast<Uint8>(fixtureRed(0)), secondFrame, blue, 0}), "rgb(16,16,90)")
        << "bg has one frame";
}

TEST_F(LayerTest, PlayerPoseFollowsMovingFacingAndWalkFrame) {
    struct Case {
        int moving;
        int facing;
        int walkFrame;
        const char* pose;
        int x;
    };
    // The left walk sheet is read from its last frame backwards.
    const Case cases[] = {
        {0, FACING_LEFT, 3, "idleLeft", 313},      {0, FACING_RIGHT, 3, "idleRight", 312},
        {1, FACING_RIGHT, 0, "player[0]", 295},    {1, FACING_RIGHT, 3, "player[3]", 295},
        {1, FACING_RIGHT, 7, "player[7]", 295},    {1, FACING_LEFT, 0, "playerLeft[7]", 289},
        {1, FACING_LEFT, 3, "playerLeft[4]", 289}, {1, FACING_LEFT, 7, "playerLeft[0]", 289},
    };
    // Idle poses ignore walkFrame. Walking right uses walkFrame as the frame, and walking left
    // uses 7 minus it, so 0, 3 and 7 give 7, 4 and 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pose);
        clearScreen();
        state.moving = c.moving;
        state.facing = c.facing;
        state.walkFrame = c.walkFrame;
        drawPlayerView(state);
        EXPECT_TRUE(cornerAt(c.x, 235, c.pose));
        // Nothing may appear above row 235, whatever the pose.
        EXPECT_TRUE(allPixels(0, 0, SCREEN_WIDTH, 235, "nothing"));
    }
}

TEST_F(LayerTest, BusIsDrawnByDirectionAtItsWorldXUnlessThePlayerRidesIt) {
    struct Case {
        const char* what;
        int direction;
        bool onBus;
        int cameraX;
        int busX;
        const char* expected; // at the bus's screen x, or at the screen's left edge
    };
    const Case cases[] = {
        {"eastbound at the stop", BUS_EASTBOUND, false, 1000, 1170, "busRight"},
        {"westbound at the stop", BUS_WESTBOUND, false, -260, -90, "bus"},
        {"no bus", BUS_NONE, false, 1000, 1170, "nothing"},
        {"ridden", BUS_EASTBOUND, true, 1000, 1170, "nothing"},
    };
    // In every drawn case busX minus cameraX is 170 (1170 - 1000, and -90 - (-260)). Direction
    // alone chooses the sheet, and onBus hides the bus even though it is in view.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearScreen();
        state.busDirection = c.direction;
        state.onBus = c.onBus;
        state.cameraX = c.cameraX;
        state.busX = c.busX;
        drawBuses(state);
        if (std::string(c.expected) == "nothing") {
            EXPECT_TRUE(allPixels(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, "nothing"));
        } else {
            EXPECT_TRUE(cornerAt(170, 244, c.expected));
        }
    }
}

TEST_F(LayerTest, ArrivingBusIsClippedAtTheScreenEdge) {
    state.busDirection = BUS_EASTBOUND;
    state.cameraX = 2000;
    // The bus starts 100 columns left of the screen. Columns 0 to 99 show it and column 100 does
    // not, so the hidden part is cut off rather than the picture being moved onto the screen.
    state.busX = 2000 - 100;
    drawBuses(state);
    EXPECT_EQ(at(0, 244), "busRight");
    EXPECT_EQ(at(99, 244 + 149), "busRight");
    EXPECT_EQ(at(100, 244), "nothing");
}

} // namespace
