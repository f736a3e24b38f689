// Rows of lists and drop-downs: texts, colours from the owner's palette map, sorting and
// the moves of the arrow and page keys.
#include "kits/toolkit/lists/toolkit_list_rows.h"

#include <algorithm>

#include "kits/toolkit/controls/toolkit_button.h"
#include "kits/toolkit/controls/toolkit_palette_map.h"
#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/toolkit_look.h"

namespace {

// True for the items the rows draw as a text (the others draw themselves).
bool HasText(const TOOLKIT_WINDOW_OBJECT* item) {
  // Keep these classes in step with ListItemText: one named only here would be drawn as an empty
  // row.
  return dynamic_cast<const TOOLKIT_STRING*>(item) != nullptr || dynamic_cast<const TOOLKIT_BUTTON*>(item) != nullptr;
}

}  // namespace

int32_t ListRowHeight() { return LookLineHeight() + 2; }

std::string ListItemText(const TOOLKIT_WINDOW_OBJECT* item) {
  if (const auto* field = dynamic_cast<const TOOLKIT_STRING*>(item)) return field->DataGet();
  if (const auto* button = dynamic_cast<const TOOLKIT_BUTTON*>(item)) return button->Text();
  return std::string();
}

void ListDrawRows(const TOOLKIT_WINDOW_OBJECT* owner, const std::vector<TOOLKIT_WINDOW_OBJECT*>& items, int32_t top,
                  int32_t current, const TOOLKIT_RECT& area, int32_t id) {
  if (area.right < area.left || area.bottom < area.top) return;
  const int32_t height = ListRowHeight();
  // The owner's own selected state is taken out, so that only the current row gets the selected
  // colours.
  const uint32_t base = ToolkitDrawState(owner) & ~PM_SELECTED;
  const int32_t count = static_cast<int32_t>(items.size());
  int32_t y = area.top;
  // The last row is cut at the area's edge: in an area from 0 to 49 with rows 18 high, the rows
  // are 0 to 17, 18 to 35 and 36 to 49.
  for (int32_t index = std::max(0, top); index < count && y <= area.bottom; ++index, y += height) {
    TOOLKIT_WINDOW_OBJECT* item = items[static_cast<size_t>(index)];
    const TOOLKIT_RECT row{area.left, y, area.right, std::min(area.bottom, y + height - 1)};
    if (!HasText(item)) {
      // An object that draws itself gets its screen and place anew on each drawing, since
      // scrolling moves it to another row.
      item->screen_id = id;
      item->true_region = row;
      TOOLKIT_EVENT redisplay(EVT_REDISPLAY);
      redisplay.region = row;
      item->HandleEvent(redisplay);
      continue;
    }
    uint32_t state = base;
    if (index == current) state |= PM_SELECTED;
    if ((item->object_flags & WOF_NON_SELECTABLE) != 0) state |= PM_NON_SELECTABLE;
    const TOOLKIT_PALETTE* palette = ToolkitMapPalette(owner, state);
    LookFill(id, row, PalettePaper(palette), nullptr);
    const std::string text = ListItemText(item);
    // An emphasised string item (a device found present) keeps its blue unless chosen.
    const auto* string = dynamic_cast<const TOOLKIT_STRING*>(item);
    const bool emphasised = string != nullptr && string->Emphasised() && !string->Marked() && index != current;
    const int32_t ink = emphasised ? int32_t{LOOK_BLUE} : PaletteInk(palette);
    LookText(id, row.left + 2, row.top + 1, text.c_str(), ink, PalettePaper(palette), &row, false);
    if (index == current && (owner->status & WOS_CURRENT) != 0) LookFocus(id, row, nullptr);
  }
  // The loop leaves y just below the last row, and the rest is filled so that no old rows stay
  // visible after items go.
  if (y <= area.bottom) {
    const TOOLKIT_PALETTE* palette = ToolkitMapPalette(owner, base);
    LookFill(id, TOOLKIT_RECT{area.left, y, area.right, area.bottom}, PalettePaper(palette), nullptr);
  }
}

int32_t ListSortedIndex(const std::vector<TOOLKIT_WINDOW_OBJECT*>& items, TOOLKIT_WINDOW_OBJECT* item,
                        TOOLKIT_COMPARE_FUNCTION compare) {
  const int32_t count = static_cast<int32_t>(items.size());
  if (compare == nullptr) return count;
  for (int32_t i = 0; i < count; ++i) {
    // Only a strict "before" stops the search, so adding 3 to 1, 3, 3, 5 gives index 3. The items
    // must already be sorted by the same function.
    if (compare(item, items[static_cast<size_t>(i)]) < 0) return i;
  }
  return count;
}

int32_t ListKeepInView(int32_t top, int32_t index, int32_t visible, int32_t count) {
  // With 5 rows visible of 20 and top 0, index 7 moves top to 3, showing rows 3 to 7. An index of
  // -1 leaves only the final clamp, which gives 0 when all rows fit.
  visible = std::max(1, visible);
  if (index >= 0 && index < top) top = index;
  if (index >= 0 && index >= top + visible) top = index - visible + 1;
  return std::clamp(top, 0, std::max(0, count - visible));
}

int32_t ListMoveIndex(int32_t logical, int32_t index, int32_t count, int32_t page) {
  page = std::max(1, page);
  int32_t target;
  switch (logical) {
    case EVT_UP: target = index - 1; break;
    case EVT_DOWN: target = index + 1; break;
    case EVT_TOP: target = 0; break;
    case EVT_BOTTOM: target = count - 1; break;
    case EVT_PAGE_UP: target = index - page; break;
    case EVT_PAGE_DOWN: target = index + page; break;
    default: return -1;
  }
  // Moves stop at the ends: a page up of 5 from row 2 gives -3 and so 0. Without a current row
  // (-1), a step down also lands on row 0.
  return count <= 0 ? -1 : std::clamp(target, 0, count - 1);
}
