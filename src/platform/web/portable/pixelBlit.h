#pragma once

#include <cstdint>

// A picture of 32-bit pixels in memory; `pitch` is the number of pixels from the start of one
// row to the next.
struct PixelPlane {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// Copies `part` of `source` (all of it when null) onto `target` with its top-left corner at
// (x, y), clipped as SDL 1.2 clips a blit: the part is first cut to the source, a cut at its left
// or top edge moving the place on the target along with it, then to the target. With `keyed`,
// the pixels equal to `key` are left out. Returns the rectangle of the target that the blit
// covers: w and h are 0 when it covers nothing.
PixelRect blitPixels(const PixelPlane& source, const PixelRect* part, const PixelPlane& target,
                     int x, int y, bool keyed, std::uint32_t key);
