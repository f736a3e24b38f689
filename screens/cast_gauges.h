// The cast-and-reel console's gauges: the depth marker and bar, the speed, tension and
// line-out sliders with the lure's speed band, the four readouts, the rod needle, the ten
// drag lamps, the depth dial, the practice counters and the sonar.
#pragma once

#include <cstdint>

class SCENE;
class TOOLKIT_WINDOW_OBJECT;

// How DrawCastInfo draws: the whole panel into the work bitmap (create, move, redisplay),
// the changed gauges shown on the screen, or that with the practice counters.
enum : int32_t { GAUGE_DRAW_ALL = -1, GAUGE_DRAW_SCREEN = 1, GAUGE_DRAW_PRACTICE = 2 };

// The gauge kinds of the layout.
enum : int32_t {
  GAUGE_MARKER = 0,
  GAUGE_BAR = 1,
  GAUGE_SLIDER = 2,
  GAUGE_ROD_NEEDLE = 102,
  GAUGE_DIAL_NEEDLE = 103,
  GAUGE_READOUT_TENTHS = 200,
  GAUGE_READOUT_HUNDREDTHS = 201,
  GAUGE_LAMP = 400,
};
constexpr int32_t GAUGE_COUNT = 21;

// The 21 gauge values of the scene now: depths and speeds in feet, tension in percent and
// pounds, the rod angle, the lamps by the drag setting and the depth dial's angle.
void ComputeGaugeValues(const SCENE& scene, float values[GAUGE_COUNT]);
// A readout's text (" -/-" out of range, "%4.0f" from 100 up, else "%4.1f") into `text`
// (at least 8 bytes); the value rounded by the readout's kind.
void FormatGaugeReadout(int32_t kind, float value, float maximum, char* text, int32_t size);
// The depth dial's angle for a depth under the boat in feet.
float DepthDialAngle(float depth_feet);

// Remembers the console panel as the scene's cast-info panel and lays out the gauges.
void LayOutCastInfo(SCENE& scene, TOOLKIT_WINDOW_OBJECT* window);
// Draws the console (only the attached panel): all of it into the work bitmap, or the changed
// gauges onto the screen.
void DrawCastInfo(SCENE& scene, TOOLKIT_WINDOW_OBJECT* window, int32_t mode);
