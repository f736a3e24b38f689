// Steps 7 and 8 of a frame: the post-height table the standing strips are measured by, and
// the practice mode's distance fan on the water, with its scale of feet.
#include <cstdio>

#include "lakeview/scene.h"
#include "platform/display_device.h"

namespace {

// Feet to metres, the fan's rings and its edge angle (the angle table's last entry).
constexpr float kFoot = 0.3048f;
constexpr int32_t kFanColour = 47;
constexpr int32_t kTickColour = 9;
constexpr int32_t kLastAngle = FAN_ANGLE_COUNT - 1;

// The clip point of the boat-frame water point (x, 0, z).
void BoatPointToClip(const SCENE& scene, float x, float z, float clip[4]) {
  const float v[4] = {x, 0.0f, z, 1.0f};
  VectorTimesMatrix(v, scene.lake.camera.eye_to_clip, clip);
}

// Its screen point; false at or behind the eye.
bool BoatPointToScreen(const SCENE& scene, float x, float z, float* sx, float* sy) {
  float clip[4];
  BoatPointToClip(scene, x, z, clip);
  if (!(clip[3] > 0.0f)) return false;
  MapToScreen(scene, clip[0] / clip[3], clip[1] / clip[3], sx, sy);
  return true;
}

// A line between two boat-frame water points; left out when either is not in front.
void FanLine(SCENE& scene, float x1, float z1, float x2, float z2) {
  float a[4], b[4];
  BoatPointToClip(scene, x1, z1, a);
  BoatPointToClip(scene, x2, z2, b);
  if (!(a[3] > 0.0f) || !(b[3] > 0.0f)) return;
  DrawLine3D(scene, a, b);
}

}  // namespace

void FillPostHeights(SCENE& scene) {
  LAKE_VIEW& view = scene.lake.view;
  if (view.post_heights_ready != 0) return;
  view.post_heights_ready = 1;
  const CAMERA& camera = scene.lake.camera;
  const int32_t* drawing = scene.lake.views.drawing;
  const float d = camera.focal;
  const float* m = camera.boat_to_eye.m;
  const VECTOR3 across{m[0], m[1], m[2]}, ahead{m[8], m[9], m[10]};
  const VECTOR3 minus_origin{-m[12], -m[13], -m[14]};
  for (int32_t r = 0; r < LAKE_VIEW_ROWS; ++r) {
    if (drawing[0] > 320 || drawing[2] < 320 || r < drawing[1] || r > drawing[3]) {
      view.post_heights[r] = -1;
      continue;
    }
    float vx = 0.0f, vy = 0.0f;
    MapToView(scene, 320.0f, static_cast<float>(r), &vx, &vy);
    // The water point (a, 0, b) of the boat frame seen on this row at the centre column.
    VECTOR3 solution;
    SolveLinear3(across, ahead, VECTOR3{-vx / d, -vy / d, -1.0f}, minus_origin, &solution);
    const float point[4] = {solution.x, 0.0f, solution.y, 1.0f};
    float e[4];
    VectorTimesMatrix(point, camera.boat_to_eye, e);
    float sx = 0.0f, sy = 0.0f;
    MapToScreen(scene, e[0] * d / e[2], (e[1] - 1.0f) * d / e[2], &sx, &sy);
    view.post_heights[r] = RoundToInt(static_cast<float>(r) - sy);
  }
}

void DrawDistanceFan(SCENE& scene) {
  if (scene.cast_mode != CAST_MODE_PRACTICE) return;
  DISPLAY_DEVICE* display = g_program.display;
  const float(*angles)[2] = scene.lake.fan_angles;
  const float edge_cos = angles[kLastAngle][0], edge_sin = angles[kLastAngle][1];
  display->SetPenSize(0);
  display->SetColour(kFanColour);
  for (int32_t feet = 20; feet <= 100; feet += 20) {
    const float r = static_cast<float>(feet) * kFoot;
    for (int32_t i = 0; i < kLastAngle; ++i) {
      FanLine(scene, -r * angles[i][1], r * angles[i][0], -r * angles[i + 1][1], r * angles[i + 1][0]);
    }
  }
  float ox = 0.0f, oy = 0.0f;
  if (!BoatPointToScreen(scene, 0.0f, 0.0f, &ox, &oy)) return;
  const float longest = 100.0f * kFoot;
  float lx = 0.0f, ly = 0.0f;
  if (BoatPointToScreen(scene, -longest * edge_sin, longest * edge_cos, &lx, &ly)) DrawLine2D(scene, ox, oy, ox, ly);
  FanLine(scene, 0.0f, 0.0f, longest * edge_sin, longest * edge_cos);
  for (int32_t feet = 0; feet <= 100; feet += 5) {
    const float r = static_cast<float>(feet) * kFoot;
    float left_x = ox, left_y = 0.0f, right_x = 0.0f, right_y = 0.0f, unused = 0.0f;
    if (!BoatPointToScreen(scene, -r * edge_sin, r * edge_cos, &unused, &left_y) ||
        !BoatPointToScreen(scene, r * edge_sin, r * edge_cos, &right_x, &right_y))
      continue;
    const bool labelled = feet % 20 == 0;
    const float length = labelled ? 10.0f : 5.0f;
    display->SetColour(labelled ? kTickColour : kFanColour);
    DrawLine2D(scene, left_x, left_y, left_x - length, left_y);
    DrawLine2D(scene, right_x, right_y, right_x + length, right_y);
    if (!labelled) continue;
    char text[8];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(feet));
    const bool hundred = feet == 100;
    display->DrawWorkText(RoundToInt(left_x - 10.0f) - (hundred ? 15 : 12), RoundToInt(left_y) - (hundred ? 6 : 5),
                          text, 0);
    display->DrawWorkText(RoundToInt(right_x + 10.0f) + 3, RoundToInt(right_y) - 6, text, 0);
  }
}
