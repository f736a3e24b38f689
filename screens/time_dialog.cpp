// The Edit Time dialog: the start field, the day's bounds, and OK, which keeps a start from
// sunrise to two hours before sunset and refuses any other.
#include "screens/time_dialog.h"

#include "data/trip_state.h"
#include "frame/command_dispatch.h"
#include "frame/main_window.h"
#include "frame/message_box.h"
#include "kits/toolkit/controls/toolkit_group.h"
#include "kits/toolkit/controls/toolkit_prompt.h"
#include "screens/date_dialog.h"
#include "screens/dialog_parts.h"

namespace {

// Lets the player set the trip's start time within limits taken from that day's sunrise and
// sunset. The two radio buttons only put a limit into the field, and the trip's clock changes when
// OK accepts the field's time. The limits are worked out afresh from the trip for each command and
// again on OK, so no copy of them is kept in the dialog.
constexpr int32_t kWidth = 333, kHeight = 122;
constexpr int32_t kFieldFlags = 144, kFieldObjectFlags = 68;
constexpr uint32_t kShownTime = 144, kMessageTime = 0;

// The text is formatted in a local buffer and returned as a string, so the caller gets its own
// copy.
std::string TimeText(TOOLKIT_TIME time, uint32_t flags) {
  char text[24];
  ToolkitTimeFormat(time, flags, text, sizeof text);
  return text;
}

}  // namespace

// With sunset at 18:30, the latest start is 16:30. The trip must exist, so callers test for null
// first.
void StartTimeBounds(const TRIP_STATE& trip, TOOLKIT_TIME* earliest, TOOLKIT_TIME* latest) {
  TOOLKIT_TIME sunrise = 0, sunset = 0;
  trip.GetSunTimes(&sunrise, &sunset, nullptr, 0);
  *earliest = sunrise;
  *latest = sunset - LATEST_START_BEFORE_SUNSET;
}

// Forms the last line of the refusal, carrying on from "Start time must be between", with leading
// spaces to set it under the lines above.
std::string StartTimeRangeLine(TOOLKIT_TIME earliest, TOOLKIT_TIME latest) {
  return "       " + TimeText(earliest, kMessageTime) + " and " + TimeText(latest, kMessageTime) + ".";
}

START_TIME_FIELD::START_TIME_FIELD(int32_t left, int32_t top, int32_t width, int32_t time_flags, int32_t object_flags)
    : TOOLKIT_TIME_FIELD(left, top, width, nullptr, "", time_flags, object_flags, nullptr) {}

TIME_DIALOG::TIME_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                         int32_t advanced_flags, int32_t help_context, int32_t intro_flag, TRIP_STATE* trip)
    : DIALOG_WINDOW(left, top, width, height, object_flags, advanced_flags, help_context) {
  intro = intro_flag;
  trip_state = trip;
  // Set once here, and neither OK nor Cancel changes it in this class.
  result = CMD_OPEN_NEW_TRIP;
}

bool TIME_DIALOG::HandleCommand(TOOLKIT_EVENT& event) {
  // Without a trip both limits stay 0, and that is what the two radio buttons then put in the
  // field.
  TOOLKIT_TIME earliest = 0, latest = 0;
  if (trip_state != nullptr) StartTimeBounds(*trip_state, &earliest, &latest);
  switch (event.type) {
    case CMD_TIME_EARLIEST: ToolkitTimeFieldSet(field, earliest); return true;
    case CMD_TIME_LATEST: ToolkitTimeFieldSet(field, latest); return true;
    case CMD_TIME_OK: Accept(); return true;
    // Closes without touching the trip, even if a radio button has changed the field.
    case CMD_TIME_CANCEL: Close(); return true;
    case CMD_TIME_HELP: ShowHelp(); return true;
    default: return false;
  }
}

