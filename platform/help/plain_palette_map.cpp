// The plain palette map, made at compile time from the toolkit's default map with six colour
// pairs changed, so it follows the default wherever the two agree.
#include "platform/help/plain_palette_map.h"

#include <array>

#include "kits/toolkit/controls/toolkit_palette_map.h"

namespace {

// One changed colour pair for 256-colour screens.
struct PLAIN_CHANGE {
  int32_t class_id;
  uint32_t state_mask;
  int32_t foreground, background;
};

constexpr PLAIN_CHANGE kChanges[] = {
    {WID_WINDOW_OBJECT, 4, 0, 7}, {WID_BUTTON, 36, 0, 7}, {WID_BUTTON, 4, 0, 7},
    {WID_WINDOW, 16, 7, 7},       {WID_LIST, 16, 7, 7},   {WID_LIST, 8, 246, 248},
};

constexpr std::array<TOOLKIT_PALETTE_MAP_ROW, TOOLKIT_PALETTE_MAP_ROWS + 1> PlainRows() {
  auto rows = ToolkitDefaultPaletteRows();
  for (auto& row : rows) {
    for (const PLAIN_CHANGE& change : kChanges) {
      if (row.class_id == change.class_id && row.state_mask == change.state_mask) {
        row.palette.colour_foreground = change.foreground;
        row.palette.colour_background = change.background;
      }
    }
  }
  return rows;
}

constexpr auto kPlainRows = PlainRows();

}  // namespace

extern const TOOLKIT_PALETTE_MAP_ROW PLAIN_PALETTE_MAP[TOOLKIT_PALETTE_MAP_ROWS + 1] = {
#define ROW(i) kPlainRows[i]
    ROW(0),  ROW(1),  ROW(2),  ROW(3),  ROW(4),  ROW(5),  ROW(6),  ROW(7),  ROW(8),  ROW(9),  ROW(10),
    ROW(11), ROW(12), ROW(13), ROW(14), ROW(15), ROW(16), ROW(17), ROW(18), ROW(19), ROW(20), ROW(21),
    ROW(22), ROW(23), ROW(24), ROW(25), ROW(26), ROW(27), ROW(28), ROW(29), ROW(30), ROW(31), ROW(32),
    ROW(33), ROW(34), ROW(35), ROW(36), ROW(37), ROW(38), ROW(39), ROW(40), ROW(41), ROW(42), ROW(43),
#undef ROW
};
static_assert(TOOLKIT_PALETTE_MAP_ROWS + 1 == 44, "the row list above names every row of the map");
