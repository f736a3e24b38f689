// The help system: the help storage, the one help window and the filling of its title and
// text for a context.
#include "platform/help/help_viewer.h"

#include <cstring>
#include <limits>
#include <string>

#include "kits/toolkit/lists/toolkit_scroll_bar.h"
#include "kits/toolkit/lists/toolkit_text.h"
#include "kits/toolkit/toolkit_storage.h"
#include "kits/toolkit/toolkit_title.h"
#include "kits/toolkit/toolkit_window.h"
#include "platform/display_device.h"
#include "platform/help/plain_palette_map.h"
#include "platform/window_objects/custom_button.h"

const char* const HELP_NO_TOPIC_TITLE = "No Help";
const char* const HELP_NO_TOPIC_TEXT = "No help available at this point.";

// The help window tells its viewer when it goes, since a window manager deletes every window
// still in its list when it ends, whatever its flags say.
class HELP_VIEWER::HELP_WINDOW : public UIW_WINDOW {
 public:
  HELP_WINDOW(HELP_VIEWER* viewer, int32_t left, int32_t top)
      : UIW_WINDOW(left, top, HELP_WINDOW_WIDTH, HELP_WINDOW_HEIGHT, WOF_PIXEL_UNITS | WOF_BORDER, 0x1D0, 0),
        viewer_(viewer) {}
  ~HELP_WINDOW() override {
    if (viewer_ != nullptr) viewer_->WindowGone();
  }
  // The viewer deletes the window itself.
  void Release() { viewer_ = nullptr; }
  // The button Enter presses wherever the focus is.
  void SetDefaultButton(TOOLKIT_BUTTON* button) { default_button_ = button; }

  int32_t HandleEvent(TOOLKIT_EVENT& event) override {
    // OK is the window's default button: Enter closes the window even while the text, which
    // only scrolls, has the focus.
    if (event.type == DEV_KEYBOARD && (event.raw_code & 0xFF) == 13 && default_button_ != nullptr &&
        Current() != default_button_) {
      default_button_->Press(event);
      return event.type;
    }
    return UIW_WINDOW::HandleEvent(event);
  }

 private:
  HELP_VIEWER* viewer_;
  TOOLKIT_BUTTON* default_button_ = nullptr;
};

namespace {

void SetTexts(TOOLKIT_TITLE* title, TOOLKIT_TEXT* text, const char* title_text, const char* body) {
  ToolkitTitleSet(title, title_text);
  ToolkitTextSet(text, body, static_cast<int32_t>(std::strlen(body)) + 1);
}

}  // namespace

HELP_VIEWER::HELP_VIEWER(const char* help_file, TOOLKIT_WINDOW_MANAGER* windows, int32_t default_context)
    : default_context_(default_context) {
  (void)windows;
  if (help_file != nullptr) {
    int32_t error = STORAGE_ERR_NONE;
    storage_ = ToolkitStorageOpen(help_file, STORAGE_READ, &error);
    if (error != STORAGE_ERR_NONE || storage_->Error() != STORAGE_ERR_NONE) {
      ToolkitStorageClose(storage_);
      storage_ = nullptr;
    }
  }

  const int32_t screen_width = g_toolkit.display != nullptr ? g_toolkit.display->columns : 640;
  const int32_t screen_height = g_toolkit.display != nullptr ? g_toolkit.display->lines : 480;
  window_ = new HELP_WINDOW(this, (screen_width - HELP_WINDOW_WIDTH) / 2, (screen_height - HELP_WINDOW_HEIGHT) / 2);

  auto* system_button = new TOOLKIT_SYSTEM_BUTTON(0x40, 0);
  system_button->AddItem(new TOOLKIT_POPUP_ITEM("&Close", MNIF_NO_ACTION, 0x40, 0, nullptr, 0));
  system_button->palette_map = PLAIN_PALETTE_MAP;
  title_ = new TOOLKIT_TITLE(HELP_NO_TOPIC_TITLE, 5);
  title_->palette_map = PLAIN_PALETTE_MAP;
  // No length limit: the topics that replace the fixed text are far longer.
  text_ = new TOOLKIT_TEXT(9, 8, 442, 209, HELP_NO_TOPIC_TEXT, -1, 0, 0x54, nullptr);
  text_->Add(new TOOLKIT_SCROLL_BAR(0, 0, 0, 0, SBF_VERTICAL, 0x224));
  text_->palette_map = PLAIN_PALETTE_MAP;
  auto* ok = new CUSTOM_BUTTON(345, 223, 105, 25, "~OK", 0x200, 0x41, nullptr, EVT_CLOSE, nullptr);

  window_->Add(system_button);
  window_->Add(title_);
  window_->Add(text_);
  window_->Add(ok);
  window_->SetDefaultButton(ok);
}

HELP_VIEWER::~HELP_VIEWER() {
  if (window_ != nullptr) {
    window_->Release();
    TOOLKIT_WINDOW_MANAGER* windows = g_toolkit.window_manager;
    if (windows != nullptr && windows->Contains(window_)) windows->Subtract(window_);
  }
  ToolkitStorageClose(storage_);
  storage_ = nullptr;
  delete window_;
  window_ = nullptr;
}

UIW_WINDOW* HELP_VIEWER::Window() const { return window_; }

void HELP_VIEWER::WindowGone() {
  window_ = nullptr;
  title_ = nullptr;
  text_ = nullptr;
}

void HELP_VIEWER::ShowTopic(TOOLKIT_WINDOW_MANAGER* windows, int32_t context) {
  if (windows == nullptr || window_ == nullptr) return;
  if (context == 0) context = default_context_;

  // Without a help file every topic is missing: the window still opens with its fixed texts.
  std::string title, text;
  const bool in_range =
      context >= std::numeric_limits<int16_t>::min() && context <= std::numeric_limits<int16_t>::max();
  if (storage_ != nullptr && in_range &&
      ToolkitStorageLoadHelp(storage_, static_cast<int16_t>(context), &title, &text)) {
    SetTexts(title_, text_, title.c_str(), text.c_str());
  } else {
    SetTexts(title_, text_, HELP_NO_TOPIC_TITLE, HELP_NO_TOPIC_TEXT);
  }

  window_->advanced_flags |= WOAF_MODAL;
  windows->Add(window_);
  if ((window_->status & WOS_MINIMISED) != 0) {
    TOOLKIT_EVENT restore(EVT_RESTORE);
    restore.raw_code = 1;
    window_->HandleEvent(restore);
  }
}
