// The vertical scroll bar: geometry from the client's rows, presses and thumb drags.
#include "kits/toolkit/lists/toolkit_scroll_bar.h"

#include <algorithm>

#include "kits/toolkit/toolkit_display.h"
#include "kits/toolkit/toolkit_look.h"

// Draws a scroll bar and turns presses and drags on it into ScrollTo calls on its client. The bar
// holds no scroll position of its own: Thumb works its place out from the client's total, page and
// position on each call, and DragTo does the reverse. The owner must give the bar its region with
// PlaceAt and its client with SetClient; without a client, mouse events have no effect. A drag
// lasts from a press on the thumb, kept in drag_offset_, until the button is up.
void LookArrow(int32_t id, const TOOLKIT_RECT& box, bool up) {
  if (g_toolkit.display == nullptr) return;
  const int32_t cx = (box.left + box.right) / 2;
  const int32_t cy = (box.top + box.bottom) / 2;
  for (int32_t row = 0; row < 4; ++row) {
    // The four lines are 1, 3, 5 and 7 pixels wide and cover cy - 2 to cy + 1 either way; only the
    // end that holds the tip changes.
    const int32_t y = up ? cy - 2 + row : cy + 1 - row;
    g_toolkit.display->DrawLine(id, cx - row, y, cx + row, y, LookPalette(LOOK_BLACK, LOOK_BLACK), 1, 0, nullptr);
  }
}

TOOLKIT_SCROLL_BAR::TOOLKIT_SCROLL_BAR(int32_t left, int32_t top, int32_t width, int32_t height, int32_t scroll_flags,
                                       int32_t object_flags)
    : TOOLKIT_WINDOW_OBJECT(left, top, width, height, object_flags, 0), scroll_flags(scroll_flags) {
  class_id = search_class_id = WID_SCROLL_BAR;
}

void TOOLKIT_SCROLL_BAR::Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) {
  (void)parent_client;
  screen_id = parent_screen_id;
}

void TOOLKIT_SCROLL_BAR::PlaceAt(const TOOLKIT_RECT& area, int32_t id) {
  screen_id = id;
  true_region = TOOLKIT_RECT{area.right - SCROLL_BAR_WIDTH + 1, area.top, area.right, area.bottom};
}

TOOLKIT_RECT TOOLKIT_SCROLL_BAR::UpArrow() const {
  const TOOLKIT_RECT& r = true_region;
  return TOOLKIT_RECT{r.left, r.top, r.right, std::min(r.bottom, r.top + SCROLL_BAR_WIDTH - 1)};
}

TOOLKIT_RECT TOOLKIT_SCROLL_BAR::DownArrow() const {
  const TOOLKIT_RECT& r = true_region;
  return TOOLKIT_RECT{r.left, std::max(r.top, r.bottom - SCROLL_BAR_WIDTH + 1), r.right, r.bottom};
}

TOOLKIT_RECT TOOLKIT_SCROLL_BAR::Track() const {
  // On a bar too short for both arrows this comes out empty: for 0 to 19 the arrows end at 15 and
  // start at 4, giving 16 to 3. Thumb checks for that.
  return TOOLKIT_RECT{true_region.left, UpArrow().bottom + 1, true_region.right, DownArrow().top - 1};
}

TOOLKIT_RECT TOOLKIT_SCROLL_BAR::Thumb() const {
  const TOOLKIT_RECT track = Track();
  const int32_t length = track.bottom - track.top + 1;
  if (client_ == nullptr || length <= 0) return TOOLKIT_RECT{0, 0, -1, -1};
  const int32_t total = client_->ScrollTotal(), page = client_->ScrollPage();
  if (total <= page || page <= 0) return track;  // everything shown: the thumb fills the track
  // For a track from 16 to 115 with 50 rows, 10 shown, the thumb is 100 * 10 / 50 = 20 pixels
  // long. At position 20 its top is 16 + 80 * 20 / 40 = 56.
  const int32_t thumb = std::min(length, std::max(SCROLL_BAR_MIN_THUMB, length * page / total));
  const int32_t position = std::clamp(client_->ScrollPosition(), 0, total - page);
  const int32_t top = track.top + (length - thumb) * position / (total - page);
  return TOOLKIT_RECT{track.left, top, track.right, top + thumb - 1};
}

