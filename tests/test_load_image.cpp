/*
 * Checks loadImage, drawImage and loadFiles against real SDL surfaces. Each test opens a window
 * under the dummy video driver and makes a fresh scratch directory, writes bitmaps there with SDL
 * itself, loads them through the game's functions and reads the window's pixels back. The cases
 * cover the magenta colour key, a clip drawn at a negative position, files that are no bitmap, and
 * loadFiles failing without the font. That last case expects every image pointer to be null
 * afterwards. The scratch directory and SDL are torn down after every test, so no test sees
 * another's files.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "functions.h"
#include "gameConstants.h"
#include "globals.h"

namespace fs = std::filesystem;

namespace {

struct Rgb {
    Uint8 r, g, b;
};

// A window under the dummy video driver (loadImage converts to its format) and a scratch
// directory for the fixture files.
class LoadImageTest : public ::testing::Test {
  protected:
    // Made by mkdtemp in SetUp and removed with everything in it by TearDown, so every test starts
    // from an empty directory.
    fs::path dir;
    SDL_Surface* display = nullptr;

    void SetUp() override {
        // Must be set before SDL_Init, which picks the driver; the 1 overwrites any driver already
        // chosen in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_NE(SDL_Init(SDL_INIT_VIDEO), -1);
        // The 32-bit depth is what displayPixel reads as one Uint32 per pixel, and what the loaded
        // image's depth is compared with.
        display = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, 32, SDL_DOUBLEBUF);
        ASSERT_NE(display, nullptr);
        // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array, not a
        // string literal.
        char pattern[] = "/tmp/quorvane-images-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }

    void TearDown() override {
        // SDL_Quit releases the display surface as well, so it is never freed by hand.
        SDL_Quit();
        fs::remove_all(dir);
    }

    // A one-row BMP with the given pixels, written by SDL itself.
    std::string writeBmp(const std::string& name, const std::vector<Rgb>& pixels) {
        // One row whose width is the pixel count. The masks put red in bits 16 to 23, green in 8
        // to 15 and blue in 0 to 7, with no alpha.
        SDL_Surface* image = SDL_CreateRGBSurface(SDL_SWSURFACE, static_cast<int>(pixels.size()), 1,
                                                  32, 0xFF0000, 0x00FF00, 0x0000FF, 0);
        EXPECT_NE(image, nullptr);
        // Only row 0 is written, so the pitch never matters here.
        Uint32* row = static_cast<Uint32*>(image->pixels);
        for (size_t i = 0; i < pixels.size(); ++i) {
            row[i] = SDL_MapRGB(image->format, pixels[i].r, pixels[i].g, pixels[i].b);
        }
        const std::string path = (dir / name).string();
        // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_EQ(SDL_SaveBMP(image, path.c_str()), 0);
        SDL_FreeSurface(image);
        return path;
    }

    std::string writeFile(const std::string& name, const std::string& bytes) {
        const std::string path = (dir / name).string();
        // The temporary stream closes at the end of the statement, so the file is complete before
        // its path is returned; empty bytes give a zero-length file.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    Rgb displayPixel(int x, int y) {
        SDL_LockSurface(display);
        // Rows are stepped by pitch, which may be wider than w times 4.
        const Uint8* row = static_cast<const Uint8*>(display->pixels) + y * display->pitch;
        const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
        SDL_UnlockSurface(display);
        Rgb rgb{};
        SDL_GetRGB(value, display->format, &rgb.r, &rgb.g, &rgb.b);
        return rgb;
    }
};

void expectRgb(Rgb actual, Rgb expected, const char* what) {
    EXPECT_EQ(actual.r, expected.r) << what;
    EXPECT_EQ(actual.g, expected.g) << what;
    EXPECT_EQ(actual.b, expected.b) << what;
}

} // namespace

// Each of the four channels of the key is tried one step off, and those pixels must be drawn like
// any colour.
TEST_F(LoadImageTest, OnlyExactMagentaIsSeeThrough) {
    const Rgb backdrop{0, 128, 0};
    const std::vector<Rgb> pixels = {
        {255, 0, 255}, {254, 0, 255}, {255, 1, 255}, {255, 0, 254}, {10, 20, 30}};
    SDL_Surface* image = loadImage(writeBmp("keyed.bmp", pixels).c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->format->BitsPerPixel, display->format->BitsPerPixel);

    // A green backdrop, so a see-through pixel reads (0, 128, 0) and not the black a failed draw
    // would leave.
    SDL_FillRect(display, nullptr, SDL_MapRGB(display->format, backdrop.r, backdrop.g, backdrop.b));
    drawImage(0, 0, image, display, nullptr);
    expectRgb(displayPixel(0, 0), backdrop, "(255, 0, 255) leaves the backdrop");
    for (int x = 1; x < static_cast<int>(pixels.size()); ++x) {
        expectRgb(displayPixel(x, 0), pixels[x], "any other colour is drawn");
    }
    SDL_FreeSurface(image);
}

TEST_F(LoadImageTest, DrawImageCutsTheClipAndPlacesItPartlyOffScreen) {
    const std::vector<Rgb> pixels = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}};
    SDL_Surface* sheet = loadImage(writeBmp("sheet.bmp", pixels).c_str());
    ASSERT_NE(sheet, nullptr);
    SDL_FillRect(display, nullptr, 0);
    // The clip takes source x 2 and 3. Drawn at x -1, source pixel 2 falls off the left edge and
    // pixel 3 lands at screen x 0. Screen x 1 keeps the black fill.
    SDL_Rect secondHalf = {2, 0, 2, 1};
    drawImage(-1, 5, sheet, display, &secondHalf);
    expectRgb(displayPixel(0, 5), pixels[3], "the clip's right pixel at screen x 0");
    expectRgb(displayPixel(1, 5), Rgb{0, 0, 0}, "nothing beyond the clip");
    // A null image must return without touching the display.
    drawImage(0, 0, nullptr, display, nullptr);
    SDL_FreeSurface(sheet);
}

TEST_F(LoadImageTest, FilesThatAreNoBitmapGiveNoSurface) {
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing", (dir / "absent.bmp").string()},
        {"empty", writeFile("empty.bmp", "")},
        {"text", writeFile("text.bmp", "this is not a picture\n")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(loadImage(c.path.c_str()), nullptr) << c.what;
    }
}

// Only media/bg.bmp exists in the scratch directory, so loadFiles finds that picture but no font.
TEST_F(LoadImageTest, WithoutTheFontLoadFilesFailsAndReleasesTheImages) {
    fs::create_directory(dir / "media");
    fs::rename(writeBmp("bg.bmp", {{9, 9, 9}}), dir / "media" / "bg.bmp");
    const fs::path repo = fs::current_path();
    // loadFiles reads relative paths, so the working directory is moved into the scratch directory
    // and restored right after the call, before TearDown removes it.
    fs::current_path(dir);
    // TTF is started so the font open itself fails on the missing file.
    ASSERT_NE(TTF_Init(), -1);
    const bool loaded = loadFiles();
    TTF_Quit();
    fs::current_path(repo);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(font, nullptr);
    // This includes bg.bmp, which did load and must have been released again.
    for (const ImageFile& image : imageFiles) {
        EXPECT_EQ(*image.surface, nullptr) << image.path;
    }
}
