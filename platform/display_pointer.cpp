// Drawing brackets and the two software pointer images: an outermost bracket takes the
// images off the area it draws in and puts them back when it closes; a pointer move with
// no bracket open repaints only the pixels that change, so the pointer never flickers.
#include <algorithm>
#include <cstring>

#include "kits/gfx/gfx_bitmap.h"
#include "platform/display_device.h"

namespace {

bool Overlaps(const TOOLKIT_RECT& a, const TOOLKIT_RECT& b) {
  // Edges are inclusive, so areas that share a single column or row overlap: 0 to 9 meets 9 to 20
  // but not 10 to 20.
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

TOOLKIT_RECT PlaceOf(const DISPLAY_POINTER& p) { return TOOLKIT_RECT{p.left, p.top, p.right, p.bottom}; }

TOOLKIT_RECT Union(const TOOLKIT_RECT& a, const TOOLKIT_RECT& b) {
  return TOOLKIT_RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                      std::max(a.bottom, b.bottom)};
}

// Pointer pixels of this value let the screen show through, so an image cannot draw with colour
// 255.
constexpr uint8_t kTransparent = 255;

}  // namespace

bool DISPLAY_DEVICE::PointerOverlaps(int32_t index, const TOOLKIT_RECT& area) const {
  const DISPLAY_POINTER& p = pointers[index];
  // An image without pixels or without a saved background counts as absent, so the brackets skip
  // it and TakeOff and PutBack can use both buffers.
  return p.pixels != nullptr && p.background != nullptr && Overlaps(PlaceOf(p), area);
}

void DISPLAY_DEVICE::TakeOff(int32_t index) {
  const DISPLAY_POINTER& p = pointers[index];
  GFX_BITMAP* screen = screen_port_->bitmap;
  const int32_t w = p.right - p.left + 1;
  for (int32_t y = std::max(p.top, 0); y <= std::min(p.bottom, screen->height - 1); ++y)
    for (int32_t x = std::max(p.left, 0); x <= std::min(p.right, screen->width - 1); ++x) {
      // The index counts from the image's own corner, even when part of it is off the screen: with
      // left at -3, screen column 0 is image column 3.
      const int32_t k = (y - p.top) * w + (x - p.left);
      if (p.pixels[k] != kTransparent) screen->rows[y][x] = p.background[k];
    }
  GfxTouchBitmap(screen);
}

void DISPLAY_DEVICE::PutBack(int32_t index) {
  DISPLAY_POINTER& p = pointers[index];
  GFX_BITMAP* screen = screen_port_->bitmap;
  const int32_t w = p.right - p.left + 1;
  for (int32_t y = std::max(p.top, 0); y <= std::min(p.bottom, screen->height - 1); ++y)
    for (int32_t x = std::max(p.left, 0); x <= std::min(p.right, screen->width - 1); ++x) {
      const int32_t k = (y - p.top) * w + (x - p.left);
      if (p.pixels[k] == kTransparent) continue;
      // The background is saved anew each time, because the drawing inside the bracket may have
      // changed what lies under the image.
      p.background[k] = screen->rows[y][x];
      screen->rows[y][x] = p.pixels[k];
    }
  GfxTouchBitmap(screen);
}

int32_t DISPLAY_DEVICE::BeginDraw(int32_t screen_id, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  (void)screen_id;
  // The depth counts downwards: 0 to -1 opens the outermost bracket, and deeper calls only count.
  // A nested call's area is ignored, so the outermost one must cover everything drawn inside.
  if (--bracket_depth_ != -1 || screen_port_ == nullptr) return 1;
  pointer_busy_ = 1;
  bracket_area_ =
      TOOLKIT_RECT{std::max(left, 0), std::max(top, 0), std::min(right, columns - 1), std::min(bottom, lines - 1)};
  // Image 1 is put on last, so its background may hold pixels of image 0. It has to come off
  // first, or those pixels would be left on the screen; EndDraw uses the opposite order.
  for (int32_t i = 1; i >= 0; --i)
    if (PointerOverlaps(i, bracket_area_)) TakeOff(i);
  return 1;
}

int32_t DISPLAY_DEVICE::EndDraw(int32_t screen_id) {
  (void)screen_id;
  ++bracket_depth_;
  // An EndDraw without a matching BeginDraw would push the depth to 1 and stop the next bracket
  // from counting as outermost, so it is set back to 0.
  if (bracket_depth_ > 0) {
    bracket_depth_ = 0;
    return 1;
  }
  if (bracket_depth_ != 0 || screen_port_ == nullptr) return 1;
  // The area is the one stored by BeginDraw, but the place is read now, so an image moved inside
  // the bracket reappears at its new place.
  for (int32_t i = 0; i <= 1; ++i)
    if (PointerOverlaps(i, bracket_area_)) PutBack(i);
  pointer_busy_ = 0;
  return 1;
}

