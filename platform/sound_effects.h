// The sound-effects manager: loads effects from the sound container, plays them on the kit's
// 32 voices in chunks fed from the kit's done callback, loops and chains them, releases
// their memory on the main thread, and gates them by the player's sound options.
//
// An effect is entry "NNN.TWR" of container 7 (the number padded to three digits, so 5 is
// "005.TWR" and 1000 "1000.TWR"). The whole entry is the sample: raw unsigned 8-bit mono
// PCM at 22,050 Hz, 128 being silence, with no header.
#pragma once

#include <cstdint>

#include "kits/sound/snd_kit.h"

// Sound numbers 0 to SOUND_LAST_EFFECT name effect files.
constexpr int32_t SOUND_LAST_EFFECT = 9999;
// Sound numbers SOUND_FIRST_PRELOAD + slot name the preloaded effects.
constexpr int32_t SOUND_FIRST_PRELOAD = 10000;
// Number of preload slots.
constexpr int SOUND_PRELOAD_COUNT = 11;
// The highest preloaded sound number; larger numbers are refused.
constexpr int32_t SOUND_LAST_PRELOAD = SOUND_FIRST_PRELOAD + SOUND_PRELOAD_COUNT - 1;
// Voices, one per kit sample handle.
constexpr int SOUND_VOICE_COUNT = 32;
// Most bytes handed to the kit at a time.
constexpr uint32_t SOUND_CHUNK_SIZE = 65000;
// File buffers a voice can hold for release.
constexpr int SOUND_MAX_BUFFERS = 4;
// The gates' default volume (full).
constexpr int32_t SOUND_DEFAULT_VOLUME = 32768;

// SoundInit's failures.
enum : int {
  SOUND_ERR_DRIVER = -1,   // the kit or its driver cannot start (no audio output)
  SOUND_ERR_PRELOAD = -5,  // a preloaded effect is missing, short or has no memory
};

// Voice states (SOUND_VOICE::state) and sample descriptor states.
enum : int32_t {
  SOUND_VOICE_FINISHED = -1,  // ended; its buffers wait for the main thread
  SOUND_VOICE_FREE = 0,
  SOUND_VOICE_ONCE = 1,
  SOUND_VOICE_LOOP = 2,
};

// The preload slots, by what their effect is for.
enum : int {
  SOUND_SLOT_REFUSED = 0,      // 716: the refused-input blip
  SOUND_SLOT_REEL = 1,         // 288, 292, 297: the reel at speed bands 0, 1, 2 (slots 1 to 3)
  SOUND_SLOT_LURE_SPLASH = 4,  // 1: the lure landing
  SOUND_SLOT_CAST = 5,         // 25: the cast's swish
  SOUND_SLOT_SPLASH_FAR = 6,   // 35: a fish jumping far off
  SOUND_SLOT_SPLASH_MID = 7,   // 37: a fish jumping nearer
  SOUND_SLOT_SPLASH_NEAR = 8,  // 34: a fish jumping close by
  SOUND_SLOT_REEL_DRAG = 9,    // 801: line pulled off the reel against the drag
  SOUND_SLOT_STRIKE = 10,      // 310: a fish striking without a jump
};

// The preload variables: each holds SOUND_FIRST_PRELOAD + its effect number until SoundInit
// has loaded it, and SOUND_FIRST_PRELOAD + its slot afterwards; play the variable's value.
extern int32_t g_sound_preloads[SOUND_PRELOAD_COUNT];

// The effect number that preload slot `slot` loads (-1 outside the slots).
int32_t PreloadEffect(int slot);

// The current value of the preload variable that the program's data names
// SOUND_FIRST_PRELOAD + effect (10025 the cast, 10034 the near splash...); other numbers
// are returned as they are.
int32_t PreloadedSoundNumber(int32_t name);

// One sample of a voice: what plays, and how much of it is still to be handed to the kit.
struct SOUND_DESCRIPTOR {
  int32_t state;       // SOUND_VOICE_ONCE or SOUND_VOICE_LOOP
  int32_t number;      // sound number
  uint8_t* data;       // the whole sample
  uint32_t remaining;  // bytes not yet handed to the kit
  uint32_t size;       // bytes of the sample
};

// A file buffer the voice releases when it is finished.
struct SOUND_BUFFER {
  uint8_t* data;
  uint32_t size;
};

// One voice; voice i is the kit's sample handle i.
struct SOUND_VOICE {
  int32_t state;                            // SOUND_VOICE_ state
  int32_t active;                           // the descriptor playing (0 or 1)
  int32_t started;                          // 1 once a sound started on it
  SOUND_DESCRIPTOR descriptors[2];          // the playing sound and the queued one
  int32_t queued;                           // 1 while the other descriptor waits
  int32_t buffer_count;                     // entries of `buffers` in use
  SOUND_BUFFER buffers[SOUND_MAX_BUFFERS];  // file buffers to release
  int32_t active_record;                    // the kit record last handed over (0 or 1)
  SND_SAMPLE records[2];                    // kit records, used alternately
};

