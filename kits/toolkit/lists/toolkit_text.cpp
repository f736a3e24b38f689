// The multi-line text: layout of the wrapped lines, the view and the cursor, drawing, and
// the keys and mouse of the viewer and of the editor.
#include "kits/toolkit/lists/toolkit_text.h"

#include <algorithm>
#include <cstring>

#include "kits/toolkit/controls/toolkit_palette_map.h"
#include "kits/toolkit/toolkit_display.h"
#include "kits/toolkit/toolkit_look.h"

namespace {

// Both keys are matched against the whole raw_code, while typed characters are taken from its low
// byte alone.
constexpr int32_t kBackspace = 0x0E08;
constexpr int32_t kDelete = 0x5300;
constexpr int32_t kMargin = 2;  // pixels between the well's edge and the lines

// The characters of a line as drawn (carriage returns take no room and are not shown).
std::string LineText(const std::string& text, const TOOLKIT_TEXT_LINE& line) {
  std::string shown;
  shown.reserve(static_cast<size_t>(line.length));
  for (int32_t i = line.start; i < line.start + line.length; ++i) {
    if (text[static_cast<size_t>(i)] != '\r') shown += text[static_cast<size_t>(i)];
  }
  return shown;
}

// The last offset the cursor may take on a line: before a line feed, or before the next
// line's first character when the line was wrapped.
int32_t LineEndOffset(const std::vector<TOOLKIT_TEXT_LINE>& lines, int32_t index) {
  const TOOLKIT_TEXT_LINE& line = lines[static_cast<size_t>(index)];
  const int32_t end = line.start + line.length;
  // A next line that starts right at this one's end has no line feed in between. For a line at 0
  // of length 3, a next start of 3 makes offset 3 belong to that line, so 2 is the last here; a
  // next start of 4 leaves 3 usable.
  const bool wrapped =
      index + 1 < static_cast<int32_t>(lines.size()) && lines[static_cast<size_t>(index) + 1].start == end;
  return wrapped && line.length > 0 ? end - 1 : end;
}

// Finds the offset nearest to a pixel column by adding up character widths from the line's start.
// A column left of the line gives its start, and one past the text gives LineEndOffset.
int32_t OffsetInLine(const std::string& text, const std::vector<TOOLKIT_TEXT_LINE>& lines, int32_t index,
                     int32_t column) {
  const TOOLKIT_TEXT_LINE& line = lines[static_cast<size_t>(index)];
  const int32_t end = LineEndOffset(lines, index);
  int32_t x = 0;
  for (int32_t offset = line.start; offset < end; ++offset) {
    const char c = text[static_cast<size_t>(offset)];
    const char one[2] = {c, '\0'};
    const int32_t w = c == '\r' ? 0 : LookTextWidth(one, false);
    // The halfway point is rounded up: for a character 7 pixels wide, columns 0 to 3 fall before
    // it and 4 to 6 after it. A carriage return has no width, so the walk passes it.
    if (column < x + w / 2 + (w % 2)) return offset;
    x += w;
  }
  return end;
}

}  // namespace

TOOLKIT_TEXT::TOOLKIT_TEXT(int32_t left, int32_t top, int32_t width, int32_t height, const char* text,
                           int32_t max_length, int32_t text_flags, int32_t object_flags,
                           TOOLKIT_USER_FUNCTION user_function)
    : TOOLKIT_WINDOW_OBJECT(left, top, width, height, object_flags, 0),
      text_flags(text_flags),
      text_(text != nullptr ? text : ""),
      max_length_(max_length) {
  class_id = WID_TEXT;
  search_class_id = WID_WINDOW_OBJECT;
  this->user_function = user_function;
  // A max_length_ of 0 or less means no limit; Insert and SetText read it the same way.
  if (max_length_ > 0 && static_cast<int32_t>(text_.size()) > max_length_)
    text_.resize(static_cast<size_t>(max_length_));
  Relayout(false);
}

TOOLKIT_TEXT::~TOOLKIT_TEXT() { delete scroll_bar_; }

bool TOOLKIT_TEXT::ViewOnly() const {
  return (object_flags & (WOF_VIEW_ONLY | WOF_NON_SELECTABLE)) != 0 || (text_flags & TXF_VIEW_ONLY) != 0;
}

void TOOLKIT_TEXT::Add(TOOLKIT_WINDOW_OBJECT* object) {
  auto* bar = dynamic_cast<TOOLKIT_SCROLL_BAR*>(object);
  // Anything but a scroll bar is ignored and not owned. The bar already held must also stop here,
  // or the delete below would destroy it and leave a dangling pointer.
  if (bar == nullptr || bar == scroll_bar_) return;
  delete scroll_bar_;
  scroll_bar_ = bar;
  bar->parent = this;
  bar->SetClient(this);
  // The bar narrows the lines, so they have to be wrapped again; before there is a region, this
  // waits for Layout.
  if (true_region.right >= true_region.left) Relayout(false);
}

