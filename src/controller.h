#pragma once

#include "keys.h"

// Once SDL has started: opens the first game controller SDL shows, if any. sdl12-compat shows
// only the controllers there when SDL started, and in its one controller layout only when asked
// for it, as init asks unless the player has turned it off; in another layout the buttons have
// other numbers, so the game then takes no controller.
void openController();

// Lets the controller go, before SDL shuts down.
void closeController();

// The frame's keys: what the keyboard holds, and the game keys the controller holds, read once
// after the event drain has brought both up to date (a controller pulled out holds nothing).
// Without a controller, the keyboard's own snapshot.
KeySnapshot frameKeys(KeySnapshot keyboard);
