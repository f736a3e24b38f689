// Photographs the program's own windows for review: the real frame brought up headless on a
// copy of the generated run directory, each window opened by key strokes and clicks and
// written as one PNG into gallery/ of the build tree, with what the picture must show checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config_file.h"
#include "data/data_container.h"
#include "datagen/storage_help.h"
#include "frame/app_window_manager.h"
#include "frame/command_dispatch.h"
#include "frame/credits_window.h"
#include "frame/game_messages.h"
#include "frame/main_window.h"
#include "frame/message_box.h"
#include "kits/toolkit/controls/toolkit_button.h"
#include "kits/toolkit/controls/toolkit_error.h"
#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/lists/toolkit_text.h"
#include "kits/toolkit/toolkit_storage.h"
#include "kits/toolkit/toolkit_test_fixture.h"
#include "platform/ambient_device.h"
#include "platform/display_device.h"
#include "platform/display_start.h"
#include "platform/help/error_report.h"
#include "platform/help/help_viewer.h"
#include "platform/keyboard_device.h"
#include "platform/mouse_device.h"
#include "platform/program_state.h"
#include "support/temp_drive.h"

namespace fs = std::filesystem;

namespace {

// A device type of its own, so no toolkit code mistakes the camera for a real device.
constexpr int32_t kCameraDeviceType = 90;
// Polls the camera waits for its window before it gives up and closes the front window.
constexpr int kCameraPatience = 400;

fs::path GalleryPath(const std::string& file) { return fs::path(TARNW_BINARY_DIR) / "gallery" / file; }

std::string WithoutMarks(const std::string& text) {
  std::string plain;
  for (char c : text) {
    if (c != '~' && c != '&') plain += c;
  }
  return plain;
}

// The window's button whose text (without hot-key marks) is `text`, or null.
TOOLKIT_BUTTON* FindButton(const UIW_WINDOW* window, const std::string& text) {
  for (TOOLKIT_WINDOW_OBJECT* child : window->Children()) {
    auto* button = dynamic_cast<TOOLKIT_BUTTON*>(child);
    if (button != nullptr && WithoutMarks(button->Text()) == text) return button;
  }
  return nullptr;
}

// The texts of the window's string fields, in their order.
std::vector<std::string> StringTexts(const UIW_WINDOW* window) {
  std::vector<std::string> texts;
  for (TOOLKIT_WINDOW_OBJECT* child : window->Children()) {
    if (auto* field = dynamic_cast<TOOLKIT_STRING*>(child)) texts.push_back(field->DataGet());
  }
  return texts;
}

// Polled after the input devices: once the front window carries the awaited title it takes
// the picture, then gives the answer, so windows that wait in a loop of their own can be
// photographed too. A window that never comes is closed for, so the test fails, not hangs.
class CAMERA_DEVICE : public TOOLKIT_DEVICE {
 public:
  using ANSWER = std::function<void(UIW_WINDOW* window)>;
  CAMERA_DEVICE() : TOOLKIT_DEVICE(kCameraDeviceType, DEV_STATE_ON) { installed = 1; }
  int32_t HandleEvent(const TOOLKIT_EVENT& event) override { return event.type; }
  void Poll() override {
    if (!armed_) return;
    auto* front =
        g_toolkit.window_manager != nullptr ? dynamic_cast<UIW_WINDOW*>(g_toolkit.window_manager->First()) : nullptr;
    if (front != nullptr && front->TitleText() == title_) {
      armed_ = false;
      shot_ = Host().SaveScreenshot(file_.string().c_str()) == 0;
      answer_(front);
    } else if (++polls_ > kCameraPatience) {
      armed_ = false;
      if (event_manager != nullptr) event_manager->Put(TOOLKIT_EVENT(EVT_CLOSE), QUEUE_PUT_BACK);
    }
  }
  // Waits for a front window titled `title`, photographs it into `file`, then answers.
  void Arm(const std::string& title, const fs::path& file, ANSWER answer) {
    title_ = title;
    file_ = file;
    answer_ = std::move(answer);
    armed_ = true;
    shot_ = false;
    polls_ = 0;
  }
  // True when the last awaited window came and was photographed.
  bool Shot() const { return shot_; }

