// The places' picture panel and the place window with its hot spots.
#include "screens/place_view.h"

#include "kits/toolkit/toolkit_device.h"
#include "platform/display_device.h"
#include "platform/window_objects/custom_selection.h"
#include "platform/window_objects/custom_window.h"

namespace {

// Shows a place as one picture panel with hot spots over it. BuildPlaceWindow puts the panel into
// a custom window first and the hot spots after it. The first Layout calls the place's own
// LoadPictures, which fills the picture page; each DrawItem then copies the panel's rectangle from
// that page to the work bitmap and on to the screen. Layout therefore has to come before the first
// draw.
constexpr int32_t kPlaceLeft = 0, kPlaceTop = 40, kPlaceWidth = 638, kPlaceHeight = 400;
constexpr int32_t kViewWidth = 636, kViewHeight = 398;
constexpr int32_t kViewObjectFlags = WOF_PIXEL_UNITS;
constexpr int32_t kHotSpotObjectFlags = WOF_PIXEL_UNITS;

}  // namespace

PLACE_VIEW_WINDOW::PLACE_VIEW_WINDOW(TRIP_STATE* trip_state, int32_t own_class_id, const char* string_id)
    : SCREEN_WINDOW_OBJECT(0, 0, kViewWidth, kViewHeight, kViewObjectFlags, 0, own_class_id, string_id),
      trip(trip_state) {}

void PLACE_VIEW_WINDOW::Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) {
  SCREEN_WINDOW_OBJECT::Layout(parent_client, parent_screen_id);
  // One pixel more at the left and the bottom, so the picture meets the place window's frame.
  --true_region.left;
  ++true_region.bottom;
  // The flag is set before the load, so a later layout only adjusts the region and the pictures
  // load at most once per panel, whatever the result.
  if (loaded_) return;
  loaded_ = true;
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_POINTER_WAIT);
  LoadPictures();
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_POINTER_ARROW);
}

int32_t PLACE_VIEW_WINDOW::HandleEvent(TOOLKIT_EVENT& event) {
  if (event.type == DEV_MOUSE && MapEvent(event) == EVT_MOUSE_MOVE) {
    ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_POINTER_ARROW);
  }
  return SCREEN_WINDOW_OBJECT::HandleEvent(event);
}

bool PLACE_VIEW_WINDOW::DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) {
  (void)event;
  (void)ccode;
  DISPLAY_DEVICE* display = g_program.display;
  const TOOLKIT_RECT& r = true_region;
  // Edges are inclusive, so a right edge below the left one means an empty region.
  if (display == nullptr || display->WorkBitmap() == nullptr || r.right < r.left) return false;
  display->ClipWorkBitmap(r.left, r.top, r.right, r.bottom);
  // Source and destination use the same coordinates, because the page holds a picture of the whole
  // screen: a panel at row 40 shows the picture from row 40 down.
  display->CopyPageToWork(PLACE_PAGE, r.left, r.top, 0, r.left, r.top, r.right, r.bottom);
  CopyRegionToScreen();
  return true;
}

TOOLKIT_WINDOW_OBJECT* BuildPlaceWindow(PLACE_VIEW_WINDOW* view, const PLACE_HOT_SPOT* spots, size_t count) {
  auto* place = new CUSTOM_WINDOW(kPlaceLeft, kPlaceTop, kPlaceWidth, kPlaceHeight);
  place->Add(view);
  for (size_t i = 0; i < count; ++i) {
    place->Add(new CUSTOM_SELECTION(4, spots[i].points, spots[i].command, kHotSpotObjectFlags, 0));
  }
  return place;
}
