// The first screens' builder, the intro sequence and their connection to the main window.
#include "screens/intro_windows.h"

#include "frame/command_dispatch.h"
#include "frame/main_window.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_window_manager.h"
#include "platform/ambient_device.h"
#include "platform/display_device.h"
#include "platform/mouse_device.h"
#include "platform/sound_effects.h"
#include "platform/window_objects/custom_button.h"
#include "screens/intro_input.h"
#include "screens/intro_screen.h"
#include "screens/logo_window.h"
#include "screens/start_menu.h"

namespace {

// Used until start-up has made the palette buffers, so the screens never write through null.
RGB_PALETTE g_spare_intro_palette[256];

// The full-screen windows have no frame (the object flags without WOF_BORDER), so their
// pictures reach every edge of the screen.
constexpr int32_t kFullScreenFlags = DIALOG_OBJECT_FLAGS & ~WOF_BORDER;
constexpr int32_t kIntroScreenFlags = 1092 & ~WOF_BORDER;
constexpr int32_t kIntroScreenAdvanced = 704;
constexpr int32_t kStartMenuButtonFlags = 512;
constexpr int32_t kStartMenuObjectFlags = 65;

MOUSE_DEVICE* FindMouse() {
  if (g_toolkit.event_manager == nullptr) return nullptr;
  return dynamic_cast<MOUSE_DEVICE*>(g_toolkit.event_manager->FindDevice(DEV_MOUSE));
}

TOOLKIT_WINDOW_OBJECT* BuildStartMenu() {
  auto* menu = new START_MENU_WINDOW(466, 272, 163, 197, DIALOG_OBJECT_FLAGS, DIALOG_ADVANCED_FLAGS_NO_CLOSE,
                                     START_MENU_HELP_CONTEXT);
  const struct {
    const char* text;
    int32_t left, top, width, height, value;
  } buttons[] = {
      {"New Fishing Trip", 9, 8, 143, 37, CMD_START_NEW_TRIP},
      {"Resume Fishing Trip", 9, 49, 143, 37, CMD_START_RESUME_TRIP},
      {"Enter Fishing Derby", 9, 90, 143, 37, CMD_START_DERBY},
      {"Exit", 56, 135, 95, 25, CMD_START_EXIT},
      {"Help", 56, 164, 95, 25, CMD_START_HELP},
  };
  for (const auto& b : buttons) {
    menu->Add(new CUSTOM_BUTTON(b.left, b.top, b.width, b.height, b.text, kStartMenuButtonFlags, kStartMenuObjectFlags,
                                nullptr, b.value, nullptr));
  }
  return menu;
}

TOOLKIT_WINDOW_OBJECT* BuildIntroScreen(MAIN_WINDOW* main_window, int32_t animated) {
  auto* screen = new INTRO_SCREEN(0, 0, 640, 480, kIntroScreenFlags, kIntroScreenAdvanced, main_window, animated);
  auto* picture = new INTRO_WINDOW();
  screen->intro_window = picture;
  picture->SetName("INTRO_WINDOW_OBJECT");
  screen->Add(picture);
  return screen;
}

int32_t ShowIntroCommand(MAIN_WINDOW* main_window, int32_t command, int32_t* point) {
  (void)point;
  ShowIntro(main_window, command);
  return command;
}

}  // namespace

int32_t ScreenPlaySound(int32_t number, int32_t loop) {
  // The preloaded effects are named by their variables' values in the program's data.
  return PlayScreenSound(PreloadedSoundNumber(number), loop, SOUND_DEFAULT_VOLUME);
}

RGB_PALETTE* IntroPalette() {
  return g_program.palette_buffers[4] != nullptr ? g_program.palette_buffers[4] : g_spare_intro_palette;
}

TOOLKIT_WINDOW_OBJECT* BuildIntroWindows(MAIN_WINDOW* main_window, int32_t id) {
  switch (id) {
    case WIN_LOGO: return new LOGO_WINDOW(0, 0, 640, 480, kFullScreenFlags, DIALOG_ADVANCED_FLAGS_NO_CLOSE, 0);
    case WIN_INTRO_ANIMATED: return BuildIntroScreen(main_window, 1);
    case WIN_START_MENU: return BuildStartMenu();
    case WIN_INTRO_STILL: return BuildIntroScreen(main_window, 0);
    default: return nullptr;
  }
}

void ShowIntro(MAIN_WINDOW* main_window, int32_t command) {
  if (command != CMD_INTRO_ANIMATED && command != CMD_INTRO_STILL) return;
  const bool animated = command == CMD_INTRO_ANIMATED;
  // An exit request stops the intro after its current step: the main loop then takes the
  // request from the front of the queue and ends.
  BeginIntroInput();
  const bool sound = IsSoundGateOpen(SOUND_GATE_SCREEN);
  if (sound) g_program.intro_music_voice = ScreenPlaySound(INTRO_SOUND_MUSIC, 1);
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_STATE_HIDE);

  TOOLKIT_WINDOW_OBJECT* screen = nullptr;
  if (main_window != nullptr) {
    screen = main_window->CreateWindowById(animated ? WIN_INTRO_ANIMATED : WIN_INTRO_STILL);
    main_window->intro_screen = screen;
  }
  if (screen != nullptr) ToolkitWindowManagerAdd(screen);

  if (animated && sound) {
    ScreenPlaySound(INTRO_SOUND_CLIP_1, 0);
    if (IntroWait(1500)) return;
    ScreenPlaySound(INTRO_SOUND_CLIP_2, 0);
    if (IntroWait(1000)) return;
  }
  if (DISPLAY_DEVICE* display = g_program.display) {
    display->HoldPalette();
    display->SetFixedColours();
    display->SetPalette(10, 236, IntroPalette() + 10);
    display->FadePalette(1, 10, 0, 256, nullptr);
  }
  if (TakeIntroInput()) return;
  if (animated && screen != nullptr) {
    if (IntroWait(500)) return;
    TOOLKIT_EVENT tiles(CMD_INTRO_ANIMATION_STEP);
    screen->HandleEvent(tiles);
    if (IntroLeaving() || IntroWait(500)) return;
    TOOLKIT_EVENT title(CMD_INTRO_TITLE_STEP);
    screen->HandleEvent(title);
    if (IntroWait(500)) return;
  }
  if (g_toolkit.event_manager != nullptr) g_toolkit.event_manager->DevicePosition(DEV_MOUSE, 320, 240);
  SelectArrowImage(1, FindMouse());

  // What was typed or clicked while the intro played is not the start menu's to act on.
  if (TakeIntroInput()) return;
  if (main_window != nullptr) {
    TOOLKIT_WINDOW_OBJECT* menu = main_window->CreateWindowById(WIN_START_MENU);
    main_window->start_menu = menu;
    if (menu != nullptr) ToolkitWindowManagerAdd(menu);
  }
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_STATE_ON);
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_POINTER_ARROW);
}

void InstallIntroWindows() {
  SetWindowBuilder(WIN_LOGO, BuildIntroWindows);
  SetCommandHandler(CMD_INTRO_ANIMATED, ShowIntroCommand);
}
