// The Tackle Box File dialog: New, Open (a file that does not read leaves the box as it was),
// Save (nothing written when the file holds the same contents, the 40-file limit, the
// overwrite question, the old file kept when writing fails) and Delete, which stays open.
#include "screens/tackle_box_file_dialog.h"

#include "data/record_file.h"
#include "data/trip_state.h"
#include "frame/command_dispatch.h"
#include "frame/game_messages.h"
#include "frame/main_window.h"
#include "frame/message_box.h"
#include "kits/toolkit/controls/toolkit_prompt.h"
#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/lists/toolkit_scroll_bar.h"
#include "kits/toolkit/toolkit_device.h"
#include "platform/window_objects/custom_list.h"
#include "screens/dialog_parts.h"
#include "screens/tackle_box_dialog.h"

namespace {

// Creates, opens, saves and deletes tackle box files for the box in the trip, and keeps the main
// window's list of saved boxes in step with the disk. The trip's load, save and delete calls act
// on the file that the box's base field names, so each operation sets that field first and puts it
// back if the call fails. New, Open and Save record themselves in file_result before closing. The
// closing step then posts that result to the Tackle Box dialog, and Cancel is what it reports if
// none of them succeeded.
constexpr int32_t kWidth = 290, kHeight = 225;
constexpr int32_t kNameObjectFlags = 0x44;  // pixel units, a border
constexpr int32_t kNameLength = 100;
constexpr int32_t kItemWidth = 40;
constexpr int32_t kScrollFlags = 548;
constexpr int32_t kButtonX = 171, kButtonWidth = 105;

// The box as it stands while a file is read into its place for a comparison or a delete.
struct HELD_BOX {
  // The copies are taken at construction, so the object must exist before the first write to the
  // trip's box. The trip is borrowed and has to outlive it.
  explicit HELD_BOX(TRIP_STATE* trip)
      : trip_(trip), box_(trip->tackle_box), changed_(trip->tackle_changed), item_(trip->selected_tackle_item) {}
  // Putting the box back in the destructor covers every way out of the block. The changed flag and
  // the chosen item go back with it, so the player's edits still count as unsaved.
  ~HELD_BOX() {
    trip_->tackle_box = box_;
    trip_->tackle_changed = changed_;
    trip_->selected_tackle_item = item_;
  }
  // A second copy would write the same old box back again at its own end, over whatever had been
  // done since, so copying is ruled out.
  HELD_BOX(const HELD_BOX&) = delete;
  HELD_BOX& operator=(const HELD_BOX&) = delete;
  // The reference is good only while the object lives, so a comparison with it belongs inside the
  // same block.
  const TACKLE_BOX& Box() const { return box_; }

 private:
  TRIP_STATE* trip_;
  TACKLE_BOX box_;
  int32_t changed_;
  int32_t item_;
};

}  // namespace

bool TackleBoxHasFileName(const TACKLE_BOX& box) { return box.base[0] != '\0'; }

// A null base gives just ".TAC", and "MYBOX" gives "MYBOX.TAC".
std::string TackleBoxFileLabel(const char* base) { return std::string(base != nullptr ? base : "") + ".TAC"; }

TACKLE_BOX_FILE_DIALOG::TACKLE_BOX_FILE_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height,
                                               TRIP_STATE* trip, RECORD_LIST* saved_boxes)
    : DIALOG_WINDOW(left, top, width, height, DIALOG_OBJECT_FLAGS, DIALOG_ADVANCED_FLAGS, TACKLE_BOX_FILE_HELP_CONTEXT),
      boxes(saved_boxes) {
  trip_state = trip;
}

// Adds one row for each entry, in order and with none skipped, so row i is boxes->entries[i]. The
// list command depends on that to find the entry picked.
void TACKLE_BOX_FILE_DIALOG::FillList() {
  if (list == nullptr) return;
  list->DestroyChildren();
  for (int32_t i = 0; i < boxes->count; ++i) {
    const RECORD_LIST_ENTRY& entry = boxes->entries[i];
    const std::string description = FieldName(entry.description, sizeof entry.description);
    list->Add(new TOOLKIT_STRING(0, 0, kItemWidth, description.c_str(), -1, 0, DIALOG_ITEM_FLAGS, nullptr));
  }
}

