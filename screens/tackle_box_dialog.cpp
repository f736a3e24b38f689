// The Tackle Box dialog: the lure types, the shop's and the box's lists, a unit at a time
// between them with the box's limits as game messages, the lure's picture and text, the
// file dialog's notice, and the box given back on every way out but OK.
#include "screens/tackle_box_dialog.h"

#include <cstring>

#include "data/trip_state.h"
#include "frame/command_dispatch.h"
#include "frame/game_messages.h"
#include "frame/main_window.h"
#include "frame/message_box.h"
#include "kits/toolkit/controls/toolkit_prompt.h"
#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/lists/toolkit_scroll_bar.h"
#include "kits/toolkit/lists/toolkit_text.h"
#include "platform/help/plain_palette_map.h"
#include "platform/window_objects/custom_button.h"
#include "platform/window_objects/custom_combo_box.h"
#include "platform/window_objects/custom_list.h"
#include "screens/dialog_parts.h"
#include "screens/lure_window.h"
#include "screens/tackle_box_file_dialog.h"

namespace {

// Edits the trip's tackle box in place while the dialog holds a copy of the box as it was at
// opening. The builder creates the controls and fills both lists. A pick in either list records
// which list was used and which lure was chosen, and the move buttons act on that record. A
// successful move then refreshes the box's list and the name field. Closing writes the held copy
// over the trip's box, so OK has to replace that copy first.
constexpr int32_t kWidth = 548, kHeight = 345;
constexpr int32_t kComboObjectFlags = 80;  // pixel units, view-only: a pick list, not typed into
constexpr int32_t kItemWidth = 40;
// The longest line a list shows: a description and the units, "Nightcrawlers (12)"; the
// box's lines are rewritten in place, so they must hold more than their first text.
constexpr int32_t kItemLength = RECORD_DESCRIPTION_SIZE + 8;
constexpr int32_t kScrollFlags = 548;
constexpr int32_t kListFlags = 0;
constexpr int32_t kTextObjectFlags = 0x54, kTextScrollFlags = 0x224;
constexpr int32_t kTextLength = 4096;
constexpr int32_t kFileButtonSize = 71;

void AddListItem(TOOLKIT_ITEM_LIST* list, const char* text) {
  list->Add(new TOOLKIT_STRING(0, 0, kItemWidth, text, kItemLength, 0, DIALOG_ITEM_FLAGS, nullptr));
}

// The shop's and the box's lists share one size and top edge, so only the left edge and the
// command differ. The caller must keep the returned pointer in the dialog before filling the list,
// because the Fill methods return at once while it is null.
CUSTOM_LIST* AddList(UIW_WINDOW* dialog, int32_t left, int32_t command) {
  auto* list = new CUSTOM_LIST(left, 68, 221, 119, 0, command, kListFlags);
  list->Add(new TOOLKIT_SCROLL_BAR(0, 0, 0, 0, SBF_VERTICAL, kScrollFlags));
  dialog->Add(list);
  return list;
}

// The game message of a limit the box has reached, -1 for any other refusal.
int32_t LimitMessage(int32_t result) {
  switch (result) {
    case TACKLE_LURES_FULL: return MSG_LURE_LIMIT;
    case TACKLE_BAIT_FULL: return MSG_LIVE_BAIT_LIMIT;
    case TACKLE_LURE_AT_LIMIT: return MSG_LURE_TYPE_LIMIT;
    case TACKLE_BAIT_AT_LIMIT: return MSG_BAIT_TYPE_LIMIT;
    // MoveUnit answers -1 with a beep instead of a message box.
    default: return -1;
  }
}

}  // namespace

// The order is the lure category's own: ChooseType passes the combo box's row straight to
// FilterLuresByCategory. Picking "Jigs", row 4, filters category 4, so moving a name here without
// its category would show the wrong lures.
const char* const g_lure_type_names[8] = {"Crankbaits", "Spoons",        "Surface Lures",       "Vibrating Lures",
                                          "Jigs",       "Spinner Baits", "Miscellaneous Lures", "Live Baits"};

