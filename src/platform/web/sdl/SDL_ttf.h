#pragma once

// The browser build's SDL_ttf 2.0: the calls the game makes, implemented by the web back end
// (ttf.cpp) with the browser drawing the glyphs from the font file.

#include "SDL.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _TTF_Font TTF_Font;

int TTF_Init(void);
void TTF_Quit(void);
// The font file's line metrics are read by the back end itself; the glyphs are the page's web
// font made from the same file before the game started. Null when either fails.
TTF_Font* TTF_OpenFont(const char* file, int pointSize);
void TTF_CloseFont(TTF_Font* font);
// A surface as high as the font's line with the glyphs on its baseline, each pixel fully the
// colour or see-through; null for an empty text.
SDL_Surface* TTF_RenderText_Solid(TTF_Font* font, const char* text, SDL_Color colour);

#ifdef __cplusplus
}
#endif