 private:
  bool armed_ = false;
  bool shot_ = false;
  int polls_ = 0;
  std::string title_;
  fs::path file_;
  ANSWER answer_;
};

class WindowGalleryTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(GalleryPath(""));
    CopyRunDirectory();
    HOST_SETTINGS settings;
    settings.backend = "headless";
    auto host = std::make_unique<SCRIPTED_HOST>(settings);
    host_ = host.get();
    previous_host_ = HostReplace(std::move(host));
    saved_run_path_ = g_program.run_path;
    saved_install_path_ = g_program.install_path;
    g_program.run_path = "C:\\";

    // The configuration, the fonts and pictures, the display: start-up's order.
    int32_t display_code = 0, input = 0, sound = 0, port = 0, irq = 0, dma = 0;
    ASSERT_EQ(ReadConfiguration(&display_code, &input, &sound, &port, &irq, &dma, &g_options.sonar, &g_options.land,
                                &g_options.mouse, &g_options.sound_on, &g_options.background, &g_options.action,
                                &g_options.comments, &g_options.fishing, 1),
              0);
    OpenContainer(CONTAINER_FONTS, "TARNW.TCF");
    OpenContainer(CONTAINER_PICTURES, g_program.install_path + "SITES\\BO_OSTRL.TCI");
    char message[256];
    ASSERT_EQ(StartDisplaySteps(display_code, false, &display_, message, sizeof message), -1) << message;
    g_program.display = display_;
    ASSERT_EQ(FinishDisplaySteps(&display_), -1);

    // The event manager with its devices in start-up's polling order, the camera last.
    events_ = new TOOLKIT_EVENT_MANAGER(display_, 100);
    events_->Add(new KEYBOARD_DEVICE(DEV_STATE_ON));
    events_->Add(new MOUSE_DEVICE(DEV_STATE_ON, DEV_POINTER_ARROW));
    events_->Add(new AMBIENT_DEVICE(DEV_STATE_ON));
    camera_ = new CAMERA_DEVICE;
    events_->Add(camera_);
    g_toolkit.resources = ToolkitStorageOpen("tarnw.twd", STORAGE_READ);
    ASSERT_EQ(g_toolkit.resources->Error(), STORAGE_ERR_NONE);

    windows_ = new APP_WINDOW_MANAGER(display_, events_);
    main_ = new MAIN_WINDOW(nullptr, nullptr, nullptr);
    windows_->Add(main_);
    windows_->main_screen_id = main_->screen_id;
    ConnectFrameWindowBuilders();
    InstallErrorReport();
    help_ = new HELP_VIEWER("tarnw.twh", windows_, 1);
    g_toolkit.help_system = help_;
    ASSERT_NE(help_->Storage(), nullptr);

