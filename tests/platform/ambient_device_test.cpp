// The clock and ambient device on a virtual clock with a scripted random generator: the
// idle device, the blink, the rotations, the tick spacing, the water cycles and the
// choice of ambient sounds.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <vector>

#include "data/config_file.h"
#include "kits/dos/dos_system.h"
#include "kits/toolkit/toolkit_test_fixture.h"
#include "platform/ambient_device.h"
#include "support/sound_container.h"
#include "support/sound_log.h"
#include "support/temp_drive.h"

namespace {

// Stands still until a test moves it, so every poll sees an exact, repeatable elapsed time in
// hundredths of a second.
int32_t g_clock = 0;
int32_t VirtualClock() { return g_clock; }
std::deque<int> g_draws;
// Hands out the queued values in order, then 0 once the queue is empty, so a test scripts only the
// draws it cares about.
int ScriptedRand() {
  if (g_draws.empty()) return 0;
  const int value = g_draws.front();
  g_draws.pop_front();
  return value;
}

// Each test switches effects on with SetEffect, moves the clock through Step, then reads the
// outcome from the shadow palette, the drained events or the sound log.
class AmbientDeviceTest : public TOOLKIT_TEST {
 protected:
  void SetUp() override {
    TOOLKIT_TEST::SetUp();
    // The effect state is global, so it is reset here to keep one test's slots, timers and weights
    // out of the next.
    g_ambient = AMBIENT_EFFECTS();
    g_clock = 0;
    g_draws.clear();
    SetAmbientClockSource(VirtualClock);
    DosSetRandomSource(ScriptedRand);
    // The ambient sounds play through the background gate of a running sound manager.
    sounds_ = std::make_unique<TEST_SOUND_CONTAINER>(drive_);
    ASSERT_TRUE(sounds_->Ready());
    // Needs the container from the step above to be ready; the log is attached only after the
    // manager has started.
    ASSERT_EQ(SoundInit(0xE015, 0x220, 7, 1), 0);
    g_options.sound_on = g_options.background = 1;
    sound_log_ = std::make_unique<SOUND_LOG>(host_);
    device_ = new AMBIENT_DEVICE(DEV_STATE_ON);
    // The fixture keeps only a plain pointer for polling and never deletes the device itself.
    events_->Add(device_);
  }
  void TearDown() override {
    // The log goes first, while the sounds it follows still exist. The random and clock sources
    // are global too, so the scripted ones are taken out before the base fixture ends.
    sound_log_.reset();
    sounds_.reset();
    DosSetRandomSource(nullptr);
    SetAmbientClockSource(nullptr);
    TOOLKIT_TEST::TearDown();
  }
  // Moves the clock on and polls once.
  void Step(int32_t hundredths) {
    g_clock += hundredths;
    device_->Poll();
  }
  RGB_PALETTE Colour(int i) const { return display_->ShadowPalette()[i]; }

  // The sounds started since the last mark.
  std::vector<int32_t> Played() const { return sound_log_->Played(); }

  AMBIENT_DEVICE* device_ = nullptr;
  // Declared before sounds_, which is built on it, so it is destroyed after it.
  TEMP_DRIVE drive_;
  std::unique_ptr<TEST_SOUND_CONTAINER> sounds_;
  std::unique_ptr<SOUND_LOG> sound_log_;
};

TEST_F(AmbientDeviceTest, OffDeviceAndUnmovedClockDoNothing) {
  for (int slot = 0; slot < AMBIENT_SLOT_COUNT; ++slot) device_->SetEffect(slot, 1, 10, 0, 0);
  events_->DeviceState(DEV_CLOCK, DEV_STATE_OFF);
  const RGB_PALETTE before = Colour(202);
  // 50 steps of 500 move the clock by 25000 hundredths, far beyond the tick spacings, so silence
  // here comes from the device being off.
  for (int i = 0; i < 50; ++i) Step(500);
  EXPECT_TRUE(Drain().empty());
  EXPECT_EQ(Colour(202).red, before.red);
  EXPECT_TRUE(Played().empty());
  events_->DeviceState(DEV_CLOCK, DEV_STATE_ON);
  Step(1);
  EXPECT_FALSE(Drain().empty());
  device_->Poll();  // the clock did not move since the last poll
  EXPECT_TRUE(Drain().empty());
}

TEST_F(AmbientDeviceTest, BlinkTurnsOnAtTheThirdPollAndOffEightPollsLater) {
  device_->SetEffect(AMBIENT_SLOT_WATER, 1, 0, 0, 0);
  std::vector<int> reds;
  for (int i = 0; i < 16; ++i) {
    Step(5);
    reds.push_back(Colour(202).red);
  }
  // The first dark run lasts two polls, the lit run eight, and the next dark run four, so the
  // colour comes back at the fifteenth poll.
  EXPECT_EQ(reds, (std::vector<int>{0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 255, 255}));
  EXPECT_EQ(Colour(202).green, 92);
}

TEST_F(AmbientDeviceTest, RotationThresholdTwoRotatesTheReelOnEveryThirdPoll) {
  device_->SetEffect(AMBIENT_SLOT_REEL, 1, 0, 0, 0);
  // Each entry's red is its own index, so the red read at 192 tells which entry has moved there.
  for (int i = 192; i < 202; ++i) {
    const RGB_PALETTE c{static_cast<int16_t>(i), 0, 0};
    display_->SetPalette(i, 1, &c);
  }
  std::vector<int> first;
  for (int i = 0; i < 6; ++i) {
    Step(5);
    first.push_back(Colour(192).red);
  }
  // The last entry wraps round to the front: 201 arrives at the third poll and 200 at the sixth.
  EXPECT_EQ(first, (std::vector<int>{192, 192, 201, 201, 201, 200}));
}

TEST_F(AmbientDeviceTest, TicksKeepTheirSpacing) {
  device_->SetEffect(AMBIENT_SLOT_STRIKE_FISH, 1, 0, 0, 0);
  device_->SetEffect(AMBIENT_SLOT_SONAR, 1, 0, 0, 0);
  device_->SetEffect(AMBIENT_SLOT_CLOCK, 1, 0, 0, 0);
  device_->SetEffect(AMBIENT_SLOT_CREDITS, 1, 0, 0, 0);
  device_->SetEffect(AMBIENT_SLOT_LODGE_TICK, 1, 0, 0, 0);
  std::map<int32_t, std::vector<int32_t>> times;  // tick -> clock values it went out at
  for (int i = 0; i < 120; ++i) {                 // DOS clock steps of 5.49 hundredths
    // Whole-number division gives clock values 5, 10, 16, 21 and so on, steps of 5 or 6.
    g_clock = (i + 1) * 549 / 100;
    device_->Poll();
    for (int32_t type : Drain()) times[type].push_back(g_clock);
  }
  struct CASE {
    int32_t tick, spacing;
  } cases[] = {{CMD_STRIKE_TICK, 100}, {CMD_FISH_TICK, 10}, {CMD_SONAR_TICK, 100}, {CMD_CLOCK_TICK, 100}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.tick);
    const std::vector<int32_t>& at = times[c.tick];
    ASSERT_GE(at.size(), 2u);
    // The first gap is measured from clock 0. With a spacing of 10, the poll at exactly 10 is too
    // early and the tick goes out at 16.
    int32_t last = 0;
    for (int32_t t : at) {
      EXPECT_GT(t - last, c.spacing);      // never sooner than the spacing
      EXPECT_LE(t - last, c.spacing + 6);  // and on the first clock step after it
      last = t;
    }
  }
  // These two count polls rather than hundredths: 120 polls give 120 / 2 and 120 / 3 ticks.
  EXPECT_EQ(times[CMD_CREDITS_TICK].size(), 60u);  // every second poll
  EXPECT_EQ(times[CMD_LODGE_TICK].size(), 40u);    // every third poll
}

