/*
 * Reads the big-endian table directory of a TrueType or OpenType font, checks that every listed
 * table lies within the bytes, and takes the first head and hhea tables. After checking head's
 * magic and units per em, it builds a 16.16 scale from font units to 26.6 pixels, scales hhea's
 * ascender and descender, and rounds them up to whole pixels.
 */
#include "fontMetrics.h"

namespace {

// The table directory: version, number of tables and three search fields, then a record of
// tag, checksum, offset and length for each table.
const std::uint64_t DIRECTORY_SIZE = 12;
// Within each record the tag is at 0, the offset at 8 and the length at 12.
const std::uint64_t RECORD_SIZE = 16;
const std::uint32_t TRUETYPE_OUTLINES = 0x00010000;
const std::uint32_t APPLE_TRUETYPE = 0x74727565; // "true"
const std::uint32_t CFF_OUTLINES = 0x4F54544F;   // "OTTO"
const std::uint32_t HEAD_TAG = 0x68656164;       // "head"
const std::uint32_t HHEA_TAG = 0x68686561;       // "hhea"
const std::uint64_t HEAD_SIZE = 54;
const std::uint64_t HHEA_SIZE = 36;
const std::uint32_t HEAD_MAGIC = 0x5F0F3CF5;
const std::uint32_t MIN_UNITS_PER_EM = 16;
const std::uint32_t MAX_UNITS_PER_EM = 16384;
// Far beyond any size text is drawn at, and small enough that no product below overflows.
const int MAX_PIXELS_PER_EM = 65535;

// Font numbers are big-endian, unlike BMP's.
std::uint32_t read16(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0] << 8 | at[1]);
}

// For example, 0xFFF6 gives 65526 - 65536 = -10.
std::int32_t readSigned16(const std::uint8_t* at) {
    const std::uint32_t value = read16(at);
    return value < 0x8000 ? static_cast<std::int32_t>(value)
                          : static_cast<std::int32_t>(value) - 0x10000;
}

std::uint32_t read32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) << 24 | static_cast<std::uint32_t>(at[1]) << 16 |
           static_cast<std::uint32_t>(at[2]) << 8 | static_cast<std::uint32_t>(at[3]);
}

// FreeType's 16.16 fixed-point product and quotient, rounded half away from zero.
std::int64_t multiplyFixed(std::int64_t a, std::int64_t b) {
    // Rounds the magnitude, then restores the sign. For example, 1.5 (0x18000) times 2.0 (0x20000)
    // gives 0x30000.
    const std::int64_t magnitude = ((a < 0 ? -a : a) * (b < 0 ? -b : b) + 0x8000) >> 16;
    return (a < 0) != (b < 0) ? -magnitude : magnitude;
}

std::int64_t divideFixed(std::int64_t a, std::int64_t b) {
    // Adding half the divisor rounds to nearest for the positive divisors passed here.
    return ((a << 16) + b / 2) / b;
}

// A 26.6 fixed-point length rounded up to whole pixels.
int ceilPixels(std::int64_t length) {
    // Positive lengths round up, and negatives truncate toward zero, which is also rounding up:
    // 100 gives 2, and -100 gives -1.
    const std::int64_t whole = length >= 0 ? (length + 63) / 64 : -((-length) / 64);
    return static_cast<int>(whole);
}

} // namespace

bool readFontMetrics(const std::uint8_t* bytes, std::size_t size, int pixelsPerEm,
                     FontMetrics& metrics) {
    if (bytes == nullptr || size < DIRECTORY_SIZE || pixelsPerEm < 1 ||
        pixelsPerEm > MAX_PIXELS_PER_EM) {
        return false;
    }
    const std::uint32_t version = read32(bytes);
    if (version != TRUETYPE_OUTLINES && version != APPLE_TRUETYPE && version != CFF_OUTLINES) {
        return false;
    }
    const std::uint64_t tableCount = read16(bytes + 4);
    if (tableCount == 0 || DIRECTORY_SIZE + RECORD_SIZE * tableCount > size) {
        return false;
    }
    const std::uint8_t* head = nullptr;
    const std::uint8_t* hhea = nullptr;
    // Every table's bounds are checked, even tables not used; a later duplicate head or hhea is
    // ignored.
    for (std::uint64_t i = 0; i < tableCount; ++i) {
        const std::uint8_t* record = bytes + DIRECTORY_SIZE + RECORD_SIZE * i;
        const std::uint32_t tag = read32(record);
        const std::uint64_t offset = read32(record + 8);
        const std::uint64_t length = read32(record + 12);
        if (offset + length > size) {
            return false;
        }
        if (tag == HEAD_TAG && head == nullptr) {
            if (length < HEAD_SIZE) {
                return false;
            }
            head = bytes + offset;
        } else if (tag == HHEA_TAG && hhea == nullptr) {
            if (length < HHEA_SIZE) {
                return false;
            }
            hhea = bytes + offset;
        }
    }
    if (head == nullptr || hhea == nullptr || read32(head + 12) != HEAD_MAGIC) {
        return false;
    }
    const std::uint32_t unitsPerEm = read16(head + 18);
    if (unitsPerEm < MIN_UNITS_PER_EM || unitsPerEm > MAX_UNITS_PER_EM) {
        return false;
    }
    // Pixels per font unit in 26.6, held as 16.16. For example, at 16 px and 2048 units, scale is
    // 32768 (0.5); an ascender of 1900 becomes 950 in 26.6, which ceilPixels turns into 15.
    const std::int64_t scale = divideFixed(static_cast<std::int64_t>(pixelsPerEm) * 64, unitsPerEm);
    FontMetrics read;
    read.ascent = ceilPixels(multiplyFixed(readSigned16(hhea + 4), scale));
    read.descent = ceilPixels(multiplyFixed(readSigned16(hhea + 6), scale));
    // The +1 counts the baseline's row: ascent 15 and descent -4 give 20.
    read.height = read.ascent - read.descent + 1;
    metrics = read;
    return true;
}