TACKLE_BOX_DIALOG::TACKLE_BOX_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, TRIP_STATE* trip,
                                     MAIN_WINDOW* main)
    : DIALOG_WINDOW(left, top, width, height, DIALOG_OBJECT_FLAGS, DIALOG_ADVANCED_FLAGS, TACKLE_BOX_HELP_CONTEXT) {
  trip_state = trip;
  main_window = main;
  view_area_rule = DIALOG_VIEW_RESTORE_FORGET;
  if (main != nullptr) {
    // The count is copied and the entries are borrowed from the main window, so that list must
    // outlive the dialog and keep its size while it is open. Without a main window the count stays
    // 0, and ShowLure and FillShopList then treat every lure index as missing.
    lure_count = main->lures.count;
    lures = main->lures.entries;
  }
  if (trip != nullptr) {
    // The copy is made before the builder fills a control or the player can move a lure, so it is
    // the box as the dialog found it.
    backup = trip->tackle_box;
    backup_changed = trip->tackle_changed;
  }
}

std::string TACKLE_BOX_DIALOG::NameText() const {
  if (trip_state == nullptr) return "";
  const TACKLE_BOX& box = trip_state->tackle_box;
  // A box without a file name contributes no name, so a changed new box shows just the mark.
  std::string text = TackleBoxHasFileName(box) ? FieldName(box.name, sizeof box.name) : "";
  if (trip_state->tackle_changed != 0) text += TACKLE_BOX_CHANGED_MARK;
  return text;
}

void TACKLE_BOX_DIALOG::FillShopList() {
  if (shop_list == nullptr || trip_state == nullptr) return;
  shop_list->DestroyChildren();
  int32_t current = -1;
  // The loop stops at the array's size as well as at the stored count, so a count that is too
  // large can't read past filtered_lures.
  for (int32_t i = 0; i < trip_state->filtered_count && i < TRIP_FILTERED_LURES; ++i) {
    const int32_t lure = trip_state->filtered_lures[i];
    if (lures == nullptr || lure < 0 || lure >= lure_count) continue;
    AddListItem(shop_list, FieldName(lures[lure].description, sizeof lures[lure].description).c_str());
    // The row comes from the list's own count and not from i, because a lure index outside the
    // lure list adds no line. If entry 0 is skipped and entry 1 is the selected lure, its row is
    // 0.
    if (lure == trip_state->selected_shop_lure) current = shop_list->Count() - 1;
  }
  // When the selected lure is not of the type now shown, current is still -1 and no row is chosen.
  if (current >= 0) shop_list->SetCurrentIndex(current);
}

void TACKLE_BOX_DIALOG::FillContentList() {
  if (content_list == nullptr || trip_state == nullptr) return;
  content_list->DestroyChildren();
  // Row i is item i of the box, with none skipped. MoveUnit relies on this when it rewrites a
  // single row by the item index it got back.
  for (int32_t i = 0; i < trip_state->tackle_box.item_count && i < TACKLE_BOX_ITEMS; ++i) {
    AddListItem(content_list, trip_state->FormatTackleItem(i));
  }
  // Despite its name, selected_tackle_item holds a lure index, as ChooseInList stores it. It is
  // turned into a row here, so the same lure stays chosen after other items have come or gone and
  // moved its line.
  const int32_t current = trip_state->TackleItemOfLure(trip_state->selected_tackle_item);
  if (current >= 0) content_list->SetCurrentIndex(current);
}

