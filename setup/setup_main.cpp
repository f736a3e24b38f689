// The setup program's entry: start-up in its fixed order with its messages and exit codes,
// the loop until the end, and the teardown.
#include "setup/setup_main.h"

#include <cstdio>
#include <string>

#include "data/data_container.h"
#include "frame/app_window_manager.h"
#include "frame/cursor_device.h"
#include "frame/main_loop.h"
#include "frame/program_directory.h"
#include "kits/dos/dos_file.h"
#include "kits/dos/dos_system.h"
#include "kits/sound/snd_kit.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_path.h"
#include "kits/toolkit/toolkit_storage.h"
#include "platform/display_device.h"
#include "platform/font_table.h"
#include "platform/help/error_report.h"
#include "platform/help/help_viewer.h"
#include "platform/keyboard_device.h"
#include "platform/mouse_device.h"
#include "platform/program_state.h"
#include "setup/setup_commands.h"
#include "setup/setup_config.h"
#include "setup/setup_main_window.h"
#include "setup/setup_memory.h"

namespace {

constexpr int32_t kMinimumWidth = 640, kMinimumHeight = 480;
constexpr int32_t kQueueSize = 100;
// The help context shown for context 0.
constexpr int32_t kDefaultHelpContext = 1;

// The refused-input beep: the PC speaker's 200 Hz for 100 ms (the setup has no sound driver).
void SpeakerBeep() {
  SndSpeakerOn(200);
  DosDelay(100);
  SndSpeakerOff();
}

void PrintAndFlush(const char* text) {
  std::printf("%s", text);
  DosFlushAllStreams();
}

// Steps 8 to 16: devices, storage, windows, the loop and the teardown. The display is
// deleted on the way out.
int RunSetupLoop(DISPLAY_DEVICE* display, const TOOLKIT_PATH* search_path) {
  auto* mouse = new MOUSE_DEVICE(DEV_STATE_ON, DEV_POINTER_WAIT);
  if (mouse->installed == 0) {
    delete mouse;
    delete display;
    g_program.display = nullptr;
    PrintAndFlush("\nMouse driver not found.");
    return 1;
  }
  g_toolkit.beep_hook = SpeakerBeep;
  auto* events = new TOOLKIT_EVENT_MANAGER(display, kQueueSize);
  auto* keyboard = new KEYBOARD_DEVICE(DEV_STATE_ON);
  auto* cursor = new CURSOR_DEVICE(DEV_STATE_OFF, DEV_POINTER_ARROW);
  events->Add(keyboard);
  events->Add(mouse);
  events->Add(cursor);
  ToolkitSetSearchPath(search_path);
  g_toolkit.resources = ToolkitStorageOpen("setup.twd", STORAGE_READ);
  auto* windows = new APP_WINDOW_MANAGER(display, events, SetupExitRequested);
  auto* main_window = new SETUP_MAIN_WINDOW(events, windows, g_setup_config_names.display, g_program.display_device,
                                            g_program.input_device, g_setup_config_names.sound, g_program.sound_port,
                                            g_program.sound_irq, g_program.sound_dma);
  windows->Add(main_window);
  windows->main_screen_id = main_window->screen_id;
  InstallErrorReport();
  auto* help = new HELP_VIEWER("setup.twh", windows, kDefaultHelpContext);
  g_toolkit.help_system = help;
  events->DeviceState(DEV_MOUSE, DEV_STATE_HIDE);
  events->Put(TOOLKIT_EVENT(SETUP_CMD_SHOW_DEVICES), QUEUE_PUT_BACK);
  return RunEventLoop(events, windows, help, display);
}

}  // namespace

int SetupMain(int argc, char* argv[]) {
  (void)argc;
  char message[128];
  // 1. What the extender and the DPMI host offer.
  QueryDosExtender();
  // 2. The toolkit's search path, alive until the end.
  TOOLKIT_PATH search_path = ToolkitPathConstruct(argv[0], true);
  // 3. The program's own drive and directory; a failed change of directory is not acted on.
  if (!ChangeToProgramDirectory(argv[0], false)) return 1;
  // 4. The device keys of the configuration.
  int result = ReadSetupConfiguration(&g_program.display_device, &g_program.input_device, &g_program.sound_device,
                                      &g_program.sound_port, &g_program.sound_irq, &g_program.sound_dma);
  if (result < 0) {
    std::snprintf(message, sizeof message, "\nError reading configuration file:  # %i\n", -result);
    std::printf("%s", message);
    PrintAndFlush("\nRun installation program again.");
    return 1;
  }
  // 5. The font container, the only one the setup reads.
  auto* fonts = new DATA_CONTAINER((g_program.run_path + FONT_CONTAINER_NAME).c_str());
  g_program.containers[CONTAINER_FONTS] = fonts;
  if (fonts->Status() < 0) {
    std::snprintf(message, sizeof message, "\nError reading data file #%d", 1);
    PrintAndFlush(message);
    return 1;
  }
  // 6. The 16-colour display; a screen smaller than 640 x 480 ends the setup quietly.
  auto* display = new DISPLAY_DEVICE(0, 0, DISPLAY_KIND_SETUP);
  if (display->installed == 0) {
    std::snprintf(message, sizeof message, "\nError initializing graphic driver:  # %i", display->StartError());
    delete display;
    PrintAndFlush(message);
    return 1;
  }
  if (display->columns < kMinimumWidth || display->lines < kMinimumHeight) {
    delete display;
    return 0;
  }
  display->mini_cell_width = display->cell_width;
  display->mini_cell_height = display->cell_height;
  g_program.display = display;
  // 7 to 16.
  return RunSetupLoop(display, &search_path);
}
