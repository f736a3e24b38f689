// The SDL2 backend: the 8-bit screen in a scaled window, keyboard and mouse as the BIOS and
// the mouse driver report them, wall-clock time and an SDL audio device. Built as the module
// tarnw_host_sdl.so, whose entry points are at the end.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <new>
#include <string>
#include <vector>

#include "kits/host/headless/png_writer.h"
#include "kits/host/host_log.h"
#include "kits/host/host_module.h"
#include "kits/host/screen_convert.h"
#include "kits/host/sdl/sdl_keys.h"

namespace {

// At most one present per this many milliseconds (about 60 a second).
constexpr uint32_t SDL_PRESENT_INTERVAL_MS = 16;
// Delays sleep in slices this long so the window keeps answering.
constexpr uint32_t SDL_DELAY_SLICE_MS = 10;

// One window, one renderer and one streaming texture; the 8-bit screen is converted at
// present time, so palette changes cost nothing until a frame is shown.
class SDL_BACKEND : public HOST_BACKEND {
 public:
  explicit SDL_BACKEND(const HOST_SETTINGS& settings) : settings_(settings), start_ticks_(SDL_GetTicks()) {
    log_.Open(settings_.log);
  }
  // Audio closes first because its callback runs on SDL's thread and reads this object's fields.
  // SDL_Quit comes last, once no window, renderer or device is left to destroy.
  ~SDL_BACKEND() override {
    CloseAudio();
    CloseScreen();
    SDL_Quit();
  }

  const char* Name() const override { return "sdl"; }

  int OpenScreen(int width, int height) override;
  void CloseScreen() override;
  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  // The pointer lasts only until the next OpenScreen or CloseScreen. Writing through it shows
  // nothing by itself: MarkScreenChanged has to follow, and then a Poll, WaitForInput or Delay to
  // present the frame.
  uint8_t* ScreenPixels() override { return pixels_.empty() ? nullptr : pixels_.data(); }
  int ScreenPitch() const override { return width_; }
  void MarkScreenChanged() override { screen_dirty_ = true; }
  void SetPalette(int first, int count, const uint8_t* rgb) override;
  void GetPalette(int first, int count, uint8_t* rgb) const override;
  void SetTitle(const char* title) override;

  void Poll() override;
  bool ReadMouseEvent(HOST_MOUSE_EVENT* event) override;
  void GetMouseState(int* x, int* y, int* buttons) const override;
  void SetMousePosition(int x, int y) override;
  bool ReadKey(HOST_KEY* key) override;
  bool KeyPending() const override { return !keys_.empty(); }
  uint16_t ShiftState() const override;
  // Reading the request clears it. Until then InputPending stays true, so WaitForInput returns at
  // once.
  bool TakeCloseRequest() override {
    const bool requested = close_requested_;
    close_requested_ = false;
    return requested;
  }

  uint32_t Milliseconds() override { return SDL_GetTicks() - start_ticks_; }
  int64_t UnixSeconds() override { return static_cast<int64_t>(std::time(nullptr)); }
  void WaitForInput(uint32_t max_ms) override;
  void Delay(uint32_t ms) override;

  bool AudioPresent() override;
  int OpenAudio(int rate, int channels, HOST_AUDIO_CALLBACK callback, void* user) override;
  void CloseAudio() override;
  // With no device open there is no audio thread to hold off, so the lock does nothing. Lock and
  // unlock both look at audio_device_, so a pair must not have an open or close between its
  // halves.
  void LockAudio() override {
    if (audio_device_ != 0) SDL_LockAudioDevice(audio_device_);
  }
  void UnlockAudio() override {
    if (audio_device_ != 0) SDL_UnlockAudioDevice(audio_device_);
  }

  void Log(const char* kind, const char* text) override { log_.Write(kind, text); }
  // Writes the 8-bit screen and palette as they stand now, including changes that have not been
  // presented yet.
  int SaveScreenshot(const char* path) override {
    if (pixels_.empty()) return -1;
    return WriteIndexedPng(path, width_, height_, pixels_.data(), width_, palette_);
  }

