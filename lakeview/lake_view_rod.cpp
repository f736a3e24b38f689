// The rod: its tip for the cast, and its drawing from the angler's pose and the line's pull,
// bent by the rod's table and drawn as a tapering row of dots along a two-pixel line.
#include <algorithm>
#include <cmath>

#include "data/trip_state.h"
#include "fishing/hooked_object.h"
#include "fishing/rigged_lure.h"
#include "fishing/rod_bend.h"
#include "fishing/rod_model.h"
#include "lakeview/lake_view_art.h"
#include "lakeview/scene.h"
#include "platform/display_device.h"

namespace {

constexpr float kDegrees = 57.29577866666166f;
// Points along the drawn rod: its butt and the nine of its shape.
constexpr int32_t kRodPoints = ROD_POINTS + 1;
// The drawn rod is this share of the shape's length.
constexpr float kDrawnShare = 0.8f;
// The strain the bend is given moves at most this much a frame, from at least this much.
constexpr float kStrainStep = 0.2f;
constexpr float kLeastStrain = 0.5f;
// The rod's colours: in sunshine, and under a cloudy or rainy sky.
constexpr int32_t kSunnyRod = 248;
constexpr int32_t kDullRod = 25;

// The rod's shape: the bend table's, or the straight rod of the scene's length while no rod
// has been read (as the table's bins (0, 0, 0) give it).
void RodShapePoints(const SCENE& scene, ROD_SHAPE_POINT shape[ROD_POINTS]) {
  if (scene.rod != nullptr && scene.rod->loaded != 0 && RodBendTable() != nullptr) {
    std::copy(RodShape(), RodShape() + ROD_POINTS, shape);
    return;
  }
  const float length = scene.RodLength();
  for (int32_t p = 0; p < ROD_POINTS; ++p) {
    const int32_t centimetres = RoundToInt(100.0f * length * static_cast<float>(p + 1) / 9.0f);
    shape[p] = ROD_SHAPE_POINT{0.0f, static_cast<float>(centimetres) * 0.01f * 0.8f};
  }
}

// The z factor of a shape point for cast rows 5, 6 and 7 (the rod swung back past upright).
float CastRowZFactor(int32_t row) {
  switch (row) {
    case 5: return 0.5f;
    case 6: return 0.0f;
    case 7: return -0.5f;
    default: return 1.0f;
  }
}

// A point turned by t degrees about the x axis.
VECTOR3 TurnAboutX(const VECTOR3& p, float t) {
  float c = 0.0f, s = 0.0f;
  SinCos(t, &c, &s);
  return VECTOR3{p.x, p.y * c + p.z * s, p.z * c - p.y * s};
}

VECTOR3 Transformed(const VECTOR3& p, const MATRIX4& m) {
  const float v[4] = {p.x, p.y, p.z, 1.0f};
  float out[4];
  VectorTimesMatrix(v, m, out);
  return VECTOR3{out[0], out[1], out[2]};
}

float Length(const VECTOR3& v) { return VectorLength(v); }

}  // namespace

void SCENE::ComputeRodTip(float angle) {
  const int32_t row = RodCastRow(angle);
  const ROD_POSE& pose = g_rod_cast_poses[row];
  ROD_SHAPE_POINT shape[ROD_POINTS];
  if (rod != nullptr && rod->loaded != 0) ComputeRodBend(0.0f, 0.0f, 0.0f);
  RodShapePoints(*this, shape);
  VECTOR3 tip{0.0f, -shape[ROD_POINTS - 1].y, shape[ROD_POINTS - 1].x};
  tip.z *= CastRowZFactor(row);
  tip = TurnAboutX(tip, 90.0f - pose.angle);
  lure_state.cast_rod_tip =
      VECTOR3{pose.butt_x, tip.y - (ROD_REFERENCE_HEIGHT + pose.butt_height), tip.z + pose.butt_z};
}

