// The toolkit's headless fixture with what the first screens need: the work bitmap and the
// seven picture pages, a picture container holding the generated intro pictures, the main
// window with the screens' builder connected, and the sound manager running on a small
// container of its own, its starts and stops read back from the host's log.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/data_container.h"
#include "datagen/container_writer.h"
#include "datagen/pictures/intro_art.h"
#include "frame/command_dispatch.h"
#include "frame/main_window.h"
#include "kits/toolkit/toolkit_test_fixture.h"
#include "screens/intro_screen.h"
#include "screens/intro_windows.h"
#include "screens/logo_window.h"
#include "support/sound_container.h"
#include "support/sound_log.h"
#include "support/temp_drive.h"

class SCREENS_TEST : public TOOLKIT_TEST {
 protected:
  // The pictures are drawn once for every test.
  static const INTRO_ART& Art() {
    static const INTRO_ART art = DrawIntroArt();
    return art;
  }

  void SetUp() override {
    TOOLKIT_TEST::SetUp();
    ASSERT_EQ(display_->CreateWorkBitmap(), 0);
    ASSERT_EQ(display_->CreatePages(DISPLAY_PAGE_COUNT, specs_), 0);
    CONTAINER_WRITER writer;
    AddIntroPictures(writer);
    ASSERT_TRUE(writer.Write((drive_.Root() / "PICS.TCI").string()));
    pictures_ = std::make_unique<DATA_CONTAINER>(drive_.Dos("PICS.TCI"));
    ASSERT_EQ(pictures_->Status(), CONTAINER_READY);
    saved_pictures_ = g_program.containers[CONTAINER_PICTURES];
    g_program.containers[CONTAINER_PICTURES] = pictures_.get();
    sounds_ = std::make_unique<TEST_SOUND_CONTAINER>(
        drive_, std::vector<int32_t>{LOGO_SOUND, INTRO_SOUND_MUSIC, INTRO_SOUND_TILES, INTRO_SOUND_TITLE});
    ASSERT_TRUE(sounds_->Ready());
    ASSERT_EQ(SoundInit(0xE015, 0x220, 7, 1), 0);
    sound_log_ = std::make_unique<SOUND_LOG>(host_);
    MakeWindowManager();
    main_ = new MAIN_WINDOW(nullptr, nullptr, nullptr);
    windows_->Add(main_);
    windows_->main_screen_id = main_->screen_id;
    InstallIntroWindows();
  }
  void TearDown() override {
    SetWindowBuilder(WIN_LOGO, nullptr);
    SetCommandHandler(CMD_INTRO_ANIMATED, nullptr);
    windows_.reset();
    sound_log_.reset();
    sounds_.reset();
    g_program.containers[CONTAINER_PICTURES] = saved_pictures_;
    pictures_.reset();
    TOOLKIT_TEST::TearDown();
  }
  // The sounds the screens played since the set-up (preloaded effects by their slots).
  std::vector<int32_t> Played() const { return sound_log_->Played(); }
  // The voices they stopped.
  std::vector<int32_t> Stopped() const { return sound_log_->Stopped(); }
  // Hands every queued event to the window manager; the types in the order taken.
  std::vector<int32_t> Run() {
    std::vector<int32_t> taken;
    TOOLKIT_EVENT event;
    for (int guard = 0; guard < 1000 && events_->Get(&event, QUEUE_GET_NO_WAIT | QUEUE_GET_NO_POLL) != EVT_UNHANDLED;
         ++guard) {
      taken.push_back(event.type);
      windows_->HandleEvent(event);
    }
    return taken;
  }
  void Post(int32_t type) { events_->Put(TOOLKIT_EVENT(type), QUEUE_PUT_BACK); }
  // Queues a key stroke with its character.
  void PostKey(int32_t raw_code) {
    TOOLKIT_EVENT key(DEV_KEYBOARD);
    key.raw_code = raw_code;
    key.key.character = raw_code & 0xFF;
    events_->Put(key, QUEUE_PUT_BACK);
  }
  // True when page `page` holds the picture at (0, 0).
  bool PageEquals(int32_t page, const ART_CANVAS& picture, int* first_x, int* first_y) {
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        if (display_->PageBitmap(page)->rows[y][x] != picture.At(x, y)) {
          *first_x = x;
          *first_y = y;
          return false;
        }
      }
    }
    return true;
  }

  PAGE_SPEC specs_[DISPLAY_PAGE_COUNT] = {{640, 1391, 0}, {640, 430, 0}, {640, 400, 0}, {640, 480, 0},
                                          {640, 480, 0},  {640, 480, 0}, {202, 202, 0}};
  TEMP_DRIVE drive_;
  std::unique_ptr<DATA_CONTAINER> pictures_;
  DATA_CONTAINER* saved_pictures_ = nullptr;
  std::unique_ptr<TEST_SOUND_CONTAINER> sounds_;
  std::unique_ptr<SOUND_LOG> sound_log_;
  MAIN_WINDOW* main_ = nullptr;
};
