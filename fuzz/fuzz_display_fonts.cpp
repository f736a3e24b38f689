// Fuzz target of the display's fonts: the input is split at FUZZ_FONT_SEPARATOR into the
// four entries of the font table (an empty part leaves its entry out), written as the font
// container; the display then loads them, builds its width table from font 1, measures
// every code with every font and draws hot-keyed texts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/data_container.h"
#include "datagen/container_writer.h"
#include "datagen/reader_seeds.h"
#include "fuzz/fuzz_drive.h"
#include "kits/host/headless/headless_backend.h"
#include "platform/display_device.h"
#include "platform/font_table.h"
#include "platform/program_state.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFuzzDrive = 25;  // Y:, out of the way of the program's own drives
constexpr int32_t kDisplayMode = 0x113;
constexpr int kTableFonts = 4;

// The parts of the input between separators, at most kTableFonts of them.
std::vector<std::vector<uint8_t>> SplitFonts(const uint8_t* data, size_t size) {
  const std::string separator(FUZZ_FONT_SEPARATOR);
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::vector<uint8_t>> parts;
  size_t start = 0;
  while (parts.size() < kTableFonts) {
    size_t end = input.find(separator, start);
    if (parts.size() + 1 == kTableFonts || end == std::string::npos) end = input.size();
    parts.emplace_back(input.begin() + static_cast<std::ptrdiff_t>(start),
                       input.begin() + static_cast<std::ptrdiff_t>(end));
    if (end == input.size()) break;
    start = end + separator.size();
  }
  return parts;
}

void UseFonts(DISPLAY_DEVICE* display) {
  char codes[256];
  for (int i = 0; i < 255; ++i) codes[i] = static_cast<char>(i + 1);
  codes[255] = '\0';
  const int8_t* widths = display->CharWidths();
  if (widths[0] != 0) std::abort();
  // The four table fonts, an empty row and a number past the table.
  for (int32_t font : {0, 1, 2, 3, 4, DISPLAY_FONT_COUNT}) {
    display->MeasureTextHeight("x", font);
    display->MeasureTextWidth(codes, font | DISPLAY_FONT_NO_HOTKEY);
    for (int32_t word : {font, font | DISPLAY_FONT_NO_HOTKEY}) {
      display->MeasureTextWidth("&Open ~x &&", word);
      // The glyphs themselves are the font target's; here the hot-key underline, which
      // takes its width from the table.
      display->DrawText(1, 100, 90, "O&K", display->black_palette, -1, 0, 1, nullptr, word);
      display->DrawText(1, -3, 10 + font * 8, "&\xFE\x80", display->white_palette, 2, 0, 0, nullptr, word);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path& root = []() -> const fs::path& {
    HOST_SETTINGS settings;
    settings.backend = "headless";
    // A small screen: the display fills it on every start.
    settings.screen_width = 160;
    settings.screen_height = 120;
    HostReplace(std::make_unique<HEADLESS_BACKEND>(settings, std::vector<SCRIPT_ACTION>{}));
    return FuzzDrive("fonts", kFuzzDrive);
  }();
  if (size > (1u << 20)) return 0;
  CONTAINER_WRITER writer;
  const std::vector<std::vector<uint8_t>> parts = SplitFonts(data, size);
  for (size_t n = 0; n < parts.size(); ++n)
    if (!parts[n].empty()) writer.Add(g_font_table[n].name, parts[n]);
  if (!writer.Write((root / FONT_CONTAINER_NAME).string())) return 0;
  DATA_CONTAINER container(std::string("Y:\\") + FONT_CONTAINER_NAME);
  if (container.Status() != CONTAINER_READY) return 0;
  g_program.containers[CONTAINER_FONTS] = &container;
  {
    DISPLAY_DEVICE display(kDisplayMode, 0);
    if (display.installed == 1) UseFonts(&display);
  }
  g_program.containers[CONTAINER_FONTS] = nullptr;
  return 0;
}
