// The line drawing: projecting the line's water entry and wake, the silhouette's level and
// fading colour, the ribbon or the fish outline collected as a figure, and its drawing into
// the line cell and mask of page 0.
#include "fishing/fishing_line.h"

#include <cmath>

#include "data/trip_state.h"
#include "fishing/fishing_models.h"
#include "fishing/fishing_scene.h"
#include "fishing/fishing_services.h"
#include "fishing/hooked_object.h"
#include "fishing/lure_table.h"
#include "kits/gfx/gfx_bitmap.h"
#include "platform/ambient_device.h"
#include "platform/display_device.h"
#include "platform/program_state.h"

namespace {

// Draws a small moving figure at the lure into a cell of page 0 with a matching mask, and records
// its rectangle and hot spot as a sprite. ProjectLure has to run first, because DrawFishingLine
// reads the lure's screen point and the wake that it leaves in the scene and in g_fishing.line.
// DrawFishingLine then chooses a fish outline or a ribbon, gathers it in screen coordinates as a
// LINE_FIGURE, measures it and shifts it into the cell. Colours are set through fixed palette
// entries, separately from the pixels that use them.
struct SKY_LINE_COLOURS {
  LINE_RGB line, level_0, level_9;
};

const SKY_LINE_COLOURS kSkyColours[3] = {
    {{0, 112, 209}, {0, 69, 130}, {0, 33, 63}},  // sunny
    {{0, 105, 176}, {0, 53, 104}, {0, 28, 58}},  // cloudy
    {{0, 84, 140}, {0, 40, 77}, {0, 20, 43}},    // rainy
};

// The outlines, in units of half the fish's length: along its heading, then across it.
const float kFishOutline[9][2] = {{-0.2f, 0.025f},   {0.0f, 0.1f},    {0.275f, 0.1f}, {0.575f, 0.025f}, {0.8f, 0.0f},
                                  {0.575f, -0.025f}, {0.275f, -0.1f}, {0.0f, -0.1f},  {-0.2f, -0.025f}};
// Used when the fish heads straight up or down. The ninth point already repeats the first, so the
// closing tenth point only repeats it again.
const float kEndOnOutline[9][2] = {{0.04f, 0.1f},   {0.1f, 0.04f},  {0.1f, -0.04f}, {0.04f, -0.1f}, {-0.04f, -0.1f},
                                   {-0.1f, -0.04f}, {-0.1f, 0.04f}, {-0.04f, 0.1f}, {0.04f, 0.1f}};

// Room for the figure: the outline's nine points and the first again.
constexpr int32_t kFigurePoints = 10;

// A sky outside 0 to 2 takes the sunny row, which keeps the index inside the table.
const SKY_LINE_COLOURS& SkyColours(int32_t sky) { return kSkyColours[sky >= 0 && sky <= 2 ? sky : 0]; }

struct SCREEN_POINT {
  int32_t x, y;
};

// A boat point on the screen through the camera, rounded as every projection is.
bool Project(const VECTOR3& point, float* fx, float* fy, SCREEN_POINT* rounded) {
  float x = 0.0f, y = 0.0f;
  // On failure no output is written, so a caller can preload a fallback point.
  if (!FishingServices()->ProjectBoatPoint(point, &x, &y)) return false;
  if (fx != nullptr) *fx = x;
  if (fy != nullptr) *fy = y;
  *rounded = {RoundToInt(x), RoundToInt(y)};
  return true;
}

// The figure the line drawing collects: segments that join end to start make a polyline.
struct LINE_FIGURE {
  GFX_POINT points[kFigurePoints];
  int32_t count = 0;

