// The window factory and the place controller of the main window: building windows by id,
// centring dialogs, and switching the place shown with its view, colours, sound and start.
#include "data/trip_state.h"
#include "frame/command_dispatch.h"
#include "frame/main_window.h"
#include "frame/main_window_subjects.h"
#include "frame/view_area.h"
#include "kits/toolkit/toolkit_window_manager.h"
#include "platform/display_device.h"
#include "platform/sound_effects.h"

namespace {

// The title while a place is shown, and while none is.
constexpr const char* kPlaceTitle = "Zelko Tarnwick - [Bay of Ostrel Site]";
constexpr const char* kNoTripTitle = "Zelko Tarnwick";

// Action sounds of the place switches and windows.
constexpr int32_t SOUND_OPEN_BOX = 67;
constexpr int32_t SOUND_DOCK_FROM_MAP = 31;
constexpr int32_t SOUND_LODGE_DOOR_OUT = 351;
constexpr int32_t SOUND_LODGE_DOOR_IN = 350;
constexpr int32_t SOUND_NEWS = 353;
constexpr int32_t SOUND_SHOP_DOOR_IN = 601;
constexpr int32_t SOUND_SHOP_DOOR_OUT = 602;
constexpr int32_t SOUND_TO_MAP = 704;

// The colours of a place: which palette buffer, and how many entries from entry 10. The
// map's toggle colours are applied to the same buffer the map shows, so both come from here.
struct PLACE_COLOURS {
  int32_t mode, palette_buffer, count;
};
constexpr PLACE_COLOURS kPlaceColours[] = {
    {MODE_DOCK, 3, 192}, {MODE_LODGE, 3, 193}, {MODE_BAIT_SHOP, 3, 192}, {MODE_MAP, 2, 192}, {MODE_FISHING, 1, 192},
};
// The colours shown while no place is: 10 to 245 of the lake-view buffer.
constexpr int32_t NO_PLACE_BUFFER = 1, NO_PLACE_COUNT = 236;
// The colour the view area is cleared to before the map is drawn.
constexpr int32_t MAP_CLEAR_COLOUR = 7;

const PLACE_COLOURS* ColoursOf(int32_t mode) {
  for (const PLACE_COLOURS& row : kPlaceColours) {
    if (row.mode == mode) return &row;
  }
  return nullptr;
}

void PlayAction(int32_t number) { PlayActionSound(number, 0, SOUND_DEFAULT_VOLUME); }

void StopBackgroundLoop() {
  if (g_program.background_loop_voice >= 0) StopSound(g_program.background_loop_voice);
  g_program.background_loop_voice = -1;
}

// Only a reset record has no file name: a new one ("+") has its name, and the file dialogs
// then offer to save it under a name of the player's.
bool HasNoFileName(const char* base) { return base[0] == '\0'; }

constexpr TOOLKIT_RECT kViewArea{VIEW_AREA_LEFT, VIEW_AREA_TOP, VIEW_AREA_RIGHT, VIEW_AREA_BOTTOM};

// The ids that switch the place shown.
bool IsPlaceId(int32_t id) {
  return id == WIN_START_VIEW || id == WIN_LODGE || id == WIN_BAIT_SHOP || id == WIN_MAP_VIEW || id == WIN_FISHING_VIEW;
}

// The ids that open a window over the place; every other id has no row and does nothing.
bool HasWindowRow(int32_t id) {
  switch (id) {
    case WIN_EQUIPMENT:
    case WIN_CATCHES:
    case WIN_BUDDY:
    case WIN_ENVIRONMENT:
    case WIN_STATISTICS:
    case WIN_NOTEBOOK:
    case WIN_TALL_TALES:
    case WIN_NEWS:
    case WIN_TACKLE_BOX:
    case WIN_CATCH:
    case WIN_CATCH_AGAIN:
    case WIN_PRACTICE:
    case WIN_GARBAGE_CATCH:
    case WIN_ABOUT:
    case WIN_CREDITS: return true;
    default:
      return (id >= WIN_TROPHY_FIRST && id <= WIN_TROPHY_LAST) || (id >= WIN_OPTIONS_FIRST && id <= WIN_OPTIONS_LAST);
  }
}

}  // namespace

