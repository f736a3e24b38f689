// Benchmarks of the container reader: loading the directory of a container of 200 entries,
// finding, opening and reading one 4 KB entry of it, and listing a catalogue of N lures.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "data/data_container.h"
#include "data/record_file.h"
#include "datagen/byte_writer.h"
#include "datagen/container_writer.h"
#include "kits/dos/dos_path.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBenchDrive = 24;  // X:, out of the way of the program's own drives
constexpr int kEntries = 200;
constexpr int32_t kEntryBytes = 4096;
const char* const kPath = "X:\\BENCH.TCT";

// A 200-entry container of 4 KB texts in a fresh directory mapped as X:, removed at the end.
class BENCH_CONTAINER {
 public:
  BENCH_CONTAINER() {
    std::random_device random;
    root_ = fs::temp_directory_path() / ("tarnw-bench-container-" + std::to_string(random()));
    fs::create_directories(root_);
    DosMapDrive(kBenchDrive, root_.string());
    CONTAINER_WRITER writer;
    for (int i = 0; i < kEntries; ++i) {
      std::vector<uint8_t> data(kEntryBytes, static_cast<uint8_t>(i));
      std::string extension = i == 150 ? ".ONE" : ".TWT";
      writer.Add("TEXT" + std::to_string(i) + extension, std::move(data));
    }
    ok_ = writer.Write((root_ / "BENCH.TCT").string());
  }
  ~BENCH_CONTAINER() {
    DosMapDrive(kBenchDrive, "");
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  bool Ok() const { return ok_; }

 private:
  fs::path root_;
  bool ok_ = false;
};

// The lure list of an equipment catalogue of `lures` records (and as many rods besides), each a
// header and a 200-byte body, read the way the main window builds its list.
void BM_ListCatalogueLures(benchmark::State& state) {
  const int lures = static_cast<int>(state.range(0));
  std::random_device random;
  const fs::path root = fs::temp_directory_path() / ("tarnw-bench-catalogue-" + std::to_string(random()));
  fs::create_directories(root);
  DosMapDrive(kBenchDrive, root.string());
  CONTAINER_WRITER writer;
  for (int i = 0; i < lures; ++i) {
    const int16_t category = static_cast<int16_t>(i % 8);
    std::vector<uint8_t> lure = MakeRecordHeader(REC_LURE, 0, category, "Lure " + std::to_string(lures - i));
    std::vector<uint8_t> rod = MakeRecordHeader(REC_ROD, 0, 0, "Rod " + std::to_string(i));
    lure.resize(lure.size() + 200, 0);
    rod.resize(rod.size() + 200, 0);
    writer.Add("LURE" + std::to_string(i) + ".LUR", std::move(lure));
    writer.Add("ROD" + std::to_string(i) + ".ROD", std::move(rod));
  }
  const bool written = writer.Write((root / "CATALOG.TCE").string());
  {
    DATA_CONTAINER catalogue("X:\\CATALOG.TCE");
    g_program.containers[CONTAINER_EQUIPMENT] = &catalogue;
    for (auto _ : state) {
      int32_t count = 0;
      RECORD_LIST_ENTRY* list = nullptr;
      ListRecordFiles("", "", ".LUR", REC_LURE, lures, &count, &list);
      delete[] list;
      if (!written || count != lures) {
        state.SkipWithError("the catalogue does not list");
        break;
      }
    }
    g_program.containers[CONTAINER_EQUIPMENT] = nullptr;
  }
  DosMapDrive(kBenchDrive, "");
  std::error_code ec;
  fs::remove_all(root, ec);
}
BENCHMARK(BM_ListCatalogueLures)->Arg(40)->Arg(160)->Arg(640);

void BM_ContainerLoadDirectory(benchmark::State& state) {
  BENCH_CONTAINER files;
  for (auto _ : state) {
    DATA_CONTAINER container(kPath);
    if (container.Status() != CONTAINER_READY) {
      state.SkipWithError("the container does not load");
      break;
    }
    benchmark::DoNotOptimize(container.EntryCount());
  }
}
BENCHMARK(BM_ContainerLoadDirectory);

void BM_ContainerFindAndReadEntry(benchmark::State& state) {
  BENCH_CONTAINER files;
  DATA_CONTAINER container(kPath);
  std::vector<uint8_t> buffer(kEntryBytes);
  char name[CONTAINER_NAME_SIZE];
  for (auto _ : state) {
    if (!files.Ok() || container.FindFirst("*.ONE", name) != 0 || container.OpenEntry(name, "rb") == nullptr) {
      state.SkipWithError("the entry is not found");
      break;
    }
    benchmark::DoNotOptimize(container.ReadEntry(buffer.data(), kEntryBytes, 1));
    container.CloseEntry();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kEntryBytes);
}
BENCHMARK(BM_ContainerFindAndReadEntry);

}  // namespace
