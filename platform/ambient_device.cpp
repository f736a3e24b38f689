// The clock and ambient device's tick routine and its effect operations.
#include "platform/ambient_device.h"

#include "kits/dos/dos_system.h"
#include "platform/display_device.h"
#include "platform/sound_effects.h"

// Drives time-based effects from Poll, which acts only when the clock value differs from that of
// the poll before. Each device slot has an enable flag set by SetEffect, while the counters and
// thresholds sit in the shared g_ambient, so the Set and Reset functions can change them without a
// device object. Palette cycles go straight to the display, and simulation ticks are posted as
// commands to the event queue.
AMBIENT_EFFECTS g_ambient;

namespace {

AMBIENT_CLOCK_SOURCE g_clock_source = nullptr;

constexpr RGB_PALETTE kBlinkOn{255, 92, 0};
constexpr RGB_PALETTE kBlinkOff{0, 0, 0};

constexpr int32_t kSpecialSounds[3] = {221, 274, 208};
constexpr int32_t P35 = AMBIENT_SOUND_PRELOADED_SPLASH;

struct SOUND_LIST {
  const int32_t* sounds;
  int32_t count;
};

constexpr int32_t kDockDry[] = {57, 213, 214, 221, 85, 87, 234, 235, 250, 256, 287};
constexpr int32_t kDockRain[] = {57, 99, 237, 85, 234, 235, 250, 256, 287};
constexpr int32_t kDockStorm[] = {57, 256};
constexpr int32_t kLodge[] = {354};
constexpr int32_t kLakeDry[] = {57, 57, 221, 85, 87, 234, 235, 250, 256, 287, P35};
constexpr int32_t kLakeRain[] = {57, 57, 85, 87, 234, 235, 250, 256, 287, P35};
constexpr int32_t kLakeStorm[] = {57, 57, 256, P35};

template <size_t N>
constexpr SOUND_LIST List(const int32_t (&sounds)[N]) {
  return SOUND_LIST{sounds, static_cast<int32_t>(N)};
}

void Rotate(int32_t first, int32_t count, int32_t direction) {
  if (g_program.display != nullptr) g_program.display->RotatePalette(first, count, direction);
}

void SetColour(int32_t colour, const RGB_PALETTE& entry) {
  if (g_program.display != nullptr) g_program.display->SetPalette(colour, 1, &entry);
}

// Steps a cycle; true when it reached its threshold (and starts again).
bool StepCycle(AMBIENT_CYCLE* cycle) {
  // The count rises before the test, so a threshold of 20 fires on every 21st call.
  if (++cycle->counter <= cycle->threshold) return false;
  cycle->counter = 0;
  return true;
}

// Unsigned subtraction stays right when the clock wraps. A `then` later than `now` gives a huge
// value, which passes the limits tested in Poll.
uint32_t Since(int32_t now, int32_t then) { return static_cast<uint32_t>(now) - static_cast<uint32_t>(then); }

}  // namespace

void SetAmbientClockSource(AMBIENT_CLOCK_SOURCE source) { g_clock_source = source; }

int32_t ReadClock() { return g_clock_source != nullptr ? g_clock_source() : DosClock(); }

void WaitMilliseconds(int32_t n) {
  if (n > 0) DosDelay(static_cast<uint32_t>(n));
}

// Poll fires once the counter exceeds the threshold: speed 8 gives 2, a turn on every third clock
// change; speed 10 gives 0, a turn on each one.
void SetRotationSpeed(int32_t speed) { g_ambient.rotation_threshold = 10 - speed; }

void SetWaterCycle(int32_t sky, int32_t wind) {
  g_ambient.water[0].counter = g_ambient.water[1].counter = g_ambient.water[2].counter = 0;
  const int32_t first = wind == 0 ? 20 : wind == 1 ? 12 : 8;
  const int32_t second = wind == 0 ? 16 : wind == 1 ? 10 : 9;
  g_ambient.water[0].threshold = first;
  g_ambient.water[1].threshold = second;
  g_ambient.water_rows = sky == 2 ? 3 : 2;
}

