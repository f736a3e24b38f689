// The toolkit's shared look, drawn through the display's toolkit slots.
#include "kits/toolkit/toolkit_look.h"

#include "kits/toolkit/toolkit_display.h"

namespace {

// Draws the shared decorations of the controls by turning rectangles with inclusive edges into
// lines, fills and text on the global display. Edge builds two-colour borders from Line, and the
// raised, pressed, sunken and button faces combine a fill with one or two such borders. The outer
// functions test for a null display before they reach Line or Edge, which do not test it
// themselves. The measuring functions return fixed values when there is no display.
void Line(int32_t sid, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour, const TOOLKIT_RECT* clip) {
  g_toolkit.display->DrawLine(sid, x1, y1, x2, y2, LookPalette(colour, colour), 1, 0, clip);
}

// Two-colour edge: `light` on the top and left, `dark` on the bottom and right.
void Edge(int32_t sid, const TOOLKIT_RECT& r, int32_t light, int32_t dark, const TOOLKIT_RECT* clip) {
  // The light lines stop one pixel short and the dark ones run the full side, so the top-right and
  // bottom-left corners are dark. For a rectangle from (0,0) to (9,9), light covers x 0 to 8 on
  // top, dark x 0 to 9 at the bottom.
  Line(sid, r.left, r.top, r.right - 1, r.top, light, clip);
  Line(sid, r.left, r.top, r.left, r.bottom - 1, light, clip);
  Line(sid, r.left, r.bottom, r.right, r.bottom, dark, clip);
  Line(sid, r.right, r.top, r.right, r.bottom, dark, clip);
}

int32_t FontWord(bool hot_keys) { return hot_keys ? LOOK_FONT : (LOOK_FONT | TOOLKIT_FONT_NO_HOTKEY); }

}  // namespace

// Nothing is clamped: a span of 0 to 3 shrunk by 2 becomes 2 to 1, an inverted rectangle that
// LookFill ignores.
TOOLKIT_RECT LookInset(const TOOLKIT_RECT& r, int32_t n) {
  return TOOLKIT_RECT{r.left + n, r.top + n, r.right - n, r.bottom - n};
}

void LookFill(int32_t sid, const TOOLKIT_RECT& r, int32_t colour, const TOOLKIT_RECT* clip) {
  // Edges are inclusive, so right equal to left is still one pixel wide; only an inverted
  // rectangle is empty.
  if (g_toolkit.display == nullptr || r.right < r.left || r.bottom < r.top) return;
  g_toolkit.display->DrawRectangle(sid, r.left, r.top, r.right, r.bottom, LookPalette(colour, colour), 0, 1, 0, clip);
}

void LookFrame(int32_t sid, const TOOLKIT_RECT& r, int32_t colour, const TOOLKIT_RECT* clip) {
  if (g_toolkit.display == nullptr || r.right < r.left || r.bottom < r.top) return;
  // Lines, not the display's frame, whose right and bottom edges lie one pixel inside.
  Edge(sid, r, colour, colour, clip);
}

void LookRaised(int32_t sid, const TOOLKIT_RECT& r, const TOOLKIT_RECT* clip) {
  if (g_toolkit.display == nullptr || r.right < r.left || r.bottom < r.top) return;
  // The fill covers the whole rectangle, edge pixels included, so it must come before the edge.
  LookFill(sid, r, LOOK_GREY, clip);
  Edge(sid, r, LOOK_WHITE, LOOK_DARK_GREY, clip);
}

void LookPressed(int32_t sid, const TOOLKIT_RECT& r, const TOOLKIT_RECT* clip) {
  if (g_toolkit.display == nullptr || r.right < r.left || r.bottom < r.top) return;
  LookFill(sid, r, LOOK_GREY, clip);
  Edge(sid, r, LOOK_DARK_GREY, LOOK_WHITE, clip);
}

