// Sound-card detection over the host's audio output: every card is "found" at the settings
// it ships with, as long as the host can play sound at all.
#include "kits/sound/snd_detect.h"

#include "kits/host/host.h"

namespace {

// A card's id and the port, IRQ and DMA it ships with (-1: it uses none).
struct SND_CARD_DEFAULTS {
  int32_t id;
  int32_t port, irq, dma;
};

constexpr SND_CARD_DEFAULTS kCards[] = {
    {0xE009, 0x388, 7, 1}, {0xE090, 0x408, -1, -1}, {0xE01D, 0x220, 7, 1}, {0xE019, 0x220, 7, 1},
    {0xE023, 0x220, 7, 1}, {0xE027, 0x220, 7, 1},   {0xE00B, 0x530, 7, 1}, {0xE003, 0x220, 7, 1},
    {0xE021, 0x220, 7, 1}, {0xE000, 0x220, 7, 1},   {0xE015, 0x220, 7, 1}, {0xE002, 0x22F, 7, 1},
};

struct SND_DETECT_STATE {
  bool ready = false;
  bool forced_failure = false;
  const SND_CARD_DEFAULTS* found = nullptr;
};

SND_DETECT_STATE g_detect;

}  // namespace

int32_t SndDetectInit(const char* driver_directory) {
  (void)driver_directory;
  g_detect.found = nullptr;
  g_detect.ready = !g_detect.forced_failure && Host().AudioPresent();
  return g_detect.ready ? SND_OK : SND_ERR_NO_OUTPUT;
}

int32_t SndDetectFindDriver(int32_t device_id, int32_t flags, SND_CAPABILITIES* capabilities, int32_t* handle) {
  (void)flags;
  if (!g_detect.ready) return SND_ERR_DETECT_NOT_READY;
  g_detect.found = nullptr;
  for (const SND_CARD_DEFAULTS& card : kCards) {
    if (card.id == device_id) g_detect.found = &card;
  }
  if (g_detect.found == nullptr) return SND_ERR_NO_DRIVER;
  if (capabilities != nullptr) capabilities->device_id = device_id;
  if (handle != nullptr) *handle = 0;
  return SND_OK;
}

int32_t SndDetectSettings(SND_HARDWARE* hardware) {
  if (!g_detect.ready || g_detect.found == nullptr) return SND_ERR_DETECT_NOT_READY;
  if (hardware != nullptr) *hardware = SND_HARDWARE{g_detect.found->port, g_detect.found->irq, g_detect.found->dma, 0};
  return SND_OK;
}

int32_t SndDetectUninit() {
  g_detect.ready = false;
  g_detect.found = nullptr;
  return SND_OK;
}

void SndDetectForceFailure(bool fail) { g_detect.forced_failure = fail; }
