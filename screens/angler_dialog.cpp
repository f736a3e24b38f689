// The Edit Angler dialog: a choice loads the angler, OK saves a new or changed one after the
// name and overwrite checks, Delete removes the angler of the typed name; whatever the way
// out, the trip keeps the whole angler of a completed OK or the one it had.
#include "screens/angler_dialog.h"

#include "data/record_file.h"
#include "data/trip_state.h"
#include "frame/command_dispatch.h"
#include "frame/game_messages.h"
#include "frame/main_window.h"
#include "frame/message_box.h"
#include "kits/toolkit/controls/toolkit_button.h"
#include "kits/toolkit/controls/toolkit_group.h"
#include "kits/toolkit/controls/toolkit_prompt.h"
#include "platform/window_objects/custom_combo_box.h"
#include "screens/dialog_parts.h"

namespace {

// The parts are placed by hand inside this size: the groups end at 143 + 125 = 268, the buttons
// start at 278 and end at 278 + 95 = 373, within 385.
constexpr int32_t kWidth = 385, kHeight = 165;
constexpr int32_t kBoxObjectFlags = 64;
constexpr int32_t kGroupFlags = 32, kGroupObjectFlags = 64;
constexpr int32_t kRadioWidth = 114;
// Typing may go past the longest valid name, so an over-long one is refused, not cut.
constexpr int32_t kNameTyping = 64;
constexpr const char* kInvalidName = "Angler name is invalid!";

// The position in each table is the value stored in the angler's luck or level, so reordering the
// texts would change what existing angler files mean.
const char* const kLuckTexts[3] = {"Very Lucky", "Lucky", "Normal"};
const char* const kLevelTexts[3] = {"Beginner", "Amateur", "Professional"};

// Button i sits at 24 + 18 * i, that is 24, 42 and 60, and sends first_command + i. The buttons
// are also handed back through the array, which ChosenIndex and ShowLuckAndLevel read.
TOOLKIT_GROUP* AddRadioGroup(UIW_WINDOW* dialog, int32_t left, const char* title, const char* const texts[3],
                             int32_t first_command, TOOLKIT_BUTTON* buttons[3]) {
  auto* group = new TOOLKIT_GROUP(left, 57, 125, 78, title, kGroupFlags, kGroupObjectFlags);
  for (int32_t i = 0; i < 3; ++i)
    buttons[i] = AddRadioButton(group, 7, 24 + 18 * i, kRadioWidth, texts[i], first_command + i);
  dialog->Add(group);
  return group;
}

int32_t ChosenIndex(const TOOLKIT_BUTTON* const buttons[3]) {
  for (int32_t i = 0; i < 3; ++i) {
    if (buttons[i] != nullptr && buttons[i]->Selected()) return i;
  }
  // With no button selected the first choice counts, so the result is always a valid index from 0
  // to 2.
  return 0;
}

}  // namespace

std::string AnglerFileLabel(const char* base) { return std::string(base != nullptr ? base : "") + ".ANG"; }

// The count pointer is kept and later read without a null test, so it must be valid for the
// dialog's whole life; the list may be null only while the count is 0.
ANGLER_DIALOG::ANGLER_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                             int32_t advanced_flags, int32_t help_context, int32_t intro_flag, TRIP_STATE* trip,
                             int32_t* count, RECORD_LIST_ENTRY* angler_list)
    : DIALOG_WINDOW(left, top, width, height, object_flags, advanced_flags, help_context),
      angler_count(count),
      anglers(angler_list) {
  intro = intro_flag;
  trip_state = trip;
  result = CMD_OPEN_NEW_TRIP;
  // This copy is what ClosingStep puts back, because loading and saving work directly on the
  // trip's own angler.
  if (trip != nullptr) kept = trip->angler;
}

int32_t ANGLER_DIALOG::ChosenLuck() const { return ChosenIndex(luck_buttons); }

int32_t ANGLER_DIALOG::ChosenLevel() const { return ChosenIndex(level_buttons); }

void ANGLER_DIALOG::ShowLuckAndLevel() {
  if (trip_state == nullptr) return;
  // Stored values are brought into 0 to 2 first, since they index the three-button arrays.
  const int32_t luck = ValueInRange(trip_state->angler.luck, 0, 2);
  const int32_t level = ValueInRange(trip_state->angler.level, 0, 2);
  if (luck_buttons[luck] != nullptr && !luck_buttons[luck]->Selected()) luck_buttons[luck]->SetSelected(true);
  if (level_buttons[level] != nullptr && !level_buttons[level]->Selected()) level_buttons[level]->SetSelected(true);
}

bool ANGLER_DIALOG::HandleCommand(TOOLKIT_EVENT& event) {
  const int32_t type = event.type;
  // One range covers both groups, which holds only while the luck commands are numbered below the
  // level commands; anything between the two is taken as well.
  if (type >= CMD_ANGLER_LUCK_FIRST && type < CMD_ANGLER_LEVEL_FIRST + 3) return true;  // the groups keep the choice
  switch (type) {
    case CMD_ANGLER_CHOICE: Choose(); return true;
    case CMD_ANGLER_OK: Save(); return true;
    case CMD_ANGLER_DELETE: Delete(); return true;
    case CMD_ANGLER_CANCEL: Close(); return true;
    case CMD_ANGLER_HELP: ShowHelp(); return true;
    default: return false;
  }
}

