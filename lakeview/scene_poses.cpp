// The scene's drawing for the fishing play: the rod and angler posed for a cast, the
// retrieve, the landing and the catch held up; one lure step with its sprites; the water
// point under the pointer; the practice target and its ring; the cast button.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/trip_conditions.h"
#include "fishing/cast_flight.h"
#include "fishing/fishing_line.h"
#include "fishing/hooked_object.h"
#include "fishing/retrieve.h"
#include "kits/toolkit/toolkit_window_object.h"
#include "lakeview/lake_pixels.h"
#include "lakeview/lake_view_art.h"
#include "lakeview/scene.h"
#include "platform/ambient_device.h"
#include "platform/display_device.h"
#include "platform/pcx_picture.h"
#include "platform/program_state.h"
#include "platform/random_draws.h"

namespace {

// The catch picture's cell on page 0, its mask 221 rows lower, and the palette it brings.
constexpr int32_t kCatchX = 330, kCatchY = 480, kCatchMaskY = 701;
// The picture's own colours take entries 203 to 239; the display's other entries are not touched
// by it.
constexpr int32_t kCatchPaletteBuffer = 4, kCatchFirstColour = 203, kCatchColourCount = 37;
constexpr int32_t kPage0Width = 640, kPage0Height = 1391;
// The page of the pose copies kept for the snap shot.
constexpr int32_t kPoseCopyPage = 3;
// The angler records of the poses: the showing figure, the catch-holding arms, the cap.
constexpr int32_t kShowingRecord = 17, kHoldingRecord = 10, kCapRecord = 15;
// The ring cell on page 0 and its mask, and the ring's colour.
constexpr int32_t kRingX = 220, kRingY = 590, kRingMaskOffset = 221, kRingColour = 251;
// With 110 rows from 590 the cell ends at row 699, just above the catch mask that starts at 701.
constexpr int32_t kRingCellWidth = 128, kRingCellHeight = 110;
// The cast button's released look and pressed image on page 4, its hit mask, its caption.
constexpr int32_t kCastReelPage = 4;
constexpr int32_t kCastButtonX = 343, kCastButtonY = 35;
constexpr int32_t kCastMaskX = 380, kCastMaskY = 98;
// Two corners, x0, y0, x1, y1, then the anchor, in page coordinates. The anchor lies 19 pixels in
// from the left and top, as the centre below does from the button's corner.
constexpr int32_t kCastPressed[4] = {80, 97, 118, 135}, kCastPressedAnchor[2] = {99, 116};
constexpr int32_t kCastCentre[2] = {362, 54};
// Indexed by the cast mode, 0 to 2.
constexpr const char* kCastCaptions[3] = {"Reel", "Cast", "Prac."};

// The catch table: for species 1..12 the rows large, medium, small (row 2 - category) of
// the picture rectangle, its anchor, the point on the holding record and the holding number.
struct CATCH_POSE {
  // The rectangle and its anchor (ax, ay) count from the catch cell's corner. The point (tx, ty)
  // is in the angler sheet's own coordinates, so the holding record's hot spot has to be taken off
  // it. The holding number is added to kHoldingRecord: 1 to 4 select records 11 to 14.
  int32_t x0, y0, x1, y1, ax, ay, tx, ty, holding;
};
// The first index is species - 1. A new species needs a row here and a wider range test in
// DrawCatchShown.
constexpr CATCH_POSE kCatchPoses[12][3] = {
    {{0, 0, 34, 15, 22, 8, 471, 119, 2}, {44, 0, 71, 9, 58, 5, 470, 120, 2}, {72, 0, 83, 4, 78, 2, 450, 177, 1}},
    {{0, 0, 44, 17, 22, 9, 469, 117, 2}, {45, 0, 71, 11, 58, 6, 469, 120, 2}, {72, 0, 84, 5, 78, 3, 449, 177, 1}},
    {{0, 0, 83, 19, 42, 10, 585, 119, 4}, {84, 0, 141, 13, 113, 7, 524, 119, 3}, {142, 0, 175, 7, 159, 4, 469, 121, 2}},
    {{0, 0, 68, 25, 34, 13, 527, 116, 3}, {69, 0, 112, 16, 91, 8, 473, 119, 2}, {113, 0, 126, 6, 120, 3, 449, 177, 1}},
    {{0, 0, 90, 30, 45, 15, 592, 115, 4},
     {91, 0, 152, 20, 122, 10, 527, 116, 3},
     {153, 0, 186, 14, 170, 7, 468, 118, 2}},
    {{0, 0, 23, 7, 14, 4, 452, 176, 1}, {24, 0, 32, 3, 32, 3, 450, 177, 1}, {40, 0, 48, 3, 44, 2, 450, 178, 1}},
    {{0, 0, 17, 8, 9, 4, 449, 176, 1}, {18, 0, 29, 5, 24, 3, 450, 178, 1}, {30, 0, 36, 3, 33, 2, 449, 178, 1}},
    {{0, 0, 67, 25, 34, 13, 525, 114, 3}, {68, 0, 118, 18, 93, 9, 468, 115, 2}, {119, 0, 151, 13, 135, 7, 469, 119, 2}},
    {{0, 0, 23, 24, 12, 12, 451, 168, 1}, {24, 0, 45, 8, 35, 4, 450, 176, 1}, {46, 0, 61, 6, 54, 3, 449, 177, 1}},
    {{0, 0, 23, 24, 12, 12, 451, 168, 1}, {24, 0, 45, 8, 35, 4, 450, 176, 1}, {46, 0, 61, 6, 54, 3, 449, 177, 1}},
    {{0, 0, 39, 36, 20, 16, 445, 177, 1}, {40, 0, 69, 19, 55, 10, 449, 178, 1}, {70, 0, 94, 10, 82, 5, 444, 176, 1}},
    {{0, 0, 19, 29, 10, 15, 448, 185, 1}, {20, 0, 38, 28, 29, 14, 448, 184, 1}, {39, 0, 59, 30, 49, 15, 447, 185, 1}},
};
// The table's practice targets for digits 1..9: angle in degrees and distance in yards.
constexpr float kPracticeTargets[9][2] = {{0, 10.0f},   {0, 12.5f},  {0, 15.0f},   {0, 17.5f}, {0, 20.0f},
                                          {-15, 12.5f}, {15, 12.5f}, {-20, 17.5f}, {20, 17.5f}};

// The pointer can be null. The scene's methods test it before they draw; the helpers below do not,
// and rely on that.
DISPLAY_DEVICE* Display() { return g_program.display; }

// The window must be attached: callers first check that their window is not null and equals
// lake_view_window.
const TOOLKIT_RECT& ViewRect(const SCENE& scene) { return scene.lake_view_window->true_region; }

// Draws an angler-sheet record from page 0 through its mask with its anchor on (px, py).
void DrawRecordAt(const SPRITE_RECORD& r, int32_t px, int32_t py) {
  // A record without width is taken as empty and draws nothing.
  if (r.x1 <= r.x0) return;
  // The anchor's offset within the record is taken off the wanted point: with x0 100, hot_x 110
  // and px 300, left is 290.
  const int32_t left = px - (r.hot_x - r.x0), top = py - (r.hot_y - r.y0);
  Display()->CopyPageToWorkMasked(0, r.x0, r.y0, 0, left, top, left + r.x1 - r.x0, top + r.y1 - r.y0, r.x0,
                                  r.y0 + ANGLER_MASK_OFFSET);
}

// The landing figure's anchor for the relative heading.
void LandingAnchor(const SCENE& scene, int32_t* px, int32_t* py, int32_t* heading) {
  // The frame number f is 6 straight ahead and changes by one for each 20 degrees: heading 40
  // gives 4 and 320 gives 8. Beyond 100 degrees to either side it holds at 1 or 11. The same f
  // picks the angler record and, counted from 1, the boat frame, so the figure keeps its place on
  // the boat.
  int32_t h = RelativeHeading(scene.lake.camera.view_heading, scene.lake.camera.boat_heading);
  *heading = h;
  const int32_t f = h == 0 ? 6 : h < 180 ? 6 - std::min(h, 100) / 20 : (360 - std::max(h, 260)) / 20 + 6;
  const SPRITE_RECORD& record = g_angler_records[ANGLER_LANDING_BASE + 4 * f];
  const SPRITE_RECORD& boat = g_boat_frames[std::clamp(f, 1, BOAT_FRAME_COUNT) - 1];
  *px = LAKE_FIGURE_X + record.x0 - boat.hot_x;
  *py = LAKE_FIGURE_Y + record.y0 - boat.hot_y;
}

// The catch held up: the showing figure, the holding arms and the picture of what is on.
void DrawCatchShown(const SCENE& scene, int32_t px, int32_t py) {
  // The order is the layering: the figure, then the arms, then the fish over both.
  DrawRecordAt(g_angler_records[kShowingRecord], px, py);
  const int32_t species = scene.hooked != nullptr ? scene.hooked->species : scene.hooked_species;
  // A species without a row in the table leaves the figure with empty hands, which also keeps the
  // index in range.
  if (species < 1 || species > 12) return;
  const int32_t category = scene.hooked != nullptr ? scene.hooked->size_category : 1;
  // Category 2 reads row 0 and category 0 reads row 2; the clamp holds other values to the nearest
  // row.
  const CATCH_POSE& c = kCatchPoses[species - 1][std::clamp(2 - category, 0, 2)];
  const SPRITE_RECORD& holding = g_angler_records[kHoldingRecord + c.holding];
  DrawRecordAt(holding, px, py);
  // The table's point is first turned into an offset from the arms' hot spot, then moved to the
  // screen. The picture's anchor is laid on the result.
  const int32_t tx = px + c.tx - holding.hot_x, ty = py + c.ty - holding.hot_y;
  const int32_t left = tx - (c.ax - c.x0), top = ty - (c.ay - c.y0);
  Display()->CopyPageToWorkMasked(0, kCatchX + c.x0, kCatchY + c.y0, 0, left, top, left + c.x1 - c.x0,
                                  top + c.y1 - c.y0, kCatchX + c.x0, kCatchMaskY + c.y0);
}

// The catch picture of what is on, into its cell, its colours to buffer 4 and the display.
void LoadCatchPicture(const SCENE& scene) {
  const int32_t species = scene.hooked != nullptr ? scene.hooked->species : scene.hooked_species;
  const char* code = SpeciesCode(species);
  // A species without a code loads nothing, and the cell keeps the picture it had.
  if (code == nullptr) return;
  char name[16];
  std::snprintf(name, sizeof name, "%sCATCH.TWI", code);
  // The palette buffer is optional: without it the picture is loaded with its mask alone and the
  // display's colours stay.
  RGB_PALETTE* buffer = g_program.palette_buffers[kCatchPaletteBuffer];
  // The last argument puts the mask 701 - 480 = 221 rows below the picture, where DrawCatchShown
  // looks for it. The display's colours change only after a load that returned 0.
  if (LoadPicture(name, PCX_MODE_MASK + (buffer != nullptr ? PCX_MODE_PALETTE : 0), kPage0Width, kPage0Height, kCatchX,
                  kCatchY, 0, buffer, 0, 0, kCatchMaskY - kCatchY) == 0 &&
      buffer != nullptr) {
    Display()->SetPalette(kCatchFirstColour, kCatchColourCount, buffer + kCatchFirstColour);
  }
}

// The figure area as the frame kept it: last step's sprites and the figure background back.
void RestoreFigureBackground(SCENE& scene, int32_t bottom) {
  DISPLAY_DEVICE* d = Display();
  // The sprite backgrounds go back before the figure area is copied, because a sprite such as the
  // lure can lie partly outside that area. The queue is then emptied so that the new pose starts
  // without last step's sprites.
  RestoreSpriteBackgrounds(scene);
  scene.lake.sprites.queue.count = 0;
  d->CopyPageToWork(0, 0, LAKE_FIGURE_SAVE_Y, 0, LAKE_FIGURE_LEFT, LAKE_FIGURE_TOP, LAKE_FIGURE_RIGHT, bottom);
}

}  // namespace

