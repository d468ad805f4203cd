#pragma once

// What the files of the web back end share, and the functions of its JavaScript library
// (webLibrary.js) they call.

#include <cstdint>
#include <cstdio>
#include <vector>

#include "SDL.h"
#include "pixelBlit.h"

// A new surface of the display's layout, every pixel 0 (see-through black); null when there is
// no memory for it.
SDL_Surface* newSurface(int width, int height);
PixelPlane planeOf(const SDL_Surface* surface);
// Appends what is left of `file` to `bytes`; false when a read fails.
bool readWholeFile(std::FILE* file, std::vector<std::uint8_t>& bytes);

// Input: taken at SDL_Init and given back at SDL_Quit.
void startInput();
void stopInput();
// The controller, from SDL_JoystickOpen to SDL_JoystickClose or SDL_Quit: read in every frame
// (SDL_PollEvent). While the page is away (without the focus, or hidden) it holds nothing.
void stopController();
void readFrameController();
void setControllerAway(bool away);

extern "C" {
// The page's canvas, sized to the display surface; false without a 2D canvas.
int quorvane_canvas_open(int width, int height);
// Puts `pixels` (the display's layout, width x height) on the canvas, then tells the page.
void quorvane_canvas_show(const Uint32* pixels, int width, int height);
// The page's touch buttons reach quorvaneTouchKey while `open`.
void quorvane_touch_keys(int open);
// The page's web font made from the font file at `path`: an id above 0, or 0 when the page has
// none from that file.
int quorvane_font_open(const char* path, int pixelsPerEm);
// The width in pixels of `text` drawn in the font.
int quorvane_text_width(int font, const char* text);
// Draws `text` with its baseline at row `baseline` into `mask` (width x height bytes, one a
// pixel), 1 where a pixel of a glyph is and 0 elsewhere.
void quorvane_text_draw(int font, const char* text, int baseline, std::uint8_t* mask, int width,
                        int height);
}
