// The scene's side of the fishing play: the cast mode and its resets, the strike test and
// the hooked object, the outcome and the strike block, the strike's splash, the tackle, the
// practice counters and the view kept for a saved trip.
#include <cmath>
#include <cstdio>

#include "data/record_file.h"
#include "data/trip_state.h"
#include "fishing/bite_model.h"
#include "fishing/fish_size.h"
#include "fishing/fishing_line.h"
#include "fishing/fishing_models.h"
#include "fishing/hooked_object.h"
#include "fishing/reel_line.h"
#include "fishing/rigged_lure.h"
#include "fishing/rod_model.h"
#include "lakeview/scene.h"
#include "platform/program_state.h"
#include "platform/random_draws.h"

namespace {

// The strike test's nearest lure, metres from the rod.
constexpr float kStrikeDistance = 2.0f;
// The splash sounds of a strike and of a jump by the lure's distance (preloaded effects).
constexpr int32_t kStrikeSound = 10310, kJumpFarSound = 10035, kJumpMidSound = 10037, kJumpNearSound = 10034;
// The bite model's kinds beyond the fish.
constexpr int32_t kBiteSnag = 10, kBiteJunk = 11;
// The first junk item number and the items of each kind.
constexpr int32_t kFirstJunkItem = 38, kJunkItemsPerKind = 3;

// The bound is strict: a difference of exactly VECTOR_TOLERANCE does not count as near.
bool IsNear(float a, float b) { return std::fabs(a - b) < VECTOR_TOLERANCE; }

}  // namespace

// The owner is still usable here, because this object is a member of SCENE and members are
// destroyed before the FISHING_SCENE base. What is hooked goes first, while the tackle still
// exists. The owner's lure slot is cleared only when it holds this lure, so one placed there from
// elsewhere stays.
SCENE_TACKLE::~SCENE_TACKLE() {
  ReleaseHookedObject(owner);
  if (owner->rigged_lure == lure) owner->rigged_lure = nullptr;
  delete lure;
  delete rod;
  delete reel;
  delete line;
}

// Mode in-water is stored and nothing else changes, so a cast keeps its line and lure values as it
// lands. The other modes reset the line even when set again, but the sprites change only on a real
// change of mode.
void SCENE::SetCastMode(int32_t mode) {
  const int32_t old = cast_mode;
  cast_mode = mode;
  if (mode == CAST_MODE_IN_WATER) return;
  lure_state.line_out = 0.3f;
  lure_state.lure_speed = lure_state.shown_speed = lure_state.tension_pounds = 0.0f;
  // TestStrike refuses a lure whose outcome is not 0, so an old outcome left here would stop
  // strikes on the next cast.
  if (trip != nullptr && trip->selected_lure != -1 && rigged_lure != nullptr) rigged_lure->outcome = 0;
  if (mode == old) return;
  if (mode == CAST_MODE_PRACTICE) {
    // Entering practice counts one target: the target placed counts it.
    practice.counters[1] = 0;
    // With index -1 and no window the target is placed and its ring built on page 0 without being
    // shown. The ring is queued below, once screen_x and screen_y are known.
    SetPracticeTarget(nullptr, -1);
    SPRITE_QUEUE& queue = lake.sprites.queue;
    queue.count = 0;
    QueueSprite(*this, OVERLAY_RING_SPRITE, practice.screen_x, practice.screen_y);
    CommitSpriteQueue(*this, lake_view_window, 0);
  } else if (old == CAST_MODE_PRACTICE) {
    // The projection comes before the queueing, which reads screen_ix and screen_iy.
    ProjectLure(this);
    SPRITE_QUEUE& queue = lake.sprites.queue;
    const int32_t sprite =
        mode != CAST_MODE_IN_WATER || hooked != nullptr ? OVERLAY_LURE_SPRITE : OVERLAY_RESTING_LURE_SPRITE;
    queue.count = 0;
    QueueSprite(*this, sprite, lure_state.screen_ix, lure_state.screen_iy);
    CommitSpriteQueue(*this, lake_view_window, 0);
  }
}

void SCENE::ResetCastMode() {
  // The mode is written directly, not through SetCastMode, so the line values and the lure's
  // outcome stay as they are.
  cast_mode = CAST_MODE_READY;
  lake.sprites.queue.restore_count = -1;
}

void SCENE::GetRodPose(int32_t which, float* angle, float* side) const {
  if (angle != nullptr) *angle = which == 1 ? cast_angle : rod_elevation;
  if (side != nullptr) *side = side_angle;
}

void SCENE::GetLurePosition(float* x, float* z) const {
  if (x != nullptr) *x = lure_state.lure.x;
  if (z != nullptr) *z = lure_state.lure.z;
}

