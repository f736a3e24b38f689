// The Tackle Box dialog of the bait shop: the shop's lures by type on the left, the box's
// contents on the right, a unit at a time between them within the box's limits, the lure's
// picture and text below; OK keeps the box, every other way out gives back the one it had.
#pragma once

#include <cstdint>
#include <string>

#include "data/tackle_box.h"
#include "screens/dialog_window.h"

class CUSTOM_COMBO_BOX;
class CUSTOM_LIST;
class LURE_WINDOW;
class TOOLKIT_STRING;
class TOOLKIT_TEXT;
struct RECORD_LIST_ENTRY;

// The dialog's commands (25003 is also the frame's CMD_TACKLE_BOX_OPEN_FILE, 25010 the lure
// picture's redraw).
enum : int32_t {
  CMD_TACKLE_BOX_LURE_TYPE = 25001,
  CMD_TACKLE_BOX_SHOP_LIST = 25002,
  CMD_TACKLE_BOX_FILE = 25003,
  CMD_TACKLE_BOX_CONTENTS = 25004,
  CMD_TACKLE_BOX_ADD = 25005,
  CMD_TACKLE_BOX_REMOVE = 25006,
  CMD_TACKLE_BOX_OK = 25007,
  CMD_TACKLE_BOX_CANCEL = 25008,
  CMD_TACKLE_BOX_HELP = 25009,
  CMD_TACKLE_BOX_FILE_DONE = 25011,  // the file dialog has gone; its result in the raw code
};
// The dialog's help context.
constexpr int32_t TACKLE_BOX_HELP_CONTEXT = 24;
// The mark after the box's name while it differs from its file.
inline constexpr char TACKLE_BOX_CHANGED_MARK[] = " (M)";
// The lure types, by lure category.
extern const char* const g_lure_type_names[8];

// Which list the player used last: the buttons move lures only out of that one.
enum : int32_t { TACKLE_LIST_NONE = 0, TACKLE_LIST_SHOP = 1, TACKLE_LIST_BOX = 2 };

class TACKLE_BOX_DIALOG : public DIALOG_WINDOW {
 public:
  // The dialog over the trip and the main window's lure list; keeps the box as it is now.
  TACKLE_BOX_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, TRIP_STATE* trip,
                    MAIN_WINDOW* main_window);

  // The name field's text: the box's name when it has a file name, and " (M)" while changed.
  std::string NameText() const;
  // Empties the shop list and fills it with the trip's filtered lures.
  void FillShopList();
  // Empties the content list and fills it with the box's items, the selected one current.
  void FillContentList();

  CUSTOM_COMBO_BOX* type_box = nullptr;
  CUSTOM_LIST* shop_list = nullptr;
  TOOLKIT_STRING* name_field = nullptr;
  CUSTOM_LIST* content_list = nullptr;
  TOOLKIT_TEXT* lure_text = nullptr;
  LURE_WINDOW* lure_window = nullptr;
  int32_t last_list = TACKLE_LIST_NONE;
  TACKLE_BOX backup{};         // the box every way out but OK gives back
  int32_t backup_changed = 0;  // and its changed flag, so " (M)" comes back with it
  int32_t lure_count = 0;      // the main window's lure list
  const RECORD_LIST_ENTRY* lures = nullptr;

 protected:
  bool HandleCommand(TOOLKIT_EVENT& event) override;
  // Gives the trip its box back and forgets the selections.
  void ClosingStep() override;

 private:
  void ChooseType();
  void ChooseInList(int32_t list);
  void MoveUnit(int32_t command);
  void FileDialogDone(int32_t file_result);
  void ShowLure(int32_t lure_index);
  void ShowLureText();
};

// Builds the dialog for the main window's trip, centred by the main window.
TACKLE_BOX_DIALOG* BuildTackleBoxDialog(MAIN_WINDOW* main_window);
