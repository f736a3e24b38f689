// The sound kit over the host's audio output: the driver is the kit's mixer, run by the host's
// audio callback (SDL's audio thread, or the headless virtual clock), and the host's audio
// lock stands for the interrupt mask that keeps the callback off shared state.
#include "kits/sound/snd_kit.h"

#include <string>

#include "kits/host/host.h"
#include "kits/sound/snd_mixer.h"

namespace {

// The device codes of the setup's card table; each one selects the host's output.
const int32_t kKnownDevices[] = {0xE009, 0xE090, 0xE01D, 0xE019, 0xE023, 0xE027,
                                 0xE00B, 0xE003, 0xE021, 0xE000, 0xE015, 0xE002};

// The one driver there is.
constexpr int32_t SND_DRIVER_HANDLE = 0;
// The one timer event there is.
constexpr int32_t SND_EVENT_HANDLE = 0;

struct SND_KIT_STATE {
  bool digital_ready = false;
  bool timer_taken = false;
  bool driver_up = false;
  bool output_open = false;  // the host's audio output is open (driver or speaker)
  bool event_registered = false;
  void (*event_service)() = nullptr;
  std::string driver_directory;
  SND_MIXER mixer;
  SND_SAMPLE_CALLBACK callbacks[SND_MAX_SAMPLES] = {};
};

SND_KIT_STATE& Kit() {
  static SND_KIT_STATE state;
  return state;
}

// Nothing the driver would do at timer time is left to do: the host pulls the mix.
void DriverTimerService() {}

void RunHostAudio(void* user, int16_t* samples, int frames) {
  (void)user;
  Kit().mixer.Mix(samples, frames, 1);
}

void RunSampleCallback(void* user, int32_t message, int32_t handle) {
  (void)user;
  SND_SAMPLE_CALLBACK callback = Kit().callbacks[handle];
  if (callback != nullptr) callback(message, handle);
}

bool OpenOutput() {
  SND_KIT_STATE& kit = Kit();
  if (kit.output_open) return true;
  kit.output_open = Host().OpenAudio(static_cast<int>(SND_SAMPLE_RATE), 1, RunHostAudio, nullptr) == 0;
  return kit.output_open;
}

void CloseOutput() {
  SND_KIT_STATE& kit = Kit();
  if (!kit.output_open) return;
  Host().CloseAudio();
  kit.output_open = false;
}

// Holds the audio lock for one kit operation.
class SND_AUDIO_GUARD {
 public:
  SND_AUDIO_GUARD() { Host().LockAudio(); }
  ~SND_AUDIO_GUARD() { Host().UnlockAudio(); }
  SND_AUDIO_GUARD(const SND_AUDIO_GUARD&) = delete;
  SND_AUDIO_GUARD& operator=(const SND_AUDIO_GUARD&) = delete;
};

}  // namespace

int32_t SndDigitalInit(const char* driver_directory) {
  SND_KIT_STATE& kit = Kit();
  kit.driver_directory = driver_directory != nullptr ? driver_directory : "";
  kit.digital_ready = true;
  return SND_OK;
}

int32_t SndDigitalUninit() {
  SND_KIT_STATE& kit = Kit();
  if (kit.driver_up) SndDigitalUninitDriver(SND_DRIVER_HANDLE);
  CloseOutput();  // the speaker may have opened it
  kit.digital_ready = false;
  return SND_OK;
}

int32_t SndTimerInit(uint32_t rate, uint32_t flags) {
  (void)rate;
  (void)flags;
  Kit().timer_taken = true;
  return SND_OK;
}

int32_t SndTimerUninit() {
  SND_KIT_STATE& kit = Kit();
  kit.timer_taken = false;
  kit.event_registered = false;
  return SND_OK;
}

int32_t SndDigitalInitDriver(int32_t device, const SND_HARDWARE* hardware, SND_DRIVER_SETUP* setup, int32_t* driver) {
  (void)hardware;
  SND_KIT_STATE& kit = Kit();
  if (!kit.digital_ready) return SND_ERR_NOT_READY;
  bool known = false;
  for (int32_t code : kKnownDevices) known = known || code == device;
  if (!known) return SND_ERR_NO_DEVICE;
  // The speaker may have opened the output already; the driver reopens it as its own.
  CloseOutput();
  {
    SND_AUDIO_GUARD guard;
    kit.mixer.StopAll();
    kit.mixer.SetMasterVolume(SND_FULL_MASTER);
  }
  if (!OpenOutput()) return SND_ERR_NO_OUTPUT;
  kit.driver_up = true;
  if (setup != nullptr) setup->timer_service = DriverTimerService;
  if (driver != nullptr) *driver = SND_DRIVER_HANDLE;
  return SND_OK;
}

