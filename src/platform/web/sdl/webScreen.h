#pragma once

// What the web back end tells the browser build's entry beyond SDL's calls, for the page: what
// a frame showed, and why the game could not start.

#include <vector>

#include "SDL.h"

// The surfaces blitted onto the display surface in the frame flipped last, each once, in the
// order of its first blit there; null for one released since.
const std::vector<const SDL_Surface*>& webFlippedBlits();

// The font file that TTF_OpenFont could not open (as the game named it), or null.
const char* webFontError();
