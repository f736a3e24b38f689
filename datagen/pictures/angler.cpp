// "ANGLER01.TWI", the angler sheet (640 x 240, its palette the lake view's own): the angler
// seen from behind in a red cap, plaid shirt and khaki fishing vest. Every record is drawn
// where the program shows it, on a screen-sized canvas around the figure base point (232,
// 389), and cut out at its place on the sheet, so the arms meet the legs and the hands
// hold the rod the program draws: the standing legs, three arms by the rod's elevation and
// nine by the cast angle, the landing and showing poses and the arms that hold a catch.
#include <algorithm>
#include <cmath>

#include "datagen/art/repeatable_math.h"
#include "datagen/pictures/lake_view_art.h"
#include "datagen/pictures/lake_view_camera.h"
#include "datagen/site/lake_palette.h"

namespace {

constexpr int32_t kBaseX = 232, kBaseY = 389;

struct RECORD {
  int32_t x0, y0, x1, y1, ax, ay;
};

struct P2 {
  double x, y;
};

// A dithered filled polygon at pixel centres, its light falling from top to bottom.
void ShadePolygon(ART_CANVAS& c, const std::vector<P2>& p, const ART_RAMP& ramp, double light, double fall) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (P2 q : p) {
    x0 = std::min(x0, q.x);
    y0 = std::min(y0, q.y);
    x1 = std::max(x1, q.x);
    y1 = std::max(y1, q.y);
  }
  const double span = std::max(1.0, y1 - y0);
  for (auto y = static_cast<int32_t>(std::floor(y0)); y <= static_cast<int32_t>(std::floor(y1)); ++y) {
    for (auto x = static_cast<int32_t>(std::floor(x0)); x <= static_cast<int32_t>(std::floor(x1)); ++x) {
      bool inside = false;
      const double px = x + 0.5, py = y + 0.5;
      for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if ((p[i].y > py) != (p[j].y > py) && px < (p[j].x - p[i].x) * (py - p[i].y) / (p[j].y - p[i].y) + p[i].x)
          inside = !inside;
      }
      if (inside) c.Shade(x, y, ramp, std::clamp(light - fall * (py - y0) / span, 0.0, 1.0));
    }
  }
}

void ShadeEllipse(ART_CANVAS& c, P2 centre, double rx, double ry, const ART_RAMP& ramp, double light) {
  for (auto y = static_cast<int32_t>(std::floor(centre.y - ry)); y <= static_cast<int32_t>(centre.y + ry); ++y) {
    for (auto x = static_cast<int32_t>(std::floor(centre.x - rx)); x <= static_cast<int32_t>(centre.x + rx); ++x) {
      const double dx = (x + 0.5 - centre.x) / rx, dy = (y + 0.5 - centre.y) / ry;
      const double d = dx * dx + dy * dy;
      // Lit from the upper left, darker toward the lower right rim.
      if (d <= 1.0) c.Shade(x, y, ramp, std::clamp(light - 0.25 * (dx + dy) - 0.15 * d, 0.0, 1.0));
    }
  }
}

// A limb from a to b, `wa` and `wb` pixels thick, rounded at both ends.
void Limb(ART_CANVAS& c, P2 a, P2 b, double wa, double wb, const ART_RAMP& ramp, double light) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = std::max(0.001, std::sqrt(dx * dx + dy * dy));
  const double nx = -dy / length, ny = dx / length;
  ShadePolygon(c,
               {{a.x + nx * wa / 2, a.y + ny * wa / 2},
                {b.x + nx * wb / 2, b.y + ny * wb / 2},
                {b.x - nx * wb / 2, b.y - ny * wb / 2},
                {a.x - nx * wa / 2, a.y - ny * wa / 2}},
               ramp, light, 0.2);
  ShadeEllipse(c, a, wa / 2, wa / 2, ramp, light);
  ShadeEllipse(c, b, wb / 2, wb / 2, ramp, light);
}

