// The player's input while the intro plays: nothing typed or clicked then is kept for the
// start menu, but an exit request ends the program as soon as the intro's current step ends.
#pragma once

#include <cstdint>

// Forgets an exit request of an earlier intro; called as the intro starts.
void BeginIntroInput();
// Takes what the player did so far: the keyboard and mouse devices read it as always
// (Ctrl+C and Ctrl+Break become EVT_EXIT, the window's close button EVT_CLOSE_REQUEST, both
// at the front of the queue), and the key, mouse and menu events they gave are dropped.
// True once an exit request waits, so the intro stops.
bool TakeIntroInput();
// Waits `ms` milliseconds as the intro's steps do, then takes the input; true when the intro
// is to stop for an exit request.
bool IntroWait(int32_t ms);
// True when an exit request arrived since the intro started.
bool IntroLeaving();
