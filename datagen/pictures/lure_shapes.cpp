// The hard baits of the lure pictures: the shaded plastic or wooden bodies of crankbaits,
// minnow plugs, surface lures, lipless rattlers and spoons, with their clear lips, eyes,
// split rings and treble hooks.
#include <algorithm>
#include <cmath>

#include "datagen/art/repeatable_math.h"
#include "datagen/pictures/dock_art.h"
#include "datagen/pictures/lure_art.h"

namespace {

// The middle line sits above the canvas's centre row, 45, which leaves 52 rows below it for lips
// and hanging hooks.
constexpr double kMid = 38;

// These profiles give the body's depth at fraction t as a share of the frame's half depth. The
// sine's argument stops short of 0 and ART_PI, so both ends stay blunt: Crank(0) is about 0.32 and
// Crank(1) about 0.28. Powers below 1 fill out the middle, and the last factor thins the tail. The
// clamp to 0 matters because std::pow of a negative base with a fractional exponent gives NaN.
double Crank(double t) { return std::pow(std::max(0.0, ArtSin(ART_PI * (0.04 + 0.9 * t))), 0.55) * (1 - 0.3 * t); }
double Minnow(double t) { return std::pow(std::max(0.0, ArtSin(ART_PI * (0.02 + 0.96 * t))), 0.6) * (1 - 0.45 * t); }
double Cigar(double t) { return std::pow(std::max(0.0, ArtSin(ART_PI * (0.03 + 0.94 * t))), 0.45) * (1 - 0.25 * t); }
// The face starts nearly full, at 0.85, instead of tapering to a nose. Depth then falls with the
// square of t, to about 0.29 at 0.96, where the factor 0.4 cuts it to a narrow stub.
double Popper(double t) {
  return t < 0.08 ? 0.85 + t : std::max(0.0, 0.93 * (1 - t * t * 0.75)) * (t > 0.96 ? 0.4 : 1);
}
double Lipless(double t) { return std::pow(std::max(0.0, ArtSin(ART_PI * (0.05 + 0.9 * t))), 0.5) * (1 - 0.4 * t); }

// How far a lip reaches ahead of the nose.
double LipReach(double length, int32_t lip) {
  // Frame reserves this reach and DrawLip draws with it, so both must keep using the same formula.
  // The cap matters for the longest bodies: at 64 pixels, 0.32 would give 20.5 and push the layout
  // past the left edge, while 16 leaves a margin of 1.5.
  return lip == 2 ? std::min(0.32 * length, 16.0) : lip == 1 ? 0.15 * length : 0;
}

// The body's place: the lure, its lip and the hook at its tail centred across the picture.
LURE_FRAME Frame(const LURE_LOOK& look, double depth) {
  // A treble's points stand 0.44 of its size to either side of its shank. The largest hook used
  // with this frame, 17, therefore needs about 7.5 pixels behind the tail.
  constexpr double kTailHook = 8;
  const double length = LurePixelLength(look.length), reach = LipReach(length, look.lip);
  // The free width is split evenly around lip, body and hook. A 2 inch lure with a long lip has
  // length 44 and reach 14.08, so the nose falls at 26.54 and the tail at 70.54, with 12.46 pixels
  // free at either end.
  const double nose = (LURE_ART_SIZE - length - reach - kTailHook) / 2 + reach;
  // The depth argument is half the body's depth as a share of its length: 0.27 on 44 pixels gives
  // a half depth of 11.88.
  return {nose, nose + length, kMid, depth * length};
}

// The clear diving lip under the nose, and the line tie near its tip.
void DrawLip(ART_CANVAS& c, const LURE_FRAME& f, int32_t lip) {
  const double length = f.tail - f.nose;
  const double reach = LipReach(length, lip);
  // The drop is rows down per pixel forward. At length 44 a long lip runs 14.1 forward and 7.7
  // down, a short one 6.6 forward and 5.9 down.
  const double drop = lip == 2 ? 0.55 : 0.9;  // long lips run flatter
  const double x0 = f.nose + 0.06 * length, y0 = f.mid + 0.35 * f.half;
  const double x1 = x0 - reach, y1 = y0 + reach * drop;
  const double w = std::max(2.0, 0.07 * length);
  const std::vector<double> lip_shape = {x0 + w,       y0 - 1,       x0 - w * 0.3, y0 - 2,
                                         x1 - w * 0.4, y1 - w * 0.5, x1 + w * 0.5, y1 + w * 0.6};
  ForEachInPolygon(lip_shape, [&](int32_t x, int32_t y) {
    // Every fifth diagonal is raised by 0.5 as a glint in the plastic, and the shade climbs by
    // about 0.3 toward the tip. The added 1 keeps the divisor above zero when the reach is 0.
    c.Shade(x, y, LURE_CLEAR, 0.35 + 0.5 * ((x + y) % 5 == 0) + 0.3 * (y - y0) / (y1 - y0 + 1));
  });
  c.Line(static_cast<int32_t>(x0 - w * 0.3), static_cast<int32_t>(y0 - 2), static_cast<int32_t>(x1 - w * 0.4),
         static_cast<int32_t>(y1 - w * 0.5), LURE_CLEAR.Entry(0));
  const double tie = lip == 2 ? 0.55 : 0.35;
  c.FramePixelEllipse(static_cast<int32_t>(x0 + (x1 - x0) * tie), static_cast<int32_t>(y0 + (y1 - y0) * tie) - 1, 1, 1,
                      LURE_METAL.Entry(2));
}

void DrawCrankbait(ART_CANVAS& c, const LURE_LOOK& look, double depth) {
  const LURE_FRAME f = Frame(look, depth);
  const double length = f.tail - f.nose, hook = std::clamp(0.3 * length, 10.0, 17.0);
  // The hooks go down before the body so that it covers their split rings and they seem to hang
  // from it. At 0.4 of the length Crank gives about 0.86, so a ring at 0.85 of the half depth
  // meets the belly's edge.
  DrawTrebleHook(c, f.nose + 0.4 * length, f.mid + f.half * 0.85, hook);
  DrawTrebleHook(c, f.tail - 1, f.mid + 1, hook);
  DrawLureBody(c, f, Crank, true);
  DrawLip(c, f, look.lip);
  DrawLureEye(c, f.nose + 0.16 * length, f.mid - 0.18 * f.half, std::max(2.0, 0.08 * length));
  // A painted gill plate behind the eye.
  for (int32_t y = static_cast<int32_t>(f.mid - 0.2 * f.half); y < f.mid + 0.5 * f.half; ++y) {
    // The line slants one pixel toward the tail for every four rows down.
    c.Plot(static_cast<int32_t>(f.nose + 0.27 * length + (y - f.mid) * 0.25), y, LURE_BODY.Entry(2));
  }
}

void DrawMinnowPlug(ART_CANVAS& c, const LURE_LOOK& look, bool jointed) {
  // LurePixelLength has reached its cap of 64 by 5 inches, so beyond that a longer plug is shown
  // by a slimmer body: half depth 6.4 instead of 7.68.
  const LURE_FRAME f = Frame(look, look.length > 5 ? 0.1 : 0.12);
  const double length = f.tail - f.nose, hook = std::clamp(0.2 * length, 10.0, 16.0);
  // The third hook comes in above about 4.6 inches. The loop places the belly hooks, at 0.3 and
  // then 0.6 of the length, and the tail hook is added after it.
  const int32_t hooks = length > 62 ? 3 : 2;
  for (int32_t h = 0; h < hooks - 1; ++h) {
    DrawTrebleHook(c, f.nose + (0.3 + 0.3 * h) * length, f.mid + f.half * 0.85, hook);
  }
  DrawTrebleHook(c, f.tail - 1, f.mid + 1, hook);
  if (jointed) {
    // Two bodies hinged by a pair of screw eyes: the front whole, the back a little dropped.
    const LURE_FRAME front{f.nose, f.nose + 0.56 * length, f.mid, f.half};
    const LURE_FRAME back{f.nose + 0.58 * length, f.tail, f.mid + 1.5, f.half * 0.95};
    // The profile parameter is a plain function pointer, so these lambdas must stay without
    // captures. The back section maps its own 0 to 1 onto the rear half of Minnow and the front
    // section onto the forward half, which makes the two read as one plug cut in the middle.
    DrawLureBody(
        c, back, [](double t) { return Minnow(0.5 + 0.5 * t) * 1.6; }, true);
    DrawLureBody(
        c, front, [](double t) { return std::min(1.0, Minnow(0.5 * t) * 1.05); }, true);
    c.FramePixelEllipse(static_cast<int32_t>(f.nose + 0.57 * length), static_cast<int32_t>(f.mid), 1, 1,
                        LURE_METAL.Entry(4));
  } else {
    DrawLureBody(c, f, Minnow, true);
  }
  DrawLip(c, f, look.lip);
  DrawLureEye(c, f.nose + 0.1 * length, f.mid - 0.1 * f.half, std::max(2.0, 0.045 * length));
  // The dark lateral line.
  for (int32_t x = static_cast<int32_t>(f.nose + 0.18 * length); x < f.tail - 0.1 * length; ++x) {
    // Plotting even columns gives a dotted line. It must follow the body, whose shading would
    // cover it.
    if (x % 2 == 0) c.Plot(x, static_cast<int32_t>(f.mid + 0.05 * f.half), LURE_BODY.Entry(3));
  }
}

// The weedless soft surface baits: a frog with its rubber legs, or a mouse with its ears and
// tail, both riding a double hook turned up against the back.
void DrawFrogOrMouse(ART_CANVAS& c, const LURE_LOOK& look) {
  const bool frog = look.shape == LURE_SHAPE_FROG;
  const LURE_FRAME f = Frame(look, frog ? 0.24 : 0.22);
  const double length = f.tail - f.nose;
  if (frog) {
    // The two hind legs folded back from the body, each ending in a webbed foot, and the
    // rubber skirt strands between them.
    for (const int32_t side : {-1, 1}) {
      const double hip_x = f.tail - 0.25 * length, hip_y = f.mid + side * f.half * 0.45;
      // The feet end 18 pixels behind the tail, beyond the 8 that Frame reserves, and so use up
      // some of the right margin. With a 47.5 pixel body the tail is at 65.25 and the foot's tip
      // at 83.25.
      const double knee_x = f.tail + 4, knee_y = f.mid + side * f.half * 1.05;
      const double foot_x = f.tail + 12, foot_y = f.mid + side * f.half * 0.5;
      for (int32_t w = -2; w <= 2; ++w) {
        // The sign test gives entry 6 to the edge facing the body's middle line on both legs, so
        // they mirror each other.
        const uint8_t shade = LURE_BODY.Entry(w * side < 0 ? 6 : 4);
        // Integer division makes the five thigh lines meet in three rows at the knee (-1, 0, 0, 0,
        // 1), matching the three lines of the lower leg.
        c.Line(static_cast<int32_t>(hip_x), static_cast<int32_t>(hip_y + w), static_cast<int32_t>(knee_x),
               static_cast<int32_t>(knee_y + w / 2), shade);
        if (w >= -1 && w <= 1) {
          c.Line(static_cast<int32_t>(knee_x), static_cast<int32_t>(knee_y + w), static_cast<int32_t>(foot_x),
                 static_cast<int32_t>(foot_y + w), shade);
        }
      }
      ForEachInPolygon({foot_x - 1, foot_y, foot_x + 5, foot_y - 3.5, foot_x + 6, foot_y + 3.5},
                       [&](int32_t x, int32_t y) { c.Shade(x, y, LURE_ACCENT, 0.55); });
    }
    for (int32_t s = 0; s < 5; ++s) {
      const double a = -0.2 + 0.1 * s;
      c.Line(static_cast<int32_t>(f.tail - 2), static_cast<int32_t>(f.mid),
             static_cast<int32_t>(f.tail + 11 * ArtCos(a)), static_cast<int32_t>(f.mid + 11 * ArtSin(a)),
             s % 2 ? LURE_ACCENT.Entry(3) : LURE_BODY.Entry(6));
    }
  } else {
    for (int32_t k = 0; k < 22; ++k) {
      // The tail is a sine wave of 4 pixels' height trailing for 22 columns, drawn first so that
      // the body overlaps its root.
      c.Plot(static_cast<int32_t>(f.tail + k), static_cast<int32_t>(f.mid + 2 + 4 * ArtSin(k * 0.35)),
             LURE_ACCENT.Entry(2));
    }
  }
  // The body hides the roots of the legs, skirt or tail drawn before it. Scales are off for this
  // soft skin.
  DrawLureBody(
      c, f, [](double t) { return std::pow(std::max(0.0, ArtSin(ART_PI * (0.06 + 0.88 * t))), 0.5); }, false);
  // The double hook's points lie along the back toward the tail, where the body guards them.
  for (const int32_t side : {0, 2}) {
    // Unlike the trebles, these hooks are drawn after the body, since they lie on top of it. The
    // second is the same hook two rows higher, so the pair reads as a double.
    DrawSingleHook(c, f.nose + 0.3 * length, f.mid - f.half * 0.55 - side, length * 0.55, true);
  }
  if (frog) {
    // The two eyes sit near the top edge and overlap the outline, so both bulge above the head in
    // side view.
    DrawLureEye(c, f.nose + 0.2 * length, f.mid - 0.75 * f.half, 2.5);
    DrawLureEye(c, f.nose + 0.3 * length, f.mid - 0.85 * f.half, 2.5);
  } else {
    c.FillEllipse(f.nose + 0.35 * length, f.mid - f.half * 0.9, 3.5, 3, LURE_ACCENT.Entry(3));
    c.FillEllipse(f.nose + 0.35 * length, f.mid - f.half * 0.9, 2, 1.7, LURE_ACCENT.Entry(5));
    DrawLureEye(c, f.nose + 0.15 * length, f.mid - 0.3 * f.half, 1.6);
    for (const int32_t w : {-2, 0, 2}) {
      c.Line(static_cast<int32_t>(f.nose + 2), static_cast<int32_t>(f.mid), static_cast<int32_t>(f.nose - 6),
             static_cast<int32_t>(f.mid + w * 1.5), LURE_DARK.Entry(1));
    }
    c.Plot(static_cast<int32_t>(f.nose), static_cast<int32_t>(f.mid), LURE_ACCENT.Entry(1));
  }
  c.FramePixelEllipse(static_cast<int32_t>(f.nose - 1), static_cast<int32_t>(f.mid - 1), 1, 1, LURE_METAL.Entry(2));
}

void DrawSurfaceLure(ART_CANVAS& c, const LURE_LOOK& look) {
  if (look.shape == LURE_SHAPE_FROG || look.shape == LURE_SHAPE_MOUSE) {
    DrawFrogOrMouse(c, look);
    return;
  }
  const bool popper = look.shape == LURE_SHAPE_POPPER;
  // The half depth is 0.2 for the popper, 0.14 for the propeller bait and 0.16 for what remains,
  // the wobbler.
  const LURE_FRAME f = Frame(look, popper ? 0.2 : look.shape == LURE_SHAPE_PROP ? 0.14 : 0.16);
  const double length = f.tail - f.nose, hook = std::clamp(0.25 * length, 10.0, 16.0);
  DrawTrebleHook(c, f.nose + 0.38 * length, f.mid + f.half * 0.9, hook);
  DrawTrebleHook(c, f.tail, f.mid + 1, hook);
  if (popper) {
    // The feather tail over the rear hook.
    for (int32_t s = 0; s < 9; ++s) {
      // Nine strands fan from -0.35 to 0.37 radians. They come after the rear hook, to veil it,
      // and before the body, which covers where they start.
      const double a = -0.35 + 0.09 * s;
      c.Line(static_cast<int32_t>(f.tail), static_cast<int32_t>(f.mid), static_cast<int32_t>(f.tail + 13 * ArtCos(a)),
             static_cast<int32_t>(f.mid + 13 * ArtSin(a)), s % 2 ? LURE_ACCENT.Entry(3) : LURE_ACCENT.Entry(5));
    }
  }
  DrawLureBody(c, f, popper ? Popper : Cigar, false);
  if (popper) {
    // The cupped face that spits water.
    c.FillEllipse(f.nose + 1.5, f.mid, 2.2, f.half * 0.75, LURE_DARK.Entry(0));
    c.FillEllipse(f.nose + 2.5, f.mid - 1, 1, f.half * 0.5, LURE_BODY.Entry(2));
  }
  if (look.shape == LURE_SHAPE_PROP) {
    // The propellers stand 3 pixels clear of nose and tail. Their upper and lower blades take
    // different metal entries, which suggests a twist. This shape gets no separate ring at the
    // nose.
    for (const double x : {f.nose - 3, f.tail + 3}) {
      c.Line(static_cast<int32_t>(x - 3), static_cast<int32_t>(f.mid), static_cast<int32_t>(x + 3),
             static_cast<int32_t>(f.mid), LURE_METAL.Entry(3));
      c.FillEllipse(x, f.mid - 4, 1.3, 4, LURE_METAL.Entry(5));
      c.FillEllipse(x, f.mid + 4, 1.3, 4, LURE_METAL.Entry(2));
    }
  } else {
    c.FramePixelEllipse(static_cast<int32_t>(f.nose - 2), static_cast<int32_t>(f.mid), 1, 1, LURE_METAL.Entry(3));
  }
  DrawLureEye(c, f.nose + 0.14 * length, f.mid - 0.25 * f.half, std::max(2.0, 0.06 * length));
}

void DrawLipless(ART_CANVAS& c, const LURE_LOOK& look) {
  const LURE_FRAME f = Frame(look, 0.3);
  const double length = f.tail - f.nose, hook = std::clamp(0.28 * length, 10.0, 16.0);
  DrawTrebleHook(c, f.nose + 0.35 * length, f.mid + f.half * 0.8, hook);
  // The rear hook hangs under the belly, not at the tail. Lipless gives about 0.82 at 0.35 and
  // 0.58 at 0.78, so offsets of 0.8 and 0.5 put both rings just inside the lower edge.
  DrawTrebleHook(c, f.nose + 0.78 * length, f.mid + f.half * 0.5, hook);
  DrawLureBody(c, f, Lipless, true);
  // The line tie on the back, where a lipless bait is pulled from.
  c.FramePixelEllipse(static_cast<int32_t>(f.nose + 0.22 * length), static_cast<int32_t>(f.mid - f.half * 0.92) - 1, 1,
                      1, LURE_METAL.Entry(3));
  DrawLureEye(c, f.nose + 0.14 * length, f.mid - 0.05 * f.half, std::max(2.0, 0.08 * length));
}

void DrawSpoon(ART_CANVAS& c, const LURE_LOOK& look) {
  // The spoon has no lip or frame: its blade is centred on column 47 and shortened to 0.85, which
  // leaves space for the rings and the hook behind it.
  const double length = LurePixelLength(look.length) * 0.85, nose = 47 - length / 2, tail = nose + length;
  const double hook = 15;
  DrawTrebleHook(c, tail + 2, kMid + 1, hook);
  for (int32_t x = static_cast<int32_t>(nose); x <= tail; ++x) {
    const double t = (x + 0.5 - nose) / length;
    // The last factor rises from 0.65 to 1.1, so the blade is widest behind its middle. At the end
    // columns the half pixel offset can take t just outside 0 to 1, where the sine turns negative;
    // the clamp keeps std::sqrt from returning NaN.
    const double d = 0.24 * length * std::sqrt(std::max(0.0, ArtSin(ART_PI * t))) * (0.65 + 0.45 * t);
    for (int32_t y = static_cast<int32_t>(kMid - d); y <= kMid + d; ++y) {
      // The height across the blade runs from 0 at the top to 1 at the bottom; the 0.01 avoids a
      // division by zero where the blade has no depth.
      const double v = (y + 0.5 - (kMid - d)) / (2 * d + 0.01);
      // The hammered face: dimples that catch the light across the bowl.
      const double dimple = 0.12 * ArtSin(x * 1.3) * ArtSin(y * 1.1);
      // The light peaks at 0.9 about a third of the way down and fades to roughly 0.33 at the
      // lower edge, before the dimples add or take up to 0.12.
      const double bowl = 0.35 + 0.55 * (1 - std::fabs(v - 0.35) * 1.6) + dimple;
      c.Shade(x, y, LURE_BODY, bowl);
    }
  }
  c.FramePixelEllipse(static_cast<int32_t>(nose - 1), static_cast<int32_t>(kMid), 2, 2, LURE_METAL.Entry(3));
  c.FramePixelEllipse(static_cast<int32_t>(tail + 1), static_cast<int32_t>(kMid), 2, 2, LURE_METAL.Entry(3));
}

}  // namespace

