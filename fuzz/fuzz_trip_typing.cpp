// Fuzz target of what the player types in the trip set-up: the first byte chooses the luck,
// the level and the answers to the overwrite question, the first line is typed into the
// Edit Time dialog's field and each further line into the Edit Angler dialog before its OK.
// After every input: no file outside ANGLERS, every angler file has a valid name and reads
// back as listed, and the list names no file that is not there.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/record_file.h"
#include "data/trip_state.h"
#include "frame/app_window_manager.h"
#include "frame/command_dispatch.h"
#include "frame/main_window.h"
#include "fuzz/fuzz_drive.h"
#include "kits/host/headless/headless_backend.h"
#include "kits/toolkit/controls/toolkit_button.h"
#include "kits/toolkit/toolkit_device.h"
#include "platform/display_device.h"
#include "platform/program_state.h"
#include "platform/window_objects/custom_combo_box.h"
#include "screens/angler_dialog.h"
#include "screens/time_dialog.h"
#include "screens/trip_setup.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFuzzDrive = 24;  // X:

// Answers each question box in front with the next bit of the answers byte.
class ANSWERS : public TOOLKIT_DEVICE {
 public:
  ANSWERS() : TOOLKIT_DEVICE(97, DEV_STATE_ON) { installed = 1; }
  int32_t HandleEvent(const TOOLKIT_EVENT&) override { return state; }
  void Poll() override {
    auto* box =
        g_toolkit.window_manager != nullptr ? dynamic_cast<UIW_WINDOW*>(g_toolkit.window_manager->First()) : nullptr;
    if (box == nullptr || box->value == kAnswered) return;
    for (const TOOLKIT_WINDOW_OBJECT* child : box->Children()) {
      if (child->value != CMD_QUESTION_YES) continue;
      box->value = kAnswered;
      event_manager->Put(TOOLKIT_EVENT((bits & 1) != 0 ? CMD_QUESTION_YES : CMD_QUESTION_NO), QUEUE_PUT_BACK);
      bits >>= 1;
      return;
    }
  }
  uint32_t bits = 0;

 private:
  static constexpr int32_t kAnswered = 0x5A5A;
};

struct WORLD {
  fs::path root;
  std::unique_ptr<DISPLAY_DEVICE> display;
  std::unique_ptr<TOOLKIT_EVENT_MANAGER> events;
  ANSWERS* answers = nullptr;
};

WORLD& World() {
  static WORLD* world = [] {
    auto* w = new WORLD;
    HOST_SETTINGS settings;
    settings.backend = "headless";
    settings.time_limit_s = 0xFFFFFFFFu;
    HostReplace(std::make_unique<HEADLESS_BACKEND>(settings, std::vector<SCRIPT_ACTION>{}));
    w->root = FuzzDrive("typing", kFuzzDrive);
    g_program.run_path = "X:\\";
    w->display = std::make_unique<DISPLAY_DEVICE>(0x113, 0);
    g_program.display = w->display.get();
    w->events = std::make_unique<TOOLKIT_EVENT_MANAGER>(w->display.get(), 100);
    w->answers = new ANSWERS();
    w->events->Add(w->answers);
    InstallTripSetupDialogs();
    return w;
  }();
  return *world;
}