    // As after the intro: the colours faded in, and a New Trip request with no dialog to
    // open leaves the empty main window in mode 0.
    display_->HoldPalette();
    display_->SetFixedColours();
    display_->SetPalette(10, 236, g_program.palette_buffers[1] + 10);
    display_->FadePalette(1, 1, 0, 256, nullptr);
    events_->Put(TOOLKIT_EVENT(WIN_NEW_TRIP), QUEUE_PUT_BACK);
    Pump();
    ASSERT_EQ(main_->mode, MODE_NO_TRIP);
    ASSERT_EQ(windows_->First(), main_);
    std::vector<std::string> bar;
    for (const TOOLKIT_PULL_DOWN_ITEM* item : main_->menu_bar->Items()) bar.push_back(item->Text());
    ASSERT_EQ(bar, (std::vector<std::string>{"&Trip", "&Help"}));
  }

  void TearDown() override {
    // Start-up's shutdown order: storage, help, window manager, event manager, display.
    ToolkitStorageClose(g_toolkit.resources);
    g_toolkit.resources = nullptr;
    g_toolkit.help_system = nullptr;
    delete help_;
    g_toolkit.error_hook = nullptr;
    delete windows_;
    delete events_;
    delete display_;
    g_program.display = nullptr;
    for (int32_t i = 0; i < CommandRouteCount(); ++i) CommandRoutes()[i].handler = nullptr;
    SetWindowBuilder(WIN_ABOUT, nullptr);
    for (int number : {CONTAINER_FONTS, CONTAINER_PICTURES}) {
      delete g_program.containers[number];
      g_program.containers[number] = saved_containers_[number];
    }
    g_program.run_path = saved_run_path_;
    g_program.install_path = saved_install_path_;
    HostReplace(std::move(previous_host_));
  }

  // The generated run directory without the sound container, which no window here reads.
  void CopyRunDirectory() {
    const fs::path source(TARNW_GAME_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
      const fs::path to = drive_.Root() / fs::relative(entry.path(), source);
      if (entry.is_directory()) {
        fs::create_directories(to);
      } else if (entry.path().extension() != ".TCR" && entry.path().filename() != "TARNW") {
        fs::copy_file(entry.path(), to);
      }
    }
  }
  void OpenContainer(int number, const std::string& path) {
    saved_containers_[number] = g_program.containers[number];
    g_program.containers[number] = new DATA_CONTAINER(path.c_str());
    ASSERT_EQ(g_program.containers[number]->Status(), 0) << path;
  }

  // Hands every event to the window manager until the input and the queue stay empty.
  void Pump() {
    TOOLKIT_EVENT event;
    for (int guard = 0, idle = 0; guard < 5000 && idle < 3; ++guard) {
      if (events_->Get(&event, QUEUE_GET_NO_WAIT) == EVT_UNHANDLED) {
        ++idle;
      } else {
        idle = 0;
        windows_->HandleEvent(event);
      }
    }
  }
  // Lets the virtual clock run for `ms`, one clock step at a time, the events handled.
  void PassTime(int ms) {
    for (int t = 0; t < ms; t += 55) {
      host_->AdvanceMicroseconds(55000);
      Pump();
    }
  }
  void Keys(std::initializer_list<const char*> names) {
    for (const char* name : names) host_->Key(name);
  }
  // Queues a left click in the middle of an object.
  void Click(const TOOLKIT_WINDOW_OBJECT* object) {
    const int x = (object->true_region.left + object->true_region.right) / 2;
    const int y = (object->true_region.top + object->true_region.bottom) / 2;
    host_->Mouse(x, y, 0);
    host_->Mouse(x, y, 1);
    host_->Mouse(x, y, 0);
  }
  void ClickButton(const UIW_WINDOW* window, const std::string& text) {
    const TOOLKIT_BUTTON* button = FindButton(window, text);
    ASSERT_NE(button, nullptr) << "no button " << text << " in " << window->TitleText();
    Click(button);
  }
  UIW_WINDOW* Front() const { return dynamic_cast<UIW_WINDOW*>(windows_->First()); }
  std::string FrontTitle() const { return Front() != nullptr ? Front()->TitleText() : std::string("(none)"); }
  void Photograph(const std::string& file) {
    ASSERT_EQ(host_->SaveScreenshot(GalleryPath(file).string().c_str()), 0) << file;
  }
  uint64_t ScreenHash(const TOOLKIT_RECT& r) const {
    uint64_t hash = 1469598103934665603ull;
    for (int y = r.top; y <= r.bottom; ++y)
      for (int x = r.left; x <= r.right; ++x) {
        hash = (hash ^ display_->ScreenPort()->bitmap->rows[y][x]) * 1099511628211ull;
      }
    return hash;
  }

  TEMP_DRIVE drive_{3};  // C:, the drive the generated configuration names
  SCRIPTED_HOST* host_ = nullptr;
  std::unique_ptr<HOST_BACKEND> previous_host_;
  std::string saved_run_path_, saved_install_path_;
  DATA_CONTAINER* saved_containers_[CONTAINER_SOUNDS + 1] = {};
  DISPLAY_DEVICE* display_ = nullptr;
  TOOLKIT_EVENT_MANAGER* events_ = nullptr;
  CAMERA_DEVICE* camera_ = nullptr;
  APP_WINDOW_MANAGER* windows_ = nullptr;
  MAIN_WINDOW* main_ = nullptr;
  HELP_VIEWER* help_ = nullptr;
};

