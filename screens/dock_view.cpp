// The dock: its place window and hot spots, the shore picture chosen by the sky, and its
// commands: the colour cycle, the weather's loop, the comment on coming back from the lake,
// and the ways to the lodge, the bait shop, the map and out of the game.
#include "screens/dock_view.h"

#include <iterator>

#include "data/trip_state.h"
#include "data/trophy_table.h"
#include "frame/command_dispatch.h"
#include "frame/main_window.h"
#include "kits/dos/dos_system.h"
#include "platform/ambient_device.h"
#include "platform/pcx_picture.h"
#include "platform/sound_effects.h"
#include "screens/tool_bar.h"

namespace {

int32_t g_loop_voice = -1;

// The loop of the weather, started when none plays; a loop that plays while sound or the
// background sounds are now off is stopped, so the next ambience command can start it again.
void StepAmbientLoop(const TRIP_STATE& trip) {
  if (g_loop_voice < 0) {
    g_loop_voice = PlayBackgroundSound(DockLoopSound(trip.GetSky(), trip.GetWindClass()), 1, AMBIENT_VOLUME);
  } else if (!IsSoundGateOpen(SOUND_GATE_BACKGROUND)) {
    StopSound(g_loop_voice);
    g_loop_voice = -1;
  }
}

void StartDock(MAIN_WINDOW* main_window, TRIP_STATE& trip) {
  SetDockCycle(trip.GetSky(), trip.GetWindClass());
  if (AMBIENT_DEVICE* clock = MainClockDevice()) {
    clock->SetEffect(AMBIENT_SLOT_DOCK, 1, 0, 0, 0);
    clock->SetEffect(AMBIENT_SLOT_SOUNDS, 1, main_window->mode, trip.GetSky(), trip.GetWindClass());
  }
  StepAmbientLoop(trip);
}

// Coming back from the lake: the clock catches up, the catches go into the trophy table
// (which keeps its file when a save fails), and the buddy says how the day went.
void ReturnToDock(MAIN_WINDOW* main_window, TRIP_STATE& trip) {
  trip.AdvanceClock(nullptr, nullptr);
  TROPHY_TABLE* trophies = main_window->trophy_table != nullptr ? main_window->trophy_table : g_program.trophy_table;
  const int32_t changes = trophies != nullptr ? trophies->UpdateFromTrip(trip) : 0;
  const int32_t comment = DockReturnComment(changes, trip.TotalTrophyWeight(), DosRand());
  PlayCommentSound(comment, 0, SOUND_DEFAULT_VOLUME);
}

}  // namespace

const DOCK_HOT_SPOT g_dock_hot_spots[5] = {
    {{84, 148, 138, 155, 138, 287, 84, 296}, CMD_DOCK_LODGE},
    {{300, 175, 317, 178, 317, 255, 300, 258}, CMD_DOCK_LODGE},
    {{412, 189, 426, 191, 426, 227, 412, 229}, CMD_DOCK_BAIT_SHOP},
    {{574, 217, 636, 217, 636, 229, 566, 229}, CMD_DOCK_NAVIGATE},
    {{493, 181, 571, 181, 571, 211, 493, 211}, CMD_DOCK_EXIT},
};

int32_t DockLoopSound(int32_t sky, int32_t wind) {
  const bool rain = sky == SKY_RAINY, windy = wind == WIND_WINDY;
  if (rain) return windy ? SOUND_DOCK_STORM : SOUND_DOCK_RAIN;
  return windy ? SOUND_DOCK_WINDY : SOUND_DOCK_FAIR;
}

int32_t DockReturnComment(int32_t trophy_changes, int32_t trophy_ounces, int32_t draw) {
  if (trophy_changes > 0) return SOUND_BACK_RECORD;
  if (trophy_ounces > DOCK_BIG_HAUL) return SOUND_BACK_HAUL;
  if (trophy_ounces < DOCK_SLOW_DAY) return SOUND_BACK_SLOW;
  return draw % 2 == 0 ? SOUND_BACK_GOOD : SOUND_BACK_FAIR;
}

