// The console's gauges: their layout on the console picture, the values they show, and
// their drawing, each gauge redrawn only when what it shows changed.
#include "screens/cast_gauges.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/config_file.h"
#include "data/trip_state.h"
#include "fishing/reel_line.h"
#include "fishing/rigged_lure.h"
#include "kits/toolkit/toolkit_window_object.h"
#include "lakeview/scene.h"
#include "platform/display_device.h"
#include "screens/fishing_panels.h"
#include "screens/sonar.h"

namespace {

// Feet per metre; it turns the scene's lengths and speeds into the feet that the gauges show.
constexpr float kFeet = 3.28084f;

// Corners and two insets of one gauge. The height is y1 - y0 and is negative for the needles,
// whose pivot is at y0 and whose length runs upwards: 11 - 54 gives -43 for the rod.
struct GAUGE_LAYOUT {
  int32_t kind, x0, y0, x1, y1, a, b;
};
// Row i belongs to value i of ComputeGaugeValues and maximum i of kMaxima, so the three must keep
// the same order.
constexpr GAUGE_LAYOUT kLayout[GAUGE_COUNT + 1] = {
    {0, 457, 10, 473, 70, 5, 0},   {1, 457, 10, 473, 70, 5, 0},   {2, 292, 14, 412, 23, 0, 3},
    {2, 292, 44, 412, 53, 0, 3},   {2, 292, 74, 412, 83, 0, 3},   {200, 461, 74, 491, 87, 1, 0},
    {201, 416, 12, 442, 25, 1, 0}, {200, 416, 42, 442, 55, 1, 0}, {200, 416, 72, 442, 85, 1, 0},
    {102, 227, 54, 227, 11, 0, 9}, {400, 311, 53, 313, 55, 0, 0}, {400, 314, 36, 316, 38, 0, 0},
    {400, 323, 21, 325, 23, 0, 0}, {400, 336, 10, 338, 12, 0, 0}, {400, 352, 4, 354, 6, 0, 0},
    {400, 370, 4, 372, 6, 0, 0},   {400, 386, 10, 388, 12, 0, 0}, {400, 399, 21, 401, 23, 0, 0},
    {400, 408, 36, 410, 38, 0, 0}, {400, 411, 53, 413, 55, 0, 0}, {103, 263, 56, 263, 30, 0, 9},
    {2, 292, 14, 412, 23, 0, 3},
};
// The full scale of each gauge. For the needles it is the largest angle, and for the readouts it
// is the largest number still printed.
constexpr float kMaxima[GAUGE_COUNT] = {15,  15,  5,   100, 120, 99.9f, 99.9f, 99.9f, 140, 180, 100,
                                        100, 100, 100, 100, 100, 100,   100,   100,   100, 360};
// The practice counters on the overlay, in panel coordinates.
constexpr int32_t kCounterBoxes[4][2] = {{150, 15}, {150, 62}, {236, 15}, {236, 62}};
// Both are offsets from a counter's left and top, so the 5-pixel inset of the text makes the
// cleared box 47 wide.
constexpr int32_t kCounterWidth = 52, kCounterHeight = 22;

// A laid-out gauge in screen coordinates, with a memory of what was last drawn. DrawGauge compares
// against that memory, so it must be reset whenever the picture beneath is painted again.
struct GAUGE {
  int32_t kind, x, y, width, height, a, b;
  float maximum;
  int32_t needle[4];
  int32_t last_pixels;
  float last_value;
};
GAUGE g_gauges[GAUGE_COUNT];
int32_t g_band[2] = {0, 0};
int32_t g_sonar_drawn = 0;  // the sonar option at the last full draw

DISPLAY_DEVICE* Display() { return g_program.display; }

void Box(int32_t colour, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  Display()->SetColour(colour);
  Display()->DrawBox(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), 1);
}

// Sets the memory to match a fresh console picture. Bars and sliders start at 0 because they are
// empty there, but 0 is a real position for the marker, so it needs -1. A needle x of -1000 means
// that there is no old needle to wipe out.
void ResetGauge(GAUGE& g) {
  g.needle[0] = -1000;
  g.needle[1] = g.needle[2] = g.needle[3] = 0;
  g.last_pixels = g.kind == GAUGE_MARKER ? -1 : 0;
  g.last_value = -1.0f;
}

// Thickens the needle with parallel lines one pixel apart. A steep needle is repeated sideways and
// a flat one downwards, since repeating it along its own direction would add no width.
void DrawNeedle(const GAUGE& g, const int32_t p[4], int32_t colour) {
  const int32_t lines = g.kind == GAUGE_ROD_NEEDLE ? 2 : 3;
  const bool steep = std::abs(p[3] - p[1]) >= std::abs(p[2] - p[0]);
  Display()->SetColour(colour);
  for (int32_t i = 0; i < lines; ++i) {
    const int32_t dx = steep ? i : 0, dy = steep ? 0 : i;
    Display()->DrawLineSegment(p[0] + dx, p[1] + dy, p[2] + dx, p[3] + dy);
  }
}