int32_t SndDigitalUninitDriver(int32_t driver) {
  SND_KIT_STATE& kit = Kit();
  if (driver != SND_DRIVER_HANDLE || !kit.driver_up) return SND_ERR_BAD_HANDLE;
  CloseOutput();
  kit.mixer.StopAll();
  kit.driver_up = false;
  return SND_OK;
}

int32_t SndTimerRegisterEvent(int32_t hz, void (*service)(), int32_t* event) {
  SND_KIT_STATE& kit = Kit();
  if (!kit.timer_taken || hz <= 0 || service == nullptr) return SND_ERR_NOT_READY;
  kit.event_registered = true;
  kit.event_service = service;
  if (event != nullptr) *event = SND_EVENT_HANDLE;
  return SND_OK;
}

int32_t SndTimerRemoveEvent(int32_t event) {
  SND_KIT_STATE& kit = Kit();
  if (event != SND_EVENT_HANDLE || !kit.event_registered) return SND_ERR_BAD_HANDLE;
  kit.event_registered = false;
  kit.event_service = nullptr;
  return SND_OK;
}

int32_t SndStartSample(int32_t driver, const SND_SAMPLE* sample) {
  SND_KIT_STATE& kit = Kit();
  if (driver != SND_DRIVER_HANDLE || !kit.driver_up || sample == nullptr) return -1;
  SND_AUDIO_GUARD guard;
  const int32_t handle = kit.mixer.StartVoice(sample->data, sample->length, sample->volume, RunSampleCallback, nullptr);
  if (handle >= 0) kit.callbacks[handle] = sample->callback;
  return handle;
}

int32_t SndContinueSample(int32_t handle, const SND_SAMPLE* next) {
  if (next == nullptr) return SND_ERR_BAD_SAMPLE;
  SND_AUDIO_GUARD guard;
  return Kit().mixer.ContinueVoice(handle, next->data, next->length) ? SND_OK : SND_ERR_BAD_HANDLE;
}

int32_t SndStopSample(int32_t handle) {
  SND_AUDIO_GUARD guard;
  SND_KIT_STATE& kit = Kit();
  if (!kit.mixer.VoiceActive(handle)) return SND_ERR_BAD_HANDLE;
  kit.mixer.StopVoice(handle);
  return SND_OK;
}

int32_t SndGetSamplePosition(int32_t handle) {
  SND_AUDIO_GUARD guard;
  return Kit().mixer.VoicePosition(handle);
}

int32_t SndSetMasterVolume(int32_t volume) {
  SND_AUDIO_GUARD guard;
  Kit().mixer.SetMasterVolume(volume);
  return SND_OK;
}

void SndLockAudio() { Host().LockAudio(); }

void SndUnlockAudio() { Host().UnlockAudio(); }

void SndServiceDevice() { (void)Host().Milliseconds(); }

void SndLog(const char* text) { Host().Log("sound", text != nullptr ? text : ""); }

void SndSpeakerOn(int32_t hz) {
  const std::string line = "speaker on " + std::to_string(hz);
  SndLog(line.c_str());
  if (!OpenOutput()) return;
  SND_AUDIO_GUARD guard;
  Kit().mixer.SetSpeakerTone(hz, static_cast<int32_t>(SND_SAMPLE_RATE));
}

void SndSpeakerOff() {
  SndLog("speaker off");
  SND_AUDIO_GUARD guard;
  Kit().mixer.SetSpeakerTone(0, static_cast<int32_t>(SND_SAMPLE_RATE));
}

const SND_KIT_OPERATIONS& SndKitOperations() {
  static const SND_KIT_OPERATIONS operations = {
      SndDigitalInit,
      SndDigitalUninit,
      SndTimerInit,
      SndTimerUninit,
      SndDigitalInitDriver,
      SndDigitalUninitDriver,
      SndTimerRegisterEvent,
      SndTimerRemoveEvent,
      SndStartSample,
      SndContinueSample,
      SndStopSample,
      SndGetSamplePosition,
      SndSetMasterVolume,
      SndLockAudio,
      SndUnlockAudio,
      SndServiceDevice,
      SndLog,
  };
  return operations;
}
