// The Edit Angler dialog: picks, creates, changes and deletes anglers (a name with a luck
// and a level, each in its angler file and in the main window's angler list).
#pragma once

#include <cstdint>
#include <string>

#include "data/angler_file.h"
#include "screens/dialog_window.h"

class CUSTOM_COMBO_BOX;
class TOOLKIT_BUTTON;
class TOOLKIT_GROUP;
struct RECORD_LIST_ENTRY;

// The dialog's commands.
enum : int32_t {
  CMD_ANGLER_CHOICE = 11501,
  CMD_ANGLER_LUCK_FIRST = 11502,   // 11502-11504: Very Lucky, Lucky, Normal
  CMD_ANGLER_LEVEL_FIRST = 11505,  // 11505-11507: Beginner, Amateur, Professional
  CMD_ANGLER_DELETE = 11508,
  CMD_ANGLER_OK = 11509,
  CMD_ANGLER_CANCEL = 11510,
  CMD_ANGLER_HELP = 11511,
};
// The dialog's help context.
constexpr int32_t ANGLER_HELP_CONTEXT = 5;
// The name shown after a delete when the kept angler is gone.
inline constexpr char ANGLER_FALLBACK_NAME[] = "DEFAULT ANGLER";

class ANGLER_DIALOG : public DIALOG_WINDOW {
 public:
  // The dialog over the trip and the main window's angler list (count and entries, which it
  // changes); keeps the trip's angler as it is now.
  ANGLER_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags, int32_t advanced_flags,
                int32_t help_context, int32_t intro_flag, TRIP_STATE* trip, int32_t* angler_count,
                RECORD_LIST_ENTRY* angler_list);

  // The luck and level the radio groups show (0 to 2 in button order).
  int32_t ChosenLuck() const;
  int32_t ChosenLevel() const;
  // Marks the luck and level buttons of the trip's angler.
  void ShowLuckAndLevel();

  CUSTOM_COMBO_BOX* name_box = nullptr;
  TOOLKIT_GROUP* luck_group = nullptr;
  TOOLKIT_BUTTON* luck_buttons[3] = {};
  TOOLKIT_GROUP* level_group = nullptr;
  TOOLKIT_BUTTON* level_buttons[3] = {};
  ANGLER_PROFILE kept{};    // the angler every close without a completed OK gives back
  bool kept_stale = false;  // a delete took the kept angler's place: the next choice is kept
  int32_t* angler_count;
  RECORD_LIST_ENTRY* anglers;

 protected:
  bool HandleCommand(TOOLKIT_EVENT& event) override;
  // Gives the trip the kept angler back (no angler at all when none is listed).
  void ClosingStep() override;

 private:
  void Choose();
  void Save();
  void Delete();
  void RemoveBoxItem(const char* name);
};

// Builds the dialog for the main window's trip and angler list, centred by the main window.
ANGLER_DIALOG* BuildAnglerDialog(MAIN_WINDOW* main_window);
// "BASE.ANG", the file the questions and errors name.
std::string AnglerFileLabel(const char* base);
