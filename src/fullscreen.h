#pragma once

// Switches the window to fullscreen or back. In fullscreen sdl12-compat shows the 640 x 480
// picture as large as the screen allows in its own shape, with black bars beside or below it,
// and the mouse pointer is hidden; back in the window, the window has its size from before.
// Nothing happens when SDL cannot switch.
void toggleFullscreen();

// Whether the player asked to start in fullscreen: QUORVANE_FULLSCREEN set to anything but
// 0 (an empty value counts as not set).
bool fullscreenAsked();