// A 2 inch lure gets 44 pixels. The cap is reached at about 4.9 inches, so longer lures share the
// 64 pixel length.
double LurePixelLength(double inches) { return std::min(64.0, 30.0 + 7.0 * inches); }

void DrawLureBody(ART_CANVAS& c, const LURE_FRAME& f, double (*profile)(double), bool scales) {
  for (int32_t x = static_cast<int32_t>(f.nose); x <= f.tail; ++x) {
    // Sampling at the column's centre can put t slightly below 0 or above 1, so a profile has to
    // tolerate both.
    const double t = (x + 0.5 - f.nose) / (f.tail - f.nose);
    const double d = f.half * profile(t);
    // Columns thinner than a pixel are dropped, which also keeps the division by the depth below
    // away from zero.
    if (d < 0.5) continue;
    const int32_t top = static_cast<int32_t>(std::lround(f.mid - d)),
                  bottom = static_cast<int32_t>(std::lround(f.mid + d));
    for (int32_t y = top; y <= bottom; ++y) {
      const double v = (y + 0.5 - (f.mid - d)) / (2 * d);
      // The edge rows form the outline, in the first entry of the back's ramp above and of the
      // belly's ramp below.
      if (y == top || y == bottom) {
        c.Plot(x, y, y == top ? LURE_BODY.Entry(0) : LURE_ACCENT.Entry(0));
        continue;
      }
      double level;
      bool belly = false;
      // The back brightens downward, with a band of shine: 0.75 at height 0.2 but 0.51 at 0.3,
      // just under the band.
      if (v < 0.52) {
        level = 0.18 + 1.1 * v + (v > 0.16 && v < 0.26 ? 0.35 : 0);  // the shine along the back
      } else if (v < 0.64) {
        // Back and belly use different ramps, so the change is dithered over this band. At height
        // 0.58 a pixel turns to belly when its threshold is below 0.5, and lower down more of them
        // do.
        belly = DitherThreshold(x, y) < (v - 0.52) / 0.12;
        level = belly ? 0.85 : 0.78;
      } else {
        belly = true;
        level = 0.95 - 0.75 * (v - 0.64) / 0.36;
      }
      // Two sets of crossing diagonals darken into a diamond net, kept off the outline and the
      // lower belly. The difference may be negative, but the test for a zero remainder still
      // holds.
      if (scales && v > 0.14 && v < 0.7 && ((x + 2 * y) % 6 == 0 || (x - 2 * y) % 6 == 0)) level -= 0.14;
      level -= 0.12 * t;  // the tail turns from the light
      c.Shade(x, y, belly ? LURE_ACCENT : LURE_BODY, level);
    }
  }
}

