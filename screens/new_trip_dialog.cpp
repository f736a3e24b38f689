// The New Fishing Trip dialog: building it from the trip and the lists, its commands, the
// closing step that takes the boxes' angler and site into the trip, and its bracket line.
#include "screens/new_trip_dialog.h"

#include <cstdio>

#include "data/trip_state.h"
#include "frame/command_dispatch.h"
#include "frame/main_window.h"
#include "kits/toolkit/controls/toolkit_group.h"
#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/lists/toolkit_combo_box.h"
#include "platform/display_device.h"
#include "platform/sound_effects.h"
#include "screens/dialog_parts.h"

namespace {

// The children are placed by fixed numbers inside this size: the right-hand buttons start at 415
// and are 110 wide, ending at 525 of 539, and the weather group ends at 232 + 50 = 282 of 317. A
// change here needs the positions in BuildNewTripDialog checked too.
constexpr int32_t kWidth = 539, kHeight = 317;
// The pick lists: view-only boxes (typing goes nowhere; the player picks).
constexpr int32_t kBoxObjectFlags = 80;
constexpr int32_t kGroupObjectFlags = 64;
// Time lines in hours and minutes on a 12-hour clock.
constexpr uint32_t kTimeFlags = 144;

// The bracket's opening: its vertical stroke stands this far left of the right edge.
constexpr int32_t kBracketDepth = 13;

// The box is added to the group and the group to the dialog, so the box's 7, 23 counts from the
// group and not from the dialog. The returned box is what the dialog keeps, because Start and
// ClosingStep read the player's pick from its text.
TOOLKIT_COMBO_BOX* AddPickGroup(UIW_WINDOW* dialog, int32_t top, const char* title, int32_t count,
                                const RECORD_LIST_ENTRY* entries, const std::string& current) {
  auto* group = new TOOLKIT_GROUP(8, top, 272, 50, title, 0, kGroupObjectFlags);
  auto* box = new TOOLKIT_COMBO_BOX(7, 23, 255, DIALOG_LIST_HEIGHT, nullptr, DIALOG_COMBO_FLAGS, kBoxObjectFlags, 0);
  FillPickList(box, count, entries, current);
  group->Add(box);
  dialog->Add(group);
  return box;
}

// The list entry whose description the box shows, by its first 8 characters; -1 when the
// text is in none (the trip keeps what it has then).
int32_t EntryOfBox(const TOOLKIT_COMBO_BOX* box, int32_t count, const RECORD_LIST_ENTRY* entries) {
  // An empty box is answered before the search, so blank text can never be matched to an entry.
  // ClosingStep reads the -1 as "change nothing".
  if (box == nullptr || entries == nullptr || count <= 0 || box->DataGet()[0] == '\0') return -1;
  return FindRecordListEntry(box->DataGet(), count, entries, 0);
}

}  // namespace

std::string TripDateText(const TRIP_STATE& trip) {
  char text[48];
  // The month goes through ValueInRange before it is used to look up a name, while the day is
  // printed as stored. Text longer than the buffer is cut, not written past its end.
  std::snprintf(text, sizeof text, "%s %d", MonthName(ValueInRange(trip.month, SEASON_FIRST_MONTH, SEASON_LAST_MONTH)),
                static_cast<int>(trip.day));
  return text;
}

std::string TripTimeText(const TRIP_STATE& trip) {
  char text[24];
  ToolkitTimeFormat(trip.GetGameTime(), kTimeFlags, text, sizeof text);
  return text;
}

std::string TripWeatherText(const TRIP_STATE& trip) {
  char text[64];
  // Sky, temperature and wind are each held to 0..2 before their names are looked up, so a stray
  // value in the trip does not reach the name functions.
  std::snprintf(text, sizeof text, "%s - %s - %s", SkyName(ValueInRange(trip.sky, 0, 2)),
                TemperatureName(ValueInRange(trip.temperature, 0, 2)), WindName(ValueInRange(trip.wind, 0, 2)));
  return text;
}

// Any level other than amateur or professional, an unknown one included, gets the beginner's
// comment.
int32_t StartCommentSound(int32_t level) {
  if (level == LEVEL_AMATEUR) return SOUND_START_AMATEUR;
  if (level == LEVEL_PROFESSIONAL) return SOUND_START_PROFESSIONAL;
  return SOUND_START_BEGINNER;
}

// The lists are kept as pointers and not copied, so the entries must stay in place for as long as
// the dialog is open.
NEW_TRIP_DIALOG::NEW_TRIP_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                                 int32_t advanced_flags, int32_t help_context, int32_t intro_flag, TRIP_STATE* trip,
                                 int32_t angler_list_count, const RECORD_LIST_ENTRY* angler_list,
                                 int32_t site_list_count, const RECORD_LIST_ENTRY* site_list)
    : DIALOG_WINDOW(left, top, width, height, object_flags, advanced_flags, help_context),
      angler_count(angler_list_count),
      anglers(angler_list),
      site_count(site_list_count),
      sites(site_list) {
  intro = intro_flag;
  trip_state = trip;
  // This is the result when a close names no other, as Cancel does: back to the start menu if the
  // dialog came from the intro, otherwise no further command. The Edit buttons and OK replace it
  // through CloseWithResult.
  result = intro_flag != 0 ? CMD_OPEN_START_MENU : 0;
}