  // After the first call only b is added, so a segment must begin where the last one ended. Nine
  // joined segments fill the ten points exactly.
  void Segment(SCREEN_POINT a, SCREEN_POINT b) {
    if (count == 0) Add(a);
    Add(b);
  }
  void Add(SCREEN_POINT p) {
    if (count < kFigurePoints) points[count++] = {static_cast<int16_t>(p.x), static_cast<int16_t>(p.y)};
  }
  void Offset(int32_t dx, int32_t dy) {
    for (int32_t i = 0; i < count; ++i) {
      points[i].x = static_cast<int16_t>(points[i].x + dx);
      points[i].y = static_cast<int16_t>(points[i].y + dy);
    }
  }
};

void WritePaletteEntry(DISPLAY_DEVICE* display, int32_t entry, const LINE_RGB& colour) {
  RGB_PALETTE value = {static_cast<int16_t>(colour.red), static_cast<int16_t>(colour.green),
                       static_cast<int16_t>(colour.blue)};
  // The buffer and the display are written independently, so either may be absent.
  if (g_program.palette_buffers[1] != nullptr) g_program.palette_buffers[1][entry] = value;
  if (display != nullptr) display->SetPalette(entry, 1, &value);
}

void DrawFigure(DISPLAY_DEVICE* display, const LINE_FIGURE& figure, bool patterned, int32_t origin_y) {
  if (patterned) {
    // The origin moves down with the cell, so the pattern falls on the same pixels of the figure
    // in the picture and in the mask.
    display->FillFigurePattern(figure.count, figure.points, 2, 3, -1, LINE_CELL_LEFT, origin_y);
  } else {
    display->DrawFigureShaped(figure.count, figure.points, 1);
    display->DrawFigureShaped(figure.count, figure.points, 0);
  }
}

}  // namespace

int32_t SilhouetteLevel(float lure_depth, float lure_forward) {
  // Written as negated comparisons so that a NaN is turned away too, before it can reach the
  // integer casts.
  if (!(lure_depth <= 0.3f) || !(lure_forward <= 10.0f)) return -1;
  // The first 5 cm count as zero, then about every 3 cm adds a step, so 0.3 m reaches 8.
  const int32_t depth_term = lure_depth < 0.0501f ? 0 : static_cast<int32_t>((lure_depth - 0.05f) * 33.333336f);
  const int32_t distance_term = static_cast<int32_t>(lure_forward);
  // The larger term decides: 0.19 m deep and 6.5 m ahead give 4 and 6, hence level 3. Without the
  // cap at 9, a fish exactly 10 m ahead would yield -1, which means unseen.
  const int32_t farther = depth_term > distance_term ? depth_term : distance_term;
  return 9 - (farther < 9 ? farther : 9);
}

LINE_RGB SilhouetteColour(int32_t level, int32_t sky) {
  const SKY_LINE_COLOURS& colours = SkyColours(sky);
  const float t = static_cast<float>(level) * (1.0f / 9.0f);
  // Level 3 under a sunny sky has t = 1/3, so green goes from 69 towards 33 and becomes 57.
  auto mix = [t](int32_t a, int32_t b) { return RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * t); };
  return {mix(colours.level_0.red, colours.level_9.red), mix(colours.level_0.green, colours.level_9.green),
          mix(colours.level_0.blue, colours.level_9.blue)};
}

LINE_RGB LineColour(int32_t sky) { return SkyColours(sky).line; }

void ProjectLure(FISHING_SCENE* scene) {
  LURE_STATE& state = scene->lure_state;
  LINE_DRAWING_STATE& line = g_fishing.line;
  const RETRIEVE_STATE& retrieve = g_fishing.retrieve;
  // y grows downward, so this holds for a lure at or under the surface, with a small tolerance for
  // rounding.
  const bool at_entry = scene->cast_mode == CAST_MODE_IN_WATER && state.lure.y >= -0.0001f;
  const VECTOR3 point = at_entry ? VECTOR3{retrieve.entry.x, 0.0f, retrieve.entry.z} : state.lure;
  // Starting from the last rounded point keeps the lure where it was on the screen when the
  // projection fails.
  SCREEN_POINT lure_point = {state.screen_ix, state.screen_iy};
  if (Project(point, &state.screen_x, &state.screen_y, &lure_point)) {
    state.screen_ix = lure_point.x;
    state.screen_iy = lure_point.y;
  }
  SCREEN_POINT wake = lure_point;
  if (at_entry) {
    // At the entry velocity's limit of 5 m/s this lies 5 cm behind the entry point. If it cannot
    // be projected, the wake falls back to the lure point and the ribbon has no length.
    const VECTOR3 behind = {retrieve.entry.x - 0.01f * retrieve.entry_velocity.x, 0.0f,
                            retrieve.entry.z - 0.01f * retrieve.entry_velocity.z};
    if (!Project(behind, nullptr, nullptr, &wake)) wake = lure_point;
  }
  line.wake_x = wake.x;
  line.wake_y = wake.y;

  FISHING_SERVICES* services = FishingServices();
  // A strike takes precedence over a surfacing splash, and its flag is cleared so that one request
  // starts one animation. A sound or sequence of -1 means there is none.
  if (state.strike_splash != 0) {
    int32_t sound = -1;
    const int32_t sequence = services->ChooseStrikeAnimation(1, &sound);
    if (sound >= 0) services->PlayFishingSound(sound);
    if (sequence >= 0) services->StartAnimation(sequence, 10000, 0, ReadClock());
    state.strike_splash = 0;
  } else if (state.surfacing_splash != 0) {
    services->StartAnimation(4, 10000, 0, ReadClock());
  }
}

