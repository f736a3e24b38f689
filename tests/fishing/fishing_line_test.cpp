// The line drawing on a display of its own: the silhouette's level and colour, the lure
// screen point and its splashes, and the line cell and mask on page 0 with sprite 25's
// record: two pixels for a still line, the cell's size limits, the silhouette's size limit.
#include <gtest/gtest.h>

#include "fishing/fishing_fixture.h"
#include "fishing/fishing_line.h"
#include "fishing/fishing_scene.h"
#include "fishing/hooked_object.h"
#include "platform/display_test_fixture.h"

namespace {

// Level 0 is the faintest and -1 means no silhouette. The rows straddle both limits: 0.3 m deep
// still gives a level and 0.31 m does not, 9.9 m away does and 10.5 m does not.
TEST(FishingLineParts, TheSilhouetteDarkensWithNearnessAndFadesWithDepthAndDistance) {
  struct CASE {
    float depth, forward;
    int32_t level;
    LINE_RGB sunny;
  } cases[] = {{0.2f, 3.4f, 4, {0, 53, 100}},
               {0.04f, 0.5f, 9, {0, 33, 63}},
               {0.3f, 9.9f, 0, {0, 69, 130}},
               {0.31f, 3.0f, -1, {}},
               {0.1f, 10.5f, -1, {}}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.depth << " " << c.forward);
    EXPECT_EQ(SilhouetteLevel(c.depth, c.forward), c.level);
    // A negative level has no colour, so the rows that expect -1 leave theirs empty and stop here.
    if (c.level < 0) continue;
    const LINE_RGB colour = SilhouetteColour(c.level, 0);
    EXPECT_EQ(colour.red, c.sunny.red);
    EXPECT_EQ(colour.green, c.sunny.green);
    EXPECT_EQ(colour.blue, c.sunny.blue);
  }
  // The second argument changes the shade at the same level: blue is 43 here against 63 for
  // argument 0.
  EXPECT_EQ(SilhouetteColour(9, 2).blue, 43);
  EXPECT_EQ(LineColour(1).blue, 176);
}

// Each test sets the scene by hand, calls Place and then Draw, and reads the figure back from page
// 0. The scene holds a plain pointer to the hooked object, so a test that hooks more than one must
// delete the first itself.
class FishingLineTest : public DISPLAY_TEST {
 protected:
  void SetUp() override {
    DISPLAY_TEST::SetUp();
    ResetFishingModels();
    SetFishingServices(&services_);
    STEPPING_CLOCK::Start(5000, 1);
    scene_.cast_mode = CAST_MODE_IN_WATER;
    // In the boat's frame y points down, so this tip is 2 m above the water. At y = 0 the line
    // would not be drawn.
    scene_.lure_state.rod_tip = {0.0f, -2.0f, 1.0f};
  }
  void TearDown() override {
    // The hooked object goes before the models are reset, because g_fishing.current_hooked points
    // to it while it lives.
    delete scene_.hooked;
    STEPPING_CLOCK::Stop();
    SetFishingServices(nullptr);
    ResetFishingModels();
    DISPLAY_TEST::TearDown();
  }
  // The lure at a point, the line entering the water at `entry` and moving at `velocity`.
  void Place(VECTOR3 lure, VECTOR3 entry, VECTOR3 velocity = {0, 0, 0}) {
    scene_.lure_state.lure = lure;
    g_fishing.retrieve.entry = entry;
    g_fishing.retrieve.entry_velocity = velocity;
    // The entry must be stored first, since in the water it is the entry that gets projected, not
    // the lure. This call can also start a splash.
    ProjectLure(&scene_);
  }
  FISHING_LINE_SPRITE Draw() {
    FISHING_LINE_SPRITE sprite{};
    DrawFishingLine(&scene_, display_.get(), &sprite);
    return sprite;
  }
  uint8_t Page(int x, int y) const { return const_cast<DISPLAY_DEVICE*>(display_.get())->PageBitmap(0)->rows[y][x]; }
  // Pixels of `colour` in the cell (or, with the mask flag, in the mask rows).
  int Count(uint8_t colour, bool mask = false) const {
    int n = 0;
    // The mask has the same columns as the cell but its own rows: 0 where the figure is, 255 where
    // the background shows.
    const int top = mask ? LINE_MASK_TOP : LINE_CELL_TOP;
    for (int y = top; y < top + 128; ++y)
      for (int x = LINE_CELL_LEFT; x < LINE_CELL_LEFT + 128; ++x) n += Page(x, y) == colour;
    return n;
  }
  // One fill covers the cell and the mask, so a count of any other colour afterwards finds only
  // what the drawing wrote.
  void FillCell(uint8_t colour) {
    for (int y = LINE_CELL_TOP; y < LINE_MASK_TOP + 128; ++y)
      for (int x = LINE_CELL_LEFT; x < LINE_CELL_LEFT + 128; ++x) display_->PageBitmap(0)->rows[y][x] = colour;
  }
  void HookFish(float length_inches) {
    scene_.hooked = new HOOKED_OBJECT(3, 2.0f, length_inches * 0.0254f, 0, 0, 1.9f, 44.492f, nullptr, {0, 0.2f, 3.4f},
                                      {2, 2, 2}, 1, 0);
    // Facing along x, the fish lies across the view, so its length shows as the sprite's width.
    scene_.hooked->heading = {1.0f, 0.0f, 0.0f};
    scene_.lure_state.hooked_active = 1;
  }

