// The Equipment dialog: the lure or live bait from the tackle box, the rod, and the reel with
// its line that the angler fishes with. A lure is tied on only on the water, nothing changes
// while the lure is in it, and every change costs game time by the angler's level.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_time.h"
#include "screens/dialog_window.h"

class CUSTOM_COMBO_BOX;
class LURE_WINDOW;
class TOOLKIT_COMBO_BOX;
struct RECORD_LIST_ENTRY;

// The dialog's commands (20005 is the lure picture's redraw).
enum : int32_t {
  CMD_EQUIPMENT_LURE = 20001,
  CMD_EQUIPMENT_OK = 20002,
  CMD_EQUIPMENT_CANCEL = 20003,
  CMD_EQUIPMENT_HELP = 20004,
  CMD_EQUIPMENT_REEL = 20006,
  CMD_EQUIPMENT_LINE = 20007,
};
// The dialog's help context.
constexpr int32_t EQUIPMENT_HELP_CONTEXT = 17;
// The buddy's word when the dialog opens on the water with an empty tackle box.
constexpr int32_t SOUND_EMPTY_TACKLE_BOX = 547;
// The first entry of the lure list.
inline constexpr char EQUIPMENT_NO_LURE[] = "No Lure Attached";
// The refusal of a lure off the water (the blanks place the lines).
inline constexpr char EQUIPMENT_WAIT_LINE_1[] = "          Wait until you are on the water";
inline constexpr char EQUIPMENT_WAIT_LINE_2[] = "          to attach the lure!";

// Hundredths of game time a change of equipment takes the angler of a level: 12000 for a
// beginner, 9000 for an amateur, 6000 for a professional.
int32_t EquipmentChangeTime(int32_t level);

// The four selections of the trip the dialog changes, in the trip's order.
struct EQUIPMENT_CHOICE {
  int32_t lure, rod, reel, line;
  bool operator==(const EQUIPMENT_CHOICE& other) const = default;
};

class EQUIPMENT_DIALOG : public DIALOG_WINDOW {
 public:
  // The dialog over the trip opened in `place_mode`; `may_apply` is 0 when the lure is in the
  // water and nothing may change. Keeps the trip's choice as it is now.
  EQUIPMENT_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, TRIP_STATE* trip, MAIN_WINDOW* main_window,
                   int32_t place_mode, int32_t may_apply);

  // The trip's four selections now.
  EQUIPMENT_CHOICE TripChoice() const;

  CUSTOM_COMBO_BOX* lure_box = nullptr;
  TOOLKIT_COMBO_BOX* rod_box = nullptr;
  CUSTOM_COMBO_BOX* reel_box = nullptr;
  CUSTOM_COMBO_BOX* line_box = nullptr;
  LURE_WINDOW* lure_window = nullptr;
  int32_t lure_count = 0;  // the main window's lure list
  const RECORD_LIST_ENTRY* lures = nullptr;
  int32_t reel_count = 0;    // reels and lines listed, as many of each
  TOOLKIT_TIME entry_time;   // the game time when the dialog was made
  int32_t place_mode;        // the place it was opened in
  int32_t may_apply;         // 0 on the fishing screen with the lure in the water
  EQUIPMENT_CHOICE saved{};  // what every way out but OK gives back

 protected:
  bool HandleCommand(TOOLKIT_EVENT& event) override;
  // Gives the trip the saved selections back.
  void ClosingStep() override;

 private:
  void ChooseLure();
  void CoupleReelAndLine(int32_t command);
  void Accept();
  int32_t ComboLure() const;
};

// Builds the dialog for the main window's trip in its place, centred by the main window.
EQUIPMENT_DIALOG* BuildEquipmentDialog(MAIN_WINDOW* main_window);