std::string GameTopicTitle(int16_t context) {
  for (const HELP_TOPIC& topic : GameHelpTopics()) {
    if (topic.context == context) return topic.title;
  }
  return "(no topic " + std::to_string(context) + ")";
}

TEST_F(WindowGalleryTest, HelpMenuEntriesShowTheirTopicsOneAfterTheOther) {
  // Each entry reuses the one help window, so the second and third show it again.
  const struct {
    const char* key;
    int16_t context;
    const char* file;
  } cases[] = {{"G", 2, "help_general.png"}, {"H", 1, "help_on_help.png"}, {"T", 35, "help_toolbar.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Keys({"Alt+H", c.key});
    Pump();
    ASSERT_EQ(FrontTitle(), GameTopicTitle(c.context));
    EXPECT_EQ(Front(), help_->Window());
    Photograph(c.file);
    ClickButton(Front(), "OK");
    Pump();
    EXPECT_EQ(windows_->First(), main_) << "the help window stays after OK";
  }
}

TEST_F(WindowGalleryTest, HelpScrolledToItsEndShowsWholeLinesAndEnterClosesIt) {
  Keys({"Alt+H", "T", "End"});
  Pump();
  ASSERT_EQ(FrontTitle(), GameTopicTitle(35));
  const TOOLKIT_TEXT* text = help_->Text();
  EXPECT_EQ(text->TopLine() + text->VisibleLines(), static_cast<int32_t>(text->Lines().size()));
  Photograph("help_toolbar_end.png");
  Keys({"Enter"});  // the text has the focus; OK is the window's default button
  Pump();
  EXPECT_EQ(windows_->First(), main_);
}

TEST_F(WindowGalleryTest, HelpWithoutItsFileShowsTheNoHelpWindow) {
  HELP_VIEWER missing("MISSING.TWH", windows_, 1);
  EXPECT_EQ(missing.Storage(), nullptr);
  missing.ShowTopic(windows_, 2);
  Pump();
  ASSERT_EQ(FrontTitle(), HELP_NO_TOPIC_TITLE);
  EXPECT_EQ(missing.Text()->Text(), HELP_NO_TOPIC_TEXT);
  Photograph("no_help.png");
}

TEST_F(WindowGalleryTest, AboutOpensCreditsWhoseSecondPictureAnimates) {
  Keys({"Alt+H", "A"});
  Pump();
  ASSERT_EQ(FrontTitle(), "About...");
  EXPECT_EQ(StringTexts(Front()), (std::vector<std::string>{"Zelko Tarnwick", "Version 1.00"}));
  Photograph("about.png");

  UIW_WINDOW* about = Front();
  ClickButton(about, "Credits");
  Pump();
  ASSERT_EQ(FrontTitle(), "Credits");
  auto* credits = dynamic_cast<CREDITS_WINDOW*>(Front());
  ASSERT_NE(credits, nullptr);
  EXPECT_TRUE(windows_->Contains(about)) << "the About box stays behind the Credits window";
  Photograph("credits_first.png");

  ClickButton(credits, "Next");
  Pump();
  ASSERT_EQ(credits->NextCount(), 1);
  const TOOLKIT_RECT picture = credits->PictureObject()->true_region;
  const TOOLKIT_RECT tile{picture.left + CREDITS_TILE_X, picture.top + CREDITS_TILE_Y,
                          picture.left + CREDITS_TILE_X + CREDITS_TILE_WIDTH - 1,
                          picture.top + CREDITS_TILE_Y + CREDITS_TILE_HEIGHT - 1};
  const uint64_t still = ScreenHash(tile);
  // The clock device's credits tick runs the animation; stop in the middle of a cycle.
  for (int step = 0; step < 400 && credits->PictureObject()->FrameCounter() != 20; ++step) PassTime(55);
  ASSERT_EQ(credits->PictureObject()->FrameCounter(), 20) << "the credits tick did not run";
  EXPECT_NE(ScreenHash(tile), still) << "no tile was drawn over the second picture";
  Photograph("credits_animation.png");
}

TEST_F(WindowGalleryTest, MessageBoxesShowTheirStyleIconAndCloseOnContinue) {
  const struct {
    int32_t style;
    int32_t message;
    const char* icon;
    const char* file;
  } cases[] = {
      {MESSAGE_STYLE_EXCLAMATION, MSG_DAYLIGHT_WARNING, "EXCLAMATION", "message_exclamation.png"},
      {MESSAGE_STYLE_QUESTION, MSG_NOT_A_KEEPER, "QUESTION", "message_question.png"},
      {MESSAGE_STYLE_ASTERISK, MSG_LINE_BROKEN_FISH_LOST, "ASTERISK", "message_asterisk.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ShowGameMessage(main_, c.message, c.style, 0, nullptr);
    Pump();
    UIW_WINDOW* box = Front();
    ASSERT_NE(box, main_);
    EXPECT_EQ(box->TitleText(), "Zelko Tarnwick") << "the box takes its parent's title";
    const char* first = nullptr;
    GetGameMessage(c.message, &first, nullptr, nullptr, nullptr);
    const std::vector<std::string> texts = StringTexts(box);
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::string(first)), texts.end()) << first;
    bool icon = false;
    for (TOOLKIT_WINDOW_OBJECT* child : box->Children()) icon = icon || child->Name() == c.icon;
    EXPECT_TRUE(icon) << c.icon;
    Photograph(c.file);
    ClickButton(box, "Continue");
    Pump();
    EXPECT_EQ(windows_->First(), main_) << "Continue leaves the box open";
  }
}

