// The benchmarks' shared fixture: the run directory's containers, the headless display and
// the memcpy reference.
#include "bench/bench_fixture.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "bench/bench_process.h"
#include "data/container_table.h"
#include "kits/dos/dos_path.h"
#include "kits/host/headless/headless_backend.h"

namespace {

// The display keeps the page specs it was made with.
PAGE_SPEC g_page_specs[DISPLAY_PAGE_COUNT] = {{640, 1391, 0}, {640, 430, 0}, {640, 400, 0}, {640, 480, 0},
                                              {640, 480, 0},  {640, 480, 0}, {202, 202, 0}};

}  // namespace

std::unique_ptr<DISPLAY_DEVICE> OpenBenchDisplay() {
  HOST_SETTINGS settings;
  settings.backend = "headless";
  // The headless backend goes in before the display is constructed, so the display comes up on it.
  HostReplace(std::make_unique<HEADLESS_BACKEND>(settings, std::vector<SCRIPT_ACTION>{}));
  auto display = std::make_unique<DISPLAY_DEVICE>(0x113, 0);
  display->CreateWorkBitmap();
  display->CreatePages(DISPLAY_PAGE_COUNT, g_page_specs);
  return display;
}

BENCH_GAME::BENCH_GAME(int32_t count) {
  const std::string game = BenchGameDirectory(&error);
  if (game.empty()) return;
  // The mapping comes first because the container paths below start with G:.
  DosMapDrive(7, game);
  for (int32_t n = 1; n <= std::min(count, 6); ++n) {
    containers[n] = std::make_unique<DATA_CONTAINER>("G:\\" + ContainerDosPath(n, ""));
    // g_program gets raw pointers while this object keeps ownership, so it must outlive their use.
    // Slot 0 stays empty: indexes run from 1 to 6.
    g_program.containers[n] = containers[n].get();
    if (n <= 4) g_program.palette_buffers[n] = buffers[n];
  }
  display = OpenBenchDisplay();
  g_program.display = display.get();
}

double BenchMemcpySeconds(size_t bytes, size_t chunk, int rounds, int warm) {
  using CLOCK = std::chrono::steady_clock;
  if (chunk == 0 || chunk > bytes) chunk = bytes;
  // Copies about 256 MB in total, but at least 200 rounds: 307,200 bytes give 873 rounds, while
  // 2,500,000 would give 107 and so take 200. The inner max avoids dividing by zero.
  if (rounds <= 0) rounds = static_cast<int>(std::max<size_t>(200, (256u << 20) / std::max<size_t>(bytes, 1)));
  std::vector<uint8_t> from(bytes, 1), to(bytes, 2);
  const auto copy = [&] {
    // The last piece may be short: 100 bytes in chunks of 30 copy as 30, 30, 30 and 10.
    for (size_t at = 0; at < bytes; at += chunk)
      std::memcpy(to.data() + at, from.data() + at, std::min(chunk, bytes - at));
  };
  for (int i = 0; i < warm; ++i) copy();  // warm the caches
  const auto start = CLOCK::now();
  for (int i = 0; i < rounds; ++i) {
    copy();
    // Without these two barriers the compiler could drop copies whose result is never read.
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(CLOCK::now() - start).count() / rounds;
}
