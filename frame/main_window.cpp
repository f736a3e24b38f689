// The main window: construction, the exit, the routing of command values and the internal
// commands with the trip start, new-trip, resume and intro-removal sequences.
#include "frame/main_window.h"

#include <algorithm>

#include "data/trip_state.h"
#include "frame/command_dispatch.h"
#include "frame/game_messages.h"
#include "frame/hot_keys.h"
#include "frame/main_window_subjects.h"
#include "frame/menu_tables.h"
#include "kits/dos/dos_system.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_window_manager.h"
#include "platform/ambient_device.h"
#include "platform/display_device.h"
#include "platform/mouse_device.h"
#include "platform/program_state.h"
#include "platform/sound_effects.h"

namespace {

// Hot keys of the main window: raw key code -> command; a key of 0 ends the table.
constexpr HOT_KEY kHotKeys[] = {{KEY_ALT_F4, CMD_EXIT}, {0, 0}};

constexpr int32_t CMD_LODGE_ANIMATE = 12113;

void MakeList(const char* directory, const char* subdirectory, const char* extension, int type, int32_t capacity,
              RECORD_LIST* list) {
  ListRecordFiles(directory, subdirectory, extension, type, capacity, &list->count, &list->entries);
}

void FreeList(RECORD_LIST* list) {
  delete[] list->entries;
  list->entries = nullptr;
  list->count = 0;
}

// The place colours after the palette was held: fixed colours, then the buffers' ranges.
void ShowPlaceColours(bool with_place_buffer) {
  DISPLAY_DEVICE* d = g_program.display;
  if (d == nullptr) return;
  d->HoldPalette();
  d->SetFixedColours();
  if (g_program.palette_buffers[1] != nullptr) d->SetPalette(10, 236, g_program.palette_buffers[1] + 10);
  if (with_place_buffer && g_program.palette_buffers[3] != nullptr)
    d->SetPalette(10, 192, g_program.palette_buffers[3] + 10);
}

void FadeOut() {
  if (g_program.display == nullptr) return;
  g_program.display->HoldPalette();
  g_program.display->FadePalette(-1, 10, 0, 256, nullptr);
}

}  // namespace

MOUSE_DEVICE* MainMouse() {
  if (g_toolkit.event_manager == nullptr) return nullptr;
  return dynamic_cast<MOUSE_DEVICE*>(g_toolkit.event_manager->FindDevice(DEV_MOUSE));
}

AMBIENT_DEVICE* MainClockDevice() {
  if (g_toolkit.event_manager == nullptr) return nullptr;
  return dynamic_cast<AMBIENT_DEVICE*>(g_toolkit.event_manager->FindDevice(DEV_CLOCK));
}

MAIN_WINDOW::MAIN_WINDOW(UIW_WINDOW* window, SCENE* scene, TROPHY_TABLE* trophy_table)
    : UIW_WINDOW(0, 0, 640, 480, 0x44, 0x42C0, 0), scene(scene), trophy_table(trophy_table) {
  (void)window;
  auto* title = new TOOLKIT_TITLE("Zelko Tarnwick - [Bay of Ostrel Site]", 5);
  auto* system_button = new TOOLKIT_SYSTEM_BUTTON(0x40, 0);
  system_button->AddItem(new TOOLKIT_POPUP_ITEM("&Close", MNIF_SEND_VALUE, 0x40, 0, nullptr, CMD_EXIT));
  Add(system_button);
  Add(title);
  menu_bar = new TOOLKIT_PULL_DOWN_MENU(0, 0x224, 0);
  const char* texts[5] = {"&Trip", "&Action", "&Windows", "&Options", "&Help"};
  const TOOLKIT_MENU_ITEM_ENTRY* tables[5] = {g_trip_menu_with_save, g_action_menu_dock, g_windows_menu, g_options_menu,
                                              g_help_menu};
  for (int i = 0; i < 5; ++i) {
    menu_items[i] = new TOOLKIT_PULL_DOWN_ITEM(texts[i], 0, tables[i]);
    menu_bar->Add(menu_items[i]);
  }
  Add(menu_bar);

  const char* run = g_program.run_path.c_str();
  const char* install = g_program.install_path.c_str();
  MakeList(run, "ANGLERS\\", ".ANG", 2, 40, &anglers);
  MakeList(install, "SITES\\", ".SIT", 0, 10, &sites);
  MakeList(install, "EQUIPMT\\", ".LUR", 4, 40, &lures);
  MakeList(install, "EQUIPMT\\", ".ROD", 5, 3, &rods);
  MakeList(install, "EQUIPMT\\", ".REE", 6, 3, &reels);
  MakeList(install, "EQUIPMT\\", ".LIN", 7, 3, &lines);
  MakeList(run, "EQUIPMT\\", ".TAC", 3, 40, &tackle_boxes);
  MakeList(run, "NOTEBOOK\\", ".NOT", 8, 40, &notebooks);
  trip_state = new TRIP_STATE(anglers.count, anglers.entries, lures.count, lures.entries);
  MainWindowSubjects().ResetSceneForTrip(this, -1);

  menu_layout_saved = 0;
  ConnectFrameCommands();
  if (AMBIENT_DEVICE* clock = MainClockDevice()) clock->SetEffect(AMBIENT_SLOT_CLOCK, 1, 0, 0, 0);
}

