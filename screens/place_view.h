// What the places reached from the dock share: the picture panel that fills a place window
// with its picture from the place page, and the place window holding the panel and its
// four-cornered hot spots.
#pragma once

#include <cstddef>
#include <cstdint>

#include "screens/screen_object.h"

struct TRIP_STATE;

// The picture page the place pictures load into, and the palette buffer of their colours.
constexpr int32_t PLACE_PAGE = 3;
constexpr int32_t PLACE_PALETTE_BUFFER = 3;
// The place pictures fill the whole screen; rows above the place never show.
constexpr int32_t PLACE_PICTURE_WIDTH = 640, PLACE_PICTURE_HEIGHT = 480;

// One hot spot: four corners in the place window's coordinates and its command.
struct PLACE_HOT_SPOT {
  int32_t points[8];
  int32_t command;
};

// A place's picture panel; each place says which pictures it loads.
class PLACE_VIEW_WINDOW : public SCREEN_WINDOW_OBJECT {
 public:
  // The panel over the trip, whose sky picks the pictures, with the place's class and string ids.
  PLACE_VIEW_WINDOW(TRIP_STATE* trip, int32_t own_class_id, const char* string_id);

  // Grows one pixel left and down, and loads the pictures the first time it is laid out, so
  // their colours are in the palette buffer before the place shows them.
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;
  // The arrow pointer over the place (the hot spots show the hand).
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  // Copies its own rectangle of the place page to the screen.
  bool DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) override;

  TRIP_STATE* trip;
  int32_t load_result = 0;  // the picture loader's answer (0, or its error)

 protected:
  // Loads the place's pictures into the place page and their colours, setting load_result;
  // the wait pointer shows meanwhile.
  virtual void LoadPictures() = 0;

 private:
  bool loaded_ = false;
};

// The place window under the tool bar holding `view` and, over it, the `count` hot spots in
// their order.
TOOLKIT_WINDOW_OBJECT* BuildPlaceWindow(PLACE_VIEW_WINDOW* view, const PLACE_HOT_SPOT* spots, size_t count);