// Draws one gauge when what it shows changed (or always with `force`); true when it drew.
bool DrawGauge(GAUGE& g, float value, bool force) {
  // Values beyond the scale stop at its end: 20 feet on the 15-foot bar draws like 15. The
  // readouts and lamps use the raw value instead.
  const float f = std::clamp(value / g.maximum, 0.0f, 1.0f);
  switch (g.kind) {
    case GAUGE_MARKER: {
      // On the 60-pixel scale 5 of 15 feet gives row 20.
      const int32_t p = RoundToInt(static_cast<float>(g.height) * f);
      if (p == g.last_pixels && !force) return false;
      // The old line is wiped with 252, the bar's own fill colour, because the marker never lies
      // deeper than the bottom that the bar shows.
      if (g.last_pixels >= 0) {
        Display()->SetColour(252);
        Display()->DrawLineSegment(g.x + g.a, g.y + g.last_pixels, g.x + g.width, g.y + g.last_pixels);
      }
      Display()->SetColour(246);
      Display()->DrawLineSegment(g.x + g.a, g.y + p, g.x + g.width, g.y + p);
      g.last_pixels = p;
      return true;
    }
    case GAUGE_BAR: {
      const int32_t p = RoundToInt(static_cast<float>(g.height) * f);
      if (p == g.last_pixels) return false;
      // Only the difference is painted. Going from row 60 to row 40 covers rows 40 to 60 with 244,
      // and a deeper value adds rows in 252.
      Box(p > g.last_pixels ? 252 : 244, g.x + g.a, g.y + g.last_pixels, g.x + g.width, g.y + p);
      g.last_pixels = p;
      return true;
    }
    case GAUGE_SLIDER: {
      const int32_t p = RoundToInt(static_cast<float>(g.width) * f);
      if (p == g.last_pixels) return false;
      if (p > g.last_pixels) {
        // The inset b keeps the slider off its top and bottom edges, where DrawSpeedBand paints.
        // With height 9 and b 3 the slider fills rows 3 to 6, and the band has rows 0 to 2 and 7
        // to 9.
        Box(246, g.x + g.last_pixels, g.y + g.b, g.x + p, g.y + g.height - g.b);
      } else {
        Box(0, g.x + p, g.y + g.b, g.x + g.last_pixels, g.y + g.height - g.b);
      }
      g.last_pixels = p;
      return true;
    }
    case GAUGE_ROD_NEEDLE:
    case GAUGE_DIAL_NEEDLE: {
      float c = 1.0f, s = 0.0f;
      SinCos(f * g.maximum, &c, &s);
      // The negative height becomes a positive length. Only the outer b pixels are drawn: the
      // rod's tip is 43 from the pivot and its inner end is 34.
      const float length = static_cast<float>(-g.height), inner = length - static_cast<float>(g.b);
      const int32_t p[4] = {g.x + RoundToInt(length * c), g.y - RoundToInt(length * s), g.x + RoundToInt(inner * c),
                            g.y - RoundToInt(inner * s)};
      // Comparing end points rather than angles skips changes too small to move a pixel.
      if (std::equal(p, p + 4, g.needle)) return false;
      if (g.needle[0] != -1000) DrawNeedle(g, g.needle, 0);
      DrawNeedle(g, p, g.kind == GAUGE_ROD_NEEDLE ? 246 : 202);
      std::copy(p, p + 4, g.needle);
      return true;
    }
    case GAUGE_READOUT_TENTHS:
    case GAUGE_READOUT_HUNDREDTHS: {
      if (std::fabs(value - g.last_value) < VECTOR_TOLERANCE) return false;
      g.last_value = value;
      char text[16];
      FormatGaugeReadout(g.kind, value, g.maximum, text, sizeof text);
      // The box wipes the previous text, which the new one might not cover fully.
      Box(7, g.x + g.a, g.y + g.b, g.x + g.width, g.y + g.height);
      Display()->SetColour(0);
      Display()->DrawWorkText(g.x + g.a, g.y + g.b, text, 1);
      return true;
    }
    default: {  // the lamps
      if (std::fabs(value - g.last_value) < VECTOR_TOLERANCE) return false;
      g.last_value = value;
      Box(value > 0.5f ? 246 : 0, g.x + g.a, g.y + g.b, g.x + g.width, g.y + g.height);
      return true;
    }
  }
}

