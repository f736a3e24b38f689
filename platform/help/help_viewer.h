// The program's help system: one reusable help window that shows the title and text of a
// help topic read from the help storage file, by help context.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_window_manager.h"

class UI_STORAGE;
class UIW_WINDOW;
class TOOLKIT_TITLE;
class TOOLKIT_TEXT;

// Fixed texts of the window when a topic is missing.
extern const char* const HELP_NO_TOPIC_TITLE;
extern const char* const HELP_NO_TOPIC_TEXT;
// Size of the help window in pixels.
constexpr int32_t HELP_WINDOW_WIDTH = 462;
constexpr int32_t HELP_WINDOW_HEIGHT = 274;

class HELP_VIEWER : public TOOLKIT_HELP_SYSTEM {
 public:
  // Opens the help file (a missing or bad file leaves no storage) and builds the window.
  HELP_VIEWER(const char* help_file, TOOLKIT_WINDOW_MANAGER* windows, int32_t default_context);
  // Takes the window off the screen, closes the storage and deletes the window.
  ~HELP_VIEWER() override;
  HELP_VIEWER(const HELP_VIEWER&) = delete;
  HELP_VIEWER& operator=(const HELP_VIEWER&) = delete;

  // Fills the window with the topic of a context (0: the default context) and shows it.
  void ShowTopic(TOOLKIT_WINDOW_MANAGER* windows, int32_t context) override;

  // The help window (null once a window manager deleted it at its own end).
  UIW_WINDOW* Window() const;
  // The window's title and text objects (null with the window).
  TOOLKIT_TITLE* Title() const { return title_; }
  TOOLKIT_TEXT* Text() const { return text_; }
  // The help storage (null when the file did not open).
  UI_STORAGE* Storage() const { return storage_; }
  // The context shown for context 0.
  int32_t DefaultContext() const { return default_context_; }

 private:
  class HELP_WINDOW;
  friend class HELP_WINDOW;
  void WindowGone();

  UI_STORAGE* storage_ = nullptr;
  HELP_WINDOW* window_ = nullptr;
  TOOLKIT_TITLE* title_ = nullptr;
  TOOLKIT_TEXT* text_ = nullptr;
  int32_t default_context_;
};
