// The map screen's chart pictures in "CASTREEL.TWI".
#include "datagen/pictures/map_chart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "datagen/art/canvas.h"
#include "datagen/art/lettering.h"
#include "datagen/art/pcx_writer.h"
#include "datagen/container_writer.h"
#include "datagen/fonts.h"
#include "datagen/pictures/cast_console.h"
#include "datagen/site/lake_palette.h"
#include "datagen/site/site_design.h"
#include "datagen/site/site_fields.h"

namespace {

// The display's fixed colours the panels are drawn in.
constexpr uint8_t kBlack = 0, kFace = 7, kWhite = 246, kShadow = 248;

// Built on the first call and kept for the whole run, so Text and TextWidth draw and measure with
// the same font.
const TWF_FONT& SmallFont() {
  static const TWF_FONT font = GeneratedFont(0);
  return font;
}

// A raised (or, with `sunken`, recessed) panel face with a one-pixel bevel.
void Bevel(ART_CANVAS& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool sunken, uint8_t face) {
  // The fill comes first because it covers the edges too. The dark lines come last and take the
  // two corners they share with the light ones.
  canvas.FillRect(x0, y0, x1, y1, face);
  const uint8_t light = sunken ? kShadow : kWhite, dark = sunken ? kWhite : kShadow;
  canvas.Line(x0, y0, x1, y0, light);
  canvas.Line(x0, y0, x0, y1, light);
  canvas.Line(x1, y0, x1, y1, dark);
  canvas.Line(x0, y1, x1, y1, dark);
}

void Text(ART_CANVAS& canvas, int32_t x, int32_t y, const std::string& text, uint8_t colour) {
  DrawFontText(canvas, SmallFont(), x, y, text, colour, 1);
}

int32_t TextWidth(const std::string& text) { return FontTextWidth(SmallFont(), text, 1); }

// --- the overview chart ---

// What one sample of the chart shows.
enum class CHART { LAND, FLATS, MID, DEEP };

// Depth is read only for points in the water, and a depth exactly on a limit counts as the deeper
// zone. DrawOverview indexes four counters with the result, so LAND must stay 0 and the water
// zones 1 to 3.
CHART Classify(const SITE_FIELDS& fields, double x, double z) {
  if (fields.ShapeAt(x, z) < 0.0) return CHART::LAND;
  const double depth = fields.DepthAt(x, z);
  return depth >= SITE_ZONE2_LEVEL ? CHART::DEEP : depth >= SITE_ZONE1_LEVEL ? CHART::MID : CHART::FLATS;
}

uint8_t WaterColour(CHART c) {
  return c == CHART::DEEP ? LAKE_DEEP_BLUE : c == CHART::MID ? LAKE_MID_BLUE : LAKE_FLATS_BLUE;
}

// The land's light on the chart, lit from the north-west as charts are.
double LandLight(const SITE_FIELDS& fields, double x, double z) {
  // About half a chart pixel, so each slope is measured across roughly the ground one pixel
  // covers.
  const double step = 65.0;
  const double hx = (fields.HeightAt(x + step, z) - fields.HeightAt(x - step, z)) / (2 * step);
  const double hz = (fields.HeightAt(x, z + step) - fields.HeightAt(x, z - step)) / (2 * step);
  // Normal (-hx, 1, -hz) against the light (-1, 1.3, 1).
  const double nl = (hx + 1.3 - hz) / (std::sqrt(hx * hx + 1 + hz * hz) * std::sqrt(1 + 1.69 + 1));
  const double height = fields.HeightAt(x, z);
  // Flat ground at height 0 has nl = 1.3 / 1.92 = 0.68 and comes out near 0.49; at 300 or higher
  // it drops by 0.25 to about 0.24. Steep slopes can leave the range, hence the clamp.
  return std::clamp(0.62 + 1.8 * (nl - 0.75) - 0.25 * std::min(height, 300.0) / 300.0, 0.0, 1.0);
}

void DrawCompass(ART_CANVAS& canvas, int32_t cx, int32_t cy) {
  // A needle: the north half red, the south half ink, and the N above it.
  for (int32_t d = 0; d <= 7; ++d) {
    // For d = 0 to 7 this gives 1, 1, 2, 2, 2, 2, 1, 1, so the rows are 1, 1, 3, 3, 3, 3, 1 and 1
    // pixels wide.
    const int32_t half = d < 4 ? d / 2 + 1 : (7 - d) / 2 + 1;
    canvas.Line(cx - half + 1, cy - 7 + d, cx + half - 1, cy - 7 + d, LAKE_COMPASS_RED);
    canvas.Line(cx - half + 1, cy + 7 - d, cx + half - 1, cy + 7 - d, LAKE_CHART_INK);
  }
  canvas.Line(cx - 4, cy, cx + 4, cy, LAKE_CHART_INK);
  Text(canvas, cx - 2, cy - 17, "N", LAKE_CHART_INK);
}

void DrawOverview(ART_CANVAS& canvas, int32_t ox, int32_t oy) {
  const SITE_FIELDS& fields = SiteFields();
  // Dividing by the size less one puts the first and last pixel centres on the ends of the area:
  // 25200 / 192 = 131.25 a column, x from 800 to 26000. Rows run from z = 15400 down to -1600, so
  // greater z is up.
  const double sx = 25200.0 / (MAP_CHART_OVERVIEW_WIDTH - 1), sz = 17000.0 / (MAP_CHART_OVERVIEW_HEIGHT - 1);
  for (int32_t j = 0; j < MAP_CHART_OVERVIEW_HEIGHT; ++j) {
    for (int32_t i = 0; i < MAP_CHART_OVERVIEW_WIDTH; ++i) {
      const double x = 800.0 + i * sx, z = 15400.0 - j * sz;
      int32_t counts[4] = {0, 0, 0, 0};
      for (int32_t a = 0; a < 4; ++a) {
        for (int32_t b = 0; b < 4; ++b) {
          // Sixteen samples a pixel, at -0.375, -0.125, 0.125 and 0.375 of its size from the
          // centre on each axis.
          const double dx = ((a + 0.5) / 4.0 - 0.5) * sx, dz = ((b + 0.5) / 4.0 - 0.5) * sz;
          ++counts[static_cast<int>(Classify(fields, x + dx, z - dz))];
        }
      }
      const int32_t px = ox + i, py = oy + j;
      const int32_t land = counts[0];
      // One land sample in sixteen is enough for shore ink, so the last branch below sees pure
      // water and its three counts add up to 16.
      if (land > 0 && land < 16) {
        canvas.Plot(px, py, LAKE_SHORE_INK);  // a crisp shoreline wherever land meets water
      } else if (land == 16) {
        // The samples miss the exact centre, so it is tested by itself before the nearest grid
        // cell is looked up for an island.
        const bool island = fields.ShapeAt(x, z) < 0.0 &&
                            fields.Island(static_cast<int32_t>(std::lround((x - SITE_ORIGIN_X) / SITE_CELL)),
                                          static_cast<int32_t>(std::lround((z - SITE_ORIGIN_Z) / SITE_CELL))) > 0;
        canvas.Shade(px, py, island ? LAKE_WOOD_RAMP : LAKE_LAND_RAMP, LandLight(fields, x, z));
        // Tints one pixel in four, shifted by two on each row: i = 0, 4, 8 on row 0 and 2, 6, 10
        // on row 1.
        if (InSiteMarsh(x, z) && (i + 2 * j) % 4 == 0) canvas.Plot(px, py, LAKE_MARSH_TINT);
      } else {
        // Water: the majority zone, dithered with the next where the edge runs through.
        CHART first = CHART::FLATS, second = CHART::FLATS;
        // The strict comparison leaves a tie with the shallower zone.
        for (int c = 1; c < 4; ++c) {
          if (counts[c] > counts[static_cast<int>(first)]) first = static_cast<CHART>(c);
        }
        // While second equals first no runner-up has been found, so the first zone present is
        // taken whatever its count; after that only a larger count replaces it.
        for (int c = 1; c < 4; ++c) {
          if (static_cast<CHART>(c) != first && counts[c] > 0 &&
              (second == first || counts[c] > counts[static_cast<int>(second)]))
            second = static_cast<CHART>(c);
        }
        // With counts of 10 flats and 6 mid the share is 0.375, so mid blue shows where the dither
        // threshold is below that.
        const double share = counts[static_cast<int>(second)] / 16.0;
        const bool other = second != first && share > DitherThreshold(px, py);
        canvas.Plot(px, py, WaterColour(other ? second : first));
      }
      // Tested after the land is shaded, so the river covers the marsh tint, but only on all-land
      // pixels, which keeps the shoreline unbroken. The reach is about 59 m either side, close to
      // one pixel in width.
      if (DistanceToPolyline(SiteRiver(), x, z) < 0.45 * sx && land == 16) canvas.Plot(px, py, LAKE_RIVER_INK);
      for (const SITE_FLAT& bed : SiteReedBeds()) {
        const double d = std::sqrt((x - bed.centre.x) * (x - bed.centre.x) + (z - bed.centre.z) * (z - bed.centre.z));
        if (d < bed.radius && land == 0 && (i + j) % 2 == 0) canvas.Plot(px, py, LAKE_REED_TINT);
      }
      for (const SITE_FLAT& rock : SiteFlats()) {
        const double d =
            std::sqrt((x - rock.centre.x) * (x - rock.centre.x) + (z - rock.centre.z) * (z - rock.centre.z));
        // Plotted last, over whatever the samples gave, because an islet can be small enough to
        // slip between them.
        if (rock.islet && d < 0.5 * sx) canvas.Plot(px, py, LAKE_SHORE_INK);
      }
    }
  }
  // The compass and the name must follow the pixel loop, which would otherwise paint over them.
  DrawCompass(canvas, ox + 14, oy + 30);
  Text(canvas, ox + 4, oy + MAP_CHART_OVERVIEW_HEIGHT - 12, "BAY OF OSTREL", LAKE_CHART_INK);
}

// --- the control strip ---

struct KEY_BUTTON {
  int32_t x0, y0, x1, y1;  // strip coordinates
  const char* label;
  // Picks the drawing in DrawKey and indexes LAKE_LEGEND_LABEL, so it must stay within that table.
  int32_t toggle;
};

// The five keys at the places the map tests clicks in (page 4 less the strip's corner).
constexpr KEY_BUTTON kKeys[] = {
    {103, 83, 181, 148, "DEPTH", 1}, {10, 129, 84, 149, "SHORE", 2}, {10, 59, 58, 76, "ROCKS", 3},
    {10, 81, 91, 102, "WEEDS", 4},   {10, 107, 57, 124, "MARKS", 5},
};

void Swatch(ART_CANVAS& canvas, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour) {
  // The width and height include the black frame: a 16 x 11 swatch shows 14 x 9 of its colour.
  canvas.FillRect(x, y, x + w - 1, y + h - 1, colour);
  canvas.FrameRect(x, y, x + w - 1, y + h - 1, kBlack);
}

void DrawKey(ART_CANVAS& canvas, int32_t sx, int32_t sy, const KEY_BUTTON& key) {
  const int32_t x0 = sx + key.x0, y0 = sy + key.y0, x1 = sx + key.x1, y1 = sy + key.y1;
  canvas.FrameRect(x0, y0, x1, y1, kBlack);
  Bevel(canvas, x0 + 1, y0 + 1, x1 - 1, y1 - 1, false, kFace);
  const auto label = static_cast<uint8_t>(LAKE_LEGEND_LABEL[key.toggle]);
  const int32_t mid = (y0 + y1) / 2;
  switch (key.toggle) {
    case 1: {
      Text(canvas, (x0 + x1 - TextWidth(key.label)) / 2, y0 + 4, key.label, label);
      const char* levels[3] = {"0-6 FT", "6-12", "12 +"};
      for (int32_t k = 0; k < 3; ++k) {
        // The rows start 17, 32 and 47 below the key's top; the last swatch ends at 57, inside a
        // key whose bottom edge is at 65.
        const int32_t y = y0 + 17 + 15 * k;
        Swatch(canvas, x0 + 7, y, 16, 11, static_cast<uint8_t>(LAKE_LEGEND_DEPTH[k]));
        Text(canvas, x0 + 28, y + 2, levels[k], label);
      }
      break;
    }
    case 5: {
      // A buoy as the map strokes it: a yellow top, a light stem and a dark foot.
      const int32_t bx = x0 + 8, by = mid + 3;
      canvas.FillRect(bx - 1, by - 6, bx + 1, by - 4, static_cast<uint8_t>(LAKE_LEGEND_MARKS[0]));
      canvas.FillRect(bx, by - 3, bx, by, static_cast<uint8_t>(LAKE_LEGEND_MARKS[1]));
      canvas.Line(bx - 3, by + 1, bx + 3, by + 1, static_cast<uint8_t>(LAKE_LEGEND_MARKS[2]));
      Text(canvas, x0 + 15, mid - 4, key.label, label);
      break;
    }
    default: {
      // Toggles 2 and 3 are named here and every other value reaching this branch takes the weeds
      // colour, so a new key needs its own case.
      const uint8_t colour = static_cast<uint8_t>(key.toggle == 2   ? LAKE_LEGEND_LAND
                                                  : key.toggle == 3 ? LAKE_LEGEND_ROCKS
                                                                    : LAKE_LEGEND_WEEDS);
      Swatch(canvas, x0 + 4, mid - 4, 10, 9, colour);
      Text(canvas, x0 + 18, mid - 4, key.label, label);
      break;
    }
  }
}

void DrawStrip(ART_CANVAS& canvas, int32_t sx, int32_t sy) {
  const int32_t x1 = sx + MAP_CHART_STRIP_WIDTH - 1, y1 = sy + MAP_CHART_STRIP_HEIGHT - 1;
  canvas.FrameRect(sx, sy, x1, y1, kBlack);
  Bevel(canvas, sx + 1, sy + 1, x1 - 1, y1 - 1, false, kFace);
  // The area plate, where the map writes the travel target's area (at 53, 15).
  Text(canvas, sx + 7, sy + 18, "AREA", LAKE_CHART_INK);
  Bevel(canvas, sx + 49, sy + 12, x1 - 5, sy + 31, true, LAKE_PLATE_PAPER);
  // A dark line directly above a light one reads as a groove under the same light as the bevels.
  canvas.Line(sx + 6, sy + 40, x1 - 6, sy + 40, kShadow);
  canvas.Line(sx + 6, sy + 41, x1 - 6, sy + 41, kWhite);
  Text(canvas, sx + 10, sy + 47, "MAP KEY", LAKE_CHART_INK);
  // The keys go on after the strip's face, whose fill would erase them.
  for (const KEY_BUTTON& key : kKeys) DrawKey(canvas, sx, sy, key);
  // The site's name and the chart's compass in the corner the keys leave free.
  Bevel(canvas, sx + 99, sy + 46, x1 - 6, sy + 77, true, LAKE_PLATE_PAPER);
  Text(canvas, sx + 104, sy + 52, "BAY OF OSTREL", LAKE_CHART_INK);
  Text(canvas, sx + 104, sy + 64, "LAKE CHART", LAKE_SHORE_INK);
}

// --- the zoom pictures ---

void DrawScaleBar(ART_CANVAS& canvas, int32_t x, int32_t y, int32_t length, const char* label) {
  for (int32_t k = 0; k < 4; ++k) {
    // Multiplying before dividing keeps the last end exact: a length of 85 splits at 0, 21, 42, 63
    // and 85. The ticks below use the same sum and so meet the joints.
    const int32_t a = x + length * k / 4, b = x + length * (k + 1) / 4;
    canvas.FillRect(a, y, b, y + 4, k % 2 == 0 ? kBlack : kWhite);
  }
  canvas.FrameRect(x, y, x + length, y + 4, kBlack);
  for (int32_t k = 0; k <= 4; ++k) canvas.Line(x + length * k / 4, y - 2, x + length * k / 4, y - 1, kBlack);
  Text(canvas, x - 2, y + 7, "0", kBlack);
  Text(canvas, x + length - TextWidth(label) / 2, y + 7, label, kBlack);
}

void DrawZoomPicture(ART_CANVAS& canvas, int32_t level) {
  // Even levels fill the left column and odd ones the right. Level must be 0 to 5, as it also
  // indexes the tables below; level 5 starts at (194, 423).
  const int32_t x0 = MAP_CHART_ZOOM_WIDTH * (level % 2), y0 = MAP_CHART_ZOOM_Y + MAP_CHART_ZOOM_HEIGHT * (level / 2);
  const int32_t x1 = x0 + MAP_CHART_ZOOM_WIDTH - 1, y1 = y0 + MAP_CHART_ZOOM_HEIGHT - 1;
  Bevel(canvas, x0, y0, x1, y1, false, kFace);
  Bevel(canvas, x0 + 4, y0 + 4, x0 + 58, y1 - 4, true, LAKE_PANEL_SHADE);
  static const char* const kTitles[6] = {"WHOLE", "2 X", "4 X", "8 X", "16 X", "32 X"};
  // One bar a level: the large panel shows 57.7 m a pixel at level 0, half as much at each next.
  static const char* const kLabels[6] = {"2 MI", "1 MI", "1/2 MI", "1/4 MI", "1000 FT", "500 FT"};
  // Level 0: 2 miles are 3219 m, and 3219 / 57.7 gives 56 pixels. Level 4: 1000 feet are 304.8 m
  // at 3.6 m a pixel, which gives 85. A change of the panel's scale must be carried into these and
  // the labels.
  static const int32_t kLengths[6] = {56, 56, 56, 56, 85, 85};
  Text(canvas, x0 + 31 - TextWidth("ZOOM") / 2, y0 + 12, "ZOOM", kWhite);
  Text(canvas, x0 + 31 - TextWidth(kTitles[level]) / 2, y0 + 28, kTitles[level], kWhite);
  DrawScaleBar(canvas, x0 + 78, y0 + 22, kLengths[level], kLabels[level]);
}

}  // namespace

std::vector<uint8_t> MapChartPixels() {
  // Starting from the face colour is what leaves the uncovered areas light grey.
  ART_CANVAS canvas(MAP_CHART_WIDTH, MAP_CHART_HEIGHT, kFace);
  DrawOverview(canvas, MAP_CHART_OVERVIEW_X, MAP_CHART_OVERVIEW_Y);
  DrawStrip(canvas, MAP_CHART_STRIP_X, MAP_CHART_STRIP_Y);
  for (int32_t level = 0; level < 6; ++level) DrawZoomPicture(canvas, level);
  // Drawn last, so the console wins wherever it touches the map areas.
  DrawCastConsole(canvas);
  return canvas.Pixels();
}

void AddMapPictures(CONTAINER_WRITER& pictures) {
  // The pixels are palette indices, so they must be stored with the same lake palette whose
  // entries the drawing names.
  pictures.Add("CASTREEL.TWI",
               EncodePcx(MAP_CHART_WIDTH, MAP_CHART_HEIGHT, MapChartPixels(), BuildLakePalette().Rgb()));
}