  RECORDING_SERVICES services_;
  FISHING_SCENE scene_;
};

TEST_F(FishingLineTest, AStillLineIsTwoPixelsSideBySide) {
  struct CASE {
    const char* what;
    float depth;
    bool fish_on;
    uint8_t colour;
  } cases[] = {{"a lure floating, nothing on", 0.0f, false, LINE_LURE_COLOUR},
               {"a fish on, its line still", 0.6f, true, LINE_COLOUR},
               {"a lure deep, nothing on", 1.0f, false, LINE_COLOUR}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    FillCell(7);
    if (c.fish_on) HookFish(20.0f);
    Place({0.5f, c.depth, 8.0f}, {0.5f, 0.0f, 8.0f});
    // The entry gives 320 + 0.5 x 100 = 370 and 240 - 8 x 100 = -560. The lure's own depth, up to
    // 1 m here, does not shift the point.
    EXPECT_EQ(scene_.lure_state.screen_ix, 370);
    EXPECT_EQ(scene_.lure_state.screen_iy, -560);
    const FISHING_LINE_SPRITE sprite = Draw();
    EXPECT_EQ(Count(c.colour), 2);
    EXPECT_EQ(Count(0, true), 2);
    EXPECT_EQ(Count(255, true), 0);  // the box is the figure's two pixels
    // The corners are inclusive: a difference of 1 is two columns and a difference of 0 is one
    // row.
    EXPECT_EQ(sprite.x1 - sprite.x0, 1);
    EXPECT_EQ(sprite.y1 - sprite.y0, 0);
    EXPECT_EQ(sprite.hot_x, LINE_CELL_LEFT);
    delete scene_.hooked;
    scene_.hooked = nullptr;
    // The flag is separate from the pointer, so both are cleared before the next row, which has
    // nothing on.
    scene_.lure_state.hooked_active = 0;
  }
}

TEST_F(FishingLineTest, AFigureTooWideOrTooTallForTheCellLeavesAnEmpty2By2Cell) {
  struct CASE {
    float vx, vz;
    // The pairs sit on either side of each limit: 126 pixels across fit and 127 do not, 110 up fit
    // and 111 do not.
    bool drawn;
  } cases[] = {{126, 0, true}, {127, 0, false}, {0, 110, true}, {0, 111, false}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vx << " " << c.vz);
    FillCell(7);
    // 0.01 s of this entry velocity behind is c.vx or c.vz pixels away.
    Place({0.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f}, {c.vx, 0.0f, c.vz});
    const FISHING_LINE_SPRITE sprite = Draw();
    if (c.drawn) {
      EXPECT_GT(Count(LINE_COLOUR), 100);
      // An upright line is still two pixels wide, hence the 1 when vx is 0.
      EXPECT_EQ(sprite.x1 - sprite.x0, static_cast<int>(c.vx) + (c.vx == 0 ? 1 : 0));
    } else {
      EXPECT_EQ(sprite.x0, 220);
      EXPECT_EQ(sprite.y0, 590);
      EXPECT_EQ(sprite.x1, 221);
      EXPECT_EQ(sprite.y1, 591);
      EXPECT_EQ(Count(0), 4);
      EXPECT_EQ(Count(255, true), 4);
      EXPECT_EQ(Count(LINE_COLOUR), 0);
    }
  }
}