TOOLKIT_WINDOW_OBJECT* MAIN_WINDOW::CreateWindowById(int32_t id) {
  if (id < WIN_LOGO) return nullptr;
  WINDOW_BUILDER builder = FindWindowBuilder(id);
  TOOLKIT_WINDOW_OBJECT* window = builder != nullptr ? builder(this, id) : nullptr;
  // The window's number is its id, so the host log names the windows as they open and close.
  if (window != nullptr && window->number_id == 0) window->number_id = id;
  return window;
}

bool MAIN_WINDOW::OpenWindowDirect(int32_t id) {
  TOOLKIT_WINDOW_OBJECT* window = CreateWindowById(id);
  if (window == nullptr) return false;  // nothing built: nothing handed to the manager
  ToolkitWindowManagerAdd(window);
  return true;
}

void MAIN_WINDOW::CentreWindow(int32_t width, int32_t height, int32_t* x, int32_t* y) const {
  const bool place =
      mode == MODE_DOCK || mode == MODE_LODGE || mode == MODE_BAIT_SHOP || mode == MODE_MAP || mode == MODE_FISHING;
  const int32_t band = place ? MAIN_PLACE_BAND : 0;
  *x = (640 - width) / 2;
  int32_t top = (480 - band - height) / 2;
  if (top < 0) top = 0;
  top += band;
  if (top + height > 480) top = 480 - height;
  *y = top;
}

void MAIN_WINDOW::SetTitle(const char* text) { Query(QUERY_SET_TITLE, const_cast<char*>(text)); }

void MAIN_WINDOW::SendRedisplay(const TOOLKIT_RECT& region) {
  TOOLKIT_EVENT redisplay(EVT_REDISPLAY_REGION);
  redisplay.region = region;
  HandleEvent(redisplay);
}

void MAIN_WINDOW::RemoveView(TOOLKIT_WINDOW_OBJECT** view) {
  if (*view == nullptr) return;
  // The objects inside a view go with it; forgetting them keeps no pointer into freed memory.
  if (*view == dock_view) dock_picture = nullptr;
  if (*view == lodge_view) lodge_picture = nullptr;
  if (*view == bait_shop_view) bait_shop_picture = nullptr;
  if (*view == fishing_screen) {
    view_pane = cast_info_panel = position_button = nullptr;
    for (TOOLKIT_WINDOW_OBJECT*& panel : fishing_panels) panel = nullptr;
  }
  if (*view == map_screen) map_pane = position_info_panel = nullptr;
  Subtract(*view);
  delete *view;
  *view = nullptr;
}

void MAIN_WINDOW::RemoveModeView() {
  switch (mode) {
    case MODE_DOCK: RemoveView(&dock_view); break;
    case MODE_LODGE: RemoveView(&lodge_view); break;
    case MODE_BAIT_SHOP: RemoveView(&bait_shop_view); break;
    case MODE_MAP:
      RemoveView(&map_screen);
      StopBackgroundLoop();
      break;
    case MODE_FISHING:
      RemoveView(&fishing_screen);
      StopBackgroundLoop();
      break;
    default: break;
  }
}

// New Fishing Trip, Resume and Enter Derby: out of the place to the empty main window, which
// opens the dialog when the id comes back round.
void MAIN_WINDOW::EndTripView(int32_t id) {
  RemoveModeView();
  if (mode == MODE_NO_TRIP) {
    OpenWindowDirect(id);
    return;
  }
  if (tool_bar != nullptr) {
    Subtract(tool_bar);
    delete tool_bar;
    tool_bar = nullptr;
    clock_field = nullptr;  // part of the tool bar
  }
  repellent_button = nullptr;
  repellent = 0;
  mode = MODE_NO_TRIP;
  RestoreMenuLayout();
  TOOLKIT_EVENT define(EVT_DEFINE_REGIONS);
  HandleEvent(define);
  SendRedisplay(true_region);
  SetTitle(kNoTripTitle);
  if (g_program.display != nullptr && g_program.palette_buffers[NO_PLACE_BUFFER] != nullptr) {
    g_program.display->SetPalette(10, NO_PLACE_COUNT, g_program.palette_buffers[NO_PLACE_BUFFER] + 10);
  }
  ToolkitPost(id);
}

