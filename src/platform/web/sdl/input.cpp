// The browser's keys for the game: the keyboard and the page's touch buttons, through
// emscripten/html5.h, into the one key snapshot that SDL_GetKeyState gives, brought up to date
// once a frame (SDL_PollEvent) as on the desktop. The page keeps every key but the game's own
// (keys.h), and the arrows, so that no arrow scrolls the page; with Ctrl, Alt or Meta held, a key
// is the page's too. Losing the focus or being hidden lets go of every key.

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>

#include "backend.h"
#include "keys.h"
#include "tapLatch.h"

namespace {

// DOM key codes, as KeyboardEvent.keyCode gives them.
const unsigned DOM_LEFT = 37;
const unsigned DOM_UP = 38;
const unsigned DOM_RIGHT = 39;
const unsigned DOM_DOWN = 40;
const unsigned DOM_DIGIT_0 = 48;
const unsigned DOM_DIGIT_9 = 57;
const unsigned DOM_A = 65;
const unsigned DOM_Z = 90;

Uint8 keyboard[SDLK_LAST];
TapLatch touch(SDLK_LAST);
// The frame's snapshot.
Uint8 frameKeys[SDLK_LAST];
bool listening = false;

// SDL 1.2's key for a DOM key code: letters and digits are their lower-case ASCII codes.
int sdlKey(unsigned domKey) {
    switch (domKey) {
    case DOM_LEFT:
        return SDLK_LEFT;
    case DOM_UP:
        return SDLK_UP;
    case DOM_RIGHT:
        return SDLK_RIGHT;
    case DOM_DOWN:
        return SDLK_DOWN;
    default:
        break;
    }
    if (domKey >= DOM_DIGIT_0 && domKey <= DOM_DIGIT_9) {
        return static_cast<int>(domKey);
    }
    if (domKey >= DOM_A && domKey <= DOM_Z) {
        return static_cast<int>(domKey - DOM_A + 'a');
    }
    return SDLK_UNKNOWN;
}

bool gameKey(int key) {
    return std::any_of(std::begin(GAME_KEYS), std::end(GAME_KEYS),
                       [key](const NamedKey& named) { return named.key == key; });
}

// The keys the game takes from the page.
bool heldBack(int key) {
    return gameKey(key) || (key >= SDLK_UP && key <= SDLK_LEFT);
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* /*userData*/) {
    const int key = sdlKey(static_cast<unsigned>(event->keyCode));
    if (!heldBack(key)) {
        return EM_FALSE;
    }
    if (type == EMSCRIPTEN_EVENT_KEYUP) {
        keyboard[key] = 0;
        return EM_TRUE;
    }
    if (event->ctrlKey || event->altKey || event->metaKey) {
        return EM_FALSE;
    }
    keyboard[key] = 1;
    return EM_TRUE;
}

void letGoOfEverything() {
    std::fill(std::begin(keyboard), std::end(keyboard), 0);
    touch.letGoOfAll();
    setControllerAway(true);
}

EM_BOOL onBlur(int /*type*/, const EmscriptenFocusEvent* /*event*/, void* /*userData*/) {
    letGoOfEverything();
    return EM_FALSE;
}

EM_BOOL onFocus(int /*type*/, const EmscriptenFocusEvent* /*event*/, void* /*userData*/) {
    setControllerAway(false);
    return EM_FALSE;
}

EM_BOOL onVisibility(int /*type*/, const EmscriptenVisibilityChangeEvent* event,
                     void* /*userData*/) {
    if (event->hidden) {
        letGoOfEverything();
    }
    return EM_FALSE;
}

void listen(bool on) {
    const auto keys = on ? onKey : nullptr;
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, keys);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, keys);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE,
                                 on ? onBlur : nullptr);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE,
                                  on ? onFocus : nullptr);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, on ? onVisibility : nullptr);
    quorvane_touch_keys(on ? 1 : 0);
    listening = on;
}

// The frame's snapshot: the keyboard's keys and the touch buttons' taken since the last frame.
void readFrameKeys() {
    for (std::size_t key = 0; key < touch.size(); ++key) {
        frameKeys[key] = keyboard[key] != 0 || touch.held(key) ? 1 : 0;
    }
    touch.finishReading();
}

} // namespace

// The page's touch buttons: `name` is the button's key as keys.h names it (GAME_KEYS: "LEFT",
// "RIGHT", "UP", "A", "1", "2", "3"), `held` 1 when its first finger takes it and 0 when its
// last lets go; the page calls it as Module.touchKey(name, held) (webLibrary.js). A tap counts in
// the game's next frame even when the finger is gone before it (portable/tapLatch.h).
extern "C" EMSCRIPTEN_KEEPALIVE void quorvaneTouchKey(const char* name, int held) {
    for (const NamedKey& named : GAME_KEYS) {
        if (std::strcmp(named.name, name) != 0) {
            continue;
        }
        if (held != 0) {
            touch.take(static_cast<std::size_t>(named.key));
        } else {
            touch.letGo(static_cast<std::size_t>(named.key));
        }
    }
}

void startInput() {
    if (!listening) {
        listen(true);
    }
}

void stopInput() {
    if (listening) {
        listen(false);
        letGoOfEverything();
        stopController();
    }
}

int SDL_PollEvent(SDL_Event* /*event*/) {
    readFrameKeys();
    readFrameController();
    return 0;
}

Uint8* SDL_GetKeyState(int* numkeys) {
    if (numkeys != nullptr) {
        *numkeys = SDLK_LAST;
    }
    return frameKeys;
}
