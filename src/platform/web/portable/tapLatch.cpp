/*
 * take sets a key's unread flag only when the key was not already down, so repeated takes during
 * one hold count once; finishReading clears those flags.
 */
#include "tapLatch.h"

#include <algorithm>

void TapLatch::take(std::size_t index) {
    if (!down[index]) {
        down[index] = true;
        unread[index] = true;
    }
}

void TapLatch::letGo(std::size_t index) {
    down[index] = false;
}

void TapLatch::letGoOfAll() {
    std::fill(down.begin(), down.end(), false);
    std::fill(unread.begin(), unread.end(), false);
}

void TapLatch::finishReading() {
    std::fill(unread.begin(), unread.end(), false);
}
