// The device lists: which entry the configured values choose, the settings a sound card
// keeps, the comment lines found for each device, and the detection of a card over the
// host's audio output.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "kits/sound/snd_detect.h"
#include "setup/device_lists.h"
#include "support/test_hosts.h"

namespace {

// The builders fill count and entries through pointers, and the array belongs to this struct from
// then on. It is freed with delete[], so a LIST must not be copied. An unfilled one is harmless,
// as deleting null does nothing.
struct LIST {
  int32_t count = 0;
  DEVICE_LIST_ENTRY* entries = nullptr;
  int32_t chosen = 0;
  ~LIST() { delete[] entries; }
};

// Compares with regard to case and gives -1 when the name is absent. Some tests use the result
// directly as an index, so the names they pass must be in the list.
int32_t IndexOf(const LIST& list, const char* name) {
  for (int32_t i = 0; i < list.count; ++i) {
    if (std::strcmp(list.entries[i].name, name) == 0) return i;
  }
  return -1;
}

// chosen works both ways: it carries the configured mode in and the entry's index out. Mode 0x1B14
// with the Video7 name selects that entry, while 0x1B12 with the same name falls back to the ATI
// one.
TEST(DeviceListsTest, TheDisplayIsChosenByNameAndModeTogether) {
  const struct {
    const char* name;
    int32_t mode;
    const char* chosen;
  } cases[] = {
      {"Video7, VRAM II", 0x1B14, "Video7, VRAM II"},
      {"video7, vram ii", 0x1B14, "Video7, VRAM II"},  // the name without regard to case
      {"Video7, VRAM II", 0x1B12, "ATI, VGA Wonder"},  // the name with another mode: the first
      {"Some Other Card", 0x1A12, "ATI, VGA Wonder"},  // the mode alone chooses nothing
      {"ATI, Graphics Ultra Pro", 0x113, "ATI, Graphics Ultra Pro"},
  };
  for (const auto& c : cases) {
    LIST list;
    list.chosen = c.mode;
    EXPECT_EQ(BuildVideoModeList(&list.count, &list.entries, c.name, &list.chosen), 0);
    // The count is the same in every case, so the name and mode affect the choice and not the
    // length of the list. The assertion also guards the loop over the entries.
    ASSERT_EQ(list.count, 26);
    EXPECT_EQ(list.chosen, IndexOf(list, c.chosen)) << c.name;
    // The stand-in starts every mode, so every display is present.
    for (int32_t i = 0; i < list.count; ++i) EXPECT_EQ(list.entries[i].flag, 0);
  }
}

TEST(DeviceListsTest, TheInputIsChosenByModeAndHasTheOneHelpRow) {
  // Two different modes must both end at index 0, the single entry, so chosen has to be rewritten
  // from 7 to 0 and not merely left alone.
  for (int32_t mode : {1, 7}) {
    LIST list;
    list.chosen = mode;
    BuildInputDeviceList(&list.count, &list.entries, &list.chosen);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.chosen, 0);
    EXPECT_STREQ(list.entries[0].name, "Mouse driver");
    ASSERT_NE(list.entries[0].help, nullptr);
    EXPECT_STREQ(list.entries[0].help->name, "#");
  }
}

// In the expected values -1 marks a setting the card does not use. The Covox row keeps the
// configured port 0x3BC but drops 5 and 3, and an unknown name ends at No Sound Device with none
// of the configured values taken over.
TEST(DeviceListsTest, TheSoundCardKeepsTheConfiguredSettingsItUses) {
  const struct {
    const char* name;
    int32_t port, irq, dma;
    const char* chosen;
    int32_t want_port, want_irq, want_dma;
  } cases[] = {
      {"Gravis Ultra Sound", 0x240, 11, 5, "Gravis Ultra Sound", 0x240, 11, 5},
      {"Gravis Ultra Sound", 0, 0, 0, "Gravis Ultra Sound", 0x220, 7, 1},        // 0 keeps the default
      {"Covox Speech Thing", 0x3BC, 5, 3, "Covox Speech Thing", 0x3BC, -1, -1},  // unused stays unused
      {"sound blaster / pro", 0x260, 7, 1, "Sound Blaster / Pro", 0x260, 7, 1},
      {"No Sound Device", 0, 0, 0, "No Sound Device", -1, -1, -1},
      {"Nothing Of That Name", 0x240, 5, 3, "No Sound Device", -1, -1, -1},
  };
  for (const auto& c : cases) {
    LIST list;
    BuildSoundDeviceList(&list.count, &list.entries, c.name, c.port, c.irq, c.dma, &list.chosen);
    ASSERT_EQ(list.count, 16);
    // This has to stop the test on a mismatch, because the chosen index is used on the array right
    // after it.
    ASSERT_EQ(list.chosen, IndexOf(list, c.chosen)) << c.name;
    const DEVICE_LIST_ENTRY& entry = list.entries[list.chosen];
    EXPECT_EQ((std::vector<int32_t>{entry.port, entry.irq, entry.dma}),
              (std::vector<int32_t>{c.want_port, c.want_irq, c.want_dma}))
        << c.name;
  }
  // Only the chosen card takes the configured settings.
  LIST list;
  // Port 0x330 is configured for the Roland card, yet another card's entry must still show its
  // default of 0x220.
  BuildSoundDeviceList(&list.count, &list.entries, "Roland RAP-10", 0x330, 9, 0, &list.chosen);
  EXPECT_EQ(list.entries[IndexOf(list, "Ensoniq Soundscape")].port, 0x220);
}

