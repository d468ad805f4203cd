#pragma once

// The browser build's SDL 1.2: the types, values and calls of SDL 1.2 that the game's sources
// use, with SDL 1.2's names and numbers, implemented by the web back end beside this header
// (first on the browser build's include path). Every surface has the one pixel layout the
// canvas takes: 32 bits, red in the lowest byte, then green and blue; the top byte, unused by
// SDL, is the canvas's alpha and always 255 in what SDL_MapRGB gives.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint8_t Uint8;
typedef int16_t Sint16;
typedef uint16_t Uint16;
typedef uint32_t Uint32;

// SDL_Init's subsystems.
#define SDL_INIT_VIDEO 0x00000020
#define SDL_INIT_JOYSTICK 0x00000200
#define SDL_INIT_EVERYTHING 0x0000FFFF

// Surface flags.
#define SDL_SWSURFACE 0x00000000
#define SDL_SRCCOLORKEY 0x00001000
#define SDL_RLEACCEL 0x00004000
#define SDL_DOUBLEBUF 0x40000000
#define SDL_FULLSCREEN 0x80000000

// SDL_ShowCursor's and SDL_JoystickEventState's answers and requests.
#define SDL_QUERY -1
#define SDL_DISABLE 0
#define SDL_ENABLE 1

typedef struct SDL_Rect {
    Sint16 x, y;
    Uint16 w, h;
} SDL_Rect;

typedef struct SDL_Color {
    Uint8 r;
    Uint8 g;
    Uint8 b;
    Uint8 unused;
} SDL_Color;

typedef struct SDL_PixelFormat {
    Uint8 BitsPerPixel;
    Uint8 BytesPerPixel;
    Uint8 Rshift, Gshift, Bshift;
    Uint32 Rmask, Gmask, Bmask, Amask;
    // The surface's see-through colour, with SDL_SRCCOLORKEY among its flags.
    Uint32 colorkey;
} SDL_PixelFormat;

typedef struct SDL_Surface {
    Uint32 flags;
    SDL_PixelFormat* format;
    int w, h;
    Uint16 pitch;
    void* pixels;
    SDL_Rect clip_rect;
    int refcount;
    // The web back end's own: what a surface of TTF_RenderText_Solid says (null for others),
    // and whether any of its pixels is its colour key (a blit leaves out none otherwise).
    char* text;
    int keyInPixels;
} SDL_Surface;

// The key codes the game names, as SDL 1.2 numbers them: letters and digits are their
// lower-case ASCII codes.
typedef enum {
    SDLK_UNKNOWN = 0,
    SDLK_RETURN = 13,
    SDLK_1 = 49,
    SDLK_2 = 50,
    SDLK_3 = 51,
    SDLK_a = 97,
    SDLK_UP = 273,
    SDLK_DOWN = 274,
    SDLK_RIGHT = 275,
    SDLK_LEFT = 276,
    SDLK_F11 = 292,
    SDLK_LAST = 323
} SDLKey;

typedef enum { KMOD_NONE = 0x0000, KMOD_LALT = 0x0100, KMOD_RALT = 0x0200 } SDLMod;
#define KMOD_ALT (KMOD_LALT | KMOD_RALT)

typedef struct SDL_keysym {
    Uint8 scancode;
    SDLKey sym;
    SDLMod mod;
    Uint16 unicode;
} SDL_keysym;

// Event types.
#define SDL_NOEVENT 0
#define SDL_KEYDOWN 2
#define SDL_KEYUP 3
#define SDL_QUIT 12

typedef struct SDL_KeyboardEvent {
    Uint8 type;
    Uint8 which;
    Uint8 state;
    SDL_keysym keysym;
} SDL_KeyboardEvent;

typedef struct SDL_QuitEvent {
    Uint8 type;
} SDL_QuitEvent;

typedef union SDL_Event {
    Uint8 type;
    SDL_KeyboardEvent key;
    SDL_QuitEvent quit;
} SDL_Event;

typedef struct SDL_RWops SDL_RWops;
typedef struct _SDL_Joystick SDL_Joystick;

// Start-up and shutdown: SDL_Init starts the counter of SDL_GetTicks and takes the page's keys,
// focus and controllers; SDL_Quit lets them go again. Both may be called more than once.
int SDL_Init(Uint32 flags);
void SDL_Quit(void);
Uint32 SDL_GetTicks(void);
// Blocks for `ms` milliseconds, as SDL does; the browser's frames are paced otherwise
// (emscripten_set_main_loop), so the web entry never calls it.
void SDL_Delay(Uint32 ms);

// The display: the page's canvas. A flip puts the display surface's pixels on it. The browser
// has no window of the game's own: no caption, no switch to fullscreen (the page offers its
// own), no pointer to hide.
char* SDL_VideoDriverName(char* name, int length);
SDL_Surface* SDL_SetVideoMode(int width, int height, int bitsPerPixel, Uint32 flags);
int SDL_Flip(SDL_Surface* screen);
void SDL_WM_SetCaption(const char* title, const char* icon);
int SDL_WM_ToggleFullScreen(SDL_Surface* surface);
int SDL_ShowCursor(int toggle);

// Surfaces in the wasm heap, blitted as SDL 1.2 blits them: clipped to both surfaces, and
// without the pixels of the source's colour key when it has one.
void SDL_FreeSurface(SDL_Surface* surface);
SDL_Surface* SDL_DisplayFormat(SDL_Surface* surface);
Uint32 SDL_MapRGB(const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b);
int SDL_SetColorKey(SDL_Surface* surface, Uint32 flag, Uint32 key);
int SDL_BlitSurface(SDL_Surface* source, SDL_Rect* part, SDL_Surface* target, SDL_Rect* place);

// Files of the page's file system (the unpacked media), and the BMP pictures among them.
SDL_RWops* SDL_RWFromFile(const char* file, const char* mode);
SDL_Surface* SDL_LoadBMP_RW(SDL_RWops* source, int freeSource);

// The game's keys as held in the frame: SDL_PollEvent brings the snapshot that SDL_GetKeyState
// gives up to date once a frame, and has no events to tell (the page has no window to close).
int SDL_PollEvent(SDL_Event* event);
Uint8* SDL_GetKeyState(int* numkeys);

// One joystick, the browser's game controller: see joystick.cpp.
int SDL_NumJoysticks(void);
SDL_Joystick* SDL_JoystickOpen(int index);
void SDL_JoystickClose(SDL_Joystick* joystick);
int SDL_JoystickEventState(int state);
Uint8 SDL_JoystickGetButton(SDL_Joystick* joystick, int button);
Sint16 SDL_JoystickGetAxis(SDL_Joystick* joystick, int axis);

#ifdef __cplusplus
}
#endif
