// The headless backend. Time is virtual: it moves only on waits, delays and clock readings,
// so a scripted run gives the same screens, logs and sounds every time.
#include "kits/host/headless/headless_backend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "kits/host/headless/png_writer.h"
#include "kits/host/host_backends.h"

namespace {

// Each clock reading costs this much virtual time, so loops that spin on the clock still end.
constexpr uint64_t HEADLESS_READING_US = 100;
// The largest block handed to the audio callback at once.
constexpr int HEADLESS_AUDIO_BLOCK = 1024;

}  // namespace

HEADLESS_BACKEND::HEADLESS_BACKEND(const HOST_SETTINGS& settings, std::vector<SCRIPT_ACTION> script)
    : settings_(settings), script_(std::move(script)) {
  // The mouse driver starts with the pointer in the middle of the screen.
  mouse_x_ = settings_.screen_width / 2;
  mouse_y_ = settings_.screen_height / 2;
  log_file_.Open(settings_.log);
}

HEADLESS_BACKEND::~HEADLESS_BACKEND() { TakeLastShots(); }

int HEADLESS_BACKEND::OpenScreen(int width, int height) {
  // The size setting wins, so start-up can be tried against screens it did not ask for.
  (void)width;
  (void)height;
  width_ = settings_.screen_width;
  height_ = settings_.screen_height;
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
  return 0;
}

void HEADLESS_BACKEND::CloseScreen() {
  // The last picture stays for the shots the script asks for after the program has ended.
  if (!pixels_.empty()) {
    last_width_ = width_;
    last_height_ = height_;
    last_pixels_.swap(pixels_);
  }
  width_ = 0;
  height_ = 0;
  pixels_.clear();
}

void HEADLESS_BACKEND::SetPalette(int first, int count, const uint8_t* rgb) {
  if (rgb == nullptr || first < 0 || count <= 0 || first >= 256) return;
  count = std::min(count, 256 - first);
  std::memcpy(palette_ + first * 3, rgb, static_cast<size_t>(count) * 3);
}

void HEADLESS_BACKEND::GetPalette(int first, int count, uint8_t* rgb) const {
  if (rgb == nullptr || first < 0 || count <= 0 || first >= 256) return;
  count = std::min(count, 256 - first);
  std::memcpy(rgb, palette_ + first * 3, static_cast<size_t>(count) * 3);
}

void HEADLESS_BACKEND::SetTitle(const char* title) {
  title_ = title != nullptr ? title : "";
  Log("title", title_.c_str());
}

void HEADLESS_BACKEND::Poll() { ApplyDueActions(); }

bool HEADLESS_BACKEND::ReadMouseEvent(HOST_MOUSE_EVENT* event) {
  if (mouse_events_.empty()) return false;
  *event = mouse_events_.front();
  mouse_events_.pop_front();
  return true;
}

void HEADLESS_BACKEND::GetMouseState(int* x, int* y, int* buttons) const {
  *x = mouse_x_;
  *y = mouse_y_;
  *buttons = mouse_buttons_;
}

void HEADLESS_BACKEND::SetMousePosition(int x, int y) {
  // The driver's set-position service moves the pointer without reporting a motion.
  mouse_x_ = std::clamp(x, 0, settings_.screen_width - 1);
  mouse_y_ = std::clamp(y, 0, settings_.screen_height - 1);
}

bool HEADLESS_BACKEND::TakeCloseRequest() {
  const bool requested = close_requested_;
  close_requested_ = false;
  return requested;
}

bool HEADLESS_BACKEND::ReadKey(HOST_KEY* key) {
  if (keys_.empty()) return false;
  *key = keys_.front();
  keys_.pop_front();
  return true;
}

uint32_t HEADLESS_BACKEND::Milliseconds() {
  AdvanceMicroseconds(HEADLESS_READING_US);
  return static_cast<uint32_t>(now_us_ / 1000);
}

int64_t HEADLESS_BACKEND::UnixSeconds() { return settings_.epoch + static_cast<int64_t>(now_us_ / 1000000); }

