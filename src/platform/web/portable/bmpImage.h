#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A picture as the browser's canvas takes it: four bytes a pixel (red, green, blue, 255), rows
// from the top, nothing between them.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The largest width and height the web build takes from a file: the pictures are at most a
// few thousand pixels across, a larger claim is a damaged file rather than a picture, and an
// SDL 1.2 surface's rows are at most 65535 bytes long.
const int BMP_MAX_SIDE = 8192;

// Decodes the bytes of a BMP file as the game's pictures are written: a BITMAPINFOHEADER or one
// of its longer versions, uncompressed 8-bit (palette), 24-bit or 32-bit pixels (32-bit also
// with 8-bit bit fields), rows stored from the bottom or from the top. Every size and offset is
// checked against the bytes there are before it is used; false, with `image` left as it was, for
// a file that is damaged, truncated (a row cut short included) or of any other kind.
bool decodeBmp(const std::uint8_t* bytes, std::size_t size, DecodedImage& image);
