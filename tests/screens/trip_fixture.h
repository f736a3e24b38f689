// The fixture of the trip screens: drive D: as the run path with the user folders and the
// anglers given, a picture container with the generated calendar, weather, dock, bait shop
// and lure pictures, the palette buffers and the seven pages, a running sound manager, the
// clock device, the main window with the trip set-up, the tool bar, the dock and the bait
// shop installed, and a stand-in player that answers question boxes.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "data/config_file.h"
#include "data/data_container.h"
#include "data/record_file.h"
#include "data/trip_state.h"
#include "datagen/container_writer.h"
#include "datagen/pictures/bait_shop_art.h"
#include "datagen/pictures/dialog_art.h"
#include "datagen/pictures/dock_art.h"
#include "datagen/pictures/lure_art.h"
#include "frame/app_window_manager.h"
#include "frame/command_dispatch.h"
#include "frame/main_window.h"
#include "frame/main_window_subjects.h"
#include "kits/toolkit/controls/toolkit_button.h"
#include "kits/toolkit/toolkit_test_fixture.h"
#include "platform/ambient_device.h"
#include "screens/bait_shop.h"
#include "screens/dock_view.h"
#include "screens/tool_bar.h"
#include "screens/trip_setup.h"
#include "support/sound_container.h"
#include "support/sound_log.h"
#include "support/temp_drive.h"

// Stands in for the player: answers each question box that comes to the front with the
// next answer (1 its first button, 0 its second) and keeps the first line of each.
class QUESTION_ANSWERER : public TOOLKIT_DEVICE {
 public:
  QUESTION_ANSWERER() : TOOLKIT_DEVICE(98, DEV_STATE_ON) { installed = 1; }
  int32_t HandleEvent(const TOOLKIT_EVENT&) override { return state; }
  void Poll() override {
    auto* box =
        g_toolkit.window_manager != nullptr ? dynamic_cast<UIW_WINDOW*>(g_toolkit.window_manager->First()) : nullptr;
    // A box is answered once; the mark is on the box, as a later one may take its memory.
    if (box == nullptr || !IsQuestion(box) || box->value == kAnswered) return;
    box->value = kAnswered;
    asked.push_back(FirstLine(box));
    const int32_t answer = answers.empty() ? 0 : answers.front();
    if (!answers.empty()) answers.pop_front();
    event_manager->Put(TOOLKIT_EVENT(answer != 0 ? CMD_QUESTION_YES : CMD_QUESTION_NO), QUEUE_PUT_BACK);
  }
  std::deque<int32_t> answers;     // the answers still to give
  std::vector<std::string> asked;  // the first line of each question box answered

  // The first line of text a message or question box shows ("" when none).
  static std::string FirstLine(const UIW_WINDOW* box);

 private:
  static bool IsQuestion(const UIW_WINDOW* box) {
    for (const TOOLKIT_WINDOW_OBJECT* child : box->Children()) {
      if (child->value == CMD_QUESTION_YES && dynamic_cast<const TOOLKIT_BUTTON*>(child) != nullptr) return true;
    }
    return false;
  }
  static constexpr int32_t kAnswered = 0x5A5A;
};

class TRIP_SCREENS_TEST : public TOOLKIT_TEST {
 protected:
  // The generated pictures, encoded once for every test.
  static const CONTAINER_WRITER& Pictures();

  void SetUp() override;
  void TearDown() override;

  // Writes ANGLERS\<base>.ANG; call before MakeMainWindow so the list holds it.
  void WriteAngler(const std::string& base, const std::string& name, int32_t luck, int32_t level);
  // True when ANGLERS\<base>.ANG exists.
  bool AnglerFileExists(const std::string& base) const;
  // The main window over the files written so far, with one site listed (or none).
  void MakeMainWindow(bool with_site = true);
  // Hands every queued event to the window manager (no polling); the types taken.
  std::vector<int32_t> Run();
  void Post(int32_t type) { events_->Put(TOOLKIT_EVENT(type), QUEUE_PUT_BACK); }
  // Sends a command to the main window as the routing would.
  int32_t Send(int32_t type) {
    TOOLKIT_EVENT event(type);
    return main_->HandleEvent(event);
  }
  // Opens a window by id over the main window, as the internal commands do; its object.
  TOOLKIT_WINDOW_OBJECT* Open(int32_t id);
  // A left click at a screen point, handed to the window manager and then run.
  void ClickAt(int32_t x, int32_t y) {
    SendClick(x, y);
    Run();
  }
  // The centre of an object on the screen.
  static void Centre(const TOOLKIT_WINDOW_OBJECT* object, int32_t* x, int32_t* y) {
    *x = (object->true_region.left + object->true_region.right) / 2;
    *y = (object->true_region.top + object->true_region.bottom) / 2;
  }
  // Clicks the button of the front window (or of a window inside it) whose text is `text`.
  void ClickButton(const std::string& text);
  // The dock from the intro: the day's conditions and the trip's start, as New Fishing
  // Trip's OK gives them.
  void EnterDock();
  // Beeps logged since the set-up (or the last Mark).
  int Beeps() const { return host_->CountLog("beep") - beeps_mark_; }
  void MarkBeeps() { beeps_mark_ = host_->CountLog("beep"); }
  std::vector<int32_t> Played() const { return sound_log_->Played(); }
  std::vector<int32_t> Stopped() const { return sound_log_->Stopped(); }
  // The window at the front of the window manager.
  TOOLKIT_WINDOW_OBJECT* Front() const { return windows_->First(); }
  // The title and first line of the message box in front ("" when the front is none).
  std::string FrontMessage() const;

  PAGE_SPEC specs_[DISPLAY_PAGE_COUNT] = {{640, 1391, 0}, {640, 430, 0}, {640, 400, 0}, {640, 480, 0},
                                          {640, 480, 0},  {640, 480, 0}, {202, 202, 0}};
  TEMP_DRIVE drive_;
  std::unique_ptr<DATA_CONTAINER> pictures_;
  DATA_CONTAINER* saved_pictures_ = nullptr;
  std::unique_ptr<TEST_SOUND_CONTAINER> sounds_;
  std::unique_ptr<SOUND_LOG> sound_log_;
  RGB_PALETTE buffers_[5][256] = {};
  RGB_PALETTE* saved_buffers_[5] = {};
  GAME_OPTIONS saved_options_;
  std::string saved_run_path_;
  AMBIENT_DEVICE* clock_ = nullptr;
  QUESTION_ANSWERER* player_ = nullptr;
  MAIN_WINDOW* main_ = nullptr;
  int beeps_mark_ = 0;
};