float SCENE::GetLureDistance() const {
  const VECTOR3& lure = lure_state.lure;
  // Negative y is above the water. A lure within the tolerance of the surface counts as in it: (3,
  // -1, 4) gives 0, while (3, 0, 4) gives 5.
  if (lure.y < 0.0f && !IsNear(lure.y, 0.0f)) return 0.0f;
  return std::sqrt(lure.x * lure.x + lure.z * lure.z);
}

void SCENE::ResetLineReadouts() {
  lure_state.line_out = 0.3f;
  lure_state.shown_speed = 0.0f;
  lure_state.tension_pounds = 0.0f;
}

// A blocked test returns before the release, so what is hooked survives while its outcome is being
// shown. Past that point the old object goes whether or not a new one bites.
int32_t SCENE::TestStrike(int32_t mode) {
  if (strike_block != 0) return 0;
  ReleaseHookedObject(this);
  lure_state.hooked_active = 0;
  if (mode == 0) return 0;
  RIGGED_LURE* lure = rigged_lure;
  if (lure == nullptr || trip == nullptr || lure->outcome != 0 || lure->settled != 0) return 0;
  // The distance is 0 for a lure in the air, so this also rules out a strike in flight.
  if (GetLureDistance() < kStrikeDistance) return 0;
  LURE_STATE& state = lure_state;
  int32_t junk = 0;
  const int32_t kind = TakeBite(&g_fishing.bite, state.cover_a, state.cover_b, state.bottom_depth, state.lure.y,
                                state.speed_class, trip->lure_distance, trip->strike_checks, state.cover_depth, &junk);
  // The bite model is given the count before this test. The count then rises for a snag, a miss or
  // junk too, and returns to 0 only when a fish is hooked.
  ++trip->strike_checks;
  if (kind == kBiteSnag) {
    lure->MarkSettled();
    return 0;
  }
  if (kind <= 0) return 0;
  int32_t species = kind, spare = 0, middle = 0, category = 1;
  float kg = 0.0f, m = 0.0f;
  // Item numbers run in threes per kind: junk 38 to 40 gives SPECIES_ID_BOOT, and 41 gives (41 -
  // 38) / 3 = 1, the species after it.
  if (kind == kBiteJunk) {
    // Junk is medium-sized, its weight and length the item's own (the hooked object's rule).
    species = (junk - kFirstJunkItem) / kJunkItemsPerKind + SPECIES_ID_BOOT;
  } else {
    // The species is passed by address, so the size draw may change it. A result other than 1
    // means no fish after all, and the distance and check counts then run on.
    if (DrawCatchSize(lure->lure_number, state.lure_speed, state.lure.y, state.bottom_depth, &species, &kg, &m, &spare,
                      &middle, trip->GetLuck(), trip->GetLevel(), LineStrength(), &category) != 1) {
      return 0;
    }
    trip->lure_distance = 0.0f;
    trip->strike_checks = 0;
  }
  // The slot is overwritten without a delete, which relies on the release at the top of the
  // method.
  hooked = new HOOKED_OBJECT(species, kg, m, spare, middle, RodLength(), LineStrength(), trip, state.lure,
                             VECTOR3{2.0f, 2.0f, 2.0f}, category, junk);
  state.hooked_active = 1;
  // These copies outlast the object: the catch pose falls back on hooked_species when nothing is
  // hooked.
  hooked_species = hooked->species;
  hooked_size = static_cast<float>(hooked->size_category);
  return 1;
}

int32_t SCENE::GetHookedSpecies() const { return hooked != nullptr ? hooked->species : 0; }

int32_t SCENE::RecordLandedCatch() {
  if (hooked == nullptr) return 0;
  // Without a trip the object is still marked and 1 returned, but no pending catch is stored.
  hooked->MarkRecorded();
  if (trip != nullptr) trip->SetPendingCatch(hooked->species, hooked->weight, hooked->length);
  return 1;
}

int32_t SCENE::GetOutcome() const {
  if (cast_mode != CAST_MODE_IN_WATER) return 0;
  if (hooked != nullptr) return hooked->outcome;
  if (trip != nullptr && trip->selected_lure != -1 && rigged_lure != nullptr) return rigged_lure->outcome;
  return 0;
}

void SCENE::SetStrikeBlock(int32_t value) {
  if (value == -1) {
    // The cut goes to the hooked object first because GetOutcome reads that before the lure.
    if (hooked != nullptr) {
      hooked->outcome = OUTCOME_CUT_WITH_CATCH;
    } else if (rigged_lure != nullptr) {
      rigged_lure->outcome = OUTCOME_CUT_LURE_ONLY;
    }
  }
  // The -1 is stored as well, and being nonzero it blocks TestStrike until another call sets 0.
  strike_block = value;
}

