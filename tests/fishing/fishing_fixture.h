// What the fishing models' tests share: a scripted random generator, a clock that moves on
// every reading, and services that record what the models asked for over a plain lake.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "fishing/fishing_models.h"
#include "fishing/fishing_services.h"
#include "kits/dos/dos_system.h"
#include "platform/ambient_device.h"
#include "support/test_hosts.h"

// The rand() value that makes "a draw below n" give k (n x rand() shifted right by 15).
inline int ScaledDraw(int k, int n) { return (k * 32768 + n - 1) / n; }

// The generator's values, in order; once they are used up every draw gives `after`.
class SCRIPTED_RANDOM {
 public:
  static void Script(std::vector<int> values, int after = 0) {
    Queue() = std::deque<int>(values.begin(), values.end());
    After() = after;
    Taken() = 0;
    DosSetRandomSource(&Next);
  }
  static void Release() { DosSetRandomSource(nullptr); }
  // How many values were drawn since the script was set.
  static int DrawsTaken() { return Taken(); }
  static size_t Left() { return Queue().size(); }

 private:
  static std::deque<int>& Queue() {
    static std::deque<int> queue;
    return queue;
  }
  static int& After() {
    static int after = 0;
    return after;
  }
  static int& Taken() {
    static int taken = 0;
    return taken;
  }
  static int Next() {
    ++Taken();
    if (Queue().empty()) return After();
    const int value = Queue().front();
    Queue().pop_front();
    return value;
  }
};

// A clock in hundredths that moves on by `step` at every reading.
class STEPPING_CLOCK {
 public:
  static void Start(int32_t at, int32_t step) {
    Now() = at;
    Step() = step;
    SetAmbientClockSource(&Read);
  }
  static void Stop() { SetAmbientClockSource(nullptr); }
  static void Set(int32_t at) { Now() = at; }
  static int32_t& Now() {
    static int32_t now = 0;
    return now;
  }
  static int32_t& Step() {
    static int32_t step = 1;
    return step;
  }

 private:
  static int32_t Read() {
    const int32_t now = Now();
    Now() += Step();
    return now;
  }
};

// Services over a flat bottom with settable cover, a straight-on camera (1 px per cm, the
// boat origin at screen (320, 240), z up the screen), and a log of the sounds and animations.
class RECORDING_SERVICES : public FISHING_SERVICES {
 public:
  float bottom_depth = 3.0f;
  int32_t cover_a = 0, cover_b = 0;
  VECTOR3 rod_tip = {0.0f, -2.5f, 0.56f};
  int32_t drawing_bottom = 380;
  int32_t strike_sequence = 2, strike_sound = 10034;
  int32_t sound_state = 0;  // what GetSoundState answers
  int32_t next_voice = 5;
  std::vector<std::pair<std::string, int32_t>> log;

  float BottomDepthBelow(float, float) override { return bottom_depth; }
  int32_t BottomAt(float, float, float* depth, int32_t* a, int32_t* b) override {
    *depth = bottom_depth;
    *a = cover_a;
    *b = cover_b;
    return 0;
  }
  VECTOR3 ComputeRodTip(float) override { return rod_tip; }
  bool ProjectBoatPoint(const VECTOR3& p, float* x, float* y) override {
    *x = 320.0f + p.x * 100.0f;
    *y = 240.0f - p.z * 100.0f + p.y * 100.0f;
    return true;
  }
  int32_t DrawingRectBottom() override { return drawing_bottom; }
  void CountLanding(int32_t mode) override { log.emplace_back("landing", mode); }
  int32_t ChooseStrikeAnimation(int32_t kind, int32_t* sound) override {
    log.emplace_back("choose", kind);
    *sound = strike_sound;
    return strike_sequence;
  }
  int32_t StartAnimation(int32_t sequence, int32_t, int32_t, int32_t) override {
    log.emplace_back("animation", sequence);
    return 0;
  }
  int32_t PlayFishingSound(int32_t number) override {
    log.emplace_back("fishing", number);
    return next_voice;
  }
  int32_t PlayCommentSound(int32_t number) override {
    log.emplace_back("comment", number);
    return next_voice;
  }
  int32_t GetSoundState(int32_t, int32_t) override { return sound_state; }
  int32_t QueueSound(int32_t voice, int32_t number) override {
    log.emplace_back("queue", number * 100 + voice);
    return 1;
  }
  // The entries of one kind, in order.
  std::vector<int32_t> Logged(const std::string& kind) const {
    std::vector<int32_t> out;
    for (const auto& entry : log) {
      if (entry.first == kind) out.push_back(entry.second);
    }
    return out;
  }
};

// Fresh models, the recording services, the stepping clock, a headless host and an
// unscripted generator.
class FISHING_TEST : public testing::Test {
 protected:
  void SetUp() override {
    ResetFishingModels();
    SetFishingServices(&services_);
    STEPPING_CLOCK::Start(100000, 1);
    SCRIPTED_RANDOM::Script({}, 0);
  }
  void TearDown() override {
    SCRIPTED_RANDOM::Release();
    STEPPING_CLOCK::Stop();
    SetFishingServices(nullptr);
    ResetFishingModels();
  }
  SCOPED_HEADLESS_HOST host_;
  RECORDING_SERVICES services_;
};
