// The sound kit: one digital driver that plays up to 32 samples at once through the host's
// audio output at 22,050 Hz, feeding each sample block by block from a done callback, and
// the PC speaker's tone. Every card of the setup's table selects the same host output.
#pragma once

#include <cstdint>

// The driver's sample rate; samples are unsigned 8-bit mono PCM at this rate.
constexpr uint32_t SND_SAMPLE_RATE = 22050;
// Samples that play at once; a sample handle is 0 to SND_MAX_SAMPLES - 1.
constexpr int32_t SND_MAX_SAMPLES = 32;
// Full sample volume.
constexpr int32_t SND_FULL_VOLUME = 32768;
// Full master volume.
constexpr int32_t SND_FULL_MASTER = 0x7FFF;
// The callback's message for a block that has played out.
constexpr int32_t SND_MSG_SAMPLE_DONE = 2;
// The timer rate that keeps the system's own 18.2 Hz tick.
constexpr uint32_t SND_TIMER_SYSTEM_RATE = 0xFF00;

// Kit results: 0 is success.
enum : int32_t {
  SND_OK = 0,
  SND_ERR_NOT_READY = 1,   // the digital services or the driver are not started
  SND_ERR_NO_DEVICE = 2,   // the device code names no card of the table
  SND_ERR_NO_OUTPUT = 3,   // the host has no audio output to open
  SND_ERR_BAD_HANDLE = 4,  // no such sample, driver or event
  SND_ERR_BAD_SAMPLE = 5,  // a sample without data
};

// The card's resources from the configuration; accepted and not used by the host output.
struct SND_HARDWARE {
  int32_t port;
  int32_t irq;
  int32_t dma;
  int32_t extra;
};

// Driver settings: the caller fills the first three, the kit the timer service.
struct SND_DRIVER_SETUP {
  uint32_t dma_buffer_size;  // 4096
  int32_t allocate_buffer;   // 1: the kit takes the buffer itself
  uint32_t sample_rate;      // 22050
  void (*timer_service)();   // the driver's service for SndTimerRegisterEvent
};

// The done callback: (message, sample handle). It runs on the audio thread with the kit's
// lock held; it may call SndContinueSample for the handle, and must never free memory.
using SND_SAMPLE_CALLBACK = void (*)(int32_t message, int32_t handle);

// One sample block to start or continue.
struct SND_SAMPLE {
  const uint8_t* data;           // unsigned 8-bit mono PCM at SND_SAMPLE_RATE
  uint32_t length;               // bytes
  int32_t parameter;             // the kit's first parameter word (2: one digital channel)
  int32_t volume;                // 0 to SND_FULL_VOLUME
  SND_SAMPLE_CALLBACK callback;  // called when the block has played out; may be null
  uint32_t flags;                // 0x100: call back on each block
};

// Starts the digital services; the driver directory is kept for form (no driver files are
// needed). SND_OK.
int32_t SndDigitalInit(const char* driver_directory);
// Ends the digital services (stopping a driver still up).
int32_t SndDigitalUninit();
// Takes the timer at `rate` (SND_TIMER_SYSTEM_RATE keeps the system's tick). SND_OK.
int32_t SndTimerInit(uint32_t rate, uint32_t flags);
// Gives the timer back.
int32_t SndTimerUninit();
// Starts the driver for card `device` on the host's audio output; the driver's handle goes
// to `driver`. SND_OK, SND_ERR_NOT_READY, SND_ERR_NO_DEVICE or SND_ERR_NO_OUTPUT.
int32_t SndDigitalInitDriver(int32_t device, const SND_HARDWARE* hardware, SND_DRIVER_SETUP* setup, int32_t* driver);
// Stops the driver and closes the audio output; no callback runs after this returns.
int32_t SndDigitalUninitDriver(int32_t driver);
// Registers a timer event of `hz` calls a second; its handle goes to `event`. The host's
// output needs no service, so the event is kept and never due.
int32_t SndTimerRegisterEvent(int32_t hz, void (*service)(), int32_t* event);
// Removes a timer event.
int32_t SndTimerRemoveEvent(int32_t event);

// Starts a sample on the driver; its handle (0 to 31), or -1 when all samples play, the driver
// is not up or the sample has no data.
int32_t SndStartSample(int32_t driver, const SND_SAMPLE* sample);
// Hands sample `handle` its next block (data and length of `next`), to play on without a
// gap; only from the done callback. SND_OK or SND_ERR_BAD_HANDLE.
int32_t SndContinueSample(int32_t handle, const SND_SAMPLE* next);
// Stops sample `handle` at once, without its callback.
int32_t SndStopSample(int32_t handle);
// Bytes that sample `handle` has played since it started, or -1 when it is not playing.
int32_t SndGetSamplePosition(int32_t handle);
// Sets the master volume, 0 to SND_FULL_MASTER.
int32_t SndSetMasterVolume(int32_t volume);

// Holds off the done callbacks (the interrupt mask of the kit); pairs nest.
void SndLockAudio();
void SndUnlockAudio();
// Lets the audio device run: a reading of the host clock, which moves a virtual clock on.
// Busy waits on a sample call it so they end under either host.
void SndServiceDevice();
// Writes one line to the host log under the kind "sound".
void SndLog(const char* text);

// Sounds the PC speaker's square tone at `hz` through the audio output (opened for it when
// no driver is up), and silences it again.
void SndSpeakerOn(int32_t hz);
void SndSpeakerOff();

// The kit's operations as one table, so the sound manager can run against a stand-in.
struct SND_KIT_OPERATIONS {
  int32_t (*digital_init)(const char* driver_directory);
  int32_t (*digital_uninit)();
  int32_t (*timer_init)(uint32_t rate, uint32_t flags);
  int32_t (*timer_uninit)();
  int32_t (*init_driver)(int32_t device, const SND_HARDWARE* hardware, SND_DRIVER_SETUP* setup, int32_t* driver);
  int32_t (*uninit_driver)(int32_t driver);
  int32_t (*register_event)(int32_t hz, void (*service)(), int32_t* event);
  int32_t (*remove_event)(int32_t event);
  int32_t (*start_sample)(int32_t driver, const SND_SAMPLE* sample);
  int32_t (*continue_sample)(int32_t handle, const SND_SAMPLE* next);
  int32_t (*stop_sample)(int32_t handle);
  int32_t (*sample_position)(int32_t handle);
  int32_t (*set_master_volume)(int32_t volume);
  void (*lock_audio)();
  void (*unlock_audio)();
  void (*service_device)();
  void (*log)(const char* text);
};

// The table of the real kit above.
const SND_KIT_OPERATIONS& SndKitOperations();