// Starts the kit and its driver for sound device `device` and loads the preloads. 0, or
// SOUND_ERR_DRIVER or SOUND_ERR_PRELOAD (having shut down what it started).
int SoundInit(int32_t device, int32_t port, int32_t irq, int32_t dma);
// Stops the driver and the kit and releases every buffer; registered with atexit.
void SoundShutdown();
// True once SoundInit has succeeded, until SoundShutdown: the program's one "sound on" flag
// for the run (start-up starts the manager exactly when a sound device is configured).
bool IsSoundInitialised();

// Starts sound `number` on a new voice, looping when `loop` is non-zero, at `volume` (0 to
// 32768). A caller buffer from LoadSoundEffect (for numbers below 10000) passes to the
// voice. The voice (0 to 31); -1 when no voice is free or the effect cannot be read; 0 when
// the manager is not initialised.
int32_t PlaySound(int32_t number, int32_t loop, int32_t volume, uint8_t* buffer = nullptr, uint32_t size = 0);
// Chains sound `number` to start on `voice` when its current sound ends. 1 queued; -1 when one
// is queued already or the voice's buffer list is full; -2 when the effect cannot be read;
// 0 when the voice is not playing or the manager is not initialised (a caller buffer is then
// released).
int32_t QueueSound(int32_t voice, int32_t number, int32_t loop, uint8_t* buffer = nullptr, uint32_t size = 0);
// Stops `voice` at once; nothing for a free voice or a voice outside 0 to 31.
void StopSound(int32_t voice);
// The state of `voice` while it plays sound `number` (any sound for -1), else 0.
int32_t GetSoundState(int32_t voice, int32_t number);
// Bytes played by `voice` while it plays once, else -1.
int32_t GetSoundPosition(int32_t voice);
// The master volume, 0 to 0x7FFF; -1 for full.
void SetSoundVolume(int32_t volume);
// Reads effect file `number` into a new locked buffer for PlaySound or QueueSound; 0, or -1
// when it cannot be read (nothing is then allocated).
int LoadSoundEffect(int32_t number, uint8_t** buffer, uint32_t* size);
// Writes the entry name of effect `number` ("005.TWR") into `name`.
void FormatSoundName(int32_t number, char name[16]);

// The kit's done callback: continues, chains, loops or finishes the voice. Audio thread only.
void SoundChunkDone(int32_t message, int32_t handle);

// The sound gates, one per category of the sound options, and the first screens' own.
enum SOUND_GATE : int32_t {
  SOUND_GATE_BACKGROUND = 0,  // ambient sounds and place loops
  SOUND_GATE_ACTION = 1,      // doors, the tackle box, the refused-input blip
  SOUND_GATE_COMMENT = 2,     // spoken comments
  SOUND_GATE_FISHING = 3,     // the cast, the reel, splashes
  SOUND_GATE_SCREEN = 4,      // the logo and the intro
};
// True when a sound of the gate's category would play: sound is on for the run and, for the
// four option categories, the "sound on" option and the category's option are both 1.
bool IsSoundGateOpen(SOUND_GATE gate);

// The gates: -1 unless the gate is open; a volume of -1 is the default. Then PlaySound; the
// voice or -1.
int32_t PlayBackgroundSound(int32_t number, int32_t loop, int32_t volume);
int32_t PlayActionSound(int32_t number, int32_t loop, int32_t volume);
int32_t PlayFishingSound(int32_t number, int32_t loop, int32_t volume);
// As the other gates, and -1 while the last comment still plays: one comment at a time.
int32_t PlayCommentSound(int32_t number, int32_t loop, int32_t volume);
// The gate of the logo and the intro: they play whenever sound is on for the run, before the
// player can have a say in the sound options. -1 while sound is off, else PlaySound's voice.
int32_t PlayScreenSound(int32_t number, int32_t loop, int32_t volume);

// Sounds the PC speaker's tone of `hz` for `ms` milliseconds (the refused-input beep when
// the effect cannot play).
void PlaySpeakerTone(int32_t hz, int32_t ms);

// Runs the manager against another kit (null: the real one); for tests. Only while the
// manager is not initialised.
void SoundUseKit(const SND_KIT_OPERATIONS* kit);
// The voice table's entry `voice` (0 to 31), for diagnostics and tests.
const SOUND_VOICE& GetSoundVoice(int32_t voice);