void SetDockCycle(int32_t sky, int32_t wind) {
  (void)wind;
  g_ambient.dock_counter = g_ambient.dock_step = g_ambient.dock_direction = 0;
  g_ambient.dock_rain = sky == 2 ? 1 : 0;
}

void ResetAmbientSounds() {
  g_ambient.special_weight = 6;
  g_ambient.weight_timer = ReadClock();
}

AMBIENT_DEVICE::AMBIENT_DEVICE(int32_t state) : TOOLKIT_DEVICE(DEV_CLOCK, state) {
  installed = 1;
  start_clock_ = now_ = ReadClock();
}

void AMBIENT_DEVICE::SetEffect(int32_t slot, int32_t enabled, int32_t a, int32_t b, int32_t c) {
  if (slot < 0 || slot >= AMBIENT_SLOT_COUNT) return;
  // Poll tests only this flag; a, b and c count for the sound slot, where PlayAmbientSound reads
  // them as kind, rain and storm.
  slots_[slot][0] = enabled;
  slots_[slot][1] = a;
  slots_[slot][2] = b;
  slots_[slot][3] = c;
}

int32_t AMBIENT_DEVICE::HandleEvent(const TOOLKIT_EVENT& event) {
  if (event.type == DEV_STATE_OFF || event.type == DEV_STATE_ON) state = event.type;
  return state;
}

void AMBIENT_DEVICE::Post(int32_t command) {
  if (event_manager != nullptr) event_manager->Put(TOOLKIT_EVENT(command), QUEUE_PUT_BACK);
}

void AMBIENT_DEVICE::PlayAmbientSound(int32_t now) {
  AMBIENT_EFFECTS& fx = g_ambient;
  // The reference can lie ahead of now; the signed difference is then negative and the sound
  // waits, where the unsigned one of Since would pass at once.
  if (now - fx.sound_reference <= 3000) return;
  // Shifts the reference by -1500 to 1499, so the next sound needs a gap of more than 1500 to 4499
  // clock units. It moves even when no sound is played below.
  fx.sound_reference = now + DosRand() % 3000 - 1500;
  const int32_t r = DosRand();
  const int32_t kind = slots_[AMBIENT_SLOT_SOUNDS][1];
  const bool rain = slots_[AMBIENT_SLOT_SOUNDS][2] == 2;
  const bool storm = slots_[AMBIENT_SLOT_SOUNDS][3] == 2;
  int32_t sound = -1;
  if (kind == 11) {
    if (r % 2 == 0) sound = kLodge[0];
  } else if (kind == 10 || kind == 30 || kind == 40) {
    const SOUND_LIST list = kind == 10 ? (!rain   ? List(kDockDry)
                                          : storm ? List(kDockStorm)
                                                  : List(kDockRain))
                                       : (!rain   ? List(kLakeDry)
                                          : storm ? List(kLakeStorm)
                                                  : List(kLakeRain));
    // The weight test short-circuits, so a weight of 0 never divides.
    if (!rain && (fx.special_weight == 0 || DosRand() % fx.special_weight == 0)) {
      // Weight 6 gives a special sound about one time in six, weights 1 and 0 every time.
      sound = kSpecialSounds[DosRand() % 3];
    } else {
      // Reuses the first draw as the index: 25 with the 11 dry dock entries gives index 3, sound
      // 221.
      sound = list.sounds[r % list.count];
    }
  }
  if (sound >= 0) PlayBackgroundSound(sound, 0, AMBIENT_VOLUME);
}

