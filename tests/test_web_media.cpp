// The web build decodes the pictures and the font's line metrics itself (src/platform/web/
// portable/): the same pixels and metrics as SDL and SDL_ttf give the desktop, and every damaged
// or truncated file refused.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bmpImage.h"
#include "damagedBitmaps.h"
#include "fontMetrics.h"
#include "globals.h"

namespace fs = std::filesystem;

namespace {

// Reads a whole file as bytes. A file that cannot be opened gives an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::uint8_t* bytesOf(const std::string& file) {
    return reinterpret_cast<const std::uint8_t*>(file.data());
}

// True when decodeBmp accepts the bytes; the decoded image is thrown away.
bool decodes(const std::string& file) {
    DecodedImage image;
    return decodeBmp(bytesOf(file), file.size(), image);
}

// Writes the low 16 bits of value at `at`, low byte first. The string must already reach at + 1.
void putLittleEndian16(std::string& bytes, std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// SDL itself, for the pictures it writes and reads.
class WebPictures : public ::testing::Test {
  protected:
    fs::path dir;

    // mkdtemp fills in the XXXXXX of a writable pattern and creates the directory. Each test gets
    // its own directory, and TearDown removes it with everything in it.
    void SetUp() override {
        ASSERT_NE(SDL_Init(SDL_INIT_VIDEO), -1) << SDL_GetError();
        char pattern[] = "/tmp/quorvane-web-pictures-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }

    void TearDown() override {
        SDL_Quit();
        fs::remove_all(dir);
    }

    // The bytes SDL writes for `image`, which is released.
    std::string savedBySdl(SDL_Surface* image) {
        // Every call overwrites the same saved.bmp, so the bytes must be read back before the next
        // picture is saved.
        const fs::path path = dir / "saved.bmp";
        EXPECT_EQ(SDL_SaveBMP(image, path.string().c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(image);
        return readFile(path);
    }

    // A picture of `width` x `height` whose every pixel differs from its neighbours.
    std::string sdlPicture(int width, int height, int depth) {
        SDL_Surface* image = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, depth, 0xFF0000,
                                                  0x00FF00, 0x0000FF, 0);
        // An 8-bit picture gets a full palette of 256 entries, and each pixel holds its own index
        // modulo 256. Other depths get an RGB colour worked out from x and y, wrapping at 256
        // through the Uint8 casts.
        if (depth == 8) {
            SDL_Color colours[256];
            for (int i = 0; i < 256; ++i) {
                colours[i] = {static_cast<Uint8>(i), static_cast<Uint8>(255 - i),
                              static_cast<Uint8>(i * 7), 0};
            }
            SDL_SetColors(image, colours, 0, 256);
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                SDL_Rect pixel = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
                const Uint8 r = static_cast<Uint8>(x * 13 + y);
                const Uint8 g = static_cast<Uint8>(y * 29 + x);
                SDL_FillRect(image, &pixel,
                             depth == 8
                                 ? static_cast<Uint32>((x + y * width) % 256)
                                 : SDL_MapRGB(image->format, r, g, static_cast<Uint8>(r ^ g)));
            }
        }
        return savedBySdl(image);
    }

    // What SDL reads from `file`: four bytes a pixel, as the web decoder gives them.
    DecodedImage decodedBySdl(const std::string& file) {
        // SDL_LoadBMP reads from a path, so the bytes are first written to read.bmp in the test's
        // directory.
        const fs::path path = dir / "read.bmp";
        std::ofstream(path, std::ios::binary) << file;
        SDL_Surface* surface = SDL_LoadBMP(path.string().c_str());
        DecodedImage image;
        if (surface == nullptr) {
            ADD_FAILURE() << "SDL cannot read it: " << SDL_GetError();
            return image;
        }
        image.width = surface->w;
        image.height = surface->h;
        SDL_LockSurface(surface);
        // Each pixel's BytesPerPixel bytes are put together low byte first, then turned into RGB
        // through the surface's format. Alpha is always written as 255, so the web decoder must
        // give 255 as well.
        const int bytesPerPixel = surface->format->BytesPerPixel;
        for (int y = 0; y < surface->h; ++y) {
            const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < surface->w; ++x) {
                Uint32 pixel = 0;
                for (int b = 0; b < bytesPerPixel; ++b) {
                    pixel |= static_cast<Uint32>(row[x * bytesPerPixel + b]) << (8 * b);
                }
                Uint8 rgb[3];
                SDL_GetRGB(pixel, surface->format, &rgb[0], &rgb[1], &rgb[2]);
                image.rgba.insert(image.rgba.end(), {rgb[0], rgb[1], rgb[2], 255});
            }
        }
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
        return image;
    }

    // decodeBmp must accept the file, and the width, the height and every RGBA byte must equal
    // SDL's.
    void expectSamePixelsAsSdl(const std::string& file) {
        DecodedImage ours;
        ASSERT_TRUE(decodeBmp(bytesOf(file), file.size(), ours));
        const DecodedImage sdl = decodedBySdl(file);
        EXPECT_EQ(ours.width, sdl.width);
        EXPECT_EQ(ours.height, sdl.height);
        EXPECT_TRUE(ours.rgba == sdl.rgba) << "the pixels differ from SDL's";
    }
};

// The same file with its rows stored from the top: the height negated, the rows reversed.
std::string storedTopDown(const std::string& file, int height) {
    std::string flipped = file;
    const std::size_t pixelsAt = BMP_PIXELS_AT;
    // The rows are taken to start at BMP_PIXELS_AT and to fill the rest of the file evenly, so
    // stride is the remaining size divided by height. Row y of the copy becomes row height - 1 - y
    // of the original.
    const std::size_t stride = (file.size() - pixelsAt) / height;
    for (int y = 0; y < height; ++y) {
        flipped.replace(pixelsAt + y * stride, stride, file, pixelsAt + (height - 1 - y) * stride,
                        stride);
    }
    // A negative height marks rows stored from the top. The cast writes -height's two's-complement
    // bits into the 32-bit field.
    putLittleEndian32(flipped, BMP_HEIGHT_AT, static_cast<std::uint32_t>(-height));
    return flipped;
}

// Each entry of imageFiles is read from under QUORVANE_SOURCE_DIR and compared with SDL's reading
// of the same bytes.
TEST_F(WebPictures, EveryPictureOfTheGameDecodesToSdlsPixels) {
    for (const ImageFile& image : imageFiles) {
        SCOPED_TRACE(image.path);
        expectSamePixelsAsSdl(readFile(fs::path(QUORVANE_SOURCE_DIR) / image.path));
    }
}

TEST_F(WebPictures, TheKindsOfBitmapSdlWritesDecodeToSdlsPixels) {
    // 37 pixels of 3 bytes: every row padded.
    const std::string rgb = sdlPicture(37, 5, 24);
    // A row is 37 × 3 = 111 bytes, padded to 112 to reach a multiple of 4, so the file is the
    // headers plus 5 rows of 112 bytes.
    ASSERT_EQ(rgb.size(), BMP_PIXELS_AT + 5 * 112u);
    {
        SCOPED_TRACE("24 bits, rows from the bottom");
        expectSamePixelsAsSdl(rgb);
    }
    {
        SCOPED_TRACE("24 bits, rows from the top");
        expectSamePixelsAsSdl(storedTopDown(rgb, 5));
    }
    {
        SCOPED_TRACE("8 bits with a palette");
        expectSamePixelsAsSdl(sdlPicture(9, 4, 8));
    }
    {
        SCOPED_TRACE("32 bits with an alpha channel");
        // A 32-bit surface with an alpha mask, filled fully opaque. A 2 by 1 corner in another
        // colour shows whether the rows and columns come out in the right order.
        SDL_Surface* image = SDL_CreateRGBSurface(SDL_SWSURFACE, 6, 3, 32, 0x00FF0000, 0x0000FF00,
                                                  0x000000FF, 0xFF000000);
        SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 10, 200, 30, 255));
        SDL_Rect corner = {0, 0, 2, 1};
        SDL_FillRect(image, &corner, SDL_MapRGBA(image->format, 250, 5, 99, 255));
        expectSamePixelsAsSdl(savedBySdl(image));
    }
}

