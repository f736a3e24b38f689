// The Equipment dialog: the lists of the box's lures, the rods and the coupled reels and
// lines, the lure's picture, OK's refusal off the water and the time a change takes, and
// the trip's choice given back on every way out but OK.
#include "screens/equipment_dialog.h"

#include <algorithm>

#include "data/trip_state.h"
#include "frame/command_dispatch.h"
#include "frame/main_window.h"
#include "frame/main_window_subjects.h"
#include "frame/message_box.h"
#include "kits/toolkit/controls/toolkit_prompt.h"
#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/lists/toolkit_scroll_bar.h"
#include "platform/sound_effects.h"
#include "platform/vector_math.h"
#include "platform/window_objects/custom_combo_box.h"
#include "screens/dialog_parts.h"
#include "screens/lure_window.h"

namespace {

// A wider or taller dialog must change these two, because BuildEquipmentDialog centres the window
// with them and then builds it from them, while the controls inside keep their own fixed
// positions.
constexpr int32_t kWidth = 486, kHeight = 216;
constexpr int32_t kComboObjectFlags = 80;  // pixel units, view-only: pick lists, not typed into
constexpr int32_t kItemWidth = 40;
constexpr int32_t kScrollFlags = 548;
constexpr int32_t kComboWidth = 221;
// The cast mode with the lure in the water.
constexpr int32_t kLureInWater = 0;

// The item carries no command of its own; a choice is noticed through the command of the list that
// holds it, or read when OK is pressed.
void AddItem(TOOLKIT_COMBO_BOX* box, const char* text) {
  box->Add(new TOOLKIT_STRING(0, 0, kItemWidth, text, -1, 0, DIALOG_ITEM_FLAGS, nullptr));
}

// A pick list of the first `count` entries' descriptions, entry `current` chosen (the first
// when it is outside them).
void FillByIndex(TOOLKIT_COMBO_BOX* box, const RECORD_LIST_ENTRY* entries, int32_t count, int32_t current) {
  box->Add(new TOOLKIT_SCROLL_BAR(0, 0, 0, 0, SBF_VERTICAL, kScrollFlags));
  // A null entries pointer leaves the list with its scroll bar only, whatever the count says.
  for (int32_t i = 0; entries != nullptr && i < count; ++i) {
    AddItem(box, FieldName(entries[i].description, sizeof entries[i].description).c_str());
  }
  if (current >= 0 && current < box->Count()) box->SetCurrentIndex(current);
}

CUSTOM_COMBO_BOX* AddCombo(UIW_WINDOW* dialog, int32_t left, int32_t top, int32_t object_flags, int32_t command) {
  auto* box = new CUSTOM_COMBO_BOX(left, top, kComboWidth, DIALOG_LIST_HEIGHT, nullptr, DIALOG_COMBO_FLAGS,
                                   object_flags, 0, command);
  dialog->Add(box);
  return box;
}

}  // namespace

// The level is brought into range first and then taken from 2, so a lower level means more half
// steps: two give (2 * 0.5 + 1) * 6000 = 12000, one gives 9000 and none gives 6000.
int32_t EquipmentChangeTime(int32_t level) {
  const float steps = static_cast<float>(2 - ValueInRange(level, LEVEL_BEGINNER, LEVEL_PROFESSIONAL));
  return RoundToInt((steps * 0.5f + 1.0f) * 6000.0f);
}

// Records the opening time and the trip's choice before any list exists, so Accept can measure the
// time and ClosingStep can undo the trial choices. Without a trip, saved stays zeroed and is never
// written back, because ClosingStep returns early.
EQUIPMENT_DIALOG::EQUIPMENT_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, TRIP_STATE* trip,
                                   MAIN_WINDOW* main, int32_t mode, int32_t apply)
    : DIALOG_WINDOW(left, top, width, height, DIALOG_OBJECT_FLAGS, DIALOG_ADVANCED_FLAGS, EQUIPMENT_HELP_CONTEXT),
      entry_time(trip != nullptr ? trip->GetGameTime() : 0),
      place_mode(mode),
      may_apply(apply) {
  trip_state = trip;
  main_window = main;
  view_area_rule = DIALOG_VIEW_RESTORE_FORGET;
  if (main != nullptr) {
    // The lure entries are borrowed from the main window, not copied, so that list must stay in
    // place for as long as the dialog is open.
    lure_count = main->lures.count;
    lures = main->lures.entries;
  }
  if (trip == nullptr) return;
  // This must follow the assignment of trip_state, which TripChoice reads without a check.
  saved = TripChoice();
  const bool on_the_water = mode == MODE_MAP || mode == MODE_FISHING;
  if (trip->tackle_box.item_count == 0 && may_apply != 0 && on_the_water) {
    PlayCommentSound(SOUND_EMPTY_TACKLE_BOX, 0, SOUND_DEFAULT_VOLUME);
  }
}

// The values are listed in the field order of EQUIPMENT_CHOICE; changing one order without the
// other would mix up the selections without an error, since all four are plain integers.
EQUIPMENT_CHOICE EQUIPMENT_DIALOG::TripChoice() const {
  return EQUIPMENT_CHOICE{trip_state->selected_lure, trip_state->rod, trip_state->reel, trip_state->line};
}

