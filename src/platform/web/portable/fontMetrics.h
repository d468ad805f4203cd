#pragma once

#include <cstddef>
#include <cstdint>

// A font's line at one size, in whole pixels, as SDL_ttf gives it: the ascent above the
// baseline, the descent below it (negative below), and the height of a line, which counts the
// baseline's own row.
struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int height = 0;
};

// Reads the vertical metrics of a TrueType or OpenType font from its bytes, for a size of
// `pixelsPerEm` (a point size at 72 dpi): the units per em of its `head` table and the ascender
// and descender of its `hhea` table, scaled and rounded up as FreeType does. Every table the
// font lists must lie within its bytes, so a truncated font is refused. False, with `metrics`
// left as it was, for bytes that are no such font or that are damaged.
bool readFontMetrics(const std::uint8_t* bytes, std::size_t size, int pixelsPerEm,
                     FontMetrics& metrics);