void DrawPracticeCounters(const SCENE& scene, int32_t left, int32_t top) {
  const int32_t* c = scene.practice.counters;
  // Puts the counters into box order: 1 above 3 on the left, 2 above 0 on the right.
  const int32_t shown[4] = {c[1], c[3], c[2], c[0]};
  for (int32_t i = 0; i < 4; ++i) {
    char text[12];
    std::snprintf(text, sizeof text, "%03d", shown[i]);
    const int32_t x = left + kCounterBoxes[i][0], y = top + kCounterBoxes[i][1];
    Box(7, x + 5, y, x + kCounterWidth, y + kCounterHeight);
    Display()->SetColour(0);
    Display()->DrawWorkText(x + 5, y, text, 3);
  }
}

// Marks the lure's slow to fast range along the edges of the speed slider, gauge 2. Without a
// selected lure both ends are 0 and the old band is only wiped out.
void DrawSpeedBand(const SCENE& scene, bool force) {
  const GAUGE& g = g_gauges[2];
  int32_t p[2] = {0, 0};
  if (scene.rigged_lure != nullptr && scene.trip != nullptr && scene.trip->selected_lure >= 0) {
    const float limits[2] = {scene.rigged_lure->slow_threshold, scene.rigged_lure->fast_threshold};
    for (int32_t i = 0; i < 2; ++i) {
      // A threshold of 0.5 becomes 1.64 feet, which is 0.328 of the 5-foot scale and lands at
      // pixel 39 of 120.
      p[i] = RoundToInt(static_cast<float>(g.width) * std::clamp(limits[i] * kFeet / 5.0f, 0.0f, 1.0f));
    }
  }
  // A full draw has already painted over the old band, so its remembered ends no longer hold.
  if (force) g_band[0] = g_band[1] = 0;
  if (!force && p[0] == g_band[0] && p[1] == g_band[1]) return;
  Box(0, g.x + g_band[0], g.y, g.x + g_band[1], g.y + g.b - 1);
  Box(0, g.x + g_band[0], g.y + g.height - g.b + 1, g.x + g_band[1], g.y + g.height);
  if (p[0] + p[1] > 0) {
    Box(2, g.x + p[0], g.y, g.x + p[1], g.y + g.b - 1);
    Box(2, g.x + p[0], g.y + g.height - g.b + 1, g.x + p[1], g.y + g.height);
  }
  g_band[0] = p[0];
  g_band[1] = p[1];
}

// Draws every gauge in a fixed order into the work bitmap that DrawCastInfo has selected. Force
// means that the console picture was just copied, so all memories are reset first.
void UpdateGauges(SCENE& scene, const TOOLKIT_RECT& r, bool force) {
  if (force) {
    for (GAUGE& g : g_gauges) ResetGauge(g);
  }
  const bool practice = scene.cast_mode == CAST_MODE_PRACTICE;
  if (practice) DrawPracticeCounters(scene, r.left, r.top);
  DrawSpeedBand(scene, force);
  float values[GAUGE_COUNT];
  ComputeGaugeValues(scene, values);
  // Follows the option as it was at the last full draw, so switching the sonar takes effect with
  // the next full draw.
  if (g_sonar_drawn != 0 && !practice && (g_sonar.shown != 0 || force)) DrawSonar(r.left, r.top);
  // The marker moves before the bar changes, so that a shrinking bar covers the wiped line with
  // its own empty colour.
  DrawGauge(g_gauges[0], values[0], false);
  const bool bar = DrawGauge(g_gauges[1], values[1], false);
  // The marker stays on top of the bar.
  DrawGauge(g_gauges[0], values[0], force || bar);
  for (int32_t i = 2; i < 20; ++i) DrawGauge(g_gauges[i], values[i], false);
  // The depth dial is left out in practice, because its needle would cross the right-hand
  // counters.
  if (!practice) DrawGauge(g_gauges[20], values[20], false);
}

}  // namespace

// Nine degrees per foot, counted down from 90, so 40 feet make a full turn. 10 feet give 0, and 20
// feet give -90 before the wrap.
float DepthDialAngle(float depth_feet) {
  const float d = std::min(depth_feet, 40.0f);
  int32_t n = RoundToInt(d * 9.0f);
  if (n > 359) n = 360;
  float angle = static_cast<float>(90 - n);
  WrapAngle(&angle);
  return angle;
}

void FormatGaugeReadout(int32_t kind, float value, float maximum, char* text, int32_t size) {
  // Rounding comes before the range check, so the check sees the rounded number: 99.96 in tenths
  // becomes 100.0, which is over a maximum of 99.9 and shows dashes.
  const float v = kind == GAUGE_READOUT_TENTHS ? static_cast<float>(RoundToInt(value * 10.0f)) * 0.1f
                                               : static_cast<float>(RoundToInt(value * 100.0f)) * 0.01f;
  if (v < 0.0f || v > maximum) {
    std::snprintf(text, static_cast<size_t>(size), " -/-");
  } else {
    std::snprintf(text, static_cast<size_t>(size), v >= 100.0f ? "%4.0f" : "%4.1f", static_cast<double>(v));
  }
}

