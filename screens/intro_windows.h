// The builder of the program's first screens (logo, intro, start menu), the intro sequence
// the main window runs for its intro commands, and their connection to the main window.
#pragma once

#include <cstdint>

class MAIN_WINDOW;
class TOOLKIT_WINDOW_OBJECT;

// Window ids of the intro screens (the logo and the start menu are WIN_LOGO and
// WIN_START_MENU of the main window's table).
enum : int32_t {
  WIN_INTRO_ANIMATED = 10202,
  WIN_INTRO_STILL = 10204,
};

// Plays a sound of the first screens (volume 32768) through the sound manager's screen gate,
// a preloaded effect by its variable; the voice, or -1 while sound is off.
int32_t ScreenPlaySound(int32_t number, int32_t loop);

// The palette buffer the logo and the intro pictures load into (palette buffer 4).
struct RGB_PALETTE;
RGB_PALETTE* IntroPalette();

// Builds the window of an id from 10201 to 10204 (null for other ids).
TOOLKIT_WINDOW_OBJECT* BuildIntroWindows(MAIN_WINDOW* main_window, int32_t id);
// Shows the intro (10015 animated, 10016 still) and puts the start menu over it.
void ShowIntro(MAIN_WINDOW* main_window, int32_t command);
// Connects the builder and ShowIntro to the main window's factory and routing table.
void InstallIntroWindows();
