#pragma once

#include "keys.h"

// Once SDL has started: opens the first game controller SDL shows, if any. sdl12-compat shows
// only the controllers that were there when SDL started, and only in its one controller layout
// when asked for it (init does, unless the player has turned it off: another layout numbers
// the buttons otherwise, so the game then takes no controller).
void openController();

// Lets the controller go, before SDL shuts down.
void closeController();

// The frame's keys: what the keyboard holds, and the game keys the controller holds, read once
// after the event drain has brought both up to date. Without a controller, the keyboard's own.
KeySnapshot frameKeys(KeySnapshot keyboard);
