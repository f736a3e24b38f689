// The sound kit over the host: samples play for their real duration on the headless clock,
// callbacks continue them, and a host without audio output refuses the driver.
#include "kits/sound/snd_kit.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/test_hosts.h"

namespace {

// Samples are played on a headless host whose clock the tests move on with Delay, so positions,
// endings and callbacks can be checked without waiting in real time. StartDriver keeps the order
// the kit needs: kit, timer, driver, and then the timer service that driver start-up hands back.
// Done callbacks write to g_done, which outlives a single test, so tests that use it clear it
// first.
class SndKitTest : public ::testing::Test {
 protected:
  // This runs before the fixture's members are destroyed, so the kit shuts down while its host
  // still exists. It also runs after the speaker test, which never starts the kit.
  void TearDown() override { SndDigitalUninit(); }
  // Starts the kit and driver for the Sound Blaster 16 code.
  void StartDriver() {
    ASSERT_EQ(SndDigitalInit("C:\\DRIVERS\\"), SND_OK);
    ASSERT_EQ(SndTimerInit(SND_TIMER_SYSTEM_RATE, 0), SND_OK);
    SND_DRIVER_SETUP setup = {4096, 1, SND_SAMPLE_RATE, nullptr};
    SND_HARDWARE hardware = {0x220, 7, 1, 0};
    ASSERT_EQ(SndDigitalInitDriver(0xE015, &hardware, &setup, &driver_), SND_OK);
    // The field went in as null and is filled by the driver's start, so the event can be
    // registered only after that.
    ASSERT_NE(setup.timer_service, nullptr);
    int32_t event = -1;
    ASSERT_EQ(SndTimerRegisterEvent(30, setup.timer_service, &event), SND_OK);
  }

  SCOPED_HEADLESS_HOST host_;  // in place from construction to destruction
  int32_t driver_ = -1;
};

std::vector<int32_t> g_done;
// Half a second of sound at 22050 samples a second. Static storage keeps it alive after the
// callback that hands it over has returned.
std::vector<uint8_t> g_second(11025, 100);

// Packs both arguments into one number: message 2 for handle 0 is recorded as 200.
void RecordDone(int32_t message, int32_t handle) { g_done.push_back(message * 100 + handle); }

void ContinueFirstTime(int32_t message, int32_t handle) {
  // This has to be read before RecordDone adds its entry; afterwards the list is never empty and
  // the sample would not be continued.
  const bool first = g_done.empty();
  RecordDone(message, handle);
  if (first) {
    SND_SAMPLE next = {g_second.data(), static_cast<uint32_t>(g_second.size()), 2, 32768, ContinueFirstTime, 0x100};
    EXPECT_EQ(SndContinueSample(handle, &next), SND_OK);
  }
}

TEST_F(SndKitTest, EveryCardOfTheTableSelectsTheOutputAndOthersAreRefused) {
  ASSERT_EQ(SndDigitalInit(""), SND_OK);
  SND_DRIVER_SETUP setup = {4096, 1, SND_SAMPLE_RATE, nullptr};
  SND_HARDWARE hardware = {0, 0, 0, 0};
  const struct {
    int32_t device;
    int32_t result;
  } cases[] = {{0xE015, SND_OK}, {0xE000, SND_OK},       {0xE090, SND_OK},
               {0xE002, SND_OK}, {1, SND_ERR_NO_DEVICE}, {0x1234, SND_ERR_NO_DEVICE}};
  for (const auto& c : cases) {
    int32_t driver = -1;
    EXPECT_EQ(SndDigitalInitDriver(c.device, &hardware, &setup, &driver), c.result) << std::hex << c.device;
    if (c.result == SND_OK) {
      // The driver is released so that the next row starts with none open.
      EXPECT_EQ(SndDigitalUninitDriver(driver), SND_OK);
    }
  }
}

TEST_F(SndKitTest, SamplePlaysForItsDurationOnTheVirtualClock) {
  StartDriver();
  g_done.clear();
  std::vector<uint8_t> data(22050, 200);  // one second
  SND_SAMPLE sample = {data.data(), 22050, 2, 32768, RecordDone, 0x100};
  const int32_t handle = SndStartSample(driver_, &sample);
  ASSERT_EQ(handle, 0);
  host_->Delay(500);
  // 500 ms at 22050 samples a second is 11025 samples; the tolerance of 1100 is about 50 ms.
  EXPECT_NEAR(SndGetSamplePosition(handle), 11025, 1100);
  EXPECT_TRUE(g_done.empty());
  host_->Delay(600);
  EXPECT_EQ(g_done, std::vector<int32_t>{200 + handle});
  EXPECT_EQ(SndGetSamplePosition(handle), -1);
  // While the lock is held the device waits, as under the interrupt mask.
  const int32_t again = SndStartSample(driver_, &sample);
  SndLockAudio();
  host_->Delay(2000);
  EXPECT_EQ(g_done.size(), 1u);
  SndUnlockAudio();
  // One millisecond is enough, because the two seconds that passed under the lock are made up once
  // it is released, and the sample lasts only one.
  host_->Delay(1);
  EXPECT_EQ(g_done.size(), 2u);
  EXPECT_EQ(SndStopSample(again), SND_ERR_BAD_HANDLE);
}

TEST_F(SndKitTest, CallbackContinuesAndStopEndsWithoutCallback) {
  StartDriver();
  g_done.clear();
  std::vector<uint8_t> data(11025, 160);
  SND_SAMPLE sample = {data.data(), 11025, 2, 32768, ContinueFirstTime, 0x100};
  const int32_t handle = SndStartSample(driver_, &sample);
  host_->Delay(700);
  EXPECT_EQ(g_done.size(), 1u);
  // The position runs on across blocks: 700 ms is 15435 samples, 4410 of them in the second block,
  // and the check leaves some slack below that.
  EXPECT_GE(SndGetSamplePosition(handle), 11025 + 3000);
  host_->Delay(400);
  EXPECT_EQ(g_done.size(), 2u);

  const int32_t stopped = SndStartSample(driver_, &sample);
  EXPECT_EQ(SndStopSample(stopped), SND_OK);
  host_->Delay(1000);
  // The stopped sample's second passes without a new entry, so stopping does not count as
  // finishing.
  EXPECT_EQ(g_done.size(), 2u);
  EXPECT_EQ(SndStartSample(driver_ + 1, &sample), -1);
}

TEST_F(SndKitTest, HostWithoutAudioRefusesTheDriverButNotTheSpeaker) {
  // The test owns the headless host while the silent one serves, and puts it back before the
  // fixture ends.
  std::unique_ptr<HOST_BACKEND> headless = HostReplace(std::make_unique<SILENT_HOST>());
  ASSERT_EQ(SndDigitalInit(""), SND_OK);
  SND_DRIVER_SETUP setup = {4096, 1, SND_SAMPLE_RATE, nullptr};
  SND_HARDWARE hardware = {0x220, 7, 1, 0};
  int32_t driver = -1;
  EXPECT_EQ(SndDigitalInitDriver(0xE015, &hardware, &setup, &driver), SND_ERR_NO_OUTPUT);
  // These calls return nothing to check; the point is that they can be made with no audio output.
  SndSpeakerOn(200);
  SndSpeakerOff();
  HostReplace(std::move(headless));
}

TEST_F(SndKitTest, SpeakerToneIsLogged) {
  SndSpeakerOn(200);
  host_->Delay(100);
  SndSpeakerOff();
  EXPECT_EQ(host_->LogLines(), (std::vector<std::string>{"sound speaker on 200", "sound speaker off"}));
}

}  // namespace
