/*
 * Turns the day clock's elapsed milliseconds into the dial's hour and minute and the HUD status
 * line, ends the day through the global game mode when money runs out, and writes the game-over
 * lines.
 */
#include "play/dayClock.h"

#include "gameGlobals.h"

const int MS_PER_GAME_MINUTE = 2000;
const int GAMEOVER_FRAMES = 300;
const int DIAL_HOURS = 12;

// Deliberate oddity, see docs/quirks.md#dial-drops-twelve-once
int dialHour(int hour) {
    return hour <= DIAL_HOURS ? hour : hour - DIAL_HOURS;
}

void updateDayClock(PlayState& state, int dayClockMs) {
    // Two seconds make one game minute: 250000 ms is 125 minutes, 2 hours and 5 minutes, so hour
    // 13, shown as 1:05.
    const int totalMinutes = dayClockMs / MS_PER_GAME_MINUTE;
    state.elapsedHours = totalMinutes / 60;
    state.clockMinute = totalMinutes % 60;
    state.clockHour = dialHour(DAY_START_HOUR + state.elapsedHours);
    state.statusLine.clear();
    state.statusLine.append("Currently in ")
        .append(state.activeDistricts[state.currentDistrict])
        .append(" at ")
        .append(state.clockHour)
        .append(state.clockMinute <= 9 ? ":0" : ":")
        .append(state.clockMinute);
}

// Deliberate oddity, see docs/quirks.md#money-below-zero
void checkEndOfDay(PlayState& state) {
    if (state.money <= 0) {
        gameMode = MODE_END;
        gameoverTimer = GAMEOVER_FRAMES;
    }
}

void writeDaySummary(PlayState& state) {
    state.statusLine.clear();
    state.promptLine.clear();
    // Deliberate oddity, see docs/quirks.md#errands-plural
    state.statusLine.append("You completed ").append(state.errandsCompleted).append(" errands!");
    state.promptLine.append("Your day ended with $").append(state.money).append(".00 left.");
}