// Each line is tested by itself, so a call made before the lines exist does nothing. It only reads
// the trip, and has to be called again after any change to the conditions.
void NEW_TRIP_DIALOG::ShowConditions() {
  if (trip_state == nullptr) return;
  if (date_line != nullptr) date_line->DataSet(TripDateText(*trip_state).c_str());
  if (time_line != nullptr) time_line->DataSet(TripTimeText(*trip_state).c_str());
  if (weather_line != nullptr) weather_line->DataSet(TripWeatherText(*trip_state).c_str());
}

bool NEW_TRIP_DIALOG::HandleCommand(TOOLKIT_EVENT& event) {
  switch (event.type) {
    case CMD_NEW_TRIP_EDIT_ANGLER: CloseWithResult(CMD_OPEN_EDIT_ANGLER); return true;
    case CMD_NEW_TRIP_EDIT_DATE: CloseWithResult(CMD_OPEN_EDIT_DATE); return true;
    case CMD_NEW_TRIP_EDIT_TIME: CloseWithResult(CMD_OPEN_EDIT_TIME); return true;
    case CMD_NEW_TRIP_EDIT_WEATHER: CloseWithResult(CMD_OPEN_EDIT_WEATHER); return true;
    case CMD_NEW_TRIP_RANDOM:
      // The new settings go straight into the trip and not into a copy, and Cancel does not put
      // the old ones back. The dialog stays open, so the lines are refreshed at once.
      if (trip_state != nullptr) trip_state->RandomizeSettings();
      ShowConditions();
      return true;
    case CMD_NEW_TRIP_OK: Start(); return true;
    case CMD_NEW_TRIP_CANCEL: Close(); return true;
    case CMD_NEW_TRIP_HELP: ShowHelp(); return true;
    default: return false;
  }
}

void NEW_TRIP_DIALOG::Start() {
  // Both the count and the text are tested: a list can have entries while its box still shows none
  // of them.
  const bool anglers_shown = angler_count > 0 && angler_box != nullptr && angler_box->DataGet()[0] != '\0';
  const bool site_shown = site_count > 0 && site_box != nullptr && site_box->DataGet()[0] != '\0';
  if (!anglers_shown || !site_shown || trip_state == nullptr) {
    ToolkitBeep();
    return;
  }
  // This comes after the checks, so a refused OK beeps and leaves the trip as it was.
  trip_state->ComputeDayConditions();
  // The comment follows the angler loaded now, before the closing step takes the boxes'.
  PlayCommentSound(StartCommentSound(trip_state->GetLevel()), 0, SOUND_DEFAULT_VOLUME);
  CloseWithResult(intro != 0 ? CMD_START_TRIP_FROM_INTRO : CMD_START_TRIP);
}

// Takes each box's pick into the trip independently: a box that is empty or matches no entry
// leaves its part alone. The result is not looked at here, so the step itself makes no difference
// between the ways of closing.
void NEW_TRIP_DIALOG::ClosingStep() {
  if (trip_state == nullptr) return;
  const int32_t angler = EntryOfBox(angler_box, angler_count, anglers);
  // The names are compared without regard to case, and an unchanged angler is not loaded again.
  if (angler >= 0 && CompareNoCase(angler_box->DataGet(),
                                   FieldName(trip_state->angler.name, sizeof trip_state->angler.name).c_str()) != 0) {
    SetFieldName(trip_state->angler.name, sizeof trip_state->angler.name, angler_box->DataGet());
    // The box holds only the description, so the base name comes from the matched list entry. Name
    // and base must both be stored before LoadAngler, which is given no argument.
    SetFieldName(trip_state->angler.base, sizeof trip_state->angler.base,
                 FieldName(anglers[angler].base, sizeof anglers[angler].base));
    trip_state->LoadAngler();
  }
  const int32_t site = EntryOfBox(site_box, site_count, sites);
  // A new site only has its name and key stored; unlike the angler, nothing is loaded here.
  if (site >= 0 &&
      CompareNoCase(site_box->DataGet(), FieldName(trip_state->site_name, sizeof trip_state->site_name).c_str()) != 0) {
    SetFieldName(trip_state->site_name, sizeof trip_state->site_name, site_box->DataGet());
    SetFieldName(trip_state->site_key, sizeof trip_state->site_key,
                 FieldName(sites[site].base, sizeof sites[site].base));
  }
}

