// "BOAT1-01.TWI" .. "BOAT1-11.TWI": the angler's boat, a small riveted aluminium fishing boat
// with three bench seats, a green band under the gunwales and a tiller outboard on the
// transom, as the viewer sees it behind and right of the angler, who stands in the bow. Each
// frame is the boat turned by its relative heading (0, 20, .. 100 degrees either way) and
// projected with the lake view's own camera, so it sits under the angler and the rod; it is
// cut to the frame's exact size, its bottom row on the panel's last row.
#include <algorithm>
#include <cmath>
#include <vector>

#include "datagen/art/repeatable_math.h"
#include "datagen/pictures/lake_view_art.h"
#include "datagen/pictures/lake_view_camera.h"
#include "datagen/site/lake_palette.h"

namespace {

// The frames' screen rectangles (left, top, right, bottom) and relative headings.
struct FRAME {
  int32_t left, top, right, bottom;
  double heading;
};
constexpr FRAME kFrames[11] = {
    {1, 248, 318, 380, 100},   {1, 294, 338, 380, 80},    {1, 324, 372, 380, 60},    {1, 352, 359, 381, 40},
    {13, 349, 332, 380, 20},   {108, 337, 314, 380, 0},   {136, 332, 316, 380, -20}, {148, 332, 329, 380, -40},
    {147, 337, 361, 380, -60}, {103, 333, 638, 380, -80}, {83, 318, 637, 380, -100},
};

// The hull: from the transom to the bow tip, in metres ahead of the angler.
constexpr double kStern = -3.35, kBow = 0.95;

double HalfBeam(double z) {
  if (z <= -0.9) return 0.66 + 0.08 * std::min(1.0, (z - kStern) / 1.2);
  const double t = (z + 0.9) / (kBow + 0.9);
  return 0.14 + 0.6 * (1.0 - t * t);
}
double Gunwale(double z) { return -0.42 - 0.08 * std::clamp((z + 1.0) / (kBow + 1.0), 0.0, 1.0); }

struct POINT3 {
  double x, y, z;
};

// A face: its corners, the ramp and light it is shaded with (0 dark .. 1 light), and the
// light's fall toward its second pair of corners.
struct FACE {
  std::vector<POINT3> corners;
  ART_RAMP ramp;
  double light, fall;
};

class BOAT_DRAWING {
 public:
  BOAT_DRAWING(const FRAME& frame, ART_CANVAS* canvas) : frame_(frame), canvas_(canvas) {}

  void Face(std::vector<POINT3> corners, ART_RAMP ramp, double light, double fall = 0.0) {
    faces_.push_back(FACE{std::move(corners), ramp, light, fall});
  }

  // Paints the faces far to near.
  void Paint() {
    std::vector<std::pair<double, size_t>> order;
    for (size_t i = 0; i < faces_.size(); ++i) {
      double depth = 0.0;
      for (POINT3 p : faces_[i].corners) depth += Project(p).depth;
      order.emplace_back(-depth / static_cast<double>(faces_[i].corners.size()), i);
    }
    std::stable_sort(order.begin(), order.end());
    for (const auto& [depth, i] : order) PaintFace(faces_[i]);
  }

  // A rivet: one light pixel with a dark one below.
  void Rivet(POINT3 p) {
    const LAKE_VIEW_POINT s = Project(p);
    if (s.depth <= 0.3) return;
    const auto x = static_cast<int32_t>(std::floor(s.x)) - frame_.left,
               y = static_cast<int32_t>(std::floor(s.y)) - frame_.top;
    if (canvas_->At(x, y) == 0) return;
    canvas_->Plot(x, y, LAKE_ALUMINIUM.Entry(7));
    canvas_->Plot(x, y + 1, LAKE_ALUMINIUM.Entry(1));
  }

 private:
  LAKE_VIEW_POINT Project(POINT3 p) const {
    double x = p.x, z = p.z;
    TurnBoatPoint(frame_.heading, &x, &z);
    return ProjectBoatPoint(x, p.y, z);
  }

