// The scene's answers to what the fishing models ask: the bottom raster under a point, the
// camera's boat-to-world matrix and projection, the unbent rod's tip, the 3D view's drawing
// rectangle, the hot spot at the boat, the landed casts and the splash animations.
#pragma once

#include "fishing/fishing_services.h"

class SCENE;

class SCENE_SERVICES : public FISHING_SERVICES {
 public:
  explicit SCENE_SERVICES(SCENE* scene) : scene_(scene) {}
  // The bottom raster's depth under the boat point (x, 0, z).
  float BottomDepthBelow(float x, float z) override;
  // The bottom raster's depth and cover levels at the world point (x, z).
  int32_t BottomAt(float x, float z, float* depth, int32_t* cover_a, int32_t* cover_b) override;
  // The boat point through the camera's boat-to-world matrix.
  VECTOR3 BoatToWorld(const VECTOR3& boat_point) override;
  // SCENE::ComputeRodTip's cast rod tip.
  VECTOR3 ComputeRodTip(float cast_angle) override;
  // Through the boat-to-eye matrix and the current view's mapping; false at or behind the eye.
  bool ProjectBoatPoint(const VECTOR3& boat_point, float* screen_x, float* screen_y) override;
  // The bottom row of the 3D view's drawing rectangle.
  int32_t DrawingRectBottom() override;
  // The hot spot the last frame found at the boat.
  void HotSpotAtBoat(int32_t* index, int32_t* kind) override;
  // A cast landed in cast mode 1 counts; the practice score is the fishing screen's.
  void CountLanding(int32_t cast_mode) override;
  // SCENE::StartAnimation.
  int32_t StartAnimation(int32_t sequence, int32_t x, int32_t y, int32_t time) override;

 private:
  SCENE* scene_;
};