// A bitmap of 3 x 2 pixels, written byte by byte: `header` bytes of info header, `bitCount`
// bits a pixel, `compression`, then whatever `tables` holds (bit fields or a palette), then
// the pixels, whose bytes count 0, 1, 2, 3 over and over.
std::string handMadeBitmap(std::uint32_t header, int bitCount, std::uint32_t compression,
                           const std::string& tables, int colours = 0) {
    // Rows are rounded up to a multiple of 4 bytes. For 3 pixels that is 12 bytes at 24 or 32
    // bits, 8 at 16 bits and 4 at 8 or 4 bits; for 24 bits, (72 + 31) / 32 * 4 = 12.
    const std::size_t stride = (3 * bitCount + 31) / 32 * 4;
    // The pixels start right after the 14-byte file header, the info header and the tables, and
    // the pixel-offset field is written to say so.
    const std::size_t pixelsAt = 14 + header + tables.size();
    std::string file(pixelsAt + 2 * stride, '\0');
    file[0] = 'B';
    file[1] = 'M';
    putLittleEndian32(file, 2, static_cast<std::uint32_t>(file.size()));
    putLittleEndian32(file, BMP_PIXELS_OFFSET_AT, static_cast<std::uint32_t>(pixelsAt));
    putLittleEndian32(file, BMP_INFO_HEADER_AT, header);
    putLittleEndian32(file, BMP_WIDTH_AT, 3);
    putLittleEndian32(file, BMP_HEIGHT_AT, 2);
    // Offsets 26, 28, 30 and 46 are the planes, bits per pixel, compression and colours-used
    // fields of the 40-byte BMP info header.
    putLittleEndian16(file, 26, 1);
    putLittleEndian16(file, 28, static_cast<std::uint32_t>(bitCount));
    putLittleEndian32(file, 30, compression);
    putLittleEndian32(file, 46, static_cast<std::uint32_t>(colours));
    // The tables go directly after the info header. With empty tables nothing is written, and the
    // pixels follow the header at once.
    file.replace(14 + header, tables.size(), tables);
    for (std::size_t i = pixelsAt; i < file.size(); ++i) {
        file[i] = static_cast<char>((i - pixelsAt) % 4);
    }
    return file;
}