// Play codes store the angles, and in the water codes above 1 hand over to StepLure, which does
// its own drawing. The remaining codes restore the figure area, draw rod and figure in the work
// bitmap and copy the result to the screen. The result is 1 when something was drawn and 0 when
// the call was refused or nothing had changed.
int32_t SCENE::PoseRod(TOOLKIT_WINDOW_OBJECT* window, int32_t code, int32_t reserved, float angle, float side) {
  (void)reserved;
  DISPLAY_DEVICE* d = Display();
  if (window == nullptr || window != lake_view_window || frozen != 0 || d == nullptr) return 0;
  const TOOLKIT_RECT& view = ViewRect(*this);
  if (code < 0) {
    if (code == -1) {
      // The patch goes into the sheet at rows 660 to 699, and its mask into the same columns 221
      // rows lower, 881 to 920. Both copies must be made, or the new image would be drawn through
      // the old mask.
      d->CopyPageArea(0, LAKE_PATCH_X, LAKE_PATCH_BEFORE_Y, 0, 48, 660, 102, 699, 0);
      d->CopyPageArea(0, LAKE_PATCH_X, LAKE_PATCH_BEFORE_Y + 221, 0, 48, 881, 102, 920, 0);
    } else if (code == -100) {
      // The angle goes to cast_angle here whatever the cast mode is.
      cast_angle = angle;
      side_angle = side;
      d->CopyPageArea(0, LAKE_PATCH_X, LAKE_PATCH_AFTER_Y, 0, 48, 660, 102, 699, 0);
      d->CopyPageArea(0, LAKE_PATCH_X, LAKE_PATCH_AFTER_Y + 221, 0, 48, 881, 102, 920, 0);
    } else if (code == -11) {
      // The picture has to be in its cell before the drawing below, which shows it for pose 10.
      LoadCatchPicture(*this);
    }
  } else {
    // The two modes keep separate angles, so working the rod during a retrieve leaves the casting
    // angle alone. This is a reference: the assignment below writes the member itself.
    float& stored = cast_mode == CAST_MODE_IN_WATER ? rod_elevation : cast_angle;
    // Only code 0 may skip the redraw; other play codes go on even with unchanged angles.
    if (code == 0 && std::fabs(angle - stored) < VECTOR_TOLERANCE && std::fabs(side - side_angle) < VECTOR_TOLERANCE) {
      return 0;
    }
    stored = angle;
    side_angle = side;
    if (cast_mode == CAST_MODE_IN_WATER && code > 1) {
      // Code 3 brings the lure back to the rod, half a metre ahead with the shortest line, before
      // the step is drawn.
      if (code == 3) {
        lure_state.line_out = 0.3f;
        lure_state.lure = VECTOR3{0.0f, 0.0f, 0.5f};
      }
      // The angles are stored by now, so the step works with the new pose. Both -1 and -2 lead
      // StepLure to a retrieve step unless a flight is active, and sprite 0 lets it draw the
      // fishing line.
      return StepLure(window, code == 4 ? -2 : -1, 0, 0.0f, 0.0f, 0);
    }
  }
  // The drawing: the figure area back, then the rod and figures of the pose.
  d->SelectWorkBitmap();
  d->ClipWorkBitmap(view.left, view.top, view.right, view.bottom);
  // Play poses redraw down to row 380 only; the landing and catch poses need the area down to the
  // panel's bottom.
  const int32_t bottom = code >= 0 ? 380 : view.bottom;
  RestoreFigureBackground(*this, bottom);
  if (code >= 0 || code == -100) {
    DrawRod(1, -1);
    // The clear figure goes over the rod, so the rod is drawn first. In play the arm alone
    // follows; code -100 also puts the angler back, under the arm.
    d->CopyPageToWorkMasked(0, LAKE_CLEAR_FIGURE_X, LAKE_CLEAR_FIGURE_Y, 0, LAKE_FIGURE_LEFT, LAKE_CLEAR_FIGURE_TOP,
                            LAKE_FIGURE_RIGHT, bottom, 0, 844);
    if (code == -100) DrawAngler(*this, 1);
    DrawAnglerArm(*this, 1);
  } else {
    // Codes -1 to -11 become poses 0 to 10. Pose 10 is built from several records, and lower poses
    // use the angler record of the same number.
    const int32_t pose = -code - 1;
    DrawRod(1, pose);
    int32_t px = 0, py = 0, heading = 0;
    LandingAnchor(*this, &px, &py, &heading);
    if (pose == 10) {
      DrawCatchShown(*this, px, py);
    } else if (pose < 10) {
      DrawRecordAt(g_angler_records[pose], px, py);
    }
    // The cap comes last because it lies over the figure.
    DrawRecordAt(g_angler_records[kCapRecord], px, py);
  }
  // The first landing pose still shows the lure, so it is projected and queued here; later poses
  // add no sprite of their own.
  if (code == -1) {
    ProjectLure(this);
    QueueSprite(*this, OVERLAY_LURE_SPRITE, lure_state.screen_ix, lure_state.screen_iy);
    DrawSpriteQueue(*this);
    CommitSpriteQueue(*this, window, 0);
  } else {
    DrawSpriteQueue(*this);
    lake.sprites.queue.count = std::min(lake.sprites.queue.count, 1);
  }
  // Drawing went to the work bitmap, so the screen is selected again before the copy.
  d->SelectScreen();
  if (code < 0) {
    // The landing copy stops 11 rows above the panel's bottom, although the work bitmap was
    // redrawn to the bottom.
    d->CopyWorkToScreen(window->screen_id, LAKE_FIGURE_LEFT, LAKE_FIGURE_TOP, LAKE_FIGURE_RIGHT, view.bottom - 11,
                        &view);
    // Codes -10 and -11 pass this test, and so does -100.
    if (code < -9) {
      d->CopyWorkToPage(kPoseCopyPage, LAKE_FIGURE_LEFT, LAKE_FIGURE_TOP, 0, LAKE_FIGURE_LEFT, LAKE_FIGURE_TOP, 330,
                        380);
    }
  } else {
    d->CopyWorkToScreen(window->screen_id, LAKE_FIGURE_LEFT, LAKE_FIGURE_TOP, LAKE_FIGURE_RIGHT, 380, &view);
  }
  // The lure is put 30 m ahead after the drawing, so this frame does not depend on it.
  if (code == -100) lure_state.lure = VECTOR3{0.0f, 0.0f, 30.0f};
  return 1;
}

