// The defaults of the toolkit's drawing interface: nothing is drawn, texts measure 0, the
// brackets open and close, pointer changes are refused.
#include "kits/toolkit/toolkit_display.h"

// Gives a display working answers for the slots it does not override. Drawing and region calls
// leave the screen as it is, text measures 0 both ways, and drawing brackets report success while
// pointer changes report refusal. The defaults keep no state and need no call order; only the
// colour lookup reads its arguments.
void TOOLKIT_DISPLAY::DrawBitmap(int32_t, int32_t, int32_t, int32_t, int32_t, const uint8_t*, const void*,
                                 const TOOLKIT_RECT*, void*, void*) {}

void TOOLKIT_DISPLAY::DrawEllipse(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const TOOLKIT_PALETTE*,
                                  int32_t, int32_t, const TOOLKIT_RECT*) {}

void TOOLKIT_DISPLAY::DrawLine(int32_t, int32_t, int32_t, int32_t, int32_t, const TOOLKIT_PALETTE*, int32_t, int32_t,
                               const TOOLKIT_RECT*) {}

// Any nonzero `which` picks the foreground, so 1 and -1 give the same colour. A null palette gives
// 0 before either colour is read.
int32_t TOOLKIT_DISPLAY::LookupColor(const TOOLKIT_PALETTE* palette, int32_t which) const {
  if (palette == nullptr) return 0;
  return which ? palette->colour_foreground : palette->colour_background;
}

void TOOLKIT_DISPLAY::DrawPolygon(int32_t, int32_t, const int32_t*, const TOOLKIT_PALETTE*, int32_t, int32_t,
                                  const TOOLKIT_RECT*) {}

void TOOLKIT_DISPLAY::DrawRectangle(int32_t, int32_t, int32_t, int32_t, int32_t, const TOOLKIT_PALETTE*, int32_t,
                                    int32_t, int32_t, const TOOLKIT_RECT*) {}

void TOOLKIT_DISPLAY::DrawXorFrame(const TOOLKIT_RECT&, const TOOLKIT_RECT&) {}

void TOOLKIT_DISPLAY::AddScreenRegion(int32_t, int32_t, int32_t, int32_t, int32_t) {}

void TOOLKIT_DISPLAY::MoveScreenRegion(const TOOLKIT_RECT&, int32_t, int32_t, int32_t) {}

void TOOLKIT_DISPLAY::DrawText(int32_t, int32_t, int32_t, const char*, const TOOLKIT_PALETTE*, int32_t, int32_t,
                               int32_t, const TOOLKIT_RECT*, int32_t) {}

int32_t TOOLKIT_DISPLAY::MeasureTextHeight(const char*, int32_t) { return 0; }

int32_t TOOLKIT_DISPLAY::MeasureTextWidth(const char*, int32_t) { return 0; }

// Answers 1 like a bracket that really opened, so a caller testing the result carries on to its
// drawing calls and EndDraw.
int32_t TOOLKIT_DISPLAY::BeginDraw(int32_t, int32_t, int32_t, int32_t, int32_t) { return 1; }

int32_t TOOLKIT_DISPLAY::EndDraw(int32_t) { return 1; }

// The 0 tells the caller that the pointer image has not moved, whatever index or place was asked
// for.
int32_t TOOLKIT_DISPLAY::MovePointer(int32_t, int32_t, int32_t) { return 0; }

// Refuses removal by null pixels as well as a new image, since no image is kept here.
int32_t TOOLKIT_DISPLAY::SetPointerImage(int32_t, int32_t, int32_t, int32_t, int32_t, const uint8_t*) { return 0; }
