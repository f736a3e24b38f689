// The one-level copy of the view area in picture page 3, kept while a dialog covers the
// map or the fishing screen so that closing the dialog puts the picture straight back.
#include "frame/view_area.h"

#include "frame/main_window.h"
#include "kits/toolkit/toolkit_window_object.h"
#include "platform/display_device.h"

namespace {

// The page that keeps the copy.
constexpr int32_t VIEW_AREA_PAGE = 3;

int32_t g_view_area_saved = 0;
int32_t g_view_area_unlocked = 0;

void ClipToViewArea(DISPLAY_DEVICE* display) {
  display->ClipWorkBitmap(VIEW_AREA_LEFT, VIEW_AREA_TOP, VIEW_AREA_RIGHT, VIEW_AREA_BOTTOM);
}

}  // namespace

void SaveViewArea(int32_t mode) {
  g_view_area_saved = 0;
  if (mode != MODE_MAP && mode != MODE_FISHING) return;
  DISPLAY_DEVICE* display = g_program.display;
  if (display == nullptr) return;
  // A second save while the first still holds page 0 unlocked must not unlock it again:
  // one unlock per lock keeps the page's lock count balanced.
  if (mode == MODE_FISHING && g_view_area_unlocked == 0) {
    display->UnlockPage(0);
    g_view_area_unlocked = 1;
  }
  ClipToViewArea(display);
  display->CopyWorkToPage(VIEW_AREA_PAGE, VIEW_AREA_LEFT, VIEW_AREA_TOP, 0, VIEW_AREA_LEFT, VIEW_AREA_TOP,
                          VIEW_AREA_RIGHT, VIEW_AREA_BOTTOM);
  g_view_area_saved = 1;
}

void RestoreViewArea(int32_t forget) {
  if (g_view_area_saved == 0) return;
  DISPLAY_DEVICE* display = g_program.display;
  if (display != nullptr) {
    ClipToViewArea(display);
    display->CopyPageToWork(VIEW_AREA_PAGE, VIEW_AREA_LEFT, VIEW_AREA_TOP, 0, VIEW_AREA_LEFT, VIEW_AREA_TOP,
                            VIEW_AREA_RIGHT, VIEW_AREA_BOTTOM);
  }
  if (forget == 0) return;
  g_view_area_saved = 0;
  if (g_view_area_unlocked != 0) {
    if (display != nullptr) display->LockPage(0);
    g_view_area_unlocked = 0;
  }
}

int32_t ViewAreaSaved() { return g_view_area_saved; }

int32_t ViewAreaUnlocked() { return g_view_area_unlocked; }
