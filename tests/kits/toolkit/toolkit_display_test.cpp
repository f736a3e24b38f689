// The toolkit over a display of its own, without the program: the regions the window
// manager gives, the slots its windows draw through, and a display of defaults only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/lists/toolkit_list.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_title.h"
#include "kits/toolkit/toolkit_window.h"
#include "kits/toolkit/toolkit_window_manager.h"

namespace {

// A 320 x 200 display that notes the regions it is given and the texts it is asked to draw.
class RECORDING_DISPLAY : public TOOLKIT_DISPLAY {
 public:
  RECORDING_DISPLAY() {
    installed = 1;
    columns = 320;
    lines = 200;
    cell_width = 8;
    cell_height = 20;
  }
  void AddScreenRegion(int32_t screen_id, int32_t left, int32_t top, int32_t right, int32_t bottom) override {
    regions.push_back(std::to_string(screen_id) + ": " + std::to_string(left) + "," + std::to_string(top) + " " +
                      std::to_string(right) + "," + std::to_string(bottom));
  }
  void DrawText(int32_t screen_id, int32_t, int32_t, const char* text, const TOOLKIT_PALETTE*, int32_t, int32_t,
                int32_t, const TOOLKIT_RECT*, int32_t font_word) override {
    const bool marks = (font_word & TOOLKIT_FONT_NO_HOTKEY) == 0;
    texts.push_back(std::to_string(screen_id) + " " + text + (marks ? " (hot keys)" : ""));
  }
  int32_t MeasureTextHeight(const char*, int32_t) override { return 14; }
  int32_t MeasureTextWidth(const char* text, int32_t) override {
    return 8 * static_cast<int32_t>(std::string(text).size());
  }

  std::vector<std::string> regions;
  std::vector<std::string> texts;
};

UIW_WINDOW* TitledWindow(const char* title, int32_t left, int32_t top) {
  auto* window = new UIW_WINDOW(left, top, 100, 80, WOF_PIXEL_UNITS | WOF_BORDER, 0, 0);
  window->Add(new TOOLKIT_TITLE(title, 0));
  return window;
}

TEST(ToolkitDisplayTest, WindowsGetTheirRegionsBackToFrontAndDrawOnTheirOwnScreenIds) {
  RECORDING_DISPLAY display;
  TOOLKIT_EVENT_MANAGER events(&display, 100);
  TOOLKIT_WINDOW_MANAGER windows(&display, &events, nullptr);
  EXPECT_EQ(g_toolkit.display, &display);
  windows.Add(TitledWindow("Back", 10, 10));
  EXPECT_EQ(display.regions, (std::vector<std::string>{"0: 0,0 319,199", "1: 10,10 109,89"}));
  display.regions.clear();
  display.texts.clear();
  windows.Add(TitledWindow("Front", 60, 40));
  EXPECT_EQ(display.regions, (std::vector<std::string>{"0: 0,0 319,199", "1: 10,10 109,89", "2: 60,40 159,119"}));
  // The back window is redrawn as no longer current, then the new one; titles show no marks.
  EXPECT_EQ(display.texts, (std::vector<std::string>{"1 Back", "2 Front"}));
}

TEST(ToolkitDisplayTest, ADisplayOfDefaultsOnlyStillRunsTheWindows) {
  TOOLKIT_DISPLAY display;
  display.columns = 640;
  display.lines = 480;
  TOOLKIT_EVENT_MANAGER events(&display, 100);
  TOOLKIT_WINDOW_MANAGER windows(&display, &events, nullptr);
  auto* window = new UIW_WINDOW(0, 0, 300, 200, WOF_PIXEL_UNITS | WOF_BORDER, 0, 0);
  auto* list = new TOOLKIT_VERTICAL_LIST(10, 10, 200, 150, nullptr, 0, WOF_PIXEL_UNITS | WOF_BORDER, 0);
  for (const char* text : {"one", "two", "three"}) {
    list->Add(new TOOLKIT_STRING(0, 0, 40, text, 100, 0, WOF_BORDER | WOF_LIST_ITEM, nullptr));
  }
  window->Add(list);
  windows.Add(window);
  EXPECT_EQ(window->true_region.right, 299);
  EXPECT_GT(list->VisibleRows(), 1);  // rows of the toolkit's own line height, as nothing is measured
  TOOLKIT_EVENT down(DEV_KEYBOARD);
  down.raw_code = 0x5000;  // Down
  windows.HandleEvent(down);
  EXPECT_EQ(list->CurrentIndex(), 1);
}

}  // namespace