TEST_F(WindowGalleryTest, QuestionBoxAnswersYesByClickAndNoByHotKey) {
  const struct {
    bool click_yes;
    int32_t answer;
    const char* file;
  } cases[] = {{true, 1, "question_yes.png"}, {false, 0, "question_no.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    camera_->Arm("Save Trip", GalleryPath(c.file), [&](UIW_WINDOW* box) {
      if (c.click_yes) {
        ClickButton(box, "Yes");
      } else {
        Keys({"Alt+N"});
      }
    });
    UIW_WINDOW* box = CreateQuestionBox(main_, QUESTION_STYLE_YES_NO, "Save Trip", "Do you want to save",
                                        "the current trip?", nullptr, nullptr);
    EXPECT_EQ(RunQuestionBox(main_, box), c.answer);
    EXPECT_TRUE(camera_->Shot()) << "the question box never came to the front";
    Pump();
    EXPECT_EQ(windows_->First(), main_);
  }
}

TEST_F(WindowGalleryTest, ErrorReportWithCancelAnswersOkAndCancel) {
  const struct {
    const char* button;
    int32_t answer;
    const char* file;
  } cases[] = {{"OK", ERROR_OK_WITH_CANCEL, "error_ok.png"}, {"Cancel", 0, "error_cancel.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::string message;
    camera_->Arm("Error", GalleryPath(c.file), [&](UIW_WINDOW* report) {
      for (TOOLKIT_WINDOW_OBJECT* child : report->Children()) {
        if (auto* text = dynamic_cast<TOOLKIT_TEXT*>(child)) message = text->Text();
      }
      ClickButton(report, c.button);
    });
    EXPECT_EQ(
        ShowErrorReport(nullptr, windows_, ERROR_OFFER_CANCEL, "The value %d is not between %d and %d.", 120, 1, 99),
        c.answer);
    EXPECT_TRUE(camera_->Shot()) << "the error report never came to the front";
    EXPECT_EQ(message, "The value 120 is not between 1 and 99.");
    Pump();
    EXPECT_EQ(windows_->First(), main_);
  }
}

}  // namespace