MAIN_WINDOW::~MAIN_WINDOW() {
  // The lake's place views go before the trip they show: the fishing screen's view tells the
  // trip it is no longer fishing as it goes.
  RemoveView(&fishing_screen);
  RemoveView(&map_screen);
  // The run ends right after the window manager deletes this window: freeing here keeps
  // leak checks quiet without changing what the program does.
  // Items the no-trip bar left out are held by the window alone.
  for (TOOLKIT_PULL_DOWN_ITEM*& item : menu_items) {
    if (item == nullptr || menu_bar == nullptr) continue;
    const auto& held = menu_bar->Items();
    if (std::find(held.begin(), held.end(), item) == held.end()) delete item;
    item = nullptr;
  }
  // The place's view goes before the trip: the bait shop's settles the visit on the clock.
  DestroyChildren();
  menu_bar = nullptr;
  delete trip_state;
  for (RECORD_LIST* list : {&anglers, &sites, &lures, &rods, &reels, &lines, &tackle_boxes, &notebooks}) FreeList(list);
}

void MAIN_WINDOW::SaveMenuLayout() {
  for (int i = 0; i < 5; ++i) {
    if (menu_items[i] == nullptr) continue;
    menu_layout[i][0] = menu_items[i]->true_region;
    menu_layout[i][1] = menu_items[i]->relative_region;
  }
  menu_layout_saved = 1;
}

bool MAIN_WINDOW::IsPlaceView(const TOOLKIT_WINDOW_OBJECT* object) const {
  return object != nullptr && (object == dock_view || object == lodge_view || object == bait_shop_view ||
                               object == fishing_screen || object == map_screen);
}

int32_t MAIN_WINDOW::Exit() {
  if (mode != MODE_NO_TRIP && MainWindowSubjects().ConfirmAbortTrip(this) == 0) return CMD_EXIT;
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_STATE_HIDE);
  const int32_t voice = PlayCommentSound(SOUND_EXIT, 0, -1);
  if (voice >= 0) {
    // No events are taken while the sound ends, but the host window stays alive, and a
    // sound that never reports its end cannot hold the exit for ever.
    const int32_t start = DosClock();
    while (GetSoundState(voice, SOUND_EXIT) != 0 && DosClock() - start < MAIN_EXIT_SOUND_LIMIT) {
      DosReleaseTimeSlice();
      DosDelay(10);
    }
  }
  ToolkitPost(EVT_EXIT);
  return CMD_EXIT;
}

int32_t MAIN_WINDOW::CloseRequested() {
  // With no trip to lose the window's close button ends the program at once, as Ctrl+Break
  // does; during a trip it asks the abort-trip question, as Alt+F4 does.
  if (mode == MODE_NONE || mode == MODE_NO_TRIP) return EVT_EXIT;
  return Exit();
}

void MAIN_WINDOW::RemoveIntroScreen() {
  if (intro_screen == nullptr) return;
  intro_screen->advanced_flags &= ~WOAF_NO_CLOSE;
  ToolkitWindowManagerSubtract(intro_screen);
  delete intro_screen;
  intro_screen = nullptr;
}

