// The lake model and map-feature readers: a valid pair of files cut at every field boundary,
// the guards on counts, indices and types, and every memory refusal down to the render
// buffers, each with its code.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "datagen/site/lake_files.h"
#include "lakeview/lake_database.h"
#include "lakeview/lake_fixture.h"
#include "lakeview/scene.h"

namespace {

// A model of 4 vertices and 2 triangles.
std::vector<SITE_VERTEX> Vertices() { return {{0, 0, 0}, {100, -2, 0}, {100, -5, 100}, {0, -1, 100}}; }
std::vector<SITE_TRIANGLE> Triangles() { return {{{0, 1, 2}, 1}, {{0, 2, 3}, 0}}; }
std::vector<uint8_t> Model(const std::vector<SITE_TRIANGLE>& triangles = Triangles(), int16_t version = 5) {
  const std::vector<SITE_VERTEX> v = Vertices();
  std::vector<std::vector<double>> planes;
  planes.assign(triangles.size(), GroundPlane(v[0], v[1], v[2]));
  return BuildLakeModelFile(v, triangles, planes, version);
}

// Three features: a zone, marks without triangles, and land.
std::vector<SITE_FEATURE> Features() {
  return {
      {1, 2, {{0, 0}, {100, 0}, {100, 100}}, {{{0, 1, 2}, 7}}},
      {5, 0, {{10, 10}, {20, 20}}, {}},
      {2, 0, {{0, 0}, {50, 0}, {0, 50}, {50, 50}}, {{{0, 1, 2}, 1}, {{1, 3, 2}, 2}}},
  };
}

// Puts a 16-bit value into a file at an offset.
void Poke16(std::vector<uint8_t>* bytes, size_t at, int16_t value) {
  (*bytes)[at] = static_cast<uint8_t>(value & 0xFF);
  (*bytes)[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// Reads the pair of files; the code and, through `opened`, whether the map was opened.
struct READ {
  int32_t code;
  bool map_opened;
  std::unique_ptr<LAKE_DATABASE> database;
};

class COUNTING_SOURCE : public MEMORY_ENTRY_SOURCE {
 public:
  bool Open(const char* name) override {
    if (std::strcmp(name, LAKE_MAP_ENTRY) == 0) map_opened = true;
    return MEMORY_ENTRY_SOURCE::Open(name);
  }
  bool map_opened = false;
};

READ Read(const std::vector<uint8_t>& model, const std::vector<uint8_t>& map) {
  COUNTING_SOURCE source;
  source.Set(LAKE_MODEL_ENTRY, model.data(), static_cast<int32_t>(model.size()));
  source.Set(LAKE_MAP_ENTRY, map.data(), static_cast<int32_t>(map.size()));
  LAKE_MEMORY memory;
  READ read{0, false, nullptr};
  read.database = std::make_unique<LAKE_DATABASE>(source, memory, &read.code);
  read.map_opened = source.map_opened;
  return read;
}

// The code of a file cut to `length` bytes, from the ends of its fields and their codes.
int32_t CodeOfCut(const std::vector<std::pair<size_t, int32_t>>& fields, size_t length) {
  for (const auto& [end, code] : fields) {
    if (length < end) return code;
  }
  return 0;
}

TEST(LakeDatabaseTest, ValidFilesReadWhole) {
  const READ read = Read(Model(), BuildMapFile(Features()));
  ASSERT_EQ(read.code, 0);
  const LAKE_DATABASE& db = *read.database;
  EXPECT_EQ(db.vertex_count, 4);
  EXPECT_EQ(db.polygon_count, 2);
  EXPECT_FLOAT_EQ(db.vertices[2].y, -5.0f);
  EXPECT_EQ(db.polygons[1].index[2], 3);
  EXPECT_EQ(db.polygons[0].flags, 1);
  EXPECT_GT(db.planes[0].b, 0.0f);
  EXPECT_EQ(db.site_constants[SITE_START_HEADING], 140.0f);
  ASSERT_EQ(db.feature_count, 3);
  EXPECT_EQ(db.features[0].id, 2);
  EXPECT_EQ(db.features[0].triangles[0].flags, 7);
  // Marks have no triangles: a null pointer, and the reading goes on.
  EXPECT_EQ(db.features[1].triangles, nullptr);
  EXPECT_EQ(db.features[1].point_count, 2);
  EXPECT_FLOAT_EQ(db.features[2].points[3].z, 50.0f);
}

TEST(LakeDatabaseTest, ModelCutAtEveryFieldGivesThatFieldsCode) {
  const std::vector<uint8_t> model = Model();
  const size_t v = 4, p = 2;
  const std::vector<std::pair<size_t, int32_t>> fields = {
      {7, LAKE_ERR_SIGNATURE},
      {9, LAKE_ERR_VERSION},
      {11, LAKE_ERR_COUNT},
      {11 + 12 * v, LAKE_ERR_POINTS},
      {13 + 12 * v, LAKE_ERR_POLYGON_COUNT},
      {13 + 12 * v + 10 * p, LAKE_ERR_POLYGONS},
      {13 + 12 * v + 26 * p, LAKE_ERR_PLANES},
  };
  ASSERT_EQ(model.size(), 13 + 12 * v + 26 * p);
  const std::vector<uint8_t> map = BuildMapFile(Features());
  for (size_t length = 0; length <= model.size(); ++length) {
    SCOPED_TRACE(length);
    const READ read = Read(std::vector<uint8_t>(model.begin(), model.begin() + length), map);
    EXPECT_EQ(read.code, CodeOfCut(fields, length));
    // The map is read only after a whole model.
    EXPECT_EQ(read.map_opened, length == model.size());
  }
}

TEST(LakeDatabaseTest, MapCutAtEveryFieldGivesThatFieldsCodeAndKeepsTheFeaturesBefore) {
  const std::vector<uint8_t> map = BuildMapFile(Features());
  std::vector<std::pair<size_t, int32_t>> fields = {
      {8, LAKE_ERR_SIGNATURE}, {10, LAKE_ERR_VERSION}, {12, LAKE_ERR_COUNT}};
  std::vector<size_t> feature_ends;
  size_t at = 12;
  for (const SITE_FEATURE& f : Features()) {
    const size_t n = f.points.size(), t = f.triangles.size();
    fields.push_back({at += 2, LAKE_ERR_VERSION});  // type
    fields.push_back({at += 2, LAKE_ERR_VERSION});  // id
    fields.push_back({at += 2, LAKE_ERR_COUNT});
    fields.push_back({at += 8 * n, LAKE_ERR_POINTS});
    fields.push_back({at += 2, LAKE_ERR_POLYGON_COUNT});
    fields.push_back({at += 10 * t, LAKE_ERR_POLYGONS});
    feature_ends.push_back(at);
  }
  ASSERT_EQ(map.size(), at);
  for (size_t length = 0; length <= map.size(); ++length) {
    SCOPED_TRACE(length);
    const READ read = Read(Model(), std::vector<uint8_t>(map.begin(), map.begin() + length));
    EXPECT_EQ(read.code, CodeOfCut(fields, length));
    const auto whole =
        std::count_if(feature_ends.begin(), feature_ends.end(), [&](size_t end) { return end <= length; });
    EXPECT_EQ(read.database->feature_count, length >= 12 ? whole : 0);
  }
  // A file that ends inside the third feature keeps the first two as they were.
  const READ read = Read(Model(), std::vector<uint8_t>(map.begin(), map.begin() + feature_ends[1] + 5));
  EXPECT_EQ(read.code, LAKE_ERR_COUNT);
  ASSERT_EQ(read.database->feature_count, 2);
  EXPECT_EQ(read.database->features[0].triangles[0].index[2], 2);
  EXPECT_FLOAT_EQ(read.database->features[1].points[1].x, 20.0f);
}

TEST(LakeDatabaseTest, BadFilesAreRefusedWithTheirCodes) {
  const std::vector<uint8_t> model = Model(), map = BuildMapFile(Features());
  const auto changed = [](std::vector<uint8_t> bytes, size_t at, int16_t value) {
    Poke16(&bytes, at, value);
    return bytes;
  };
  std::vector<uint8_t> bad_nul = model;
  bad_nul[6] = '!';
  std::vector<uint8_t> bad_map_nul = map;
  bad_map_nul[7] = ' ';
  // Offsets: the model's polygons start at 13 + 48; the map's first feature at 12, its
  // triangle count at 12 + 6 + 24 and its triangle at 12 + 8 + 24; the third feature at 80.
  const size_t polygons = 13 + 48, triangle = 12 + 8 + 24, third = 12 + 42 + 24;
  const struct {
    const char* name;
    std::vector<uint8_t> model, map;
    int32_t code;
    bool map_opened;
  } cases[] = {
      {"a byte other than NUL after VQTDDB", bad_nul, map, LAKE_ERR_SIGNATURE, false},
      {"model version 4", Model(Triangles(), 4), map, LAKE_ERR_VERSION, false},
      {"a negative vertex count", changed(model, 9, -1), map, LAKE_ERR_COUNT, false},
      {"a negative polygon count", changed(model, 11 + 48, -2), map, LAKE_ERR_POLYGON_COUNT, false},
      {"a polygon of 4 points", changed(model, polygons, 4), map, LAKE_ERR_POLYGONS, false},
      {"an index past the vertices", changed(model, polygons + 10 + 6, 4), map, LAKE_ERR_POLYGONS, false},
      {"a negative index", changed(model, polygons + 2, -1), map, LAKE_ERR_POLYGONS, false},
      {"a byte other than NUL after VQTDMAP", model, bad_map_nul, LAKE_ERR_SIGNATURE, true},
      {"map version 1", model, BuildMapFile(Features(), 1), LAKE_ERR_VERSION, true},
      {"a negative feature count", model, changed(map, 10, -3), LAKE_ERR_COUNT, true},
      {"a type of 7", model, changed(map, 12, 7), LAKE_ERR_VERSION, true},
      {"a type of -1", model, changed(map, 12, -1), LAKE_ERR_VERSION, true},
      {"a negative point count", model, changed(map, 12 + 4, -1), LAKE_ERR_COUNT, true},
      {"a negative triangle count", model, changed(map, triangle - 2, -5), LAKE_ERR_POLYGON_COUNT, true},
      {"a triangle index past the feature's points", model, changed(map, triangle + 2, 3), LAKE_ERR_POLYGONS, true},
      {"a triangle of 2 points", model, changed(map, third + 2 + 2 + 2 + 32 + 2, 2), LAKE_ERR_POLYGONS, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const READ read = Read(c.model, c.map);
    EXPECT_EQ(read.code, c.code);
    EXPECT_EQ(read.map_opened, c.map_opened);
  }
  // A model that cannot be opened at all.
  COUNTING_SOURCE nothing;
  LAKE_MEMORY memory;
  int32_t code = 0;
  LAKE_DATABASE missing(nothing, memory, &code);
  EXPECT_EQ(code, LAKE_ERR_OPEN);
}

TEST(LakeDatabaseTest, EveryMemoryRefusalHasItsCodeDownToTheRenderBuffers) {
  // The requests in their order: the model's vertices, polygons and planes; the feature
  // records; each feature's points and triangles (the marks have none); then the scene's
  // vertex buffer, sort nodes, draw list, outcodes and edge buffer.
  const int32_t codes[] = {LAKE_ERR_MEMORY,         LAKE_ERR_POLYGON_MEMORY, LAKE_ERR_POLYGON_MEMORY,
                           LAKE_ERR_MEMORY,         LAKE_ERR_MEMORY,         LAKE_ERR_POLYGON_MEMORY,
                           LAKE_ERR_MEMORY,         LAKE_ERR_MEMORY,         LAKE_ERR_POLYGON_MEMORY,
                           SCENE_ERR_VERTEX_BUFFER, SCENE_ERR_SORT_NODES,    SCENE_ERR_DRAW_LIST,
                           SCENE_ERR_OUTCODES,      SCENE_ERR_EDGE_BUFFER,   0};
  LAKE_FILES files(Model(), BuildMapFile(Features()));
  for (int32_t request = 0; request < static_cast<int32_t>(std::size(codes)); ++request) {
    SCOPED_TRACE(request);
    SCENE scene;
    scene.lake.memory.RefuseFrom(request);
    EXPECT_EQ(scene.LoadLakeDatabase(files.Source()), codes[request]);
    // A failed load keeps the database it made; nothing else ends the program.
    EXPECT_NE(scene.database, nullptr);
  }
}

TEST(LakeDatabaseTest, RenderBuffersFitTheLargerOfTheModelAndItsLargestFlatFeature) {
  std::vector<SITE_FEATURE> features = Features();
  SITE_FEATURE rocks{3, 0, {}, {}};
  for (int k = 0; k < 9; ++k) rocks.points.push_back({k * 10.0, k % 2 * 10.0});
  for (int k = 0; k + 2 < 9; ++k) rocks.triangles.push_back({{k, k + 1, k + 2}, 0});
  features.push_back(rocks);
  LAKE_FILES files(Model(), BuildMapFile(features));
  SCENE scene;
  ASSERT_EQ(scene.LoadLakeDatabase(files.Source()), 0);
  EXPECT_EQ(scene.lake.buffers.vertex_count, 9);
  EXPECT_EQ(scene.lake.buffers.vertices.Size(), 9u * 16);
  EXPECT_EQ(scene.lake.buffers.polygon_count, 7);
  EXPECT_EQ(scene.lake.buffers.sort_nodes.Size(), 7u * 16);
  EXPECT_EQ(scene.lake.buffers.outcodes.Size(), 9u * 4);
  EXPECT_EQ(scene.lake.buffers.edges.Size(), 3840u);
}

}  // namespace