void DrawTrebleHook(ART_CANVAS& c, double x, double y, double size) {
  const uint8_t wire = LURE_METAL.Entry(1), shine = LURE_METAL.Entry(5);
  c.FramePixelEllipse(static_cast<int32_t>(x), static_cast<int32_t>(y), 1, 1, LURE_METAL.Entry(2));  // split ring
  // The shank's column is truncated once and the bends are measured from it, so the hook stays
  // symmetrical.
  const int32_t sx = static_cast<int32_t>(x), top = static_cast<int32_t>(y + 2),
                bottom = static_cast<int32_t>(y + size * 0.62);
  c.Line(sx, top, sx, bottom, wire);
  c.Plot(sx, top + 1, shine);
  const double r = size * 0.22;
  // The bends toward and away from the viewer, and the third seen end on.
  for (const int32_t side : {-1, 1}) {
    // Each arm is a half circle ending 2r to the side. Twelve steps move less than a pixel each
    // for sizes up to 17, so the wire shows no gaps; a much larger hook would need more steps.
    for (int32_t k = 0; k <= 12; ++k) {
      const double a = ART_PI * k / 12;
      const double px = sx + side * (r - r * ArtCos(a)), py = bottom + r * ArtSin(a) * 0.9;
      c.Plot(static_cast<int32_t>(std::lround(px)), static_cast<int32_t>(std::lround(py)), wire);
    }
    const int32_t point_x = static_cast<int32_t>(std::lround(sx + side * 2 * r));
    c.Line(point_x, bottom, point_x, static_cast<int32_t>(bottom - r * 0.8), wire);
    c.Plot(point_x - side, static_cast<int32_t>(bottom - r * 0.3), wire);  // the barb
    c.Plot(point_x, static_cast<int32_t>(bottom - r * 0.8), shine);
  }
  c.FramePixelEllipse(sx, static_cast<int32_t>(bottom + r * 0.6), 1, static_cast<int32_t>(std::max(1.0, r * 0.4)),
                      LURE_METAL.Entry(1));
}

