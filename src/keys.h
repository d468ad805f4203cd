#pragma once

#include <SDL.h>

// The keyboard state of one frame, one byte a key, non-zero while the key is held.
using KeySnapshot = const Uint8*;

// The keys the game reads, as indices into the snapshot.
const int KEY_UP = SDLK_UP;
const int KEY_LEFT = SDLK_LEFT;
const int KEY_RIGHT = SDLK_RIGHT;
const int KEY_A = SDLK_a;
const int KEY_1 = SDLK_1;
const int KEY_2 = SDLK_2;
const int KEY_3 = SDLK_3;

// The game's keys by name: the web page's touch buttons carry these names, and in the browser
// the game takes these keys (and the arrows) from the page.
struct NamedKey {
    const char* name;
    int key;
};
const NamedKey GAME_KEYS[] = {{"LEFT", KEY_LEFT}, {"RIGHT", KEY_RIGHT}, {"UP", KEY_UP},
                              {"A", KEY_A},       {"1", KEY_1},         {"2", KEY_2},
                              {"3", KEY_3}};

// The number of entries of a snapshot, for snapshots made by hand.
const int KEY_SNAPSHOT_SIZE = SDLK_LAST;

// Deliberate oddity, see docs/quirks.md#keys-read-as-held
inline bool held(KeySnapshot keys, int key) {
    return keys[key] != 0;
}

// F11, and Enter with Alt held, switch between the window and fullscreen: keys of the window,
// not of the game, taken from the key-down event so that a held key switches once.
inline bool togglesFullscreen(const SDL_keysym& key) {
    return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT) != 0);
}