void TACKLE_BOX_FILE_DIALOG::ClosingStep() {
  TOOLKIT_EVENT done(CMD_TACKLE_BOX_FILE_DONE);
  done.raw_code = file_result;
  // The event goes to the back of the queue, so events already waiting are handled before the
  // Tackle Box dialog hears the result. Without an event manager the result is dropped.
  if (g_toolkit.event_manager != nullptr) g_toolkit.event_manager->Put(done, QUEUE_PUT_BACK);
}

bool TACKLE_BOX_FILE_DIALOG::HandleCommand(TOOLKIT_EVENT& event) {
  if (trip_state == nullptr) return false;
  switch (event.type) {
    case CMD_TACKLE_BOX_FILE_LIST: {
      // With no row chosen the name field is emptied. Open, Save and Delete read that field and
      // not the list, so a pick takes effect through the name it leaves there.
      const int32_t row = list->CurrentIndex();
      const RECORD_LIST_ENTRY* entry = row >= 0 && row < boxes->count ? &boxes->entries[row] : nullptr;
      name_field->DataSet(entry != nullptr ? FieldName(entry->description, sizeof entry->description).c_str() : "");
      return true;
    }
    case CMD_TACKLE_BOX_FILE_NEW:
      // The result is set before Close because ClosingStep sends whatever file_result holds at
      // that moment.
      file_result = CMD_TACKLE_BOX_FILE_NEW;
      trip_state->NewTackleBox();
      Close();
      return true;
    case CMD_TACKLE_BOX_FILE_OPEN: Open(); return true;
    case CMD_TACKLE_BOX_FILE_SAVE: Save(); return true;
    case CMD_TACKLE_BOX_FILE_DELETE: Delete(); return true;
    case CMD_TACKLE_BOX_FILE_CANCEL: Close(); return true;
    case CMD_TACKLE_BOX_FILE_HELP: ShowHelp(); return true;
    default: return false;
  }
}

// Finds the entry by the name in the field and reads its file into the trip's box. A name that is
// not in the list gets a beep, and the dialog stays open.
void TACKLE_BOX_FILE_DIALOG::Open() {
  const int32_t index = FindRecordListEntry(name_field->DataGet(), boxes->count, boxes->entries, 0);
  if (index < 0) {
    ToolkitBeep();
    return;
  }
  TACKLE_BOX& box = trip_state->tackle_box;
  // The old base is copied out because SetFieldName is about to overwrite it, and a failed read
  // needs it back.
  const std::string old_base = FieldName(box.base, sizeof box.base);
  const std::string base = FieldName(boxes->entries[index].base, sizeof boxes->entries[index].base);
  // LoadTackleBox takes no name of its own, so the file to read is chosen by this field.
  SetFieldName(box.base, sizeof box.base, base);
  if (trip_state->LoadTackleBox() == 0) {
    // A file that does not read changes nothing: the box keeps its name and contents.
    SetFieldName(box.base, sizeof box.base, old_base);
    ShowDialogRefusal(this, ("Error reading " + TackleBoxFileLabel(base.c_str()) + " !").c_str(),
                      "The tackle box is left as it was.");
    return;
  }
  file_result = CMD_TACKLE_BOX_FILE_OPEN;
  Close();
}

