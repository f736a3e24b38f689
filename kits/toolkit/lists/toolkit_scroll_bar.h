// The vertical scroll bar: two arrow buttons and a thumb that scroll the text, list or
// drop-down holding it by lines and by pages.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_window_object.h"

// Scroll-bar flags.
enum : int32_t {
  SBF_VERTICAL = 0x0002,
};

// Width of a vertical scroll bar in pixels (the arrow buttons are square).
constexpr int32_t SCROLL_BAR_WIDTH = 16;
// The shortest thumb in pixels, so a long content still leaves something to drag.
constexpr int32_t SCROLL_BAR_MIN_THUMB = 8;

// A small black triangle pointing up or down, centred in `box` (arrow buttons).
void LookArrow(int32_t id, const TOOLKIT_RECT& box, bool up);

// What a scroll bar scrolls: a content of rows of which a page is shown.
class TOOLKIT_SCROLL_CLIENT {
 public:
  virtual ~TOOLKIT_SCROLL_CLIENT() = default;
  // Rows of the whole content.
  virtual int32_t ScrollTotal() const = 0;
  // Rows shown at once.
  virtual int32_t ScrollPage() const = 0;
  // The first row shown.
  virtual int32_t ScrollPosition() const = 0;
  // Shows the content from `position` on (the client clamps it and redraws).
  virtual void ScrollTo(int32_t position) = 0;
};

class TOOLKIT_SCROLL_BAR : public TOOLKIT_WINDOW_OBJECT {
 public:
  // A bar at (left, top) of (width, height); the owner it is added to places it at its
  // right edge, so callers pass zeros with WOF_NON_FIELD_REGION.
  TOOLKIT_SCROLL_BAR(int32_t left, int32_t top, int32_t width, int32_t height, int32_t scroll_flags,
                     int32_t object_flags);

  // Mouse presses on the arrows and the track, drags of the thumb, redisplays.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  // The owner lays the bar out itself.
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;

  // Connects the bar to what it scrolls (null: nothing; the bar then draws empty).
  void SetClient(TOOLKIT_SCROLL_CLIENT* client) { client_ = client; }
  TOOLKIT_SCROLL_CLIENT* Client() const { return client_; }
  // Puts the bar along the right edge of `area` on screen `id`.
  void PlaceAt(const TOOLKIT_RECT& area, int32_t id);
  // The up arrow, the down arrow, the track between them and the thumb (screen pixels).
  TOOLKIT_RECT UpArrow() const;
  TOOLKIT_RECT DownArrow() const;
  TOOLKIT_RECT Track() const;
  TOOLKIT_RECT Thumb() const;
  // True while the thumb is being dragged (the owner sends every mouse report here).
  bool Dragging() const { return drag_offset_ >= 0; }
  // Draws the bar now.
  void Draw();

  int32_t scroll_flags;  // SBF_ bits

 private:
  // Moves the client to where the thumb's top at pixel `thumb_top` shows.
  void DragTo(int32_t thumb_top);

  TOOLKIT_SCROLL_CLIENT* client_ = nullptr;
  int32_t drag_offset_ = -1;  // pointer y minus the thumb's top while dragging
};
