// Bar and range charts on an 8-bit canvas: white ground, black lettering, a few bar colours.
#include "simulation/sim_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "datagen/art/canvas.h"
#include "datagen/art/lettering.h"
#include "kits/gfx/gfx_builtin_font.h"
#include "kits/host/headless/png_writer.h"

namespace {

// Draws each chart on an ART_CANVAS of palette indices and hands the pixels to a PNG writer. The
// bar and range charts first scan their values for the greatest, round it up with NiceTop, and let
// DrawFrame paint the grid and return the AXIS that turns values into pixel rows; the bars must go
// through that same AXIS to agree with the grid. The rod chart has no AXIS and draws in metres at
// a fixed scale. All three end in Write, whose result they return.
constexpr int32_t kWidth = 960, kHeight = 480;
constexpr int32_t kLeft = 70, kRight = kWidth - 20, kTop = 50, kBottom = kHeight - 110;
// These are indices into kPalette, so the two must keep the same order. The bars take entries 4 to
// 9, and a seventh series starts again at entry 4.
enum : uint8_t { kWhite = 0, kBlack = 1, kGrid = 2, kPale = 3, kFirstBar = 4 };
constexpr int kBarColours = 6;
const uint8_t kPalette[][3] = {{255, 255, 255}, {0, 0, 0},     {215, 215, 215}, {190, 215, 240}, {31, 119, 180},
                               {255, 127, 14},  {44, 160, 44}, {214, 39, 40},   {148, 103, 189}, {140, 86, 75}};

void Text(ART_CANVAS& canvas, int32_t x, int32_t y, const std::string& text, int32_t scale = 1) {
  DrawFontText(canvas, GfxBuiltinStrike(), x, y, text, kBlack, scale);
}

// Text read upward, for the labels under the bars.
void UpwardText(ART_CANVAS& canvas, int32_t x, int32_t y, const std::string& text) {
  // The text is drawn level on a strip and then turned a quarter: strip pixel (sx, sy) lands at (x
  // + sy, y + width - sx). The first letter is therefore lowest, and y is the upper end of the
  // label, which lets labels of different lengths hang from one line under the axis.
  const int32_t width = FontTextWidth(GfxBuiltinStrike(), text, 1);
  ART_CANVAS strip(width + 1, 9, kWhite);
  DrawFontText(strip, GfxBuiltinStrike(), 0, 0, text, kBlack, 1);
  for (int32_t sy = 0; sy < 9; ++sy)
    for (int32_t sx = 0; sx < width; ++sx)
      if (strip.At(sx, sy) == kBlack) canvas.Plot(x + sy, y + width - sx, kBlack);
}

std::string Number(double v) {
  char text[32];
  // Gives about three figures at any size: 250 prints as "250", 12.5 as "12.5" and 0.25 as "0.25".
  // Whole numbers below 100 lose their decimals too, so 0 prints as "0".
  if (std::fabs(v) >= 100 || v == std::floor(v)) {
    std::snprintf(text, sizeof text, "%.0f", v);
  } else if (std::fabs(v) >= 1) {
    std::snprintf(text, sizeof text, "%.1f", v);
  } else {
    std::snprintf(text, sizeof text, "%.2f", v);
  }
  return text;
}

bool Write(const ART_CANVAS& canvas, const std::string& path) {
  // The table has 256 RGB entries; those past the end of kPalette stay black.
  uint8_t palette[768] = {};
  for (size_t i = 0; i < sizeof kPalette / sizeof kPalette[0]; ++i)
    for (int c = 0; c < 3; ++c) palette[3 * i + c] = kPalette[i][c];
  return WriteIndexedPng(path.c_str(), canvas.Width(), canvas.Height(), canvas.Pixels().data(), canvas.Width(),
                         palette) == 0;
}

// The frame, title and value axis of a chart from 0 (or `low`) to `top`.
struct AXIS {
  // Top must differ from low, and on a logarithmic axis both must be above 0.
  double low, top;
  bool logarithmic;
  // Pixel rows grow downward, so the fraction is taken off kBottom. On a logarithmic axis from 0.1
  // to 100, the value 1 is a third of the way up: 107 of the 320 pixels, row 263. Values beyond
  // the ends are clamped onto the frame.
  int32_t Y(double v) const {
    double f = 0.0;
    if (logarithmic) {
      f = (std::log10(std::max(v, low)) - std::log10(low)) / (std::log10(top) - std::log10(low));
    } else {
      f = (v - low) / (top - low);
    }
    f = std::clamp(f, 0.0, 1.0);
    return kBottom - static_cast<int32_t>(std::lround(f * (kBottom - kTop)));
  }
};

AXIS DrawFrame(ART_CANVAS& canvas, const std::string& title, const std::string& unit, double low, double top,
               bool logarithmic) {
  AXIS axis{low, top, logarithmic};
  Text(canvas, kLeft, 12, title, 2);
  Text(canvas, 8, kTop - 18, unit);
  for (int i = 0; i <= 5; ++i) {
    // Logarithmic grid lines are spaced by equal ratios, so Y puts them at equal distances just as
    // on a linear axis.
    const double v = logarithmic ? low * std::pow(top / low, i / 5.0) : low + (top - low) * i / 5.0;
    const int32_t y = axis.Y(v);
    canvas.Line(kLeft, y, kRight, y, kGrid);
    Text(canvas, 8, y - 4, Number(v));
  }
  canvas.Line(kLeft, kTop, kLeft, kBottom, kBlack);
  canvas.Line(kLeft, kBottom, kRight, kBottom, kBlack);
  return axis;
}

// Rounds up to 1, 2, 2.5, 5 or 10 times a power of ten: 37 has power 10 and gives 50. Zero, a
// negative or a NaN gives 1, which keeps the axis from having no height.
double NiceTop(double v) {
  if (!(v > 0)) return 1.0;
  const double power = std::pow(10.0, std::floor(std::log10(v)));
  for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (v <= m * power) return m * power;
  return 10 * power;
}

}  // namespace

