// The toolkit's default palette map and the lookup every control draws its colours with.
#include "kits/toolkit/controls/toolkit_palette_map.h"

#include "kits/toolkit/toolkit_window.h"

namespace {

constexpr auto kDefaultRows = ToolkitDefaultPaletteRows();

// The row of `class_id` for `state`: a non-zero mask contained in the state first, then the
// class's mask-0 row; null when the class has neither.
const TOOLKIT_PALETTE_MAP_ROW* FindClassRow(const TOOLKIT_PALETTE_MAP_ROW* map, int32_t class_id, uint32_t state) {
  const TOOLKIT_PALETTE_MAP_ROW* plain = nullptr;
  for (const TOOLKIT_PALETTE_MAP_ROW* row = map; row->class_id != -1; ++row) {
    if (row->class_id != class_id) continue;
    if (row->state_mask == 0) {
      if (plain == nullptr) plain = row;
    } else if ((row->state_mask & ~state) == 0) {
      return row;
    }
  }
  return plain;
}

}  // namespace

const TOOLKIT_PALETTE_MAP_ROW g_toolkit_default_palette_map[TOOLKIT_PALETTE_MAP_ROWS + 1] = {
#define ROW(i) kDefaultRows[i]
    ROW(0),  ROW(1),  ROW(2),  ROW(3),  ROW(4),  ROW(5),  ROW(6),  ROW(7),  ROW(8),  ROW(9),  ROW(10),
    ROW(11), ROW(12), ROW(13), ROW(14), ROW(15), ROW(16), ROW(17), ROW(18), ROW(19), ROW(20), ROW(21),
    ROW(22), ROW(23), ROW(24), ROW(25), ROW(26), ROW(27), ROW(28), ROW(29), ROW(30), ROW(31), ROW(32),
    ROW(33), ROW(34), ROW(35), ROW(36), ROW(37), ROW(38), ROW(39), ROW(40), ROW(41), ROW(42), ROW(43),
#undef ROW
};

bool ToolkitIsCurrent(const TOOLKIT_WINDOW_OBJECT* object) {
  if (object == nullptr) return false;
  // The window's own record is the truth: a status bit can outlive a change of focus.
  if (const auto* window = dynamic_cast<const UIW_WINDOW*>(object->parent); window != nullptr) {
    return window->Current() == object;
  }
  return (object->status & WOS_CURRENT) != 0;
}

bool ToolkitHasFocus(const TOOLKIT_WINDOW_OBJECT* object) {
  if (object == nullptr) return false;
  for (const TOOLKIT_WINDOW_OBJECT* o = object; o->parent != nullptr; o = o->parent) {
    if (!ToolkitIsCurrent(o)) return false;
  }
  return true;
}

uint32_t ToolkitDrawState(const TOOLKIT_WINDOW_OBJECT* object) {
  if (object == nullptr) return 0;
  uint32_t state = 0;
  // Current only with the focus: the chosen member of a group that is not current is plain.
  if (ToolkitHasFocus(object)) state |= PM_CURRENT;
  if ((object->status & WOS_SELECTED) != 0) state |= PM_SELECTED;
  if ((object->object_flags & WOF_NON_SELECTABLE) != 0) state |= PM_NON_SELECTABLE;
  return state;
}

const TOOLKIT_PALETTE* ToolkitMapPalette(const TOOLKIT_WINDOW_OBJECT* object, uint32_t state) {
  const TOOLKIT_PALETTE_MAP_ROW* map = g_toolkit_default_palette_map;
  if (object != nullptr && object->palette_map != nullptr) map = object->palette_map;
  if (map->class_id == -1) return &g_toolkit_default_palette_map[0].palette;
  if (object != nullptr) {
    for (int32_t class_id : {object->class_id, object->search_class_id, static_cast<int32_t>(WID_WINDOW_OBJECT)}) {
      const TOOLKIT_PALETTE_MAP_ROW* row = FindClassRow(map, class_id, state);
      if (row != nullptr) return &row->palette;
    }
  }
  return &map[0].palette;
}