void ANGLER_DIALOG::Choose() {
  if (trip_state == nullptr || name_box == nullptr) return;
  const int32_t index = FindRecordListEntry(name_box->DataGet(), *angler_count, anglers, 0);
  // A typed name that matches no entry is left alone, so the name of a new angler can be entered
  // without loading anything.
  if (index < 0) return;
  SetFieldName(trip_state->angler.base, sizeof trip_state->angler.base,
               FieldName(anglers[index].base, sizeof anglers[index].base));
  // LoadAngler takes no name: the base name set just above in the trip's angler tells it what to
  // load.
  trip_state->LoadAngler();
  // After a deletion the angler loaded next becomes the one to keep, so leaving by Cancel does not
  // bring the deleted one back.
  if (kept_stale) {
    kept = trip_state->angler;
    kept_stale = false;
  }
  ShowLuckAndLevel();
}

void ANGLER_DIALOG::Save() {
  if (trip_state == nullptr || name_box == nullptr) return;
  const std::string name = name_box->DataGet();
  char base[9] = {};
  if (TRIP_STATE::MakeAnglerFileName(name.c_str(), base) == 0) {
    ShowDialogRefusal(this, kInvalidName);
    return;
  }
  // The choice is read from the buttons, not from the trip's angler, which the load below
  // overwrites.
  const int32_t luck = ChosenLuck(), level = ChosenLevel();
  const int32_t index = FindRecordListEntry(name.c_str(), *angler_count, anglers, 0);
  if (index >= 0) {
    const std::string found = FieldName(anglers[index].base, sizeof anglers[index].base);
    SetFieldName(trip_state->angler.base, sizeof trip_state->angler.base, found);
    // The stored angler is loaded so that the comparison is with its file and not with whichever
    // angler was chosen last.
    trip_state->LoadAngler();
    const ANGLER_PROFILE& loaded = trip_state->angler;
    // The name comparison is exact although the list match ignores case, so retyping "Bob" as
    // "BOB" counts as a change and asks before overwriting.
    if (FieldName(loaded.name, sizeof loaded.name) == name && loaded.luck == luck && loaded.level == level) {
      kept = trip_state->angler;  // nothing changed: nothing to write
      Close();
      return;
    }
    // A refusal leaves the dialog open with kept untouched, so Cancel still restores the earlier
    // angler.
    if (ConfirmOverwrite(this, AnglerFileLabel(found.c_str()).c_str()) == 0) return;
    // The existing entry's file name replaces the one made from the typed name, so the angler is
    // written over its own file and not into a second one.
    SetFieldName(base, sizeof base, found);
  } else if (*angler_count >= RECORD_LIST_SAVE_CAPACITY) {
    ShowGameMessage(this, MSG_SAVE_LIMIT, MESSAGE_STYLE_EXCLAMATION, 1, nullptr);
    return;
  }
  ANGLER_PROFILE& angler = trip_state->angler;
  SetFieldName(angler.base, sizeof angler.base, base);
  SetFieldName(angler.name, sizeof angler.name, name);
  angler.luck = luck;
  angler.level = level;
  // On failure neither the list nor kept has changed, and the dialog stays open for another try.
  if (trip_state->SaveAngler() == 0) {
    ReportCreateError(this, AnglerFileLabel(base).c_str());
    return;
  }
  // The list changes only once the file is written, so it never names what is not on disk.
  if (index >= 0) {
    UpdateRecordListEntry(name.c_str(), 0, *angler_count, anglers);
  } else {
    InsertRecordListEntry(base, name.c_str(), REC_ANGLER, 0, 0, angler_count, anglers);
  }
  // Without this, ClosingStep would put the former angler back into the trip over the one just
  // saved.
  kept = angler;
  Close();
}

