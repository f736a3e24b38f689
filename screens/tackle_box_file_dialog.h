// The Tackle Box File dialog: a new box, or the boxes saved in EQUIPMT opened, saved and
// deleted by the player's names; it tells the Tackle Box dialog how it ended.
#pragma once

#include <cstdint>
#include <string>

#include "screens/dialog_window.h"

class CUSTOM_LIST;
class TOOLKIT_STRING;
struct RECORD_LIST;
struct TACKLE_BOX;

// The dialog's commands; New, Open, Save and Cancel are also its results.
enum : int32_t {
  CMD_TACKLE_BOX_FILE_LIST = 25101,
  CMD_TACKLE_BOX_FILE_NEW = 25102,
  CMD_TACKLE_BOX_FILE_OPEN = 25103,
  CMD_TACKLE_BOX_FILE_SAVE = 25104,
  CMD_TACKLE_BOX_FILE_DELETE = 25105,
  CMD_TACKLE_BOX_FILE_CANCEL = 25106,
  CMD_TACKLE_BOX_FILE_HELP = 25107,
};
// The dialog's help context.
constexpr int32_t TACKLE_BOX_FILE_HELP_CONTEXT = 25;
// The refusal of a name no file can be made of.
inline constexpr char TACKLE_BOX_INVALID_NAME[] = "Tackle box name is invalid!";

// True unless the box was reset ("+", a new box, has its name until it is saved).
bool TackleBoxHasFileName(const TACKLE_BOX& box);
// "BASE.TAC", the file the questions and errors name.
std::string TackleBoxFileLabel(const char* base);

class TACKLE_BOX_FILE_DIALOG : public DIALOG_WINDOW {
 public:
  // The dialog over the trip's box and the main window's list of saved boxes (which it changes).
  TACKLE_BOX_FILE_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, TRIP_STATE* trip,
                         RECORD_LIST* saved_boxes);

  // Empties the list and fills it with the saved boxes' descriptions.
  void FillList();

  TOOLKIT_STRING* name_field = nullptr;
  CUSTOM_LIST* list = nullptr;
  int32_t file_result = CMD_TACKLE_BOX_FILE_CANCEL;  // told to the Tackle Box dialog at removal
  RECORD_LIST* boxes;

 protected:
  bool HandleCommand(TOOLKIT_EVENT& event) override;
  // Posts CMD_TACKLE_BOX_FILE_DONE with the result in the raw code.
  void ClosingStep() override;

 private:
  void Open();
  void Save();
  void Delete();
};

// Builds the dialog for the main window's trip and saved boxes, centred by the main window.
TACKLE_BOX_FILE_DIALOG* BuildTackleBoxFileDialog(MAIN_WINDOW* main_window);