void MAIN_WINDOW::StartFromIntro() {
  FadeOut();
  RemoveIntroScreen();
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_STATE_HIDE);
  // The first trip of a run gets the same resets as every later new trip.
  repellent = 0;
  MainWindowSubjects().ResetSceneForTrip(this, 0);
  daylight_state = trip_state != nullptr ? trip_state->DaylightState() : 0;
  daylight_warned = 0;
  end_of_trip_opened = 0;
  tool_bar = CreateWindowById(WIN_TOOL_BAR);
  if (tool_bar != nullptr) Add(tool_bar);
  mode = MODE_DOCK;
  dock_view = CreateWindowById(WIN_START_VIEW);
  if (dock_view != nullptr) Add(dock_view);
  TOOLKIT_EVENT define(EVT_DEFINE_REGIONS);
  HandleEvent(define);
  TOOLKIT_EVENT redisplay(EVT_REDISPLAY_OBJECT);
  redisplay.region = true_region;
  HandleEvent(redisplay);
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_POINTER_WAIT);
  UpdateHelpContext(0);
  ShowPlaceColours(true);
  if (g_program.display != nullptr) g_program.display->FadePalette(1, 10, 0, 256, nullptr);
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_STATE_ON);
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_POINTER_ARROW);
  ToolkitPost(CMD_DOCK_ENTER);
  if (trip_state != nullptr) trip_state->StartClock();
}

void MAIN_WINDOW::StartTrip() {
  repellent = 0;
  MainWindowSubjects().ResetSceneForTrip(this, 0);
  daylight_state = trip_state != nullptr ? trip_state->DaylightState() : 0;
  daylight_warned = 0;
  end_of_trip_opened = 0;
  ToolkitPost(WIN_START_VIEW);
}

void MAIN_WINDOW::ResumeTrip() {
  repellent = trip_state != nullptr ? trip_state->resume.repellent : 0;
  MainWindowSubjects().ResetSceneForTrip(this, 1);
  daylight_state = trip_state != nullptr ? trip_state->DaylightState() : 0;
  daylight_warned = daylight_state >= 2 ? 1 : 0;
  end_of_trip_opened = 0;
  const int32_t place = trip_state != nullptr ? trip_state->resume.place_id : -1;
  const int32_t window = place == MODE_DOCK        ? WIN_START_VIEW
                         : place == MODE_LODGE     ? WIN_LODGE
                         : place == MODE_BAIT_SHOP ? WIN_BAIT_SHOP
                         : place == MODE_MAP       ? WIN_MAP_VIEW
                         : place == MODE_FISHING   ? WIN_FISHING_VIEW
                                                   : -1;
  ToolkitPost(window);
}

void MAIN_WINDOW::RemoveIntro() {
  FadeOut();
  RemoveIntroScreen();
  ShowPlaceColours(false);
  if (g_program.display != nullptr) g_program.display->FadePalette(1, 1, 0, 256, nullptr);
}

int32_t MAIN_WINDOW::ClockTick() {
  if (tool_bar == nullptr || mode <= 0) return CMD_CLOCK_TICK;
  if (daylight_state == 2 && daylight_warned == 0) {
    PlayCommentSound(SOUND_DAYLIGHT, 0, -1);
    MainWindowSubjects().ShowGameMessage(this, MSG_DAYLIGHT_WARNING);
    daylight_warned = 1;
  } else if (daylight_state == 3) {
    // One End Of Trip per sunset, even when ticks queued behind its close reach us.
    if (end_of_trip_opened == 0) {
      end_of_trip_opened = 1;
      OpenWindowDirect(WIN_END_OF_TRIP);
    }
  } else {
    MainWindowSubjects().UpdateClockField(this, 1);
  }
  return CMD_CLOCK_TICK;
}

