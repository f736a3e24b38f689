// Group boxes: the etched frame with its title, children placed from the frame's corner,
// and the one-of-many choice of an exclusive group.
#include "kits/toolkit/controls/toolkit_group.h"

#include <algorithm>

#include "kits/toolkit/controls/toolkit_button.h"
#include "kits/toolkit/controls/toolkit_palette_map.h"
#include "kits/toolkit/toolkit_look.h"

namespace {

// A null pointer and an object of another class both fail the dynamic_cast and answer false, so a
// true answer is what lets the callers below static_cast to TOOLKIT_BUTTON.
bool IsRadio(const TOOLKIT_WINDOW_OBJECT* object) {
  const auto* button = dynamic_cast<const TOOLKIT_BUTTON*>(object);
  return button != nullptr && (button->button_flags & BTF_RADIO_BUTTON) != 0;
}

}  // namespace

TOOLKIT_GROUP::TOOLKIT_GROUP(int32_t left, int32_t top, int32_t width, int32_t height, const char* title,
                             int32_t group_flags, int32_t object_flags)
    : UIW_WINDOW(left, top, width, height, object_flags, 0, 0),
      group_flags(group_flags),
      title_(title != nullptr ? title : "") {
  class_id = search_class_id = WID_GROUP;
}

void TOOLKIT_GROUP::Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) {
  // This calls the base object's layout directly, not UIW_WINDOW's; client_ is then set here and
  // must be set before the children are placed in it.
  TOOLKIT_WINDOW_OBJECT::Layout(parent_client, parent_screen_id);
  // Members are placed from the group's own corner: the callers' offsets leave room for
  // the title in the top edge.
  client_ = true_region;
  for (TOOLKIT_WINDOW_OBJECT* child : children_) child->Layout(client_, screen_id);
}

// Clears the marks of the other radio buttons but does not set the mark of `chosen`. Setting
// choice_made_ tells RouteGroupMouse that the press was completed, so the release does not undo
// it. With a null `chosen` every marked radio button is cleared and the current member stays.
void TOOLKIT_GROUP::ExcludeOthers(TOOLKIT_BUTTON* chosen) {
  choice_made_ = true;
  if (chosen != nullptr && chosen->parent == this) SetCurrent(chosen);
  for (TOOLKIT_WINDOW_OBJECT* child : children_) {
    if (child == chosen || !IsRadio(child) || (child->status & WOS_SELECTED) == 0) continue;
    child->status &= ~WOS_SELECTED;
    static_cast<TOOLKIT_BUTTON*>(child)->Draw();
  }
}

// If several radio buttons are marked, the first in child order is the answer.
TOOLKIT_BUTTON* TOOLKIT_GROUP::SelectedButton() const {
  for (TOOLKIT_WINDOW_OBJECT* child : children_) {
    if (IsRadio(child) && static_cast<TOOLKIT_BUTTON*>(child)->Selected()) return static_cast<TOOLKIT_BUTTON*>(child);
  }
  return nullptr;
}

// Answers false with fewer than two selectable radio buttons, which leaves the arrow key unhandled
// in HandleEvent.
bool TOOLKIT_GROUP::StepChoice(int32_t step) {
  std::vector<TOOLKIT_BUTTON*> radios;
  for (TOOLKIT_WINDOW_OBJECT* child : children_) {
    if (IsRadio(child) && child->Selectable()) radios.push_back(static_cast<TOOLKIT_BUTTON*>(child));
  }
  if (radios.size() < 2) return false;
  const auto it = std::find(radios.begin(), radios.end(), current_);
  const int32_t count = static_cast<int32_t>(radios.size());
  // When the current member is not one of the radio buttons, the choice starts at the first one,
  // whichever way the step goes.
  int32_t index = it == radios.end() ? 0 : static_cast<int32_t>(it - radios.begin()) + step;
  // Wraps at both ends; adding count keeps the remainder from being negative. With 3 buttons,
  // index -1 gives (-1 + 3) % 3 = 2 and index 3 gives 0.
  index = (index % count + count) % count;
  // Taken before the press, because ExcludeOthers can replace current_; the old member is redrawn
  // afterwards since its colours depend on being current.
  TOOLKIT_BUTTON* previous = dynamic_cast<TOOLKIT_BUTTON*>(current_);
  TOOLKIT_EVENT press(EVT_SELECT);
  radios[static_cast<size_t>(index)]->Press(press);
  if (previous != nullptr) previous->Draw();
  return true;
}

