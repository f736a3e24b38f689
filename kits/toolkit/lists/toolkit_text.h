// The multi-line text: a word-wrapped text in a sunken well, shown from a top line, with an
// optional scroll bar; an editor unless it is view-only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kits/toolkit/lists/toolkit_scroll_bar.h"
#include "kits/toolkit/lists/toolkit_text_wrap.h"
#include "kits/toolkit/toolkit_window_object.h"

// Text flags.
enum : int32_t {
  TXF_VIEW_ONLY = 0x0001,  // keys scroll the view instead of editing
};

class TOOLKIT_TEXT : public TOOLKIT_WINDOW_OBJECT, public TOOLKIT_SCROLL_CLIENT {
 public:
  // A text at (left, top) of (width, height) holding `text` of at most `max_length`
  // characters (0 or less: no limit).
  TOOLKIT_TEXT(int32_t left, int32_t top, int32_t width, int32_t height, const char* text, int32_t max_length,
               int32_t text_flags, int32_t object_flags, TOOLKIT_USER_FUNCTION user_function);
  // Deletes the scroll bar.
  ~TOOLKIT_TEXT() override;

  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  // The area the lines are drawn in (inside the well, left of the scroll bar).
  void ClientRegion(TOOLKIT_RECT* region) const override;
  // Places the text and lays its lines out again.
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;

  // Takes a TOOLKIT_SCROLL_BAR, which then sits at the right and scrolls by lines; other
  // objects are not taken.
  void Add(TOOLKIT_WINDOW_OBJECT* scroll_bar);
  // The text.
  const std::string& Text() const { return text_; }
  // Replaces the text (cut at the maximum length); the view goes to the top.
  void SetText(const char* text, int32_t length);
  // Asks the next layout for a view starting at the line holding `top_offset` with the
  // cursor at `cursor_offset`; when either is not below the text's length both become 0.
  void RequestView(int32_t top_offset, int32_t cursor_offset);
  // The offset of the first character shown.
  int32_t TopOffset() const;
  // The offset of the cursor (0 to the text's length).
  int32_t CursorOffset() const { return cursor_; }
  // Wraps the lines again, applies a requested view, and redraws when `show`.
  void Relayout(bool show);
  // True when keys only scroll.
  bool ViewOnly() const;
  int32_t MaxLength() const { return max_length_; }
  // The wrapped lines and the index of the first one shown.
  const std::vector<TOOLKIT_TEXT_LINE>& Lines() const { return lines_; }
  int32_t TopLine() const { return top_line_; }
  // Whole lines that fit in the client area (at least 1).
  int32_t VisibleLines() const;
  // The index of the line holding an offset.
  int32_t LineOf(int32_t offset) const;
  TOOLKIT_SCROLL_BAR* ScrollBar() const { return scroll_bar_; }
  // Draws the text now (only once it is on a window's screen).
  void Draw();

  int32_t ScrollTotal() const override { return static_cast<int32_t>(lines_.size()); }
  int32_t ScrollPage() const override { return VisibleLines(); }
  int32_t ScrollPosition() const override { return top_line_; }
  void ScrollTo(int32_t position) override;

  int32_t text_flags;  // TXF_ bits

 private:
  // Handles a key; EVT_UNHANDLED when it is none of the text's.
  int32_t HandleKey(TOOLKIT_EVENT& event);
  // Handles a mouse report (the scroll bar's, or a press that moves the cursor).
  int32_t HandleMouse(TOOLKIT_EVENT& event);
  // Inserts one character at the cursor; false (and a beep) when the text is full.
  bool Insert(char c);
  // Moves the cursor to the line `step` lines away, keeping its pixel column.
  void MoveLines(int32_t step);
  // Scrolls so the cursor's line is shown.
  void KeepCursorInView();
  // The offset nearest to a screen point.
  int32_t OffsetAt(int32_t x, int32_t y) const;
  // The pixel x of an offset within its line, from the line's left.
  int32_t ColumnOf(int32_t offset) const;
  // The width lines are wrapped to.
  int32_t WrapWidth() const;

  std::string text_;
  int32_t max_length_;
  std::vector<TOOLKIT_TEXT_LINE> lines_{TOOLKIT_TEXT_LINE{0, 0}};
  int32_t top_line_ = 0;
  int32_t cursor_ = 0;
  bool view_requested_ = false;
  int32_t requested_top_ = 0, requested_cursor_ = 0;
  bool scroll_pressed_ = false;  // a mouse press on the scroll bar is held
  TOOLKIT_SCROLL_BAR* scroll_bar_ = nullptr;
};

// Replaces the text of `text` with `value`; `length` counts the terminator (callers pass
// strlen + 1); cut at the maximum length, shown from the top and redrawn.
void ToolkitTextSet(TOOLKIT_TEXT* text, const char* value, int32_t length);
