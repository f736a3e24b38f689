// For the tests of the generated place pictures: how much of a hot spot is drawn in the
// colours of what it names.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "datagen/art/canvas.h"
#include "datagen/pictures/dock_art.h"

// The share of the pixels inside a hot spot's four corners `points` (in the place window's
// coordinates, the window at `place_x`, `place_y` on the picture) whose colour is wanted; 0
// for a spot with no pixel inside.
inline double HotSpotCover(const ART_CANVAS& picture, const int32_t* points, int32_t place_x, int32_t place_y,
                           const std::function<bool(uint8_t)>& wanted) {
  std::vector<double> xy;
  for (int i = 0; i < 8; i += 2) {
    xy.push_back(points[i] + place_x);
    xy.push_back(points[i + 1] + place_y);
  }
  int inside = 0, hit = 0;
  ForEachInPolygon(xy, [&](int32_t x, int32_t y) {
    ++inside;
    hit += wanted(picture.At(x, y)) ? 1 : 0;
  });
  return inside > 0 ? static_cast<double>(hit) / inside : 0;
}

// One hot spot of a picture's table, the colours of what it names and the least share of its
// pixels they must cover.
struct HOT_SPOT_CASE {
  const char* name;
  int spot;
  std::function<bool(uint8_t)> what;
  double share;
};

// Success when the picture's hot spots have the screen's four corners, spot by spot.
template <typename ART_SPOT, typename SCREEN_SPOT, size_t N>
testing::AssertionResult SameHotSpotCorners(const ART_SPOT (&art)[N], const SCREEN_SPOT (&screen)[N]) {
  for (size_t i = 0; i < N; ++i) {
    if (std::memcmp(art[i].points, screen[i].points, sizeof(int32_t) * 8) != 0) {
      return testing::AssertionFailure() << "hot spot " << i << " has other corners on the screen";
    }
  }
  return testing::AssertionSuccess();
}