 private:
  static void SDLCALL RunAudioCallback(void* self, Uint8* stream, int length);
  int ChooseScale(int width, int height) const;
  void PumpEvents();
  void HandleEvent(const SDL_Event& event);
  void MoveMouse(int x, int y, int buttons);
  void PresentIfDue();
  bool InputPending() const { return !keys_.empty() || !mouse_events_.empty() || close_requested_; }

  HOST_SETTINGS settings_;
  uint32_t start_ticks_;
  HOST_LOG_FILE log_;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  // One palette index per byte with no row padding, so the pitch equals the width. Empty means
  // that no screen is open.
  std::vector<uint8_t> pixels_;
  uint8_t palette_[256 * 3] = {};
  // Derived from palette_, and rebuilt in PresentIfDue only when palette_dirty_ is set.
  uint32_t lookup_[256] = {};
  bool palette_dirty_ = true;
  bool screen_dirty_ = false;
  uint32_t last_present_ms_ = 0;
  std::string title_;

  std::deque<HOST_KEY> keys_;
  bool insert_on_ = false;
  bool close_requested_ = false;
  std::deque<HOST_MOUSE_EVENT> mouse_events_;
  // The last state reported to the program, in screen pixels rather than window pixels. MoveMouse
  // measures each new event against it.
  int mouse_x_ = 0, mouse_y_ = 0, mouse_buttons_ = 0;

  SDL_AudioDeviceID audio_device_ = 0;
  HOST_AUDIO_CALLBACK audio_callback_ = nullptr;
  void* audio_user_ = nullptr;
  int audio_channels_ = 1;
};

int SDL_BACKEND::ChooseScale(int width, int height) const {
  if (settings_.scale > 0) return settings_.scale;
  // Doubled only when the window, its frame and the desktop's panels still fit.
  SDL_DisplayMode mode;
  // A 640x480 screen needs a desktop of at least 1344x1056 to be doubled: 1920x1080 gives 2,
  // 1280x1024 gives 1.
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w >= width * 2 + 64 && mode.h >= height * 2 + 96) return 2;
  return 1;
}

int SDL_BACKEND::OpenScreen(int width, int height) {
  // Checked before the old screen is closed, so a refused size leaves the current one open.
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return -1;
  CloseScreen();
  const int scale = ChooseScale(width, height);
  // The hint is read when a texture is created, so it must come before that; "0" picks
  // nearest-pixel sampling, which keeps enlarged pixels sharp.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * scale,
                             height * scale, SDL_WINDOW_RESIZABLE);
  if (window_ != nullptr) {
    // The program draws its own pointer over the screen; the system's would be a second one.
    SDL_ShowCursor(SDL_DISABLE);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_ != nullptr) {
    // From here on SDL scales drawing and mouse event positions between the window and the
    // screen's own size. Whole-number scaling keeps all pixels equally large and leaves black bars
    // for the rest.
    SDL_RenderSetLogicalSize(renderer_, width, height);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  }
  // A single test covers all three steps, since a failed window or renderer leaves texture_ null
  // as well. CloseScreen then frees whatever was created, after the error text has been printed.
  if (texture_ == nullptr) {
    std::fprintf(stderr, "Cannot open the SDL2 display: %s\n", SDL_GetError());
    CloseScreen();
    return -1;
  }
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  mouse_x_ = width / 2;
  mouse_y_ = height / 2;
  palette_dirty_ = true;
  screen_dirty_ = true;
  // Dated one interval back so that PresentIfDue finds the first frame due at once. The unsigned
  // arithmetic still gives 16 if the tick count is below 16.
  last_present_ms_ = SDL_GetTicks() - SDL_PRESENT_INTERVAL_MS;
  PresentIfDue();
  return 0;
}

// Children go before their parents: destroying the renderer would free its texture too, and the
// pointer would then be destroyed twice. It can be called with nothing open, and the palette and
// title survive for the next OpenScreen.
void SDL_BACKEND::CloseScreen() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  width_ = 0;
  height_ = 0;
  pixels_.clear();
}