void TOOLKIT_TEXT::ClientRegion(TOOLKIT_RECT* region) const {
  TOOLKIT_RECT inside = (object_flags & WOF_BORDER) != 0 ? LookSunkenInside(true_region) : true_region;
  // Wrapping, drawing and pointer lookup all use this area. With inside 200 pixels wide, the bar's
  // 16 and two margins of 2 leave 180 for the text.
  if (scroll_bar_ != nullptr) inside.right -= SCROLL_BAR_WIDTH;
  *region = TOOLKIT_RECT{inside.left + kMargin, inside.top + 1, inside.right - kMargin, inside.bottom - 1};
}

void TOOLKIT_TEXT::Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) {
  TOOLKIT_WINDOW_OBJECT::Layout(parent_client, parent_screen_id);
  Relayout(false);
}

int32_t TOOLKIT_TEXT::WrapWidth() const {
  TOOLKIT_RECT client;
  ClientRegion(&client);
  // At least 1, so that wrapping gets a positive width even while the region is empty.
  return std::max<int32_t>(1, client.right - client.left + 1);
}

int32_t TOOLKIT_TEXT::VisibleLines() const {
  TOOLKIT_RECT client;
  ClientRegion(&client);
  return std::max<int32_t>(1, (client.bottom - client.top + 1) / LookLineHeight());
}

int32_t TOOLKIT_TEXT::LineOf(int32_t offset) const {
  // The last line starting at or before the offset: a wrapped line's end is the next's start.
  auto it = std::upper_bound(lines_.begin(), lines_.end(), offset,
                             [](int32_t value, const TOOLKIT_TEXT_LINE& line) { return value < line.start; });
  return it == lines_.begin() ? 0 : static_cast<int32_t>(it - lines_.begin()) - 1;
}

// Reads lines_ without a check, so lines_ must hold at least one entry and top_line_ must be a
// valid index.
int32_t TOOLKIT_TEXT::TopOffset() const { return lines_[static_cast<size_t>(top_line_)].start; }

void TOOLKIT_TEXT::RequestView(int32_t top_offset, int32_t cursor_offset) {
  // The offsets are only stored here; the next Relayout applies them once, after it has wrapped
  // the lines they are looked up in.
  view_requested_ = true;
  requested_top_ = top_offset;
  requested_cursor_ = cursor_offset;
}

void TOOLKIT_TEXT::Relayout(bool show) {
  const int32_t length = static_cast<int32_t>(text_.size());
  // The view is remembered as a text offset and read before lines_ is replaced, since another
  // width gives the same text another line number.
  const int32_t old_top = std::min(TopOffset(), length);
  lines_ = ToolkitWrapLines(text_.data(), length, WrapWidth());
  if (view_requested_) {
    view_requested_ = false;
    int32_t top = requested_top_, cursor = requested_cursor_;
    // Both offsets must lie from 0 to length - 1; if either does not, both go to 0, as happens
    // with an empty text.
    if (top < 0 || top >= length || cursor < 0 || cursor >= length) top = cursor = 0;
    cursor_ = cursor;
    top_line_ = LineOf(top);
    // A viewer keeps the requested top as it is, while an editor may have to scroll away from it
    // to show the cursor.
    if (!ViewOnly()) KeepCursorInView();
  } else {
    cursor_ = std::clamp(cursor_, 0, length);
    top_line_ = LineOf(old_top);
  }
  if (scroll_bar_ != nullptr) {
    TOOLKIT_RECT inside = (object_flags & WOF_BORDER) != 0 ? LookSunkenInside(true_region) : true_region;
    scroll_bar_->PlaceAt(inside, screen_id);
  }
  if (show) Draw();
}

void TOOLKIT_TEXT::KeepCursorInView() {
  const int32_t line = LineOf(cursor_), visible = VisibleLines();
  if (line < top_line_) top_line_ = line;
  if (line >= top_line_ + visible) top_line_ = line - visible + 1;
}

void TOOLKIT_TEXT::ScrollTo(int32_t position) {
  // The highest top that still fills the view; 0 when all lines fit.
  const int32_t last = std::max<int32_t>(0, ScrollTotal() - VisibleLines());
  const int32_t top = std::clamp(position, 0, last);
  if (top == top_line_) return;
  top_line_ = top;
  Draw();
}