void SCENE::DrawRod(int32_t mask_flag, int32_t pose) {
  DISPLAY_DEVICE* display = g_program.display;
  if (display == nullptr || pose >= ROD_LANDING_POSES) return;
  const int32_t colour = trip != nullptr && trip->GetSky() > 0 ? kDullRod : kSunnyRod;
  LAKE_VIEW& view = lake.view;
  const CAMERA& camera = lake.camera;

  // The pose: tilt from upright, the butt, the side angle and the screen offset.
  float tilt = 0.0f, butt_height = 0.0f, butt_z = 0.0f, butt_x = 0.0f, side = side_angle;
  int32_t cast_row = -1, dx = 0, dy = 0;
  if (pose >= 0) {
    const ROD_POSE& p = g_rod_landing_poses[pose];
    tilt = 90.0f - p.angle;
    butt_height = p.butt_height;
    butt_z = p.butt_z;
    butt_x = p.butt_x;
    side = 0.0f;
    const int32_t f = BoatFrameFor(camera.view_heading, camera.boat_heading);
    const SPRITE_RECORD& place = g_angler_records[ANGLER_LANDING_BASE + 4 * f];
    dx = place.x0 - g_boat_frames[f - 1].hot_x - 8;
    dy = place.y0 - g_boat_frames[f - 1].hot_y + 2;
  } else if (cast_mode != CAST_MODE_IN_WATER) {
    cast_row = RodCastRow(cast_angle);
    const ROD_POSE& p = g_rod_cast_poses[cast_row];
    tilt = 90.0f - p.angle;
    butt_height = p.butt_height;
    butt_z = p.butt_z;
    butt_x = p.butt_x;
  } else {
    const float e = rod_elevation;
    tilt = 90.0f - e;
    butt_z = 0.42f;
    butt_height = -0.25f;
    if (e > 30.1f) {
      if (e >= 59.9f) {
        butt_z = 0.4f;
        butt_height = -0.15f;
      } else {
        const float f = (e - 30.0f) / 30.0f;
        butt_z = 0.42f + f * (0.4f - 0.42f);
        butt_height = -0.25f + f * (-0.15f + 0.25f);
      }
    }
  }
  const VECTOR3 butt{butt_x, -(ROD_REFERENCE_HEIGHT + butt_height), butt_z};

  // The bend: none while casting; else from the angle between rod and line and the roll
  // that turns the bend into the plane of the two.
  MATRIX4 bend = MATRIX_IDENTITY;
  float line_angle = 0.0f, distance = 0.0f, strain = 1.0f, roll = 0.0f;
  const bool casting = pose < 0 && cast_mode != CAST_MODE_IN_WATER;
  if (!casting) {
    float ct = 0.0f, st = 0.0f, cs = 0.0f, ss = 0.0f;
    SinCos(tilt, &ct, &st);
    SinCos(side, &cs, &ss);
    VECTOR3 d{st * ss, -ct, st * cs};
    const VECTOR3& lure = lure_state.lure;
    VECTOR3 l{lure.x - butt.x, lure.y - butt.y, lure.z - butt.z};
    distance = Length(l);
    NormalizeVector(&d);
    if (distance > VECTOR_TOLERANCE) NormalizeVector(&l);
    VECTOR3 dl;
    CrossProduct(d, l, &dl);
    const float across = Length(dl);
    float along = 0.0f;
    DotProduct(d, l, &along);
    line_angle = std::asin(std::min(across, 1.0f)) * kDegrees;
    if (along < 0.0f) line_angle = 180.0f - line_angle;
    // A rod along its line has no plane to bend in: no bend, rather than a NaN.
    if (across >= VECTOR_TOLERANCE) {
      NormalizeVector(&dl);
      VECTOR3 n;
      CrossProduct(VECTOR3{cs, 0.0f, -ss}, dl, &n);
      const float size = Length(n);
      if (size >= VECTOR_TOLERANCE) {
        roll = std::asin(std::min(size, 1.0f)) * kDegrees;
        NormalizeVector(&n);
        const bool same = std::fabs(n.x - d.x) < VECTOR_TOLERANCE && std::fabs(n.y - d.y) < VECTOR_TOLERANCE &&
                          std::fabs(n.z - d.z) < VECTOR_TOLERANCE;
        if (!same) roll = -roll;
        ViewMatrix(&bend, butt, d, roll);
      }
    }
    const bool fish_on = lure_state.hooked_active != 0 && hooked != nullptr;
    strain = fish_on ? hooked->tension_pounds : rigged_lure != nullptr ? rigged_lure->tension_pounds : 0.0f;
    strain = std::max(strain, kLeastStrain);
  }
  strain = std::clamp(strain, view.last_strain - kStrainStep, view.last_strain + kStrainStep);
  if (rod != nullptr && rod->loaded != 0) ComputeRodBend(line_angle, distance, strain);
  view.last_strain = strain;
  view.rod_roll = roll;

  // The rod's points in the boat frame, then through the bend and the camera.
  ROD_SHAPE_POINT shape[ROD_POINTS];
  RodShapePoints(*this, shape);
  float ct = 0.0f, st = 0.0f, cs = 0.0f, ss = 0.0f;
  SinCos(side, &cs, &ss);
  (void)ct;
  (void)st;
  const float z_factor = cast_row >= 0 ? CastRowZFactor(cast_row) : 1.0f;
  GFX_POINT screen[kRodPoints];
  bool seen[kRodPoints] = {};
  for (int32_t i = 0; i < kRodPoints; ++i) {
    VECTOR3 p{0.0f, 0.0f, 0.0f};
    if (i > 0) p = VECTOR3{0.0f, -kDrawnShare * shape[i - 1].y, kDrawnShare * shape[i - 1].x * z_factor};
    p = TurnAboutX(p, tilt);
    if (!casting) p = VECTOR3{p.z * ss, p.y, p.z * cs};
    p = VECTOR3{p.x + butt.x, p.y + butt.y, p.z + butt.z};
    const VECTOR3 bent = Transformed(p, bend);
    if (i == kRodPoints - 1) lure_state.rod_tip = bent;
    const float v[4] = {bent.x, bent.y, bent.z, 1.0f};
    float clip[4];
    VectorTimesMatrix(v, camera.eye_to_clip, clip);
    // A point at or behind the eye has no screen point and is left out.
    if (!(clip[3] > 0.0f)) continue;
    float sx = 0.0f, sy = 0.0f;
    MapToScreen(*this, clip[0] / clip[3], clip[1] / clip[3], &sx, &sy);
    screen[i] = GFX_POINT{static_cast<int16_t>(std::clamp(RoundToInt(sx) + dx, -32768, 32767)),
                          static_cast<int16_t>(std::clamp(RoundToInt(sy) + dy, -32768, 32767))};
    seen[i] = true;
  }
  GFX_POINT line[kRodPoints];
  int32_t count = 0;
  for (int32_t i = 0; i < kRodPoints; ++i) {
    if (seen[i]) line[count++] = screen[i];
  }

  const int32_t dot_offset = roll >= -9.9f ? 1 : roll >= -29.9f ? 0 : -1;
  const bool shaded = roll < -9.9f;
  const auto draw = [&](int32_t shift, bool mask) {
    for (int32_t i = 2; i < kRodPoints; ++i) {
      if (!seen[i]) continue;
      display->SetPenSize(i <= 4 ? 4 : i <= 6 ? 3 : 2);
      display->SetColour(mask ? 0 : colour);
      const int32_t x = screen[i].x + dot_offset, y = screen[i].y + dot_offset + shift;
      display->DrawLineSegment(x, y, x, y);
    }
    GFX_POINT shifted[kRodPoints];
    for (int32_t i = 0; i < count; ++i) shifted[i] = GFX_POINT{line[i].x, static_cast<int16_t>(line[i].y + shift)};
    if (count < 2) return;
    display->SetPenSize(2);
    display->SetColour(mask ? 0 : shaded ? 0 : colour);
    display->DrawFigure(count, shifted, 0);
    if (mask) return;
    display->SetPenSize(1);
    display->SetColour(shaded ? colour : 0);
    display->DrawFigure(count, shifted, 0);
  };
  draw(0, false);
  if (mask_flag != 0) {
    display->SelectPage(0);
    draw(LAKE_VIEW_MASK_TOP - RoundToInt(lake.views.viewports[VIEW_LAKE].y0), true);
    display->SelectWorkBitmap();
  }
  display->SetPenSize(0);
}
