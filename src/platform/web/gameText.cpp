/*
 * Turns the surfaces that webFlippedBlits reports for the flipped frame into a list of named
 * entries (text slots with their text, pictures by file name), skipping surfaces that are null or
 * match neither table. It compares that list with the one sent last time and calls the page's
 * begin, text or picture, and end hooks only when the two differ.
 */
#include "gameText.h"

#include <cstring>
#include <string>
#include <vector>

#include "globals.h"
#include "webScreen.h"

extern "C" {
void quorvane_shown_begin();
void quorvane_shown_text(const char* slot, const char* text);
void quorvane_shown_picture(const char* name);
void quorvane_shown_end();
}

namespace {

// A text slot's name with its text, or a picture's file name with no slot.
struct Shown {
    const char* slot;
    std::string what;

    // Slot names compare by pointer, so two text entries match only when they come from the same
    // textSlots entry. Picture entries both have a null slot and compare by file name.
    bool operator==(const Shown& other) const { return slot == other.slot && what == other.what; }
};

// Starts empty, so the first frame that blits any named surface is always sent.
std::vector<Shown> shownBefore;

// Text slots are searched before image files, so a surface found in both is named as text. A text
// surface with null text is named with an empty string.
bool nameOf(const SDL_Surface* surface, Shown& shown) {
    for (const TextSlot& slot : textSlots) {
        if (*slot.surface == surface) {
            shown = Shown{slot.name, surface->text != nullptr ? surface->text : ""};
            return true;
        }
    }
    for (const ImageFile& image : imageFiles) {
        if (*image.surface == surface) {
            // Only the part after the last '/' is kept: "media/a.bmp" becomes "a.bmp", and a path
            // with no slash stays whole.
            const char* slash = std::strrchr(image.path, '/');
            shown = Shown{nullptr, slash != nullptr ? slash + 1 : image.path};
            return true;
        }
    }
    return false;
}

} // namespace

void tellPageWhatFrameShowed() {
    std::vector<Shown> shown;
    for (const SDL_Surface* surface : webFlippedBlits()) {
        Shown named;
        if (surface != nullptr && nameOf(surface, named)) {
            shown.push_back(named);
        }
    }
    if (shown == shownBefore) {
        return;
    }
    quorvane_shown_begin();
    for (const Shown& entry : shown) {
        if (entry.slot != nullptr) {
            quorvane_shown_text(entry.slot, entry.what.c_str());
        } else {
            quorvane_shown_picture(entry.what.c_str());
        }
    }
    quorvane_shown_end();
    // Kept only after the hooks have run, for the next frame's comparison.
    shownBefore = std::move(shown);
}
