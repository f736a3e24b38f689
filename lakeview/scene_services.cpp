// The scene's fishing services.
#include "lakeview/scene_services.h"

#include "lakeview/scene.h"

// Each service answers from the one scene given at construction, so a result reflects what that
// scene holds at the moment of the call. Depth lookups and animations are handed on with their
// results unchanged, while boat points go through matrices stored in the scene's camera and are
// only as current as those matrices.
float SCENE_SERVICES::BottomDepthBelow(float x, float z) { return LookUpBottomDepthBelow(*scene_, x, z); }

int32_t SCENE_SERVICES::BottomAt(float x, float z, float* depth, int32_t* cover_a, int32_t* cover_b) {
  return LookUpBottomAt(*scene_, x, z, depth, cover_a, cover_b);
}

VECTOR3 SCENE_SERVICES::BoatToWorld(const VECTOR3& boat_point) {
  const float v[4] = {boat_point.x, boat_point.y, boat_point.z, 1.0f};
  float out[4];
  VectorTimesMatrix(v, scene_->lake.camera.boat_to_world, out);
  return VECTOR3{out[0], out[1], out[2]};
}

// The tip is read back from the scene's lure state, so the computing call has to come first.
VECTOR3 SCENE_SERVICES::ComputeRodTip(float cast_angle) {
  scene_->ComputeRodTip(cast_angle);
  return scene_->lure_state.cast_rod_tip;
}

bool SCENE_SERVICES::ProjectBoatPoint(const VECTOR3& boat_point, float* screen_x, float* screen_y) {
  const CAMERA& camera = scene_->lake.camera;
  const float v[4] = {boat_point.x, boat_point.y, boat_point.z, 1.0f};
  float e[4];
  VectorTimesMatrix(v, camera.boat_to_eye, e);
  // Rejecting before the division keeps a zero depth out of it, and the negated test also turns
  // away NaN. On false both outputs stay unwritten.
  if (!(e[2] > 0.0f)) return false;
  const float d = camera.focal;
  // With focal 500, an eye point (2, 1, 10) gives 100 and 50 before the screen mapping.
  MapToScreen(*scene_, d * e[0] / e[2], d * e[1] / e[2], screen_x, screen_y);
  return true;
}

int32_t SCENE_SERVICES::DrawingRectBottom() { return RoundToInt(scene_->lake.views.viewports[VIEW_LAKE].y1) - 10; }

void SCENE_SERVICES::HotSpotAtBoat(int32_t* index, int32_t* kind) {
  *index = scene_->lake.raster.hot_spot_index;
  *kind = scene_->lake.raster.hot_spot_kind;
}

void SCENE_SERVICES::CountLanding(int32_t cast_mode) {
  if (cast_mode == CAST_MODE_READY) ++scene_->landed_cast_count;
}

int32_t SCENE_SERVICES::StartAnimation(int32_t sequence, int32_t x, int32_t y, int32_t time) {
  return scene_->StartAnimation(sequence, x, y, time);
}