TEST_F(AmbientDeviceTest, WaterCycleSpeedsFollowTheWindAndRainAddsARow) {
  struct CASE {
    // Sky 2 brings the third row. Winds 2 and 5 expect the same thresholds, while the third cycle
    // stays at 12 throughout.
    int32_t sky, wind, rows, first, second;
  } cases[] = {{0, 0, 2, 20, 16}, {1, 1, 2, 12, 10}, {2, 2, 3, 8, 9}, {2, 5, 3, 8, 9}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "sky " << c.sky << " wind " << c.wind);
    SetWaterCycle(c.sky, c.wind);
    EXPECT_EQ(g_ambient.water_rows, c.rows);
    EXPECT_EQ(g_ambient.water[0].threshold, c.first);
    EXPECT_EQ(g_ambient.water[1].threshold, c.second);
    EXPECT_EQ(g_ambient.water[2].threshold, 12);
  }
}

TEST_F(AmbientDeviceTest, AmbientChoiceFollowsPlaceWeatherAndSpecialWeight) {
  struct CASE {
    const char* name;
    int32_t kind, sky, wind, weight;
    std::vector<int> draws;  // reference offset, r, then the weight and special draws
    int32_t expected;        // -1: silent
  } cases[] = {
      {"dock dry, special by weight 1", 10, 0, 0, 1, {0, 4, 0, 1}, 274},
      {"dock dry, weight 0 never divides", 10, 0, 0, 0, {0, 4, 2}, 208},
      {"dock dry, list entry", 10, 0, 0, 6, {0, 13, 5}, 214},
      {"dock storm", 10, 2, 2, 0, {0, 3}, 256},
      {"lake rain, preloaded splash", 40, 2, 0, 0, {0, 9}, AMBIENT_SOUND_PRELOADED_SPLASH},
      {"lodge even", 11, 0, 0, 6, {0, 8}, 354},
      {"lodge odd", 11, 0, 0, 6, {0, 7}, -1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    sound_log_->Mark();
    // With the step of 1 below, 3002 hundredths have passed since the reference when the device
    // polls.
    g_ambient.sound_reference = g_clock - 3001;
    g_ambient.special_weight = c.weight;
    // Keeps the five-minute fall of the weight from coming due in this step, where it would change
    // the weight and use up scripted draws.
    g_ambient.weight_timer = g_clock;
    g_draws.assign(c.draws.begin(), c.draws.end());
    device_->SetEffect(AMBIENT_SLOT_SOUNDS, 1, c.kind, c.sky, c.wind);
    Step(1);
    if (c.expected < 0) {
      EXPECT_TRUE(Played().empty());
    } else {
      EXPECT_EQ(Played(), (std::vector<int32_t>{c.expected}));
    }
    // A leftover value would mean the choice took a different path with fewer draws than the case
    // scripts.
    EXPECT_TRUE(g_draws.empty());
  }
}

TEST_F(AmbientDeviceTest, SpecialWeightFallsEveryFiveMinutes) {
  g_ambient.special_weight = 1;
  g_ambient.weight_timer = 0;
  // Five minutes are 30000 hundredths, so this is just past the limit. No draws are queued, so the
  // generator gives 0, the only value below a weight of 1.
  Step(30001);
  EXPECT_EQ(g_ambient.special_weight, 0);
  g_ambient.special_weight = 4;
  g_draws = {5, 4, 2};  // draws of 5 and 4 are not below 4
  Step(30001);
  // The new weight is the first draw below the old one, not the old one less 1: 5 and 4 are passed
  // over and 2 is kept.
  EXPECT_EQ(g_ambient.special_weight, 2);
}

}  // namespace
