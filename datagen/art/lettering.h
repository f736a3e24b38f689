// Text on the generated pictures: stroke capitals painted over colour ramps for titles,
// lines in a strike font scaled up by whole pixels, and the 5 x 7 marks of the icons.
#pragma once

#include <cstdint>
#include <string>

#include "datagen/art/canvas.h"

struct GFX_STRIKE;

// How a line of stroke capitals is painted.
struct ART_LETTERING {
  double x, y;            // top left of the first capital
  double scale;           // pixels per unit of the 6 x 10 capitals
  double thickness;       // half the stroke width in pixels
  double outline;         // extra pixels of outline around the stroke
  double shadow;          // offset of the drop shadow (0: none)
  ART_RAMP fill;          // the stroke's ramp, lit from above
  ART_RAMP edge;          // the outline's ramp
  uint8_t shadow_colour;  // the shadow's colour
};

// The width in pixels of a line of stroke capitals at a scale.
double LetteringWidth(const std::string& text, double scale);
// Paints stroke capitals (A-Z and space) on the canvas.
void DrawLettering(ART_CANVAS& canvas, const std::string& text, const ART_LETTERING& style);

// The width in pixels of a line in a strike font, each font pixel `scale` pixels square.
int32_t FontTextWidth(const GFX_STRIKE& font, const std::string& text, int32_t scale);
// Draws a line in a strike font with its top left at (x, y); codes the font lacks are skipped.
void DrawFontText(ART_CANVAS& canvas, const GFX_STRIKE& font, int32_t x, int32_t y, const std::string& text,
                  uint8_t colour, int32_t scale);

// Draws a mark ('?', '!', 'i', '+', '-') of 5 x 7 cells, each `scale` pixels square.
void DrawMark(ART_CANVAS& canvas, char mark, int32_t x, int32_t y, int32_t scale, uint8_t colour);