int32_t MAIN_WINDOW::RouteInternal(TOOLKIT_EVENT& event) {
  const int32_t type = event.type;
  const bool fishing_panes = fishing_screen != nullptr && view_pane != nullptr;
  switch (type) {
    case CMD_REFRESH_VIEW: {
      TOOLKIT_WINDOW_OBJECT* pane = fishing_panes ? view_pane : map_screen != nullptr ? map_pane : nullptr;
      if (pane == nullptr) break;
      MainWindowSubjects().SceneCommand(this, type);
      pane->status |= WOS_REDRAW;
      pane->Redisplay();
      break;
    }
    case CMD_SHOW_LOGO:
      SelectArrowImage(0, MainMouse());
      OpenWindowDirect(WIN_LOGO);
      ToolkitPost(CMD_LOGO_START);
      break;
    case CMD_LOGO_DONE: ToolkitPost(CMD_INTRO_ANIMATED); break;
    case CMD_LOGO_SKIPPED: ToolkitPost(CMD_INTRO_STILL); break;
    case CMD_START_TRIP_FROM_INTRO: StartFromIntro(); break;
    case CMD_FISH_TICK:
    case CMD_STRIKE_TICK:
    case CMD_SONAR_TICK:
      if (fishing_panes) MainWindowSubjects().SceneCommand(this, type);
      break;
    case CMD_APPLY_EQUIPMENT: MainWindowSubjects().SceneCommand(this, type); break;
    case CMD_LODGE_TICK:
      if (lodge_view != nullptr && lodge_picture != nullptr) {
        TOOLKIT_EVENT animate(CMD_LODGE_ANIMATE);
        lodge_picture->HandleEvent(animate);
      }
      break;
    case CMD_OPEN_START_MENU: OpenWindowDirect(WIN_START_MENU); break;
    case CMD_OPEN_NEW_TRIP: OpenWindowDirect(WIN_NEW_TRIP); break;
    case CMD_OPEN_EDIT_ANGLER:
    case CMD_OPEN_EDIT_DATE:
    case CMD_OPEN_EDIT_TIME:
    case CMD_OPEN_EDIT_WEATHER: OpenWindowDirect(WIN_EDIT_ANGLER + (type - CMD_OPEN_EDIT_ANGLER)); break;
    case CMD_OPEN_RESUME_TRIP:
    case CMD_OPEN_DERBY:
      // Chosen from the start menu: a dialog that is not built brings the start menu back,
      // so the player is never left with the intro picture alone.
      if (!OpenWindowDirect(type == CMD_OPEN_RESUME_TRIP ? WIN_RESUME_TRIP : WIN_ENTER_DERBY) &&
          intro_screen != nullptr) {
        OpenWindowDirect(WIN_START_MENU);
      }
      break;
    case CMD_START_TRIP: StartTrip(); break;
    case CMD_RESUME_TRIP: ResumeTrip(); break;
    case CMD_RESUME_TRIP_FROM_INTRO:
      RemoveIntro();
      ResumeTrip();
      break;
    case CMD_CLOCK_TICK: return ClockTick();
    default: break;  // the queue marker, the credits tick and the values without a row
  }
  return type;
}

int32_t MAIN_WINDOW::HandleEvent(TOOLKIT_EVENT& event) {
  const int32_t type = event.type;
  if (type == CMD_EXIT && mode != MODE_NONE) return Exit();
  if (type == EVT_CLOSE_REQUEST) return CloseRequested();
  if (type == DEV_KEYBOARD && PostHotKey(kHotKeys, event.raw_code)) return type;
  if (type > CMD_EXIT && type < 30000) {
    const COMMAND_ROUTE* route = FindCommandRoute(type);
    if (route == nullptr) return EVT_UNHANDLED;
    if (route->first == CMD_INTERNAL_FIRST) return RouteInternal(event);
    if (route->handler == nullptr) return EVT_UNHANDLED;
    int32_t point[2] = {event.point.x, event.point.y};
    route->handler(this, type, route->takes_point != 0 ? point : nullptr);
    return type;
  }
  if (type == DEV_KEYBOARD && event.raw_code == KEY_CTRL_F4) event.type = EVT_CLOSE_CHILD;
  if (event.type == EVT_CLOSE_CHILD && ((Current() == tool_bar && tool_bar != nullptr) || IsPlaceView(Current()))) {
    return EVT_UNHANDLED;
  }
  const int32_t answer = UIW_WINDOW::HandleEvent(event);
  if (answer == EVT_REDISPLAY_CURRENT && menu_layout_saved == 0) SaveMenuLayout();
  return answer;
}
