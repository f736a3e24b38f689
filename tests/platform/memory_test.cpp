// The allocation operators' failure path: the log and the exit code.
#include "platform/memory.h"
#include "platform/failure_log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/temp_drive.h"

namespace {

// Only the 134-byte request fails. Other sizes go to malloc, so the test framework and the failure
// path can still allocate.
void* RefuseSize134(std::size_t size) { return size == 134 ? nullptr : std::malloc(size); }

TEST(MemoryDeathTest, RefusedAllocationLeavesItsSizeInTheLog) {
  TEMP_DRIVE drive;
  drive.Write("TARNW.BUG", std::string("an older failure, longer than the new one"));
  // EXPECT_EXIT runs the block in a child process, so the hook and the exit do not touch this one.
  // The log the child writes is on disk for the check below.
  EXPECT_EXIT(
      {
        SetMallocHook(&RefuseSize134);
        char* volatile block = new char[134];
        (void)block;
        std::exit(7);  // not reached
      },
      ::testing::ExitedWithCode(1), "");
  // The exact match also proves truncation: an overwrite in place would leave the tail of the
  // longer old text.
  EXPECT_EQ(drive.Read("TARNW.BUG"), "Error allocating 134 bytes !!!");
}

TEST(MemoryTest, StaleLogIsRemovedFromTheCurrentDirectory) {
  TEMP_DRIVE drive;
  drive.Write("TARNW.BUG", std::string("old"));
  RemoveStaleFailureLog();
  EXPECT_FALSE(std::filesystem::exists(drive.Root() / "TARNW.BUG"));
  RemoveStaleFailureLog();  // nothing to remove is fine
}

TEST(MemoryDeathTest, UnwritableLogStillEndsWithCodeOne) {
  TEMP_DRIVE drive;
  std::filesystem::create_directories(drive.Root() / "TARNW.BUG");  // a directory cannot be opened
  // Code 2 is asked for but 1 expected: a log that cannot be opened replaces the caller's code.
  EXPECT_EXIT(ExitWithFailureLog("Unable to lock 4096 bytes !!!", 2), ::testing::ExitedWithCode(1), "");
}

TEST(MemoryDeathTest, FailureLogCarriesItsOwnCode) {
  TEMP_DRIVE drive;
  EXPECT_EXIT(ExitWithFailureLog("Unable to lock 4096 bytes !!!", 2), ::testing::ExitedWithCode(2), "");
  EXPECT_EQ(drive.Read("TARNW.BUG"), "Unable to lock 4096 bytes !!!");
}

}  // namespace
