// The panels of the map and fishing screens: the 3D view, the map, the position readout, the
// cast-and-reel console, the cast button, the position button and the two drag buttons. Each
// keeps the one scene and hands its layout and drawing to it; the buttons turn a press on
// their picture's shape into a command.
#pragma once

#include <cstdint>

#include "screens/screen_object.h"

class SCENE;

// The console picture and its page.
inline constexpr char CASTREEL_PICTURE[] = "CASTREEL.TWI";
constexpr int32_t CASTREEL_PAGE = 4;
// LoadCastReelPicture's code when the picture does not load.
constexpr int32_t CASTREEL_ERR_LOAD = -201;

// The panels' commands.
enum : int32_t {
  CMD_CAST = 11102,
  CMD_DRAG_MORE = 11103,
  CMD_DRAG_LESS = 11104,
  CMD_BOAT_FORWARD = 11105,
  CMD_BOAT_RIGHT = 11106,
  CMD_BOAT_BACKWARD = 11107,
  CMD_BOAT_LEFT = 11108,
  CMD_TURN_LEFT = 11109,
  CMD_TURN_RIGHT = 11110,
  CMD_REDRAW_CAST_INFO = 11114,
  CMD_REDRAW_PRACTICE_INFO = 11120,
  CMD_REDRAW_POSITION_INFO = 11214,
  CMD_MAP_CLICK = 11215,
};

// Loads the console picture onto page 4: 0, or CASTREEL_ERR_LOAD.
int32_t LoadCastReelPicture(SCENE* scene);

// The panel base: the scene, the rectangle last flushed, the one-pixel fix-ups.
class SCENE_PANEL : public SCREEN_WINDOW_OBJECT {
 public:
  SCENE_PANEL(SCENE* scene, int32_t left, int32_t top, int32_t width, int32_t height, int32_t class_id,
              const char* string_id);
  SCENE* scene;
  TOOLKIT_RECT saved_region = {0, 0, -1, -1};

 protected:
  // The clip region when the toolkit set one, else null.
  const TOOLKIT_RECT* Clip() const;
};

// The first-person 3D view.
class TDVIEW_WINDOW : public SCENE_PANEL {
 public:
  explicit TDVIEW_WINDOW(SCENE* scene);
  // Switches the fishing screen's effects off and unlocks page 0 and the rod table.
  ~TDVIEW_WINDOW() override;
  // One pixel lower; the weather's palette, the water cycle, and the first frame drawn.
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;
  bool DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) override;
};

// The map; a press posts CMD_MAP_CLICK with the point.
class MAPVIEW_WINDOW : public SCENE_PANEL {
 public:
  explicit MAPVIEW_WINDOW(SCENE* scene);
  // Switches the ambient sounds off.
  ~MAPVIEW_WINDOW() override;
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  bool DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) override;

 private:
  bool created_ = false;
};

// The target's latitude, longitude and arrival time with the zoom picture.
class POSITIONINFO_WINDOW : public SCENE_PANEL {
 public:
  explicit POSITIONINFO_WINDOW(SCENE* scene);
  ~POSITIONINFO_WINDOW() override;
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  bool DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) override;
};

// The cast-and-reel console with its gauges.
class CASTINFO_WINDOW : public SCENE_PANEL {
 public:
  explicit CASTINFO_WINDOW(SCENE* scene);
  ~CASTINFO_WINDOW() override;
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  bool DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) override;
};

// The round cast button; its pressed state is the scene's reel-button flag.
class CASTBUTTON_WINDOW : public SCENE_PANEL {
 public:
  explicit CASTBUTTON_WINDOW(SCENE* scene);
  ~CASTBUTTON_WINDOW() override;
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  bool DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) override;
  // Clears the pressed flag; the caller redraws the button.
  void Release();
};

// The six-part boat and view button.
class POSBUTTON_WINDOW : public SCENE_PANEL {
 public:
  explicit POSBUTTON_WINDOW(SCENE* scene);
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  bool DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) override;
  // Draws it released when a part was pressed.
  void Release();
  // The part 1..6 under a screen point by the mask, else 0.
  int32_t HitPart(int32_t x, int32_t y) const;
  int32_t pressed_part = 0;
};

// A drag button: index 0 "-", 1 "+".
class DRAGBUTTON_WINDOW : public SCENE_PANEL {
 public:
  DRAGBUTTON_WINDOW(SCENE* scene, int32_t index);
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  bool DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) override;
  void Release();
  // 1 when the mask under a screen point is this button's colour.
  int32_t Hit(int32_t x, int32_t y) const;
  int32_t index;
  int32_t pressed = 0;
};
