// The map and fishing screens' tables: the loop by weather, the mouse factor, the reel
// setting by digit and by Shift and Ctrl, the reel sound's band, the outcomes' messages, the
// comments after a trip and after a catch, the drag's angles, the gauges' texts and dial, the
// position lines and the sonar's lure cell.
#include <gtest/gtest.h>

#include <string>

#include "lakeview/scene.h"
#include "screens/cast_gauges.h"
#include "screens/catch_dialogs.h"
#include "screens/fishing_screens.h"
#include "screens/position_readout.h"
#include "screens/sonar.h"

namespace {

// Both arguments treat 0 and 1 alike: (0, 0) and (1, 1) share loop 753. A 2 in one of them changes
// the loop, to 754 for the second argument and 755 for the first, and a 2 in both gives 355, which
// is not next in that run, so the number can't be had by adding offsets.
TEST(FishingTablesTest, TheLoopFollowsTheWeather) {
  EXPECT_EQ(FishingLoopSound(0, 0), 753);
  EXPECT_EQ(FishingLoopSound(1, 1), 753);
  EXPECT_EQ(FishingLoopSound(0, 2), 754);
  EXPECT_EQ(FishingLoopSound(2, 1), 755);
  EXPECT_EQ(FishingLoopSound(2, 2), 355);
}

// A digit sets the reel outright, whatever the setting was, at four per digit with 0 read as ten:
// 1 gives 4, 2 gives 8, 0 gives 40. A digit of -1 means none was pressed, and then the step moves
// the setting by one and holds it within 1 to 40, so 40 plus 1 stays 40 and 1 minus 1 stays 1.
TEST(FishingTablesTest, TheReelSettingStepsByDigitAndShiftWithinItsRange) {
  EXPECT_FLOAT_EQ(MouseFactor(0), 0.5f);
  EXPECT_FLOAT_EQ(MouseFactor(4), 1.0f);
  EXPECT_FLOAT_EQ(MouseFactor(5), 1.2f);
  EXPECT_FLOAT_EQ(MouseFactor(9), 1.2f);  // an option out of range reads as its end
  const struct {
    int32_t setting, digit, step, expected;
  } cases[] = {
      {7, 1, 0, 4}, {7, 0, 0, 40}, {7, 2, 0, 8}, {39, -1, 1, 40}, {40, -1, 1, 40}, {2, -1, -1, 1}, {1, -1, -1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StepReelSetting(c.setting, c.digit, c.step), c.expected) << c.setting << " " << c.digit << " " << c.step;
  }
  // Each pair sits on an edge of a band: 1 to 13 is band 0, 14 to 27 is band 1 and 28 to 40 is
  // band 2. Moving a border by one setting fails here.
  const int32_t bands[][2] = {{1, 0}, {13, 0}, {14, 1}, {27, 1}, {28, 2}, {40, 2}};
  for (const auto& b : bands) EXPECT_EQ(ReelSoundBand(b[0]), b[1]) << b[0];
}

// Two negative messages differ in meaning: -1 marks a known outcome that shows no message, as 1
// and 101 do, and -2 an outcome the table doesn't hold, such as 0 or 42. Outcomes 103 and 105
// match 3 and 5 in comments and loss, but take the message one higher, 11 for 10 and 15 for 14.
TEST(FishingTablesTest, EachOutcomeHasItsMessageCommentAndLoss) {
  const struct {
    int32_t outcome, message, comments, lost;
  } cases[] = {{1, -1, 0, 0},   {3, 10, 1, 1},   {5, 14, 1, 1}, {6, 19, 2, 1}, {101, -1, 0, 0},
               {103, 11, 1, 1}, {105, 15, 1, 1}, {0, -2, 0, 0}, {42, -2, 0, 0}};
  for (const auto& c : cases) {
    const OUTCOME_ROW row = OutcomeRow(c.outcome);
    EXPECT_EQ(row.message, c.message) << c.outcome;
    EXPECT_EQ(row.comments, c.comments) << c.outcome;
    EXPECT_EQ(row.lure_lost, c.lost) << c.outcome;
  }
}

// The first two arguments are the hot spots before and after the trip, with -1 for none. On
// reaching a hot spot the third argument decides the comment: 11 gives 520 and 12 gives 515.
TEST(FishingTablesTest, TheMapCommentsAndTheDragAngles) {
  EXPECT_EQ(MapTripComment(3, 3, 5), -1);    // the same hot spot: nothing to say
  EXPECT_EQ(MapTripComment(3, -1, 4), 513);  // all hot spots left
  EXPECT_EQ(MapTripComment(-1, 2, 11), 520);
  EXPECT_EQ(MapTripComment(-1, 2, 12), 515);
  // 45 pixels right is two 20-degree steps; the limits hold the turn.
  EXPECT_FLOAT_EQ(MapDragAngle(365, -180, 180), 40.0f);
  // 275 lies 45 pixels left of the middle at 320. The part step is dropped toward zero, giving
  // -40, where rounding down would give -60.
  EXPECT_FLOAT_EQ(MapDragAngle(275, -180, 180), -40.0f);
  EXPECT_FLOAT_EQ(MapDragAngle(620, -100, 60), 60.0f);
  // The drag runs far past the limit of -30, yet the answer is -20: the turn ends on the last
  // whole 20-degree step inside the limit, not on the limit itself.
  EXPECT_FLOAT_EQ(MapDragAngle(0, -30, 100), -20.0f);
}

// The place is looked at before the weight. A first place earns 553 only if the fish is heavier
// than the heaviest kept one, so 90 against 90 falls back to 550, the comment for other places.
// With no place the weight decides, and both bounds are strict: 25 ounces speaks but 24 doesn't, 7
// speaks but 8 doesn't. The draw's parity picks between 549 and 548, and -1 means no comment.
TEST(FishingTablesTest, TheCatchCommentFollowsThePlaceAndTheWeight) {
  const struct {
    const char* name;
    int32_t species, ounces, place, heaviest, draw, expected;
  } cases[] = {
      {"a first place", 3, 90, 1, 40, 0, 553},
      {"a first place a kept fish outweighs", 3, 90, 1, 90, 0, 550},
      {"another place", 1, 30, 4, 0, 0, 550},
      {"a big trophy fish, odd draw", 2, 25, 0, 0, 7, 549},
      {"a big trophy fish, even draw", 2, 25, 0, 0, 8, 548},
      {"exactly 24 ounces", 2, 24, 0, 0, 7, -1},
      {"a small one", 7, 7, 0, 0, 2, 559},
      {"exactly 8 ounces", 7, 8, 0, 0, 2, -1},
      {"a place counts only for trophy species", 7, 30, 1, 0, 1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CatchComment(c.species, c.ounces, c.place, c.heaviest, c.draw), c.expected) << c.name;
  }
}

TEST(FishingTablesTest, TheReadoutsTextsAndTheDepthDial) {
  const struct {
    int32_t kind;
    float value, maximum;
    const char* text;
  } cases[] = {
      {GAUGE_READOUT_TENTHS, 120.0f, 140.0f, " 120"},    {GAUGE_READOUT_TENTHS, 141.0f, 140.0f, " -/-"},
      {GAUGE_READOUT_TENTHS, 3.96f, 99.9f, " 4.0"},      {GAUGE_READOUT_TENTHS, -1.0f, 99.9f, " -/-"},
      {GAUGE_READOUT_HUNDREDTHS, 2.344f, 99.9f, " 2.3"},
  };
  // A value above its maximum or below zero prints dashes instead of a number. 3.96 is rounded to
  // 4.0, not cut to 3.9, and 120 drops its decimal.
  for (const auto& c : cases) {
    char text[16];
    FormatGaugeReadout(c.kind, c.value, c.maximum, text, sizeof text);
    EXPECT_STREQ(text, c.text) << c.value;
  }
  // The dial turns back on itself: it falls 9 degrees per unit, from 90 at depth 0 through 45 at 5
  // to 0 at 10, is at 90 again by 40 and stays there for anything deeper.
  EXPECT_FLOAT_EQ(DepthDialAngle(0.0f), 90.0f);
  EXPECT_FLOAT_EQ(DepthDialAngle(10.0f), 0.0f);
  EXPECT_FLOAT_EQ(DepthDialAngle(5.0f), 45.0f);
  EXPECT_FLOAT_EQ(DepthDialAngle(40.0f), 90.0f);
  EXPECT_FLOAT_EQ(DepthDialAngle(60.0f), 90.0f);
}

TEST(FishingTablesTest, TheDragLampsAndTheGaugesValues) {
  SCENE scene;
  scene.drag_setting = 3;
  scene.cast_mode = CAST_MODE_IN_WATER;
  scene.lure_state.lure = {0.0f, 2.0f, 10.0f};
  scene.lure_state.bottom_depth = 1.0f;
  scene.lure_state.tension_pounds = -1.0f;
  float values[GAUGE_COUNT];
  ComputeGaugeValues(scene, values);
  // Entries 10 to 19 are the drag lamps, lit from the first up to the setting: a drag of 3 lights
  // 10, 11 and 12.
  for (int32_t i = 10; i < 20; ++i) EXPECT_EQ(values[i], i < 13 ? 1.0f : 0.0f) << i;
  EXPECT_NEAR(values[0], 3.28084f, 1e-4f);  // the marker never below the bottom
  EXPECT_NEAR(values[5], 6.56168f, 1e-4f);  // the readout unclamped
  EXPECT_FLOAT_EQ(values[7], -1.0f);        // in flight: the readout shows " -/-"
  scene.cast_mode = CAST_MODE_READY;
  ComputeGaugeValues(scene, values);
  // The same array is filled again, so the 0 proves that the marker's old 3.28 was overwritten
  // once the lure is out of the water.
  EXPECT_FLOAT_EQ(values[0], 0.0f);
  EXPECT_FLOAT_EQ(values[9], scene.cast_angle);
}

TEST(FishingTablesTest, ThePositionLinesAndTheTravelTime) {
  char text[32];
  FormatArcSeconds(167400 + 12, text, sizeof text);
  // 167400 is 46 times 3600 plus 1800, hence 46 and 30, and the 12 stays as seconds. The space
  // after \xAE also ends the escape, which would otherwise swallow any hex digits that followed.
  EXPECT_EQ(std::string(text), "46\xAE 30' 12\"");
  FormatArrivalLine(0, 8, 0, 0, 0, text, sizeof text);
  EXPECT_STREQ(text, "     -/-");
  // Times count in hundredths of a second, so 16300 is 2 minutes 43 seconds. From 8:00 that reads
  // 8:02, with the seconds dropped, not rounded. A negative first argument puts the same time in
  // brackets, and zero gives dashes.
  FormatArrivalLine(5, 8, 0, 0, 16300, text, sizeof text);
  EXPECT_STREQ(text, "8:02 a.m.");
  FormatArrivalLine(-5, 8, 0, 0, 16300, text, sizeof text);
  EXPECT_STREQ(text, "(8:02 a.m.)");
  EXPECT_EQ(ComputeTravelTime(1000.0f, 5, 2), 16300);
  EXPECT_EQ(ComputeTravelTime(1000.0f, 5, 0), 26600);
  EXPECT_EQ(ComputeTravelTime(1000.0f, 3, 2), 13300);
  EXPECT_EQ(ComputeTravelTime(1000.0f, -4, 2), 16300);
}

// Column 31 is the middle, and equal distances to either side land evenly around it, at 0 and 62.
// Rows count down as z grows: 54 at 10, 39 at 16 and 0 at 40.
TEST(FishingTablesTest, TheSonarPlacesTheLureInItsFan) {
  const struct {
    float x, z;
    int32_t column, row;
  } cases[] = {{0.0f, 16.0f, 31, 39}, {0.0f, 40.0f, 31, 0}, {20.0f, 10.0f, 62, 54}, {-20.0f, 10.0f, 0, 54}};
  for (const auto& c : cases) {
    int32_t column = 0, row = 0;
    SonarLureCell(c.x, c.z, &column, &row);
    EXPECT_EQ(column, c.column) << c.x << " " << c.z;
    EXPECT_EQ(row, c.row) << c.x << " " << c.z;
  }
}

}  // namespace
