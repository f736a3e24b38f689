// The New Fishing Trip dialog: the angler and site pick lists, the date, start time and
// weather of the trip with their edit dialogs and Random Settings, and the trip's start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "screens/dialog_window.h"
#include "screens/screen_object.h"

class TOOLKIT_COMBO_BOX;
class TOOLKIT_STRING;
struct RECORD_LIST_ENTRY;

// The dialog's commands.
enum : int32_t {
  CMD_NEW_TRIP_EDIT_ANGLER = 11401,
  CMD_NEW_TRIP_EDIT_DATE = 11402,
  CMD_NEW_TRIP_EDIT_TIME = 11403,
  CMD_NEW_TRIP_EDIT_WEATHER = 11404,
  CMD_NEW_TRIP_RANDOM = 11405,
  CMD_NEW_TRIP_OK = 11406,
  CMD_NEW_TRIP_CANCEL = 11407,
  CMD_NEW_TRIP_HELP = 11408,
};
// The comments the angler's level gives when a trip starts (beginner, amateur, professional).
constexpr int32_t SOUND_START_BEGINNER = 500;
constexpr int32_t SOUND_START_AMATEUR = 501;
constexpr int32_t SOUND_START_PROFESSIONAL = 502;
// The dialog's help context.
constexpr int32_t NEW_TRIP_HELP_CONTEXT = 4;

class NEW_TRIP_DIALOG : public DIALOG_WINDOW {
 public:
  // The dialog over the trip and the main window's angler and site lists (not owned); the
  // result is the start menu with the intro, nothing without it.
  NEW_TRIP_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                  int32_t advanced_flags, int32_t help_context, int32_t intro_flag, TRIP_STATE* trip,
                  int32_t angler_count, const RECORD_LIST_ENTRY* angler_list, int32_t site_count,
                  const RECORD_LIST_ENTRY* site_list);

  // Sets the date, time and weather lines from the trip.
  void ShowConditions();

  TOOLKIT_COMBO_BOX* angler_box = nullptr;
  TOOLKIT_COMBO_BOX* site_box = nullptr;
  TOOLKIT_STRING* date_line = nullptr;
  TOOLKIT_STRING* time_line = nullptr;
  TOOLKIT_STRING* weather_line = nullptr;
  int32_t angler_count;
  const RECORD_LIST_ENTRY* anglers;
  int32_t site_count;
  const RECORD_LIST_ENTRY* sites;

 protected:
  bool HandleCommand(TOOLKIT_EVENT& event) override;
  // Takes the angler and site the boxes show into the trip.
  void ClosingStep() override;

 private:
  void Start();
};

// The bracket line from the Random Settings button to the three lines it changes.
class RANDOMLINK_WINDOW : public SCREEN_WINDOW_OBJECT {
 public:
  RANDOMLINK_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height);
  // A bracket opening to the left and a line from its middle to the right edge, in black.
  bool DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) override;
};

// Builds the dialog for the main window's trip and lists, centred by the main window.
NEW_TRIP_DIALOG* BuildNewTripDialog(MAIN_WINDOW* main_window);

// The lines the dialog shows: "June 21", "5:52 a.m.", "Sunny - Hot - Calm". Months outside
// the season count as May and classes outside 0 to 2 as the first.
std::string TripDateText(const TRIP_STATE& trip);
std::string TripTimeText(const TRIP_STATE& trip);
std::string TripWeatherText(const TRIP_STATE& trip);
// The comment of an angler's level.
int32_t StartCommentSound(int32_t level);