int32_t TOOLKIT_GROUP::RouteGroupMouse(TOOLKIT_EVENT& event) {
  const int32_t logical = MapEvent(event);
  // The state before the press must be saved ahead of RouteMouse, which can already change the
  // current member.
  if (logical == EVT_BEGIN_SELECT) {
    before_press_ = current_;
    choice_made_ = false;
  }
  const int32_t answer = RouteMouse(event);
  // The search among children_ makes sure that the remembered pointer still belongs to the group
  // before it is used again.
  if (logical == EVT_END_SELECT && Exclusive() && !choice_made_ && before_press_ != current_ && IsRadio(current_) &&
      std::find(children_.begin(), children_.end(), before_press_) != children_.end()) {
    // The press was let go outside: the earlier choice stands.
    TOOLKIT_BUTTON* released = static_cast<TOOLKIT_BUTTON*>(current_);
    // The current member goes back before the two redraws, so that both buttons are drawn in their
    // restored state.
    SetCurrent(before_press_);
    released->Draw();
    if (IsRadio(before_press_)) static_cast<TOOLKIT_BUTTON*>(before_press_)->Draw();
  }
  return answer;
}

int32_t TOOLKIT_GROUP::HandleEvent(TOOLKIT_EVENT& event) {
  if (IsRedisplayEvent(event.type)) {
    DrawGroup();
    return event.type;
  }
  switch (event.type) {
    case DEV_MOUSE: return RouteGroupMouse(event);
    case DEV_KEYBOARD: {
      // Keys are offered in order: hot keys, then the window's own handling, and last the arrows,
      // which step the choice in an exclusive group when nothing else took them.
      if (ToolkitButtonHotKey(this, event)) return event.type;
      const int32_t answer = UIW_WINDOW::HandleEvent(event);
      if (answer != EVT_UNHANDLED || !Exclusive()) return answer;
      const int32_t logical = MapEvent(event);
      if (logical == EVT_UP || logical == EVT_LEFT) return StepChoice(-1) ? event.type : EVT_UNHANDLED;
      if (logical == EVT_DOWN || logical == EVT_RIGHT) return StepChoice(1) ? event.type : EVT_UNHANDLED;
      return EVT_UNHANDLED;
    }
    default: return UIW_WINDOW::HandleEvent(event);
  }
}

void TOOLKIT_GROUP::DrawGroup() {
  const TOOLKIT_RECT& r = true_region;
  if (g_toolkit.display == nullptr || r.right < r.left || r.bottom < r.top) return;
  const TOOLKIT_PALETTE* palette = ToolkitMapPalette(this, ToolkitDrawState(this));
  // This fill covers the whole group, children included, so they have to be redrawn at the end.
  LookFill(screen_id, r, PalettePaper(palette), nullptr);
  if (Framed()) {
    // An etched frame: a dark line with a light one inside it, through the title's middle.
    const int32_t line = LookLineHeight();
    // The frame's top runs through the middle of the title line: with top 100 and a line height of
    // 16 it lies at 108, while the title takes 100 to 115.
    const TOOLKIT_RECT outer{r.left, r.top + line / 2, r.right - 1, r.bottom - 1};
    LookFrame(screen_id, TOOLKIT_RECT{outer.left + 1, outer.top + 1, r.right, r.bottom}, LOOK_WHITE, nullptr);
    LookFrame(screen_id, outer, LOOK_DARK_GREY, nullptr);
    if (!title_.empty()) {
      const int32_t w = LookTextWidth(title_.c_str(), true);
      // The gap breaks the frame behind the title. With left 0 and a title 40 wide it spans 6 to
      // 50 and the text 8 to 47; a long title is cut two pixels before the right edge.
      const TOOLKIT_RECT gap{r.left + 6, r.top, std::min(r.right - 2, r.left + 10 + w), r.top + line - 1};
      LookFill(screen_id, gap, PalettePaper(palette), nullptr);
      LookText(screen_id, r.left + 8, r.top, title_.c_str(), PaletteInk(palette), PalettePaper(palette), &gap, true);
    }
  }
  TOOLKIT_EVENT redisplay(EVT_REDISPLAY);
  for (TOOLKIT_WINDOW_OBJECT* child : children_) {
    redisplay.region = child->true_region;
    child->HandleEvent(redisplay);
  }
}