// An index outside the lure list, such as the -1 of no selection, becomes a null entry and clears
// the picture. The method uses trip_state without a test because its callers run beneath
// HandleCommand's null check.
void TACKLE_BOX_DIALOG::ShowLure(int32_t lure_index) {
  const RECORD_LIST_ENTRY* entry =
      lures != nullptr && lure_index >= 0 && lure_index < lure_count ? &lures[lure_index] : nullptr;
  // The same entry again needs no redraw and no second load of its text.
  if (lure_window == nullptr || entry == lure_window->lure) return;
  // The entry is set before the redraw event is sent, so the window draws the new lure and not the
  // last one.
  lure_window->SetLure(entry);
  TOOLKIT_EVENT redraw(CMD_LURE_WINDOW_REDRAW);
  lure_window->HandleEvent(redraw);
  // This refills the trip's lure_text buffer, which ShowLureText then copies to the control, so
  // the two calls must stay in this order.
  trip_state->LoadLureText(entry != nullptr ? FieldName(entry->base, sizeof entry->base).c_str() : nullptr);
  ShowLureText();
}

void TACKLE_BOX_DIALOG::ShowLureText() {
  if (lure_text != nullptr && trip_state != nullptr) {
    // The length includes the terminating zero: a text of 5 characters is passed as 6.
    ToolkitTextSet(lure_text, trip_state->lure_text, static_cast<int32_t>(std::strlen(trip_state->lure_text)) + 1);
  }
}

// Returns true for the commands handled here and false for others. The null check at the top
// covers the private methods below, which use trip_state freely.
bool TACKLE_BOX_DIALOG::HandleCommand(TOOLKIT_EVENT& event) {
  if (trip_state == nullptr) return false;
  switch (event.type) {
    case CMD_TACKLE_BOX_LURE_TYPE: ChooseType(); return true;
    case CMD_TACKLE_BOX_SHOP_LIST: ChooseInList(TACKLE_LIST_SHOP); return true;
    case CMD_TACKLE_BOX_CONTENTS: ChooseInList(TACKLE_LIST_BOX); return true;
    case CMD_TACKLE_BOX_ADD:
    case CMD_TACKLE_BOX_REMOVE: MoveUnit(event.type); return true;
    case CMD_TACKLE_BOX_FILE:
      // At once, not posted: the notice it sends back must find this dialog in front.
      if (main_window != nullptr) main_window->OpenWindowDirect(WIN_TACKLE_BOX_FILE);
      return true;
    case CMD_TACKLE_BOX_OK:
      backup = trip_state->tackle_box;
      backup_changed = trip_state->tackle_changed;
      Close();
      return true;
    case CMD_TACKLE_BOX_CANCEL: Close(); return true;
    case CMD_TACKLE_BOX_HELP: ShowHelp(); return true;
    // The raw code carries the file dialog's file_result, which is the command that ended it.
    case CMD_TACKLE_BOX_FILE_DONE: FileDialogDone(event.raw_code); return true;
    default: return false;
  }
}

void TACKLE_BOX_DIALOG::ChooseType() {
  const int32_t chosen = type_box != nullptr ? type_box->CurrentIndex() : -1;
  // Picking the type already shown leaves the list, the selection and the picture alone.
  if (chosen < 0 || chosen == trip_state->lure_filter) return;
  // Forgetting the last list makes Add and Remove beep until a lure is picked again, whatever
  // selected_shop_lure still holds from the previous type.
  last_list = TACKLE_LIST_NONE;
  // The filter must run first, because FillShopList reads the filtered_lures it leaves in the
  // trip.
  trip_state->FilterLuresByCategory(chosen);
  FillShopList();
  shop_list->DrawList();
  ShowLure(-1);
}

// Both lists store a lure index in the trip, or -1 when no row is current, so Add, Remove and the
// picture work from the lure and not from its row.
void TACKLE_BOX_DIALOG::ChooseInList(int32_t list) {
  last_list = list;
  int32_t lure = -1;
  if (list == TACKLE_LIST_SHOP) {
    const int32_t row = shop_list->CurrentIndex();
    if (row >= 0 && row < trip_state->filtered_count) lure = trip_state->filtered_lures[row];
    trip_state->selected_shop_lure = lure;
  } else {
    lure = trip_state->TackleItemLureIndex(content_list->CurrentIndex());
    trip_state->selected_tackle_item = lure;
  }
  ShowLure(lure);
}