void TOOLKIT_TEXT::SetText(const char* text, int32_t length) {
  if (text == nullptr) length = 0;
  if (max_length_ > 0) length = std::min(length, max_length_);
  // Copies exactly length characters and looks for no terminator, so the caller must have that
  // many to read. A null text or negative length empties the text.
  text_.assign(text != nullptr ? text : "", static_cast<size_t>(std::max<int32_t>(0, length)));
  top_line_ = 0;
  cursor_ = 0;
  // Relayout reads the old top from lines_ before wrapping, so one line at offset 0 stands in and
  // the view starts at the top.
  lines_.assign(1, TOOLKIT_TEXT_LINE{0, 0});
  Relayout(true);
}

void ToolkitTextSet(TOOLKIT_TEXT* text, const char* value, int32_t length) {
  if (text == nullptr) return;
  // The length counts a terminator: 10 allows at most 9 characters, and fewer when value ends
  // sooner.
  const int32_t wanted = std::max<int32_t>(0, length - 1);
  const int32_t present = value != nullptr ? static_cast<int32_t>(strnlen(value, static_cast<size_t>(wanted))) : 0;
  text->SetText(value, present);
}

int32_t TOOLKIT_TEXT::ColumnOf(int32_t offset) const {
  const TOOLKIT_TEXT_LINE& line = lines_[static_cast<size_t>(LineOf(offset))];
  // The column is the pixel width of the line's part before the offset. The clamp keeps an offset
  // beyond the line's characters at its right end.
  const TOOLKIT_TEXT_LINE part{line.start, std::clamp(offset - line.start, 0, line.length)};
  return LookTextWidth(LineText(text_, part).c_str(), false);
}

int32_t TOOLKIT_TEXT::OffsetAt(int32_t x, int32_t y) const {
  TOOLKIT_RECT client;
  ClientRegion(&client);
  const int32_t row = y < client.top ? 0 : (y - client.top) / LookLineHeight();
  // Points above the area count as the top visible line, and points below the text as the last
  // line.
  const int32_t index = std::clamp(top_line_ + row, 0, static_cast<int32_t>(lines_.size()) - 1);
  return OffsetInLine(text_, lines_, index, x - client.left);
}

void TOOLKIT_TEXT::MoveLines(int32_t step) {
  // The column is measured afresh from the cursor on each call, so after crossing a short line the
  // cursor continues from that line's end, not from its earlier column.
  const int32_t column = ColumnOf(cursor_);
  const int32_t index = std::clamp(LineOf(cursor_) + step, 0, static_cast<int32_t>(lines_.size()) - 1);
  cursor_ = OffsetInLine(text_, lines_, index, column);
}

bool TOOLKIT_TEXT::Insert(char c) {
  // A full text refuses the character with a beep, and the false result tells HandleKey that
  // nothing needs wrapping again.
  if (max_length_ > 0 && static_cast<int32_t>(text_.size()) >= max_length_) {
    ToolkitBeep();
    return false;
  }
  // lines_ no longer matches the text after this, so the caller must run Relayout before it looks
  // up any line.
  text_.insert(static_cast<size_t>(cursor_), 1, c);
  ++cursor_;
  return true;
}

void TOOLKIT_TEXT::Draw() {
  if (g_toolkit.display == nullptr || screen_id == 0 || true_region.right < true_region.left) return;
  const TOOLKIT_PALETTE* palette = ToolkitMapPalette(this, ToolkitDrawState(this));
  const int32_t ink = PaletteInk(palette), paper = PalettePaper(palette);
  if ((object_flags & WOF_BORDER) != 0) {
    LookSunken(screen_id, true_region, paper, nullptr);
  } else {
    LookFill(screen_id, true_region, paper, nullptr);
  }
  TOOLKIT_RECT client;
  ClientRegion(&client);
  const int32_t height = LookLineHeight();
  const int32_t count = static_cast<int32_t>(lines_.size());
  // Whole lines only: a line cut by the bottom edge would be the next page's first.
  const int32_t visible = VisibleLines();
  for (int32_t row = 0; top_line_ + row < count && row < visible; ++row) {
    const std::string shown = LineText(text_, lines_[static_cast<size_t>(top_line_ + row)]);
    LookText(screen_id, client.left, client.top + row * height, shown.c_str(), ink, paper, &client, false);
  }
  const int32_t cursor_row = LineOf(cursor_) - top_line_;
  // The cursor line is drawn only in an editor that is current, and only while the cursor's row is
  // in view, as the scroll bar can move the view away from it.
  if (!ViewOnly() && (status & WOS_CURRENT) != 0 && cursor_row >= 0 && cursor_row < VisibleLines()) {
    const int32_t x = client.left + ColumnOf(cursor_);
    const int32_t y = client.top + cursor_row * height;
    g_toolkit.display->DrawLine(screen_id, x, y, x, y + height - 1, LookPalette(ink, ink), 1, 0, &client);
  }
  if (scroll_bar_ != nullptr) scroll_bar_->Draw();
}

