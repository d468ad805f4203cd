// The browser's SDL_ttf: the font's line metrics read from the font file here
// (portable/fontMetrics.*), its glyphs drawn by the browser from the web font the page made of
// the same file before the game started (mediaPack.js), each pixel thresholded to fully drawn
// or not, as SDL_ttf's solid text is.

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "SDL_ttf.h"
#include "backend.h"
#include "fontMetrics.h"
#include "webScreen.h"

struct _TTF_Font {
    int pageFont;
    FontMetrics metrics;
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
    return new TTF_Font{pageFont, metrics};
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
    const int width = quorvane_text_width(font->pageFont, text);
    const int height = font->metrics.height;
    SDL_Surface* surface = newSurface(width, height);
    if (surface == nullptr) {
        return nullptr;
    }
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(width) * height);
    quorvane_text_draw(font->pageFont, text, font->metrics.ascent, mask.data(), width, height);
    const Uint32 drawn = SDL_MapRGB(surface->format, colour.r, colour.g, colour.b);
    Uint32* pixels = static_cast<Uint32*>(surface->pixels);
    for (std::size_t i = 0; i < mask.size(); ++i) {
        pixels[i] = mask[i] != 0 ? drawn : 0;
    }
    // The rest stays see-through: 0 is no colour SDL_MapRGB gives.
    SDL_SetColorKey(surface, SDL_SRCCOLORKEY, 0);
    surface->text = strdup(text);
    return surface;
}
