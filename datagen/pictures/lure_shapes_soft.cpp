// The jigs, spinners, soft plastics and live baits of the lure pictures: lead heads with
// skirts and bucktail, spinner blades on their wire, worms and lizards on bullet weights,
// and the shiner, night crawler, crayfish and cut bait on their hooks and sinkers.
#include <algorithm>
#include <cmath>

#include "datagen/art/repeatable_math.h"
#include "datagen/pictures/dock_art.h"
#include "datagen/pictures/lure_art.h"

namespace {

constexpr double kMid = 38;

int32_t Round(double v) { return static_cast<int32_t>(std::lround(v)); }

// A round-shaded blob: a ball lit from the top left.
void Ball(ART_CANVAS& c, double cx, double cy, double rx, double ry, const ART_RAMP& ramp) {
  for (int32_t y = static_cast<int32_t>(cy - ry - 1); y <= cy + ry + 1; ++y) {
    for (int32_t x = static_cast<int32_t>(cx - rx - 1); x <= cx + rx + 1; ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry, d = dx * dx + dy * dy;
      if (d > 1) continue;
      const double light = 0.55 + 0.45 * (-0.55 * dx - 0.65 * dy) + 0.25 * (1 - d);
      c.Shade(x, y, ramp, d > 0.8 ? light * 0.6 : light);
    }
  }
}

// A soft round body along a path: circles of radius r(t) at each point of path(t).
template <typename PATH, typename RADIUS>
void Tube(ART_CANVAS& c, PATH path, RADIUS radius, const ART_RAMP& ramp, bool rings) {
  for (int32_t k = 0; k <= 400; ++k) {
    const double t = k / 400.0;
    double x, y;
    path(t, &x, &y);
    const double r = radius(t);
    for (int32_t dy = Round(-r - 1); dy <= Round(r + 1); ++dy) {
      for (int32_t dx = Round(-r - 1); dx <= Round(r + 1); ++dx) {
        const double d = std::sqrt(double(dx * dx + dy * dy)) / (r + 0.01);
        if (d > 1) continue;
        double level = 0.75 - 0.45 * d - 0.25 * dy / (r + 0.5);
        if (rings && k % 14 < 2) level -= 0.15;
        c.Shade(Round(x) + dx, Round(y) + dy, ramp, level);
      }
    }
  }
}

// A bullet weight (or egg sinker) pointing left.
void Sinker(ART_CANVAS& c, double x, double y, double length, double r) {
  for (int32_t px = Round(x); px <= x + length; ++px) {
    const double t = (px - x) / length, h = r * std::sqrt(std::min(1.0, t * 2.2));
    for (int32_t py = Round(y - h); py <= y + h; ++py) {
      c.Shade(px, py, LURE_METAL, 0.15 + 0.4 * (1 - (py - (y - h)) / (2 * h + 0.01)));
    }
  }
}

// The strands of a skirt or bucktail, fanning back from (x, y).
void Strands(ART_CANVAS& c, double x, double y, double length, double spread, int32_t count, bool fine) {
  for (int32_t s = 0; s < count; ++s) {
    const double f = (s + 0.5) / count - 0.5;
    const double wave = fine ? 0 : 2 * ArtSin(s * 1.7);
    const double ex = x + length * (0.85 + 0.15 * ArtNoise(static_cast<uint32_t>(s * 7 + 3))),
                 ey = y + spread * f + 4 + wave;
    const ART_RAMP& ramp = s % 3 == 1 ? LURE_ACCENT : LURE_BODY;
    c.Line(Round(x), Round(y + f * 3), Round(ex), Round(ey), ramp.Entry(ramp.count - 2 - (s % 4)));
  }
}

void DrawJig(ART_CANVAS& c, const LURE_LOOK& look, bool bucktail) {
  const double length = LurePixelLength(look.length), head_x = 47 - length / 2 + 7;
  // The hook runs back from the head and rides point up.
  DrawSingleHook(c, head_x, kMid, length * 0.72, true);
  if (bucktail) {
    Strands(c, head_x + 4, kMid, length * 0.8, 10, 26, true);
  } else {
    Strands(c, head_x + 4, kMid, length * 0.72, 18, 22, false);
  }
  // The collar, the lead head with its painted eye, and the line tie on top.
  c.FillRect(Round(head_x + 3), Round(kMid - 3), Round(head_x + 6), Round(kMid + 3), LURE_ACCENT.Entry(2));
  Ball(c, head_x, kMid, 7, 6.5, LURE_BODY);
  DrawLureEye(c, head_x - 2, kMid - 1, 2);
  c.FramePixelEllipse(Round(head_x + 1), Round(kMid - 8), 1, 1, LURE_METAL.Entry(3));
  if (look.weedless) {
    // The fibre weed guard from the head over the hook's point.
    for (int32_t f = 0; f < 6; ++f) {
      c.Line(Round(head_x + 3), Round(kMid - 4), Round(head_x + length * 0.7 - 2 + f), Round(kMid - length * 0.24 - 2),
             LURE_DARK.Entry(f % 2));
    }
  }
}

void DrawSpinner(ART_CANVAS& c, const LURE_LOOK& look, bool muskie) {
  const double length = LurePixelLength(look.length), left = 47 - length / 2;
  const double hook_x = left + length * 0.78;
  // The wire shaft with its line tie at the front.
  c.Line(Round(left), Round(kMid), Round(hook_x), Round(kMid), LURE_METAL.Entry(3));
  c.FramePixelEllipse(Round(left - 2), Round(kMid), 2, 2, LURE_METAL.Entry(3));
  if (muskie) {
    // Two big blades, the bucktail over a treble.
    Strands(c, hook_x - 14, kMid, 26, 22, 30, true);
    DrawTrebleHook(c, hook_x + 2, kMid, 16);
    for (int32_t b = 0; b < 2; ++b) {
      const double bx = left + 12 + b * 16;
      Ball(c, bx, kMid - 9, 6.5, 11, LURE_METAL);
      c.Line(Round(bx - 4), Round(kMid - 2), Round(bx + 3), Round(kMid), LURE_METAL.Entry(1));
    }
    Ball(c, left + 38, kMid, 3, 3, LURE_ACCENT);
  } else {
    DrawTrebleHook(c, hook_x, kMid, 14);
    Strands(c, hook_x - 2, kMid + 2, 14, 8, 10, true);
    // The blade on its clevis, spun out beside the shaft; then the beads and the body.
    Ball(c, left + 14, kMid - 8, 6, 10, LURE_BODY);
    c.Line(Round(left + 10), Round(kMid - 1), Round(left + 17), Round(kMid), LURE_METAL.Entry(1));
    for (int32_t b = 0; b < 3; ++b) Ball(c, left + 24 + b * 4, kMid, 2, 2, b == 1 ? LURE_ACCENT : LURE_METAL);
    Ball(c, left + length * 0.5, kMid, length * 0.16, 3.5, LURE_METAL);
  }
}

void DrawWorm(ART_CANVAS& c, const LURE_LOOK& look) {
  const double length = LurePixelLength(look.length);
  const double left = 47 - length / 2 + 8;
  Sinker(c, left - 11, kMid, 10, 3.5);
  // The hook's eye at the worm's head; its point is buried in the body.
  Tube(
      c,
      [&](double t, double* x, double* y) {
        *x = left + t * (length - 10);
        *y = kMid + 6 * ArtSin(t * ART_PI * 2.2) * t;
      },
      [&](double t) { return t < 0.05 ? 2 + 20 * t : 3.2 * (1 - 0.75 * t * t); }, LURE_BODY, true);
  c.Line(Round(left + 2), Round(kMid), Round(left + 6), Round(kMid - 1), LURE_METAL.Entry(3));
  c.Plot(Round(left + 14), Round(kMid - 4), LURE_METAL.Entry(5));
}

void DrawLizard(ART_CANVAS& c, const LURE_LOOK& look) {
  const double length = LurePixelLength(look.length), left = 47 - length / 2 + 6;
  Sinker(c, left - 10, kMid, 9, 3.5);
  // The four splayed legs first, then head, body and the curling tail over them.
  for (int32_t leg = 0; leg < 4; ++leg) {
    const double lx = left + (leg < 2 ? 10 : 24), side = leg % 2 == 0 ? -1 : 1;
    c.Line(Round(lx), Round(kMid), Round(lx + 5 * side * -0.6 + 3), Round(kMid + side * 9), LURE_BODY.Entry(5));
    c.Line(Round(lx + 1), Round(kMid), Round(lx + 5 * side * -0.6 + 4), Round(kMid + side * 9), LURE_BODY.Entry(3));
  }
  Tube(
      c,
      [&](double t, double* x, double* y) {
        *x = left + t * (length - 8);
        *y = kMid + (t > 0.45 ? 8 * ArtSin((t - 0.45) * ART_PI * 2.4) * (t - 0.45) * 2 : 0);
      },
      [&](double t) { return t < 0.12   ? 2.5 + 18 * t
                             : t < 0.45 ? 4.3 - 2 * (t - 0.12)
                                        : 3.6 * (1 - t) + 0.4; },
      LURE_BODY, false);
  for (uint32_t s = 0; s < 24; ++s) {  // the speckles
    c.Plot(Round(left + ArtNoise(s * 2 + 11) * length * 0.5), Round(kMid - 3 + ArtNoise(s * 2 + 12) * 6),
           LURE_ACCENT.Entry(1));
  }
  DrawLureEye(c, left + 3, kMid - 2, 1.2);
}

void DrawShiner(ART_CANVAS& c, const LURE_LOOK& look) {
  const double length = LurePixelLength(look.length), nose = 47 - length / 2, tail = nose + length * 0.82;
  // The forked tail and the fins, translucent olive.
  ForEachInPolygon({tail - 2, kMid, tail + 12, kMid - 9, tail + 8, kMid, tail + 12, kMid + 9},
                   [&](int32_t x, int32_t y) { c.Shade(x, y, LURE_ACCENT, 0.5 + 0.1 * ((x + y) % 3 == 0)); });
  ForEachInPolygon({nose + length * 0.38, kMid - 7, nose + length * 0.5, kMid - 12, nose + length * 0.56, kMid - 6},
                   [&](int32_t x, int32_t y) { c.Shade(x, y, LURE_ACCENT, 0.55); });
  const LURE_FRAME f{nose, tail, kMid, length * 0.14};
  DrawLureBody(
      c, f,
      [](double t) { return std::pow(std::max(0.0, std::sin(3.14159 * (0.03 + 0.97 * t))), 0.6) * (1 - 0.5 * t); },
      true);
  // The olive back over the silver, the dark line along the side, the gill and the eye.
  for (int32_t x = static_cast<int32_t>(nose + 4); x < tail - 2; ++x) {
    const double t = (x - nose) / (tail - nose);
    const double d = f.half * std::pow(std::max(0.0, std::sin(3.14159 * (0.03 + 0.97 * t))), 0.6) * (1 - 0.5 * t);
    for (int32_t y = Round(kMid - d) + 1; y < kMid - d * 0.45; ++y) c.Shade(x, y, LURE_ACCENT, 0.3 + 0.2 * (y % 2));
    if (x % 2 == 0) c.Plot(x, Round(kMid), LURE_ACCENT.Entry(1));
  }
  for (int32_t y = Round(kMid - f.half * 0.6); y < kMid + f.half * 0.6; ++y) {
    c.Plot(Round(nose + length * 0.16), y, LURE_BODY.Entry(3));
  }
  DrawLureEye(c, nose + length * 0.08, kMid - 1.5, 2);
  // Hooked through both lips on a plain single hook.
  DrawSingleHook(c, nose - 3, kMid + 2, 9, true);
}

void DrawNightcrawler(ART_CANVAS& c, const LURE_LOOK& look) {
  const double length = LurePixelLength(look.length);
  (void)length;
  // Threaded on the hook at its head, the rest of the worm curling down in loops.
  DrawSingleHook(c, 14, 22, 16, true);
  Tube(
      c,
      [&](double t, double* x, double* y) {
        *x = 26 + 30 * ArtSin(t * ART_PI * 1.6) + 20 * t;
        *y = 18 + 52 * t + 10 * ArtCos(t * ART_PI * 1.6);
      },
      [&](double t) { return 3.6 - 1.2 * t; }, LURE_BODY, true);
  // The pale band a crawler wears near its head.
  for (int32_t k = 0; k < 24; ++k) {
    const double t = 0.12 + k / 400.0;
    const double x = 26 + 30 * ArtSin(t * ART_PI * 1.6) + 20 * t, y = 18 + 52 * t + 10 * ArtCos(t * ART_PI * 1.6);
    c.FillEllipse(x, y, 3.2, 3.2, LURE_ACCENT.Entry(3 + k % 2));
  }
}

void DrawCrayfish(ART_CANVAS& c) {
  // On its rig: the line, an egg sinker and the hook through the tail.
  c.Line(2, 24, 20, 24, LURE_METAL.Entry(3));
  Sinker(c, 8, 24, 10, 3.5);
  // The tail segments to the left, the carapace, then the claws reaching right.
  for (int32_t s = 0; s < 6; ++s) Ball(c, 24 + s * 4.5, 42 + s * 0.6, 3.2 + s * 0.35, 4.5 + s * 0.3, LURE_BODY);
  ForEachInPolygon({16, 42, 24, 36, 24, 48}, [&](int32_t x, int32_t y) { c.Shade(x, y, LURE_ACCENT, 0.5); });
  Ball(c, 56, 44, 10, 7, LURE_BODY);
  for (int32_t leg = 0; leg < 4; ++leg) c.Line(48 + leg * 4, 50, 44 + leg * 5, 57, LURE_BODY.Entry(3));
  for (const int32_t side : {-1, 1}) {
    c.Line(64, 44 + side * 2, 72, 44 + side * 10, LURE_BODY.Entry(4));
    Ball(c, 77, 44 + side * 12, 7, 3.5, LURE_ACCENT);
    c.Line(80, 44 + side * 12, 86, 44 + side * 11, LURE_DARK.Entry(0));  // the pincer's split
    c.Line(66, 42 + side, 88, 28 + side * 20, LURE_BODY.Entry(6));       // the feelers
  }
  c.Plot(64, 41, LURE_DARK.Entry(0));
  c.Plot(64, 47, LURE_DARK.Entry(0));
  DrawSingleHook(c, 20, 38, 10, false);
}

void DrawCutBait(ART_CANVAS& c) {
  c.Line(2, 30, 24, 30, LURE_METAL.Entry(3));
  Sinker(c, 6, 30, 16, 5.5);
  DrawSingleHook(c, 24, 30, 40, false);
  // Two chunks of sucker, pink flesh and the grey-silver skin along one side.
  for (int32_t chunk = 0; chunk < 2; ++chunk) {
    const int32_t left = 32 + chunk * 22, top = 26 + chunk * 14;
    for (int32_t y = top; y < top + 16; ++y) {
      for (int32_t x = left; x < left + 18; ++x) {
        const bool corner = (x - left < 2 || x - left > 15) && (y - top < 2 || y - top > 13);
        if (corner) continue;
        const bool skin = y - top < 4;
        c.Shade(x, y, skin ? LURE_ACCENT : LURE_BODY,
                skin ? 0.7 - 0.1 * (y - top) : 0.45 + 0.3 * ArtNoise(static_cast<uint32_t>(x * 7 + y * 13)));
      }
    }
  }
}

}  // namespace

bool DrawSoftLure(ART_CANVAS& c, const LURE_LOOK& look) {
  switch (look.shape) {
    case LURE_SHAPE_JIG: DrawJig(c, look, false); return true;
    case LURE_SHAPE_BUCKTAIL_JIG: DrawJig(c, look, true); return true;
    case LURE_SHAPE_SPINNER: DrawSpinner(c, look, false); return true;
    case LURE_SHAPE_MUSKIE_SPINNER: DrawSpinner(c, look, true); return true;
    case LURE_SHAPE_WORM: DrawWorm(c, look); return true;
    case LURE_SHAPE_LIZARD: DrawLizard(c, look); return true;
    case LURE_SHAPE_SHINER: DrawShiner(c, look); return true;
    case LURE_SHAPE_NIGHTCRAWLER: DrawNightcrawler(c, look); return true;
    case LURE_SHAPE_CRAYFISH: DrawCrayfish(c); return true;
    case LURE_SHAPE_CUT_BAIT: DrawCutBait(c); return true;
    default: return false;
  }
}