// Checks the name, the list's room and the file already there before it writes. Each refusal
// returns with the dialog open and the box as it was.
void TACKLE_BOX_FILE_DIALOG::Save() {
  const std::string name = name_field->DataGet();
  // Room for a base name of eight characters and the terminating zero.
  char made[9] = {};
  if (TRIP_STATE::MakeTackleBoxFileName(name.c_str(), made) == 0) {
    ShowDialogRefusal(this, TACKLE_BOX_INVALID_NAME);
    return;
  }
  std::string base = made;
  // An entry found here means that its file is to be replaced, and -1 means a new file.
  const int32_t index = FindRecordListEntry(name.c_str(), boxes->count, boxes->entries, 0);
  // The limit applies to new names only. With the list full, a box already in it can still be
  // saved, since that adds no entry.
  if (index < 0 && boxes->count >= RECORD_LIST_SAVE_CAPACITY) {
    ShowGameMessage(this, MSG_SAVE_LIMIT, MESSAGE_STYLE_EXCLAMATION, 1, nullptr);
    return;
  }
  TACKLE_BOX& box = trip_state->tackle_box;
  if (index >= 0) {
    const RECORD_LIST_ENTRY& entry = boxes->entries[index];
    // A saved box keeps the file it already has, so the entry's base replaces the one just made
    // from the name.
    base = FieldName(entry.base, sizeof entry.base);
    // Declared outside the block so that the answer is still there after the held box has been put
    // back.
    bool same = false;
    {
      // The file is read in the box's place and the box put back whole, its changed mark
      // and chosen item too, whatever the player answers next.
      const HELD_BOX held(trip_state);
      SetFieldName(box.base, sizeof box.base, base);
      // The trip's box now holds the file's contents and held.Box() the player's. A file that does
      // not load leaves same false, so the player is asked about overwriting it like one that
      // differs.
      same = trip_state->LoadTackleBox() != 0 && trip_state->TackleBoxChanged(held.Box()) == 0;
    }
    if (same) {
      // The file holds this box already: it becomes the box's file, and nothing is written.
      SetFieldName(box.base, sizeof box.base, base);
      SetFieldName(box.name, sizeof box.name, FieldName(entry.description, sizeof entry.description));
      trip_state->tackle_changed = 0;
      file_result = CMD_TACKLE_BOX_FILE_SAVE;
      Close();
      return;
    }
    // Declining returns before the base or name is touched.
    if (ConfirmOverwrite(this, TackleBoxFileLabel(base.c_str()).c_str()) == 0) return;
  }
  // Read after the held box is back, so these are the player's own base and name and not those of
  // the file just compared.
  const std::string old_base = FieldName(box.base, sizeof box.base), old_name = FieldName(box.name, sizeof box.name);
  // Both fields are set before the write, since SaveTackleBox takes its file from the box.
  SetFieldName(box.base, sizeof box.base, base);
  SetFieldName(box.name, sizeof box.name, name);
  if (trip_state->SaveTackleBox() == 0) {
    // The old file stands as it was, so the box keeps the name it had.
    SetFieldName(box.base, sizeof box.base, old_base);
    SetFieldName(box.name, sizeof box.name, old_name);
    ReportCreateError(this, TackleBoxFileLabel(base.c_str()).c_str());
    return;
  }
  // The list changes only once the file is written, so it never names what is not on disk.
  if (index >= 0) {
    // An existing entry is updated in place, so the count goes by value. Inserting passes its
    // address, because the list grows by one.
    UpdateRecordListEntry(name.c_str(), TACKLE_BOX_VERSION, boxes->count, boxes->entries);
  } else {
    InsertRecordListEntry(base.c_str(), name.c_str(), REC_TACKLE_BOX, TACKLE_BOX_VERSION, 0, &boxes->count,
                          boxes->entries);
  }
  file_result = CMD_TACKLE_BOX_FILE_SAVE;
  Close();
}

