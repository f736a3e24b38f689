// Benchmarks of the toolkit: events a second through Put, Get and the window manager into
// the main window, and the processor share of the main loop sitting idle for 10 seconds
// of wall time (the counter "cpu_percent", which must stay under 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <thread>

#include "frame/app_window_manager.h"
#include "frame/command_dispatch.h"
#include "frame/main_window.h"
#include "kits/host/headless/headless_backend.h"
#include "platform/ambient_device.h"
#include "platform/display_device.h"

namespace {

// The headless host, sleeping for real while the program waits, as a window would.
class SLEEPING_HOST : public HEADLESS_BACKEND {
 public:
  explicit SLEEPING_HOST(const HOST_SETTINGS& settings) : HEADLESS_BACKEND(settings, {}) {}
  void WaitForInput(uint32_t max_ms) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(max_ms));
    AdvanceMicroseconds(static_cast<uint64_t>(max_ms) * 1000);
  }
};

// A display, an event manager with the clock device, the window manager and the main window.
struct PROGRAM {
  explicit PROGRAM(bool sleeping) {
    HOST_SETTINGS settings;
    settings.backend = "headless";
    std::unique_ptr<HOST_BACKEND> host;
    if (sleeping) {
      host = std::make_unique<SLEEPING_HOST>(settings);
    } else {
      host = std::make_unique<HEADLESS_BACKEND>(settings, std::vector<SCRIPT_ACTION>{});
    }
    previous = HostReplace(std::move(host));
    display = std::make_unique<DISPLAY_DEVICE>(0x113, 0);
    g_program.display = display.get();
    events = std::make_unique<TOOLKIT_EVENT_MANAGER>(display.get(), 100);
    events->Add(new AMBIENT_DEVICE(DEV_STATE_ON));
    windows = std::make_unique<APP_WINDOW_MANAGER>(display.get(), events.get());
    main_window = new MAIN_WINDOW(nullptr, nullptr, nullptr);
    windows->Add(main_window);
    windows->main_screen_id = main_window->screen_id;
  }
  ~PROGRAM() {
    windows.reset();
    events.reset();
    g_program.display = nullptr;
    display.reset();
    HostReplace(std::move(previous));
  }
  std::unique_ptr<HOST_BACKEND> previous;
  std::unique_ptr<DISPLAY_DEVICE> display;
  std::unique_ptr<TOOLKIT_EVENT_MANAGER> events;
  std::unique_ptr<APP_WINDOW_MANAGER> windows;
  MAIN_WINDOW* main_window = nullptr;
};

void BM_EventThroughput(benchmark::State& state) {
  PROGRAM program(false);
  TOOLKIT_EVENT event;
  int64_t count = 0;
  for (auto _ : state) {
    // A command the main window acts on, a routed value without a handler, a key stroke.
    program.events->Put(TOOLKIT_EVENT(CMD_QUEUE_MARKER), QUEUE_PUT_BACK);
    program.events->Put(TOOLKIT_EVENT(10010), QUEUE_PUT_BACK);
    TOOLKIT_EVENT key(DEV_KEYBOARD);
    key.raw_code = 0x1E61;
    program.events->Put(key, QUEUE_PUT_BACK);
    while (program.events->Get(&event, QUEUE_GET_NO_WAIT) != EVT_UNHANDLED) {
      benchmark::DoNotOptimize(program.windows->HandleEvent(event));
      ++count;
    }
  }
  state.SetItemsProcessed(count);
}
BENCHMARK(BM_EventThroughput);

void BM_IdleMainLoop(benchmark::State& state) {
  PROGRAM program(true);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpu_start = std::clock();
    TOOLKIT_EVENT event;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
      program.events->Get(&event, QUEUE_GET_WAIT);
      program.windows->HandleEvent(event);
    }
    const double cpu = static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
  }
}
BENCHMARK(BM_IdleMainLoop)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
