#include "pixelBlit.h"

#include <algorithm>
#include <cstring>

namespace {

// Cuts the run [from, from + length) of the source to [0, size), moving `to` on the target
// along with a cut at the start.
void cutToSource(int& from, int& length, int& to, int size) {
    if (from < 0) {
        length += from;
        to -= from;
        from = 0;
    }
    length = std::min(length, size - from);
}

// Cuts the run [to, to + length) of the target to [0, size), moving `from` on the source along
// with a cut at the start.
void cutToTarget(int& from, int& length, int& to, int size) {
    if (to < 0) {
        length += to;
        from -= to;
        to = 0;
    }
    length = std::min(length, size - to);
}

} // namespace

PixelRect blitPixels(const PixelPlane& source, const PixelRect* part, const PixelPlane& target,
                     int x, int y, bool keyed, std::uint32_t key) {
    PixelRect from = part != nullptr ? *part : PixelRect{0, 0, source.width, source.height};
    PixelRect to{x, y, 0, 0};
    cutToSource(from.x, from.w, to.x, source.width);
    cutToSource(from.y, from.h, to.y, source.height);
    cutToTarget(from.x, from.w, to.x, target.width);
    cutToTarget(from.y, from.h, to.y, target.height);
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
