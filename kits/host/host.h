// The host layer: the one seam between the kits and the machine the game runs on.
// Two backends implement it (an SDL2 window and a headless one for tests and scripts);
// no code outside kits/host knows which one is in use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// BIOS shift-state bits (as the BIOS keeps them at 0040:0017).
enum : uint16_t {
  HOST_SHIFT_RIGHT = 0x01,
  HOST_SHIFT_LEFT = 0x02,
  HOST_SHIFT_CTRL = 0x04,
  HOST_SHIFT_ALT = 0x08,
  HOST_SHIFT_SCROLL_LOCK = 0x10,
  HOST_SHIFT_NUM_LOCK = 0x20,
  HOST_SHIFT_CAPS_LOCK = 0x40,
  HOST_SHIFT_INSERT = 0x80,
};

// Mouse button bits, as the mouse driver reports them.
enum : int {
  HOST_BUTTON_LEFT = 1,
  HOST_BUTTON_RIGHT = 2,
  HOST_BUTTON_MIDDLE = 4,
};

// One key stroke as the BIOS keyboard service returns it: scan code * 256 + character.
struct HOST_KEY {
  uint16_t code;   // scan * 256 + ASCII (0 for Ctrl+Break)
  uint16_t shift;  // HOST_SHIFT_ bits at the time of the stroke
};

// One mouse change (motion or buttons), as the driver's event handler would see it.
struct HOST_MOUSE_EVENT {
  int x, y;       // position in screen pixels, clamped to the screen
  int dx, dy;     // motion since the previous event, in screen pixels
  int buttons;    // HOST_BUTTON_ bits after the change
  uint32_t time;  // host milliseconds of the change
};

// Audio callback: fill `frames` frames of signed 16-bit interleaved samples. Runs on the
// audio thread in the SDL2 backend (guard shared state with LockAudio) and on the virtual
// clock, from the main thread, in the headless backend.
using HOST_AUDIO_CALLBACK = void (*)(void* user, int16_t* samples, int frames);

// The backend interface. Every operation has a harmless default, so a backend overrides only
// what it provides.
class HOST_BACKEND {
 public:
  virtual ~HOST_BACKEND() = default;

  // Name of the backend ("sdl" or "headless").
  virtual const char* Name() const = 0;

  // --- screen: one 8-bit indexed frame buffer shown through a 256-entry palette ---

  // Opens the screen; the backend may give another size (the headless size setting). 0 on
  // success, -1 when no screen can be opened.
  virtual int OpenScreen(int width, int height) {
    (void)width;
    (void)height;
    return -1;
  }
  // Closes the screen; later drawing goes nowhere.
  virtual void CloseScreen() {}
  // Size of the open screen in pixels (0 when none).
  virtual int ScreenWidth() const { return 0; }
  virtual int ScreenHeight() const { return 0; }
  // The frame buffer: ScreenHeight rows of ScreenPitch bytes; null when no screen is open.
  virtual uint8_t* ScreenPixels() { return nullptr; }
  virtual int ScreenPitch() const { return 0; }
  // Tells the backend that pixels changed; it presents them from the next poll or wait.
  virtual void MarkScreenChanged() {}
  // Sets palette entries from 8-bit R, G, B triples; takes effect at the next present.
  virtual void SetPalette(int first, int count, const uint8_t* rgb) {
    (void)first;
    (void)count;
    (void)rgb;
  }
  // Reads palette entries back as 8-bit R, G, B triples.
  virtual void GetPalette(int first, int count, uint8_t* rgb) const {
    (void)first;
    (void)count;
    (void)rgb;
  }
  // Sets the window title.
  virtual void SetTitle(const char* title) { (void)title; }

  // --- input ---

  // Takes the host's pending input (window events, scripted input) and presents the screen
  // when it changed and a frame is due (about 60 a second at most).
  virtual void Poll() {}
  // True when a mouse is present (the headless "no mouse driver" setting makes it false).
  virtual bool MousePresent() const { return true; }
  // Takes the oldest queued mouse change; false when none is queued.
  virtual bool ReadMouseEvent(HOST_MOUSE_EVENT* event) {
    (void)event;
    return false;
  }
  // Current mouse position and buttons.
  virtual void GetMouseState(int* x, int* y, int* buttons) const {
    *x = 0;
    *y = 0;
    *buttons = 0;
  }
  // Moves the mouse pointer (the driver's set-position service).
  virtual void SetMousePosition(int x, int y) {
    (void)x;
    (void)y;
  }
  // Takes the oldest queued key stroke; false when none is queued.
  virtual bool ReadKey(HOST_KEY* key) {
    (void)key;
    return false;
  }
  // True when a key stroke is queued (without taking it).
  virtual bool KeyPending() const { return false; }
  // Current BIOS shift state.
  virtual uint16_t ShiftState() const { return 0; }
  // Takes a request to close the program's window (its close button): true once for each
  // request; false when none waits.
  virtual bool TakeCloseRequest() { return false; }

  // --- time ---

  // Milliseconds since the host started. Wall time in the SDL2 backend; virtual time in the
  // headless backend, which advances on waits and by a small step on every reading.
  virtual uint32_t Milliseconds() = 0;
  // Calendar time in seconds since 1970 (the C library's time()); virtual headless.
  virtual int64_t UnixSeconds() = 0;
  // Sleeps until input arrives or `max_ms` passed, presenting the screen while it waits; the
  // program calls this instead of spinning when nothing is to be done.
  virtual void WaitForInput(uint32_t max_ms) = 0;
  // Sleeps for `ms` milliseconds (keeping the window alive).
  virtual void Delay(uint32_t ms) = 0;

  // --- audio ---

  // True when an audio output can be opened (the setup's sound detection asks).
  virtual bool AudioPresent() { return false; }
  // Opens audio output with signed 16-bit samples; 0 on success, -1 when there is no device.
  virtual int OpenAudio(int rate, int channels, HOST_AUDIO_CALLBACK callback, void* user) {
    (void)rate;
    (void)channels;
    (void)callback;
    (void)user;
    return -1;
  }
  // Closes audio output; the callback is not called after this returns.
  virtual void CloseAudio() {}
  // Keeps the audio callback from running while held (the sound kit's interrupt mask).
  virtual void LockAudio() {}
  virtual void UnlockAudio() {}

  // --- observation (logs and pictures; used by the headless backend) ---

  // Records one line "kind text" in the host log (posted commands, sounds, beeps...).
  virtual void Log(const char* kind, const char* text) {
    (void)kind;
    (void)text;
  }
  // Writes the screen as seen through the palette to a PNG file; 0 on success.
  virtual int SaveScreenshot(const char* path) {
    (void)path;
    return -1;
  }
};

// The process's backend, chosen at first use from the environment (see host_settings.h).
HOST_BACKEND& Host();

// Replaces the process's backend (tests); returns the previous one.
std::unique_ptr<HOST_BACKEND> HostReplace(std::unique_ptr<HOST_BACKEND> backend);
