#pragma once

// Tells the page what the frame flipped last showed, when that differs from the frame before:
// Module.onGameText(shown) (webLibrary.js), where `shown` lists, in drawing order, each text
// the game blitted onto the screen as {slot, text}, `slot` the name of its text slot (globals.h:
// message1, message2, money, mission1 to mission3, encounter), and each picture as {picture},
// the name of its media file (titlescreen.bmp), each once, at its first blit. The texts are the
// strings the game rendered.
void tellPageWhatFrameShowed();
