/*
 * Checks the 14-byte file header and the info header, then builds a PixelLayout from the bit
 * count, the bit-field masks or the palette. It checks that every row fits in the bytes and
 * decodes the rows through decodeRow into top-down RGBA. The caller's image is replaced only once
 * every row has decoded.
 */
#include "bmpImage.h"

#include <utility>

namespace {

// The file header holds 'BM' and, at offset 10, where the pixel data starts; the info header
// follows it.
const std::size_t FILE_HEADER_SIZE = 14;
// BITMAPINFOHEADER, then its versions with bit fields, with alpha, V4 and V5.
const std::uint32_t INFO_HEADER_SIZES[] = {40, 52, 56, 108, 124};
// The bit fields always sit 40 bytes into the info header. With a 40-byte header they come right
// after it; the longer headers hold them inside.
const std::uint32_t INFO_HEADER_SIZE = 40;
const std::uint32_t UNCOMPRESSED = 0;
const std::uint32_t BIT_FIELDS = 3;
const std::uint32_t MAX_PALETTE = 256;

// BMP numbers are little-endian: the first byte is the least significant.
std::uint32_t read16(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0] | at[1] << 8);
}

std::uint32_t read32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// Two's complement without relying on an out-of-range cast: 0xFFFFFFFF gives ~value = 0, then -0 -
// 1 = -1.
std::int32_t readSigned32(const std::uint8_t* at) {
    const std::uint32_t value = read32(at);
    return value <= 0x7FFFFFFFu ? static_cast<std::int32_t>(value)
                                : -static_cast<std::int32_t>(~value) - 1;
}

bool knownHeaderSize(std::uint32_t size) {
    for (std::uint32_t known : INFO_HEADER_SIZES) {
        if (size == known) {
            return true;
        }
    }
    return false;
}

// The shift of a bit field that holds one colour channel: eight bits in a row.
bool channelShift(std::uint32_t mask, int& shift) {
    // The mask must be exactly eight set bits shifted by 0 to 24. For example, 0x00FF0000 gives
    // 16, while 0x0000FFF0 fails.
    for (int s = 0; s <= 24; ++s) {
        if (mask == 0xFFu << s) {
            shift = s;
            return true;
        }
    }
    return false;
}

// How a row of the file becomes pixels: by palette index (8 bits) or by channel from the bytes
// of a pixel, least significant first (24 and 32 bits).
struct PixelLayout {
    int bitCount = 0;
    // The defaults suit plain 24- and 32-bit files, whose pixel bytes are blue, green, red from
    // the lowest.
    int redShift = 16;
    int greenShift = 8;
    int blueShift = 0;
    std::vector<std::uint8_t> palette; // blue, green, red, unused for each entry
};

bool decodeRow(const std::uint8_t* row, int width, const PixelLayout& layout, std::uint8_t* out) {
    const int bytesPerPixel = layout.bitCount / 8;
    for (int x = 0; x < width; ++x, out += 4) {
        const std::uint8_t* pixel = row + x * bytesPerPixel;
        if (layout.bitCount == 8) {
            const std::size_t entry = static_cast<std::size_t>(pixel[0]) * 4;
            // A palette of 16 entries holds 64 bytes, so index 16 gives entry 64 and the decode
            // fails.
            if (entry >= layout.palette.size()) {
                return false;
            }
            // Palette entries are stored blue first, while the output is red first.
            out[0] = layout.palette[entry + 2];
            out[1] = layout.palette[entry + 1];
            out[2] = layout.palette[entry];
        } else {
            const std::uint32_t value = layout.bitCount == 32
                                            ? read32(pixel)
                                            : static_cast<std::uint32_t>(pixel[0]) |
                                                  static_cast<std::uint32_t>(pixel[1]) << 8 |
                                                  static_cast<std::uint32_t>(pixel[2]) << 16;
            // The cast keeps the eight bits at the channel's shift.
            out[0] = static_cast<std::uint8_t>(value >> layout.redShift);
            out[1] = static_cast<std::uint8_t>(value >> layout.greenShift);
            out[2] = static_cast<std::uint8_t>(value >> layout.blueShift);
        }
        out[3] = 255;
    }
    return true;
}

} // namespace

