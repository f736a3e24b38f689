// TARNW's main: brings the program up in its fixed order, reporting the first failure with
// its console message and exit code, and takes down again what it created.
#include "frame/startup.h"

#include <cstdio>
#include <string>

#include "data/config_file.h"
#include "data/data_container.h"
#include "data/trophy_table.h"
#include "fishing/rod_bend.h"
#include "frame/install_list.h"
#include "frame/main_loop.h"
#include "frame/program_directory.h"
#include "frame/switches.h"
#include "kits/dos/dos_file.h"
#include "kits/dos/dos_memory.h"
#include "kits/dos/dos_path.h"
#include "kits/dos/dos_system.h"
#include "kits/sound/snd_kit.h"
#include "kits/toolkit/toolkit_path.h"
#include "platform/display_device.h"
#include "platform/display_start.h"
#include "platform/dos_services.h"
#include "platform/failure_log.h"
#include "platform/program_state.h"
#include "platform/sound_effects.h"

namespace {

// Formatted start-up messages are written here before they are printed.
char g_message[256];

// Step 10: the data containers in their fixed order; the number of the first that fails, or 0.
int OpenDataContainers() {
  const int last = g_program.sound_on ? CONTAINER_SOUNDS : CONTAINER_EQUIPMENT;
  for (int number = CONTAINER_FONTS; number <= last; ++number) {
    g_program.containers[number] = new DATA_CONTAINER(ContainerDosPath(number, g_program.install_path).c_str());
    if (g_program.containers[number]->Status() < 0) return number;
  }
  return 0;
}

}  // namespace

int CriticalErrorHandler(unsigned, unsigned) { return 0; }

int RunTarnw(int argc, char* argv[], const PROGRAM_INSTALLER* installers, PROGRAM_SCENE_MAKER scene_maker) {
  const PROGRAM_SWITCHES switches = ParseSwitches(argc, argv);

  // 1. Keep what interrupt-time code touches in memory.
  const void* code = nullptr;
  const void* data = nullptr;
  uint32_t code_size = 0, data_size = 0;
  DosProgramImage(&code, &code_size, &data, &data_size);
  LockMemory(code, code_size);
  LockMemory(data, data_size);

  // 2. Ctrl+Break and Ctrl+C never end the program through DOS; the keyboard reads them.
  DosIgnoreSignal(DOS_SIGBREAK);
  DosIgnoreSignal(DOS_SIGINT);

  // 3. Every DOS critical error is ignored.
  LockMemory(reinterpret_cast<const void*>(&CriticalErrorHandler), 4096);
  DosSetCriticalErrorHandler(&CriticalErrorHandler);

  // 4. DOS 5.0 or later.
  int major = 0, minor = 0;
  GetDosVersion(&major, &minor);
  if (major < 5) {
    std::printf("\nThis program requires DOS version 5.0 or higher.\n");
    DosFlushAllStreams();
    return 1;
  }

  // 5. What the DPMI host offers.
  QueryDpmiHost();

  // 6. The toolkit's search path, alive until main returns.
  TOOLKIT_PATH search_path = ToolkitPathConstruct(argv[0], true);

  // 7. The program's own drive and directory.
  if (!ChangeToProgramDirectory(argv[0], true)) {
    std::printf("\nError changing for main directory.\n");
    DosFlushAllStreams();
    return 1;
  }
  RemoveStaleFailureLog();

  // 8. The configuration.
  int result = ReadConfiguration(&g_program.display_device, &g_program.input_device, &g_program.sound_device,
                                 &g_program.sound_port, &g_program.sound_irq, &g_program.sound_dma, &g_options.sonar,
                                 &g_options.land, &g_options.mouse, &g_options.sound_on, &g_options.background,
                                 &g_options.action, &g_options.comments, &g_options.fishing, 1);
  if (result < 0) {
    std::snprintf(g_message, sizeof g_message, "\nError reading configuration file:  # %i\n", -result);
    std::printf("%s", g_message);
    std::printf("\nRun setup program again.");
    DosFlushAllStreams();
    return 1;
  }

  // 9. Sound off for "No Sound Device" or "/NOAUDIO".
  if (g_program.sound_device == 1 || switches.no_audio) {
    g_program.sound_device = 0;
    g_options.sound_on = 0;
  }
  g_program.sound_on = g_program.sound_device != 0 ? 1 : 0;
  // The log names the sound device of the run (0: none), as the display's start names its mode.
  SndLog(("device " + std::to_string(g_program.sound_device)).c_str());

  // 10. The data containers.
  if (int failed = OpenDataContainers(); failed != 0) {
    std::snprintf(g_message, sizeof g_message, "\nError reading data file #%d", failed);
    std::printf("%s", g_message);
    return 1;
  }

  // 11. The rod bend table, allocated once for the whole run.
  if (InitRodTable() != 0) {
    std::printf("\nError initializing rod memory pool.");
    return 1;
  }

  // 12. The sound driver, when sound is on (it shuts itself down at exit).
  if (g_program.sound_on) {
    result = SoundInit(g_program.sound_device, g_program.sound_port, g_program.sound_irq, g_program.sound_dma);
    if (result < 0) {
      std::snprintf(g_message, sizeof g_message, "\nError initializing audio driver:  # %i", -result);
      std::printf("%s", g_message);
      DosFlushAllStreams();
      return 1;
    }
  }

  // 13 to 16. The palette buffers, the display, the lock-cast switch, the work bitmap and
  // the picture pages.
  if (StartDisplaySteps(g_program.display_device, switches.lock_cast != 0, &g_program.display, g_message,
                        sizeof g_message) != -1) {
    std::printf("%s", g_message);
    return 1;
  }

  // 17. The random generator.
  SeedRandom();

  // 18. The trophy table, kept for the whole run.
  g_program.trophy_table = new TROPHY_TABLE();
  if (g_program.trophy_table->IsLoaded() == 0) {
    delete g_program.display;
    g_program.display = nullptr;
    std::printf("\nError loading trophies file.");
    return 1;
  }

  // 19. The scene and what it loads, kept for the whole run.
  if (scene_maker != nullptr) {
    int32_t failed_load = PROGRAM_SCENE_LOAD_MODEL;
    result = scene_maker(&g_program.scene, &failed_load);
    if (result < 0) {
      static const char* const kLoadMessages[] = {"\nError loading 3d model:  # %i",
                                                  "\nError initializing 3d view:  # %i",
                                                  "\nError initializing cast information window:  # %i"};
      delete g_program.display;
      g_program.display = nullptr;
      const int32_t load = failed_load >= 0 && failed_load <= PROGRAM_SCENE_LOAD_CAST_REEL ? failed_load : 0;
      std::snprintf(g_message, sizeof g_message, kLoadMessages[load], -result);
      std::printf("%s", g_message);
      return 1;
    }
  }

  // 20 and 21. A screen smaller than 640 x 480 ends the program quietly; the mini cells.
  if (FinishDisplaySteps(&g_program.display) == 0) return 0;

  // 22 to 28, the main loop and the shutdown. Step 26 (the error system and the help
  // window) comes with the parts that provide them.
  return RunProgramLoop(g_program.display, g_program.scene, g_program.trophy_table, &search_path, installers);
}