// The figure area is redrawn first, then the lure is moved, projected and queued, and last come
// the animations and the copy to the screen. The projection has to follow the move, or the sprite
// would trail the lure by one step.
int32_t SCENE::StepLure(TOOLKIT_WINDOW_OBJECT* window, int32_t code, int32_t reserved, float x, float z,
                        int32_t sprite) {
  (void)reserved;
  DISPLAY_DEVICE* d = Display();
  if (frozen != 0 || window == nullptr || window != lake_view_window || d == nullptr) return 0;
  RedrawFigureArea(*this);
  SPRITE_QUEUE& queue = lake.sprites.queue;
  // Code -3 leaves the lure and the queue as the last step set them; the animations below still
  // advance.
  if (code != -3) {
    // During a flight x is not a position: rounded, it is the value handed to the flight step. An
    // active flight also takes precedence over a positive code.
    if (lure_state.flight_active != 0) {
      StepCastFlight(this, RoundToInt(x));
    } else if (code <= 0) {
      StepRetrieve(this);
    } else {
      // Only x and z are set; the lure keeps its depth.
      lure_state.lure.x = x;
      lure_state.lure.z = z;
    }
    ProjectLure(this);
    queue.count = 0;
    // A positive code is also the number of the sprite to show. Otherwise the caller's sprite is
    // used, and 0 means the plain lure.
    int32_t shown = code > 0 ? code : sprite != 0 ? sprite : OVERLAY_LURE_SPRITE;
    if (code <= 0 && sprite == 0 && cast_mode == CAST_MODE_IN_WATER) {
      // The line's rectangle and hot spot differ from step to step, so its overlay record is
      // written anew before the sprite is queued. Queued earlier, the sprite would use the last
      // step's rectangle.
      FISHING_LINE_SPRITE line_sprite = {};
      DrawFishingLine(this, d, &line_sprite);
      lake.sprites.overlay[OVERLAY_LINE_SPRITE] = SPRITE_RECORD{line_sprite.x0, line_sprite.y0,    line_sprite.x1,
                                                                line_sprite.y1, line_sprite.hot_x, line_sprite.hot_y};
      shown = OVERLAY_LINE_SPRITE;
    }
    QueueSprite(*this, shown, lure_state.screen_ix, lure_state.screen_iy);
    // Taken before the animations are stepped, so it covers just what was queued above.
    queue.kept_count = queue.count;
  }
  StepAnimations(*this);
  DrawSpriteQueue(*this);
  d->SelectScreen();
  const TOOLKIT_RECT& view = ViewRect(*this);
  // The figure area is copied as one block; the sprites, which can lie outside it, are shown by
  // the commit that follows.
  d->CopyWorkToScreen(window->screen_id, LAKE_FIGURE_LEFT, LAKE_FIGURE_TOP, LAKE_FIGURE_RIGHT, 380, &view);
  CommitSpriteQueue(*this, window, 1);
  return 1;
}

