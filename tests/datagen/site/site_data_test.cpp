// The generated Bay of Ostrel checked as the program reads it: the files' sizes by their
// formulas, every index in range, the planes, windings and heights the renderer relies on,
// the start and the landing, the zones against the land, the hot spots, the named areas and
// the map pictures' colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "datagen/pictures/map_chart.h"
#include "datagen/site/lake_palette.h"
#include "datagen/site/site_design.h"
#include "datagen/site/site_hot_spots.h"
#include "datagen/site/site_map.h"
#include "datagen/site/site_model.h"
#include "lakeview/lake_database.h"
#include "lakeview/scene.h"

namespace {

// The site's files read by the program's own readers.
class SiteDataTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    model_ = new std::vector<uint8_t>(BuildSiteModelFile());
    map_ = new std::vector<uint8_t>(BuildSiteMapFile());
    source_ = new MEMORY_ENTRY_SOURCE();
    source_->Set(LAKE_MODEL_ENTRY, model_->data(), static_cast<int32_t>(model_->size()));
    source_->Set(LAKE_MAP_ENTRY, map_->data(), static_cast<int32_t>(map_->size()));
    scene_ = new SCENE();
    load_code_ = scene_->LoadLakeDatabase(*source_);
  }
  static void TearDownTestSuite() {
    delete scene_;
    delete source_;
    delete map_;
    delete model_;
  }
  static const LAKE_DATABASE& Database() { return *scene_->database; }

  static std::vector<uint8_t>* model_;
  static std::vector<uint8_t>* map_;
  static MEMORY_ENTRY_SOURCE* source_;
  static SCENE* scene_;
  static int32_t load_code_;
};
std::vector<uint8_t>* SiteDataTest::model_ = nullptr;
std::vector<uint8_t>* SiteDataTest::map_ = nullptr;
MEMORY_ENTRY_SOURCE* SiteDataTest::source_ = nullptr;
SCENE* SiteDataTest::scene_ = nullptr;
int32_t SiteDataTest::load_code_ = -999;

double TriangleArea(const MAP_FEATURE& f, const LAKE_POLYGON& t) {
  const MAP_POINT &a = f.points[t.index[0]], &b = f.points[t.index[1]], &c = f.points[t.index[2]];
  return 0.5 * ((double(b.x) - a.x) * (double(c.z) - a.z) - (double(c.x) - a.x) * (double(b.z) - a.z));
}

TEST_F(SiteDataTest, FilesReadWholeWithTheirSizesByTheFormulas) {
  ASSERT_EQ(load_code_, 0);
  const LAKE_DATABASE& db = Database();
  EXPECT_EQ(model_->size(), 13u + 12u * db.vertex_count + 26u * db.polygon_count);
  size_t map_size = 12;
  int32_t triangles = 0;
  for (int32_t i = 0; i < db.feature_count; ++i) {
    map_size += 8 + 8 * db.features[i].point_count + 10 * db.features[i].triangle_count;
    triangles += db.features[i].triangle_count;
  }
  EXPECT_EQ(map_->size(), map_size);
  // About 6,000 vertices and 10,000 triangles, within the renderer's budget.
  EXPECT_GT(db.vertex_count, 4000);
  EXPECT_LE(db.vertex_count, 8000);
  EXPECT_GT(db.polygon_count, 7000);
  EXPECT_LE(db.polygon_count, 12000);
  EXPECT_LT(triangles, 8000);
  for (int32_t i = 0; i < SITE_HOT_SPOT_COUNT; ++i) {
    const HOT_SPOT_RECT& r = g_hot_spot_rects[i];
    EXPECT_EQ(BuildSiteHotSpotFile(i).size(), 15u + size_t(r.x1 - r.x0) * size_t(r.z1 - r.z0)) << i;
  }
}

TEST_F(SiteDataTest, ModelTrianglesFaceTheirViewerAndKeepTheirHeights) {
  const LAKE_DATABASE& db = Database();
  int32_t surfaces[4] = {};
  float highest = 0.0f;
  for (int32_t i = 0; i < db.polygon_count; ++i) {
    const LAKE_POLYGON& t = db.polygons[i];
    const LAKE_VERTEX &a = db.vertices[t.index[0]], &b = db.vertices[t.index[1]], &c = db.vertices[t.index[2]];
    const LAKE_PLANE& p = db.planes[i];
    // One metre above the centroid (y is down) is the air the viewer looks through.
    const float x = (a.x + b.x + c.x) / 3, y = (a.y + b.y + c.y) / 3 - 1.0f, z = (a.z + b.z + c.z) / 3;
    ASSERT_LT(p.a * x + p.b * y + p.c * z + p.d, 0.0f) << "triangle " << i;
    ASSERT_LE(t.flags, 3) << i;
    ++surfaces[t.flags];
    // Only land above the water; the waterline band no higher than 2.5 m, under the eye.
    for (const LAKE_VERTEX* v : {&a, &b, &c}) {
      ASSERT_LE(v->y, 0.0f) << i;
      if (t.flags == SITE_SURFACE_BAND) {
        ASSERT_GE(v->y, -2.5f) << i;
      }
      highest = std::max(highest, -v->y);
    }
  }
  for (int32_t s = 0; s < 4; ++s) EXPECT_GT(surfaces[s], 0) << "surface " << s;
  EXPECT_GE(highest, 50.0f);
  EXPECT_LE(highest, 305.0f);
  // The ground reaches well past the bounds on every side, so land stands within the far
  // distance of every point the boat can reach.
  float least_x = 1e9f, greatest_x = -1e9f, least_z = 1e9f, greatest_z = -1e9f;
  for (int32_t i = 0; i < db.vertex_count; ++i) {
    least_x = std::min(least_x, db.vertices[i].x);
    greatest_x = std::max(greatest_x, db.vertices[i].x);
    least_z = std::min(least_z, db.vertices[i].z);
    greatest_z = std::max(greatest_z, db.vertices[i].z);
  }
  EXPECT_LT(least_x, 800 - 3000);
  EXPECT_GT(greatest_x, 26000 + 3000);
  EXPECT_LT(least_z, -1600 - 3000);
  EXPECT_GT(greatest_z, 15400 + 3000);
}