void DrawSingleHook(ART_CANVAS& c, double x, double y, double size, bool up) {
  const uint8_t wire = LURE_METAL.Entry(1);
  // The direction flips the whole bend: -1 carries it above the shank, 1 below. The radius stops
  // at 5, so a long shank does not open the gap beyond 10 rows.
  const double r = std::min(size * 0.3, 5.0), dir = up ? -1 : 1;
  const int32_t bend_x = static_cast<int32_t>(x + size);
  c.Line(static_cast<int32_t>(x), static_cast<int32_t>(y), bend_x, static_cast<int32_t>(y), wire);
  for (int32_t k = 0; k <= 12; ++k) {
    const double a = ART_PI * k / 12;
    c.Plot(static_cast<int32_t>(std::lround(bend_x + r * ArtSin(a))),
           static_cast<int32_t>(std::lround(y + dir * (r - r * ArtCos(a)))), wire);
  }
  const int32_t tip_y = static_cast<int32_t>(y + dir * 2 * r);
  c.Line(bend_x, tip_y, static_cast<int32_t>(bend_x - r * 1.1), tip_y, wire);
  // Subtracting the direction puts the barb on the shank's side of the point, whichever way the
  // hook is turned.
  c.Plot(static_cast<int32_t>(bend_x - r * 0.5), tip_y - static_cast<int32_t>(dir), wire);  // the barb
  c.Plot(static_cast<int32_t>(bend_x - r * 1.1), tip_y, LURE_METAL.Entry(5));
}

