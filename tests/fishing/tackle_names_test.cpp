// The tackle records by their names: the reels' drag, the lines' strength, the numbers of
// rods and lures, and the rigged lure's values from its table rows.
#include <gtest/gtest.h>

#include "data/record_file.h"
#include "data/trip_state.h"
#include "fishing/fishing_fixture.h"
#include "fishing/reel_line.h"
#include "fishing/rigged_lure.h"

namespace {

TEST(TackleNames, ReelsAndLinesTakeTheirValueFromTheLastCharacter) {
  struct CASE {
    const char* name;
    float drag, strength;
  } cases[] = {{"REE001", 3.55936f, 35.5936f},
               {"REE002", 4.4492f, 44.492f},
               {"LIN003", 5.33904f, 53.3904f},
               {"REE004", 0.0f, 0.0f},
               {"", 0.0f, 0.0f},
               {"X2", 4.4492f, 44.492f},
               {"LIN0011111112", 3.55936f, 35.5936f}};  // a name is cut to its 11 characters
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    const REEL_RECORD reel(c.name);
    const LINE_RECORD line(c.name);
    EXPECT_EQ(reel.present, 1);
    EXPECT_EQ(reel.drag_force_unit, c.drag);
    EXPECT_EQ(line.strength, c.strength);
  }
  // Each line breaks at ten drag steps of its reel.
  for (int g = 0; g < 3; ++g) EXPECT_NEAR(LineStrength(g), 10.0f * ReelDragUnit(g), 1e-4f);
  EXPECT_EQ(TackleGradeFromName(nullptr), -1);
}

TEST(TackleNames, RodAndLureNumbersAreThreeDigitsAtTheirPlace) {
  struct CASE {
    const char* name;
    int32_t rod, lure;
  } cases[] = {{"ROD002", 2, -1}, {"LURE035", -1, 35},  {"ROD01", -1, -1},   {"LURE0x5", -1, -1},
               {"", -1, -1},      {"ABC999Z", 999, -1}, {"ABCD123", -1, 123}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RodNumberFromName(c.name), c.rod);
    EXPECT_EQ(LureNumberFromName(c.name), c.lure);
  }
}

class RiggedLureTest : public FISHING_TEST {};

TEST_F(RiggedLureTest, ARiggedLureTakesItsRowAndShowsItsColourUnderTheSky) {
  TRIP_STATE trip(0, nullptr, 0, nullptr);
  trip.sky = 2;
  RECORD_LIST_ENTRY entry{};
  std::snprintf(entry.base, sizeof entry.base, "LURE009");
  entry.value = 5;
  RIGGED_LURE lure(entry, &trip);
  EXPECT_EQ(g_fishing.current_lure, &lure);
  EXPECT_EQ(lure.lure_number, 9);
  EXPECT_EQ(lure.category, 5);
  EXPECT_EQ(lure.mass, 0.0177556f);
  EXPECT_EQ(lure.slow_threshold, 0.84f);
  EXPECT_EQ(lure.fast_threshold, 1.29f);
  EXPECT_EQ(lure.colour.red, 120);  // class 1 (silver) on a rainy day
  // A lure without a body refuses to start, and the next step ends the cast quietly.
  std::snprintf(entry.base, sizeof entry.base, "LURE028");
  RIGGED_LURE empty(entry, &trip);
  EXPECT_EQ(empty.StartAtRest(1.9f, 44.492f, {0, 1, 5}, {0, 0, 0}), -1);
  VECTOR3 at = {0, 1, 5};
  float length = 10.0f, depth = 3.0f;
  int32_t contact = 0;
  EXPECT_EQ(empty.Step(20.0f, 0.0f, &length, 0, {0, -2, 1}, 0.02f, &at, &depth, &contact), FISHING_STEP_AT_TIP);
  EXPECT_EQ(at.z, 5.0f);
  EXPECT_EQ(g_fishing.current_lure, &empty);
}

}  // namespace
