// A group box: a frame with its title in the top edge around child objects; an exclusive
// group keeps one of its radio buttons marked.
#pragma once

#include <cstdint>
#include <string>

#include "kits/toolkit/toolkit_window.h"

// Group flags.
enum : int32_t {
  GPF_EXCLUSIVE = 32,  // its radio buttons exclude each other
};

class TOOLKIT_BUTTON;

class TOOLKIT_GROUP : public UIW_WINDOW {
 public:
  // A group at (left, top) of (width, height) with its title ("~" marks a hot key).
  TOOLKIT_GROUP(int32_t left, int32_t top, int32_t width, int32_t height, const char* title, int32_t group_flags,
                int32_t object_flags);

  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;

  const std::string& Title() const { return title_; }
  // True when the frame and title are drawn (the style words do not hide them).
  bool Framed() const { return !((style_word_1 & 4) != 0 && (style_word_2 & 1) != 0); }
  // Makes `chosen` the group's current member and clears the mark of every other member.
  void ExcludeOthers(TOOLKIT_BUTTON* chosen);
  // The marked radio button (null when none).
  TOOLKIT_BUTTON* SelectedButton() const;
  // True for a group whose radio buttons exclude each other.
  bool Exclusive() const { return (group_flags & GPF_EXCLUSIVE) != 0; }

  int32_t group_flags;
  int16_t style_word_1 = 0, style_word_2 = 0;

 private:
  void DrawGroup();
  // Moves the choice of an exclusive group to the next (or previous) radio button.
  bool StepChoice(int32_t step);
  // Mouse routing that gives the choice back when a press on a radio button is let go
  // outside it.
  int32_t RouteGroupMouse(TOOLKIT_EVENT& event);

  std::string title_;
  TOOLKIT_WINDOW_OBJECT* before_press_ = nullptr;  // the current member when a press began
  bool choice_made_ = false;                       // a member was pressed since then
};