void DrawLureEye(ART_CANVAS& c, double x, double y, double r) {
  // The rim, iris, pupil and glint are laid from back to front, so their order matters.
  c.FillEllipse(x, y, r + 0.6, r + 0.6, LURE_DARK.Entry(1));
  c.FillEllipse(x, y, r, r, LURE_METAL.Entry(4));
  c.FillEllipse(x + 0.2, y + 0.2, r * 0.55, r * 0.55, LURE_DARK.Entry(0));
  c.Plot(static_cast<int32_t>(x - r * 0.35), static_cast<int32_t>(y - r * 0.4), LURE_CLEAR.Entry(2));
}

void DrawLureShape(ART_CANVAS& c, const LURE_LOOK& look) {
  // The soft lures must be tried first, because the default below would draw them as surface
  // lures. A new shape handled in neither switch would come out as the plain cigar body.
  if (DrawSoftLure(c, look)) return;
  switch (look.shape) {
    case LURE_SHAPE_CRANKBAIT: DrawCrankbait(c, look, 0.27); break;
    // The two crankbaits differ here in depth alone; the lip's length comes from the look, not
    // from the shape.
    case LURE_SHAPE_DEEP_DIVER: DrawCrankbait(c, look, 0.22); break;
    case LURE_SHAPE_MINNOW: DrawMinnowPlug(c, look, false); break;
    case LURE_SHAPE_JOINTED: DrawMinnowPlug(c, look, true); break;
    case LURE_SHAPE_LIPLESS: DrawLipless(c, look); break;
    case LURE_SHAPE_SPOON: DrawSpoon(c, look); break;
    default: DrawSurfaceLure(c, look); break;
  }
}