std::string littleEndianWords(std::initializer_list<std::uint32_t> words) {
    std::string bytes(4 * words.size(), '\0');
    std::size_t at = 0;
    for (std::uint32_t word : words) {
        putLittleEndian32(bytes, at, word);
        at += 4;
    }
    return bytes;
}

// Bit fields, compression 3, are accepted only when each mask is a whole byte. A palette must fit:
// at most 256 colours, wholly before the pixel offset, and every pixel index below its size. The
// 8-bit pixels count 0 to 3, so they stay inside a palette of 4, while 2 and 3 fall outside a
// palette of 2. Cutting at 60 bytes ends the file inside the masks that would start at 54.
TEST(WebPictureDecoding, BitFieldsAndPalettesAreReadOnlyWhereTheyFit) {
    const std::string redGreenBlue = littleEndianWords({0xFF0000, 0x00FF00, 0x0000FF});
    const std::string fourColours = std::string(16, '\x40');
    const struct {
        const char* what;
        std::string file;
        bool decodes;
    } cases[] = {
        {"32 bits with bit fields after the header", handMadeBitmap(40, 32, 3, redGreenBlue), true},
        {"a V4 header with bit fields of nothing", handMadeBitmap(108, 32, 3, ""), false},
        {"bit fields of other than 8 bits",
         handMadeBitmap(40, 32, 3, littleEndianWords({0xFFF000, 0xF00, 0xFF})), false},
        {"bit fields cut off", handMadeBitmap(40, 32, 3, "").substr(0, 60), false},
        {"8 bits with a palette of 4 that the pixels stay in",
         handMadeBitmap(40, 8, 0, fourColours, 4), true},
        {"8 bits with pixels outside their palette of 2",
         handMadeBitmap(40, 8, 0, std::string(8, 'p'), 2), false},
        {"8 bits with a palette of 257 colours",
         handMadeBitmap(40, 8, 0, std::string(1028, 'p'), 257), false},
        {"8 bits with a palette past the pixels' offset", handMadeBitmap(40, 8, 0, "", 4), false},
        {"16 bits", handMadeBitmap(40, 16, 0, ""), false},
        {"4 bits", handMadeBitmap(40, 4, 0, fourColours, 4), false},
        {"run-length encoded", handMadeBitmap(40, 8, 1, fourColours, 4), false},
        {"an OS/2 header", handMadeBitmap(12, 24, 0, ""), false},
        {"an unknown header size", handMadeBitmap(44, 24, 0, ""), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodes(c.file), c.decodes) << c.what;
    }

    // The V4 header's bit fields where a V4 header has them.
    std::string v4 = handMadeBitmap(108, 32, 3, "");
    // A 108-byte header holds its masks as fields of its own at offset 54 (14 + 40). They
    // overwrite the zeros there instead of following the header, so the pixel offset stays the
    // same.
    v4.replace(54, 12, littleEndianWords({0xFF00, 0xFF0000, 0xFF000000}));
    DecodedImage image;
    ASSERT_TRUE(decodeBmp(bytesOf(v4), v4.size(), image));
    // The pixels' bytes are 0, 1, 2, 3: red is the second, green the third, blue the fourth.
    EXPECT_EQ(image.rgba, std::vector<std::uint8_t>({1, 2, 3, 255, 1, 2, 3, 255, 1, 2, 3, 255,
                                                     1, 2, 3, 255, 1, 2, 3, 255, 1, 2, 3, 255}));
}

