// A sound container for tests: every preloaded effect as a short tone, a 1.5-second comment
// 577 and any further effects as short tones, installed as the program's container 7 while
// the object lives.
#pragma once

#include <memory>
#include <vector>

#include "data/data_container.h"
#include "datagen/container_writer.h"
#include "platform/sound_effects.h"
#include "support/temp_drive.h"

class TEST_SOUND_CONTAINER {
 public:
  // Writes the container onto the drive and makes it container 7.
  explicit TEST_SOUND_CONTAINER(const TEMP_DRIVE& drive, const std::vector<int32_t>& effects = {}) {
    CONTAINER_WRITER writer;
    char name[16];
    for (int slot = 0; slot < SOUND_PRELOAD_COUNT; ++slot) {
      FormatSoundName(PreloadEffect(slot), name);
      writer.Add(name, std::vector<uint8_t>(2205, 140));
    }
    writer.Add("577.TWR", std::vector<uint8_t>(33075, 90));  // a second and a half
    for (int32_t effect : effects) {
      FormatSoundName(effect, name);
      writer.Add(name, std::vector<uint8_t>(2205, 150));
    }
    written_ = writer.Write((drive.Root() / "BO_OSTRL.TCR").string());
    container_ = std::make_unique<DATA_CONTAINER>(drive.Dos("BO_OSTRL.TCR"));
    saved_ = g_program.containers[CONTAINER_SOUNDS];
    g_program.containers[CONTAINER_SOUNDS] = container_.get();
  }
  // Stops the sound manager and puts the previous container 7 back.
  ~TEST_SOUND_CONTAINER() {
    SoundShutdown();
    g_program.containers[CONTAINER_SOUNDS] = saved_;
  }
  TEST_SOUND_CONTAINER(const TEST_SOUND_CONTAINER&) = delete;
  TEST_SOUND_CONTAINER& operator=(const TEST_SOUND_CONTAINER&) = delete;

  // True when the container was written and reads back.
  bool Ready() const { return written_ && container_->Status() == 0; }

 private:
  bool written_ = false;
  std::unique_ptr<DATA_CONTAINER> container_;
  DATA_CONTAINER* saved_ = nullptr;
};
