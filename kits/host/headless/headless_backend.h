// The headless backend: an in-memory screen, a virtual clock, scripted input and a virtual
// audio device, so runs are repeatable and need no display or sound card.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "kits/host/headless/script.h"
#include "kits/host/host.h"
#include "kits/host/host_log.h"
#include "kits/host/host_settings.h"

// The backend of tests and scripted runs; the HOST_BACKEND operations below behave as the
// interface describes, on virtual time.
class HEADLESS_BACKEND : public HOST_BACKEND {
 public:
  // A backend with explicit settings and script (tests); the settings' script file is not read.
  HEADLESS_BACKEND(const HOST_SETTINGS& settings, std::vector<SCRIPT_ACTION> script);
  ~HEADLESS_BACKEND() override;

  const char* Name() const override { return "headless"; }

  int OpenScreen(int width, int height) override;
  void CloseScreen() override;
  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  uint8_t* ScreenPixels() override { return pixels_.empty() ? nullptr : pixels_.data(); }
  int ScreenPitch() const override { return width_; }
  void SetPalette(int first, int count, const uint8_t* rgb) override;
  void GetPalette(int first, int count, uint8_t* rgb) const override;
  void SetTitle(const char* title) override;

  void Poll() override;
  bool MousePresent() const override { return !settings_.no_mouse; }
  bool ReadMouseEvent(HOST_MOUSE_EVENT* event) override;
  void GetMouseState(int* x, int* y, int* buttons) const override;
  void SetMousePosition(int x, int y) override;
  bool ReadKey(HOST_KEY* key) override;
  bool KeyPending() const override { return !keys_.empty(); }
  bool TakeCloseRequest() override;

  uint32_t Milliseconds() override;
  int64_t UnixSeconds() override;
  void WaitForInput(uint32_t max_ms) override;
  void Delay(uint32_t ms) override;

  bool AudioPresent() override { return !settings_.no_audio; }
  int OpenAudio(int rate, int channels, HOST_AUDIO_CALLBACK callback, void* user) override;
  void CloseAudio() override;
  void LockAudio() override { ++audio_lock_depth_; }
  void UnlockAudio() override;

  void Log(const char* kind, const char* text) override;
  int SaveScreenshot(const char* path) override;

  // Every line logged so far, as "kind text".
  const std::vector<std::string>& LogLines() const { return log_lines_; }
  // The virtual clock in microseconds.
  uint64_t VirtualMicroseconds() const { return now_us_; }
  // The window title set last.
  const std::string& Title() const { return title_; }
  // A press of the window's close button, as the script's close line gives.
  void RequestClose() { close_requested_ = true; }
  // Moves the virtual clock on (running the audio device), as a wait would; ends the run when
  // the time limit passes.
  void AdvanceMicroseconds(uint64_t us);

 private:
  // Takes the shots the script still asks for when the host goes (the program has ended
  // before they were due), of the screen as the program left it.
  void TakeLastShots();
  void ApplyDueActions();
  void ApplyAction(const SCRIPT_ACTION& action);
  // The virtual time an action falls due, after the waits of the until lines before it.
  uint64_t DueMicroseconds(const SCRIPT_ACTION& action) const { return action.time_ms * 1000 + until_offset_us_; }
  // True once the log has the line an until action waits for (since the action before it);
  // ends the run when the wait has lasted too long.
  bool UntilSatisfied(const SCRIPT_ACTION& action);
  void MoveMouse(int x, int y, int buttons);
  void RunAudio();
  std::string ShotPath(const std::string& file) const;

  HOST_SETTINGS settings_;
  std::vector<SCRIPT_ACTION> script_;
  size_t next_action_ = 0;
  bool script_end_sent_ = false;
  uint64_t until_offset_us_ = 0;  // how long the until lines so far have waited
  size_t until_log_mark_ = 0;     // the log lines before this one came before the last script line
  int until_mark_line_ = 0;       // the script line whose first action set the mark

  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  int last_width_ = 0, last_height_ = 0;
  std::vector<uint8_t> last_pixels_;  // the screen as it was when it closed
  uint8_t palette_[256 * 3] = {};
  std::string title_;

  uint64_t now_us_ = 0;

  std::deque<HOST_KEY> keys_;
  std::deque<HOST_MOUSE_EVENT> mouse_events_;
  bool close_requested_ = false;
  int mouse_x_ = 0, mouse_y_ = 0, mouse_buttons_ = 0;

  HOST_AUDIO_CALLBACK audio_callback_ = nullptr;
  void* audio_user_ = nullptr;
  int audio_rate_ = 0, audio_channels_ = 0;
  uint64_t audio_start_us_ = 0;
  uint64_t audio_frames_done_ = 0;
  int audio_lock_depth_ = 0;
  bool in_audio_callback_ = false;
  std::vector<int16_t> audio_buffer_;

  HOST_LOG_FILE log_file_;
  std::vector<std::string> log_lines_;
};
