#pragma once

#include "keys.h"
#include "play/PlayState.h"

// A random store that stands somewhere and is no other errand's target; marks it taken.
int pickErrandStore(PlayState& state);

// The three errands of the start of the day: a message in each slot but the appointment's,
// which gets the first appointment.
void drawInitialErrands(PlayState& state);

// UP opens and closes the mail view; in it, the number keys skip an errand for a fee.
void handleMailKeys(PlayState& state, KeySnapshot keys);

// The errand actions of the A key.
void deliverMessage(PlayState& state);
void startMeeting(PlayState& state);
void endMeeting(PlayState& state);

// Keeps the awaited appointment when the dial shows its hour and minute.
void checkMeetingTime(PlayState& state);

// Gives every done errand slot a new errand of its kind.
void replaceCompletedErrand(PlayState& state);

void tickCompletionBanner(PlayState& state);

// Writes the three lines of the mail view.
void composeErrandLines(PlayState& state);

// True when the player stands in front of the store of errand slot `slot`.
bool atErrandStore(const PlayState& state, int slot);
