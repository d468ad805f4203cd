// The display and the surfaces of the browser's SDL: pixels in the wasm heap, in the one layout
// the canvas takes (SDL.h), blitted by the portable blit and shown with one putImageData a flip.
// The pictures are read from the page's file system and decoded here (portable/bmpImage.*).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "backend.h"
#include "bmpImage.h"
#include "webScreen.h"

// A stdio file behind SDL's read stream: SDL_RWFromFile opens it, and SDL_LoadBMP_RW closes it and
// deletes the wrapper only when its freeSource is not 0.
struct SDL_RWops {
    std::FILE* file;
};

namespace {

// The top byte of each colour SDL_MapRGB gives, so that none of them is 0, the key
// TTF_RenderText_Solid puts on its see-through pixels.
const Uint32 OPAQUE = 0xFF000000u;
// Four bytes a pixel, and SDL 1.2 counts a row's bytes (pitch) in 16 bits.
const int MAX_WIDTH = 0xFFFF / 4;
const char* const DRIVER_NAME = "browser";

// The surface SDL_SetVideoMode made last: the only one SDL_Flip shows, and null again once
// SDL_FreeSurface releases it.
SDL_Surface* display = nullptr;
// The surfaces blitted onto the display in this frame and in the frame flipped last, each once.
std::vector<const SDL_Surface*> blitsThisFrame;
// Swapped in at each SDL_Flip and read through webFlippedBlits; a freed surface's entry becomes
// null instead of being erased, so the order of first blits holds.
std::vector<const SDL_Surface*> blitsFlipped;

// Each surface gets its own format, deleted with it; red in the low byte puts a pixel's bytes in
// memory as red, green, blue, alpha on little-endian wasm, the canvas's ImageData order.
SDL_PixelFormat* newFormat() {
    auto* format = new (std::nothrow) SDL_PixelFormat();
    if (format != nullptr) {
        format->BitsPerPixel = 32;
        format->BytesPerPixel = 4;
        format->Rshift = 0;
        format->Gshift = 8;
        format->Bshift = 16;
        format->Rmask = 0x000000FFu;
        format->Gmask = 0x0000FF00u;
        format->Bmask = 0x00FF0000u;
        format->Amask = 0;
    }
    return format;
}

// A linear search keeps each source once, in the order of its first blit onto the display in this
// frame.
void noteBlitOntoDisplay(const SDL_Surface* source) {
    for (const SDL_Surface* seen : blitsThisFrame) {
        if (seen == source) {
            return;
        }
    }
    blitsThisFrame.push_back(source);
}

// Both lists are cleared of the pointer, so a later surface allocated at the same address is not
// taken for the freed one.
void forgetBlitsOf(const SDL_Surface* surface) {
    for (auto* list : {&blitsThisFrame, &blitsFlipped}) {
        for (const SDL_Surface*& seen : *list) {
            if (seen == surface) {
                seen = nullptr;
            }
        }
    }
}

} // namespace

// Widths above MAX_WIDTH are refused: 16383 pixels make a pitch of 65532 bytes, while 16384 would
// make 65536, which wraps to 0 in 16 bits.
SDL_Surface* newSurface(int width, int height) {
    if (width < 1 || height < 1 || width > MAX_WIDTH) {
        return nullptr;
    }
    auto* surface = new (std::nothrow) SDL_Surface();
    if (surface == nullptr) {
        return nullptr;
    }
    surface->format = newFormat();
    // calloc gives every pixel 0, the see-through black that newSurface promises.
    surface->pixels = std::calloc(static_cast<std::size_t>(width) * height, sizeof(Uint32));
    if (surface->format == nullptr || surface->pixels == nullptr) {
        // refcount is still 0 here, so SDL_FreeSurface's decrement gives -1 and it frees whatever
        // part was made.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    surface->w = width;
    surface->h = height;
    surface->pitch = static_cast<Uint16>(width * sizeof(Uint32));
    surface->clip_rect = {0, 0, static_cast<Uint16>(width), static_cast<Uint16>(height)};
    surface->refcount = 1;
    return surface;
}

// Reads until fread returns 0; ferror then tells a failed read from the end of the file. A
// 150000-byte file takes reads of 65536, 65536 and 18928 bytes, then one of 0.
bool readWholeFile(std::FILE* file, std::vector<std::uint8_t>& bytes) {
    // On the heap: the wasm stack may be as small as 64 KiB.
    std::vector<std::uint8_t> chunk(65536);
    std::size_t read = 0;
    while ((read = std::fread(chunk.data(), 1, chunk.size(), file)) > 0) {
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(read));
    }
    return std::ferror(file) == 0;
}

// Rows are packed (pitch is width times 4), so the plane's stride in pixels is the width.
PixelPlane planeOf(const SDL_Surface* surface) {
    return PixelPlane{static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h,
                      surface->w};
}

const std::vector<const SDL_Surface*>& webFlippedBlits() {
    return blitsFlipped;
}

// A name longer than length - 1 characters is cut short, always ending with a terminator.
char* SDL_VideoDriverName(char* name, int length) {
    if (name == nullptr || length < 1) {
        return nullptr;
    }
    std::snprintf(name, static_cast<std::size_t>(length), "%s", DRIVER_NAME);
    return name;
}