  void PaintFace(const FACE& face) {
    std::vector<LAKE_VIEW_POINT> s;
    for (POINT3 p : face.corners) {
      const LAKE_VIEW_POINT q = Project(p);
      if (q.depth <= 0.3) return;  // behind or at the eye: out of sight below the panel
      s.push_back(q);
    }
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const LAKE_VIEW_POINT& q : s) {
      x0 = std::min(x0, q.x);
      y0 = std::min(y0, q.y);
      x1 = std::max(x1, q.x);
      y1 = std::max(y1, q.y);
    }
    const int32_t left = std::max(frame_.left, static_cast<int32_t>(std::floor(x0)));
    const int32_t right = std::min(frame_.right, static_cast<int32_t>(std::floor(x1)));
    const int32_t top = std::max(frame_.top, static_cast<int32_t>(std::floor(y0)));
    const int32_t bottom = std::min(frame_.bottom, static_cast<int32_t>(std::floor(y1)));
    const double span = std::max(1.0, y1 - y0);
    for (int32_t y = top; y <= bottom; ++y) {
      for (int32_t x = left; x <= right; ++x) {
        if (!Inside(s, x + 0.5, y + 0.5)) continue;
        const double level = face.light - face.fall * (y + 0.5 - y0) / span;
        canvas_->Shade(x - frame_.left, y - frame_.top, face.ramp, std::clamp(level, 0.0, 1.0));
      }
    }
  }

  static bool Inside(const std::vector<LAKE_VIEW_POINT>& s, double x, double y) {
    bool inside = false;
    for (size_t i = 0, j = s.size() - 1; i < s.size(); j = i++) {
      if ((s[i].y > y) != (s[j].y > y) && x < (s[j].x - s[i].x) * (y - s[i].y) / (s[j].y - s[i].y) + s[i].x)
        inside = !inside;
    }
    return inside;
  }

  FRAME frame_;
  ART_CANVAS* canvas_;
  std::vector<FACE> faces_;
};

