// The program's window-object pattern and its class table.
#include "screens/screen_object.h"

#include <cstring>

#include "platform/display_device.h"

// Gives the program's window objects their shared base behaviour and a table from class names to
// ids. ScreenStringId walks the table up to the row with a null class name, so that row must stay
// last. The base class sets an object's ids and name and marks it for program drawing; a derived
// DrawItem paints into the work bitmap and then calls CopyRegionToScreen to show the result.
const SCREEN_CLASS_ROW g_screen_class_table[] = {
    {"TDVIEW_WINDOW", CLASS_TDVIEW_WINDOW, "TDVIEW_WINDOW_OBJECT"},
    {"MAPVIEW_WINDOW", CLASS_MAPVIEW_WINDOW, "MAPVIEW_WINDOW_OBJECT"},
    {"CASTINFO_WINDOW", CLASS_CASTINFO_WINDOW, "CASTINFO_WINDOW_OBJECT"},
    {"CASTBUTTON_WINDOW", CLASS_CASTBUTTON_WINDOW, "CASTBUTTON_WINDOW_OBJECT"},
    {"POSITIONINFO_WINDOW", CLASS_POSITIONINFO_WINDOW, "POSITIONINFO_WINDOW_OBJECT"},
    {"POSBUTTON_WINDOW", CLASS_POSBUTTON_WINDOW, "POSBUTTON_WINDOW_OBJECT"},
    {"DRAGBUTTON_WINDOW", CLASS_DRAGBUTTON_WINDOW, "DRAGBUTTON_WINDOW_OBJECT"},
    {"INTRO_WINDOW", CLASS_INTRO_WINDOW, "INTRO_WINDOW_OBJECT"},
    {"DATE_WINDOW", CLASS_DATE_WINDOW, "DATE_WINDOW_OBJECT"},
    {"STARTVIEW_WINDOW", CLASS_STARTVIEW_WINDOW, "STARTVIEW_WINDOW_OBJECT"},
    {"LODGEVIEW_WINDOW", CLASS_LODGEVIEW_WINDOW, "LODGEVIEW_WINDOW_OBJECT"},
    {"BAITSHOPVIEW_WINDOW", CLASS_BAITSHOPVIEW_WINDOW, "BAITSHOPVIEW_WINDOW_OBJECT"},
    {"CUSTOM_BITMAP_WINDOW_OBJECT", CLASS_CUSTOM_BITMAP_WINDOW_OBJECT, "CUSTOM_BITMAP_WINDOW_OBJECT"},
    {"CUSTOM_SELECTION", CLASS_CUSTOM_SELECTION, nullptr},
    {"LURE_WINDOW", CLASS_LURE_WINDOW, "LURE_WINDOW_OBJECT"},
    {"CATCH_WINDOW", CLASS_CATCH_WINDOW, "CATCH_WINDOW_OBJECT"},
    {"BUDDY_WINDOW", CLASS_BUDDY_WINDOW, "BUDDY_WINDOW_OBJECT"},
    {"WINDINFO_WINDOW", CLASS_WINDINFO_WINDOW, "WINDINFO_WINDOW_OBJECT"},
    {"CREDITS_WINDOW_OBJECT", CLASS_CREDITS_WINDOW_OBJECT, "CREDITS_WINDOW_OBJECT"},
    {"RANDOMLINK_WINDOW", CLASS_RANDOMLINK_WINDOW, "RANDOMLINK_WINDOW_OBJECT"},
    {nullptr, 0, nullptr},
};

// Compares the name exactly, case included. Null comes back for a null name, for an unknown one,
// and for a listed class without a string id such as CUSTOM_SELECTION, so callers can't tell these
// apart.
const char* ScreenStringId(const char* class_name) {
  if (class_name == nullptr) return nullptr;
  for (const SCREEN_CLASS_ROW* row = g_screen_class_table; row->class_name != nullptr; ++row) {
    if (std::strcmp(row->class_name, class_name) == 0) return row->string_id;
  }
  return nullptr;
}

// The toolkit's constructor runs first, so the ids set in the body replace its own, and the status
// bit is added to those already set.
SCREEN_WINDOW_OBJECT::SCREEN_WINDOW_OBJECT(int32_t left, int32_t top, int32_t width, int32_t height,
                                           int32_t object_flags, int32_t advanced_flags, int32_t own_class_id,
                                           const char* string_id)
    : TOOLKIT_WINDOW_OBJECT(left, top, width, height, object_flags, advanced_flags) {
  // The toolkit's window-object id stays the first of the chain; searches match the own id.
  class_id = own_class_id;
  search_class_id = own_class_id;
  SetName(string_id);
  // The toolkit paints program-drawn objects through DrawItem when this is set.
  status |= WOS_REDRAW;
}

int32_t SCREEN_WINDOW_OBJECT::HandleEvent(TOOLKIT_EVENT& event) {
  // The toolkit maps the raw event and paints on redisplay; classes take their own events
  // before they call this.
  return TOOLKIT_WINDOW_OBJECT::HandleEvent(event);
}

void SCREEN_WINDOW_OBJECT::CopyRegionToScreen() const {
  DISPLAY_DEVICE* display = g_program.display;
  // A region one pixel wide has equal edges and is still copied; just an inverted one, such as 10
  // to 9, is skipped.
  if (display == nullptr || true_region.right < true_region.left) return;
  const TOOLKIT_RECT& r = true_region;
  // A clip region with inverted columns is passed as null instead of as a rectangle.
  const TOOLKIT_RECT* clip = clip_region.right >= clip_region.left ? &clip_region : nullptr;
  // The work bitmap is addressed in screen coordinates, so one rectangle serves as both source and
  // destination.
  display->CopyWorkToScreen(screen_id, r.left, r.top, r.right, r.bottom, clip);
}