bool decodeBmp(const std::uint8_t* bytes, std::size_t size, DecodedImage& image) {
    // The extra 4 bytes make sure the info header's size field at offset 14 can be read.
    if (bytes == nullptr || size < FILE_HEADER_SIZE + 4 || bytes[0] != 'B' || bytes[1] != 'M') {
        return false;
    }
    // Held in 64 bits so that pixelsAt + stride * height below cannot overflow.
    const std::uint64_t pixelsAt = read32(bytes + 10);
    const std::uint32_t headerSize = read32(bytes + FILE_HEADER_SIZE);
    // Only listed header sizes pass, and each is at least 40 bytes, so every field read below, up
    // to info + 36, lies within the bytes.
    if (!knownHeaderSize(headerSize) || FILE_HEADER_SIZE + headerSize > size) {
        return false;
    }
    const std::uint8_t* info = bytes + FILE_HEADER_SIZE;
    const std::int32_t width = readSigned32(info + 4);
    const std::int32_t storedHeight = readSigned32(info + 8);
    const std::uint32_t planes = read16(info + 12);
    const std::uint32_t compression = read32(info + 16);
    const std::uint32_t coloursUsed = read32(info + 32);
    if (planes != 1 || width < 1 || width > BMP_MAX_SIDE || storedHeight == 0 ||
        storedHeight < -BMP_MAX_SIDE || storedHeight > BMP_MAX_SIDE) {
        return false;
    }
    const bool topDown = storedHeight < 0;
    const int height = topDown ? -storedHeight : storedHeight;

    PixelLayout layout;
    layout.bitCount = static_cast<int>(read16(info + 14));
    // What follows the header: bit fields (after a 40-byte header only), then a palette.
    std::uint64_t tablesEnd = FILE_HEADER_SIZE + headerSize;
    // With a 40-byte header the three 4-byte masks follow it and must fit in the file.
    if (layout.bitCount == 32 && compression == BIT_FIELDS) {
        const std::uint8_t* masks = info + INFO_HEADER_SIZE;
        if (headerSize == INFO_HEADER_SIZE) {
            tablesEnd += 12;
            if (tablesEnd > size) {
                return false;
            }
        }
        if (!channelShift(read32(masks), layout.redShift) ||
            !channelShift(read32(masks + 4), layout.greenShift) ||
            !channelShift(read32(masks + 8), layout.blueShift)) {
            return false;
        }
    } else if (compression != UNCOMPRESSED ||
               (layout.bitCount != 8 && layout.bitCount != 24 && layout.bitCount != 32)) {
        return false;
    }
    if (layout.bitCount == 8) {
        // A count of 0 means a full 256-entry palette.
        const std::uint32_t entries = coloursUsed == 0 ? MAX_PALETTE : coloursUsed;
        if (entries > MAX_PALETTE || tablesEnd + 4 * entries > size) {
            return false;
        }
        const std::uint8_t* palette = bytes + tablesEnd;
        layout.palette.assign(palette, palette + 4 * entries);
        tablesEnd += 4 * entries;
    }

    // Each row is padded to a multiple of four bytes, the last one too.
    const std::uint64_t stride =
        (static_cast<std::uint64_t>(width) * layout.bitCount + 31) / 32 * 4;
    // The pixels may not overlap the header, masks or palette. Every row, padding included, must
    // fit: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12 bytes a row.
    if (pixelsAt < tablesEnd || pixelsAt + stride * static_cast<std::uint64_t>(height) > size) {
        return false;
    }
    DecodedImage decoded;
    decoded.width = width;
    decoded.height = height;
    decoded.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        // Bottom-up files store the picture's last row first.
        const int fileRow = topDown ? y : height - 1 - y;
        const std::uint8_t* row = bytes + pixelsAt + stride * static_cast<std::uint64_t>(fileRow);
        std::uint8_t* out = decoded.rgba.data() + static_cast<std::size_t>(y) * width * 4;
        if (!decodeRow(row, width, layout, out)) {
            return false;
        }
    }
    image = std::move(decoded);
    return true;
}
