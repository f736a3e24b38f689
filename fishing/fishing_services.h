// What the fishing models ask of the rest of the program: the lake's bottom under a point,
// the camera's view of a boat point, the unbent rod's tip, the scene's counters and
// animations, and the sounds. The scene puts its own services in place; the base answers
// with a plain lake (the deepest bottom, no cover), no view, and the sound manager.
#pragma once

#include <cstdint>

#include "platform/vector_math.h"

struct FISHING_SCENE;

class FISHING_SERVICES {
 public:
  virtual ~FISHING_SERVICES() = default;

  // Depth in metres of the bottom under the boat point (x, 0, z).
  virtual float BottomDepthBelow(float x, float z);
  // Depth in metres and cover levels A and B (0..3) of the bottom at the world point (x, z);
  // returns the bottom raster's class there.
  virtual int32_t BottomAt(float x, float z, float* depth, int32_t* cover_a, int32_t* cover_b);
  // A boat point in world coordinates (the camera's boat-to-world matrix).
  virtual VECTOR3 BoatToWorld(const VECTOR3& boat_point);
  // The unbent rod's tip at a cast angle (degrees), boat coordinates, for the launch point.
  virtual VECTOR3 ComputeRodTip(float cast_angle);
  // The screen point of a boat point through the camera; false when nothing is seen.
  virtual bool ProjectBoatPoint(const VECTOR3& boat_point, float* screen_x, float* screen_y);
  // The bottom row of the 3D view's drawing rectangle.
  virtual int32_t DrawingRectBottom();
  // The hot spot at the boat: its index (-1..19) and kind (0 none, 1 structure, 2 hot spot).
  virtual void HotSpotAtBoat(int32_t* index, int32_t* kind);
  // A cast landed in this cast mode: 1 counts a landed cast, any other scores practice.
  virtual void CountLanding(int32_t cast_mode);
  // The fish got off: the hooked object goes (SCENE::TestStrike (0)); by default it is
  // deleted and nothing is hooked.
  virtual void ReleaseHookedObject(FISHING_SCENE* scene);
  // The strike animation of this kind for the hooked fish: a sequence (or -1) and its sound.
  virtual int32_t ChooseStrikeAnimation(int32_t kind, int32_t* sound);
  // Starts splash sequence `sequence` at a screen point (x 10000: the lure's) at `time`.
  virtual int32_t StartAnimation(int32_t sequence, int32_t x, int32_t y, int32_t time);

  // The sounds, through the sound manager's gates by default (-1 volume: the default).
  virtual int32_t PlayFishingSound(int32_t number);
  virtual int32_t PlayCommentSound(int32_t number);
  virtual int32_t GetSoundState(int32_t voice, int32_t number);
  virtual int32_t QueueSound(int32_t voice, int32_t number);
};

// The services the models use now (never null: the base's until others are set).
FISHING_SERVICES* FishingServices();

// Puts `services` in place (null: the base's again); the caller keeps them alive.
void SetFishingServices(FISHING_SERVICES* services);

// The deepest bottom the bottom raster can hold: 31 half-feet.
constexpr float FISHING_DEEPEST_BOTTOM = 31 * 0.5f * 0.3048f;