RANDOMLINK_WINDOW::RANDOMLINK_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height)
    : SCREEN_WINDOW_OBJECT(left, top, width, height, DIALOG_PROMPT_FLAGS, 0, CLASS_RANDOMLINK_WINDOW,
                           "RANDOMLINK_WINDOW_OBJECT") {}

bool RANDOMLINK_WINDOW::DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) {
  (void)event;
  (void)ccode;
  DISPLAY_DEVICE* display = g_program.display;
  const TOOLKIT_RECT& r = true_region;
  if (display == nullptr || r.right < r.left) return false;
  const TOOLKIT_RECT* clip = clip_region.right >= clip_region.left ? &clip_region : nullptr;
  // For a region 0..31 across and 0..153 down, the stroke stands at 31 - 13 = 18 and the middle is
  // 153 / 2 = 76. The arms run from 0 to 18 at the top and bottom, and the link runs from 18 to 31
  // at row 76.
  const int32_t stroke = r.right - kBracketDepth;
  const int32_t middle = (r.top + r.bottom) / 2;
  const int32_t points[8] = {r.left, r.top, stroke, r.top, stroke, r.bottom, r.left, r.bottom};
  display->DrawPolygon(screen_id, 4, points, display->black_palette, 0, 0, clip);
  display->DrawLine(screen_id, stroke, middle, r.right, middle, display->black_palette, 1, 0, clip);
  return true;
}

NEW_TRIP_DIALOG* BuildNewTripDialog(MAIN_WINDOW* main_window) {
  TRIP_STATE* trip = DialogTripState(main_window);
  int32_t left = 0, top = 0;
  DialogCentre(main_window, kWidth, kHeight, &left, &top);
  const int32_t intro = DialogIntroFlag(main_window);
  // Without a main window the lists become a count of 0 and null entries, which EntryOfBox and
  // Start both accept as "nothing to pick".
  const RECORD_LIST* anglers = main_window != nullptr ? &main_window->anglers : nullptr;
  const RECORD_LIST* sites = main_window != nullptr ? &main_window->sites : nullptr;
  auto* dialog = new NEW_TRIP_DIALOG(left, top, kWidth, kHeight, DIALOG_OBJECT_FLAGS, DIALOG_ADVANCED_FLAGS,
                                     NEW_TRIP_HELP_CONTEXT, intro, trip, anglers != nullptr ? anglers->count : 0,
                                     anglers != nullptr ? anglers->entries : nullptr,
                                     sites != nullptr ? sites->count : 0, sites != nullptr ? sites->entries : nullptr);
  dialog->main_window = main_window;
  DialogAddDecorations(dialog, "New Fishing Trip");
  const std::string angler_name = trip != nullptr ? FieldName(trip->angler.name, sizeof trip->angler.name) : "";
  const std::string site_name = trip != nullptr ? FieldName(trip->site_name, sizeof trip->site_name) : "";
  dialog->angler_box = AddPickGroup(dialog, 8, "Angler", dialog->angler_count, dialog->anglers, angler_name);
  AddDialogButton(dialog, 285, 23, 105, "Edit Angler", CMD_NEW_TRIP_EDIT_ANGLER);
  dialog->site_box = AddPickGroup(dialog, 64, "Site", dialog->site_count, dialog->sites, site_name);
  dialog->date_line = AddReadOnlyLine(dialog, 8, 120, 272, 50, "Date", "");
  dialog->time_line = AddReadOnlyLine(dialog, 8, 176, 272, 50, "Time", "");
  dialog->weather_line = AddReadOnlyLine(dialog, 8, 232, 272, 50, "Weather", "");
  // This must follow the three AddReadOnlyLine calls: they create the lines empty, and a line not
  // yet assigned would be skipped and stay blank.
  dialog->ShowConditions();
  AddDialogButton(dialog, 285, 135, 105, "Edit Date", CMD_NEW_TRIP_EDIT_DATE);
  AddDialogButton(dialog, 285, 193, 105, "Edit Time", CMD_NEW_TRIP_EDIT_TIME);
  AddDialogButton(dialog, 285, 249, 105, "Edit Weather", CMD_NEW_TRIP_EDIT_WEATHER);
  AddDialogButton(dialog, 415, 9, 110, "~OK", CMD_NEW_TRIP_OK);
  AddDialogButton(dialog, 415, 36, 110, "~Cancel", CMD_NEW_TRIP_CANCEL);
  AddDialogButton(dialog, 415, 193, 110, "Random Settings", CMD_NEW_TRIP_RANDOM);
  AddDialogButton(dialog, 415, 256, 110, "Help", CMD_NEW_TRIP_HELP);
  // The bracket covers rows 127 to about 281, beside the three Edit buttons at 135, 193 and 249.
  // Its middle falls near 204, level with the Random Settings button at 193, so moving any of
  // these means moving the bracket as well.
  dialog->Add(new RANDOMLINK_WINDOW(378, 127, 32, 154));
  return dialog;
}
