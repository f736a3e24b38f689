// DOS system services: the tick-stepped clock, rand() and the version.
#include "kits/dos/dos_system.h"

#include <gtest/gtest.h>

#include <memory>

#include "kits/host/host.h"

namespace {

// A host whose clock the test sets.
class FIXED_CLOCK_HOST : public HOST_BACKEND {
 public:
  const char* Name() const override { return "fixed"; }
  uint32_t Milliseconds() override { return now; }
  int64_t UnixSeconds() override { return 1000000 + now / 1000; }
  // Waiting takes no time here, so the clock moves only through Delay or when a test sets it.
  void WaitForInput(uint32_t) override {}
  void Delay(uint32_t ms) override { now += ms; }
  uint32_t now = 0;
};

TEST(DosSystemTest, ClockMovesInTimerTicks) {
  auto host = std::make_unique<FIXED_CLOCK_HOST>();
  // The raw pointer is needed because ownership moves to HostReplace below. It must not be used
  // after the previous host is put back.
  FIXED_CLOCK_HOST* clock = host.get();
  auto previous = HostReplace(std::move(host));
  struct CASE {
    uint32_t ms;
    // A timer tick lasts about 54.9 ms. At 109 ms one tick has passed, giving 5 hundredths; at 110
    // ms two have, and 10.98 is cut to 10.
    int32_t hundredths;
  } cases[] = {{0, 0}, {54, 0}, {55, 5}, {109, 5}, {110, 10}, {1000, 98}, {60000, 5997}, {3600000, 359997}};
  for (const CASE& c : cases) {
    clock->now = c.ms;
    EXPECT_EQ(DosClock(), c.hundredths) << c.ms << " ms";
  }
  DosDelay(250);
  // The last row left the clock at 3600000 ms, and the delay adds 250.
  EXPECT_EQ(clock->now, 3600250u);
  EXPECT_EQ(DosTime(), 1000000 + 3600);
  HostReplace(std::move(previous));
}

TEST(DosSystemTest, RandIsTheFifteenBitLibraryGenerator) {
  DosSrand(1);
  const int expected[] = {16838, 5758, 10113, 17515, 31051};
  for (int value : expected) EXPECT_EQ(DosRand(), value);
  DosSrand(1);
  EXPECT_EQ(DosRand(), 16838);

  DosSetRandomSource([] { return 0x12345; });
  // Only the low fifteen bits of the source's value are kept, so 0x12345 becomes 0x2345.
  EXPECT_EQ(DosRand(), 0x2345);
  DosSetRandomSource(nullptr);
}

TEST(DosSystemTest, ReportsDosSixPointTwentyTwo) {
  int major = 0, minor = 0;
  DosGetRawVersion(&major, &minor);
  EXPECT_EQ(major, 6);
  EXPECT_EQ(minor, 22);
}

}  // namespace
