// The bait shop: its place window and hot spots, the shop's picture under the palette of the
// day's sky, the two minutes every visit costs, and its commands: the shop's sound loop, the
// way out to the dock, the Tackle Box and the can of repellent.
#include "screens/bait_shop.h"

#include <iterator>

#include "data/trip_state.h"
#include "frame/command_dispatch.h"
#include "frame/main_window.h"
#include "frame/message_box.h"
#include "platform/ambient_device.h"
#include "platform/pcx_picture.h"
#include "platform/sound_effects.h"
#include "screens/tackle_box_dialog.h"
#include "screens/tackle_box_file_dialog.h"
#include "screens/tool_bar.h"

namespace {

// Where the sky's letter stands in the palette's name ("BAIT-S").
constexpr size_t kSkyLetter = 5;

int32_t g_loop_voice = -1;

// The shop's loop, started when none plays; a loop that plays while sound or the background
// sounds are now off is stopped, so the next ambience command can start it again.
void StepShopLoop() {
  if (g_loop_voice < 0) {
    g_loop_voice = PlayBackgroundSound(SOUND_SHOP_LOOP, 1, AMBIENT_VOLUME);
  } else if (!IsSoundGateOpen(SOUND_GATE_BACKGROUND)) {
    StopSound(g_loop_voice);
    g_loop_voice = -1;
  }
}

// The repellent can: the first one goes onto the tool bar, any more only get a word.
void PickUpRepellent(MAIN_WINDOW* main_window) {
  if (main_window->repellent != 0) {
    PlayCommentSound(SOUND_SHOP_REPELLENT_AGAIN, 0, SOUND_DEFAULT_VOLUME);
    ShowMessageBox(main_window, MESSAGE_STYLE_EXCLAMATION, 0, 1, nullptr, BAIT_SHOP_REPELLENT_AGAIN, "#", "#", "#");
    return;
  }
  main_window->repellent = 1;
  AddRepellentButton(main_window, main_window->tool_bar);
  if (main_window->tool_bar != nullptr) {
    TOOLKIT_EVENT redisplay(EVT_REDISPLAY_OBJECT);
    redisplay.region = main_window->tool_bar->true_region;
    main_window->tool_bar->HandleEvent(redisplay);
  }
}

}  // namespace

const BAIT_SHOP_HOT_SPOT g_bait_shop_hot_spots[3] = {
    {{0, 20, 46, 33, 46, 338, 0, 378}, CMD_BAIT_SHOP_EXIT},
    {{183, 223, 636, 223, 636, 296, 183, 296}, CMD_BAIT_SHOP_TACKLE_BOX},
    {{591, 165, 626, 175, 626, 214, 591, 200}, CMD_BAIT_SHOP_REPELLENT},
};

std::string BaitShopPaletteName(int32_t sky) {
  std::string name = BAIT_SHOP_SUNNY_PALETTE;
  if (sky == SKY_CLOUDY) name[kSkyLetter] = 'C';
  if (sky == SKY_RAINY) name[kSkyLetter] = 'R';
  return name;
}

int32_t BaitShopLoopVoice() { return g_loop_voice; }

BAITSHOPVIEW_WINDOW::BAITSHOPVIEW_WINDOW(TRIP_STATE* trip_state)
    : PLACE_VIEW_WINDOW(trip_state, CLASS_BAITSHOPVIEW_WINDOW, "BAITSHOPVIEW_WINDOW_OBJECT"),
      entry_time(trip_state != nullptr ? trip_state->GetGameTime() : 0) {}

BAITSHOPVIEW_WINDOW::~BAITSHOPVIEW_WINDOW() {
  if (g_loop_voice >= 0) StopSound(g_loop_voice);
  g_loop_voice = -1;
  if (trip == nullptr) return;
  const TOOLKIT_TIME passed = trip->GetGameTime() - entry_time;
  if (passed < BAIT_SHOP_VISIT_COST) trip->AdvanceClockBy(BAIT_SHOP_VISIT_COST - passed);
}

void BAITSHOPVIEW_WINDOW::LoadPictures() {
  // A picture that does not load leaves the page and the buffer as they were; nothing is
  // reported.
  if (RGB_PALETTE* buffer = g_program.palette_buffers[PLACE_PALETTE_BUFFER]) {
    LoadPicturePalette(BaitShopPaletteName(trip != nullptr ? trip->GetSky() : SKY_SUNNY).c_str(), buffer);
  }
  load_result =
      LoadPicture(BAIT_SHOP_PICTURE, 0, PLACE_PICTURE_WIDTH, PLACE_PICTURE_HEIGHT, 0, 0, PLACE_PAGE, nullptr, 0, 0, 0);
}

TOOLKIT_WINDOW_OBJECT* BuildBaitShopWindows(MAIN_WINDOW* main_window, int32_t id) {
  if (main_window == nullptr) return nullptr;
  switch (id) {
    case WIN_BAIT_SHOP: {
      auto* view = new BAITSHOPVIEW_WINDOW(main_window->trip_state);
      main_window->bait_shop_picture = view;
      return BuildPlaceWindow(view, g_bait_shop_hot_spots, std::size(g_bait_shop_hot_spots));
    }
    case WIN_TACKLE_BOX: return BuildTackleBoxDialog(main_window);
    case WIN_TACKLE_BOX_FILE: return BuildTackleBoxFileDialog(main_window);
    default: return nullptr;
  }
}

int32_t HandleBaitShopCommand(MAIN_WINDOW* main_window, int32_t command, int32_t* point) {
  (void)point;
  if (main_window == nullptr) return command;
  switch (command) {
    case CMD_BAIT_SHOP_ENTER:
      PlayActionSound(SOUND_SHOP_DOOR_SHUTS, 0, SOUND_DEFAULT_VOLUME);
      PlayActionSound(SOUND_SHOP_SCREEN_DOOR, 0, SOUND_DEFAULT_VOLUME);
      StepShopLoop();
      break;
    case CMD_BAIT_SHOP_AMBIENCE: StepShopLoop(); break;
    case CMD_BAIT_SHOP_EXIT:
      PlayActionSound(SOUND_SHOP_DOOR_OPENS, 0, SOUND_DEFAULT_VOLUME);
      ToolkitPost(WIN_START_VIEW);
      break;
    case CMD_BAIT_SHOP_TACKLE_BOX: ToolkitPost(WIN_TACKLE_BOX); break;
    case CMD_BAIT_SHOP_REPELLENT: PickUpRepellent(main_window); break;
    default: ToolkitBeep(); break;
  }
  return command;
}

void InstallBaitShopWindows() {
  SetWindowBuilder(WIN_BAIT_SHOP, BuildBaitShopWindows);
  SetCommandHandler(CMD_BAIT_SHOP_ENTER, HandleBaitShopCommand);
}