void SetLineColour(DISPLAY_DEVICE* display, const TRIP_STATE& trip) {
  WritePaletteEntry(display, LINE_COLOUR, LineColour(trip.GetSky()));
}

void SetLureColour(DISPLAY_DEVICE* display, const LURE_COLOUR& colour) {
  WritePaletteEntry(display, LINE_LURE_COLOUR, {colour.red, colour.green, colour.blue});
}

void DrawFishingLine(FISHING_SCENE* scene, DISPLAY_DEVICE* display, FISHING_LINE_SPRITE* sprite) {
  const LURE_STATE& state = scene->lure_state;
  LINE_DRAWING_STATE& line = g_fishing.line;
  const HOOKED_OBJECT* hooked = scene->hooked;
  LINE_FIGURE figure;
  int32_t colour = LINE_LURE_COLOUR;
  bool patterned = false;

  // Junk items keep the ribbon, as does a fish too deep or too far away, whose level is -1.
  const bool fish_on = state.hooked_active != 0 && hooked != nullptr && hooked->uses_lure_model == 0;
  const int32_t level = fish_on ? SilhouetteLevel(state.lure.y, state.lure.z) : -1;
  if (level >= 0) {
    // The silhouette, its colour written only when its level changes.
    if (level != line.remembered_level) {
      WritePaletteEntry(display, LINE_SILHOUETTE_COLOUR,
                        SilhouetteColour(level, scene->trip != nullptr ? scene->trip->GetSky() : 0));
      line.remembered_level = level;
    }
    colour = LINE_SILHOUETTE_COLOUR;
    patterned = true;
    // Half the length, from inches to metres, and negative so that the outline's positive points
    // trail behind the heading. A 20 inch fish gives -0.254; the limit draws anything longer than
    // about 1.6 m at that size.
    float h = hooked->length * -0.5f * 0.0254f;
    if (h < -0.8f) h = -0.8f;
    const VECTOR3 heading = hooked->heading;
    // The level direction at right angles to the heading. It vanishes when the heading is
    // vertical, and the test below then avoids dividing by its length.
    VECTOR3 across = {-heading.z, 0.0f, heading.x};
    const float across_length = VectorLength(across);
    const float(*outline)[2] = kFishOutline;
    if (std::fabs(across_length) < 0.0001f) {
      across = {h, 0.0f, heading.x};
      outline = kEndOnOutline;
    } else {
      across = {across.x * h / across_length, 0.0f, across.z * h / across_length};
    }
    const VECTOR3 along = {heading.x * h, heading.y * h, heading.z * h};
    SCREEN_POINT corners[kFigurePoints] = {};
    for (int32_t i = 0; i < 9; ++i) {
      const float a = outline[i][0], b = outline[i][1];
      const VECTOR3 point = {state.lure.x + a * along.x + b * across.x, state.lure.y + a * along.y,
                             state.lure.z + a * along.z + b * across.z};
      Project(point, nullptr, nullptr, &corners[i]);
    }
    corners[9] = corners[0];
    for (int32_t i = 0; i < 9; ++i) figure.Segment(corners[i], corners[i + 1]);
  } else {
    // The ribbon from the lure point along the wake, two pixels wide.
    const SCREEN_POINT L = {state.screen_ix, state.screen_iy};
    SCREEN_POINT W = {line.wake_x, line.wake_y};
    // Whole-number division makes a slope flatter than 45 degrees zero: L (100, 100) and W (110,
    // 96) give 4 / -10 = 0, so the ribbon is thickened downward. Steeper ones are thickened to the
    // right, and equal columns take 1 to avoid dividing by zero.
    const int32_t slope = W.x == L.x ? 1 : (L.y - W.y) / (L.x - W.x);
    SCREEN_POINT d = slope == 0 ? SCREEN_POINT{0, 1} : SCREEN_POINT{1, 0};
    if (state.hooked_active != 0 || state.lure.y > 0.01f) {
      colour = state.rod_tip.y > -0.0001f ? 0 : LINE_COLOUR;  // a rod tip in the water draws no line
    } else {
      // With both ends together the figure shrinks to a two-pixel mark, still in the lure's
      // colour.
      W = L;  // the lure on the surface
    }
    figure.Segment(L, W);
    figure.Segment(W, {W.x + d.x, W.y + d.y});
    figure.Segment({W.x + d.x, W.y + d.y}, {L.x + d.x, L.y + d.y});
    figure.Segment({L.x + d.x, L.y + d.y}, L);
  }

  // The figure's bounds; one that cannot be drawn becomes an empty 2 x 2 cell.
  int32_t least_x = figure.points[0].x, least_y = figure.points[0].y;
  int32_t most_x = least_x, most_y = least_y;
  for (int32_t i = 1; i < figure.count; ++i) {
    least_x = figure.points[i].x < least_x ? figure.points[i].x : least_x;
    least_y = figure.points[i].y < least_y ? figure.points[i].y : least_y;
    most_x = figure.points[i].x > most_x ? figure.points[i].x : most_x;
    most_y = figure.points[i].y > most_y ? figure.points[i].y : most_y;
  }
  int32_t width = most_x - least_x, height = most_y - least_y;
  // Colour 0 is the sign left above by a rod tip in the water.
  const bool skipped = least_y > FishingServices()->DrawingRectBottom() || colour == 0 ||
                       width >= LINE_FIGURE_WIDTH_LIMIT || height >= LINE_FIGURE_HEIGHT_LIMIT;
  if (skipped) {
    // The boxes below include their far edges, so an extent of 1 covers two pixels.
    width = height = 1;
    figure.points[0] = {641, 481};
  }
  // After the shift the figure's first point is in page coordinates, and the record takes it as
  // the hot spot.
  figure.Offset(LINE_CELL_LEFT - least_x, LINE_CELL_TOP - least_y);
  *sprite = {LINE_CELL_LEFT,         LINE_CELL_TOP,      LINE_CELL_LEFT + width,
             LINE_CELL_TOP + height, figure.points[0].x, figure.points[0].y};
  // The sprite record is already filled, so a missing display leaves out only the drawing.
  if (display == nullptr) return;

  const bool draw = scene->Outcome() == 0 && !skipped;
  display->SelectScreen();
  display->SelectPage(0);
  display->SetColour(0);
  display->DrawBoxInclusive(LINE_CELL_LEFT, LINE_CELL_TOP, LINE_CELL_LEFT + width, LINE_CELL_TOP + height, 1);
  if (draw) {
    display->SetColour(colour);
    DrawFigure(display, figure, patterned, LINE_CELL_TOP);
  }
  // The mask reverses the cell: a ground of 255 with the same figure in 0, moved down by the
  // distance between the two.
  display->SetColour(255);
  display->DrawBoxInclusive(LINE_CELL_LEFT, LINE_MASK_TOP, LINE_CELL_LEFT + width, LINE_MASK_TOP + height, 1);
  figure.Offset(0, LINE_MASK_TOP - LINE_CELL_TOP);
  if (draw) {
    display->SetColour(0);
    DrawFigure(display, figure, patterned, LINE_MASK_TOP);
  }
  display->EndPage();
  display->SelectWorkBitmap();
}