// Leaves file_result alone and doesn't close, so the player can delete several boxes and still end
// with New, Open, Save or Cancel.
void TACKLE_BOX_FILE_DIALOG::Delete() {
  const std::string name = name_field->DataGet();
  char made[9] = {};
  if (TRIP_STATE::MakeTackleBoxFileName(name.c_str(), made) == 0) {
    ShowDialogRefusal(this, TACKLE_BOX_INVALID_NAME);
    return;
  }
  const int32_t index = FindRecordListEntry(name.c_str(), boxes->count, boxes->entries, 1);
  if (index < 0) {
    ToolkitBeep();
    return;
  }
  // The base and description are copied out because RemoveRecordListEntry changes the very array
  // they come from, and the base is still needed for the question and the error.
  const std::string base = FieldName(boxes->entries[index].base, sizeof boxes->entries[index].base);
  const std::string description =
      FieldName(boxes->entries[index].description, sizeof boxes->entries[index].description);
  if (ConfirmDelete(this, TackleBoxFileLabel(base.c_str()).c_str()) == 0) return;
  int deleted = 0;
  {
    // DeleteTackleBox finds its file through the box's base, so the box is lent to it and then put
    // back. Deleting the file of the box in use therefore leaves that box's contents and name in
    // the trip.
    const HELD_BOX held(trip_state);
    SetFieldName(trip_state->tackle_box.base, sizeof trip_state->tackle_box.base, base);
    deleted = trip_state->DeleteTackleBox();
  }
  // If the file could not be deleted, its entry stays in the list.
  if (deleted == 0) {
    ReportDeleteError(this, TackleBoxFileLabel(base.c_str()).c_str());
    return;
  }
  RemoveRecordListEntry(description.c_str(), &boxes->count, boxes->entries);
  // The rows are rebuilt at once, because those after the removed entry would otherwise point one
  // entry too far.
  FillList();
  list->DrawList();
  name_field->DataSet("");
}

TACKLE_BOX_FILE_DIALOG* BuildTackleBoxFileDialog(MAIN_WINDOW* main_window) {
  TRIP_STATE* trip = DialogTripState(main_window);
  if (trip == nullptr) return nullptr;
  int32_t left = 0, top = 0;
  DialogCentre(main_window, kWidth, kHeight, &left, &top);
  auto* dialog = new TACKLE_BOX_FILE_DIALOG(left, top, kWidth, kHeight, trip, &main_window->tackle_boxes);
  dialog->main_window = main_window;
  DialogAddDecorations(dialog, "Tackle Box File");
  // An unnamed box gets an empty name field that can't be selected and no Save button. Open and
  // Delete still work, because a pick in the list fills the field.
  const bool named = TackleBoxHasFileName(trip->tackle_box);
  dialog->Add(new TOOLKIT_PROMPT(12, 5, "Tackle Box Name", DIALOG_PROMPT_FLAGS));
  const std::string name = named ? FieldName(trip->tackle_box.name, sizeof trip->tackle_box.name) : "";
  dialog->name_field = new TOOLKIT_STRING(12, 22, 144, name.c_str(), kNameLength, 0,
                                          named ? kNameObjectFlags : kNameObjectFlags | WOF_NON_SELECTABLE, nullptr);
  dialog->Add(dialog->name_field);
  dialog->list = new CUSTOM_LIST(12, 48, 144, 145, 0, CMD_TACKLE_BOX_FILE_LIST, 0);
  dialog->list->Add(new TOOLKIT_SCROLL_BAR(0, 0, 0, 0, SBF_VERTICAL, kScrollFlags));
  dialog->FillList();
  dialog->Add(dialog->list);
  AddDialogButton(dialog, kButtonX, 13, kButtonWidth, "New", CMD_TACKLE_BOX_FILE_NEW);
  AddDialogButton(dialog, kButtonX, 42, kButtonWidth, "Open", CMD_TACKLE_BOX_FILE_OPEN);
  if (named) AddDialogButton(dialog, kButtonX, 70, kButtonWidth, "Save", CMD_TACKLE_BOX_FILE_SAVE);
  AddDialogButton(dialog, kButtonX, 98, kButtonWidth, "Delete", CMD_TACKLE_BOX_FILE_DELETE);
  AddDialogButton(dialog, kButtonX, 139, kButtonWidth, "~Cancel", CMD_TACKLE_BOX_FILE_CANCEL);
  AddDialogButton(dialog, kButtonX, 169, kButtonWidth, "Help", CMD_TACKLE_BOX_FILE_HELP);
  return dialog;
}