// The head from behind: hair, ears and neck, the cap with its strap gap and brim.
void Head(ART_CANVAS& c, P2 centre, double turn) {
  ShadePolygon(c,
               {{centre.x - 4, centre.y + 6},
                {centre.x + 4, centre.y + 6},
                {centre.x + 4, centre.y + 14},
                {centre.x - 4, centre.y + 14}},
               LAKE_SKIN, 0.45, 0.2);
  ShadeEllipse(c, {centre.x + 8.5 * turn, centre.y + 1}, 2.0, 3.0, LAKE_SKIN, 0.6);
  ShadeEllipse(c, {centre.x, centre.y + 1}, 8.0, 9.0, ART_RAMP{LAKE_HAIR, 1}, 0.5);
  ShadeEllipse(c, {centre.x, centre.y - 3}, 9.0, 7.0, LAKE_CAP_RED, 0.9);
  ShadeEllipse(c, {centre.x + 10 * turn, centre.y - 1}, 4.0, 2.0, LAKE_CAP_RED, 0.3);
  c.Plot(static_cast<int32_t>(centre.x), static_cast<int32_t>(centre.y + 2), LAKE_SKIN.Entry(1));
}

// A torso from the shoulders to the waist, bent by `lean` pixels: the vest over the shirt,
// with its pockets and seams.
void Torso(ART_CANVAS& c, P2 shoulders, P2 waist, double width) {
  const double half = width / 2, waist_half = half * 0.72;
  ShadePolygon(c,
               {{shoulders.x - half, shoulders.y + 2},
                {shoulders.x - half + 3, shoulders.y - 1},
                {shoulders.x + half - 3, shoulders.y - 2},
                {shoulders.x + half, shoulders.y + 1},
                {waist.x + waist_half, waist.y},
                {waist.x - waist_half, waist.y}},
               LAKE_VEST, 0.85, 0.45);
  // The back seam and the collar's ring.
  for (double t = 0.1; t < 1.0; t += 0.04) {
    const double x = shoulders.x + (waist.x - shoulders.x) * t, y = shoulders.y + (waist.y - shoulders.y) * t;
    c.Plot(static_cast<int32_t>(x), static_cast<int32_t>(y), LAKE_VEST.Entry(0));
  }
  ShadeEllipse(c, {shoulders.x, shoulders.y + 2}, 2.0, 1.5, LAKE_MOTOR_GREY, 0.9);
  // Two pockets low on the back.
  for (int32_t side = -1; side <= 1; side += 2) {
    const double px = waist.x + side * waist_half * 0.5, py = waist.y - 12;
    ShadePolygon(c, {{px - 5, py}, {px + 5, py}, {px + 5, py + 8}, {px - 5, py + 8}}, LAKE_VEST, 0.45, 0.1);
    for (int32_t x = static_cast<int32_t>(px - 5); x <= static_cast<int32_t>(px + 4); ++x)
      c.Plot(x, static_cast<int32_t>(py), LAKE_VEST.Entry(3));
  }
}

// The legs from the hips: trousers to the knees and the boots, spread and bent.
void Legs(ART_CANVAS& c, P2 hips, double spread, double bend) {
  for (int32_t side = -1; side <= 1; side += 2) {
    const P2 hip{hips.x + side * 7, hips.y};
    const P2 knee{hips.x + side * (7 + spread * 0.5) + bend * 0.6, hips.y + 20 - bend * 0.4};
    const P2 foot{hips.x + side * (7 + spread), hips.y + 37 - bend};
    Limb(c, hip, knee, 12, 10, LAKE_TROUSERS, side < 0 ? 0.8 : 0.5);
    Limb(c, knee, foot, 10, 8, LAKE_TROUSERS, side < 0 ? 0.7 : 0.45);
    ShadeEllipse(c, {foot.x + 1, foot.y + 1}, 5, 3, ART_RAMP{LAKE_BOOTS, 1}, 0.5);
  }
  ShadePolygon(
      c, {{hips.x - 14, hips.y - 3}, {hips.x + 14, hips.y - 3}, {hips.x + 13, hips.y + 1}, {hips.x - 13, hips.y + 1}},
      LAKE_TROUSERS, 0.2, 0.0);
}

// An arm from the shoulder through a bent elbow to the hand, the sleeve plaid.
void Arm(ART_CANVAS& c, P2 shoulder, P2 hand, double elbow_out, double light) {
  const double mx = (shoulder.x + hand.x) / 2, my = (shoulder.y + hand.y) / 2;
  const double dx = hand.x - shoulder.x, dy = hand.y - shoulder.y, length = std::max(1.0, std::sqrt(dx * dx + dy * dy));
  const P2 elbow{mx + dy / length * elbow_out, my - dx / length * elbow_out};
  Limb(c, shoulder, elbow, 9, 8, LAKE_SHIRT, light);
  Limb(c, elbow, hand, 8, 6, LAKE_SHIRT, light - 0.1);
  // The plaid: darker checks across the sleeve.
  for (double t = 0.15; t < 1.0; t += 0.3) {
    const double x = shoulder.x + (elbow.x - shoulder.x) * t, y = shoulder.y + (elbow.y - shoulder.y) * t;
    c.Plot(static_cast<int32_t>(x), static_cast<int32_t>(y), LAKE_SHIRT.Entry(0));
  }
  ShadeEllipse(c, hand, 3.2, 3.0, LAKE_SKIN, 0.75);
}