void SDL_BACKEND::SetPalette(int first, int count, const uint8_t* rgb) {
  if (rgb == nullptr || first < 0 || count <= 0 || first >= 256) return;
  // A range running past the table is cut short: first 250 with count 10 copies entries 250 to 255
  // only.
  count = std::min(count, 256 - first);
  std::memcpy(palette_ + first * 3, rgb, static_cast<size_t>(count) * 3);
  palette_dirty_ = true;
}

void SDL_BACKEND::GetPalette(int first, int count, uint8_t* rgb) const {
  if (rgb == nullptr || first < 0 || count <= 0 || first >= 256) return;
  count = std::min(count, 256 - first);
  std::memcpy(rgb, palette_ + first * 3, static_cast<size_t>(count) * 3);
}

void SDL_BACKEND::SetTitle(const char* title) {
  // Kept even without a window, because OpenScreen names the new window from it.
  title_ = title != nullptr ? title : "";
  if (window_ != nullptr) SDL_SetWindowTitle(window_, title_.c_str());
  log_.Write("title", title_.c_str());
}

void SDL_BACKEND::Poll() {
  PumpEvents();
  PresentIfDue();
}

bool SDL_BACKEND::ReadMouseEvent(HOST_MOUSE_EVENT* event) {
  if (mouse_events_.empty()) return false;
  *event = mouse_events_.front();
  mouse_events_.pop_front();
  return true;
}

void SDL_BACKEND::GetMouseState(int* x, int* y, int* buttons) const {
  *x = mouse_x_;
  *y = mouse_y_;
  *buttons = mouse_buttons_;
}

void SDL_BACKEND::SetMousePosition(int x, int y) {
  // With no screen the upper bound below would be -1, and std::clamp needs its bounds in order.
  if (width_ == 0) return;
  mouse_x_ = std::clamp(x, 0, width_ - 1);
  mouse_y_ = std::clamp(y, 0, height_ - 1);
  // Only a pointer already over the window is moved; grabbing it from elsewhere would be rude.
  // The motion this causes lands where the state already is, so it queues nothing.
  if (window_ != nullptr && SDL_GetMouseFocus() == window_) {
    int wx = 0, wy = 0;
    // The half aims at the middle of the screen pixel. At scale 2 without bars, x = 10 covers
    // window pixels 20 and 21, and 10.5 * 2 gives 21, which maps back to 10.
    SDL_RenderLogicalToWindow(renderer_, static_cast<float>(mouse_x_) + 0.5f, static_cast<float>(mouse_y_) + 0.5f, &wx,
                              &wy);
    SDL_WarpMouseInWindow(window_, wx, wy);
  }
}

bool SDL_BACKEND::ReadKey(HOST_KEY* key) {
  if (keys_.empty()) return false;
  *key = keys_.front();
  keys_.pop_front();
  return true;
}

uint16_t SDL_BACKEND::ShiftState() const {
  // Uses the modifiers as SDL holds them now, while a queued stroke carries the shift state of its
  // own key event.
  return static_cast<uint16_t>(SdlShiftState(static_cast<uint16_t>(SDL_GetModState())) |
                               (insert_on_ ? HOST_SHIFT_INSERT : 0));
}

// Each round handles waiting events, presents if due, then sleeps until an event, the next frame
// or the time limit. Events that queue no input, such as an exposed window, do not end the wait.
// With max_ms 0 it makes one pass and returns.
void SDL_BACKEND::WaitForInput(uint32_t max_ms) {
  const uint32_t start = SDL_GetTicks();
  for (;;) {
    PumpEvents();
    PresentIfDue();
    if (InputPending()) return;
    const uint32_t now = SDL_GetTicks();
    // Unsigned subtraction stays right when the tick counter wraps around between the two
    // readings.
    const uint32_t elapsed = now - start;
    if (elapsed >= max_ms) return;
    uint32_t timeout = max_ms - elapsed;
    if (texture_ != nullptr && (screen_dirty_ || palette_dirty_)) {
      // Wake for the frame that is due, not only for input.
      const uint32_t since = now - last_present_ms_;
      // If the last frame went out 10 ms ago, the wait is at most 6 ms. An overdue frame gets 1
      // ms, so that the loop comes straight back to PresentIfDue.
      timeout = std::min(timeout, since >= SDL_PRESENT_INTERVAL_MS ? 1u : SDL_PRESENT_INTERVAL_MS - since);
    }
    SDL_Event event;
    // SDL has already taken this event off its queue, so it must be handled here; the next
    // PumpEvents would not see it.
    if (SDL_WaitEventTimeout(&event, static_cast<int>(timeout)) != 0) HandleEvent(event);
  }
}