// Apart from the damagedBitmaps list, each single field edit below must be refused. So must every
// prefix of the valid file from 0 bytes to one short of its length, and a null pointer with size
// 0.
TEST_F(WebPictures, DamagedOrTruncatedBitmapsAreRefused) {
    const std::string valid = sdlPicture(40, 30, 24);
    ASSERT_TRUE(decodes(valid));
    for (const DamagedFile& c : damagedBitmaps(valid, 40)) {
        EXPECT_FALSE(decodes(c.bytes)) << c.what;
    }
    std::string noPlanes = valid;
    putLittleEndian16(noPlanes, 26, 0);
    std::string pixelsInTheHeader = valid;
    putLittleEndian32(pixelsInTheHeader, BMP_PIXELS_OFFSET_AT, 20);
    std::string noWidth = valid;
    putLittleEndian32(noWidth, BMP_WIDTH_AT, 0);
    std::string noHeight = valid;
    putLittleEndian32(noHeight, BMP_HEIGHT_AT, 0);
    // The file is cut to 100 bytes and its header size set to 124, so the info header alone would
    // run past the end.
    std::string headerPastTheEnd = valid.substr(0, 100);
    putLittleEndian32(headerPastTheEnd, BMP_INFO_HEADER_AT, 124);
    for (const auto& [what, file] : {std::pair{"no planes", noPlanes},
                                     {"pixels inside the header", pixelsInTheHeader},
                                     {"no width", noWidth},
                                     {"no height", noHeight},
                                     {"a header longer than the file", headerPastTheEnd}}) {
        EXPECT_FALSE(decodes(file)) << what;
    }
    // ASSERT stops at the first prefix that is accepted, instead of reporting every longer cut as
    // well.
    for (std::size_t cut = 0; cut < valid.size(); ++cut) {
        ASSERT_FALSE(decodes(valid.substr(0, cut))) << "cut after " << cut << " bytes";
    }
    DecodedImage image;
    EXPECT_FALSE(decodeBmp(nullptr, 0, image));
}

// The font of the game, and damaged copies of it.
class WebFont : public ::testing::Test {
  protected:
    // Each test reads the game's font from the source tree. The helpers read its table directory
    // directly: the big-endian table count at bytes 4 and 5, then one 16-byte record per table
    // from byte 12, holding the tag, checksum, offset and length.
    const std::string font = readFile(fs::path(QUORVANE_SOURCE_DIR) / FONT_FILE);

    bool reads(const std::string& bytes, int size = FONT_POINT_SIZE) const {
        FontMetrics metrics;
        return readFontMetrics(bytesOf(bytes), bytes.size(), size, metrics);
    }

    // Where the table directory lists `tag`: the offset of its record.
    std::size_t recordOf(const char* tag) const {
        // When the tag is not listed, this reports a failure and returns 0, so any edits made at
        // that record then land on the font's first bytes.
        for (std::size_t i = 0; i < tableCount(); ++i) {
            if (font.compare(12 + 16 * i, 4, tag) == 0) {
                return 12 + 16 * i;
            }
        }
        ADD_FAILURE() << "the font has no " << tag << " table";
        return 0;
    }

    std::size_t tableCount() const {
        return static_cast<unsigned char>(font[4]) << 8 | static_cast<unsigned char>(font[5]);
    }

    // The furthest point, offset plus length, that any table reaches. Cutting the font anywhere
    // before it drops part of some table.
    std::size_t tablesEnd() const {
        std::size_t end = 0;
        for (std::size_t i = 0; i < tableCount(); ++i) {
            end = std::max<std::size_t>(end, bigEndian32(12 + 16 * i + 8) +
                                                 bigEndian32(12 + 16 * i + 12));
        }
        return end;
    }

