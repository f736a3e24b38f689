// The push button, check box and radio button: a text with a hot key or a bitmap face,
// pressed by the mouse, Enter, space or its hot key.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kits/toolkit/toolkit_window_object.h"

class UIW_WINDOW;

// Button flags.
enum : int32_t {
  BTF_NO_TOGGLE = 0x0001,     // a check box that does not change when pressed
  BTF_DOUBLE_CLICK = 0x0002,  // the user function also hears double clicks
  BTF_AUTO_SIZE = 0x0004,     // accepted for the callers; the size is as given
  BTF_NO_3D = 0x0008,         // a flat face without the raised edge
  BTF_CHECK_BOX = 0x0080,     // a square box before the text, toggled when pressed
  BTF_RADIO_BUTTON = 0x0100,  // a round mark before the text, exclusive in its group
  BTF_SEND_MESSAGE = 0x0200,  // a press posts the button's value
};

class TOOLKIT_BUTTON : public TOOLKIT_WINDOW_OBJECT {
 public:
  // A button at (left, top), `width` wide and one cell high; `bitmap_name` names a
  // "~UI_BITMAP" image of the window resources for its face (null or "" for none).
  TOOLKIT_BUTTON(int32_t left, int32_t top, int32_t width, const char* text, int32_t button_flags, int32_t object_flags,
                 TOOLKIT_USER_FUNCTION user_function, int32_t value, const char* bitmap_name);

  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  bool DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) override;

  // The text with its "~" hot-key mark.
  const std::string& Text() const { return text_; }
  // Replaces the text (the hot key follows the new mark).
  void SetText(const char* text);
  // True when a check box or radio button is marked; in an exclusive group the group's
  // current member is the marked one.
  bool Selected() const;
  // Marks or clears the button; marking a radio button clears the others of its group.
  void SetSelected(bool selected);
  // True for a radio button inside an exclusive group.
  bool InExclusiveGroup() const;
  // The lower-case hot-key letter (0 for none).
  int32_t HotKey() const override { return hot_key_; }
  // A stroke of the hot key presses the button.
  bool TakeHotKey(TOOLKIT_EVENT& event) override {
    Press(event);
    return true;
  }
  // Presses the button: toggles or marks it, posts its value and calls the user function.
  void Press(TOOLKIT_EVENT& event);
  // Draws the face now.
  void Draw();

  int32_t button_flags;  // BTF_ bits

 protected:
  // Loads the face bitmap once (false when there is none).
  bool LoadBitmap();

  std::string text_;
  std::string bitmap_name_;
  int32_t hot_key_ = 0;
  bool pressed_ = false;   // the mouse holds it down inside
  bool tracking_ = false;  // a mouse press began on it
  bool bitmap_tried_ = false;
  int32_t bitmap_width_ = 0, bitmap_height_ = 0;
  std::vector<uint8_t> bitmap_;
};

// Presses the button of `window` (or of a group inside it) whose hot key the stroke gives:
// Alt+letter always, the plain letter when the window's current object is not a text field.
// True when a button took it.
bool ToolkitButtonHotKey(UIW_WINDOW* window, TOOLKIT_EVENT& event);