void TOOLKIT_SCROLL_BAR::DragTo(int32_t thumb_top) {
  const TOOLKIT_RECT track = Track(), thumb = Thumb();
  // The pixels the thumb can travel. The check below prevents a division by zero and skips content
  // that fits. The caller must have made sure that client_ is set.
  const int32_t room = (track.bottom - track.top) - (thumb.bottom - thumb.top);
  const int32_t total = client_->ScrollTotal(), page = client_->ScrollPage();
  if (room <= 0 || total <= page) return;
  const int32_t offset = std::clamp(thumb_top - track.top, 0, room);
  // Rounded to the nearest row so the thumb lands where it was let go.
  client_->ScrollTo((offset * (total - page) + room / 2) / room);
}

void TOOLKIT_SCROLL_BAR::Draw() {
  if (g_toolkit.display == nullptr || screen_id == 0 || true_region.right < true_region.left) return;
  const TOOLKIT_RECT track = Track();
  LookFill(screen_id, track, LOOK_WHITE, nullptr);  // a pale track so the raised thumb stands out
  LookFrame(screen_id, true_region, LOOK_DARK_GREY, nullptr);
  LookRaised(screen_id, UpArrow(), nullptr);
  LookRaised(screen_id, DownArrow(), nullptr);
  LookArrow(screen_id, UpArrow(), true);
  LookArrow(screen_id, DownArrow(), false);
  const TOOLKIT_RECT thumb = Thumb();
  // Thumb returns the whole track when everything fits, so the totals are compared here to leave
  // the track bare in that case.
  if (thumb.bottom >= thumb.top && client_ != nullptr && client_->ScrollTotal() > client_->ScrollPage()) {
    LookRaised(screen_id, thumb, nullptr);
  }
}

int32_t TOOLKIT_SCROLL_BAR::HandleEvent(TOOLKIT_EVENT& event) {
  if (IsRedisplayEvent(event.type)) {
    Draw();
    return event.type;
  }
  switch (event.type) {
    case DEV_MOUSE: break;
    default: return TOOLKIT_WINDOW_OBJECT::HandleEvent(event);
  }
  if (client_ == nullptr) return event.type;
  const int32_t logical = MapEvent(event);
  const int32_t x = event.point.x, y = event.point.y;
  if (logical == EVT_END_SELECT) {
    drag_offset_ = -1;
    return event.type;
  }
  if (logical == EVT_MOUSE_MOVE) {
    if (Dragging() && (event.raw_code & MOUSE_LEFT_DOWN) != 0) DragTo(y - drag_offset_);
    // A move with the button up ends the drag even if the release itself did not arrive here.
    if ((event.raw_code & MOUSE_LEFT_DOWN) == 0) drag_offset_ = -1;
    return event.type;
  }
  if (logical != EVT_BEGIN_SELECT) return event.type;
  const int32_t position = client_->ScrollPosition();
  const int32_t page = std::max(1, client_->ScrollPage());
  const TOOLKIT_RECT thumb = Thumb();
  // The arrows are tested first, and the position may go below 0 or past the end because ScrollTo
  // clamps it.
  if (RectContains(UpArrow(), x, y)) {
    client_->ScrollTo(position - 1);
  } else if (RectContains(DownArrow(), x, y)) {
    client_->ScrollTo(position + 1);
  } else if (RectContains(thumb, x, y)) {
    // Keeping the distance from the thumb's top stops the thumb from jumping to the pointer when
    // the drag starts.
    drag_offset_ = y - thumb.top;
  } else if (RectContains(Track(), x, y)) {
    client_->ScrollTo(y < thumb.top ? position - page : position + page);
  }
  return event.type;
}