void HEADLESS_BACKEND::WaitForInput(uint32_t max_ms) {
  const uint64_t deadline = now_us_ + static_cast<uint64_t>(max_ms) * 1000;
  for (;;) {
    ApplyDueActions();
    if (!keys_.empty() || !mouse_events_.empty() || close_requested_) return;
    if (next_action_ >= script_.size()) {
      if (!script_end_sent_) {
        // Nothing more will come: a Ctrl+Break lets the program end instead of waiting forever.
        script_end_sent_ = true;
        Log("script", "end");
        keys_.push_back(HOST_KEY{0x0000, HOST_SHIFT_CTRL});
        return;
      }
      AdvanceMicroseconds(deadline - now_us_);
      return;
    }
    const SCRIPT_ACTION& next = script_[next_action_];
    const uint64_t next_us = DueMicroseconds(next);
    if (next_us > deadline || (next.kind == SCRIPT_UNTIL && next_us <= now_us_)) {
      // An until line waits for the program: the time goes on as the program asked.
      AdvanceMicroseconds(deadline - now_us_);
      return;
    }
    AdvanceMicroseconds(next_us - now_us_);
  }
}

void HEADLESS_BACKEND::Delay(uint32_t ms) { AdvanceMicroseconds(static_cast<uint64_t>(ms) * 1000); }

void HEADLESS_BACKEND::AdvanceMicroseconds(uint64_t us) {
  now_us_ += us;
  if (now_us_ > static_cast<uint64_t>(settings_.time_limit_s) * 1000000) {
    std::fprintf(stderr, "headless: time limit reached\n");
    std::exit(124);
  }
  RunAudio();
  // Pictures and log lines due during a blocking wait are taken on time, in the middle of an
  // animation; input still waits for the next poll, as the program would read it then.
  while (next_action_ < script_.size() && DueMicroseconds(script_[next_action_]) <= now_us_ &&
         (script_[next_action_].kind == SCRIPT_SHOT || script_[next_action_].kind == SCRIPT_LOG)) {
    ApplyAction(script_[next_action_++]);
  }
}

int HEADLESS_BACKEND::OpenAudio(int rate, int channels, HOST_AUDIO_CALLBACK callback, void* user) {
  if (settings_.no_audio) return -1;
  if (callback == nullptr || rate < 1000 || rate > 192000 || channels < 1 || channels > 8) return -1;
  audio_callback_ = callback;
  audio_user_ = user;
  audio_rate_ = rate;
  audio_channels_ = channels;
  audio_start_us_ = now_us_;
  audio_frames_done_ = 0;
  audio_buffer_.assign(static_cast<size_t>(HEADLESS_AUDIO_BLOCK) * static_cast<size_t>(channels), 0);
  return 0;
}

void HEADLESS_BACKEND::CloseAudio() {
  audio_callback_ = nullptr;
  audio_user_ = nullptr;
}

void HEADLESS_BACKEND::UnlockAudio() {
  if (audio_lock_depth_ > 0) --audio_lock_depth_;
}

void HEADLESS_BACKEND::RunAudio() {
  // Held locks defer the device, as the interrupt mask would; it catches up afterwards. The
  // callback reading the clock must not start the device again from inside itself.
  if (audio_callback_ == nullptr || audio_lock_depth_ > 0 || in_audio_callback_) return;
  in_audio_callback_ = true;
  for (;;) {
    const uint64_t due = (now_us_ - audio_start_us_) * static_cast<uint64_t>(audio_rate_) / 1000000;
    if (audio_callback_ == nullptr || audio_frames_done_ >= due) break;
    const int frames = static_cast<int>(std::min<uint64_t>(due - audio_frames_done_, HEADLESS_AUDIO_BLOCK));
    std::fill(audio_buffer_.begin(), audio_buffer_.end(), int16_t{0});
    audio_callback_(audio_user_, audio_buffer_.data(), frames);
    audio_frames_done_ += static_cast<uint64_t>(frames);
  }
  in_audio_callback_ = false;
}

void HEADLESS_BACKEND::Log(const char* kind, const char* text) {
  log_lines_.push_back(HostFormatLogLine(kind, text));
  log_file_.WriteLine(log_lines_.back());
}

int HEADLESS_BACKEND::SaveScreenshot(const char* path) {
  if (pixels_.empty()) return -1;
  return WriteIndexedPng(path, width_, height_, pixels_.data(), width_, palette_);
}

void HEADLESS_BACKEND::TakeLastShots() {
  // A program that ends before the script's next shot is due (the last step of a fade, the
  // screen as the program left it) still gives the picture; later input has no one to reach.
  if (pixels_.empty() && !last_pixels_.empty()) {
    width_ = last_width_;
    height_ = last_height_;
    pixels_.swap(last_pixels_);
  }
  if (pixels_.empty()) return;
  for (; next_action_ < script_.size(); ++next_action_) {
    if (script_[next_action_].kind == SCRIPT_SHOT) ApplyAction(script_[next_action_]);
  }
}