void MAIN_WINDOW::ShowPlacePalette(int32_t buffer, int32_t count) {
  DISPLAY_DEVICE* display = g_program.display;
  if (display == nullptr) return;
  if (g_program.palette_buffers[buffer] != nullptr)
    display->SetPalette(10, count, g_program.palette_buffers[buffer] + 10);
}

void MAIN_WINDOW::FillViewArea(int32_t colour) {
  DISPLAY_DEVICE* display = g_program.display;
  if (display == nullptr) return;
  display->SelectWorkBitmap();
  display->ClipWorkBitmap(VIEW_AREA_LEFT, VIEW_AREA_TOP, VIEW_AREA_RIGHT, VIEW_AREA_BOTTOM);
  display->SetColour(colour);
  display->DrawBox(VIEW_AREA_LEFT, VIEW_AREA_TOP, VIEW_AREA_RIGHT, VIEW_AREA_BOTTOM, 1);
  display->SelectScreen();
}

void MAIN_WINDOW::SwitchPlace(int32_t entry_mode, int32_t new_mode, TOOLKIT_WINDOW_OBJECT* built,
                              TOOLKIT_WINDOW_OBJECT** view) {
  mode = new_mode;
  *view = built;
  if (entry_mode >= 0) SendRedisplay(kViewArea);  // the old view's area
  if (entry_mode <= 0) {
    if (entry_mode == 0) RestoreMenuLayout();
    tool_bar = CreateWindowById(WIN_TOOL_BAR);
    if (tool_bar != nullptr) Add(tool_bar);
  }
  if (new_mode == MODE_MAP) FillViewArea(MAP_CLEAR_COLOUR);
  Add(*view);

  const PLACE_COLOURS* colours = ColoursOf(new_mode);
  if (g_program.display != nullptr && colours != nullptr) {
    g_program.display->HoldPalette();
    if (new_mode == MODE_MAP) MainWindowSubjects().ApplyToggleColours(colours->palette_buffer);
    if (new_mode == MODE_FISHING) g_program.display->SetFixedColours();
    ShowPlacePalette(colours->palette_buffer, colours->count);
    g_program.display->FadePalette(1, 1, 0, 256, nullptr);
  }

  TOOLKIT_EVENT define(EVT_DEFINE_REGIONS);
  HandleEvent(define);
  SendRedisplay(entry_mode <= 0 ? true_region : kViewArea);
  if (entry_mode <= 0) SetTitle(kPlaceTitle);
}

int32_t MAIN_WINDOW::OpenWindow(int32_t id) {
  const int32_t entry = mode;
  if (id == WIN_NEW_TRIP || id == WIN_RESUME_TRIP || id == WIN_ENTER_DERBY) {
    EndTripView(id);
  } else if (IsPlaceId(id)) {
    // A place is switched to only once its view is built: one whose view is not built keeps
    // the player where they are, instead of leaving them in an empty place.
    TOOLKIT_WINDOW_OBJECT* view = CreateWindowById(id);
    if (view == nullptr) {
      ToolkitBeep();
      return mode;
    }
    SwitchToPlace(id, entry, view);
  } else if (HasWindowRow(id)) {
    // A window that is not built plays no sound and keeps no copy of the view area.
    TOOLKIT_WINDOW_OBJECT* window = CreateWindowById(id);
    if (window == nullptr) return mode;
    OpenBuiltWindow(id, window);
  } else {
    return mode;  // no row: nothing happens
  }
  if (mode != entry) {
    RebuildMenu(0);
    UpdateHelpContext(0);
  }
  if (entry <= 0 && trip_state != nullptr) trip_state->StartClock();
  return mode;
}