bool WriteBarChart(const std::string& path, const std::string& title, const std::string& unit,
                   const std::vector<std::string>& labels, const std::vector<SIM_SERIES>& series) {
  ART_CANVAS canvas(kWidth, kHeight, kWhite);
  double most = 0.0;
  for (const SIM_SERIES& s : series)
    for (double v : s.values) most = std::max(most, std::isfinite(v) ? v : 0.0);
  const AXIS axis = DrawFrame(canvas, title, unit, 0.0, NiceTop(most), false);
  const int32_t groups = static_cast<int32_t>(labels.size());
  // Each label gets an equal slot of whole pixels: 24 hours share 870 pixels, 36 each. Four of
  // those stay free, so a single series has bars on a 32-pixel pitch.
  const int32_t slot = groups > 0 ? (kRight - kLeft) / groups : 1;
  const int32_t count = static_cast<int32_t>(series.size());
  const int32_t bar = std::max(1, (slot - 4) / std::max(1, count));
  for (int32_t g = 0; g < groups; ++g) {
    const int32_t x0 = kLeft + g * slot + 2;
    for (int32_t s = 0; s < count; ++s) {
      const double v = g < static_cast<int32_t>(series[s].values.size()) ? series[s].values[g] : 0.0;
      // Written this way round, the test skips NaN as well as zero and negative values. A series
      // shorter than the labels reads as 0 and leaves a gap.
      if (!(v > 0)) continue;
      canvas.FillRect(x0 + s * bar, axis.Y(v), x0 + (s + 1) * bar - 2, kBottom - 1,
                      static_cast<uint8_t>(kFirstBar + s % kBarColours));
    }
    UpwardText(canvas, x0 + slot / 2 - 5, kBottom + 4, labels[g].substr(0, 16));
  }
  int32_t lx = kLeft + 10;
  // The legend is drawn only for two or more series, so a lone series may have an empty name.
  for (int32_t s = 0; s < count && count > 1; ++s) {
    canvas.FillRect(lx, kTop - 14, lx + 10, kTop - 4, static_cast<uint8_t>(kFirstBar + s % kBarColours));
    Text(canvas, lx + 14, kTop - 14, series[s].name);
    lx += 24 + FontTextWidth(GfxBuiltinStrike(), series[s].name, 1);
  }
  return Write(canvas, path);
}