int32_t DockLoopVoice() { return g_loop_voice; }

STARTVIEW_WINDOW::STARTVIEW_WINDOW(TRIP_STATE* trip_state)
    : PLACE_VIEW_WINDOW(trip_state, CLASS_STARTVIEW_WINDOW, "STARTVIEW_WINDOW_OBJECT") {}

STARTVIEW_WINDOW::~STARTVIEW_WINDOW() {
  if (AMBIENT_DEVICE* clock = MainClockDevice()) {
    clock->SetEffect(AMBIENT_SLOT_DOCK, 0, 0, 0, 0);
    clock->SetEffect(AMBIENT_SLOT_SOUNDS, 0, 0, 0, 0);
  }
  if (g_loop_voice >= 0) StopSound(g_loop_voice);
  g_loop_voice = -1;
}

void STARTVIEW_WINDOW::LoadPictures() {
  RGB_PALETTE* buffer = g_program.palette_buffers[DOCK_PALETTE_BUFFER];
  const int32_t sky = trip != nullptr ? trip->GetSky() : SKY_SUNNY;
  // A picture that does not load leaves the page as it was; nothing is reported.
  if (sky == SKY_RAINY) {
    load_result = LoadPicture(DOCK_RAIN_PICTURE, buffer != nullptr ? PCX_MODE_PALETTE : 0, PLACE_PICTURE_WIDTH,
                              PLACE_PICTURE_HEIGHT, 0, 0, DOCK_PAGE, buffer, 0, 0, 0);
  } else {
    if (buffer != nullptr) {
      LoadPicturePalette(sky == SKY_CLOUDY ? DOCK_CLOUDY_PALETTE : DOCK_SUNNY_PALETTE, buffer);
    }
    load_result =
        LoadPicture(DOCK_PICTURE, 0, PLACE_PICTURE_WIDTH, PLACE_PICTURE_HEIGHT, 0, 0, DOCK_PAGE, nullptr, 0, 0, 0);
  }
}

TOOLKIT_WINDOW_OBJECT* BuildStartView(MAIN_WINDOW* main_window, int32_t id) {
  if (id != WIN_START_VIEW || main_window == nullptr) return nullptr;
  auto* view = new STARTVIEW_WINDOW(main_window->trip_state);
  main_window->dock_picture = view;
  return BuildPlaceWindow(view, g_dock_hot_spots, std::size(g_dock_hot_spots));
}

int32_t HandleDockCommand(MAIN_WINDOW* main_window, int32_t command, int32_t* point) {
  (void)point;
  TRIP_STATE* trip = main_window != nullptr ? main_window->trip_state : nullptr;
  if (trip == nullptr) return command;
  switch (command) {
    case CMD_DOCK_ENTER: StartDock(main_window, *trip); break;
    case CMD_DOCK_RETURN:
      StartDock(main_window, *trip);
      ReturnToDock(main_window, *trip);
      break;
    case CMD_DOCK_LODGE: ToolkitPost(WIN_LODGE); break;
    case CMD_DOCK_BAIT_SHOP: ToolkitPost(WIN_BAIT_SHOP); break;
    case CMD_DOCK_NAVIGATE:
      if (main_window->mode == MODE_DOCK && !GoFishingFromTheDock(main_window)) break;
      ToolkitPost(WIN_MAP_VIEW);
      break;
    case CMD_DOCK_EXIT: ToolkitPost(CMD_EXIT); break;
    case CMD_DOCK_AMBIENCE: StepAmbientLoop(*trip); break;
    default: ToolkitBeep(); break;
  }
  return command;
}

void InstallDockView() {
  SetWindowBuilder(WIN_START_VIEW, BuildStartView);
  SetCommandHandler(CMD_DOCK_ENTER, HandleDockCommand);
}