TEST(DeviceListsTest, EveryDeviceHasItsCommentLinesFoundWithoutRegardToCase) {
  LIST displays, sounds;
  BuildVideoModeList(&displays.count, &displays.entries, "", &displays.chosen);
  BuildSoundDeviceList(&sounds.count, &sounds.entries, "", 0, 0, 0, &sounds.chosen);
  for (const LIST* list : {&displays, &sounds}) {
    for (int32_t i = 0; i < list->count; ++i) {
      const DEVICE_LIST_ENTRY& entry = list->entries[i];
      // A missing help row would be a null pointer, so this check comes first and ends the test
      // before the lines are read.
      ASSERT_NE(entry.help, nullptr) << entry.name;
      EXPECT_NE(entry.help->lines[0][0], '\0') << entry.name;
    }
  }
  // The card's row is spelt differently from its help row.
  const DEVICE_LIST_ENTRY& ess = sounds.entries[IndexOf(sounds, "ESS 488 / 688 AudioDrive")];
  // The two spellings differ in one letter's case, AudioDrive against Audiodrive, so an exact
  // comparison would leave this card without help.
  EXPECT_STREQ(ess.help->name, "ESS 488 / 688 Audiodrive");
  const DEVICE_HELP_ROW* ati = displays.entries[0].help;
  EXPECT_STREQ(ati->lines[0], "Select this driver if you own an ATI");
  EXPECT_STREQ(ati->lines[1], "VGA Wonder or Stereo FX card.");
  EXPECT_EQ(FindDeviceHelp(SOUND_HELP_TABLE, "no sound DEVICE"), &SOUND_HELP_TABLE[0]);
  // The whole name has to match: the beginning of a name finds nothing and gives null.
  EXPECT_EQ(FindDeviceHelp(SOUND_HELP_TABLE, "No Sound"), nullptr);
}

TEST(DeviceListsTest, DetectionFindsACardAtItsUsualSettingsOnlyWhereTheHostHasSound) {
  LIST list;
  BuildSoundDeviceList(&list.count, &list.entries, "", 0, 0, 0, &list.chosen);
  const struct {
    const char* name;
    int32_t found, port, irq, dma;
  } cases[] = {
      {"Microsoft Sound System", 1, 0x530, 7, 1}, {"Sound Master II", 1, 0x22F, 7, 1},
      {"Covox Speech Thing", 1, 0x408, -1, -1},   {"Adlib Gold 1000 / 2000", 1, 0x388, 7, 1},
      {"Thunderboard", 1, 0x220, 7, 1},           {"No Sound Device", 0, -5, -5, -5},
  };
  // The same cards are tried on two hosts, one with audio and one without. Each host lives for one
  // pass of the loop and is gone before the next is made.
  for (bool audio : {true, false}) {
    HOST_SETTINGS settings;
    settings.no_audio = !audio;
    SCOPED_HEADLESS_HOST host("", settings);
    for (const auto& c : cases) {
      // No card reports -5, so a value still at -5 shows that detection did not write it. That
      // differs from the -1 Covox gets for its irq and dma, which is written and means unused.
      int32_t port = -5, irq = -5, dma = -5;
      const int32_t found = DetectSoundBoard(list.entries[IndexOf(list, c.name)], &port, &irq, &dma);
      if (!audio) {
        EXPECT_EQ(found, 0) << c.name;
        EXPECT_EQ(port, -5);
        continue;
      }
      EXPECT_EQ(found, c.found) << c.name;
      EXPECT_EQ((std::vector<int32_t>{port, irq, dma}), (std::vector<int32_t>{c.port, c.irq, c.dma})) << c.name;
    }
  }
  SCOPED_HEADLESS_HOST host;
  // The switch is global and outlasts the host, so it is turned off again below. The same entry is
  // then found, which shows that the failure came from the switch and not from the card.
  SndDetectForceFailure(true);
  int32_t port = 0, irq = 0, dma = 0;
  EXPECT_EQ(DetectSoundBoard(list.entries[1], &port, &irq, &dma), 0);
  SndDetectForceFailure(false);
  EXPECT_EQ(DetectSoundBoard(list.entries[1], &port, &irq, &dma), 1);
}

}  // namespace
