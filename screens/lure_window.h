// The lure picture of the Equipment and Tackle Box dialogs: the catalogue picture of one lure
// ("LURE035.TWI" for LURE035) in a sunken frame, its own colours written to entries 203-239.
#pragma once

#include <cstdint>
#include <string>

#include "screens/screen_object.h"

struct RECORD_LIST_ENTRY;

// The redraw commands sent to the lure picture: by the Equipment dialog and by the Tackle Box.
constexpr int32_t CMD_LURE_WINDOW_SHOW = 20005;
constexpr int32_t CMD_LURE_WINDOW_REDRAW = 25010;
// The picture page the lure pictures load into, and the palette buffer of their colours.
constexpr int32_t LURE_PAGE = 5;
constexpr int32_t LURE_PALETTE_BUFFER = 4;
// The palette entries a lure picture owns.
constexpr int32_t LURE_COLOUR_FIRST = 203, LURE_COLOUR_COUNT = 37;
// The size of the picture object in both dialogs.
constexpr int32_t LURE_WINDOW_SIZE = 91;

// The picture of a lure list entry: its base name and ".TWI".
std::string LurePictureName(const RECORD_LIST_ENTRY& lure);

class LURE_WINDOW : public SCREEN_WINDOW_OBJECT {
 public:
  // A picture of (width, height) at (left, top) copied from (page_x, page_y) of the page;
  // with a lure its picture is loaded at once.
  LURE_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height, int32_t page_x, int32_t page_y,
              const RECORD_LIST_ENTRY* lure_entry);

  // 20005 and 25010: the inside cleared, then the lure's picture loaded again and drawn.
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  // The page copy in a one-pixel sunken frame; the inside left empty without a lure, for a
  // picture that did not load and while redrawing for 20005 or 25010.
  bool DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) override;
  // Points at the lure to show (null: none); the next 20005 or 25010 shows it.
  void SetLure(const RECORD_LIST_ENTRY* lure_entry) { lure = lure_entry; }
  // True while a lure's picture is in the page and shown.
  bool Showing() const { return lure != nullptr && loaded_; }

  int32_t page_x, page_y;                   // where on the page the picture is read
  const RECORD_LIST_ENTRY* lure = nullptr;  // the lure shown (null: none)

 private:
  void LoadLurePicture();
  bool loaded_ = false;  // the lure's picture loaded without a fault
};