void MAIN_WINDOW::SwitchToPlace(int32_t id, int32_t entry, TOOLKIT_WINDOW_OBJECT* view) {
  switch (id) {
    case WIN_START_VIEW:
      if (map_screen != nullptr) {
        if (trip_state != nullptr) trip_state->selected_lure = -1;
        RemoveView(&map_screen);
      }
      RemoveView(&lodge_view);
      RemoveView(&bait_shop_view);
      SwitchPlace(entry, MODE_DOCK, view, &dock_view);
      if (entry == MODE_MAP) {
        StopBackgroundLoop();
        PlayAction(SOUND_DOCK_FROM_MAP);
        ToolkitPost(CMD_DOCK_RETURN);
      } else {
        if (entry == MODE_LODGE) PlayAction(SOUND_LODGE_DOOR_OUT);
        if (entry == MODE_BAIT_SHOP) PlayAction(SOUND_SHOP_DOOR_OUT);
        ToolkitPost(CMD_DOCK_ENTER);
      }
      break;
    case WIN_LODGE:
      PlayAction(SOUND_LODGE_DOOR_IN);
      RemoveView(&dock_view);
      SwitchPlace(entry, MODE_LODGE, view, &lodge_view);
      ToolkitPost(CMD_LODGE_ENTER);
      break;
    case WIN_BAIT_SHOP:
      PlayAction(SOUND_SHOP_DOOR_IN);
      RemoveView(&dock_view);
      SwitchPlace(entry, MODE_BAIT_SHOP, view, &bait_shop_view);
      ToolkitPost(CMD_BAIT_SHOP_ENTER);
      break;
    case WIN_MAP_VIEW:
      PlayAction(SOUND_TO_MAP);
      if (mode == MODE_FISHING) RemoveView(&fishing_screen);
      if (mode == MODE_DOCK) RemoveView(&dock_view);
      SwitchPlace(entry, MODE_MAP, view, &map_screen);
      ToolkitPost(CMD_ENTER_MAP);
      break;
    default:  // WIN_FISHING_VIEW
      RemoveView(&map_screen);
      SwitchPlace(entry, MODE_FISHING, view, &fishing_screen);
      ToolkitPost(CMD_ENTER_FISHING);
      break;
  }
}

void MAIN_WINDOW::OpenBuiltWindow(int32_t id, TOOLKIT_WINDOW_OBJECT* window) {
  // Sounds and the copy of the view area come before the window covers the place.
  if (id == WIN_EQUIPMENT || id == WIN_TACKLE_BOX) PlayAction(SOUND_OPEN_BOX);
  if (id == WIN_NEWS) PlayAction(SOUND_NEWS);
  if (id == WIN_EQUIPMENT || id == WIN_CATCHES || id == WIN_BUDDY || id == WIN_ENVIRONMENT || id == WIN_NOTEBOOK ||
      id == WIN_TACKLE_BOX || id == WIN_CATCH || id == WIN_CATCH_AGAIN || id == WIN_CREDITS) {
    SaveViewArea(mode);
  }
  ToolkitWindowManagerAdd(window);
  switch (id) {
    case WIN_NOTEBOOK:
      if (trip_state != nullptr && HasNoFileName(trip_state->notebook.base)) ToolkitPost(CMD_NOTEBOOK_OPEN_FILE);
      break;
    case WIN_TACKLE_BOX:
      if (trip_state != nullptr && HasNoFileName(trip_state->tackle_box.base)) ToolkitPost(CMD_TACKLE_BOX_OPEN_FILE);
      break;
    case WIN_CATCH:
    case WIN_CATCH_AGAIN: ToolkitPost(CMD_CATCH_START); break;
    case WIN_GARBAGE_CATCH: ToolkitPost(CMD_GARBAGE_START); break;
    case WIN_CREDITS: ToolkitPost(CMD_CREDITS_START); break;
    default: break;  // the others only open
  }
}

namespace {

int32_t RouteOpenWindow(MAIN_WINDOW* window, int32_t command, int32_t* point) {
  (void)point;
  return window->OpenWindow(command);
}

int32_t RouteHelpCommand(MAIN_WINDOW* window, int32_t command, int32_t* point) {
  (void)point;
  window->HelpCommand(command);
  return command;
}

}  // namespace

void ConnectFrameCommands() {
  SetCommandHandler(10200, RouteOpenWindow);
  SetCommandHandler(10500, RouteHelpCommand);
}