// Input does not cut the delay short; it is queued for later reads. A delay of 25 ms asks for
// sleeps of 10, 10 and about 5 ms, with events and frames served between them.
void SDL_BACKEND::Delay(uint32_t ms) {
  const uint32_t start = SDL_GetTicks();
  for (;;) {
    PumpEvents();
    PresentIfDue();
    const uint32_t elapsed = SDL_GetTicks() - start;
    if (elapsed >= ms) return;
    SDL_Delay(std::min(ms - elapsed, SDL_DELAY_SLICE_MS));
  }
}

void SDL_BACKEND::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(event);
}

void SDL_BACKEND::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // The close button is a request of its own, not a key: what it means is the program's
      // to decide.
      close_requested_ = true;
      break;
    case SDL_KEYDOWN: {
      const SDL_Keycode sym = event.key.keysym.sym;
      const uint16_t mods = event.key.keysym.mod;
      // Auto-repeat is left out, or holding the key would keep flipping the state. The toggle
      // comes before the shift state is computed, so the Insert stroke itself already carries the
      // new setting.
      if (sym == SDLK_INSERT && event.key.repeat == 0) insert_on_ = !insert_on_;
      const uint16_t shift = static_cast<uint16_t>(SdlShiftState(mods) | (insert_on_ ? HOST_SHIFT_INSERT : 0));
      HOST_KEY stroke{};
      // Keys for which the BIOS table gives no stroke are dropped here and never reach ReadKey.
      if (SdlKeyStroke(sym, mods, shift, &stroke)) keys_.push_back(stroke);
      break;
    }
    case SDL_MOUSEMOTION: MoveMouse(event.motion.x, event.motion.y, mouse_buttons_); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int bit = 0;
      if (event.button.button == SDL_BUTTON_LEFT) bit = HOST_BUTTON_LEFT;
      if (event.button.button == SDL_BUTTON_RIGHT) bit = HOST_BUTTON_RIGHT;
      if (event.button.button == SDL_BUTTON_MIDDLE) bit = HOST_BUTTON_MIDDLE;
      // Extra buttons, such as the side ones, have no bit and are ignored together with their
      // position.
      if (bit == 0) break;
      // Only this button's bit changes, so another one held down stays set in the event.
      int buttons = event.type == SDL_MOUSEBUTTONDOWN ? (mouse_buttons_ | bit) : (mouse_buttons_ & ~bit);
      MoveMouse(event.button.x, event.button.y, buttons);
      break;
    }
    case SDL_WINDOWEVENT:
      // A window that was covered or resized needs its picture again.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        screen_dirty_ = true;
      }
      break;
    default: break;
  }
}

void SDL_BACKEND::MoveMouse(int x, int y, int buttons) {
  // Without a screen there is no range to clamp to, and the event is dropped.
  if (width_ == 0) return;
  // The renderer already maps window positions through the logical size; the black bars of
  // a letterboxed window lie outside it and are clamped onto the screen's edge.
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // Movement within one enlarged pixel, or along a black bar, can clamp to the same position and
  // queues nothing.
  if (x == mouse_x_ && y == mouse_y_ && buttons == mouse_buttons_) return;
  // The deltas need the old position, so the event is built before the state is overwritten: going
  // from x = 100 to 103 records 103 and a step of 3.
  HOST_MOUSE_EVENT change{x, y, x - mouse_x_, y - mouse_y_, buttons, Milliseconds()};
  mouse_x_ = x;
  mouse_y_ = y;
  mouse_buttons_ = buttons;
  mouse_events_.push_back(change);
}

