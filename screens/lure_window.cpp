// The lure picture: the loading of a lure's picture with its colours, and its drawing in a
// sunken frame or, without a picture, as an empty well.
#include "screens/lure_window.h"

#include "data/record_file.h"
#include "kits/toolkit/toolkit_device.h"
#include "platform/display_device.h"
#include "platform/pcx_picture.h"
#include "screens/dialog_parts.h"

namespace {

constexpr int32_t kObjectFlags = WOF_PIXEL_UNITS;
// The pictures are read within the page's whole width and height.
constexpr int32_t kPictureLimitWidth = 640, kPictureLimitHeight = 480;

}  // namespace

std::string LurePictureName(const RECORD_LIST_ENTRY& lure) { return FieldName(lure.base, sizeof lure.base) + ".TWI"; }

LURE_WINDOW::LURE_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height, int32_t page_x_in, int32_t page_y_in,
                         const RECORD_LIST_ENTRY* lure_entry)
    : SCREEN_WINDOW_OBJECT(left, top, width, height, kObjectFlags, 0, CLASS_LURE_WINDOW, "LURE_WINDOW_OBJECT"),
      page_x(page_x_in),
      page_y(page_y_in),
      lure(lure_entry) {
  if (lure != nullptr) LoadLurePicture();
}

void LURE_WINDOW::LoadLurePicture() {
  loaded_ = false;
  if (lure == nullptr) return;
  RGB_PALETTE* buffer = g_program.palette_buffers[LURE_PALETTE_BUFFER];
  const int32_t result =
      LoadPicture(LurePictureName(*lure).c_str(), buffer != nullptr ? PCX_MODE_PALETTE : 0, kPictureLimitWidth,
                  kPictureLimitHeight, page_x, page_y, LURE_PAGE, buffer, 0, 0, 0);
  loaded_ = result >= 0;
  // Only the lure's own entries change, so the place behind the dialog keeps its colours.
  if (loaded_ && buffer != nullptr && g_program.display != nullptr) {
    g_program.display->SetPalette(LURE_COLOUR_FIRST, LURE_COLOUR_COUNT, buffer + LURE_COLOUR_FIRST);
  }
}

int32_t LURE_WINDOW::HandleEvent(TOOLKIT_EVENT& event) {
  if (event.type == CMD_LURE_WINDOW_SHOW || event.type == CMD_LURE_WINDOW_REDRAW) {
    DrawItem(event, 0);
    if (lure != nullptr) {
      LoadLurePicture();
      TOOLKIT_EVENT redisplay(EVT_REDISPLAY_REGION);
      redisplay.region = true_region;
      DrawItem(redisplay, 0);
    } else {
      loaded_ = false;
    }
    return event.type;
  }
  return SCREEN_WINDOW_OBJECT::HandleEvent(event);
}

bool LURE_WINDOW::DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) {
  (void)ccode;
  DISPLAY_DEVICE* display = g_program.display;
  const TOOLKIT_RECT& r = true_region;
  if (display == nullptr || display->WorkBitmap() == nullptr || screen_id == 0 || r.right < r.left) return false;
  const bool clearing = event.type == CMD_LURE_WINDOW_SHOW || event.type == CMD_LURE_WINDOW_REDRAW;
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_STATE_HIDE);
  display->SelectWorkBitmap();
  display->ClipWorkBitmap(r.left, r.top, r.right, r.bottom);
  display->CopyPageToWork(LURE_PAGE, page_x, page_y, 0, r.left, r.top, r.right, r.bottom);
  if (clearing || !Showing()) {
    display->SetColour(LOOK_GREY);
    display->DrawBoxInclusive(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, 1);
  }
  // The sunken frame: shadow on the top and left, highlight on the right and bottom.
  display->SetColour(LOOK_DARK_GREY);
  display->DrawLineSegment(r.left, r.top, r.right, r.top);
  display->DrawLineSegment(r.left, r.top, r.left, r.bottom);
  display->SetColour(LOOK_WHITE);
  display->DrawLineSegment(r.right, r.top + 1, r.right, r.bottom);
  display->DrawLineSegment(r.left + 1, r.bottom, r.right, r.bottom);
  display->SelectScreen();
  CopyRegionToScreen();
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_STATE_ON);
  return true;
}