// Null pixels remove the image. Otherwise the pointer is stored without copying the pixels, so the
// caller must keep them alive and unchanged in size while the image is set.
int32_t DISPLAY_DEVICE::SetPointerImage(int32_t index, int32_t left, int32_t top, int32_t width, int32_t height,
                                        const uint8_t* pixels) {
  if (pointer_busy_ || index < 0 || index > 1 || screen_port_ == nullptr) return 0;
  if (pixels != nullptr && (width <= 0 || height <= 0)) return 0;
  DISPLAY_POINTER& p = pointers[index];
  const TOOLKIT_RECT fresh{left, top, left + width - 1, top + height - 1};
  TOOLKIT_RECT area = fresh;
  const TOOLKIT_RECT screen{0, 0, columns - 1, lines - 1};
  if (p.pixels != nullptr && p.left != -1 && Overlaps(PlaceOf(p), screen)) area = Union(area, PlaceOf(p));
  // Takes the old image off while its place, pixels and background still belong together; they are
  // replaced just below, and EndDraw then shows the new image.
  BeginDraw(DISPLAY_ANY_SCREEN, area.left, area.top, area.right, area.bottom);
  p.left = fresh.left;
  p.top = fresh.top;
  p.right = fresh.right;
  p.bottom = fresh.bottom;
  p.pixels = pixels;
  delete[] p.background;
  delete[] p.scratch;
  p.background = p.scratch = nullptr;
  if (pixels != nullptr) {
    const auto size = static_cast<size_t>(width) * static_cast<size_t>(height);
    p.background = new uint8_t[size];
    p.scratch = new uint8_t[size];
    // PutBack saves only opaque pixels that are on the screen; the rest keep this filler.
    std::memset(p.background, kTransparent, size);
  }
  EndDraw(DISPLAY_ANY_SCREEN);
  return 1;
}

int32_t DISPLAY_DEVICE::MovePointer(int32_t index, int32_t left, int32_t top) {
  if (index < 0 || index > 1 || screen_port_ == nullptr) return 0;
  DISPLAY_POINTER& p = pointers[index];
  // Moves are refused while a bracket is open, since the image may be off the screen and its saved
  // background out of use.
  if (p.pixels == nullptr || p.background == nullptr || pointer_busy_ || bracket_depth_ != 0) return 0;
  if (p.left == left && p.top == top) return 0;
  const int32_t w = p.right - p.left + 1, h = p.bottom - p.top + 1;
  const TOOLKIT_RECT old_place = PlaceOf(p);
  const TOOLKIT_RECT new_place{left, top, left + w - 1, top + h - 1};
  const int32_t other = 1 - index;
  // If the other image touches either place, the saved backgrounds may hold each other's pixels,
  // so both are handled through a bracket, which keeps their stacking order.
  if (PointerOverlaps(other, old_place) || PointerOverlaps(other, new_place)) {
    const TOOLKIT_RECT area = Union(old_place, new_place);
    BeginDraw(DISPLAY_ANY_SCREEN, area.left, area.top, area.right, area.bottom);
    p.left = new_place.left;
    p.top = new_place.top;
    p.right = new_place.right;
    p.bottom = new_place.bottom;
    // The bracket's area covers both places, so the image is put back at the new one.
    EndDraw(DISPLAY_ANY_SCREEN);
    return 1;
  }
  GFX_BITMAP* screen = screen_port_->bitmap;
  const auto on_screen = [&](int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < screen->width && y < screen->height;
  };
  const auto old_opaque = [&](int32_t x, int32_t y) {
    return x >= old_place.left && x <= old_place.right && y >= old_place.top && y <= old_place.bottom &&
           p.pixels[(y - old_place.top) * w + (x - old_place.left)] != kTransparent;
  };
  const auto new_opaque = [&](int32_t x, int32_t y) {
    return x >= new_place.left && x <= new_place.right && y >= new_place.top && y <= new_place.bottom &&
           p.pixels[(y - new_place.top) * w + (x - new_place.left)] != kTransparent;
  };
  // 1. What lies under the new place: the old saved background where the old image hid it.
  for (int32_t y = new_place.top; y <= new_place.bottom; ++y)
    for (int32_t x = new_place.left; x <= new_place.right; ++x) {
      // The scratch is filled before any screen pixel changes. Where the old image is opaque, the
      // screen shows the pointer itself, and reading it would save the pointer as background.
      uint8_t& out = p.scratch[(y - new_place.top) * w + (x - new_place.left)];
      if (old_opaque(x, y)) {
        out = p.background[(y - old_place.top) * w + (x - old_place.left)];
      } else {
        // Off-screen positions get a filler that is never drawn, because the two later steps test
        // on_screen first.
        out = on_screen(x, y) ? screen->rows[y][x] : kTransparent;
      }
    }
  // 2. The old place's pixels that the new image leaves get their background back.
  for (int32_t y = old_place.top; y <= old_place.bottom; ++y)
    for (int32_t x = old_place.left; x <= old_place.right; ++x)
      if (on_screen(x, y) && old_opaque(x, y) && !new_opaque(x, y))
        screen->rows[y][x] = p.background[(y - old_place.top) * w + (x - old_place.left)];
  // 3. The image at its new place.
  for (int32_t y = new_place.top; y <= new_place.bottom; ++y)
    for (int32_t x = new_place.left; x <= new_place.right; ++x)
      if (on_screen(x, y) && new_opaque(x, y))
        screen->rows[y][x] = p.pixels[(y - new_place.top) * w + (x - new_place.left)];
  // The scratch now matches the new place and becomes the background without a new allocation. The
  // swap must wait until here, since step 2 still reads the old background.
  std::swap(p.background, p.scratch);
  p.left = new_place.left;
  p.top = new_place.top;
  p.right = new_place.right;
  p.bottom = new_place.bottom;
  GfxTouchBitmap(screen);
  return 1;
}