void HEADLESS_BACKEND::ApplyDueActions() {
  while (next_action_ < script_.size() && DueMicroseconds(script_[next_action_]) <= now_us_) {
    const SCRIPT_ACTION& action = script_[next_action_];
    if (action.kind == SCRIPT_UNTIL) {
      if (!UntilSatisfied(action)) return;
      // The lines after it are timed from now.
      until_offset_us_ += now_us_ - DueMicroseconds(action);
      ++next_action_;
      until_log_mark_ = log_lines_.size();
      until_mark_line_ = action.line;
      continue;
    }
    // Advance first: an action may read the clock or log, and must not run twice.
    ++next_action_;
    ApplyAction(action);
  }
}

bool HEADLESS_BACKEND::UntilSatisfied(const SCRIPT_ACTION& action) {
  for (size_t i = until_log_mark_; i < log_lines_.size(); ++i) {
    if (log_lines_[i].rfind(action.text, 0) == 0) return true;
  }
  if (now_us_ - DueMicroseconds(action) > SCRIPT_UNTIL_LIMIT_MS * 1000) {
    std::fprintf(stderr, "headless: script line %d: nothing logged began with \"%s\" within %llu ms\n", action.line,
                 action.text.c_str(), static_cast<unsigned long long>(SCRIPT_UNTIL_LIMIT_MS));
    std::exit(3);
  }
  return false;
}

void HEADLESS_BACKEND::ApplyAction(const SCRIPT_ACTION& action) {
  // An until line after this one looks at what is logged from the start of the script line
  // before it on: a click's release may come after the window its press opened.
  if (action.line != until_mark_line_) {
    until_log_mark_ = log_lines_.size();
    until_mark_line_ = action.line;
  }
  switch (action.kind) {
    case SCRIPT_MOVE: MoveMouse(action.x, action.y, mouse_buttons_); break;
    case SCRIPT_PRESS: MoveMouse(mouse_x_, mouse_y_, mouse_buttons_ | action.button); break;
    case SCRIPT_RELEASE: MoveMouse(mouse_x_, mouse_y_, mouse_buttons_ & ~action.button); break;
    case SCRIPT_KEY: keys_.push_back(action.key); break;
    case SCRIPT_CLOSE:
      Log("close", "");
      RequestClose();
      break;
    case SCRIPT_SHOT: {
      std::string path = ShotPath(action.text);
      std::error_code ec;
      std::filesystem::path parent = std::filesystem::path(path).parent_path();
      if (!parent.empty()) std::filesystem::create_directories(parent, ec);
      if (SaveScreenshot(path.c_str()) != 0) {
        std::fprintf(stderr, "headless: script line %d: cannot write the screenshot %s\n", action.line, path.c_str());
      }
      Log("shot", action.text.c_str());
      break;
    }
    case SCRIPT_LOG: Log("script", action.text.c_str()); break;
    case SCRIPT_UNTIL: break;  // waited for in ApplyDueActions
  }
}

void HEADLESS_BACKEND::MoveMouse(int x, int y, int buttons) {
  if (settings_.no_mouse) return;
  x = std::clamp(x, 0, settings_.screen_width - 1);
  y = std::clamp(y, 0, settings_.screen_height - 1);
  if (x == mouse_x_ && y == mouse_y_ && buttons == mouse_buttons_) return;
  HOST_MOUSE_EVENT event{x, y, x - mouse_x_, y - mouse_y_, buttons, static_cast<uint32_t>(now_us_ / 1000)};
  mouse_x_ = x;
  mouse_y_ = y;
  mouse_buttons_ = buttons;
  mouse_events_.push_back(event);
}

std::string HEADLESS_BACKEND::ShotPath(const std::string& file) const {
  // An absolute name stays as it is; the path operator keeps it so.
  return (std::filesystem::path(settings_.shots) / file).string();
}

std::unique_ptr<HOST_BACKEND> CreateHeadlessBackend(const HOST_SETTINGS& settings) {
  std::vector<SCRIPT_ACTION> script;
  if (!settings.script.empty()) {
    SCRIPT_ERROR error;
    if (!LoadScriptFile(settings.script, &script, &error)) {
      if (error.line == 0) {
        std::fprintf(stderr, "headless: %s\n", error.reason.c_str());
      } else {
        std::fprintf(stderr, "headless: script line %d: %s\n", error.line, error.reason.c_str());
      }
      std::exit(2);
    }
  }
  return std::make_unique<HEADLESS_BACKEND>(settings, std::move(script));
}
