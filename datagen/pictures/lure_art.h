// The catalogue pictures of the lures, one "LUREnnn.TWI" per lure of the catalogue: each
// drawn as the shop's text says it is (its body, colours, lip, blade, skirt and hooks) on a
// pale catalogue backdrop, in colours 203-239 of its own palette and the fixed ones.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/art/canvas.h"

class CONTAINER_WRITER;

// The picture's size: the lure window's 91 x 91, the frame drawn over its edge.
constexpr int32_t LURE_ART_SIZE = 91;
// The colours a lure picture may use beside the fixed ones.
constexpr int32_t LURE_ART_FIRST = 203, LURE_ART_LAST = 239;

// The ramps of every lure picture; what colours they hold is each lure's own.
constexpr ART_RAMP LURE_BACKDROP{203, 8};
constexpr ART_RAMP LURE_BODY{211, 12};
constexpr ART_RAMP LURE_ACCENT{223, 6};
constexpr ART_RAMP LURE_METAL{229, 6};
constexpr ART_RAMP LURE_CLEAR{235, 3};
constexpr ART_RAMP LURE_DARK{238, 2};

// What a lure is drawn as.
enum LURE_SHAPE {
  LURE_SHAPE_CRANKBAIT,
  LURE_SHAPE_DEEP_DIVER,
  LURE_SHAPE_MINNOW,
  LURE_SHAPE_JOINTED,
  LURE_SHAPE_WOBBLER,
  LURE_SHAPE_POPPER,
  LURE_SHAPE_FROG,
  LURE_SHAPE_MOUSE,
  LURE_SHAPE_PROP,
  LURE_SHAPE_SPOON,
  LURE_SHAPE_LIPLESS,
  LURE_SHAPE_JIG,
  LURE_SHAPE_BUCKTAIL_JIG,
  LURE_SHAPE_SPINNER,
  LURE_SHAPE_MUSKIE_SPINNER,
  LURE_SHAPE_WORM,
  LURE_SHAPE_LIZARD,
  LURE_SHAPE_SHINER,
  LURE_SHAPE_NIGHTCRAWLER,
  LURE_SHAPE_CRAYFISH,
  LURE_SHAPE_CUT_BAIT,
};

// An RGB colour of a lure's palette.
struct LURE_RGB {
  int32_t red, green, blue;
};

// How one lure of the catalogue is drawn.
struct LURE_LOOK {
  LURE_SHAPE shape;
  double length;    // the body's length in inches, as the catalogue gives it
  LURE_RGB body;    // the main colour, at its middle
  LURE_RGB accent;  // the belly, spots, skirt or second colour
  bool gold;        // copper blade or hardware instead of nickel
  bool weedless;    // a weed guard, or hooks turned up into the body
  int32_t lip;      // the diving lip: 0 none, 1 short, 2 long
};

// The look of lure number n (1 to 38); null for the numbers no lure has.
const LURE_LOOK* LureLook(int32_t number);
// The picture of a lure.
ART_CANVAS DrawLurePicture(const LURE_LOOK& look);
// The 768-byte palette of a lure (entries 203 to 239 and the fixed colours).
std::vector<uint8_t> LurePalette(const LURE_LOOK& look);
// Adds one "LUREnnn.TWI" for each lure of the catalogue to the picture container.
void AddLurePictures(CONTAINER_WRITER& pictures);

// The shapes' parts (lure_shapes.cpp), on a body running from `nose` to `tail` (x) at `mid` (y).
struct LURE_FRAME {
  double nose, tail, mid, half;  // the body's ends, its middle line and half its depth
};
// Shades a body whose depth at fraction t (0 nose, 1 tail) is profile(t), back dark and belly light.
void DrawLureBody(ART_CANVAS& c, const LURE_FRAME& f, double (*profile)(double), bool scales);
// A treble hook hanging from (x, y), its size in pixels.
void DrawTrebleHook(ART_CANVAS& c, double x, double y, double size);
// A single hook's bend from (x, y) back to its point, turned up when `up`.
void DrawSingleHook(ART_CANVAS& c, double x, double y, double size, bool up);
// An eye of radius r.
void DrawLureEye(ART_CANVAS& c, double x, double y, double r);
// Draws the lure's own shape over the backdrop.
void DrawLureShape(ART_CANVAS& c, const LURE_LOOK& look);
// The jigs, spinners, soft plastics and live baits (lure_shapes_soft.cpp); false for the
// hard baits, which lure_shapes.cpp draws.
bool DrawSoftLure(ART_CANVAS& c, const LURE_LOOK& look);
// The body's length in pixels for a length in inches: longer lures larger, every one clear.
double LurePixelLength(double inches);
