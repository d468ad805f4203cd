#include "pixelBlit.h"

#include <algorithm>
#include <cstring>

namespace {

// Cuts the run [start, start + length) of one surface to [0, size), moving `partner`, where the
// run starts on the other surface, along with a cut at the start.
void cutRun(int& start, int& length, int& partner, int size) {
    if (start < 0) {
        length += start;
        partner -= start;
        start = 0;
    }
    length = std::min(length, size - start);
}

} // namespace

PixelRect blitPixels(const PixelPlane& source, const PixelRect* part, const PixelPlane& target,
                     int x, int y, bool keyed, std::uint32_t key) {
    PixelRect from = part != nullptr ? *part : PixelRect{0, 0, source.width, source.height};
    PixelRect to{x, y, 0, 0};
    cutRun(from.x, from.w, to.x, source.width);
    cutRun(from.y, from.h, to.y, source.height);
    cutRun(to.x, from.w, from.x, target.width);
    cutRun(to.y, from.h, from.y, target.height);
    if (from.w <= 0 || from.h <= 0) {
        return to;
    }
    to.w = from.w;
    to.h = from.h;
    if (!keyed && to.w == source.pitch && to.w == target.pitch) {
        // Whole rows on both sides: one copy.
        std::memcpy(target.pixels + to.y * target.pitch, source.pixels + from.y * source.pitch,
                    sizeof *source.pixels * static_cast<std::size_t>(to.w) * to.h);
        return to;
    }
    for (int row = 0; row < to.h; ++row) {
        const std::uint32_t* in = source.pixels + (from.y + row) * source.pitch + from.x;
        std::uint32_t* out = target.pixels + (to.y + row) * target.pitch + to.x;
        if (!keyed) {
            std::memcpy(out, in, sizeof *in * static_cast<std::size_t>(to.w));
            continue;
        }
        for (int column = 0; column < to.w; ++column) {
            if (in[column] != key) {
                out[column] = in[column];
            }
        }
    }
    return to;
}
