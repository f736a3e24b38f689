// The setup's main window and its routing of the internal commands.
#include "setup/setup_main_window.h"

#include "frame/hot_keys.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_title.h"
#include "kits/toolkit/toolkit_window_manager.h"
#include "platform/help/error_report.h"
#include "setup/setup_commands.h"
#include "setup/setup_config.h"
#include "setup/setup_screens.h"

namespace {

// The main window's flags: the whole screen, no close, no move, no size.
constexpr int32_t kObjectFlags = 68;
constexpr int32_t kAdvancedFlags = 17088;
constexpr int32_t kTitleFlags = 5;
// The Alt+F4 stroke's raw code.
constexpr int32_t kAltF4 = 0x6B00;

constexpr HOT_KEY kHotKeys[] = {{kAltF4, SETUP_CMD_EXIT}, {0, 0}};

}  // namespace

SETUP_MAIN_WINDOW::SETUP_MAIN_WINDOW(TOOLKIT_EVENT_MANAGER* events, TOOLKIT_WINDOW_MANAGER* windows,
                                     const char* display_name, int32_t display_mode, int32_t input_mode,
                                     const char* sound_name, int32_t sound_port, int32_t sound_irq, int32_t sound_dma)
    : UIW_WINDOW(0, 0, 640, 480, kObjectFlags, kAdvancedFlags, 0), events(events), windows(windows) {
  Add(new TOOLKIT_TITLE("Zelko Tarnwick - Setup", kTitleFlags));
  // Each selection goes in as the configured mode and comes back from the builder as an index into
  // the new list, so it must be set before the call. Sound passes its configured values
  // separately, and sound_selection only receives the index.
  display_selection = display_mode;
  BuildVideoModeList(&display_count, &display_list, display_name, &display_selection);
  input_selection = input_mode;
  BuildInputDeviceList(&input_count, &input_list, &input_selection);
  BuildSoundDeviceList(&sound_count, &sound_list, sound_name, sound_port, sound_irq, sound_dma, &sound_selection);
}

// The dialogs hold raw pointers into these arrays, and the sound fields edit them in place, so no
// dialog may be used once this has run.
SETUP_MAIN_WINDOW::~SETUP_MAIN_WINDOW() {
  delete[] display_list;
  delete[] input_list;
  delete[] sound_list;
}

bool SETUP_MAIN_WINDOW::Open(int32_t id) {
  UIW_WINDOW* window = BuildSetupWindow(this, id);
  // Without a window manager the built window has no taker and is deleted here; deleting null does
  // nothing.
  if (window == nullptr || windows == nullptr) {
    delete window;
    return false;
  }
  windows->Add(window);
  // Opening Devices Selection or About leaves current_dialog as it was.
  if (id != SETUP_WIN_DEVICES && id != SETUP_WIN_ABOUT) current_dialog = window;
  return true;
}

void SETUP_MAIN_WINDOW::Accept() {
  const DEVICE_LIST_ENTRY& display = Display();
  const DEVICE_LIST_ENTRY& input = Input();
  const DEVICE_LIST_ENTRY& sound = Sound();
  const int result = WriteSetupConfiguration(display.name, display.mode_id, input.name, input.mode_id, sound.name,
                                             sound.mode_id, sound.port, sound.irq, sound.dma);
  // Kept before the post, because ReportWriteFailure reads it only when the failure command comes
  // back through HandleEvent.
  write_result_ = result;
  ToolkitPost(result == CFG_OK ? int32_t{EVT_EXIT} : int32_t{SETUP_CMD_WRITE_FAILED});
}

// The sign is turned for display, so a stored result of -3 is shown as # 3.
void SETUP_MAIN_WINDOW::ReportWriteFailure() {
  // The report waits for its OK; the choice is then offered again, to retry or to cancel.
  ShowErrorReport(nullptr, windows, 0, "Error writing configuration file:  # %i", -write_result_);
  ToolkitPost(SETUP_CMD_SHOW_DEVICES);
}

int32_t SETUP_MAIN_WINDOW::HandleEvent(TOOLKIT_EVENT& event) {
  const int32_t type = event.type;
  // Must come before the range test below, which would otherwise hand this command to the base
  // class.
  if (type == SETUP_CMD_EXIT) return type;
  if (type == DEV_KEYBOARD && PostHotKey(kHotKeys, event.raw_code)) return type;
  if (type <= SETUP_CMD_EXIT || type >= 30000) return UIW_WINDOW::HandleEvent(event);
  // From here the type lies above SETUP_CMD_EXIT and below 30000. Below 10400 it is unhandled,
  // from 10400 to 28999 it is returned with no action, so 12000 gives 12000, and from 29000 the
  // switch acts on it.
  if (type < 10400) return EVT_UNHANDLED;
  if (type < 29000) return type;
  switch (type) {
    case SETUP_CMD_SHOW_DEVICES:
      Open(SETUP_WIN_DEVICES);
      if (events != nullptr) events->DeviceState(DEV_MOUSE, DEV_STATE_ON);
      break;
    case SETUP_CMD_CHANGE_DISPLAY: Open(SETUP_WIN_CHANGE_DISPLAY); break;
    case SETUP_CMD_CHANGE_INPUT: Open(SETUP_WIN_CHANGE_INPUT); break;
    case SETUP_CMD_CHANGE_SOUND: Open(SETUP_WIN_CHANGE_SOUND); break;
    case SETUP_CMD_CONFIGURE_SOUND: Open(SETUP_WIN_CONFIGURE_SOUND); break;
    case SETUP_CMD_QUIT: ToolkitPost(EVT_EXIT); break;
    case SETUP_CMD_ACCEPT: Accept(); break;
    case SETUP_CMD_WRITE_FAILED: ReportWriteFailure(); break;
    default: break;
  }
  return type;
}

int32_t SetupExitRequested(TOOLKIT_DISPLAY* display, TOOLKIT_EVENT_MANAGER* events, TOOLKIT_WINDOW_MANAGER* windows) {
  (void)display;
  (void)events;
  (void)windows;
  // HandleEvent returns this value at once and posts nothing. In this class EVT_EXIT comes only
  // from SETUP_CMD_QUIT or a successful Accept.
  return SETUP_CMD_EXIT;
}
