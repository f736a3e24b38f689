// The pattern of the program's own window objects: a toolkit window object with the
// program's class id and string id that paints itself into the work bitmap and copies
// its region to the screen; and the table of the program's class ids.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_window_object.h"

// Class ids of the program's window objects (some are shared; nothing looks them up).
enum : int32_t {
  CLASS_TDVIEW_WINDOW = 3005,
  CLASS_MAPVIEW_WINDOW = 3006,
  CLASS_CASTINFO_WINDOW = 3007,
  CLASS_CASTBUTTON_WINDOW = 3008,
  CLASS_POSITIONINFO_WINDOW = 3009,
  CLASS_POSBUTTON_WINDOW = 3009,
  CLASS_DRAGBUTTON_WINDOW = 3010,
  CLASS_INTRO_WINDOW = 3012,
  CLASS_DATE_WINDOW = 3013,
  CLASS_STARTVIEW_WINDOW = 3013,
  CLASS_LODGEVIEW_WINDOW = 3014,
  CLASS_BAITSHOPVIEW_WINDOW = 3014,
  CLASS_CUSTOM_BITMAP_WINDOW_OBJECT = 3014,
  CLASS_CUSTOM_SELECTION = 3015,
  CLASS_LURE_WINDOW = 3016,
  CLASS_CATCH_WINDOW = 3017,
  CLASS_BUDDY_WINDOW = 3018,
  CLASS_WINDINFO_WINDOW = 3019,
  CLASS_CREDITS_WINDOW_OBJECT = 3020,
  CLASS_RANDOMLINK_WINDOW = 3100,
};

// One row of the class table: class id and string id (null: none).
struct SCREEN_CLASS_ROW {
  const char* class_name;
  int32_t class_id;
  const char* string_id;
};
// The program's class table, ended by a row with a null class name.
extern const SCREEN_CLASS_ROW g_screen_class_table[];
// The string id of a class of the table by its class name (null when none).
const char* ScreenStringId(const char* class_name);

class SCREEN_WINDOW_OBJECT : public TOOLKIT_WINDOW_OBJECT {
 public:
  // An object with its region and flags, the program's class id and string id.
  SCREEN_WINDOW_OBJECT(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                       int32_t advanced_flags, int32_t own_class_id, const char* string_id);

  // Redisplays through the toolkit, which paints the object with DrawItem; moves and
  // creation go to the toolkit; the rest too unless a class takes it first.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;

 protected:
  // Copies the object's region of the work bitmap to the screen through its window's regions.
  void CopyRegionToScreen() const;
};