void ANGLER_DIALOG::Delete() {
  if (trip_state == nullptr || name_box == nullptr) return;
  const std::string name = name_box->DataGet();
  char base[9] = {};
  if (TRIP_STATE::MakeAnglerFileName(name.c_str(), base) == 0) {
    ShowDialogRefusal(this, kInvalidName);
    return;
  }
  const int32_t index = FindRecordListEntry(name.c_str(), *angler_count, anglers, 1);
  if (index < 0) {
    ToolkitBeep();
    return;
  }
  // The file of the entry the typed name found goes, whichever angler was loaded last.
  const std::string file = FieldName(anglers[index].base, sizeof anglers[index].base);
  // Both strings are copies, because they are still needed after the entry itself has been removed
  // from the list.
  const std::string description = FieldName(anglers[index].description, sizeof anglers[index].description);
  if (ConfirmDelete(this, AnglerFileLabel(file.c_str()).c_str()) == 0) return;
  // The file goes first; if that fails, the list and the box still show the angler.
  if (trip_state->DeleteAngler(file.c_str()) == 0) {
    ReportDeleteError(this, AnglerFileLabel(file.c_str()).c_str());
    return;
  }
  RemoveRecordListEntry(description.c_str(), angler_count, anglers);
  RemoveBoxItem(name.c_str());

  const std::string kept_name = FieldName(kept.name, sizeof kept.name);
  std::string next;
  // The next angler shown is the kept one if it is still listed, else the fallback name, else the
  // first entry, else an empty name.
  if (!kept_name.empty() && FindRecordListEntry(kept_name.c_str(), *angler_count, anglers, 0) >= 0) {
    next = kept_name;
  } else if (FindRecordListEntry(ANGLER_FALLBACK_NAME, *angler_count, anglers, 0) >= 0) {
    next = ANGLER_FALLBACK_NAME;
  } else if (*angler_count > 0) {
    next = FieldName(anglers[0].description, sizeof anglers[0].description);
  }
  name_box->DataSet(next.c_str());
  // Setting the text does not load the angler; the posted command does, through Choose, which then
  // sees kept_stale and replaces kept.
  ToolkitPost(CMD_ANGLER_CHOICE);
  kept_stale = true;
}

void ANGLER_DIALOG::RemoveBoxItem(const char* name) {
  // The same case-blind match as the list entry's, so no item stays for a deleted angler.
  const int32_t item = name_box->FindItem(name);
  if (item < 0) return;
  TOOLKIT_WINDOW_OBJECT* object = name_box->Item(item);
  // The item is taken out of the box before it is freed, so the box never holds a pointer to a
  // deleted object.
  name_box->Subtract(object);
  delete object;
}

void ANGLER_DIALOG::ClosingStep() {
  if (trip_state == nullptr) return;
  // Everything loaded or edited without a completed OK is dropped here, as the whole angler is
  // replaced by kept.
  trip_state->angler = kept;
  if (*angler_count > 0) return;
  // With no anglers left, kept may still be a deleted one, so its base and name are blanked; luck
  // and level stay as they are.
  SetFieldName(trip_state->angler.base, sizeof trip_state->angler.base, "");
  SetFieldName(trip_state->angler.name, sizeof trip_state->angler.name, "");
}

ANGLER_DIALOG* BuildAnglerDialog(MAIN_WINDOW* main_window) {
  TRIP_STATE* trip = DialogTripState(main_window);
  RECORD_LIST* list = main_window != nullptr ? &main_window->anglers : nullptr;
  // Static because the dialog keeps the pointer after this function returns; it stands in for the
  // count when there is no main window.
  static int32_t no_count = 0;
  int32_t left = 0, top = 0;
  DialogCentre(main_window, kWidth, kHeight, &left, &top);
  const int32_t intro = DialogIntroFlag(main_window);
  auto* dialog = new ANGLER_DIALOG(left, top, kWidth, kHeight, DIALOG_OBJECT_FLAGS, DIALOG_ADVANCED_FLAGS,
                                   ANGLER_HELP_CONTEXT, intro, trip, list != nullptr ? &list->count : &no_count,
                                   list != nullptr ? list->entries : nullptr);
  dialog->main_window = main_window;
  DialogAddDecorations(dialog, "Edit Angler");
  dialog->Add(new TOOLKIT_PROMPT(8, 4, "Angler Name", DIALOG_PROMPT_FLAGS));
  auto* box = new CUSTOM_COMBO_BOX(8, 22, 260, DIALOG_LIST_HEIGHT, nullptr, DIALOG_COMBO_FLAGS, kBoxObjectFlags, 0,
                                   CMD_ANGLER_CHOICE);
  box->max_length = kNameTyping;
  const std::string name = trip != nullptr ? FieldName(trip->angler.name, sizeof trip->angler.name) : "";
  if (FillPickList(box, *dialog->angler_count, dialog->anglers, name)) box->DataSet(name.c_str());
  dialog->name_box = box;
  dialog->Add(box);
  dialog->luck_group = AddRadioGroup(dialog, 8, "Luck", kLuckTexts, CMD_ANGLER_LUCK_FIRST, dialog->luck_buttons);
  dialog->level_group = AddRadioGroup(dialog, 143, "Level", kLevelTexts, CMD_ANGLER_LEVEL_FIRST, dialog->level_buttons);
  // Must follow both AddRadioGroup calls, which fill the button arrays it selects from.
  dialog->ShowLuckAndLevel();
  AddDialogButton(dialog, 278, 12, 95, "~OK", CMD_ANGLER_OK);
  AddDialogButton(dialog, 278, 41, 95, "~Cancel", CMD_ANGLER_CANCEL);
  AddDialogButton(dialog, 278, 71, 95, "~Delete", CMD_ANGLER_DELETE);
  AddDialogButton(dialog, 278, 111, 95, "Help", CMD_ANGLER_HELP);
  return dialog;
}
