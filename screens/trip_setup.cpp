// The trip set-up's builder by window id, the Trip menu and the installer.
#include "screens/trip_setup.h"

#include "data/trip_state.h"
#include "frame/command_dispatch.h"
#include "frame/game_messages.h"
#include "frame/main_window.h"
#include "frame/main_window_subjects.h"
#include "frame/message_box.h"
#include "screens/angler_dialog.h"
#include "screens/date_dialog.h"
#include "screens/new_trip_dialog.h"
#include "screens/time_dialog.h"
#include "screens/weather_dialog.h"

namespace {

// Cast modes of the scene: the lure in the water, and practice.
constexpr int32_t kLureInWater = 0, kPractice = 2;

}  // namespace

TOOLKIT_WINDOW_OBJECT* BuildTripSetupDialogs(MAIN_WINDOW* main_window, int32_t id) {
  switch (id) {
    case WIN_NEW_TRIP: return BuildNewTripDialog(main_window);
    case WIN_EDIT_ANGLER: return BuildAnglerDialog(main_window);
    case WIN_EDIT_DATE: return BuildDateDialog(main_window);
    case WIN_EDIT_TIME: return BuildTimeDialog(main_window);
    case WIN_EDIT_WEATHER: return BuildWeatherDialog(main_window);
    default: return nullptr;  // the trip-file, derby and End Of Trip dialogs come with their own builders
  }
}

bool IsTripSetupDialogBuilt(int32_t id) {
  return id == WIN_NEW_TRIP || (id >= WIN_EDIT_ANGLER && id <= WIN_EDIT_WEATHER);
}

int32_t HandleTripMenuCommand(MAIN_WINDOW* main_window, int32_t command, int32_t* point) {
  (void)point;
  if (main_window == nullptr) return command;
  MAIN_WINDOW_SUBJECTS& subjects = MainWindowSubjects();
  switch (command) {
    case CMD_TRIP_NEW:
    case CMD_TRIP_RESUME:
    case CMD_TRIP_ENTER_DERBY: {
      const int32_t id = command == CMD_TRIP_NEW      ? WIN_NEW_TRIP
                         : command == CMD_TRIP_RESUME ? WIN_RESUME_TRIP
                                                      : WIN_ENTER_DERBY;
      // No question and no reset for a dialog that cannot open: the trip goes on untouched.
      if (!IsTripSetupDialogBuilt(id)) break;
      if (main_window->mode > MODE_NO_TRIP && subjects.ConfirmAbortTrip(main_window) == 0) break;
      if (main_window->trip_state != nullptr) main_window->trip_state->ResetForNewTrip();
      subjects.ResetCastMode();
      ToolkitPost(id);
      break;
    }
    case CMD_TRIP_SAVE:
      if (!IsTripSetupDialogBuilt(WIN_SAVE_TRIP)) break;
      if (main_window->mode == MODE_FISHING) {
        const int32_t cast = subjects.CastMode();
        if (cast == kLureInWater || cast == kPractice) {
          ShowGameMessage(main_window, cast == kLureInWater ? MSG_LURE_IN_WATER : MSG_NOT_IN_PRACTICE,
                          MESSAGE_STYLE_EXCLAMATION, 1, nullptr);
          break;
        }
      }
      subjects.SaveViewState(main_window);
      main_window->OpenWindowDirect(WIN_SAVE_TRIP);
      break;
    case CMD_TRIP_DELETE:
      if (IsTripSetupDialogBuilt(WIN_DELETE_TRIP)) main_window->OpenWindowDirect(WIN_DELETE_TRIP);
      break;
    default: break;  // the rest of the block does nothing
  }
  return command;
}

void InstallTripSetupDialogs() {
  SetWindowBuilder(WIN_NEW_TRIP, BuildTripSetupDialogs);
  SetCommandHandler(CMD_TRIP_NEW, HandleTripMenuCommand);
}
