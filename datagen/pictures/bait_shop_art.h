// The inside of the bait shop on the Bay of Ostrel, drawn by code: knotty pine walls under a
// plank ceiling and a hanging lamp, the screen door out on the left, the pegboard of lures,
// the window on the lake, the rod rack, the minnow tank and the counter with the tackle and
// the can of repellent. One picture serves every day; three palettes give it the light of a
// sunny, a cloudy and a rainy one, outside and in.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/art/canvas.h"

class CONTAINER_WRITER;

// The picture's size: the whole screen; the shop shows it from row 81 down.
constexpr int32_t BAIT_ART_WIDTH = 640, BAIT_ART_HEIGHT = 480;
// Where the place window's corner falls on the picture (its frame and the bars above it).
constexpr int32_t BAIT_ART_PLACE_X = 2, BAIT_ART_PLACE_Y = 81;
// The colours a shop picture may use beside the fixed ones.
constexpr int32_t BAIT_ART_FIRST = 10, BAIT_ART_LAST = 201;

// The room in one-point perspective: the vanishing point, and the back wall's rectangle.
constexpr double BAIT_VANISH_X = 313, BAIT_VANISH_Y = 189;
constexpr int32_t BAIT_BACK_LEFT = 64, BAIT_BACK_RIGHT = 600, BAIT_BACK_TOP = 118, BAIT_BACK_BOTTOM = 405;
// The counter's top (back and front edge) and the floor under its front.
constexpr int32_t BAIT_COUNTER_BACK = 304, BAIT_COUNTER_FRONT = 377, BAIT_COUNTER_FOOT = 470;

// The ramps, dark to light: what shows through the door and the window, which the weather
// colours, and the materials inside, which its light dims.
constexpr ART_RAMP BAIT_SKY{10, 8};
constexpr ART_RAMP BAIT_OUTSIDE{18, 8};
constexpr ART_RAMP BAIT_LAKE{26, 6};
constexpr ART_RAMP BAIT_PINE{32, 16};
constexpr ART_RAMP BAIT_BEAM{48, 10};
constexpr ART_RAMP BAIT_FLOOR{58, 12};
// The floor where the sun falls through the door: the floor's own colours but on a sunny day.
constexpr ART_RAMP BAIT_FLOOR_SUN{70, 12};
constexpr ART_RAMP BAIT_COUNTER{82, 12};
constexpr ART_RAMP BAIT_TOP{94, 10};
constexpr ART_RAMP BAIT_PEG{104, 8};
constexpr ART_RAMP BAIT_METAL{112, 10};
constexpr ART_RAMP BAIT_TANK{122, 10};
constexpr ART_RAMP BAIT_GLASS{132, 6};
constexpr ART_RAMP BAIT_SILVER{138, 6};
constexpr ART_RAMP BAIT_RED{144, 8};
constexpr ART_RAMP BAIT_YELLOW{152, 8};
constexpr ART_RAMP BAIT_BLUE{160, 6};
constexpr ART_RAMP BAIT_TACKLE{166, 8};
constexpr ART_RAMP BAIT_WHITE{174, 6};
constexpr ART_RAMP BAIT_DARK{180, 6};
constexpr ART_RAMP BAIT_LAMP{186, 6};
constexpr ART_RAMP BAIT_ROD{192, 6};
constexpr ART_RAMP BAIT_CORK{198, 4};

// The light a palette gives the shop.
enum BAIT_LIGHT { BAIT_LIGHT_SUNNY, BAIT_LIGHT_CLOUDY, BAIT_LIGHT_RAIN };

// One hot spot's corners in the place window's coordinates (as the shop lists them).
struct BAIT_ART_SPOT {
  int32_t points[8];
};
// The screen door out, the tackle on the counter, the can of repellent.
extern const BAIT_ART_SPOT g_bait_art_spots[3];

// The shop picture.
ART_CANVAS DrawBaitShopPicture();
// The 768-byte palette of a light (entries 10 to 201 and the fixed colours).
std::vector<uint8_t> BaitShopPalette(BAIT_LIGHT light);
// Adds "BAITSHOP.TWI", "BAIT-S.TWI", "BAIT-C.TWI" and "BAIT-R.TWI" to the picture container.
void AddBaitShopPictures(CONTAINER_WRITER& pictures);

// The parts, drawn in this order (bait_shop_room.cpp, bait_shop_fittings.cpp,
// bait_shop_counter.cpp).
void DrawBaitShopRoom(ART_CANVAS& c);
void DrawBaitShopFittings(ART_CANVAS& c);
void DrawBaitShopCounter(ART_CANVAS& c);
// Shades a pixel of the inside: the ramp at `level`, lit a little more near the lamp.
void ShadeLit(ART_CANVAS& c, int32_t x, int32_t y, const ART_RAMP& ramp, double level);
