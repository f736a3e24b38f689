// Fuzz target of the storage reader: any bytes as a storage file; when it opens, every
// directory reachable from the root is listed and entered once, every object read in pieces
// and as strings, and the help and image lookups run over the ids and names found.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "datagen/byte_writer.h"
#include "fuzz/fuzz_drive.h"
#include "kits/toolkit/toolkit_storage.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFuzzDrive = 25;  // Y:, out of the way of the program's own drives
// Bounds on the walk. A directory that lists itself, or many directories that list the same
// ones, are entered once each; without that one input of a few kilobytes could make the walk
// read the same directories millions of times.
constexpr int kMaxDepth = 4;
constexpr size_t kMaxEntries = 64;
constexpr size_t kMaxDirectories = 32;
constexpr size_t kMaxHelpLookups = 16;

const fs::path& FuzzRoot() { return FuzzDrive("storage", kFuzzDrive); }

void ReadObject(UI_STORAGE* storage, const std::string& name) {
  TOOLKIT_STORAGE_OBJECT object = storage->OpenObject(name);
  if (object.Error() != STORAGE_ERR_NONE) return;
  uint8_t buffer[300];
  uint32_t rounds = 0;
  while (object.Transfer(buffer, 1 + rounds % sizeof(buffer)) > 0 && ++rounds < 64) {}
  object.Seek(object.Size() > 3 ? object.Size() - 3 : 0);
  object.Transfer(buffer, sizeof(buffer));
  object.Seek(0);
  std::string text;
  for (int i = 0; i < 3 && object.LoadString(&text); ++i) {}
}

// What one input's walk has done already.
struct WALK {
  std::set<uint32_t> directories;  // inodes entered
  std::set<int16_t> help_ids;      // contexts looked up
};

void Walk(UI_STORAGE* storage, const std::string& path, int depth, WALK* walk) {
  if (depth > kMaxDepth || storage->ChangeDirectory(path) != STORAGE_ERR_NONE) return;
  std::vector<STORAGE_ENTRY> entries = storage->ListDirectory();
  if (entries.size() > kMaxEntries) entries.resize(kMaxEntries);
  std::vector<std::string> children;
  for (const STORAGE_ENTRY& entry : entries) {
    if (walk->help_ids.size() < kMaxHelpLookups && walk->help_ids.insert(entry.object_id).second) {
      std::string title, text;
      ToolkitStorageLoadHelp(storage, entry.object_id, &title, &text);
    }
    int32_t width = 0, height = 0;
    std::vector<uint8_t> pixels;
    ToolkitStorageLoadImage(storage, path == "~" ? "" : path, entry.name, &width, &height, &pixels);
    if (entry.name.empty() || entry.name == "." || entry.name == ".." || entry.name.find('~') != std::string::npos)
      continue;
    const std::string child = (path == "~" ? path : path + "~") + entry.name;
    ReadObject(storage, child);
    if (walk->directories.size() < kMaxDirectories && walk->directories.insert(entry.inode).second)
      children.push_back(child);
  }
  for (const std::string& child : children) Walk(storage, child, depth + 1, walk);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& root = FuzzRoot();
  if (!WriteHostFile((root / "FUZZ.TWD").string(), std::vector<uint8_t>(data, data + size))) return 0;
  int32_t error = 0;
  UI_STORAGE* storage = ToolkitStorageOpen("Y:\\FUZZ.TWD", STORAGE_READ, &error);
  if (error == STORAGE_ERR_NONE) {
    WALK walk;
    walk.directories.insert(0);  // the root
    Walk(storage, "~", 0, &walk);
    storage->ChangeDirectory("..~..");
    ReadObject(storage, "~UI_HELP~..");
  }
  ToolkitStorageClose(storage);
  return 0;
}
