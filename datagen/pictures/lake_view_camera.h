// The lake view's camera as the generator draws the figures and the water with it: the
// viewer's eye behind and right of the angler, turned and pitched 20 degrees, projected onto
// the 3D panel of the fishing screen (the program's view 0), so the boat frames, the angler
// and the wavelets meet the rod and the fan the program draws.
#pragma once

// A screen point with the depth of the point along the eye's axis (metres; not positive
// behind the eye).
struct LAKE_VIEW_POINT {
  double x, y, depth;
};

// The boat-frame point (x right, y down, z ahead of the angler, metres) on the screen.
LAKE_VIEW_POINT ProjectBoatPoint(double x, double y, double z);
// The boat point (x, y, z) of a boat turned by `relative` degrees (the view's heading less
// the boat's: the boat swings the other way) in the view's frame.
void TurnBoatPoint(double relative, double* x, double* z);
// The water point (x, 0, z) of the view's frame seen at a screen point; false above the
// horizon.
bool WaterPointAt(double screen_x, double screen_y, double* x, double* z);