void SCENE::GetLakePointAt(TOOLKIT_WINDOW_OBJECT* window, int32_t x, int32_t y, int32_t* water, float* lake_x,
                           float* lake_z) {
  *water = -1;
  if (window == nullptr || window != lake_view_window) return;
  const TOOLKIT_RECT& r = ViewRect(*this);
  // The panel's edge pixels count as inside on all four sides.
  if (x < r.left || x > r.right || y < r.top || y > r.bottom) return;
  DISPLAY_DEVICE* d = Display();
  // The colour is read from the work bitmap, so it is what was last drawn there. Without a display
  // -1 matches no water colour and the result is 0, but the point is still worked out.
  const int32_t colour = d != nullptr ? d->GetWorkPixel(x, y) : -1;
  *water =
      colour == 9 || colour == 45 || colour == 47 || (colour >= 76 && colour <= 79) || (colour >= 96 && colour <= 111)
          ? 1
          : 0;
  // MapToView works in the selected view, so the lake view must be chosen first; it stays selected
  // afterwards.
  SelectView(*this, VIEW_LAKE);
  float vx = 0.0f, vy = 0.0f;
  MapToView(*this, static_cast<float>(x), static_cast<float>(y), &vx, &vy);
  // The eye point of a water point (px, 0, pz) is e0 + px ex + pz ez; the ray through the eye
  // meets it where f e.x = vx e.z and f e.y = vy e.z, two equations in px and pz.
  const MATRIX4& m = lake.camera.boat_to_eye;
  // The origin has w = 1 and picks up the matrix's translation; the two directions have w = 0 and
  // do not. That makes e0 a point and ex and ez pure steps along x and z.
  const float origin[4] = {0, 0, 0, 1}, unit_x[4] = {1, 0, 0, 0}, unit_z[4] = {0, 0, 1, 0};
  float e0[4], ex[4], ez[4];
  VectorTimesMatrix(origin, m, e0);
  VectorTimesMatrix(unit_x, m, ex);
  VectorTimesMatrix(unit_z, m, ez);
  const float f = lake.camera.focal;
  // Putting e = e0 + px ex + pz ez into f e.x = vx e.z and collecting terms gives a11 px + a12 pz
  // = b1. The second row does the same for y with vy, and Cramer's rule solves the pair.
  const float a11 = f * ex[0] - vx * ex[2], a12 = f * ez[0] - vx * ez[2], b1 = vx * e0[2] - f * e0[0];
  const float a21 = f * ex[1] - vy * ex[2], a22 = f * ez[1] - vy * ez[2], b2 = vy * e0[2] - f * e0[1];
  const float det = a11 * a22 - a12 * a21;
  // A determinant near 0 means the two equations fix no single point. The outputs then keep the
  // caller's values, although *water has been set.
  if (std::fabs(det) < 1e-12f) return;
  *lake_x = (b1 * a22 - a12 * b2) / det;
  *lake_z = (a11 * b2 - b1 * a21) / det;
}