TEST_F(FishingLineTest, NothingIsDrawnOnceTheCastHasAnOutcomeOrTheRodTipIsInTheWater) {
  HookFish(20.0f);
  scene_.hooked->outcome = OUTCOME_LANDED;
  FillCell(7);
  Place({0.5f, 0.6f, 8.0f}, {0.5f, 0.0f, 8.0f});
  FISHING_LINE_SPRITE sprite = Draw();
  EXPECT_EQ(Count(LINE_COLOUR), 0);
  EXPECT_EQ(Count(0), 2);
  EXPECT_EQ(sprite.x1 - sprite.x0, 1);  // the figure's own box, cleared
  // With the outcome cleared, only the rod tip at the surface can stop the drawing below.
  scene_.hooked->outcome = 0;
  scene_.lure_state.rod_tip.y = 0.0f;
  FillCell(7);
  sprite = Draw();
  EXPECT_EQ(sprite.y1, 591);  // skipped: 2 x 2
  EXPECT_EQ(Count(LINE_COLOUR), 0);
}

TEST_F(FishingLineTest, AFishCloseUnderTheSurfaceIsASilhouetteOfCappedSize) {
  struct CASE {
    float inches;
    int width;
  } cases[] = {{30.0f, 0}, {63.0f, 0}, {70.0f, 0}, {100.0f, 0}};
  // The reference is not const because each pass stores its width in the row, to be compared after
  // the loop.
  for (CASE& c : cases) {
    SCOPED_TRACE(c.inches);
    HookFish(c.inches);
    // The last row left level 4 here; -1 makes this drawing set the level and write the colour
    // itself.
    g_fishing.line.remembered_level = -1;
    FillCell(7);
    // These are the depth and distance of level 4 in the silhouette table above, with green 53 and
    // blue 100.
    Place({0.0f, 0.2f, 3.4f}, {0.0f, 0.0f, 3.4f});
    const FISHING_LINE_SPRITE sprite = Draw();
    c.width = sprite.x1 - sprite.x0;
    EXPECT_GT(Count(LINE_SILHOUETTE_COLOUR), 0);
    EXPECT_EQ(display_->ShadowPalette()[LINE_SILHOUETTE_COLOUR].green, 53);  // level 4, sunny
    EXPECT_EQ(display_->ShadowPalette()[LINE_SILHOUETTE_COLOUR].blue, 100);
    EXPECT_EQ(g_fishing.line.remembered_level, 4);
    delete scene_.hooked;
    scene_.hooked = nullptr;
  }
  EXPECT_LT(cases[0].width, cases[1].width);
  EXPECT_EQ(cases[1].width, cases[2].width);  // longer than 63 in: drawn as a 1.6 m fish
  EXPECT_EQ(cases[2].width, cases[3].width);
  // The colour is written again only when the level changes.
  HookFish(30.0f);
  const size_t writes = host_->writes.size();
  // The lure has not moved, so the level is still 4 and the palette needs no write.
  Draw();
  EXPECT_EQ(host_->writes.size(), writes);
}

TEST_F(FishingLineTest, ProjectingTheLureStartsTheSplashTheRetrieveAskedFor) {
  scene_.lure_state.strike_splash = 1;
  scene_.lure_state.surfacing_splash = 1;
  Place({0.0f, 0.5f, 5.0f}, {0.0f, 0.0f, 4.0f});
  // With both splashes asked for, the strike goes first and clears its flag; the surfacing one
  // waits for the next projection. Sound 10034 and animation 2 are the recording services' own
  // answers.
  EXPECT_EQ(services_.Logged("choose"), std::vector<int32_t>{1});
  EXPECT_EQ(services_.Logged("fishing"), std::vector<int32_t>{10034});
  EXPECT_EQ(services_.Logged("animation"), std::vector<int32_t>{2});
  EXPECT_EQ(scene_.lure_state.strike_splash, 0);
  Place({0.0f, 0.5f, 5.0f}, {0.0f, 0.0f, 4.0f});
  // The log keeps growing, so the 2 is from the first call and only the 4 is new.
  EXPECT_EQ(services_.Logged("animation"), (std::vector<int32_t>{2, 4}));
  EXPECT_EQ(scene_.lure_state.surfacing_splash, 1);  // the next retrieve step clears it
  // Out of the water the lure itself is projected.
  scene_.cast_mode = CAST_MODE_READY;
  Place({1.0f, -1.0f, 5.0f}, {0.0f, 0.0f, 4.0f});
  // The lure gives 320 + 100 = 420 and 240 - 500 - 100 = -360; the entry would have given 320 and
  // -160.
  EXPECT_EQ(scene_.lure_state.screen_ix, 420);
  EXPECT_EQ(scene_.lure_state.screen_iy, -360);
}

}  // namespace