// Where the unbent rod's butt and its first point lie on the screen for a pose: the cast
// table's row, or the elevation's butt, as the program draws the rod.
struct GRIP {
  P2 butt, up;
};

GRIP RodGrip(double angle, double butt_height, double butt_z, double butt_x) {
  const double t = (90.0 - angle) * ART_PI / 180.0;
  const double c = ArtCos(t), s = ArtSin(t);
  const auto at = [&](double along) {
    const LAKE_VIEW_POINT p = ProjectBoatPoint(butt_x, -along * c - (0.7 + butt_height), along * s + butt_z);
    return P2{p.x, p.y};
  };
  return GRIP{at(0.0), at(0.11)};
}

// The cast table's rows (angle, butt height, butt z, butt x), as the program holds them.
constexpr double kCastRows[9][4] = {
    {12.0, 0.1, 0.5, 0.322},  {25.0, 0.2, 0.5, 0.315},    {45.0, 0.25, 0.4, 0.33},
    {65.0, 0.3, 0.4, 0.33},   {84.0, 0.3, 0.4, 0.31},     {98.0, 0.33, 0.38, 0.29},
    {115.0, 0.3, 0.36, 0.27}, {126.5, 0.265, 0.36, 0.23}, {30.0, 0.33, 0.08, 0.365},
};

// The upper body holding the rod at a grip: the far arm behind the vest, the near one over.
void UpperBody(ART_CANVAS& c, GRIP grip, double reach) {
  const P2 shoulders{234, 314}, waist{235, 354};
  Arm(c, {218, 318}, grip.up, -4 - reach, 0.35);
  Torso(c, shoulders, waist, 40);
  Head(c, {235, 299}, 1.0);
  Arm(c, {251, 318}, grip.butt, 5 + reach, 0.75);
}

// The boots stay where the standing legs put them in every landing and showing pose, so
// the record drawn over those poses (the shins and boots) always meets their legs.
constexpr P2 kFeet[2] = {{224, 393}, {246, 393}};

// The legs of a landing or showing pose: the hips lowered and the knees pushed out as the
// angler crouches, the boots planted.
void PlantedLegs(ART_CANVAS& c, P2 hips, double crouch) {
  for (int32_t side = 0; side < 2; ++side) {
    const double sign = side == 0 ? -1.0 : 1.0;
    const P2 hip{hips.x + sign * 7, hips.y};
    const P2 foot = kFeet[side];
    // Upright (hips at (235, 356), no crouch) these are the standing legs, line for line.
    const P2 knee{hip.x + sign * (2 + crouch * 0.5), hip.y + 20 - crouch * 0.6};
    Limb(c, hip, knee, 12, 10, LAKE_TROUSERS, side == 0 ? 0.8 : 0.5);
    Limb(c, knee, foot, 10, 8, LAKE_TROUSERS, side == 0 ? 0.7 : 0.45);
    ShadeEllipse(c, {foot.x + 1, foot.y + 1}, 5, 3, ART_RAMP{LAKE_BOOTS, 1}, 0.5);
  }
  ShadePolygon(
      c, {{hips.x - 14, hips.y - 3}, {hips.x + 14, hips.y - 3}, {hips.x + 13, hips.y + 1}, {hips.x - 13, hips.y + 1}},
      LAKE_TROUSERS, 0.2, 0.0);
}

// An arm through a given elbow, the sleeve plaid, the hand at its end.
void ArmVia(ART_CANVAS& c, P2 shoulder, P2 elbow, P2 hand, double light) {
  Limb(c, shoulder, elbow, 9, 8, LAKE_SHIRT, light);
  Limb(c, elbow, hand, 8, 6, LAKE_SHIRT, light - 0.1);
  for (double t = 0.2; t < 1.0; t += 0.3) {
    const double x = shoulder.x + (elbow.x - shoulder.x) * t, y = shoulder.y + (elbow.y - shoulder.y) * t;
    c.Plot(static_cast<int32_t>(x), static_cast<int32_t>(y), LAKE_SHIRT.Entry(0));
  }
  ShadeEllipse(c, hand, 3.2, 3.0, LAKE_SKIN, 0.75);
}

