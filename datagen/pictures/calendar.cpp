// The wall calendars of the season, May to September: a spiral-bound sheet with the month's
// name between two leaping fish, the weekdays from Sunday, each day in its cell of the Date
// dialog's grid, the days before the opening struck through, and the season's dates below.
#include <cmath>
#include <string>

#include "datagen/art/lettering.h"
#include "datagen/art/pcx_writer.h"
#include "datagen/art/repeatable_math.h"
#include "datagen/container_writer.h"
#include "datagen/fonts.h"
#include "datagen/pictures/dialog_art.h"

namespace {

// The fixed colours the sheet is drawn with.
constexpr uint8_t kBlack = 0, kDarkRed = 1, kNavy = 4, kTeal = 6, kSilver = 7, kSky = 9, kWhite = 246, kGrey = 247,
                  kDarkGrey = 248, kRed = 249;

// The season's months as the calendar prints them: the weekday of the 1st (0 Sunday) and
// the number of days; the season opens on May 7 and closes on September 30.
constexpr int32_t kMonths = 5;
constexpr struct {
  const char* title;
  int32_t first_weekday, days;
} kSeason[kMonths] = {{"MAY", 0, 31}, {"JUNE", 3, 30}, {"JULY", 5, 31}, {"AUGUST", 1, 31}, {"SEPTEMBER", 4, 30}};
constexpr int32_t kOpeningDay = 7, kClosingDay = 30;
const char* const kWeekdays[7] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

const TWF_FONT& SmallFont() {
  static const TWF_FONT font = GeneratedFont(1);
  return font;
}
const TWF_FONT& LargeFont() {
  static const TWF_FONT font = GeneratedFont(2);
  return font;
}

// Two fixed colours mixed by the ordered dither: `share` of `b` over `a`.
void Mix(ART_CANVAS& c, int32_t x, int32_t y, uint8_t a, uint8_t b, double share) {
  c.Plot(x, y, DitherThreshold(x, y) < share ? b : a);
}

void DrawCentred(ART_CANVAS& c, const TWF_FONT& font, int32_t centre, int32_t y, const std::string& text,
                 uint8_t colour, int32_t scale) {
  DrawFontText(c, font, centre - FontTextWidth(font, text, scale) / 2, y, text, colour, scale);
}

// The sheet: paper shaded toward its lower edge, a dark rim and the spiral binding.
void DrawSheet(ART_CANVAS& c) {
  for (int32_t y = 0; y < CALENDAR_ART_HEIGHT; ++y) {
    for (int32_t x = 0; x < CALENDAR_ART_WIDTH; ++x) {
      const double shade = y > 236 ? (y - 236) / 160.0 : 0;
      Mix(c, x, y, kWhite, kSilver, shade);
    }
  }
  c.FrameRect(0, 0, CALENDAR_ART_WIDTH - 1, CALENDAR_ART_HEIGHT - 1, kDarkGrey);
  c.FillRect(1, 1, CALENDAR_ART_WIDTH - 2, 5, kNavy);
  for (int32_t x = 12; x < CALENDAR_ART_WIDTH - 8; x += 16) {
    c.FillPixelEllipse(x, 7, 2, 2, kBlack);  // the punched hole
    c.Line(x, 1, x, 7, kSilver);             // the wire through it
    c.Line(x + 1, 1, x + 1, 6, kGrey);
  }
}

// A small fish leaping, facing right (or left): a dark back, a teal flank and a light belly
// along an arched spine, a forked tail and drops thrown off its back.
void DrawLeapingFish(ART_CANVAS& c, int32_t cx, int32_t cy, bool right) {
  const int32_t d = right ? 1 : -1;
  for (int32_t y = cy - 14; y <= cy + 10; ++y) {
    for (int32_t x = cx - 20; x <= cx + 20; ++x) {
      const double u = (x + 0.5 - cx) * d / 17.0;  // -1 the tail root, 1 the snout
      if (u <= -1 || u >= 1) continue;
      const double spine = cy - 7 * (1 - u * u);
      const double half = 6.0 * std::sqrt(1 - u * u) * (0.45 + 0.55 * (u + 1) / 2);
      const double v = (y + 0.5 - spine) / half;  // -1 the back, 1 the belly
      if (v <= -1 || v >= 1) continue;
      uint8_t colour = kTeal;
      if (v < -0.45) colour = kNavy;
      if (v > 0.45) colour = DitherThreshold(x, y) < 0.5 ? kSky : kWhite;
      c.Plot(x, y, colour);
    }
  }
  const int32_t tx = cx - 17 * d, ty = cy + 1;
  c.FillPolygon({tx + 2 * d, ty - 1, tx - 7 * d, ty - 8, tx - 4 * d, ty, tx - 7 * d, ty + 6}, kNavy);
  c.FillPolygon({cx - 2 * d, cy - 11, cx + 5 * d, cy - 16, cx + 6 * d, cy - 12}, kNavy);  // the dorsal fin
  c.Plot(cx + 12 * d, cy - 6, kBlack);
  c.Plot(cx + 13 * d, cy - 6, kWhite);
  for (int i = 0; i < 4; ++i) c.Plot(cx - (12 - 4 * i) * d, cy - 17 + (i % 2) * 2, kSky);
}

void DrawHeader(ART_CANVAS& c, int32_t month_index) {
  const std::string title = kSeason[month_index].title;
  const int32_t centre = CALENDAR_ART_WIDTH / 2;
  // The title's shadow, then the title.
  DrawCentred(c, LargeFont(), centre + 1, 10, title, kGrey, 2);
  DrawCentred(c, LargeFont(), centre, 9, title, kDarkRed, 2);
  const int32_t half = FontTextWidth(LargeFont(), title, 2) / 2;
  DrawLeapingFish(c, centre - half - 36, 24, true);
  DrawLeapingFish(c, centre + half + 36, 24, false);
  c.FillRect(12, 37, CALENDAR_ART_WIDTH - 13, 48, kSilver);
  for (int32_t j = 0; j < 7; ++j) {
    const int32_t mid = CALENDAR_ART_LEFT + CALENDAR_ART_STEP_X * j + CALENDAR_ART_CELL_W / 2;
    DrawCentred(c, SmallFont(), mid, 37, kWeekdays[j], j == 0 ? kRed : kBlack, 1);
  }
}

// One cell: the ring the frame replaces, a face with a light top-left and a shaded
// bottom-right edge, and the day's number; `day` 0 leaves it blank.
void DrawCell(ART_CANVAS& c, int32_t column, int32_t row, int32_t day, bool closed, bool mark) {
  const int32_t x0 = CALENDAR_ART_LEFT + CALENDAR_ART_STEP_X * column,
                y0 = CALENDAR_ART_TOP + CALENDAR_ART_STEP_Y * row;
  const int32_t x1 = x0 + CALENDAR_ART_CELL_W - 1, y1 = y0 + CALENDAR_ART_CELL_H - 1;
  c.FrameRect(x0, y0, x1, y1, CALENDAR_ART_RING);
  if (day == 0) {
    for (int32_t y = y0 + 1; y < y1; ++y)
      for (int32_t x = x0 + 1; x < x1; ++x) Mix(c, x, y, kSilver, kGrey, 0.25);
    return;
  }
  const uint8_t face = closed ? CALENDAR_ART_CLOSED : CALENDAR_ART_FACE;
  c.FillRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, face);
  c.Line(x0 + 1, y1 - 1, x1 - 1, y1 - 1, kGrey);
  c.Line(x1 - 1, y0 + 1, x1 - 1, y1 - 1, kGrey);
  const uint8_t ink = closed ? kDarkGrey : column == 0 ? kRed : kBlack;
  DrawFontText(c, SmallFont(), x0 + 4, y0 + 2, std::to_string(day), ink, 1);
  if (closed) {
    // Struck through: the season has not opened.
    c.Line(x0 + 3, y1 - 3, x1 - 3, y0 + 3, kDarkRed);
    c.Line(x0 + 4, y1 - 3, x1 - 2, y0 + 3, kDarkRed);
  }
  if (mark) {
    // The first and the last day of the season carry a small fish.
    for (int32_t y = y1 - 9; y <= y1 - 4; ++y)
      for (int32_t x = x1 - 17; x <= x1 - 5; ++x) {
        const double u = (x - (x1 - 11)) / 6.5, v = (y + 0.5 - (y1 - 6.5)) / 3.0;
        if (u * u + v * v < 1) c.Plot(x, y, kTeal);
      }
    c.FillPolygon({x1 - 17, y1 - 7, x1 - 21, y1 - 10, x1 - 21, y1 - 3}, kTeal);
    c.Plot(x1 - 7, y1 - 7, kWhite);
  }
}

}  // namespace

ART_CANVAS DrawCalendarPicture(int32_t month_index) {
  if (month_index < 0 || month_index >= kMonths) month_index = 0;
  ART_CANVAS c(CALENDAR_ART_WIDTH, CALENDAR_ART_HEIGHT, kWhite);
  DrawSheet(c);
  DrawHeader(c, month_index);
  for (int32_t cell = 0; cell < 42; ++cell) {
    const int32_t day = cell - kSeason[month_index].first_weekday + 1;
    const bool in_month = day >= 1 && day <= kSeason[month_index].days;
    const bool closed = in_month && month_index == 0 && day < kOpeningDay;
    const bool mark = (month_index == 0 && day == kOpeningDay) || (month_index == kMonths - 1 && day == kClosingDay);
    DrawCell(c, cell % 7, cell / 7, in_month ? day : 0, closed, in_month && mark);
  }
  DrawCentred(c, SmallFont(), CALENDAR_ART_WIDTH / 2, 248, "FISHING SEASON  MAY 7 - SEPTEMBER 30", kDarkGrey, 1);
  return c;
}
