// The readers of the lake model and the map features. Both files are read field by field,
// little-endian; every count, index and type is checked, since the arrays they size and
// index are used by the renderer and the map without further tests.
#include "lakeview/lake_database.h"

#include <algorithm>
#include <cstring>

#include "data/data_container.h"

namespace {

// Built from single bytes, so the host's byte order doesn't matter. The cast restores the sign:
// bytes FE FF give -2.
int16_t DecodeI16(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

// The bits are copied rather than converted, which keeps the stored float exactly.
float DecodeF32(const uint8_t* p) {
  const uint32_t bits = DecodeLakeU32(p);
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Reads exactly `size` bytes; false when the entry ends first.
bool ReadAll(LAKE_ENTRY_SOURCE& source, void* buffer, int32_t size) {
  // A size of zero succeeds without touching the source, so an empty array passes even when its
  // block has no data.
  return size <= 0 || source.Read(buffer, size) == size;
}

bool ReadI16(LAKE_ENTRY_SOURCE& source, int16_t* value) {
  uint8_t bytes[2];
  if (!ReadAll(source, bytes, 2)) return false;
  *value = DecodeI16(bytes);
  return true;
}

// A signature of `length` characters and its NUL.
bool ReadSignature(LAKE_ENTRY_SOURCE& source, const char* text, int32_t length) {
  // The buffer limits `length` to 15. The NUL is compared too, so a longer signature that starts
  // with the same letters is refused.
  char bytes[16] = {};
  return ReadAll(source, bytes, length + 1) && bytes[length] == '\0' && std::memcmp(bytes, text, length) == 0;
}

// Turns `count` float32 read as bytes into floats in place.
void DecodeFloats(void* block, size_t count) {
  auto* bytes = static_cast<uint8_t*>(block);
  auto* floats = static_cast<float*>(block);
  for (size_t i = 0; i < count; ++i) floats[i] = DecodeF32(bytes + 4 * i);
}

// Turns `count` triangles read as bytes into records in place; false when one has a
// count other than 3 or an index outside 0 .. `limit` - 1.
bool DecodeTriangles(LAKE_POLYGON* triangles, int32_t count, int32_t limit) {
  // Works in place only while a record is 10 bytes in memory as in the file, so that record i
  // covers exactly its own bytes.
  auto* bytes = reinterpret_cast<uint8_t*>(triangles);
  bool valid = true;
  for (int32_t i = 0; i < count; ++i) {
    const uint8_t* p = bytes + 10 * i;
    // The record is gathered in a local first, because storing it overwrites the bytes it is read
    // from.
    LAKE_POLYGON t;
    t.count = DecodeI16(p);
    for (int k = 0; k < 3; ++k) t.index[k] = DecodeI16(p + 2 + 2 * k);
    t.unused = p[8];
    t.flags = p[9];
    triangles[i] = t;
    if (t.count != 3) valid = false;
    for (int16_t index : t.index) {
      // Signed indices make the test against zero necessary. With a limit of 0 every triangle
      // fails.
      if (index < 0 || index >= limit) valid = false;
    }
  }
  return valid;
}

}  // namespace

bool CONTAINER_ENTRY_SOURCE::Open(const char* name) {
  return container_ != nullptr && container_->OpenEntry(name, "rb") != nullptr;
}

// An element size of 1 makes the result a byte count, which ReadAll compares with the size it
// asked for.
int32_t CONTAINER_ENTRY_SOURCE::Read(void* buffer, int32_t size) {
  return container_ != nullptr ? container_->ReadEntry(buffer, 1, size) : 0;
}

bool CONTAINER_ENTRY_SOURCE::Skip(int32_t count) {
  return container_ != nullptr && container_->SeekEntry(count, 1) == 0;
}

void CONTAINER_ENTRY_SOURCE::Close() {
  if (container_ != nullptr) container_->CloseEntry();
}

// An entry of the same name is replaced. Name and data are kept as pointers, so the caller must
// keep both alive. Set entries before opening one, since `open_` points into `entries_`.
void MEMORY_ENTRY_SOURCE::Set(const char* name, const uint8_t* data, int32_t size) {
  for (ENTRY& entry : entries_) {
    if (std::strcmp(entry.name, name) == 0) {
      entry = ENTRY{name, data, size};
      return;
    }
  }
  entries_.push_back(ENTRY{name, data, size});
}

// A name that isn't found also closes the entry open before, and later reads then give 0 bytes.
// Opening again starts from the first byte.
bool MEMORY_ENTRY_SOURCE::Open(const char* name) {
  open_ = nullptr;
  for (const ENTRY& entry : entries_) {
    if (std::strcmp(entry.name, name) == 0) open_ = &entry;
  }
  position_ = 0;
  return open_ != nullptr;
}

int32_t MEMORY_ENTRY_SOURCE::Read(void* buffer, int32_t size) {
  if (open_ == nullptr || size <= 0) return 0;
  // A read past the end is cut short: at position 8 of a 10-byte entry, asking for 4 gives 2, and
  // the next read gives 0.
  const int32_t n = std::min(size, open_->size - position_);
  if (n <= 0) return 0;
  std::memcpy(buffer, open_->data + position_, static_cast<size_t>(n));
  position_ += n;
  return n;
}

bool MEMORY_ENTRY_SOURCE::Skip(int32_t count) {
  if (open_ == nullptr) return false;
  // The sum is made in 64 bits so that a large count can't overflow. Landing exactly on the end is
  // allowed, and a refused skip leaves the position unchanged.
  const int64_t target = static_cast<int64_t>(position_) + count;
  if (target < 0 || target > open_->size) return false;
  position_ = static_cast<int32_t>(target);
  return true;
}

void MEMORY_ENTRY_SOURCE::Close() { open_ = nullptr; }

// The map is read only after the model succeeds, and `code` receives the first error or 0. After
// an error the object still exists, holding what was read up to then.
LAKE_DATABASE::LAKE_DATABASE(LAKE_ENTRY_SOURCE& source, LAKE_MEMORY& memory, int32_t* code) {
  std::copy(std::begin(SITE_CONSTANTS), std::end(SITE_CONSTANTS), site_constants);
  int32_t result = ReadModel(source, memory);
  if (result == 0) result = ReadMap(source, memory);
  if (code != nullptr) *code = result;
}

int32_t LAKE_DATABASE::ReadModel(LAKE_ENTRY_SOURCE& source, LAKE_MEMORY& memory) {
  if (!source.Open(LAKE_MODEL_ENTRY)) return LAKE_ERR_OPEN;
  // Closes the entry on every return below, so ReadMap can open its own from the same source.
  ENTRY_CLOSER closer(source);
  if (!ReadSignature(source, "VQTDDB", 6)) return LAKE_ERR_SIGNATURE;
  int16_t version = 0;
  if (!ReadI16(source, &version) || version != LAKE_MODEL_VERSION) return LAKE_ERR_VERSION;

  int16_t count = 0;
  if (!ReadI16(source, &count) || count < 0) return LAKE_ERR_COUNT;
  // Set before the triangles are read, because DecodeTriangles checks their indices against it.
  vertex_count = count;
  // A count is at most 32767, so this is at most 393204 bytes and fits in 32 bits.
  const auto vertex_bytes = static_cast<int32_t>(count) * 12;
  if (!memory.Take(static_cast<size_t>(vertex_bytes), true, &vertex_block_)) return LAKE_ERR_MEMORY;
  vertices = static_cast<LAKE_VERTEX*>(vertex_block_.Data());
  if (!ReadAll(source, vertices, vertex_bytes)) return LAKE_ERR_POINTS;
  DecodeFloats(vertices, static_cast<size_t>(count) * 3);

  if (!ReadI16(source, &count) || count < 0) return LAKE_ERR_POLYGON_COUNT;
  polygon_count = count;
  // Triangles and planes share one count, one plane to a triangle, and both blocks are taken
  // before either is read.
  if (!memory.Take(static_cast<size_t>(count) * sizeof(LAKE_POLYGON), false, &polygon_block_) ||
      !memory.Take(static_cast<size_t>(count) * sizeof(LAKE_PLANE), false, &plane_block_))
    return LAKE_ERR_POLYGON_MEMORY;
  polygons = static_cast<LAKE_POLYGON*>(polygon_block_.Data());
  planes = static_cast<LAKE_PLANE*>(plane_block_.Data());
  // Decoding runs only after a full read, so a short entry is never decoded.
  if (!ReadAll(source, polygons, static_cast<int32_t>(count) * 10) || !DecodeTriangles(polygons, count, vertex_count)) {
    polygon_count = 0;  // nothing may index the vertices through a bad triangle
    return LAKE_ERR_POLYGONS;
  }
  if (!ReadAll(source, planes, static_cast<int32_t>(count) * 16)) return LAKE_ERR_PLANES;
  DecodeFloats(planes, static_cast<size_t>(count) * 4);
  return 0;
}

int32_t LAKE_DATABASE::ReadMap(LAKE_ENTRY_SOURCE& source, LAKE_MEMORY& memory) {
  if (!source.Open(LAKE_MAP_ENTRY)) return LAKE_ERR_OPEN;
  ENTRY_CLOSER closer(source);
  if (!ReadSignature(source, "VQTDMAP", 7)) return LAKE_ERR_SIGNATURE;
  int16_t version = 0;
  if (!ReadI16(source, &version) || version != LAKE_MAP_VERSION) return LAKE_ERR_VERSION;
  int16_t count = 0;
  if (!ReadI16(source, &count) || count < 0) return LAKE_ERR_COUNT;
  if (!memory.Take(static_cast<size_t>(count) * sizeof(MAP_FEATURE), false, &feature_block_)) return LAKE_ERR_MEMORY;
  features = static_cast<MAP_FEATURE*>(feature_block_.Data());
  // Sized once before the loop, as ReadFeature is given the addresses of single elements.
  point_blocks_.resize(static_cast<size_t>(count));
  triangle_blocks_.resize(static_cast<size_t>(count));
  for (int16_t i = 0; i < count; ++i) {
    const int32_t result = ReadFeature(source, memory, &features[i], &point_blocks_[i], &triangle_blocks_[i]);
    if (result != 0) return result;
    // Counts only features read in full: when the fourth fails, the count stays at 3 and the
    // unfinished one is left out.
    feature_count = static_cast<int16_t>(i + 1);
  }
  return 0;
}

// The order of reads is the file's layout: type, id, points, then triangles. The blocks passed in
// own the memory that the feature's pointers refer to.
int32_t LAKE_DATABASE::ReadFeature(LAKE_ENTRY_SOURCE& source, LAKE_MEMORY& memory, MAP_FEATURE* feature,
                                   LAKE_BLOCK* points, LAKE_BLOCK* triangles) {
  int16_t type = 0, id = 0, count = 0;
  if (!ReadI16(source, &type) || !ReadI16(source, &id)) return LAKE_ERR_VERSION;
  // An unknown type shares the version error, so the two can't be told apart by the code returned.
  if (type < 0 || type >= FEATURE_TYPE_COUNT) return LAKE_ERR_VERSION;
  feature->type = type;
  feature->id = id;
  if (!ReadI16(source, &count) || count < 0) return LAKE_ERR_COUNT;
  if (!memory.Take(static_cast<size_t>(count) * sizeof(MAP_POINT), true, points)) return LAKE_ERR_MEMORY;
  feature->points = static_cast<MAP_POINT*>(points->Data());
  feature->point_count = count;
  if (!ReadAll(source, feature->points, static_cast<int32_t>(count) * 8)) return LAKE_ERR_POINTS;
  DecodeFloats(feature->points, static_cast<size_t>(count) * 2);

  if (!ReadI16(source, &count) || count < 0) return LAKE_ERR_POLYGON_COUNT;
  // A feature without triangles is valid. It takes no memory and gets a null pointer with a count
  // of 0.
  if (count == 0) {
    feature->triangles = nullptr;
    feature->triangle_count = 0;
    return 0;
  }
  if (!memory.Take(static_cast<size_t>(count) * sizeof(LAKE_POLYGON), true, triangles)) return LAKE_ERR_POLYGON_MEMORY;
  feature->triangles = static_cast<LAKE_POLYGON*>(triangles->Data());
  feature->triangle_count = count;
  // Indices refer to this feature's own points, not the model's vertices: with 4 points, only 0 to
  // 3 pass.
  if (!ReadAll(source, feature->triangles, static_cast<int32_t>(count) * 10) ||
      !DecodeTriangles(feature->triangles, count, feature->point_count))
    return LAKE_ERR_POLYGONS;
  return 0;
}
