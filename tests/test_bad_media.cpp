// Damaged picture files: each loads as no picture, draws nothing, and the game plays on
// without them.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "damagedBitmaps.h"
#include "functions.h"
#include "gameDriver.h"
#include "globals.h"
#include "render/scene.h"

namespace fs = std::filesystem;

namespace {

const int BMP_WIDTH = 40;
const int BMP_HEIGHT = 30;

class BadMediaTest : public ::testing::Test {
  protected:
    fs::path dir;
    std::string validBmp;

    void SetUp() override {
        // An ASSERT failure here ends SetUp, and Google Test then skips the test body and still
        // runs TearDown.
        ASSERT_NE(SDL_Init(SDL_INIT_VIDEO), -1) << SDL_GetError();
        screen = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, 32, SDL_DOUBLEBUF);
        ASSERT_NE(screen, nullptr) << SDL_GetError();
        // mkdtemp rewrites the trailing XXXXXX in place, so afterwards `pattern` holds the name of
        // the directory it created. `dir` must be set before patternBmp, which writes inside it.
        char pattern[] = "/tmp/quorvane-bad-media-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        validBmp = patternBmp();
    }

    // Releases whatever a test loaded, as the game's shutdown does.
    void TearDown() override {
        // The game code shares the global `screen`. Clearing it after cleanUp keeps any later code
        // from reaching a surface of this test's video mode.
        cleanUp();
        screen = nullptr;
        fs::remove_all(dir);
    }

    // The bytes of a 40 x 30 picture of coloured stripes, as SDL writes a BMP.
    std::string patternBmp() {
        // The masks put red in the high byte of each 24-bit pixel. Each row y gets red 8*y, so
        // rows differ: row 29 is (232, 200, 40), which still fits in a Uint8.
        SDL_Surface* image = SDL_CreateRGBSurface(SDL_SWSURFACE, BMP_WIDTH, BMP_HEIGHT, 24,
                                                  0xFF0000, 0x00FF00, 0x0000FF, 0);
        for (int y = 0; y < BMP_HEIGHT; ++y) {
            SDL_Rect row = {0, static_cast<Sint16>(y), BMP_WIDTH, 1};
            SDL_FillRect(image, &row,
                         SDL_MapRGB(image->format, static_cast<Uint8>(8 * y), 200, 40));
        }
        const fs::path path = dir / "valid.bmp";
        // EXPECT rather than ASSERT, because Google Test's fatal assertions can only be used in
        // functions returning void.
        EXPECT_EQ(SDL_SaveBMP(image, path.string().c_str()), 0);
        SDL_FreeSurface(image);
        // Reading in binary mode through istreambuf_iterator keeps every byte of the saved file,
        // including any zeros.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string writeFile(const fs::path& path, const std::string& bytes) {
        // The temporary ofstream closes at the end of this statement, so the file is complete
        // before the returned path is loaded.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // Whether every pixel of the screen is `colour`.
    static bool screenIsAll(Uint32 colour) {
        // Rows are stepped by `pitch`, not by width times four, and each pixel is read as 32 bits,
        // the depth SetUp asked for. The scan stops at the first differing pixel.
        SDL_LockSurface(screen);
        bool same = true;
        for (int y = 0; y < SCREEN_HEIGHT && same; ++y) {
            const Uint32* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(screen->pixels) + y * screen->pitch);
            for (int x = 0; x < SCREEN_WIDTH && same; ++x) {
                same = row[x] == colour;
            }
        }
        SDL_UnlockSurface(screen);
        return same;
    }
};