void WriteAngler(const fs::path& dir, const char* base, const char* name) {
  RECORD_FILE_HEADER header{};
  header.type = REC_ANGLER;
  std::snprintf(header.description, sizeof header.description, "%s", name);
  std::vector<uint8_t> bytes(ANGLER_FILE_SIZE, 0);
  EncodeRecordFileHeader(header, bytes.data());
  std::FILE* file = std::fopen((dir / (std::string(base) + ".ANG")).c_str(), "wb");
  if (file == nullptr) std::abort();
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

void Fail(const std::string& why) {
  std::fprintf(stderr, "fuzz_trip_typing: %s\n", why.c_str());
  std::abort();
}

// Every file the dialogs left: only under ANGLERS, valid names, each reading back as listed.
void Check(const WORLD& w, const MAIN_WINDOW& main) {
  for (const auto& entry : fs::recursive_directory_iterator(w.root)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), w.root);
    if (relative.begin()->string() != "ANGLERS") Fail("a file outside ANGLERS: " + relative.string());
    const std::string name = entry.path().filename().string();
    const size_t dot = name.find('.');
    const std::string base = name.substr(0, dot);
    if (dot == std::string::npos || name.substr(dot) != ".ANG" || !IsValidBaseName(base.c_str())) {
      Fail("an angler file with a bad name: " + name);
    }
    TRIP_STATE reader(0, nullptr, 0, nullptr);
    std::snprintf(reader.angler.base, sizeof reader.angler.base, "%s", base.c_str());
    if (reader.LoadAngler() == 0) Fail("an angler file that does not read back: " + name);
    const int32_t listed = FindRecordListEntry(base.c_str(), main.anglers.count, main.anglers.entries, 2);
    if (listed < 0 || std::string(main.anglers.entries[listed].description) != reader.angler.name) {
      Fail("an angler file the list does not name as it is: " + name);
    }
  }
  for (int32_t i = 0; i < main.anglers.count; ++i) {
    const std::string file = std::string(main.anglers.entries[i].base) + ".ANG";
    if (!fs::exists(w.root / "ANGLERS" / file)) Fail("a listed angler without its file: " + file);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WORLD& w = World();
  if (size < 1) return 0;
  std::error_code ec;
  fs::remove_all(w.root / "ANGLERS", ec);
  fs::create_directories(w.root / "ANGLERS");
  WriteAngler(w.root / "ANGLERS", "DEFAULT_", "DEFAULT ANGLER");
  WriteAngler(w.root / "ANGLERS", "JOE_SMIT", "Joe Smith");
  w.answers->bits = data[0];
  std::vector<std::string> lines(1);
  for (size_t i = 1; i < size && lines.size() < 9; ++i) {
    if (data[i] == '\n') {
      lines.emplace_back();
    } else {
      lines.back().push_back(static_cast<char>(data[i]));
    }
  }

  auto windows = std::make_unique<APP_WINDOW_MANAGER>(w.display.get(), w.events.get());
  auto* main = new MAIN_WINDOW(nullptr, nullptr, nullptr);
  windows->Add(main);
  windows->main_screen_id = main->screen_id;

  // The time field: any text is either a time that formats and reads back, or refused.
  if (main->OpenWindowDirect(WIN_EDIT_TIME)) {
    auto* dialog = dynamic_cast<TIME_DIALOG*>(windows->First());
    dialog->field->DataSet(lines[0].c_str());
    TOOLKIT_EVENT ok(CMD_TIME_OK);
    dialog->HandleEvent(ok);
    const TOOLKIT_TIME time = ToolkitTimeParse(lines[0].c_str());
    if (time != TOOLKIT_TIME_NONE) {
      char text[32];
      ToolkitTimeFormat(time, 144, text, sizeof text);
      if (ToolkitTimeParse(text) != time) Fail("a time that does not read back: " + lines[0]);
    }
  }
  while (windows->First() != main) windows->CloseWindow(windows->First());

  // The anglers: each further line is a name typed before OK.
  for (size_t n = 1; n < lines.size(); ++n) {
    if (!main->OpenWindowDirect(WIN_EDIT_ANGLER)) break;
    auto* dialog = dynamic_cast<ANGLER_DIALOG*>(windows->First());
    dialog->name_box->DataSet(lines[n].c_str());
    dialog->luck_buttons[(data[0] >> 4) % 3]->SetSelected(true);
    dialog->level_buttons[(data[0] >> 6) % 3]->SetSelected(true);
    TOOLKIT_EVENT ok(CMD_ANGLER_OK);
    dialog->HandleEvent(ok);
    while (windows->First() != main) windows->CloseWindow(windows->First());
    TOOLKIT_EVENT event;
    while (w.events->Get(&event, QUEUE_GET_NO_WAIT | QUEUE_GET_NO_POLL) != EVT_UNHANDLED) {}
    Check(w, *main);
  }
  windows.reset();
  return 0;
}