// Moves one unit out of the list used last. The item count is read before the move and compared
// afterwards, to tell a changed line from an added or removed one.
void TACKLE_BOX_DIALOG::MoveUnit(int32_t command) {
  const bool add = command == CMD_TACKLE_BOX_ADD;
  const int32_t items = trip_state->tackle_box.item_count;
  // Add needs a lure picked in the shop's list, and Remove one picked in the box's list. A
  // selection left in the other list doesn't count, even if it is still highlighted.
  const bool refused =
      add ? last_list != TACKLE_LIST_SHOP || trip_state->filtered_count == 0 || trip_state->selected_shop_lure < 0
          : last_list != TACKLE_LIST_BOX || items == 0 || trip_state->selected_tackle_item < 0;
  if (refused) {
    ToolkitBeep();
    return;
  }
  // On success the result is the item's index in the box, and a negative value is a refusal.
  const int32_t result = add ? trip_state->AddLureToBox(trip_state->selected_shop_lure)
                             : trip_state->RemoveLureFromBox(trip_state->selected_tackle_item);
  if (result < 0) {
    // A lure the list does not hold, or one the box has none of, has no message.
    const int32_t message = add ? LimitMessage(result) : -1;
    if (message < 0) {
      ToolkitBeep();
    } else {
      ShowGameMessage(this, message, MESSAGE_STYLE_EXCLAMATION, 1, nullptr);
    }
    return;
  }
  // An unchanged count means that an existing item gained or lost a unit. Going from 2 units to 3
  // rewrites that one line, while a first unit or the last one adds or drops an item, moves the
  // rows after it and calls for a refill.
  if (trip_state->tackle_box.item_count == items) {
    auto* item = dynamic_cast<TOOLKIT_STRING*>(content_list->Item(result));
    if (item != nullptr) item->DataSet(trip_state->FormatTackleItem(result));
  } else {
    // The removed lure's line is gone, so nothing stays chosen in the box.
    if (!add) trip_state->selected_tackle_item = -1;
    FillContentList();
  }
  content_list->DrawList();
  // The picture is cleared only when the removed lure has left the box. While units remain, it
  // still shows the chosen lure.
  if (!add && trip_state->selected_tackle_item < 0) ShowLure(-1);
  // A move can change the trip's changed flag, so the name is built again to show the mark.
  name_field->DataSet(NameText().c_str());
}

void TACKLE_BOX_DIALOG::FileDialogDone(int32_t file_result) {
  // Cancelling the file dialog with no named box leaves nothing to edit here, so this dialog
  // closes too.
  if (file_result == CMD_TACKLE_BOX_FILE_CANCEL && !TackleBoxHasFileName(trip_state->tackle_box)) {
    Close();
    return;
  }
  name_field->DataSet(NameText().c_str());
  // New and Open replace the contents, so the list is filled again. Save changes just the name and
  // the mark, which the line above has refreshed.
  if (file_result == CMD_TACKLE_BOX_FILE_NEW || file_result == CMD_TACKLE_BOX_FILE_OPEN) {
    FillContentList();
    content_list->DrawList();
  }
}

// Runs for OK as well as for Cancel. If a box of 3 items gains a fourth, Cancel writes back the 3,
// while OK has already put the 4 into backup. The selections are dropped either way, so none
// carries over to the next opening.
void TACKLE_BOX_DIALOG::ClosingStep() {
  if (trip_state == nullptr) return;
  trip_state->tackle_box = backup;
  trip_state->tackle_changed = backup_changed;
  trip_state->selected_lure = -1;
  trip_state->selected_shop_lure = -1;
  trip_state->selected_tackle_item = -1;
}