// The boat's faces: hull sides outside and in, the floor, the band, the gunwale rails, the
// seats, the transom and the outboard with its tiller.
void BuildBoat(BOAT_DRAWING& boat) {
  constexpr int32_t kSegments = 14;
  std::vector<double> zs;
  for (int32_t i = 0; i <= kSegments; ++i) zs.push_back(kStern + (kBow - kStern) * i / kSegments);
  for (int32_t side = -1; side <= 1; side += 2) {
    for (int32_t i = 0; i < kSegments; ++i) {
      const double za = zs[i], zb = zs[i + 1];
      const double ba = HalfBeam(za), bb = HalfBeam(zb), ga = Gunwale(za), gb = Gunwale(zb);
      // The outer side: the band below the rail, then the riveted plate to the water.
      const double sun = side > 0 ? 0.78 : 0.42;
      boat.Face({{side * ba, ga + 0.13, za},
                 {side * bb, gb + 0.13, zb},
                 {side * bb * 0.9, 0.0, zb},
                 {side * ba * 0.9, 0.0, za}},
                LAKE_ALUMINIUM, sun, 0.35);
      boat.Face({{side * ba, ga, za}, {side * bb, gb, zb}, {side * bb, gb + 0.13, zb}, {side * ba, ga + 0.13, za}},
                LAKE_HULL_PAINT, sun + 0.1, 0.3);
      // The inner side, seen over the far gunwale.
      boat.Face({{side * ba * 0.96, ga, za},
                 {side * bb * 0.96, gb, zb},
                 {side * bb * 0.8, -0.06, zb},
                 {side * ba * 0.8, -0.06, za}},
                LAKE_ALUMINIUM, side > 0 ? 0.35 : 0.62, 0.3);
      // The rail: a bright rolled edge.
      boat.Face({{side * ba * 1.02, ga - 0.02, za},
                 {side * bb * 1.02, gb - 0.02, zb},
                 {side * bb * 0.95, gb + 0.01, zb},
                 {side * ba * 0.95, ga + 0.01, za}},
                LAKE_ALUMINIUM, 0.95);
    }
  }
  // The floor between the inner sides, ribbed.
  for (int32_t i = 0; i < kSegments; ++i) {
    const double za = zs[i], zb = zs[i + 1];
    const double ba = HalfBeam(za) * 0.8, bb = HalfBeam(zb) * 0.8;
    boat.Face({{-ba, -0.06, za}, {-bb, -0.06, zb}, {bb, -0.06, zb}, {ba, -0.06, za}}, LAKE_ALUMINIUM,
              i % 2 == 0 ? 0.42 : 0.36);
  }
  // The bench seats: planks across, lit on top.
  for (double z : {0.2, -1.35, -2.85}) {
    const double b = HalfBeam(z) * 0.92;
    boat.Face({{-b, -0.32, z - 0.13}, {b, -0.32, z - 0.13}, {b, -0.32, z + 0.13}, {-b, -0.32, z + 0.13}},
              LAKE_SEAT_WOOD, 0.8, 0.2);
    boat.Face({{-b, -0.32, z - 0.13}, {b, -0.32, z - 0.13}, {b, -0.24, z - 0.13}, {-b, -0.24, z - 0.13}},
              LAKE_SEAT_WOOD, 0.35);
  }
  // The transom and the outboard: cowl, stripe, shaft and tiller.
  const double tb = HalfBeam(kStern), tg = Gunwale(kStern);
  boat.Face({{-tb, tg, kStern}, {tb, tg, kStern}, {tb * 0.9, 0.0, kStern}, {-tb * 0.9, 0.0, kStern}}, LAKE_ALUMINIUM,
            0.5, 0.2);
  const double mz0 = kStern - 0.05, mz1 = kStern - 0.42;
  boat.Face({{-0.17, -0.86, mz0}, {0.17, -0.86, mz0}, {0.17, -0.5, mz0}, {-0.17, -0.5, mz0}}, LAKE_MOTOR_GREY, 0.7,
            0.5);
  boat.Face({{0.17, -0.86, mz0}, {0.17, -0.86, mz1}, {0.17, -0.5, mz1}, {0.17, -0.5, mz0}}, LAKE_MOTOR_GREY, 0.45, 0.4);
  boat.Face({{-0.17, -0.86, mz0}, {0.17, -0.86, mz0}, {0.17, -0.86, mz1}, {-0.17, -0.86, mz1}}, LAKE_MOTOR_GREY, 0.9);
  boat.Face({{0.172, -0.74, mz0}, {0.172, -0.74, mz1}, {0.172, -0.69, mz1}, {0.172, -0.69, mz0}}, LAKE_MOTOR_RED, 1.0);
  boat.Face({{-0.06, -0.5, mz0 - 0.1}, {0.06, -0.5, mz0 - 0.1}, {0.06, 0.0, mz0 - 0.1}, {-0.06, 0.0, mz0 - 0.1}},
            LAKE_MOTOR_GREY, 0.3);
  boat.Face({{-0.03, -0.62, mz0}, {0.03, -0.62, mz0}, {0.03, -0.58, kStern + 0.6}, {-0.03, -0.58, kStern + 0.6}},
            LAKE_MOTOR_GREY, 0.55);
}

void AddRivets(BOAT_DRAWING& boat) {
  for (int32_t side = -1; side <= 1; side += 2) {
    for (double z = kStern + 0.15; z < kBow - 0.2; z += 0.22) {
      const double b = HalfBeam(z) * 0.99;
      boat.Rivet({side * b, Gunwale(z) + 0.17, z});
      boat.Rivet({side * b * 0.95, Gunwale(z) * 0.35, z});
    }
  }
}

}  // namespace

ART_CANVAS BoatFramePicture(int32_t frame) {
  const FRAME& f = kFrames[std::clamp(frame, 1, 11) - 1];
  ART_CANVAS canvas(f.right - f.left + 1, f.bottom - f.top + 1, 0);
  BOAT_DRAWING boat(f, &canvas);
  BuildBoat(boat);
  boat.Paint();
  AddRivets(boat);
  return canvas;
}