// The canvas opens first; the old display is released only after the new surface exists, so a
// failure keeps the old one.
SDL_Surface* SDL_SetVideoMode(int width, int height, int /*bitsPerPixel*/, Uint32 flags) {
    if (!quorvane_canvas_open(width, height)) {
        return nullptr;
    }
    SDL_Surface* surface = newSurface(width, height);
    if (surface == nullptr) {
        return nullptr;
    }
    // As a desktop window starts: black.
    Uint32* pixels = static_cast<Uint32*>(surface->pixels);
    // Opaque black, not the 0 newSurface gives, which the page would show see-through.
    std::fill(pixels, pixels + width * height, OPAQUE);
    // The canvas stays the page's size, so fullscreen is never reported.
    surface->flags = flags & ~SDL_FULLSCREEN;
    SDL_FreeSurface(display);
    display = surface;
    return display;
}

int SDL_Flip(SDL_Surface* screen) {
    if (screen == nullptr || screen != display) {
        return -1;
    }
    quorvane_canvas_show(static_cast<const Uint32*>(screen->pixels), screen->w, screen->h);
    // The frame's list becomes the flipped one, and the old flipped list's storage is cleared for
    // the next frame.
    blitsFlipped.swap(blitsThisFrame);
    blitsThisFrame.clear();
    return 0;
}

void SDL_WM_SetCaption(const char* /*title*/, const char* /*icon*/) {}

int SDL_WM_ToggleFullScreen(SDL_Surface* /*surface*/) {
    return 0;
}

int SDL_ShowCursor(int /*toggle*/) {
    return SDL_ENABLE;
}

void SDL_FreeSurface(SDL_Surface* surface) {
    // Only the release that takes refcount to 0 frees anything.
    if (surface == nullptr || --surface->refcount > 0) {
        return;
    }
    if (surface == display) {
        display = nullptr;
    }
    forgetBlitsOf(surface);
    std::free(surface->pixels);
    std::free(surface->text);
    delete surface->format;
    delete surface;
}

// Every surface has the same layout, so this is a copy carrying the colour key and whether the key
// is in its pixels.
SDL_Surface* SDL_DisplayFormat(SDL_Surface* surface) {
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Surface* copy = newSurface(surface->w, surface->h);
    if (copy == nullptr) {
        return nullptr;
    }
    std::memcpy(copy->pixels, surface->pixels,
                static_cast<std::size_t>(surface->w) * surface->h * sizeof(Uint32));
    copy->flags = surface->flags & SDL_SRCCOLORKEY;
    copy->format->colorkey = surface->format->colorkey;
    copy->keyInPixels = surface->keyInPixels;
    return copy;
}

Uint32 SDL_MapRGB(const SDL_PixelFormat* /*format*/, Uint8 r, Uint8 g, Uint8 b) {
    // For example r 0x12, g 0x34, b 0x56 give 0xFF563412; the format is ignored since every
    // surface shares one layout.
    return OPAQUE | static_cast<Uint32>(b) << 16 | static_cast<Uint32>(g) << 8 | r;
}

int SDL_SetColorKey(SDL_Surface* surface, Uint32 flag, Uint32 key) {
    if (surface == nullptr) {
        return -1;
    }
    if ((flag & SDL_SRCCOLORKEY) != 0) {
        surface->flags |= SDL_SRCCOLORKEY;
        surface->format->colorkey = key;
        const Uint32* pixels = static_cast<const Uint32*>(surface->pixels);
        const Uint32* end = pixels + static_cast<std::size_t>(surface->w) * surface->h;
        // Scanning once here lets a blit skip the key test when no pixel holds the key.
        surface->keyInPixels = std::find(pixels, end, key) != end ? 1 : 0;
    } else {
        surface->flags &= ~SDL_SRCCOLORKEY;
        surface->format->colorkey = 0;
    }
    return 0;
}

int SDL_BlitSurface(SDL_Surface* source, SDL_Rect* part, SDL_Surface* target, SDL_Rect* place) {
    if (source == nullptr || target == nullptr) {
        return -1;
    }
    PixelRect from;
    if (part != nullptr) {
        from = PixelRect{part->x, part->y, part->w, part->h};
    }
    const bool keyed = (source->flags & SDL_SRCCOLORKEY) != 0 && source->keyInPixels != 0;
    const PixelRect covered =
        blitPixels(planeOf(source), part != nullptr ? &from : nullptr, planeOf(target),
                   place != nullptr ? place->x : 0, place != nullptr ? place->y : 0, keyed,
                   source->format->colorkey);
    // What lands on a surface may be its key.
    target->keyInPixels = 1;
    // As in SDL, place gets back the part of the target the blit covered after clipping.
    if (place != nullptr) {
        *place = SDL_Rect{static_cast<Sint16>(covered.x), static_cast<Sint16>(covered.y),
                          static_cast<Uint16>(covered.w), static_cast<Uint16>(covered.h)};
    }
    // Blits onto the display are noted for webFlippedBlits.
    if (target == display) {
        noteBlitOntoDisplay(source);
    }
    return 0;
}

SDL_RWops* SDL_RWFromFile(const char* file, const char* mode) {
    std::FILE* opened = std::fopen(file, mode);
    if (opened == nullptr) {
        return nullptr;
    }
    return new SDL_RWops{opened};
}

SDL_Surface* SDL_LoadBMP_RW(SDL_RWops* source, int freeSource) {
    if (source == nullptr) {
        return nullptr;
    }
    std::vector<std::uint8_t> bytes;
    const bool whole = readWholeFile(source->file, bytes);
    // The file is closed before decoding, so a bitmap that fails to decode still releases its
    // stream.
    if (freeSource != 0) {
        std::fclose(source->file);
        delete source;
    }
    DecodedImage image;
    if (!whole || !decodeBmp(bytes.data(), bytes.size(), image)) {
        return nullptr;
    }
    SDL_Surface* surface = newSurface(image.width, image.height);
    if (surface != nullptr) {
        std::memcpy(surface->pixels, image.rgba.data(), image.rgba.size());
    }
    return surface;
}
