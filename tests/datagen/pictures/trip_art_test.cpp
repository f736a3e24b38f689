// The generated pictures of the trip set-up and the dock: the calendars on the Date dialog's
// grid in the fixed colours, the weather cells with their plain edges, and the dock's
// colours, glints, rain and hot spots covering what they name.
#include <gtest/gtest.h>

#include <functional>

#include "data/trip_state.h"
#include "datagen/pictures/dialog_art.h"
#include "datagen/pictures/dock_art.h"
#include "screens/date_dialog.h"
#include "screens/dock_view.h"
#include "screens/weather_dialog.h"
#include "support/hot_spot_cover.h"

namespace {

int CountIn(const ART_CANVAS& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
            const std::function<bool(uint8_t)>& wanted) {
  int count = 0;
  for (int32_t y = y0; y <= y1; ++y)
    for (int32_t x = x0; x <= x1; ++x) count += wanted(c.At(x, y)) ? 1 : 0;
  return count;
}

TEST(TripArtTest, CalendarsPutEveryDayInItsCellOfTheDialogsGridInTheFixedColours) {
  EXPECT_EQ(CALENDAR_ART_LEFT, CALENDAR_LEFT);
  EXPECT_EQ(CALENDAR_ART_TOP, CALENDAR_TOP);
  EXPECT_EQ(CALENDAR_ART_STEP_X, CALENDAR_STEP_X);
  EXPECT_EQ(CALENDAR_ART_STEP_Y, CALENDAR_STEP_Y);
  EXPECT_EQ(CALENDAR_ART_CELL_W, CALENDAR_CELL_W);
  EXPECT_EQ(CALENDAR_ART_CELL_H, CALENDAR_CELL_H);
  for (int32_t m = 0; m < SEASON_MONTHS; ++m) {
    SCOPED_TRACE(m);
    const ART_CANVAS c = DrawCalendarPicture(m);
    ASSERT_EQ(c.Width(), CALENDAR_WIDTH);
    ASSERT_EQ(c.Height(), CALENDAR_HEIGHT);
    EXPECT_EQ(CountIn(c, 0, 0, c.Width() - 1, c.Height() - 1, [](uint8_t p) { return !IsFixedColour(p); }), 0);
    for (int32_t cell = 0; cell < 42; ++cell) {
      const int32_t x0 = CALENDAR_LEFT + CALENDAR_STEP_X * (cell % 7), y0 = CALENDAR_TOP + CALENDAR_STEP_Y * (cell / 7);
      const int32_t x1 = x0 + CALENDAR_CELL_W - 1, y1 = y0 + CALENDAR_CELL_H - 1;
      const int32_t day = cell - g_season_months[m].first_weekday + 1;
      const bool in_month = day >= 1 && day <= g_season_months[m].days;
      const int check = TRIP_STATE::CheckSeasonDay(m, day);
      SCOPED_TRACE(testing::Message() << "cell " << cell << " day " << day);
      // The ring the yellow frame replaces, whole around every cell.
      EXPECT_EQ(CountIn(c, x0, y0, x1, y0, [](uint8_t p) { return p == CALENDAR_ART_RING; }), CALENDAR_CELL_W);
      EXPECT_EQ(CountIn(c, x0, y1, x1, y1, [](uint8_t p) { return p == CALENDAR_ART_RING; }), CALENDAR_CELL_W);
      // Each day's number in ink at the top left; closed days on their own face; blanks blank.
      const int ink =
          CountIn(c, x0 + 2, y0 + 2, x0 + 20, y0 + 14, [](uint8_t p) { return p == 0 || p == 249 || p == 248; });
      const uint8_t face = c.At(x0 + 30, y0 + 16);
      if (!in_month) {
        EXPECT_EQ(ink, 0);
        EXPECT_NE(face, CALENDAR_ART_FACE);
      } else {
        EXPECT_GT(ink, 5);
        EXPECT_EQ(face, check < 0 ? CALENDAR_ART_CLOSED : CALENDAR_ART_FACE);
      }
    }
    // The gaps between cells are never a cell's colour.
    EXPECT_EQ(CountIn(c, 60, 60, 60, 240, [](uint8_t p) { return p == CALENDAR_ART_RING; }), 0);
  }
}

TEST(TripArtTest, WeatherCellsKeepAPlainEdgeAndTheRoseLeavesWhiteToTheArrow) {
  const ART_CANVAS c = DrawClimatePicture();
  ASSERT_EQ(c.Width(), CLIMATE_ART_WIDTH);
  ASSERT_EQ(c.Height(), CLIMATE_ART_HEIGHT);
  EXPECT_GE(c.Width(), CLIMATE_ART_ROSE_X + CLIMATE_ART_ROSE_SIZE);
  EXPECT_EQ(WEATHER_CELL, CLIMATE_ART_CELL);
  EXPECT_EQ(CountIn(c, 0, 0, c.Width() - 1, c.Height() - 1, [](uint8_t p) { return !IsFixedColour(p); }), 0);
  const uint8_t plain = c.At(0, 0);
  for (int32_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    // The first column and row of every cell, which a 46-pixel button reads from its neighbour.
    EXPECT_EQ(CountIn(c, k * 45, 0, k * 45, 134, [&](uint8_t p) { return p != plain; }), 0);
    EXPECT_EQ(CountIn(c, 0, k * 45, 134, k * 45, [&](uint8_t p) { return p != plain; }), 0);
    for (int32_t r = 0; r < 3; ++r) {
      // Each picture is a picture: several colours inside its cell.
      int colours = 0;
      bool seen[256] = {};
      for (int32_t y = r * 45 + 1; y < r * 45 + 45; ++y)
        for (int32_t x = k * 45 + 1; x < k * 45 + 45; ++x) {
          colours += seen[c.At(x, y)] ? 0 : 1;
          seen[c.At(x, y)] = true;
        }
      EXPECT_GE(colours, 4) << "cell " << k << "," << r;
    }
  }
  const int32_t cx = CLIMATE_ART_ROSE_X + CLIMATE_ART_ROSE_SIZE / 2;
  EXPECT_EQ(CountIn(c, cx - 18, 7, cx + 18, 43, [](uint8_t p) { return p == 246; }), 0);
}

class DockArtTest : public testing::Test {
 protected:
  static const ART_CANVAS& Dry() {
    static const ART_CANVAS c = DrawDockPicture(false);
    return c;
  }
  static const ART_CANVAS& Rain() {
    static const ART_CANVAS c = DrawDockPicture(true);
    return c;
  }
  // The share of a hot spot's pixels (on the picture) whose colour is wanted.
  static double Covered(const ART_CANVAS& c, int spot, const std::function<bool(uint8_t)>& wanted) {
    return HotSpotCover(c, g_dock_art_spots[spot].points, DOCK_ART_PLACE_X, DOCK_ART_PLACE_Y, wanted);
  }
};

TEST_F(DockArtTest, PicturesUseTheDocksColoursWithGlintsInTheCycleAndRainOnlyInTheRainyOne) {
  for (const ART_CANVAS* c : {&Dry(), &Rain()}) {
    ASSERT_EQ(c->Width(), DOCK_ART_WIDTH);
    ASSERT_EQ(c->Height(), DOCK_ART_HEIGHT);
    EXPECT_EQ(CountIn(*c, 0, 0, 639, 479,
                      [](uint8_t p) { return !IsFixedColour(p) && (p < DOCK_ART_FIRST || p > DOCK_ART_LAST); }),
              0);
    // Glints on the cove and the far water, in every colour the cycle swings.
    for (int32_t g = 0; g < DOCK_GLINT.count; ++g) {
      EXPECT_GT(CountIn(*c, 440, 296, 639, 479, [&](uint8_t p) { return p == DOCK_GLINT.first + g; }), 3) << g;
    }
  }
  const auto rain = [](uint8_t p) { return DOCK_RAIN.Holds(p); };
  EXPECT_EQ(CountIn(Dry(), 0, 0, 639, 479, rain), 0);
  for (int32_t r = 0; r < DOCK_RAIN.count; ++r) {
    EXPECT_GT(CountIn(Rain(), 0, 81, 639, 479, [&](uint8_t p) { return p == DOCK_RAIN.first + r; }), 500) << r;
  }
  // The glint cycle's palette peaks in its middle, so a turn moves the light along a ripple.
  for (DOCK_LIGHT light : {DOCK_LIGHT_SUNNY, DOCK_LIGHT_CLOUDY, DOCK_LIGHT_RAIN}) {
    const std::vector<uint8_t> p = DockPalette(light);
    ASSERT_EQ(p.size(), 768u);
    const int32_t middle = DOCK_GLINT.first + DOCK_GLINT.count / 2;
    EXPECT_GT(p[3 * middle], p[3 * DOCK_GLINT.first]);
    EXPECT_EQ(p[3 * DOCK_GLINT.first], p[3 * (DOCK_GLINT.first + DOCK_GLINT.count - 1)]);
  }
  EXPECT_NE(DockPalette(DOCK_LIGHT_SUNNY), DockPalette(DOCK_LIGHT_CLOUDY));
}

TEST_F(DockArtTest, EachHotSpotCoversWhatItNames) {
  EXPECT_TRUE(SameHotSpotCorners(g_dock_art_spots, g_dock_hot_spots));
  const HOT_SPOT_CASE cases[] = {
      {"the lodge's entrance: door, frame, porch and steps", 0,
       [](uint8_t p) {
         return DOCK_PAINT.Holds(p) || DOCK_WHITE.Holds(p) || DOCK_STONE.Holds(p) || DOCK_ROOF.Holds(p);
       },
       0.6},
      {"the path sign: its post and boards", 1, [](uint8_t p) { return DOCK_LOG.Holds(p) || DOCK_WHITE.Holds(p); },
       0.25},
      {"the bait shop's door", 2, [](uint8_t p) { return DOCK_DARK.Holds(p) || DOCK_WHITE.Holds(p); }, 0.9},
      {"the moored boat", 3, [](uint8_t p) { return DOCK_PAINT.Holds(p) || DOCK_WHITE.Holds(p) || DOCK_DARK.Holds(p); },
       0.8},
      {"the road out and its sign", 4, [](uint8_t p) { return DOCK_PATH.Holds(p) || DOCK_WHITE.Holds(p); }, 0.4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_GE(Covered(Dry(), c.spot, c.what), c.share);
    EXPECT_GE(Covered(Rain(), c.spot, c.what), c.share - 0.15);  // the streaks cross them
  }
}

}  // namespace
