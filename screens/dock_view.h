// The dock: the place window with the shore picture in the day's weather and its five hot
// spots (lodge, bait shop, the boat to the map, the road out), and the dock's commands with
// its colour cycle, its weather's sound loop and the comment on coming back from the lake.
#pragma once

#include <cstdint>

#include "screens/place_view.h"

class MAIN_WINDOW;
struct TRIP_STATE;

// The dock's commands (12001 and 12002 are the frame's CMD_DOCK_ENTER and CMD_DOCK_RETURN).
enum : int32_t {
  CMD_DOCK_LODGE = 12003,
  CMD_DOCK_BAIT_SHOP = 12004,
  CMD_DOCK_NAVIGATE = 12005,
  CMD_DOCK_EXIT = 12006,
  CMD_DOCK_AMBIENCE = 12007,
};
// The pictures: the dry-weather dock, its two palettes, and the dock in rain.
inline constexpr char DOCK_PICTURE[] = "START2.TWI";
inline constexpr char DOCK_SUNNY_PALETTE[] = "SHORE-S.TWI";
inline constexpr char DOCK_CLOUDY_PALETTE[] = "SHORE-C.TWI";
inline constexpr char DOCK_RAIN_PICTURE[] = "START2R.TWI";
// The picture page the place pictures load into, and the palette buffer of their colours.
constexpr int32_t DOCK_PAGE = PLACE_PAGE;
constexpr int32_t DOCK_PALETTE_BUFFER = PLACE_PALETTE_BUFFER;
// The loops by weather, at the ambient volume.
constexpr int32_t SOUND_DOCK_FAIR = 216, SOUND_DOCK_WINDY = 756, SOUND_DOCK_RAIN = 757, SOUND_DOCK_STORM = 758;
// The comments on coming back: a good day, a fair one, a slow one, a big haul, a record.
constexpr int32_t SOUND_BACK_GOOD = 521, SOUND_BACK_FAIR = 522, SOUND_BACK_SLOW = 523, SOUND_BACK_HAUL = 524,
                  SOUND_BACK_RECORD = 525;
// Ounces of trophy fish above which a haul is big, and below which the day was slow.
constexpr int32_t DOCK_BIG_HAUL = 1000, DOCK_SLOW_DAY = 32;

// One hot spot: four corners in the place window's coordinates and its command.
using DOCK_HOT_SPOT = PLACE_HOT_SPOT;
// The five hot spots in adding order (two for the lodge).
extern const DOCK_HOT_SPOT g_dock_hot_spots[5];

// The shore picture panel.
class STARTVIEW_WINDOW : public PLACE_VIEW_WINDOW {
 public:
  // The panel over the trip, whose sky picks the picture.
  explicit STARTVIEW_WINDOW(TRIP_STATE* trip);
  // Ends the dock's colour cycle, ambient sounds and sound loop.
  ~STARTVIEW_WINDOW() override;

 protected:
  // The dock in rain, or the dry dock under the palette of a sunny or a cloudy day.
  void LoadPictures() override;
};

// Builds the dock's place window for 10230 (null for other ids).
TOOLKIT_WINDOW_OBJECT* BuildStartView(MAIN_WINDOW* main_window, int32_t id);
// The dock's commands (12000-12099); unknown values beep.
int32_t HandleDockCommand(MAIN_WINDOW* main_window, int32_t command, int32_t* point);
// The loop of a day's weather: rain and wind 758, rain 757, wind 756, otherwise 216.
int32_t DockLoopSound(int32_t sky, int32_t wind);
// The comment on coming back to the dock: 525 for a changed trophy table, else 524 above
// 1000 ounces, 523 below 32, else 521 for an even draw and 522 for an odd one.
int32_t DockReturnComment(int32_t trophy_changes, int32_t trophy_ounces, int32_t draw);
// The voice of the dock's loop, -1 when none plays.
int32_t DockLoopVoice();
// Connects the builder and the dock's commands to the main window's tables.
void InstallDockView();