TEST_F(SiteDataTest, TheModelsShoreIsTheMapsShore) {
  const LAKE_DATABASE& db = Database();
  std::set<std::pair<float, float>> land_points;
  for (int32_t f = 0; f < db.feature_count; ++f) {
    if (db.features[f].type != FEATURE_LAND) continue;
    for (int32_t k = 0; k < db.features[f].point_count; ++k)
      land_points.insert({db.features[f].points[k].x, db.features[f].points[k].z});
  }
  int32_t shore = 0;
  for (int32_t i = 0; i < db.vertex_count; ++i) {
    const LAKE_VERTEX& v = db.vertices[i];
    if (v.y != 0.0f || v.x < 800 || v.x > 26000 || v.z < -1600 || v.z > 15500) continue;
    ++shore;
    EXPECT_TRUE(land_points.count({v.x, v.z})) << v.x << ", " << v.z;
  }
  EXPECT_GT(shore, 500);
}

TEST_F(SiteDataTest, FeaturesAreWellFormed) {
  const LAKE_DATABASE& db = Database();
  double flats = 0, land = 0;
  std::set<int32_t> zone_ids;
  int32_t counts[FEATURE_TYPE_COUNT] = {};
  for (int32_t f = 0; f < db.feature_count; ++f) {
    const MAP_FEATURE& feature = db.features[f];
    ++counts[feature.type];
    for (int32_t i = 0; i < feature.triangle_count; ++i) {
      const double area = TriangleArea(feature, feature.triangles[i]);
      // Flat areas are wound clockwise, so their strips stand on the edges toward the viewer.
      if (feature.type == FEATURE_FLAT_ROCK || feature.type == FEATURE_FLAT_WEED) {
        EXPECT_LT(area, 0.0) << f;
      }
      if (feature.type == FEATURE_ZONE && feature.id == 3) flats += std::fabs(area);
      if (feature.type == FEATURE_LAND && f == 3) land += std::fabs(area);
    }
    if (feature.type == FEATURE_ZONE) zone_ids.insert(feature.id);
    if (feature.type == FEATURE_STRUCTURE) {
      EXPECT_GE(feature.id, 1);
      EXPECT_LE(feature.id, 20);
    }
    if (feature.type == FEATURE_MARKS) {
      EXPECT_EQ(feature.triangles, nullptr);
    }
  }
  EXPECT_EQ(zone_ids, (std::set<int32_t>{1, 2, 3}));
  for (int16_t type : {FEATURE_CHANNEL, FEATURE_LAND, FEATURE_FLAT_ROCK, FEATURE_FLAT_WEED, FEATURE_MARKS})
    EXPECT_GT(counts[type], 0) << type;
  EXPECT_GE(counts[FEATURE_STRUCTURE], 8);
  // The flats and the land tile the map's cells (168 x 114 of 150 m): every water area lies
  // in a zone, and the map's background shows only on land.
  EXPECT_NEAR(flats + land, 168.0 * 114.0 * 150.0 * 150.0, 1.0e3);
  // Zones are painted shallow first.
  EXPECT_EQ(db.features[0].id, 3);
  EXPECT_EQ(db.features[1].id, 1);
  EXPECT_EQ(db.features[2].id, 2);
}

TEST_F(SiteDataTest, TheStartLiesOffTheLanding) {
  // Open water at the start and to its south-west, south and east; land to its north-west.
  EXPECT_EQ(scene_->ClassifyLakePoint(9420, 9950), 1);
  for (const auto& [dx, dz] : std::vector<std::pair<float, float>>{{-350, -350}, {0, -500}, {500, 0}})
    EXPECT_EQ(scene_->ClassifyLakePoint(9420 + dx, 9950 + dz), 1) << dx << ", " << dz;
  EXPECT_EQ(scene_->ClassifyLakePoint(9370 - 100, 10000 + 150), 0);
  EXPECT_EQ(scene_->ClassifyLakePoint(9370, 10000), 1);  // the landing's end is in the water
  const LAKE_DATABASE& db = Database();
  for (int32_t f = 0; f < db.feature_count; ++f) {
    const MAP_FEATURE& feature = db.features[f];
    if (feature.type != FEATURE_LAND) continue;
    for (int32_t i = 0; i < feature.triangle_count; ++i) {
      const LAKE_POLYGON& t = feature.triangles[i];
      const MAP_POINT &a = feature.points[t.index[0]], &b = feature.points[t.index[1]], &c = feature.points[t.index[2]];
      EXPECT_EQ(PointInTriangle({9420, 9950}, {a.x, a.z}, {b.x, b.z}, {c.x, c.z}), 0) << f << " " << i;
    }
  }
}

