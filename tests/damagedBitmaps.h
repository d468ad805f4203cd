#pragma once

// Damaged copies of a sound BMP file as SDL writes it (a 54-byte header, then 24-bit rows), for
// every decoder of pictures to refuse: the desktop's (SDL) and the web build's own.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct DamagedFile {
    std::string what;
    std::string bytes;
};

// Where the fields of a BMP's headers start.
const std::size_t BMP_PIXELS_OFFSET_AT = 10;
const std::size_t BMP_INFO_HEADER_AT = 14;
const std::size_t BMP_WIDTH_AT = 18;
const std::size_t BMP_HEIGHT_AT = 22;
const std::size_t BMP_PIXELS_AT = 54;

inline void putLittleEndian32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// `valid` is the file of a picture `width` pixels wide.
inline std::vector<DamagedFile> damagedBitmaps(const std::string& valid, int width) {
    std::vector<DamagedFile> damaged;
    const std::size_t rowAndOne = BMP_PIXELS_AT + static_cast<std::size_t>(width) * 3 + 1;
    for (std::size_t cut :
         {std::size_t{0}, std::size_t{1}, std::size_t{2}, BMP_INFO_HEADER_AT, std::size_t{30},
          BMP_PIXELS_AT, rowAndOne, valid.size() / 2, valid.size() - 1}) {
        damaged.push_back({"cut after " + std::to_string(cut) + " bytes", valid.substr(0, cut)});
    }
    const auto changed = [&](const char* what, std::size_t at, std::uint32_t value) {
        std::string bytes = valid;
        putLittleEndian32(bytes, at, value);
        damaged.push_back({what, bytes});
    };
    std::string wrongMagic = valid;
    wrongMagic[0] = 'X';
    damaged.push_back({"wrong magic", wrongMagic});
    std::string huge = valid;
    putLittleEndian32(huge, BMP_WIDTH_AT, 1000000);
    putLittleEndian32(huge, BMP_HEIGHT_AT, 1000000);
    damaged.push_back({"claims 1000000 x 1000000 pixels", huge});
    changed("claims a width of 2^31 - 1", BMP_WIDTH_AT, 0x7FFFFFFF);
    changed("claims a height of -2^31", BMP_HEIGHT_AT, 0x80000000u);
    changed("pixels start past the end of the file", BMP_PIXELS_OFFSET_AT, 0x7FFFFFF0);
    return damaged;
}
