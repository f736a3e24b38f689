// A prompt: a one-line label beside a field, never the focus.
#pragma once

#include <cstdint>
#include <string>

#include "kits/toolkit/toolkit_window_object.h"

class TOOLKIT_PROMPT : public TOOLKIT_WINDOW_OBJECT {
 public:
  // A prompt as wide as its text.
  TOOLKIT_PROMPT(int32_t left, int32_t top, const char* text, int32_t object_flags);
  // A prompt of a given width (the text is justified in it).
  TOOLKIT_PROMPT(int32_t left, int32_t top, int32_t width, const char* text, int32_t object_flags);

  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;

  const std::string& Text() const { return text_; }
  void SetText(const char* text);

 private:
  void Draw();

  std::string text_;
  bool fit_text_;  // the width follows the text
};