// Turns the list position into a lure index through the tackle box: position 3 is item 2, whose
// lure index the trip supplies. It relies on the box keeping its order while the list is open.
int32_t EQUIPMENT_DIALOG::ComboLure() const {
  // Position 0 is "No Lure Attached"; position p holds the box's item p - 1.
  const int32_t item = lure_box->CurrentIndex() - 1;
  return item < 0 ? -1 : trip_state->TackleItemLureIndex(item);
}

bool EQUIPMENT_DIALOG::HandleCommand(TOOLKIT_EVENT& event) {
  // This check is what lets ChooseLure, CoupleReelAndLine and Accept use the trip without testing
  // it again.
  if (trip_state == nullptr) return false;
  switch (event.type) {
    case CMD_EQUIPMENT_LURE: ChooseLure(); return true;
    case CMD_EQUIPMENT_REEL:
    case CMD_EQUIPMENT_LINE: CoupleReelAndLine(event.type); return true;
    case CMD_EQUIPMENT_OK: Accept(); return true;
    // Cancel undoes nothing here; the removal of the window runs ClosingStep, which puts the saved
    // choice back.
    case CMD_EQUIPMENT_CANCEL: Close(); return true;
    case CMD_EQUIPMENT_HELP: ShowHelp(); return true;
    default: return false;
  }
}

// Writes the lure into the trip at once, as a trial: ClosingStep takes it back unless Accept has
// replaced the saved choice.
void EQUIPMENT_DIALOG::ChooseLure() {
  const int32_t lure = ComboLure();
  if (lure == trip_state->selected_lure) return;
  trip_state->selected_lure = lure;
  // The entry's address is passed only for an index inside the list, so "No Lure Attached" (-1)
  // gives the picture window null.
  lure_window->SetLure(lures != nullptr && lure >= 0 && lure < lure_count ? &lures[lure] : nullptr);
  // The event goes straight to the picture window instead of through the queue, so it is handled
  // before this method returns.
  TOOLKIT_EVENT show(CMD_LURE_WINDOW_SHOW);
  lure_window->HandleEvent(show);
}

// Choosing reel 3 sets the trip's reel and line to 3 and moves the line list to 3; choosing a line
// does the same the other way round.
void EQUIPMENT_DIALOG::CoupleReelAndLine(int32_t command) {
  const bool reel = command == CMD_EQUIPMENT_REEL;
  CUSTOM_COMBO_BOX* chosen_box = reel ? reel_box : line_box;
  CUSTOM_COMBO_BOX* other_box = reel ? line_box : reel_box;
  const int32_t chosen = chosen_box->CurrentIndex();
  // Both lists are as long as the shorter catalogue list, so the index is one of each.
  if (chosen < 0 || chosen >= reel_count || chosen == (reel ? trip_state->reel : trip_state->line)) return;
  // The trip is updated before the other list moves, so if that move raises the other list's
  // command, the call it causes finds the index already set and stops.
  trip_state->reel = chosen;
  trip_state->line = chosen;
  other_box->SetCurrentIndex(chosen);
}

void EQUIPMENT_DIALOG::Accept() {
  // With the lure in the water the lists are locked and nothing is taken from them.
  if (may_apply == 0) {
    Close();
    return;
  }
  const int32_t item = lure_box->CurrentIndex() - 1;
  // "No Lure Attached" gives item -1 and passes in any place. A refusal returns before the trip,
  // the clock or the result is touched, and the dialog stays open.
  if (item >= 0 && place_mode != MODE_MAP && place_mode != MODE_FISHING) {
    ShowMessageBox(this, MESSAGE_STYLE_EXCLAMATION, 1, 0, nullptr, EQUIPMENT_WAIT_LINE_1, EQUIPMENT_WAIT_LINE_2, "#",
                   "#");
    return;
  }
  trip_state->selected_lure = ComboLure();
  // The rod list has no command, so its choice reaches the trip only here. A negative index means
  // nothing is chosen and keeps the trip's value, as for the reel and line below.
  if (rod_box->CurrentIndex() >= 0) trip_state->rod = rod_box->CurrentIndex();
  if (reel_box->CurrentIndex() >= 0) trip_state->reel = reel_box->CurrentIndex();
  if (line_box->CurrentIndex() >= 0) trip_state->line = line_box->CurrentIndex();
  const EQUIPMENT_CHOICE now = TripChoice();
  // The comparison is with the choice at opening, so trying another lure and returning to the
  // first costs no time.
  if (!(now == saved)) {
    // The time runs from the dialog's opening: a slow choice costs no more than the change.
    const TOOLKIT_TIME passed = trip_state->GetGameTime() - entry_time;
    const int32_t takes = EquipmentChangeTime(trip_state->GetLevel());
    // For a change that takes 9000 with 2500 already passed, the clock moves on by 6500; with 9000
    // or more passed it is not moved.
    if (passed < takes) trip_state->AdvanceClockBy(takes - passed);
    // ClosingStep also runs after OK, so the accepted choice has to become the saved one before
    // Close, or it would be undone.
    saved = now;
  }
  // Set before Close because the result is posted when the window is removed; the locked path
  // above leaves it 0.
  result = CMD_APPLY_EQUIPMENT;
  Close();
}