// A pose of the landing and showing: the hips, how far the angler crouches and leans the
// shoulders aside and bends them forward, and each arm's elbow and hand.
struct POSE {
  P2 hips;
  double crouch, lean, stoop;
  P2 far_elbow, far_hand, near_elbow, near_hand;
};

// A whole figure seen from behind: the arms reach forward, so they are drawn first and the
// vest and head cover them where they pass in front of the body; a stoop shortens the back
// and lowers the head toward the water.
void WholeFigure(ART_CANVAS& c, const POSE& p, double width) {
  PlantedLegs(c, p.hips, p.crouch);
  const P2 shoulders{p.hips.x + p.lean, p.hips.y - 42 + p.stoop};
  ArmVia(c, {shoulders.x - width / 2 + 4, shoulders.y + 4}, p.far_elbow, p.far_hand, 0.35);
  ArmVia(c, {shoulders.x + width / 2 - 4, shoulders.y + 4}, p.near_elbow, p.near_hand, 0.75);
  Torso(c, shoulders, p.hips, width);
  Head(c, {shoulders.x + p.lean * 0.3, shoulders.y - 14 + p.stoop * 0.3}, 1.0);
}

// Cuts a record out of the screen-sized canvas onto the sheet.
void CutRecord(const ART_CANVAS& screen, const RECORD& r, ART_CANVAS& sheet) {
  for (int32_t y = r.y0; y <= r.y1; ++y) {
    for (int32_t x = r.x0; x <= r.x1; ++x) {
      const uint8_t v = screen.At(kBaseX + x - r.ax, kBaseY + y - r.ay);
      if (v != 0) sheet.Plot(x, y, v);
    }
  }
}

template <typename DRAW>
void Record(ART_CANVAS& sheet, const RECORD& r, DRAW draw) {
  ART_CANVAS screen(640, 480, 0);
  draw(screen);
  CutRecord(screen, r, sheet);
}

}  // namespace

