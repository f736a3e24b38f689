// The lake site's container entries and fuzz seeds.
#include "datagen/site/site_entries.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "datagen/byte_writer.h"
#include "datagen/container_writer.h"
#include "datagen/site/lake_files.h"
#include "datagen/site/site_hot_spots.h"
#include "datagen/site/site_map.h"
#include "datagen/site/site_model.h"
#include "lakeview/site_anchors.h"

namespace fs = std::filesystem;

namespace {

// Index 0 gives "O-SPOT01.TWH" and index 19 gives "O-SPOT20.TWH". The remainder by 100 holds the
// number to two digits, so the name is always 12 characters and fits the 16-byte buffer with its
// terminator.
std::string HotSpotName(int32_t index) {
  char name[16];
  std::snprintf(name, sizeof name, "O-SPOT%02u.TWH", static_cast<unsigned>(index + 1) % 100u);
  return name;
}

// A small model: a square of land in two triangles, one plane each.
std::vector<uint8_t> SmallModel(int16_t version) {
  // The four corners do not lie in one plane: the plane through the first three has height -3 at
  // the last corner, which stands at -1. So each triangle gets a plane through its own three
  // corners.
  const std::vector<SITE_VERTEX> v = {{0, 0, 0}, {100, -2, 0}, {100, -5, 100}, {0, -1, 100}};
  const std::vector<SITE_TRIANGLE> t = {{{0, 1, 2}, 1}, {{0, 2, 3}, 0}};
  return BuildLakeModelFile(v, t, {GroundPlane(v[0], v[1], v[2]), GroundPlane(v[0], v[2], v[3])}, version);
}

// A small map: a zone, a piece of land with its shore marked, marks without triangles.
std::vector<SITE_FEATURE> SmallFeatures() {
  // Triangle indices count within their own feature's point list, so each feature starts again at
  // 0.
  return {
      {1, 1, {{0, 0}, {100, 0}, {100, 100}}, {{{0, 1, 2}, 7}}},
      {2, 0, {{0, 0}, {50, 0}, {0, 50}, {50, 50}}, {{{0, 1, 2}, 1}, {{1, 3, 2}, 2}}},
      {5, 0, {{10, 10}, {20, 20}}, {}},
      {3, 0, {{5, 5}, {5, 9}, {9, 5}}, {{{0, 1, 2}, 9}}},
  };
}

// Makes the folder with any missing parents, then writes the files in order. The first failure
// ends the work and returns false; files already written stay on disk. A folder that already
// exists is no error, so the seeds can be written again over old ones.
bool WriteAll(const fs::path& dir, const std::vector<std::pair<const char*, std::vector<uint8_t>>>& files) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return false;
  for (const auto& [name, bytes] : files) {
    if (!WriteHostFile((dir / name).string(), bytes)) return false;
  }
  return true;
}

}  // namespace

void AddLakeSiteEntries(CONTAINER_WRITER& site) {
  site.Add("O-TDDB01.TWL", BuildSiteModelFile());
  site.Add("TDMAP01.TWM", BuildSiteMapFile());
}

void AddHotSpotEntries(CONTAINER_WRITER& hot_spots) {
  // The loop's index picks both the name and the raster, so entry i always carries rectangle i's
  // file under number i + 1.
  for (int32_t i = 0; i < SITE_HOT_SPOT_COUNT; ++i) hot_spots.Add(HotSpotName(i), BuildSiteHotSpotFile(i));
}

bool WriteLakeFuzzSeeds(const std::string& dir) {
  const fs::path root(dir);
  std::vector<uint8_t> model = SmallModel(5);
  // The damaged seeds are copies of a good file with one change each, so a reader gets through the
  // intact part before it meets the damage.
  std::vector<uint8_t> bad_nul = model;
  bad_nul[6] = '!';
  std::vector<uint8_t> cut_planes = model;
  cut_planes.resize(cut_planes.size() - 9);
  std::vector<uint8_t> map = BuildMapFile(SmallFeatures());
  std::vector<uint8_t> cut_map = map;
  cut_map.resize(cut_map.size() - 13);
  // A hot-spot file as wide as rectangle 01 but only a few rows tall, and a foreign one.
  const HOT_SPOT_RECT& r = g_hot_spot_rects[0];
  // The width is widened to size_t before the multiplication by the three rows.
  std::vector<uint8_t> rows(static_cast<size_t>(r.x1 - r.x0) * 3);
  // The cast keeps the low byte, so the values wrap: k = 6 gives 222 and k = 7 gives 259, stored
  // as 3. As 37 is odd, 256 pixels in a row take every byte value once.
  for (size_t k = 0; k < rows.size(); ++k) rows[k] = static_cast<uint8_t>(k * 37);
  // The three folders are joined by &&, so a failure in one leaves the later ones unwritten.
  return WriteAll(root / "lake_model", {{"model.twl", model},
                                        {"badnul.twl", bad_nul},
                                        {"version4.twl", SmallModel(4)},
                                        {"cutplanes.twl", cut_planes}}) &&
         WriteAll(root / "map_features",
                  {{"map.twm", map}, {"version1.twm", BuildMapFile(SmallFeatures(), 1)}, {"cut.twm", cut_map}}) &&
         WriteAll(root / "hot_spot", {{"spot01.twh", BuildHotSpotFile(r.x1 - r.x0, 3, rows)},
                                      {"narrow.twh", BuildHotSpotFile(4, 2, {1, 2, 3, 4, 5, 6, 7, 8})},
                                      {"version2.twh", BuildHotSpotFile(r.x1 - r.x0, 1, rows, 2)}});
}
