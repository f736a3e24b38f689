// The string field: one line of text, editable with a caret unless view-only; also the item
// object of lists and combo boxes.
#pragma once

#include <cstdint>
#include <string>

#include "kits/toolkit/toolkit_window_object.h"

// Object flag of list and combo-box items: the field is an item that draws as a highlighted
// line when current or selected and is never edited.
constexpr int32_t WOF_LIST_ITEM = 0x0800;

// A bit of a field's second style word: the text is marked, drawn in red (a clock that
// warns, say).
constexpr int16_t STRING_STYLE_MARKED = 0x0004;
// A bit of a field's second style word: the text is emphasised, drawn in blue unless the
// field shows as chosen (a device the setup found present, say).
constexpr int16_t STRING_STYLE_EMPHASISED = 0x0001;

// String flags.
enum : int32_t {
  STF_UPPER_CASE = 0x0002,  // letters are entered in capitals
  STF_PASSWORD = 0x0008,    // shown as stars
};

class TOOLKIT_STRING : public TOOLKIT_WINDOW_OBJECT {
 public:
  // A field at (left, top), `width` wide and one cell high, holding `text` of at most
  // `max_length` characters (-1: the text's own length).
  TOOLKIT_STRING(int32_t left, int32_t top, int32_t width, const char* text, int32_t max_length, int32_t string_flags,
                 int32_t object_flags, TOOLKIT_USER_FUNCTION user_function);

  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  bool DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) override;

  // The text.
  const char* DataGet() const { return text_.c_str(); }
  // Replaces the text (cut at the maximum length); the caret goes to its end.
  void DataSet(const char* text);
  // The caret's position (0 to the text's length).
  int32_t Cursor() const { return cursor_; }
  int32_t MaxLength() const { return max_length_; }
  // True when keys may change the text.
  bool Editable() const;
  // True when the second style word marks the text (STRING_STYLE_MARKED).
  bool Marked() const { return (style_word_2 & STRING_STYLE_MARKED) != 0; }
  // True when the second style word emphasises the text (STRING_STYLE_EMPHASISED).
  bool Emphasised() const { return (style_word_2 & STRING_STYLE_EMPHASISED) != 0; }
  // Draws the field now.
  void Draw();

  int32_t string_flags;
  int16_t style_word_1 = 0, style_word_2 = 0;

 protected:
  // Takes an editing key; EVT_UNHANDLED when it is not one.
  int32_t EditKey(TOOLKIT_EVENT& event);
  // Called after a key changed the text.
  virtual void Changed() { edited_ = true; }
  // Called for Enter before the user function; a derived field checks its contents.
  virtual int32_t Commit() {
    edited_ = false;
    return 0;
  }
  // The rectangle the text is drawn in.
  TOOLKIT_RECT TextArea() const;
  // The text as shown (stars for a password).
  std::string Shown() const;
  // Moves the first shown character so that the caret stays in view.
  void KeepCaretInView(const TOOLKIT_RECT& area);

  std::string text_;
  int32_t max_length_;
  int32_t cursor_ = 0;
  int32_t first_shown_ = 0;  // the first character in view when the text is wider
  bool edited_ = false;      // keys changed the text since it was last committed
};
