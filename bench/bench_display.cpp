// Benchmarks of the display's hot paths, each reported beside a plain memcpy of the same
// bytes timed in the same run (the counter "x_memcpy" is the ratio): the whole work bitmap
// to the screen, a masked page-to-work copy of 203 x 220, a full-screen polygon fill, 80
// characters of text, and the 8-bit screen's conversion to 32-bit texture pixels.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/bench_fixture.h"
#include "kits/gfx/gfx_draw.h"
#include "kits/gfx/gfx_shape.h"
#include "kits/host/screen_convert.h"
#include "platform/display_device.h"

namespace {

DISPLAY_DEVICE& Display() {
  static DISPLAY_DEVICE* display = OpenBenchDisplay().release();
  return *display;
}

// Runs `body` in the benchmark loop and reports its time as a multiple of memcpy's: of one
// block ("x_memcpy") and of rows of `row` bytes ("x_row_memcpy"), since large single copies
// take another path in the C library.
template <typename BODY>
void Measure(benchmark::State& state, size_t bytes, size_t row, BODY body) {
  const double block = BenchMemcpySeconds(bytes);
  const double rows = BenchMemcpySeconds(bytes, row);
  const double each = BenchMeasure(state, block, body);
  state.counters["x_row_memcpy"] = each / rows;
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

void BM_WorkToScreen(benchmark::State& state) {
  DISPLAY_DEVICE& d = Display();
  Measure(state, 640 * 480, 640, [&] { d.CopyWorkToScreenDirect(0, 0, 639, 479, nullptr); });
}
BENCHMARK(BM_WorkToScreen);

void BM_MaskedPageToWork(benchmark::State& state) {
  DISPLAY_DEVICE& d = Display();
  Measure(state, 203 * 220, 203, [&] { d.CopyPageToWorkMasked(0, 0, 0, 0, 100, 100, 302, 319, 203, 0); });
}
BENCHMARK(BM_MaskedPageToWork);

void BM_FullScreenPolygon(benchmark::State& state) {
  DISPLAY_DEVICE& d = Display();
  const GFX_POINT screen[] = {{0, 0}, {640, 0}, {640, 480}, {0, 480}};
  d.SelectWorkBitmap();
  Measure(state, 640 * 480, 640, [&] {
    d.SetColour(9);
    d.DrawFigure(4, screen, 1);
  });
  d.SelectScreen();
}
BENCHMARK(BM_FullScreenPolygon);

void BM_Text80(benchmark::State& state) {
  DISPLAY_DEVICE& d = Display();
  const char* text = "The quick brown fox jumps over the lazy dog while the bass bite at dusk 0123456";
  d.SelectWorkBitmap();
  d.SelectWorkFont(1);
  const size_t bytes = static_cast<size_t>(GfxTextWidth(text, -1)) * 15;
  Measure(state, bytes, bytes / 15, [&] { d.DrawWorkText(0, 100, text, 1); });
  d.SelectScreen();
}
BENCHMARK(BM_Text80);

// The host's present path: the SDL backend's own conversion of the 8-bit screen.
void BM_ScreenToTexture(benchmark::State& state) {
  std::vector<uint8_t> screen(640 * 480);
  for (size_t i = 0; i < screen.size(); ++i) screen[i] = static_cast<uint8_t>(i * 31);
  std::vector<uint32_t> texture(640 * 480);
  uint8_t palette[256 * 3];
  for (int i = 0; i < 256 * 3; ++i) palette[i] = static_cast<uint8_t>(i / 3);
  uint32_t lookup[256];
  HostBuildPaletteLookup(palette, lookup);
  Measure(state, 640 * 480, 640, [&] {
    HostConvertScreen(screen.data(), 640, 480, 640, lookup, texture.data(), 640 * 4);
    benchmark::DoNotOptimize(texture.data());
  });
}
BENCHMARK(BM_ScreenToTexture);

}  // namespace