// The intact copy must load at its full size first. That way the nulls below come from the damage,
// not from the file's location or the loader.
TEST_F(BadMediaTest, DamagedBitmapLoadsAsNoPictureAndDrawsNothing) {
    // damagedBitmaps needs more than the 54 header bytes plus one 120-byte row (40 pixels at 3
    // bytes) to cut from.
    ASSERT_GT(validBmp.size(), 54u + BMP_WIDTH * 3);
    SDL_Surface* intact = loadImage(writeFile(dir / "intact.bmp", validBmp).c_str());
    ASSERT_NE(intact, nullptr) << "the undamaged file is a picture";
    EXPECT_EQ(intact->w, BMP_WIDTH);
    EXPECT_EQ(intact->h, BMP_HEIGHT);
    SDL_FreeSurface(intact);

    const Uint32 backdrop = SDL_MapRGB(screen->format, 0, 90, 60);
    // Every case overwrites the same damaged.bmp.
    for (const DamagedFile& c : damagedBitmaps(validBmp, BMP_WIDTH)) {
        SCOPED_TRACE(c.what);
        SDL_Surface* loaded = loadImage(writeFile(dir / "damaged.bmp", c.bytes).c_str());
        SDL_FillRect(screen, nullptr, backdrop);
        // The surface is drawn even when it is null. The case then checks that nothing reaches the
        // screen rather than that the call is skipped.
        drawImage(0, 0, loaded, screen, nullptr);
        EXPECT_EQ(loaded, nullptr);
        EXPECT_TRUE(screenIsAll(backdrop)) << "something was drawn";
        // SDL_FreeSurface ignores null. A damaged file that did load is still freed, so one
        // failing case leaks nothing into the next.
        SDL_FreeSurface(loaded);
    }
}

// Every picture of media/ damaged one way or another: start-up still succeeds, and a day of
// walking and the mail view draws only text on an otherwise black screen.
TEST_F(BadMediaTest, GamePlaysOnWithEveryPictureDamaged) {
    // The media folder sits under the temporary directory, which becomes the working directory for
    // loading. Only the font is copied intact.
    const fs::path media = dir / "media";
    fs::create_directory(media);
    fs::copy_file(fs::path(QUORVANE_SOURCE_DIR) / "media" / "pf_ronda_seven.ttf",
                  media / "pf_ronda_seven.ttf");
    std::string wrongMagic = validBmp;
    wrongMagic[1] = 'X';
    // Four kinds of damage: half the file, the file cut at BMP_INFO_HEADER_AT, a broken signature
    // and an empty file.
    const std::string damages[] = {validBmp.substr(0, validBmp.size() / 2),
                                   validBmp.substr(0, BMP_INFO_HEADER_AT), wrongMagic, ""};
    int next = 0;
    for (const ImageFile& image : imageFiles) {
        // `next++ % 4` cycles the damages, so the first, fifth and ninth pictures are each half a
        // file, and so on.
        writeFile(dir / image.path, damages[next++ % 4]);
    }

    const fs::path repo = fs::current_path();
    // The working directory is restored before the assertion below. A failure therefore never
    // leaves the process inside the directory TearDown deletes.
    fs::current_path(dir);
    ASSERT_NE(TTF_Init(), -1);
    const bool loaded = loadFiles();
    fs::current_path(repo);
    ASSERT_TRUE(loaded) << "only the font is needed to start";
    for (const ImageFile& image : imageFiles) {
        EXPECT_EQ(*image.surface, nullptr) << image.path;
    }

    Game game;
    const Uint32 black = SDL_MapRGB(screen->format, 0, 0, 0);
    // Each frame clears to black before update and render, so only what that frame draws is
    // checked. An ASSERT inside the lambda returns from the lambda alone.
    const auto frames = [&](int count, const Keys& keys) {
        for (int i = 0; i < count; ++i) {
            SDL_FillRect(screen, nullptr, black);
            game.frame(keys);
            renderScreen(game.state);
            ASSERT_NE(SDL_Flip(screen), -1);
        }
    };
    // Sixty frames walking right, one frame of Up to open the mail view, then twenty idle frames
    // before the screen is read.
    frames(60, Keys{KEY_RIGHT});
    frames(1, Keys{KEY_UP});
    frames(20, Keys{});
    EXPECT_TRUE(game.state.mailOpen);

    // Nothing but the two text colours (and their edge shades) on black.
    SDL_LockSurface(screen);
    // `strange` counts pixels that are exactly neither black nor one of the two text colours.
    int strange = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(screen->pixels) + y * screen->pitch);
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            Uint8 r = 0;
            Uint8 g = 0;
            Uint8 b = 0;
            SDL_GetRGB(row[x], screen->format, &r, &g, &b);
            const bool text = (r == textColor.r && g == textColor.g && b == textColor.b) ||
                              (r == textColor2.r && g == textColor2.g && b == textColor2.b);
            strange += !(text || (r == 0 && g == 0 && b == 0));
        }
    }
    SDL_UnlockSurface(screen);
    EXPECT_EQ(strange, 0) << "pixels of neither the text nor the cleared screen";
}

} // namespace
