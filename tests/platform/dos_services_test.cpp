// The frame's small services: the DOS version rounding, DOS memory, whole text entries.
#include "platform/dos_services.h"
#include "kits/dos/dos_system.h"
#include "platform/random_draws.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "data/data_container.h"
#include "datagen/container_writer.h"
#include "support/temp_drive.h"

namespace {

// The minor digits drop to the ten below: "6.22" gives 20 and "4.01" gives 0. The minor version
// comes back twice, as the return value and through the second pointer, and both must agree.
TEST(DosServicesTest, MinorVersionIsRoundedDownToTens) {
  struct CASE {
    const char* dos;
    int major, minor;
  } cases[] = {{"5.00", 5, 0}, {"6.22", 6, 20}, {"4.01", 4, 0}, {"7.10", 7, 10}};
  for (const CASE& c : cases) {
    setenv("TARNW_DOS_VERSION", c.dos, 1);
    // No case expects -1, so an output that the call leaves unwritten fails the checks below.
    int major = -1, minor = -1;
    EXPECT_EQ(GetDosVersion(&major, &minor), c.minor) << c.dos;
    EXPECT_EQ(major, c.major) << c.dos;
    EXPECT_EQ(minor, c.minor) << c.dos;
  }
  // The variable belongs to the whole process, so it must not stay set for the tests that follow.
  unsetenv("TARNW_DOS_VERSION");
}

TEST(DosServicesTest, HostFactsAreReported) {
  EXPECT_EQ(QueryDpmiHost(), g_program.dpmi_host.virtual_memory);
  EXPECT_EQ(g_program.dpmi_host.extender_present, 1);
  EXPECT_GE(g_program.dpmi_host.processor, 0);
  EXPECT_LE(g_program.dpmi_host.processor, 5);
  EXPECT_GT(g_program.dpmi_host.page_size, 0);
  EXPECT_GT(GetFreeMemory(), 0u);
  uint16_t selector = 0;
  void* block = AllocDosMemory(1536, &selector);
  ASSERT_NE(block, nullptr);
  std::memset(block, 0xAB, 1536);
  // The block is freed by the selector that the allocation handed out, not by its pointer.
  FreeDosMemory(selector);
}

class ReadTextFileTest : public ::testing::Test {
 protected:
  // FULL and LIMIT sit on either side of the limit for a 4096-byte buffer: 4095 bytes plus the end
  // mark just fit, 4096 do not.
  void SetUp() override {
    CONTAINER_WRITER writer;
    writer.Add("FULL.TWT", std::vector<uint8_t>(4095, 'a'));
    writer.Add("LIMIT.TWT", std::vector<uint8_t>(4096, 'b'));
    writer.Add("SHORT.TWT", {'h', 'i'});
    writer.Add("EMPTY.TWT", {});
    ASSERT_TRUE(writer.Write((drive_.Root() / "TEXTS.TCT").string()));
    container_ = new DATA_CONTAINER(drive_.Dos("TEXTS.TCT").c_str());
    ASSERT_EQ(container_->Status(), 0);
    saved_ = g_program.containers[CONTAINER_TEXTS];
    g_program.containers[CONTAINER_TEXTS] = container_;
  }
  // The global gets its old pointer back before the delete, so it does not point at a dead
  // container.
  void TearDown() override {
    g_program.containers[CONTAINER_TEXTS] = saved_;
    delete container_;
  }
  TEMP_DRIVE drive_;
  DATA_CONTAINER* container_ = nullptr;
  DATA_CONTAINER* saved_ = nullptr;
};

TEST_F(ReadTextFileTest, ReadsWholeEntriesBelowTheLimitAndEndsThem) {
  static char buffer[4096];
  EXPECT_EQ(ReadTextFile("FULL.TWT", buffer, 4096), 4095);
  EXPECT_EQ(std::strlen(buffer), 4095u);
  // A shorter text read over a longer one shows none of the old tail.
  EXPECT_EQ(ReadTextFile("short.twt", buffer, 4096), 2);
  EXPECT_STREQ(buffer, "hi");
  // The return value tells the outcomes apart: a length, -2 for an entry without room for the end
  // mark, -1 for a missing name. An empty entry is a success with length 0.
  EXPECT_EQ(ReadTextFile("LIMIT.TWT", buffer, 4096), -2);
  EXPECT_EQ(ReadTextFile("MISSING.TWT", buffer, 4096), -1);
  EXPECT_EQ(ReadTextFile("EMPTY.TWT", buffer, 4096), 0);
  EXPECT_STREQ(buffer, "");
  // The container is free again after every read.
  EXPECT_EQ(container_->Status(), 0);
}

}  // namespace

namespace {

int g_scripted = 0;

// The scaled results fit random * n / 32768 rounded down: 32767 * 10 / 32768 gives 9, while 32767
// % 10 gives 7. For n = 100000 the product is 3276700000, more than a signed 32-bit integer holds,
// so the last case catches a multiplication that is too narrow.
TEST(RandomDrawsTest, ScaledAndModuloDrawsFromOneNumber) {
  DosSetRandomSource([] { return g_scripted; });
  struct CASE {
    int random, n, scaled, modulo;
  } cases[] = {{0, 10, 0, 0},    {32767, 10, 9, 7}, {16384, 10, 5, 4},
               {3277, 10, 1, 7}, {32767, 1, 0, 0},  {32767, 100000, 99996, 32767}};
  for (const CASE& c : cases) {
    g_scripted = c.random;
    EXPECT_EQ(DrawScaled(c.n), c.scaled) << c.random << " of " << c.n;
    EXPECT_EQ(DrawModulo(c.n), c.modulo) << c.random << " of " << c.n;
  }
  // Takes the scripted source away again, so later tests do not draw from g_scripted.
  DosSetRandomSource(nullptr);
}

}  // namespace