int32_t SCENE::ChooseStrikeAnimation(int32_t kind, int32_t* sound) const {
  *sound = -1;
  if (hooked == nullptr || hooked->species > 8) return -1;
  // A strike whose object has jump_flag set passes on to the jump splashes below.
  if (kind == 0 && hooked->jump_flag == 0) {
    *sound = kStrikeSound;
    return 4;
  }
  if (kind != 0 && kind != 1) return -1;
  // The splash is chosen by the rounded distance ahead, not the full distance: z 12 gives sequence
  // 0, 7 gives 1, 3 gives 2 and 1 gives 3. Sequences 2 and 3 share the near sound.
  const int32_t d = RoundToInt(lure_state.lure.z);
  const int32_t sequence = d < 2 ? 3 : d < 4 ? 2 : d < 10 ? 1 : 0;
  *sound = sequence == 0 ? kJumpFarSound : sequence == 1 ? kJumpMidSound : kJumpNearSound;
  return sequence;
}

int32_t SCENE::GetFishAction() const { return hooked != nullptr ? hooked->GetAction() : -1; }

int32_t SCENE::RigLure(const RECORD_LIST_ENTRY* lure) {
  // The old lure goes before the argument is tested, so a null entry unties it. The entry must not
  // lie inside that lure.
  delete tackle.lure;
  tackle.lure = nullptr;
  rigged_lure = nullptr;
  if (lure == nullptr) return -1;
  tackle.lure = new RIGGED_LURE(*lure, trip);
  rigged_lure = tackle.lure;
  if (g_program.display != nullptr) SetLureColour(g_program.display, rigged_lure->colour);
  return 0;
}

// The old tackle is deleted before the names are read, so they must not point into it. Loading
// stops at the first null name: without a reel name the rod is in place, the reel and line slots
// are null and the result is -2.
int32_t SCENE::LoadTackle(const char* rod_name, const char* reel_name, const char* line_name) {
  delete tackle.rod;
  delete tackle.reel;
  delete tackle.line;
  tackle.rod = nullptr;
  tackle.reel = nullptr;
  tackle.line = nullptr;
  rod = nullptr;
  reel = nullptr;
  line = nullptr;
  if (rod_name == nullptr) return -1;
  tackle.rod = new ROD_MODEL(rod_name);
  rod = tackle.rod;
  if (reel_name == nullptr) return -2;
  tackle.reel = new REEL_RECORD(reel_name);
  reel = tackle.reel;
  if (line_name == nullptr) return -3;
  tackle.line = new LINE_RECORD(line_name);
  line = tackle.line;
  return 0;
}

int32_t SCENE::IsLureInPracticeRing() const {
  const float dx = lure_state.lure.x - practice.x, dz = lure_state.lure.z - practice.z;
  const float d2 = dx * dx + dz * dz, r2 = practice.radius * practice.radius;
  // Squares are compared, so no root is needed, and a lure on the edge counts as inside. Height
  // plays no part.
  return d2 < r2 || IsNear(d2, r2) ? 1 : 0;
}

int32_t SCENE::CountPracticeCast(int32_t flag) {
  int32_t* counters = practice.counters;
  if (flag == 0) {
    counters[0] = counters[1] = counters[2] = counters[3] = 0;
    return 0;
  }
  ++counters[0];
  ++counters[1];
  if (IsLureInPracticeRing() != 0) {
    counters[3] = 0;
    return 1;
  }
  const float dx = lure_state.lure.x - practice.x, dz = lure_state.lure.z - practice.z;
  // The miss is measured from the ring's edge, not its centre: 4 m from the centre of a ring of
  // radius 1 is 3 / 0.3048 = 9.84, stored as 10 feet.
  counters[3] = RoundToInt((std::sqrt(dx * dx + dz * dz) - practice.radius) / 0.3048f);
  return counters[3];
}

void SCENE::SaveViewState(int32_t place, int32_t repellent) {
  if (trip == nullptr) return;
  const CAMERA& camera = lake.camera;
  // The boat, headings and reel settings go in one call, the zoom and toggles in a second; without
  // a trip neither is made.
  trip->StoreViewState(place, repellent, camera.boat[0], camera.boat[1], camera.boat[2], camera.view_heading,
                       camera.boat_heading, drag_setting, lake.reel.speed_setting);
  trip->StoreViewToggles(camera.zoom, FEATURE_TYPE_COUNT, display_toggles);
}
