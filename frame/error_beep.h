// The beep that marks a refused input.
#pragma once

// The refused-input blip through the sound manager when sound and action sounds are on;
// otherwise a 200 Hz tone of 100 ms on the PC speaker.
void ErrorBeep();