int32_t TOOLKIT_TEXT::HandleKey(TOOLKIT_EVENT& event) {
  const int32_t logical = MapEvent(event);
  const int32_t page = VisibleLines();
  // A viewer has no use for the cursor, so its keys move the view. They count as handled even at
  // the ends, where ScrollTo changes nothing.
  if (ViewOnly()) {
    switch (logical) {
      case EVT_UP: ScrollTo(top_line_ - 1); break;
      case EVT_DOWN: ScrollTo(top_line_ + 1); break;
      case EVT_PAGE_UP: ScrollTo(top_line_ - page); break;
      case EVT_PAGE_DOWN: ScrollTo(top_line_ + page); break;
      case EVT_TOP: ScrollTo(0); break;
      case EVT_BOTTOM: ScrollTo(ScrollTotal()); break;
      default: return EVT_UNHANDLED;
    }
    return event.type;
  }
  const int32_t character = event.raw_code & 0xFF;
  bool changed = false;
  // Typed characters are tested before the logical keys, so a key whose low byte is printable is
  // inserted whatever it maps to. Enter is stored as a line feed.
  if (character == 13) {
    changed = Insert('\n');
  } else if (event.raw_code == kBackspace) {
    if (cursor_ > 0) {
      // The cursor steps back first and the character it then stands on goes: in "abc" with the
      // cursor at 2, "b" is removed and the cursor ends at 1.
      text_.erase(static_cast<size_t>(--cursor_), 1);
      changed = true;
    }
  } else if (event.raw_code == kDelete) {
    if (cursor_ < static_cast<int32_t>(text_.size())) {
      text_.erase(static_cast<size_t>(cursor_), 1);
      changed = true;
    }
  } else if (character >= 32 && character != 127) {
    changed = Insert(static_cast<char>(character));
  } else {
    const int32_t line = LineOf(cursor_);
    switch (logical) {
      case EVT_LEFT: cursor_ = std::max(0, cursor_ - 1); break;
      case EVT_RIGHT: cursor_ = std::min(static_cast<int32_t>(text_.size()), cursor_ + 1); break;
      case EVT_UP: MoveLines(-1); break;
      case EVT_DOWN: MoveLines(1); break;
      case EVT_PAGE_UP: MoveLines(-page); break;
      case EVT_PAGE_DOWN: MoveLines(page); break;
      // In the editor these two keys go to the start and end of the cursor's line, not of the
      // whole text.
      case EVT_TOP: cursor_ = lines_[static_cast<size_t>(line)].start; break;
      case EVT_BOTTOM: cursor_ = LineEndOffset(lines_, line); break;
      default: return EVT_UNHANDLED;
    }
  }
  // The order matters: KeepCursorInView looks the cursor up in lines_, which must match the
  // changed text by then. Relayout does not draw here, so the text is drawn once, with the final
  // view.
  if (changed) Relayout(false);
  KeepCursorInView();
  Draw();
  return event.type;
}

int32_t TOOLKIT_TEXT::HandleMouse(TOOLKIT_EVENT& event) {
  const int32_t logical = MapEvent(event);
  const bool on_bar = scroll_bar_ != nullptr && RectContains(scroll_bar_->true_region, event.point.x, event.point.y);
  // A press that began on the bar keeps its later mouse events there until the button is up, so
  // dragging the thumb sideways into the text does not move the cursor.
  if (scroll_bar_ != nullptr && (scroll_pressed_ || (logical == EVT_BEGIN_SELECT && on_bar))) {
    scroll_pressed_ = (event.raw_code & MOUSE_LEFT_DOWN) != 0;
    return scroll_bar_->HandleEvent(event);
  }
  // In a viewer a press on the text changes nothing but still counts as handled.
  if (logical == EVT_BEGIN_SELECT && !ViewOnly()) {
    cursor_ = OffsetAt(event.point.x, event.point.y);
    Draw();
  }
  return event.type;
}

int32_t TOOLKIT_TEXT::HandleEvent(TOOLKIT_EVENT& event) {
  if (IsRedisplayEvent(event.type)) {
    Draw();
    return event.type;
  }
  switch (event.type) {
    case DEV_KEYBOARD: return HandleKey(event);
    case DEV_MOUSE: return HandleMouse(event);
    default: return TOOLKIT_WINDOW_OBJECT::HandleEvent(event);
  }
}
