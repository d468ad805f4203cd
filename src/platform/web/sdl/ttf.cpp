// The browser's SDL_ttf: the font's line metrics read from the font file here
// (portable/fontMetrics.*), its glyphs drawn by the browser from the web font the page made of
// the same file before the game started (mediaPack.js), each pixel thresholded to fully drawn
// or not, as SDL_ttf's solid text is.

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "SDL_ttf.h"
#include "backend.h"
#include "fontMetrics.h"
#include "webScreen.h"

namespace {

// A text the browser drew in a font: its width and, a byte a pixel over the font's height, 1
// where a glyph is.
struct DrawnText {
    std::string text;
    int width = 0;
    std::vector<std::uint8_t> mask;
};

// The game renders its lines anew every frame, mostly the same ones: the texts drawn last are
// kept, most recent first, so that drawing one again costs the browser nothing.
const std::size_t KEPT_TEXTS = 32;

} // namespace

struct _TTF_Font {
    int pageFont;
    FontMetrics metrics;
    std::deque<DrawnText> recent;
};

namespace {

std::string fontError;

bool readFile(const char* path, std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return false;
    }
    const bool whole = readWholeFile(file, bytes);
    std::fclose(file);
    return whole;
}

TTF_Font* openFont(const char* file, int pointSize) {
    std::vector<std::uint8_t> bytes;
    FontMetrics metrics;
    char path[PATH_MAX];
    if (!readFile(file, bytes) ||
        !readFontMetrics(bytes.data(), bytes.size(), pointSize, metrics) ||
        realpath(file, path) == nullptr) {
        return nullptr;
    }
    const int pageFont = quorvane_font_open(path, pointSize);
    if (pageFont == 0) {
        return nullptr;
    }
    return new TTF_Font{pageFont, metrics, {}};
}

const DrawnText& drawnText(TTF_Font& font, const char* text) {
    for (auto kept = font.recent.begin(); kept != font.recent.end(); ++kept) {
        if (kept->text == text) {
            if (kept != font.recent.begin()) {
                DrawnText again = std::move(*kept);
                font.recent.erase(kept);
                font.recent.push_front(std::move(again));
            }
            return font.recent.front();
        }
    }
    DrawnText drawn;
    drawn.text = text;
    drawn.width = quorvane_text_width(font.pageFont, text);
    drawn.mask.resize(static_cast<std::size_t>(std::max(drawn.width, 0)) * font.metrics.height);
    quorvane_text_draw(font.pageFont, text, font.metrics.ascent, drawn.mask.data(), drawn.width,
                       font.metrics.height);
    font.recent.push_front(std::move(drawn));
    if (font.recent.size() > KEPT_TEXTS) {
        font.recent.pop_back();
    }
    return font.recent.front();
}

} // namespace

const char* webFontError() {
    return fontError.empty() ? nullptr : fontError.c_str();
}

int TTF_Init() {
    return 0;
}

void TTF_Quit() {}

TTF_Font* TTF_OpenFont(const char* file, int pointSize) {
    TTF_Font* font = file != nullptr ? openFont(file, pointSize) : nullptr;
    if (font == nullptr) {
        fontError = file != nullptr ? file : "";
    }
    return font;
}

void TTF_CloseFont(TTF_Font* font) {
    delete font;
}

SDL_Surface* TTF_RenderText_Solid(TTF_Font* font, const char* text, SDL_Color colour) {
    if (font == nullptr || text == nullptr || *text == '\0') {
        return nullptr;
    }
    const DrawnText& drawn = drawnText(*font, text);
    SDL_Surface* surface = newSurface(drawn.width, font->metrics.height);
    if (surface == nullptr) {
        return nullptr;
    }
    const Uint32 glyph = SDL_MapRGB(surface->format, colour.r, colour.g, colour.b);
    Uint32* pixels = static_cast<Uint32*>(surface->pixels);
    for (std::size_t i = 0; i < drawn.mask.size(); ++i) {
        pixels[i] = drawn.mask[i] != 0 ? glyph : 0;
    }
    // The rest stays see-through: 0 is no colour SDL_MapRGB gives.
    SDL_SetColorKey(surface, SDL_SRCCOLORKEY, 0);
    surface->text = strdup(text);
    return surface;
}
