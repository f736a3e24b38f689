// The fishing screen's small dialogs: the Catch dialog with the catch's picture and lines
// (Keep, Release, the catches button, Snap Shot, Help), the Practice notice and the Garbage
// Catch notice, each with the pose sequence and the comment of its catch.
#pragma once

#include <cstdint>

#include "screens/dialog_window.h"
#include "screens/screen_object.h"

class TROPHY_TABLE;
class CUSTOM_STRING;

// The dialogs' commands.
enum : int32_t {
  CMD_CATCH_KEEP = 20701,
  CMD_CATCH_RELEASE = 20702,
  CMD_CATCH_CATCHES = 20703,
  CMD_CATCH_HELP = 20704,
  CMD_CATCH_SNAPSHOT = 20706,
  CMD_CATCH_PICTURE_REDRAW = 20105,
  CMD_GARBAGE_CONTINUE = 26002,  // the notices' buttons, which close them
  CMD_PRACTICE_OK = 26003,
};
constexpr int32_t CATCH_HELP_CONTEXT = 26;
// The catch pictures' page and palette buffer.
constexpr int32_t CATCH_PICTURE_PAGE = 5, CATCH_PALETTE_BUFFER = 4;

// The comment after a catch: the record comment of species 1..5 for a first place (second
// place when a kept fish of the species weighs as much), 550 for another place, 548/549 for a
// trophy species over 24 oz, 557..559 under 8 oz, else -1.
int32_t CatchComment(int32_t species, int32_t ounces, int32_t place, int32_t heaviest_kept, int32_t draw);

// The species picture "<cc>WIN.TWI" of a catch, loaded onto page 5 with its colours.
class CATCH_WINDOW : public SCREEN_WINDOW_OBJECT {
 public:
  CATCH_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height);
  // Loads the picture of `species` (its colours 203-239 into buffer 4 and the display).
  void SetCatch(int32_t species);
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  bool DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) override;
  int32_t species = -1;
  int32_t loaded = 0;  // 1 when the picture is on the page
};

class CATCH_DIALOG : public DIALOG_WINDOW {
 public:
  CATCH_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags, int32_t advanced_flags,
               int32_t help_context, TRIP_STATE* trip, MAIN_WINDOW* main_window, TOOLKIT_WINDOW_OBJECT* place,
               SCENE* scene, TOOLKIT_WINDOW_OBJECT* view, TROPHY_TABLE* trophies, int32_t animate);
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  // Fills the four lines from the pending catch.
  void FillLines();

  CATCH_WINDOW* picture = nullptr;
  CUSTOM_STRING* lines[4] = {};
  TOOLKIT_WINDOW_OBJECT* place;
  TOOLKIT_WINDOW_OBJECT* view;
  TROPHY_TABLE* trophies;
  int32_t animate;

 protected:
  bool HandleCommand(TOOLKIT_EVENT& event) override;

 private:
  void Start();
};

class GARBAGE_CATCH_DIALOG : public DIALOG_WINDOW {
 public:
  GARBAGE_CATCH_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, TRIP_STATE* trip,
                       MAIN_WINDOW* main_window, TOOLKIT_WINDOW_OBJECT* place, SCENE* scene,
                       TOOLKIT_WINDOW_OBJECT* view);
  TOOLKIT_WINDOW_OBJECT* place;
  TOOLKIT_WINDOW_OBJECT* view;

 protected:
  bool HandleCommand(TOOLKIT_EVENT& event) override;
};

class PRACTICE_DIALOG : public DIALOG_WINDOW {
 public:
  PRACTICE_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height);

 protected:
  bool HandleCommand(TOOLKIT_EVENT& event) override;
};

// The dialogs for 10282 (Catch, animated), 10283 (Catch again), 10284 and 10285; null else.
TOOLKIT_WINDOW_OBJECT* BuildCatchDialog(MAIN_WINDOW* main_window, int32_t id);