// The counters and the target's place are set in every call, even without a display. The ring is
// then built on page 0, and only the last part touches the screen.
void SCENE::SetPracticeTarget(TOOLKIT_WINDOW_OBJECT* window, int32_t index) {
  practice.counters[1] = 0;
  ++practice.counters[2];
  float angle = 0.0f, distance = 0.0f;
  // A random target lies at 5 m or more, to either side; the second draw decides the sign.
  if (index < 1) {
    angle = static_cast<float>(DrawModulo(RoundToInt(25.0f)));
    if (DrawModulo(2) == 1) angle = -angle;
    distance = static_cast<float>(DrawModulo(15)) + 5.0f;
  } else {
    // Indexes above 9 use the last row. The table is in yards: 10 yards become 9.144 m, and the
    // label then reads 9.144 / 0.3048 = 30 feet.
    const int32_t row = std::min(index, 9) - 1;
    angle = kPracticeTargets[row][0];
    distance = kPracticeTargets[row][1] * 0.9144f;
  }
  float c = 1.0f, s = 0.0f;
  SinCos(angle, &c, &s);
  // A positive angle lies towards negative x. Row 6 of the table, -15 degrees at 12.5 yards or
  // 11.43 m, gives x = 2.96 and z = 11.04.
  practice.x = -distance * s;
  practice.z = distance * c;
  practice.distance = distance;
  // The ring grows with distance: radius 1 m at 5 m and 2 m at 20 m.
  practice.radius = (distance - 5.0f) * 0.0666667f + 1.0f;
  std::snprintf(practice.label, sizeof practice.label, "%d", RoundToInt(distance / 0.3048f));
  // The ring: eighteen points on the water projected, outlined with its label on page 0.
  DISPLAY_DEVICE* d = Display();
  if (d == nullptr || d->PageBitmap(0) == nullptr) return;
  float sx[18], sy[18];
  int32_t left = 100000, top = 100000, right = -100000, bottom = -100000;
  for (int32_t k = 0; k < 18; ++k) {
    float pc = 1.0f, ps = 0.0f;
    SinCos(static_cast<float>(20 * k), &pc, &ps);
    // If one of the points cannot be projected the ring is given up, and its overlay record and
    // screen point stay those of the target before.
    if (!services.ProjectBoatPoint(VECTOR3{practice.x + practice.radius * ps, 0.0f, practice.z + practice.radius * pc},
                                   &sx[k], &sy[k])) {
      return;
    }
    left = std::min(left, RoundToInt(sx[k]));
    right = std::max(right, RoundToInt(sx[k]));
    top = std::min(top, RoundToInt(sy[k]));
    bottom = std::max(bottom, RoundToInt(sy[k]));
  }
  left -= 12;
  top -= 12;
  bottom = std::max(bottom, top + 12);
  // A ring wider or taller than its cell would reach the scratch beside it: it is cut.
  right = std::min(right, left + kRingCellWidth - 1);
  bottom = std::min(bottom, top + kRingCellHeight - 1);
  GFX_BITMAP& page = *d->PageBitmap(0);
  // These are the last offsets, not sizes: a full cell gives w = 127 and h = 109. That is why the
  // loops include h and the fills take w + 1 pixels.
  const int32_t w = right - left, h = bottom - top;
  for (int32_t yy = 0; yy <= h; ++yy) {
    // Image 0 with mask 255 is the blank state. An outline pixel needs both writes below, the
    // colour in the image and 0 in the mask.
    std::fill_n(&page.rows[kRingY + yy][kRingX], w + 1, uint8_t{0});
    std::fill_n(&page.rows[kRingY + kRingMaskOffset + yy][kRingX], w + 1, uint8_t{255});
  }
  for (int32_t k = 0; k < 18; ++k) {
    // The modulo joins point 17 back to point 0 and closes the ring.
    const int32_t n = (k + 1) % 18;
    const int32_t steps =
        std::max(1, std::max(std::abs(RoundToInt(sx[n] - sx[k])), std::abs(RoundToInt(sy[n] - sy[k]))));
    for (int32_t t = 0; t <= steps; ++t) {
      const float u = static_cast<float>(t) / static_cast<float>(steps);
      const int32_t px = RoundToInt(sx[k] + (sx[n] - sx[k]) * u) - left,
                    py = RoundToInt(sy[k] + (sy[n] - sy[k]) * u) - top;
      // Where the box was cut to the cell the outline can run past it; those pixels are dropped,
      // not written into neighbouring cells.
      if (px < 0 || px > w || py < 0 || py > h) continue;
      page.rows[kRingY + py][kRingX + px] = kRingColour;
      page.rows[kRingY + kRingMaskOffset + py][kRingX + px] = 0;
    }
  }
  int32_t tx = 0, ty = 0;
  const float target_x = practice.x, target_z = practice.z;
  float hx = 0.0f, hy = 0.0f;
  // The centre is projected on its own because perspective moves it away from the middle of the
  // ring's box.
  services.ProjectBoatPoint(VECTOR3{target_x, 0.0f, target_z}, &hx, &hy);
  tx = RoundToInt(hx);
  ty = RoundToInt(hy);
  practice.screen_x = tx;
  practice.screen_y = ty;
  // The hot spot is the target's centre in page coordinates, so a sprite queued at (tx, ty) puts
  // the outline back at the screen points it was drawn from.
  lake.sprites.overlay[OVERLAY_RING_SPRITE] =
      SPRITE_RECORD{kRingX, kRingY, kRingX + w, kRingY + h, kRingX + (tx - left), kRingY + (ty - top)};
  // Index -1 ends here; SetCastMode relies on that and queues the ring itself.
  if (index < 0 || window == nullptr || window != lake_view_window || frozen != 0) return;
  RedrawFigureArea(*this);
  SPRITE_QUEUE& queue = lake.sprites.queue;
  queue.count = 0;
  ProjectLure(this);
  // The queue holds the lure first and the ring second.
  QueueSprite(*this, OVERLAY_LURE_SPRITE, lure_state.screen_ix, lure_state.screen_iy);
  QueueSprite(*this, OVERLAY_RING_SPRITE, tx, ty);
  DrawSpriteQueue(*this);
  d->SelectScreen();
  d->CopyWorkToScreen(window->screen_id, LAKE_FIGURE_LEFT, LAKE_FIGURE_TOP, LAKE_FIGURE_RIGHT, 380, &ViewRect(*this));
  CommitSpriteQueue(*this, window, 1);
}

