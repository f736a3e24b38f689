// The bait shop: the place window with the inside of the shop in the day's light and its
// three hot spots (the screen door out, the tackle on the counter, the repellent can), the
// shop's commands with its sound loop, and the builder of the shop's windows.
#pragma once

#include <cstdint>
#include <string>

#include "kits/toolkit/toolkit_time.h"
#include "screens/place_view.h"

class MAIN_WINDOW;
struct TRIP_STATE;

// The shop's commands (12201 is the frame's CMD_BAIT_SHOP_ENTER).
enum : int32_t {
  CMD_BAIT_SHOP_EXIT = 12202,
  CMD_BAIT_SHOP_TACKLE_BOX = 12203,
  CMD_BAIT_SHOP_REPELLENT = 12204,
  CMD_BAIT_SHOP_AMBIENCE = 12205,
};
// The picture and the palettes of a sunny, a cloudy and a rainy day.
inline constexpr char BAIT_SHOP_PICTURE[] = "BAITSHOP.TWI";
inline constexpr char BAIT_SHOP_SUNNY_PALETTE[] = "BAIT-S.TWI";
// The shop's sounds: its loop, the door opening with its bell (going in, and again going out),
// the door swinging shut behind the player and the screen door's spring, and the buddy's
// word on a second can of repellent.
constexpr int32_t SOUND_SHOP_LOOP = 999, SOUND_SHOP_DOOR_OPENS = 601, SOUND_SHOP_DOOR_SHUTS = 602,
                  SOUND_SHOP_SCREEN_DOOR = 362, SOUND_SHOP_REPELLENT_AGAIN = 503;
// The least a visit costs the day, in hundredths of a second of game time (two minutes).
constexpr int32_t BAIT_SHOP_VISIT_COST = 12000;
// The answer to a second can of repellent.
inline constexpr char BAIT_SHOP_REPELLENT_AGAIN[] = "Anymore and you'll sink!";

// One hot spot: four corners in the place window's coordinates and its command.
using BAIT_SHOP_HOT_SPOT = PLACE_HOT_SPOT;
// The three hot spots in adding order: the door out, the tackle box, the repellent.
extern const BAIT_SHOP_HOT_SPOT g_bait_shop_hot_spots[3];

// The palette picture of a day's sky: "BAIT-S.TWI", "BAIT-C.TWI" or "BAIT-R.TWI".
std::string BaitShopPaletteName(int32_t sky);

// The shop's picture panel; it keeps the game time it was made at, for the visit's cost.
class BAITSHOPVIEW_WINDOW : public PLACE_VIEW_WINDOW {
 public:
  // The panel over the trip, whose sky picks the palette.
  explicit BAITSHOPVIEW_WINDOW(TRIP_STATE* trip);
  // Stops the shop's loop, and makes the visit cost at least two minutes of the day.
  ~BAITSHOPVIEW_WINDOW() override;

  TOOLKIT_TIME entry_time;  // the game time when the panel was made

 protected:
  // The shop's picture under the palette of the day's sky.
  void LoadPictures() override;
};

// Builds the shop's place window (10260), the Tackle Box (10261) and the Tackle Box File
// dialog (10262); null for other ids.
TOOLKIT_WINDOW_OBJECT* BuildBaitShopWindows(MAIN_WINDOW* main_window, int32_t id);
// The shop's commands: every value from 12200 up to 28999 that reaches the main window;
// unknown values beep.
int32_t HandleBaitShopCommand(MAIN_WINDOW* main_window, int32_t command, int32_t* point);
// The voice of the shop's loop, -1 when none plays.
int32_t BaitShopLoopVoice();
// Connects the builder and the shop's commands to the main window's tables.
void InstallBaitShopWindows();
