// The main window's subjects in a chain: each answers its own parts and hands the rest to the
// subjects behind it, down to the frame's own.
#include "frame/main_window_subjects.h"

#include <gtest/gtest.h>

namespace {

// A scene's part: the cast mode.
class CAST_PART : public CHAINED_SUBJECTS {
 public:
  int32_t CastMode() override { return 7; }
  void SetCastMode(int32_t mode) override { set = mode; }
  int32_t set = -1;
};

// A tool bar's part: the clock field.
class CLOCK_PART : public CHAINED_SUBJECTS {
 public:
  void UpdateClockField(MAIN_WINDOW*, int32_t) override { ++updates; }
  int updates = 0;
};

TEST(MainWindowSubjectsTest, EachPartAnswersItsOwnAndTheRestReachesThoseBehind) {
  CAST_PART cast;
  CLOCK_PART clock;
  EXPECT_EQ(MainWindowSubjects().CastMode(), 0);  // the frame's own: no scene
  cast.PutInPlace();
  clock.PutInPlace();
  clock.PutInPlace();  // already in front: no loop onto itself
  EXPECT_EQ(&MainWindowSubjects(), &clock);
  MainWindowSubjects().UpdateClockField(nullptr, 1);
  MainWindowSubjects().SetCastMode(2);
  EXPECT_EQ(clock.updates, 1);
  EXPECT_EQ(cast.set, 2);
  EXPECT_EQ(MainWindowSubjects().CastMode(), 7);            // through the clock's part to the scene's
  EXPECT_EQ(MainWindowSubjects().IsBoatAtStartPoint(), 0);  // down to the frame's own

  clock.TakeOutOfPlace();
  EXPECT_EQ(&MainWindowSubjects(), &cast);
  cast.TakeOutOfPlace();
  EXPECT_EQ(MainWindowSubjects().CastMode(), 0);
  SetMainWindowSubjects(nullptr);
}

}  // namespace