TACKLE_BOX_DIALOG* BuildTackleBoxDialog(MAIN_WINDOW* main_window) {
  TRIP_STATE* trip = DialogTripState(main_window);
  // Without a trip there is no box to edit, and the caller gets null instead of a dialog.
  if (trip == nullptr) return nullptr;
  int32_t left = 0, top = 0;
  DialogCentre(main_window, kWidth, kHeight, &left, &top);
  auto* dialog = new TACKLE_BOX_DIALOG(left, top, kWidth, kHeight, trip, main_window);
  DialogAddDecorations(dialog, "Tackle Box");
  dialog->Add(new TOOLKIT_PROMPT(8, 9, "Bait Shop - Lure Type", DIALOG_PROMPT_FLAGS));
  auto* types = new CUSTOM_COMBO_BOX(8, 26, 221, DIALOG_LIST_HEIGHT, nullptr, DIALOG_COMBO_FLAGS, kComboObjectFlags, 0,
                                     CMD_TACKLE_BOX_LURE_TYPE);
  types->Add(new TOOLKIT_SCROLL_BAR(0, 0, 0, 0, SBF_VERTICAL, kScrollFlags));
  for (const char* name : g_lure_type_names) AddListItem(types, name);
  // The row must be one of the eight names, so the trip's filter goes through ValueInRange with
  // the first and last category as its limits.
  types->SetCurrentIndex(ValueInRange(trip->lure_filter, LURE_CAT_CRANKBAITS, LURE_CAT_LIVE_BAIT));
  dialog->type_box = types;
  dialog->Add(types);
  dialog->Add(new TOOLKIT_PROMPT(8, 52, "Bait Shop Lures", DIALOG_PROMPT_FLAGS));
  dialog->shop_list = AddList(dialog, 8, CMD_TACKLE_BOX_SHOP_LIST);
  dialog->FillShopList();
  AddDialogButton(dialog, 232, 94, 78, "> Add >", CMD_TACKLE_BOX_ADD);
  AddDialogButton(dialog, 232, 125, 78, "< Remove <", CMD_TACKLE_BOX_REMOVE);
  dialog->Add(new TOOLKIT_PROMPT(315, 9, "Tackle Box Name", DIALOG_PROMPT_FLAGS));
  dialog->name_field = new TOOLKIT_STRING(315, 26, 221, dialog->NameText().c_str(), 100, 0, DIALOG_LINE_FLAGS, nullptr);
  dialog->Add(dialog->name_field);
  dialog->Add(new TOOLKIT_PROMPT(315, 52, "Tackle Box Content", DIALOG_PROMPT_FLAGS));
  dialog->content_list = AddList(dialog, 315, CMD_TACKLE_BOX_CONTENTS);
  dialog->FillContentList();
  dialog->lure_window = new LURE_WINDOW(8, 194, LURE_WINDOW_SIZE, LURE_WINDOW_SIZE, 0, 0, nullptr);
  dialog->Add(dialog->lure_window);
  // The buffer is reset before the text control is built from it, because no lure is chosen yet
  // and it may still hold the text of an earlier one.
  trip->LoadLureText(nullptr);
  dialog->lure_text =
      new TOOLKIT_TEXT(107, 194, 317, 92, trip->lure_text, kTextLength, TXF_VIEW_ONLY, kTextObjectFlags, nullptr);
  // The longer shop texts run past the box; the bar lets the mouse reach their end.
  dialog->lure_text->Add(new TOOLKIT_SCROLL_BAR(0, 0, 0, 0, SBF_VERTICAL, kTextScrollFlags));
  dialog->lure_text->palette_map = PLAIN_PALETTE_MAP;
  dialog->Add(dialog->lure_text);
  dialog->Add(new CUSTOM_BUTTON(447, 205, kFileButtonSize, kFileButtonSize, "", DIALOG_BUTTON_FLAGS,
                                DIALOG_BUTTON_OBJECT_FLAGS, nullptr, CMD_TACKLE_BOX_FILE, "b-tacklebox"));
  AddDialogButton(dialog, 9, 292, 105, "~OK", CMD_TACKLE_BOX_OK);
  AddDialogButton(dialog, 124, 292, 105, "~Cancel", CMD_TACKLE_BOX_CANCEL);
  AddDialogButton(dialog, 432, 292, 105, "Help", CMD_TACKLE_BOX_HELP);
  return dialog;
}