    std::uint32_t bigEndian32(std::size_t at) const {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value = value << 8 | static_cast<unsigned char>(font[at + i]);
        }
        return value;
    }

    // Gives a copy of the font with the listed bytes written from `at` on. `at` plus the number of
    // bytes must stay within the font.
    std::string with(std::size_t at, std::initializer_list<std::uint8_t> bytes) const {
        std::string changed = font;
        for (std::uint8_t byte : bytes) {
            changed[at++] = static_cast<char>(byte);
        }
        return changed;
    }
};

// For each size, readFontMetrics must accept the font and give the same ascent, descent and height
// as SDL_ttf opening the same file. Sizes from 1 to 100 cover the rounding of the scaled values at
// both ends.
TEST_F(WebFont, LineMetricsAreSdlTtfsAtEverySize) {
    ASSERT_FALSE(font.empty());
    ASSERT_EQ(TTF_Init(), 0);
    for (int size : {FONT_POINT_SIZE, 1, 7, 11, 13, 16, 24, 37, 100}) {
        SCOPED_TRACE("size " + std::to_string(size));
        TTF_Font* sdlFont = TTF_OpenFont((fs::path(QUORVANE_SOURCE_DIR) / FONT_FILE).c_str(), size);
        ASSERT_NE(sdlFont, nullptr);
        FontMetrics metrics;
        ASSERT_TRUE(readFontMetrics(bytesOf(font), font.size(), size, metrics));
        EXPECT_EQ(metrics.ascent, TTF_FontAscent(sdlFont));
        EXPECT_EQ(metrics.descent, TTF_FontDescent(sdlFont));
        EXPECT_EQ(metrics.height, TTF_FontHeight(sdlFont));
        TTF_CloseFont(sdlFont);
    }
    TTF_Quit();
}

// Each case changes one thing. A record's bytes 8 and 12 hold its table's offset and length, so
// head + 8 moves the head table past the end and hhea + 12 shrinks or stretches hhea. Changing a
// tag removes that table. headAt is where the head table's data starts: +12 is its magic number
// and +18 its units per em. The units per em must lie in the TrueType range of 16 to 16384, and 15
// and 16385 fall just outside it.
TEST_F(WebFont, DamagedOrTruncatedFontsAreRefused) {
    ASSERT_TRUE(reads(font));
    const std::size_t head = recordOf("head");
    const std::size_t hhea = recordOf("hhea");
    const std::size_t headAt = bigEndian32(head + 8);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not a font", "this is not a font, only words that are long enough"},
        {"an unknown version", with(0, {'w', 'O', 'F', 'F'})},
        {"no tables", with(4, {0, 0})},
        {"more tables listed than there are records", with(4, {0xFF, 0xFF})},
        {"the head table past the end", with(head + 8, {0x7F, 0xFF, 0xFF, 0xF0})},
        {"the head table shorter than its fields", with(head + 12, {0, 0, 0, 20})},
        {"the hhea table shorter than its fields", with(hhea + 12, {0, 0, 0, 4})},
        {"a table that runs past the end", with(hhea + 12, {0x7F, 0xFF, 0xFF, 0xFF})},
        {"no hhea table", with(hhea, {'x', 'x', 'x', 'x'})},
        {"no head table", with(head, {'h', 'e', 'a', 'x'})},
        {"the head table's magic number wrong", with(headAt + 12, {0, 0, 0, 0})},
        {"no units per em", with(headAt + 18, {0, 0})},
        {"15 units per em", with(headAt + 18, {0, 15})},
        {"16385 units per em", with(headAt + 18, {0x40, 0x01})},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(reads(c.bytes)) << c.what;
    }
    // Cut anywhere before the end of its last table (only padding may follow).
    for (std::size_t cut = 0; cut < tablesEnd(); ++cut) {
        ASSERT_FALSE(reads(font.substr(0, cut))) << "cut after " << cut << " bytes";
    }
    // A point size of 0 must be refused even for an intact font.
    EXPECT_FALSE(reads(font, 0)) << "no size";
    FontMetrics metrics;
    EXPECT_FALSE(readFontMetrics(nullptr, 0, FONT_POINT_SIZE, metrics));
}

} // namespace