void TIME_DIALOG::Accept() {
  // With no trip or no field there is nothing to store, so OK simply closes.
  if (trip_state == nullptr || field == nullptr) {
    Close();
    return;
  }
  // A text typed but not yet taken is read now; one that is no time was reported and the
  // field shows its last time again, which stays unless the player changes it.
  if (field->Validate(0) != 0) return;
  TOOLKIT_TIME earliest = 0, latest = 0;
  StartTimeBounds(*trip_state, &earliest, &latest);
  const TOOLKIT_TIME start = ToolkitTimeFieldGet(field);
  // Both limits are allowed. With sunrise at 6:00 and sunset at 20:00, a start at 18:00 is kept
  // and one at 18:01 is refused, and the dialog stays open for another try.
  if (start < earliest || start > latest) {
    ShowMessageBox(this, MESSAGE_STYLE_EXCLAMATION, 1, 0, nullptr, "            Invalid start time!",
                   "       Start time must be between", StartTimeRangeLine(earliest, latest).c_str(), "#");
    return;
  }
  int hour = 0, minute = 0;
  ToolkitTimeExport(start, &hour, &minute, nullptr, nullptr);
  // Only the hour and minute are carried over, so the trip starts on a whole minute.
  trip_state->SetGameTime(hour, minute, 0);
  Close();
}

// Builds the dialog even without a trip: the field is then given no time, and the sunrise and
// sunset prompts show time 0.
TIME_DIALOG* BuildTimeDialog(MAIN_WINDOW* main_window) {
  TRIP_STATE* trip = DialogTripState(main_window);
  int32_t left = 0, top = 0;
  DialogCentre(main_window, kWidth, kHeight, &left, &top);
  const int32_t intro = DialogIntroFlag(main_window);
  auto* dialog = new TIME_DIALOG(left, top, kWidth, kHeight, DIALOG_OBJECT_FLAGS, DIALOG_ADVANCED_FLAGS,
                                 TIME_HELP_CONTEXT, intro, trip);
  dialog->main_window = main_window;
  DialogAddDecorations(dialog, "Edit Time");
  TOOLKIT_TIME sunrise = 0, sunset = 0;
  if (trip != nullptr) trip->GetSunTimes(&sunrise, &sunset, nullptr, 0);
  dialog->Add(new TOOLKIT_PROMPT(15, 4, "Hours : Minutes", DIALOG_PROMPT_FLAGS));
  dialog->field = new START_TIME_FIELD(14, 20, 78, kFieldFlags, kFieldObjectFlags);
  if (trip != nullptr) {
    int hour = 0, minute = 0;
    ToolkitTimeExport(trip->GetGameTime(), &hour, &minute, nullptr, nullptr);
    // The time is built again from its hour and minute alone, so the field starts with the
    // precision that OK stores: 9:15:42 becomes 9:15:00.
    dialog->field->SetTime(ToolkitTimeImport(hour, minute, 0, 0));
  }
  dialog->Add(dialog->field);
  AddRadioButton(dialog, 8, 52, 108, "Earliest Start", CMD_TIME_EARLIEST);
  AddRadioButton(dialog, 8, 74, 108, "Latest Start", CMD_TIME_LATEST);
  auto* sun = new TOOLKIT_GROUP(120, 3, 87, 91, "", 0, DIALOG_PROMPT_FLAGS);
  sun->Add(new TOOLKIT_PROMPT(12, 18, "Sunrise", DIALOG_PROMPT_FLAGS));
  sun->Add(new TOOLKIT_PROMPT(12, 34, TimeText(sunrise, kShownTime).c_str(), DIALOG_PROMPT_FLAGS));
  sun->Add(new TOOLKIT_PROMPT(12, 54, "Sunset", DIALOG_PROMPT_FLAGS));
  sun->Add(new TOOLKIT_PROMPT(12, 70, TimeText(sunset, kShownTime).c_str(), DIALOG_PROMPT_FLAGS));
  dialog->Add(sun);
  AddDialogButton(dialog, 222, 8, 95, "~OK", CMD_TIME_OK);
  AddDialogButton(dialog, 222, 38, 95, "~Cancel", CMD_TIME_CANCEL);
  AddDialogButton(dialog, 222, 68, 95, "Help", CMD_TIME_HELP);
  return dialog;
}
