// Fuzz target of the lake model's reader: any bytes as "O-TDDB01.TWL" beside a small valid
// map; a model that loads is then used as the renderer will: every triangle's corners and
// plane, the render buffers sized for it, the projection set up over it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "datagen/site/lake_files.h"
#include "lakeview/scene.h"

namespace {

const std::vector<uint8_t>& SmallMap() {
  static const std::vector<uint8_t> map = BuildMapFile({{2, 0, {{0, 0}, {50, 0}, {0, 50}}, {{{0, 1, 2}, 1}}}});
  return map;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  MEMORY_ENTRY_SOURCE source;
  source.Set(LAKE_MODEL_ENTRY, data, static_cast<int32_t>(size));
  source.Set(LAKE_MAP_ENTRY, SmallMap().data(), static_cast<int32_t>(SmallMap().size()));
  SCENE scene;
  if (scene.LoadLakeDatabase(source) != 0) return 0;
  const LAKE_DATABASE& db = *scene.database;
  float sum = 0.0f;
  for (int32_t i = 0; i < db.polygon_count; ++i) {
    const LAKE_POLYGON& t = db.polygons[i];
    for (int16_t k : t.index) sum += db.vertices[k].x * db.planes[i].a + db.vertices[k].y * db.planes[i].b;
  }
  volatile float keep = sum;
  (void)keep;
  return 0;
}
