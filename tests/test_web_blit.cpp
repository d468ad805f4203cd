// The web build blits with its own code (src/platform/web/portable/pixelBlit.*): the same
// pixels, clipping and colour key as SDL's blit on the desktop.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "pixelBlit.h"

namespace {

// A 7 by 5 source and a 16 by 12 target are small enough to place the source inside the target,
// across each of its edges, or wholly outside it.
const int SOURCE_W = 7;
const int SOURCE_H = 5;
const int TARGET_W = 16;
const int TARGET_H = 12;
// The colour-key value; sourceSurface writes it into every third pixel.
const Uint32 KEY = 0x00FF00FF;

SDL_Surface* pixelSurface(int width, int height) {
    // Both surfaces are 32 bits with the same masks and no alpha mask, so the two targets can be
    // compared word for word.
    return SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0xFF0000, 0x00FF00, 0x0000FF, 0);
}

Uint32* pixelsOf(SDL_Surface* surface) {
    return static_cast<Uint32*>(surface->pixels);
}

// pitch counts bytes. Dividing it by 4 gives the row stride in pixels that PixelPlane takes, which
// can exceed the width when rows are padded.
PixelPlane planeOf(SDL_Surface* surface) {
    return PixelPlane{pixelsOf(surface), surface->w, surface->h,
                      surface->pitch / static_cast<int>(sizeof(Uint32))};
}

// A source whose every pixel is its own colour, and every third one the key.
SDL_Surface* sourceSurface(int width) {
    SDL_Surface* source = pixelSurface(width, SOURCE_H);
    for (int i = 0; i < width * SOURCE_H; ++i) {
        // Every pixel that is not the key gets a value of its own from its index, so a pixel
        // copied from the wrong place changes the result.
        pixelsOf(source)[i] = i % 3 == 0 ? KEY : 0x00102030u + static_cast<Uint32>(i);
    }
    return source;
}

class WebBlit : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(SDL_Init(SDL_INIT_VIDEO), -1) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }
};

// Each case is blitted twice from the same starting fill: once by SDL_BlitSurface into bySdl and
// once by blitPixels into ours. The two targets must match pixel for pixel, and the covered
// rectangle must equal the one SDL writes back into `at`. Every case runs first without the colour
// key and then with it.
TEST_F(WebBlit, ClipsAndKeysAsSdl) {
    const struct {
        const char* what;
        bool whole;
        SDL_Rect part;
        int x;
        int y;
        // sourceWidth defaults to SOURCE_W. The last three cases set it to TARGET_W, so that each
        // source row spans the whole target.
        int sourceWidth = SOURCE_W;
    } cases[] = {
        {"the whole source inside the target", true, {}, 3, 2},
        {"a part inside the target", false, {2, 1, 3, 2}, 5, 6},
        {"off the left and top", true, {}, -3, -2},
        {"off the right and bottom", true, {}, 12, 9},
        {"a part off the left of the target", false, {1, 1, 4, 3}, -2, 0},
        {"a part reaching past the source's right and bottom", false, {4, 3, 9, 9}, 0, 0},
        {"a part starting left of and above the source", false, {-2, -1, 5, 4}, 6, 6},
        {"a part wholly beside the source", false, {8, 0, 3, 3}, 0, 0},
        {"an empty part", false, {1, 1, 0, 2}, 2, 2},
        {"beyond the right of the target", true, {}, TARGET_W, 0},
        {"above the target", true, {}, 0, -SOURCE_H},
        {"wider and taller than the target", false, {-20, -20, 100, 100}, -30, -30},
        {"whole rows, as wide as the target", true, {}, 0, 3, TARGET_W},
        {"whole rows, off the bottom", true, {}, 0, 9, TARGET_W},
        {"rows as wide as the target, moved right", true, {}, 1, 3, TARGET_W},
    };
    for (bool keyed : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (keyed ? ", keyed" : ""));
            SDL_Surface* source = sourceSurface(c.sourceWidth);
            SDL_SetColorKey(source, keyed ? SDL_SRCCOLORKEY : 0, KEY);
            SDL_Surface* bySdl = pixelSurface(TARGET_W, TARGET_H);
            std::vector<Uint32> ours(TARGET_W * TARGET_H);
            for (int i = 0; i < TARGET_W * TARGET_H; ++i) {
                pixelsOf(bySdl)[i] = ours[i] = 0x00A00000u + static_cast<Uint32>(i);
            }
            // `part` is a copy, so whatever SDL does to the rectangle it is given, c.part reaches
            // blitPixels as written.
            SDL_Rect part = c.part;
            // SDL writes the clipped placement back into `at`, and the checks below compare
            // covered with it.
            SDL_Rect at = {static_cast<Sint16>(c.x), static_cast<Sint16>(c.y), 0, 0};
            SDL_BlitSurface(source, c.whole ? nullptr : &part, bySdl, &at);

            const PixelRect ourPart{c.part.x, c.part.y, c.part.w, c.part.h};
            const PixelPlane target{ours.data(), TARGET_W, TARGET_H, TARGET_W};
            const PixelRect covered = blitPixels(planeOf(source), c.whole ? nullptr : &ourPart,
                                                 target, c.x, c.y, keyed, KEY);
            EXPECT_TRUE(std::vector<Uint32>(pixelsOf(bySdl), pixelsOf(bySdl) + ours.size()) == ours)
                << "the pixels differ from SDL's";
            EXPECT_EQ(covered.w, at.w);
            EXPECT_EQ(covered.h, at.h);
            // When nothing is drawn, only the empty size is compared, not SDL's x and y.
            if (at.w > 0 && at.h > 0) {
                EXPECT_EQ(covered.x, at.x);
                EXPECT_EQ(covered.y, at.y);
            }
            SDL_FreeSurface(bySdl);
            SDL_FreeSurface(source);
        }
    }
}

} // namespace