void LookButton(int32_t sid, const TOOLKIT_RECT& r, bool pressed, const TOOLKIT_RECT* clip) {
  // A difference of 4 is the least that leaves room for the outline and both bevel rings: 0 to 4
  // shrinks to 1 to 3 and then to the single pixel 2.
  if (g_toolkit.display == nullptr || r.right - r.left < 4 || r.bottom - r.top < 4) return;
  LookFill(sid, LookInset(r, 1), LOOK_GREY, clip);
  // The outline leaves its corners out, which rounds the button off as the desktops did.
  Line(sid, r.left + 1, r.top, r.right - 1, r.top, LOOK_BLACK, clip);
  Line(sid, r.left + 1, r.bottom, r.right - 1, r.bottom, LOOK_BLACK, clip);
  Line(sid, r.left, r.top + 1, r.left, r.bottom - 1, LOOK_BLACK, clip);
  Line(sid, r.right, r.top + 1, r.right, r.bottom - 1, LOOK_BLACK, clip);
  const TOOLKIT_RECT inner = LookInset(r, 1);
  if (pressed) {
    Line(sid, inner.left, inner.top, inner.right, inner.top, LOOK_DARK_GREY, clip);
    Line(sid, inner.left, inner.top, inner.left, inner.bottom, LOOK_DARK_GREY, clip);
    return;
  }
  // Two pixels a side, so the bevel still reads at the screen's own size.
  Edge(sid, inner, LOOK_WHITE, LOOK_DARK_GREY, clip);
  Edge(sid, LookInset(inner, 1), LOOK_WHITE, LOOK_DARK_GREY, clip);
}

// Three pixels are the one-pixel outline plus the two-pixel bevel that LookButton draws.
TOOLKIT_RECT LookButtonFace(const TOOLKIT_RECT& r) { return LookInset(r, 3); }

TOOLKIT_RECT LookSunkenInside(const TOOLKIT_RECT& r) { return LookInset(r, 2); }

void LookSunken(int32_t sid, const TOOLKIT_RECT& r, int32_t paper, const TOOLKIT_RECT* clip) {
  if (g_toolkit.display == nullptr || r.right < r.left || r.bottom < r.top) return;
  // A negative paper skips the fill, so a caller can redraw the edge without wiping the contents.
  if (paper >= 0) LookFill(sid, LookSunkenInside(r), paper, clip);
  Edge(sid, r, LOOK_DARK_GREY, LOOK_WHITE, clip);
  Edge(sid, LookInset(r, 1), LOOK_BLACK, LOOK_GREY, clip);
}

void LookFocus(int32_t sid, const TOOLKIT_RECT& r, const TOOLKIT_RECT* clip) {
  if (g_toolkit.display == nullptr || r.right < r.left || r.bottom < r.top) return;
  g_toolkit.display->DrawRectangle(sid, r.left, r.top, r.right, r.bottom, LookPalette(LOOK_BLACK, LOOK_GREY), -1, 0, 0,
                                   clip);
}

void LookText(int32_t sid, int32_t x, int32_t y, const char* text, int32_t ink, int32_t paper, const TOOLKIT_RECT* clip,
              bool hot_keys) {
  if (g_toolkit.display == nullptr || text == nullptr) return;
  g_toolkit.display->DrawText(sid, x, y, text, LookPalette(ink, paper), -1, 1, 0, clip, FontWord(hot_keys));
}

int32_t LookTextWidth(const char* text, bool hot_keys) {
  if (g_toolkit.display == nullptr || text == nullptr) return 0;
  // Uses the same font word as LookText, so the measured width agrees with what is drawn for the
  // same hot_keys value.
  return g_toolkit.display->MeasureTextWidth(text, FontWord(hot_keys));
}

int32_t LookLineHeight() {
  if (g_toolkit.display == nullptr) return 16;
  const int32_t h = g_toolkit.display->MeasureTextHeight("M", LOOK_FONT);
  return h > 0 ? h : 16;
}

int32_t LookCellHeight() {
  if (g_toolkit.display != nullptr && g_toolkit.display->cell_height > 0) return g_toolkit.display->cell_height;
  return 23;
}