TEST_F(SiteDataTest, HotSpotsLieInWaterAndStructureAreasOutsideThem) {
  for (int32_t i = 0; i < SITE_HOT_SPOT_COUNT; ++i) {
    const std::vector<uint8_t> raster = BuildHotSpotRaster(i);
    const auto land = std::count(raster.begin(), raster.end(), 0);
    EXPECT_LT(land * 2, static_cast<std::ptrdiff_t>(raster.size())) << "most of rectangle " << i + 1 << " is water";
  }
  for (const SITE_STRUCTURE& area : SiteStructures()) {
    EXPECT_EQ(scene_->ClassifyLakePoint(float(area.centre.x), float(area.centre.z)), 1) << area.id;
    for (const HOT_SPOT_RECT& r : g_hot_spot_rects) {
      const bool apart = area.centre.x + area.half_x < r.x0 || area.centre.x - area.half_x > r.x1 ||
                         area.centre.z + area.half_z < r.z0 || area.centre.z - area.half_z > r.z1;
      EXPECT_TRUE(apart) << area.id;
    }
  }
}

TEST(SiteAnchorsTest, NamedAreasNameEveryPlaceOfTheLake) {
  EXPECT_STREQ(g_named_areas[27].name, "Ostrel Point");
  std::set<std::string> names;
  double smallest_region = 1e30, largest_place = 0;
  for (int32_t i = 0; i < SITE_NAMED_AREA_COUNT; ++i) {
    const NAMED_AREA& a = g_named_areas[i];
    EXPECT_LT(a.x0, a.x1);
    EXPECT_LT(a.z0, a.z1);
    EXPECT_LT(std::strlen(a.name), 20u) << a.name;  // the area plate's width
    names.insert(a.name);
    const double area = double(a.x1 - a.x0) * double(a.z1 - a.z0);
    if (i >= 31) smallest_region = std::min(smallest_region, area);
    if (i < 31) largest_place = std::max(largest_place, area);
  }
  EXPECT_EQ(names.size(), 35u);
  EXPECT_GT(smallest_region, largest_place);
  // The four regions hold every point of the bounds between them.
  for (int32_t x = 800; x <= 26000; x += 200) {
    for (int32_t z = -1600; z <= 15400; z += 200) {
      bool held = false;
      for (int32_t i = 31; i < 35; ++i) {
        const NAMED_AREA& a = g_named_areas[i];
        held = held || (x >= a.x0 && x <= a.x1 && z >= a.z0 && z <= a.z1);
      }
      ASSERT_TRUE(held) << x << ", " << z;
    }
  }
}

TEST(MapChartTest, ColoursKeepToTheirPlaces) {
  const std::vector<uint8_t> pixels = MapChartPixels();
  const auto inside = [](int32_t x, int32_t y, int32_t x0, int32_t y0, int32_t w, int32_t h) {
    return x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
  };
  for (int32_t y = 0; y < MAP_CHART_HEIGHT; ++y) {
    for (int32_t x = 0; x < MAP_CHART_WIDTH; ++x) {
      const int32_t v = pixels[static_cast<size_t>(y) * MAP_CHART_WIDTH + x];
      // The map's own entries (10 to 201, what the map place shows) and the fixed colours;
      // the console's depth bar alone is in the bottom's brown of the fishing colours.
      const bool depth_bar = inside(x, y, 592, 10, 17, 61);
      ASSERT_TRUE((v >= 10 && v <= 201) || v <= 9 || v >= 246 || (depth_bar && v == 244))
          << v << " at " << x << ", " << y;
      // The toggles' legend colours only on the control strip's keys.
      if ((v >= 27 && v <= 31) || (v >= 54 && v <= 59) || (v >= 61 && v <= 63)) {
        ASSERT_TRUE(inside(x, y, MAP_CHART_STRIP_X, MAP_CHART_STRIP_Y + 55, MAP_CHART_STRIP_WIDTH, 100))
            << x << ", " << y;
      }
      // The lake view's water colours only for water, on the overview.
      if (v != 0 && v != 9 && IsWaterMaskEntry(v)) {
        ASSERT_TRUE(inside(x, y, MAP_CHART_OVERVIEW_X, MAP_CHART_OVERVIEW_Y, MAP_CHART_OVERVIEW_WIDTH,
                           MAP_CHART_OVERVIEW_HEIGHT))
            << x << ", " << y;
      }
    }
  }
}

}  // namespace