// Runs on every removal, before the result is posted, so whoever receives the result finds the
// trip's selections settled.
void EQUIPMENT_DIALOG::ClosingStep() {
  if (trip_state == nullptr) return;
  trip_state->selected_lure = saved.lure;
  trip_state->rod = saved.rod;
  trip_state->reel = saved.reel;
  trip_state->line = saved.line;
}

EQUIPMENT_DIALOG* BuildEquipmentDialog(MAIN_WINDOW* main_window) {
  TRIP_STATE* trip = DialogTripState(main_window);
  // A missing main window also gives no trip, so main_window can be used freely below this check.
  if (trip == nullptr) return nullptr;
  int32_t left = 0, top = 0;
  DialogCentre(main_window, kWidth, kHeight, &left, &top);
  const int32_t mode = main_window->mode;
  // The cast mode is asked for only on the fishing screen. The answer is used twice: it makes the
  // lists non-selectable and it sets may_apply to 0, so that Accept takes nothing from them.
  const bool locked = mode == MODE_FISHING && MainWindowSubjects().CastMode() == kLureInWater;
  auto* dialog = new EQUIPMENT_DIALOG(left, top, kWidth, kHeight, trip, main_window, mode, locked ? 0 : 1);
  DialogAddDecorations(dialog, "Equipment");
  const int32_t flags = locked ? kComboObjectFlags | WOF_NON_SELECTABLE : kComboObjectFlags;

  dialog->Add(new TOOLKIT_PROMPT(13, 5, "Lure", DIALOG_PROMPT_FLAGS));
  dialog->lure_box = AddCombo(dialog, 13, 21, flags, CMD_EQUIPMENT_LURE);
  dialog->lure_box->Add(new TOOLKIT_SCROLL_BAR(0, 0, 0, 0, SBF_VERTICAL, kScrollFlags));
  AddItem(dialog->lure_box, EQUIPMENT_NO_LURE);
  for (int32_t i = 0; i < trip->tackle_box.item_count && i < TACKLE_BOX_ITEMS; ++i) {
    AddItem(dialog->lure_box, trip->FormatTackleItem(i));
  }
  const int32_t tied = trip->TackleItemOfLure(trip->selected_lure);
  // The "No Lure Attached" entry shifts the items by one, so box item 2 is position 3. A lure that
  // is not in the box leaves the list at its initial position.
  if (tied >= 0) dialog->lure_box->SetCurrentIndex(tied + 1);
  const int32_t lure = trip->selected_lure;
  const bool listed = dialog->lures != nullptr && lure >= 0 && lure < dialog->lure_count;
  dialog->lure_window =
      new LURE_WINDOW(76, 53, LURE_WINDOW_SIZE, LURE_WINDOW_SIZE, 0, 0, listed ? &dialog->lures[lure] : nullptr);
  dialog->Add(dialog->lure_window);

  dialog->Add(new TOOLKIT_PROMPT(249, 5, "Rod", DIALOG_PROMPT_FLAGS));
  // A plain list with no command, unlike the other three: nothing follows a rod choice until OK
  // reads it.
  dialog->rod_box =
      new TOOLKIT_COMBO_BOX(249, 21, kComboWidth, DIALOG_LIST_HEIGHT, nullptr, DIALOG_COMBO_FLAGS, flags, 0);
  FillByIndex(dialog->rod_box, main_window->rods.entries, main_window->rods.count, trip->rod);
  dialog->Add(dialog->rod_box);
  // Reel i goes with line i: with lists of different lengths only the pairs are offered.
  dialog->reel_count = std::min(main_window->reels.count, main_window->lines.count);
  dialog->Add(new TOOLKIT_PROMPT(249, 53, "Reel", DIALOG_PROMPT_FLAGS));
  dialog->reel_box = AddCombo(dialog, 249, 69, flags, CMD_EQUIPMENT_REEL);
  // With 4 reels and 6 lines both lists get 4 entries, the same limit CoupleReelAndLine checks an
  // index against.
  FillByIndex(dialog->reel_box, main_window->reels.entries, dialog->reel_count, trip->reel);
  dialog->Add(new TOOLKIT_PROMPT(249, 101, "Line", DIALOG_PROMPT_FLAGS));
  dialog->line_box = AddCombo(dialog, 249, 117, flags, CMD_EQUIPMENT_LINE);
  FillByIndex(dialog->line_box, main_window->lines.entries, dialog->reel_count, trip->line);

  AddDialogButton(dialog, 13, 160, 95, "~OK", CMD_EQUIPMENT_OK);
  AddDialogButton(dialog, 118, 160, 95, "~Cancel", CMD_EQUIPMENT_CANCEL);
  AddDialogButton(dialog, 375, 160, 95, "Help", CMD_EQUIPMENT_HELP);
  return dialog;
}
