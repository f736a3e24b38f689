// The fishing models' services: the base's plain answers, and the one that is in place.
#include "fishing/fishing_services.h"

#include "fishing/hooked_object.h"
#include "platform/sound_effects.h"

namespace {

// Gives the fishing models default answers, so they can run before a scene installs its own
// services. Questions about the lake and the view get fixed replies, while sounds and the release
// of a catch are passed on to free functions. Calls go through one pointer, which starts at the
// base object.
FISHING_SERVICES g_base_services;
FISHING_SERVICES* g_services = &g_base_services;

}  // namespace

float FISHING_SERVICES::BottomDepthBelow(float, float) { return FISHING_DEEPEST_BOTTOM; }

int32_t FISHING_SERVICES::BottomAt(float, float, float* depth, int32_t* cover_a, int32_t* cover_b) {
  *depth = FISHING_DEEPEST_BOTTOM;
  *cover_a = 0;
  *cover_b = 0;
  return 0;
}

VECTOR3 FISHING_SERVICES::BoatToWorld(const VECTOR3& boat_point) { return boat_point; }

VECTOR3 FISHING_SERVICES::ComputeRodTip(float) { return {0.0f, 0.0f, 0.0f}; }

// The outputs stay untouched, so ProjectLure keeps its old screen point.
bool FISHING_SERVICES::ProjectBoatPoint(const VECTOR3&, float*, float*) { return false; }

// With -1, a figure whose top row is 0 or lower on the screen counts as below the view.
int32_t FISHING_SERVICES::DrawingRectBottom() { return -1; }

void FISHING_SERVICES::HotSpotAtBoat(int32_t* index, int32_t* kind) {
  *index = -1;
  *kind = 0;
}

void FISHING_SERVICES::CountLanding(int32_t) {}

// The leading :: reaches the free function; without it the method would call itself.
void FISHING_SERVICES::ReleaseHookedObject(FISHING_SCENE* scene) { ::ReleaseHookedObject(scene); }

int32_t FISHING_SERVICES::ChooseStrikeAnimation(int32_t, int32_t* sound) {
  *sound = -1;
  return -1;
}

int32_t FISHING_SERVICES::StartAnimation(int32_t, int32_t, int32_t, int32_t) { return -1; }

// The models name preloaded effects as 10000 + effect (10801 the reel drag); the manager's
// preload variables say what to play.
int32_t FISHING_SERVICES::PlayFishingSound(int32_t number) {
  return ::PlayFishingSound(PreloadedSoundNumber(number), 0, -1);
}

int32_t FISHING_SERVICES::PlayCommentSound(int32_t number) {
  return ::PlayCommentSound(PreloadedSoundNumber(number), 0, -1);
}

int32_t FISHING_SERVICES::GetSoundState(int32_t voice, int32_t number) {
  return ::GetSoundState(voice, PreloadedSoundNumber(number));
}

int32_t FISHING_SERVICES::QueueSound(int32_t voice, int32_t number) {
  return ::QueueSound(voice, PreloadedSoundNumber(number), 0);
}

FISHING_SERVICES* FishingServices() { return g_services; }

// Only the pointer is kept, so put null back before destroying the installed object.
void SetFishingServices(FISHING_SERVICES* services) { g_services = services != nullptr ? services : &g_base_services; }