void SCENE::AttachCastButton(TOOLKIT_WINDOW_OBJECT* window) {
  cast_button_window = window;
  // A null window detaches the button but leaves the old rectangle; the hit test and the drawing
  // check the window, not the rectangle.
  if (window != nullptr) cast_button_rect = window->true_region;
}

int32_t SCENE::HitCastButton(int32_t x, int32_t y) const {
  DISPLAY_DEVICE* d = Display();
  if (d == nullptr || cast_button_window == nullptr) return 0;
  // The point is moved from the screen to the mask's place on the page, so the button's top left
  // corner reads (380, 98). Only the value 1 is a hit.
  return d->GetPagePixel(kCastReelPage, x - cast_button_rect.left + kCastMaskX,
                         y - cast_button_rect.top + kCastMaskY) == 1
             ? 1
             : 0;
}

void SCENE::DrawCastButton(int32_t mode, TOOLKIT_WINDOW_OBJECT* window, const TOOLKIT_RECT* clip) {
  DISPLAY_DEVICE* d = Display();
  if (d == nullptr || window == nullptr || window != cast_button_window) return;
  const TOOLKIT_RECT& r = cast_button_rect;
  // Mode -1 neither selects nor clips a target, so the caller must have done both.
  if (mode >= 0) {
    d->SelectWorkBitmap();
    d->ClipWorkBitmap(r.left, r.top, r.right, r.bottom);
  }
  // The released look is drawn in both states, and the pressed image then goes over it.
  d->CopyPageToWork(kCastReelPage, kCastButtonX, kCastButtonY, 0, r.left, r.top, r.right, r.bottom);
  const int32_t pressed = cast_button_pressed != 0 ? 1 : 0;
  if (pressed != 0) {
    // The pressed image's anchor lands on the button's centre in panel coordinates.
    const int32_t cx = r.left + kCastCentre[0] - kCastButtonX, cy = r.top + kCastCentre[1] - kCastButtonY;
    // Centre and anchor are both 19 pixels in, so with these constants the image's corner falls on
    // the button's own corner.
    const int32_t left = cx - (kCastPressedAnchor[0] - kCastPressed[0]),
                  top = cy - (kCastPressedAnchor[1] - kCastPressed[1]);
    d->CopyPageToWork(kCastReelPage, kCastPressed[0], kCastPressed[1], 0, left, top,
                      left + kCastPressed[2] - kCastPressed[0], top + kCastPressed[3] - kCastPressed[1]);
  }
  d->SetColour(0);
  // The caption moves down one pixel while the button is pressed. The clamp keeps an odd cast mode
  // within the three captions.
  d->DrawWorkText(r.left + 7, r.top + 12 + pressed, kCastCaptions[std::clamp(cast_mode, 0, 2)], 1);
  if (mode >= 0) d->SelectScreen();
  if (mode == 1) d->CopyWorkToScreen(window->screen_id, r.left, r.top, r.right, r.bottom, clip);
}