bool WriteRangeChart(const std::string& path, const std::string& title, const std::string& unit,
                     const std::vector<std::string>& labels, const std::vector<SIM_RANGE>& ranges, bool logarithmic) {
  ART_CANVAS canvas(kWidth, kHeight, kWhite);
  double most = 0.0, least = 1e9;
  for (const SIM_RANGE& r : ranges) {
    most = std::max({most, r.reference_high, r.high});
    // Only lows above 0 count, because 0 stands for a label without samples and has no logarithm.
    least = std::min({least, r.reference_low > 0 ? r.reference_low : least, r.low > 0 ? r.low : least});
  }
  // The axis starts at the power of ten at or below the least value, so 3 gives 1; it never starts
  // below 0.01.
  const double low = logarithmic ? std::pow(10.0, std::floor(std::log10(std::max(least, 0.01)))) : 0.0;
  const AXIS axis = DrawFrame(canvas, title, unit, low, NiceTop(most), logarithmic);
  const int32_t groups = static_cast<int32_t>(labels.size());
  const int32_t slot = groups > 0 ? (kRight - kLeft) / groups : 1;
  for (int32_t g = 0; g < groups; ++g) {
    // There must be a range for every label.
    const SIM_RANGE& r = ranges[static_cast<size_t>(g)];
    const int32_t x0 = kLeft + g * slot + slot / 4, x1 = kLeft + (g + 1) * slot - slot / 4;
    canvas.FillRect(x0, axis.Y(r.reference_high), x1, axis.Y(r.reference_low), kPale);
    // A high of 0 means no values were seen, and only the pale reference bar is shown.
    if (r.high > 0) {
      const int32_t cx = (x0 + x1) / 2;
      canvas.FillRect(cx - 3, axis.Y(r.high), cx + 3, axis.Y(r.low), kFirstBar);
      // Entry kFirstBar + 3 is the red that the legend text names.
      canvas.FillRect(x0 + 2, axis.Y(r.median) - 1, x1 - 2, axis.Y(r.median) + 1, kFirstBar + 3);
    }
    UpwardText(canvas, kLeft + g * slot + slot / 2 - 5, kBottom + 4, labels[static_cast<size_t>(g)].substr(0, 16));
  }
  Text(canvas, kLeft + 10, kTop - 14, "pale: the size table's range; blue: landed, least to greatest; red: median");
  return Write(canvas, path);
}

// Needs one list of curves per rod, and as many y as x values in each curve.
bool WriteRodChart(const std::string& path, const std::string& title, const std::vector<std::string>& rods,
                   const std::vector<std::vector<SIM_ROD_SHAPE>>& shapes) {
  ART_CANVAS canvas(kWidth, kHeight, kWhite);
  Text(canvas, kLeft, 12, title, 2);
  const int32_t panels = static_cast<int32_t>(rods.size());
  const int32_t panel = panels > 0 ? (kWidth - 40) / panels : 1;
  const double scale = 190.0;  // pixels a metre
  for (int32_t r = 0; r < panels; ++r) {
    const int32_t x0 = 40 + r * panel, y0 = kHeight - 60;
    Text(canvas, x0, y0 + 12, rods[static_cast<size_t>(r)]);
    canvas.Line(x0, y0, x0 + panel - 30, y0, kGrid);
    canvas.Line(x0, y0, x0, kTop, kGrid);
    const std::vector<SIM_ROD_SHAPE>& curves = shapes[static_cast<size_t>(r)];
    for (size_t c = 0; c < curves.size(); ++c) {
      const uint8_t colour = static_cast<uint8_t>(kFirstBar + c % kBarColours);
      // Starting at the panel's corner joins the first point of each curve to the origin.
      int32_t px = x0, py = y0;
      for (size_t p = 0; p < curves[c].x.size(); ++p) {
        const int32_t x = x0 + static_cast<int32_t>(std::lround(curves[c].x[p] * scale));
        const int32_t y = y0 - static_cast<int32_t>(std::lround(curves[c].y[p] * scale));
        canvas.Line(px, py, x, y, colour);
        // A second pass one pixel to the right thickens the curve.
        canvas.Line(px + 1, py, x + 1, y, colour);
        px = x;
        py = y;
      }
      // The legend comes from the first panel alone, so every rod must list its curves in the same
      // order for the colours to match.
      if (r == 0) {
        canvas.FillRect(kLeft + 10 + static_cast<int32_t>(c) * 110, kTop - 14,
                        kLeft + 20 + static_cast<int32_t>(c) * 110, kTop - 4, colour);
        Text(canvas, kLeft + 24 + static_cast<int32_t>(c) * 110, kTop - 14, curves[c].name);
      }
    }
  }
  return Write(canvas, path);
}