// Fills the values in kLayout's order. The marker, bar and sliders share their sources with the
// readouts, so both views of a quantity agree.
void ComputeGaugeValues(const SCENE& scene, float values[GAUGE_COUNT]) {
  const LURE_STATE& s = scene.lure_state;
  const bool in_water = scene.cast_mode == CAST_MODE_IN_WATER;
  const float depth = s.lure.y * kFeet, bottom = s.bottom_depth * kFeet;
  values[0] = in_water ? std::min(depth, bottom) : 0.0f;
  values[1] = bottom;
  values[2] = s.shown_speed * kFeet;
  const float strength = scene.LineStrength();
  // The strength is converted to pounds first: 50 gives 11.238 pounds, and a tension of 5.619 then
  // shows 50 percent. A strength of zero shows 0 instead of dividing by it.
  values[3] = strength > 0.0f ? s.tension_pounds * 100.0f / (strength * 0.22476f) : 0.0f;
  values[4] = s.line_out * kFeet;
  values[5] = depth;
  values[6] = s.shown_speed * kFeet;
  values[7] = s.tension_pounds;
  values[8] = s.line_out * kFeet;
  values[9] = in_water ? scene.rod_elevation : scene.cast_angle;
  // Lights the lamps from the first up to the setting: a drag of 3 sets values 10 to 12 to 1 and
  // the other seven to 0.
  for (int32_t i = 1; i <= 10; ++i) values[9 + i] = scene.drag_setting >= i ? 1.0f : 0.0f;
  values[20] = DepthDialAngle(s.boat_depth * kFeet);
}

// The gauges keep absolute positions, so this has to run again after the panel moves and before
// the next draw.
void LayOutCastInfo(SCENE& scene, TOOLKIT_WINDOW_OBJECT* window) {
  scene.cast_info_window = window;
  scene.cast_info_rect = window->true_region;
  const TOOLKIT_RECT& r = window->true_region;
  for (int32_t i = 0; i < GAUGE_COUNT; ++i) {
    const GAUGE_LAYOUT& l = kLayout[i];
    GAUGE& g = g_gauges[i];
    // The x values of all kinds but lamps and dial are stored 135 pixels too far left: the
    // marker's 457 becomes 592 from the panel's edge.
    const int32_t shift = l.kind == GAUGE_LAMP || l.kind == GAUGE_DIAL_NEEDLE ? 0 : 135;
    g = GAUGE{l.kind, l.x0 + r.left + shift, l.y0 + r.top, l.x1 - l.x0, l.y1 - l.y0, l.a, l.b, kMaxima[i], {}, 0, 0};
    ResetGauge(g);
  }
}

void DrawCastInfo(SCENE& scene, TOOLKIT_WINDOW_OBJECT* window, int32_t mode) {
  DISPLAY_DEVICE* d = Display();
  // Any window other than the one laid out is refused, since the gauge positions belong to that
  // one alone.
  if (d == nullptr || d->WorkBitmap() == nullptr || window == nullptr || window != scene.cast_info_window) return;
  const TOOLKIT_RECT& r = window->true_region;
  d->SelectWorkBitmap();
  d->ClipWorkBitmap(r.left, r.top, r.right, r.bottom);
  // The full draw stays in the work bitmap and does not copy to the screen itself.
  if (mode == GAUGE_DRAW_ALL) {
    d->CopyPageToWork(CASTREEL_PAGE, 0, 0, 0, r.left, r.top, r.right, r.bottom);
    g_sonar_drawn = g_options.sonar;
    if (g_sonar_drawn == 0) Box(247, r.left + 144, r.top + 10, r.left + 208, r.top + 89);
    if (scene.cast_mode == CAST_MODE_PRACTICE) {
      // The overlay must be in place before UpdateGauges writes the counters onto it.
      d->CopyPageToWork(CASTREEL_PAGE, 135, 97, 0, r.left + 135, r.top, r.left + 302, r.top + 96);
    }
    UpdateGauges(scene, r, true);
    if (scene.cast_button_window != nullptr) scene.DrawCastButton(-1, scene.cast_button_window, nullptr);
    d->SelectScreen();
    return;
  }
  UpdateGauges(scene, r, false);
  d->SelectScreen();
  // The changed gauges were drawn into the work bitmap; the whole panel then goes to the screen in
  // one copy, so no half-drawn gauge is seen.
  d->CopyWorkToScreen(window->screen_id, r.left, r.top, r.right, r.bottom, nullptr);
}