void SDL_BACKEND::PresentIfDue() {
  if (texture_ == nullptr || !(screen_dirty_ || palette_dirty_)) return;
  const uint32_t now = SDL_GetTicks();
  // The dirty flags stay set on this path, so a change made 5 ms after the last frame is shown by
  // the first call at 16 ms or later. Many changes in between share one frame.
  if (now - last_present_ms_ < SDL_PRESENT_INTERVAL_MS) return;
  // Must precede the conversion, which reads only lookup_. A frame with changed pixels but the
  // same palette reuses the table.
  if (palette_dirty_) HostBuildPaletteLookup(palette_, lookup_);
  void* target = nullptr;
  int target_pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &target, &target_pitch) == 0) {
    HostConvertScreen(pixels_.data(), width_, height_, width_, lookup_, target, target_pitch);
    SDL_UnlockTexture(texture_);
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // The copy covers only the logical screen, so clearing to black is what paints the bars around
  // it.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  screen_dirty_ = false;
  palette_dirty_ = false;
  last_present_ms_ = now;
}

bool SDL_BACKEND::AudioPresent() {
  // The module starts only SDL's video part, so audio is started on first need; OpenAudio does the
  // same for callers that skip this check.
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  return SDL_GetNumAudioDevices(0) > 0;
}

int SDL_BACKEND::OpenAudio(int rate, int channels, HOST_AUDIO_CALLBACK callback, void* user) {
  // The old device is closed before the arguments are checked, so even a refused call leaves no
  // audio open.
  CloseAudio();
  if (callback == nullptr || rate < 1000 || rate > 192000 || channels < 1 || channels > 8) return -1;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return -1;
  // Set before the device can run, because RunAudioCallback reads these fields from the audio
  // thread without a check for null.
  audio_callback_ = callback;
  audio_user_ = user;
  audio_channels_ = channels;
  SDL_AudioSpec want;
  SDL_zero(want);
  want.freq = rate;
  want.format = AUDIO_S16SYS;
  want.channels = static_cast<Uint8>(channels);
  // About 23 ms a buffer at either rate: short enough for sound effects, long enough not to starve.
  want.samples = rate >= 32000 ? 1024 : 512;
  want.callback = RunAudioCallback;
  want.userdata = this;
  SDL_AudioSpec have;
  // The last 0 allows no changes to the format: SDL converts for the hardware, and the callback
  // gets the rate, 16-bit samples and channel count asked for.
  audio_device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (audio_device_ == 0) {
    audio_callback_ = nullptr;
    return -1;
  }
  // SDL opens devices paused, so no callback runs until this call.
  SDL_PauseAudioDevice(audio_device_, 0);
  return 0;
}

void SDL_BACKEND::CloseAudio() {
  if (audio_device_ == 0) return;
  // SDL stops the callback before this returns, so audio_callback_ may be cleared only afterwards.
  SDL_CloseAudioDevice(audio_device_);
  audio_device_ = 0;
  audio_callback_ = nullptr;
}

void SDLCALL SDL_BACKEND::RunAudioCallback(void* self, Uint8* stream, int length) {
  auto* backend = static_cast<SDL_BACKEND*>(self);
  // Silence first, as the headless device gives: a callback may fill only what it plays.
  std::memset(stream, 0, static_cast<size_t>(length));
  // The length is in bytes and a sample takes two: 2048 bytes are 1024 frames in mono and 512 in
  // stereo.
  const int frames = length / (2 * backend->audio_channels_);
  backend->audio_callback_(backend->audio_user_, reinterpret_cast<int16_t*>(stream), frames);
}

}  // namespace

int TarnwHostModuleVersion() { return HOST_MODULE_INTERFACE_VERSION; }

HOST_BACKEND* TarnwHostCreateBackend(const HOST_SETTINGS* settings, char* reason, size_t reason_size) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    // The message is copied before SDL_Quit, since SDL's own error text need not outlive the
    // shutdown. The caller gets null and the reason.
    std::snprintf(reason, reason_size, "%s", SDL_GetError());
    SDL_Quit();
    return nullptr;
  }
  // No exception may cross the module's C entry point.
  HOST_BACKEND* backend = new (std::nothrow) SDL_BACKEND(*settings);
  if (backend == nullptr) {
    std::snprintf(reason, reason_size, "out of memory");
    SDL_Quit();
  }
  return backend;
}