ART_CANVAS AnglerSheetPicture() {
  ART_CANVAS sheet(ANGLER_SHEET_WIDTH, ANGLER_SHEET_HEIGHT, 0);
  // The nine cast arms: index 0 the rod swung back (the cast table's row 7) to index 7 the
  // rod low ahead (row 0); index 8 at a cast angle of 0 or less (row 8).
  const RECORD cast_arms[9] = {{0, 0, 64, 69, 24, 105},     {65, 0, 130, 69, 89, 105},   {131, 0, 197, 72, 155, 108},
                               {198, 0, 264, 72, 222, 108}, {266, 0, 334, 72, 290, 108}, {335, 0, 404, 69, 359, 105},
                               {405, 0, 478, 69, 429, 105}, {479, 0, 555, 69, 503, 105}, {556, 0, 611, 69, 577, 105}};
  for (int32_t arm = 0; arm < 9; ++arm) {
    const double* row = kCastRows[arm == 8 ? 8 : 7 - arm];
    Record(sheet, cast_arms[arm],
           [&](ART_CANVAS& c) { UpperBody(c, RodGrip(row[0], row[1], row[2], row[3]), arm == 8 ? 0.0 : 2.0); });
  }
  // The three arms while the lure is in the water, by the rod's elevation.
  const RECORD elevation_arms[3] = {
      {0, 70, 51, 139, 20, 175}, {52, 70, 104, 137, 73, 173}, {105, 73, 158, 137, 127, 173}};
  const double elevations[3] = {20.0, 57.0, 80.0};
  for (int32_t k = 0; k < 3; ++k) {
    const double e = elevations[k];
    const double f = std::clamp((e - 30.0) / 30.0, 0.0, 1.0);
    const double butt_z = e >= 59.9 ? 0.4 : 0.42 - 0.02 * f, butt_height = e >= 59.9 ? -0.15 : -0.25 + 0.1 * f;
    Record(sheet, elevation_arms[k], [&](ART_CANVAS& c) { UpperBody(c, RodGrip(e, butt_height, butt_z, 0.0), -1.0); });
  }
  // The standing legs.
  Record(sheet, {122, 195, 171, 233, 134, 231}, [](ART_CANVAS& c) { Legs(c, {235, 356}, 4, 0); });
  // The landing poses: the rod lifted high with both hands (its butt where the program's
  // landing rod puts it, before the shoulders), then the angler stooping to the water over
  // the left side, the rod in the far hand and the near one reaching down, and up again.
  const RECORD landing[5] = {{159, 73, 216, 194, 179, 203},
                             {217, 73, 279, 194, 244, 194},
                             {280, 73, 349, 180, 314, 181},
                             {0, 140, 73, 238, 38, 241},
                             {74, 138, 121, 228, 86, 232}};
  const POSE poses[5] = {
      {{235, 356}, 0, -1, 0, {214, 300}, {229, 294}, {250, 302}, {226, 306}},
      {{235, 357}, 2, -4, 2, {210, 294}, {220, 284}, {244, 296}, {218, 295}},
      {{234, 359}, 6, -9, 6, {204, 298}, {207, 281}, {232, 302}, {204, 292}},
      {{233, 362}, 12, -13, 14, {200, 306}, {203, 296}, {214, 328}, {197, 340}},
      {{234, 360}, 8, -6, 8, {214, 304}, {229, 302}, {255, 318}, {260, 334}},
  };
  for (int32_t k = 0; k < 5; ++k) {
    Record(sheet, landing[k], [&](ART_CANVAS& c) { WholeFigure(c, poses[k], 38); });
  }
  // The showing poses: standing up with the catch brought up to the near shoulder, and a
  // spare one standing straight with both hands at the chest.
  Record(sheet, {350, 70, 402, 191, 359, 199}, [](ART_CANVAS& c) {
    WholeFigure(c, {{235, 356}, 2, 1, 0, {222, 328}, {246, 312}, {262, 322}, {262, 300}}, 38);
  });
  Record(sheet, {403, 70, 441, 192, 405, 199}, [](ART_CANVAS& c) {
    WholeFigure(c, {{235, 356}, 0, 0, 0, {220, 326}, {238, 318}, {256, 326}, {246, 316}}, 38);
  });
  // The catch held up: one standing figure whose lower body (the vest's lower half and the
  // legs, record 17) is shared by every holding; the holding records carry the head, the
  // shoulders and the arms above it, both hands at the ends of the catch, held wider for a
  // bigger one (holding numbers 1 .. 4, records 11 .. 14; the catch is drawn over them).
  const POSE standing{{232, 356}, 0, 0, 0, {220, 312}, {220, 312}, {244, 312}, {244, 312}};
  Record(sheet, {567, 127, 602, 194, 584, 196}, [&](ART_CANVAS& c) {
    PlantedLegs(c, standing.hips, 0);
    Torso(c, {232, 314}, standing.hips, 36);
  });
  const RECORD holding[4] = {{442, 127, 502, 183, 475, 253},
                             {443, 70, 495, 126, 468, 196},
                             {496, 70, 550, 126, 522, 196},
                             {551, 70, 614, 126, 584, 196}};
  // Each holding's far elbow and hand, near elbow and hand; the small catch of holding 1
  // is held out to the left, both hands on it.
  const P2 arms[4][4] = {{{204, 313}, {207, 313}, {226, 316}, {213, 315}},
                         {{208, 316}, {220, 311}, {256, 316}, {248, 311}},
                         {{204, 315}, {214, 310}, {260, 315}, {258, 310}},
                         {{201, 314}, {210, 310}, {262, 314}, {260, 310}}};
  for (int32_t k = 0; k < 4; ++k) {
    Record(sheet, holding[k], [&](ART_CANVAS& c) {
      PlantedLegs(c, standing.hips, 0);
      ArmVia(c, {218, 318}, arms[k][0], arms[k][1], 0.4);
      ArmVia(c, {246, 318}, arms[k][2], arms[k][3], 0.75);
      Torso(c, {232, 314}, standing.hips, 36);
      Head(c, {232, 300}, 1.0);
    });
  }
  // Drawn over every landing and showing pose: the shins and boots, where every pose plants
  // them.
  Record(sheet, {122, 138, 150, 184, 135, 182}, [](ART_CANVAS& c) {
    ART_CANVAS legs(640, 480, 0);
    PlantedLegs(legs, {235, 356}, 0);
    for (int32_t y = 372; y < 400; ++y)
      for (int32_t x = 200; x < 270; ++x)
        if (legs.At(x, y) != 0) c.Plot(x, y, legs.At(x, y));
  });
  return sheet;
}