void AMBIENT_DEVICE::Poll() {
  if (installed == 0 || state == DEV_STATE_OFF) return;
  const int32_t now = ReadClock();
  const int32_t last = now_;
  now_ = now;
  // The cycle counters count clock changes, not calls, so faster polling within one clock step
  // speeds nothing up.
  if (now == last) return;
  AMBIENT_EFFECTS& fx = g_ambient;
  auto on = [this](int32_t slot) { return slots_[slot][0] != 0; };

  if (on(AMBIENT_SLOT_REEL) && ++fx.rotation_counter > fx.rotation_threshold) {
    fx.rotation_counter = 0;
    Rotate(192, 10, -1);
  }
  if (on(AMBIENT_SLOT_WATER)) {
    for (int32_t i = 0; i < fx.water_rows && i < 3; ++i) {
      if (StepCycle(&fx.water[i])) Rotate(fx.water[i].first, fx.water[i].count, -1);
    }
    ++fx.blink_counter;
    // Equality tests need the counter to meet both values, so blink_on must stay below blink_off.
    // With 4 and 12 the colour is lit for 8 clock changes and dark for 4.
    if (fx.blink_counter == fx.blink_on) {
      SetColour(fx.blink_colour, kBlinkOn);
    } else if (fx.blink_counter == fx.blink_off) {
      SetColour(fx.blink_colour, kBlinkOff);
      fx.blink_counter = 0;
    }
  }
  if (Since(now, fx.weight_timer) > 30000) {
    fx.weight_timer = now;
    if (fx.special_weight == 1) {
      fx.special_weight = 0;
    } else if (fx.special_weight > 1) {
      // Redraws until the value is below the weight, so the weight only falls, say 6 to 4 to 1 to
      // 0, and special sounds grow likelier. The guard above keeps out 0, for which the loop would
      // never end.
      int32_t w = DosRand() % 6;
      while (w >= fx.special_weight) w = DosRand() % 6;
      fx.special_weight = w;
    }
  }
  if (on(AMBIENT_SLOT_SOUNDS)) PlayAmbientSound(now);
  if (on(AMBIENT_SLOT_STRIKE_FISH)) {
    if (Since(now, fx.last_strike) > 100) {
      fx.last_strike = now;
      Post(CMD_STRIKE_TICK);
    }
    if (Since(now, fx.last_fish) > 10) {
      fx.last_fish = now;
      Post(CMD_FISH_TICK);
    }
  }
  if (on(AMBIENT_SLOT_DOCK)) {
    if (++fx.dock_counter > 12) {
      fx.dock_counter = 0;
      // The first seven turns go one way; the eighth flips the direction and counts as step 1 of
      // the new run, so each run has seven turns and the next one undoes it.
      if (++fx.dock_step >= 8) {
        fx.dock_step = 1;
        fx.dock_direction = fx.dock_direction != 0 ? 0 : 1;
      }
      Rotate(149, 9, fx.dock_direction != 0 ? -1 : 1);
    }
    if (fx.dock_rain != 0 && ++fx.rain_counter > 12) {
      fx.rain_counter = 0;
      Rotate(167, 4, 1);
    }
  }
  if (on(AMBIENT_SLOT_LODGE)) {
    for (AMBIENT_CYCLE& cycle : fx.lodge) {
      if (StepCycle(&cycle)) Rotate(cycle.first, cycle.count, 1);
    }
  }
  if (on(AMBIENT_SLOT_CREDITS) && ++fx.credits_counter > 1) {
    fx.credits_counter = 0;
    Post(CMD_CREDITS_TICK);
  }
  if (on(AMBIENT_SLOT_SONAR) && Since(now, fx.last_sonar) > 100) {
    // The timer restarts from now, so a late poll posts one tick and makes up no missed ones.
    fx.last_sonar = now;
    Post(CMD_SONAR_TICK);
  }
  if (on(AMBIENT_SLOT_LODGE_TICK) && ++fx.lodge_counter > 2) {
    fx.lodge_counter = 0;
    Post(CMD_LODGE_TICK);
  }
  if (on(AMBIENT_SLOT_CLOCK) && Since(now, fx.last_clock) > 100) {
    fx.last_clock = now;
    Post(CMD_CLOCK_TICK);
  }
  (void)start_clock_;
}
