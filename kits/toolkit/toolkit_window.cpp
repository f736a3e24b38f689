// The toolkit window: layout of the decorations, drawing, focus and input routing.
#include "kits/toolkit/toolkit_window.h"

#include <algorithm>
#include <cctype>

#include "kits/dos/dos_system.h"
#include "kits/toolkit/toolkit_display.h"
#include "kits/toolkit/toolkit_menu.h"
#include "kits/toolkit/toolkit_popup.h"
#include "kits/toolkit/toolkit_title.h"

// Holds a window's decorations and controls in two owned lists, lays them out, draws them and
// passes input to them. Layout cuts the title row and menu bar off the top of the region and gives
// what is left to the children as the client area, so it has to run before drawing or hit tests
// mean anything. Mouse reports go to the object that holds the press or lies under the pointer;
// keys try the menu bar, focus movement, hot keys and the current child in turn. The focus,
// capture and last-press pointers refer to held objects and are cleared whenever such an object
// leaves.
UIW_WINDOW::UIW_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                       int32_t advanced_flags, int32_t help_context)
    : TOOLKIT_WINDOW_OBJECT(left, top, width, height, object_flags, advanced_flags) {
  this->help_context = help_context;
  class_id = WID_WINDOW;
  search_class_id = WID_WINDOW;
}

UIW_WINDOW::~UIW_WINDOW() {
  // In a destructor a virtual call runs this class's own version, so an override in a derived
  // class does not run here.
  DestroyChildren();
  for (TOOLKIT_WINDOW_OBJECT* object : support_) delete object;
  support_.clear();
}

void UIW_WINDOW::DestroyChildren() {
  std::vector<TOOLKIT_WINDOW_OBJECT*> children;
  // The list is emptied and the pointers cleared before the first delete, so a child's destructor
  // that looks at this window finds no object that is about to go.
  children.swap(children_);
  current_ = nullptr;
  captured_ = nullptr;
  last_press_ = nullptr;
  for (TOOLKIT_WINDOW_OBJECT* child : children) delete child;
}

// Answers from the first title in the support list. Reading needs data to point at a std::string
// and yields 0 when it is null; setting with null data empties the title. Without a title the
// answer is 0.
int32_t UIW_WINDOW::Query(int32_t request, void* data) {
  for (TOOLKIT_WINDOW_OBJECT* object : support_) {
    if (object->class_id != WID_TITLE) continue;
    auto* title = static_cast<TOOLKIT_TITLE*>(object);
    if (request == QUERY_GET_TITLE && data != nullptr) {
      *static_cast<std::string*>(data) = title->Text();
      return 1;
    }
    if (request == QUERY_SET_TITLE) {
      title->SetText(static_cast<const char*>(data));
      return 1;
    }
  }
  return 0;
}

std::string UIW_WINDOW::TitleText() const {
  for (TOOLKIT_WINDOW_OBJECT* object : support_) {
    if (object->class_id == WID_TITLE) return static_cast<TOOLKIT_TITLE*>(object)->Text();
  }
  return std::string();
}

TOOLKIT_PULL_DOWN_MENU* UIW_WINDOW::MenuBar() const {
  for (TOOLKIT_WINDOW_OBJECT* object : support_) {
    if (object->class_id == WID_PULL_DOWN_MENU) return static_cast<TOOLKIT_PULL_DOWN_MENU*>(object);
  }
  return nullptr;
}

void UIW_WINDOW::Add(TOOLKIT_WINDOW_OBJECT* object) {
  if (object == nullptr) return;
  if (std::find(children_.begin(), children_.end(), object) != children_.end()) {
    SetCurrent(object);
    return;
  }
  if (std::find(support_.begin(), support_.end(), object) != support_.end()) return;
  object->parent = this;
  // A menu bar gets into the support list by its WOF_SUPPORT_OBJECT flag, not by its class id;
  // without the flag it would be a plain child that MenuBar does not find.
  const bool support = object->class_id == WID_TITLE || object->class_id == WID_SYSTEM_BUTTON ||
                       (object->object_flags & WOF_SUPPORT_OBJECT) != 0;
  (support ? support_ : children_).push_back(object);
  // A window that already has a region is laid out again at once, so the new object has its place
  // before it can be drawn. For a top-level window the zero client does no harm, as Layout keeps a
  // region that is already set.
  if (true_region.right >= true_region.left) {
    TOOLKIT_RECT client{0, 0, 0, 0};
    if (parent != nullptr) parent->ClientRegion(&client);
    Layout(client, screen_id);
  }
  // The first selectable control has the focus, so Enter in a new window means its first
  // button; a child window added to a window comes to the front of it; adding a held child
  // again moves the focus to it (above).
  if (!support && object->Selectable() && (current_ == nullptr || object->class_id == WID_WINDOW)) {
    SetCurrent(object);
  }
}

// On true the caller owns the object again. The window's pointers to it are cleared before
// EVT_SUBTRACT, while its parent is reset afterwards, so its handler can still reach the window.
bool UIW_WINDOW::Subtract(TOOLKIT_WINDOW_OBJECT* object) {
  for (auto* list : {&children_, &support_}) {
    auto it = std::find(list->begin(), list->end(), object);
    if (it == list->end()) continue;
    list->erase(it);
    if (current_ == object) current_ = nullptr;
    if (captured_ == object) captured_ = nullptr;
    if (last_press_ == object) last_press_ = nullptr;
    TOOLKIT_EVENT event(EVT_SUBTRACT);
    object->HandleEvent(event);
    object->parent = nullptr;
    return true;
  }
  return false;
}

int32_t UIW_WINDOW::ChildIndex(const TOOLKIT_WINDOW_OBJECT* child) const {
  auto it = std::find(children_.begin(), children_.end(), child);
  return it == children_.end() ? -1 : static_cast<int32_t>(it - children_.begin());
}

TOOLKIT_WINDOW_OBJECT* UIW_WINDOW::ChildAt(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(children_.size())) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Null takes the focus away from the current child. The status bits and current_ change before a
// message goes out, so the handlers already see the new state.
void UIW_WINDOW::SetCurrent(TOOLKIT_WINDOW_OBJECT* child) {
  if (child == current_) return;
  TOOLKIT_WINDOW_OBJECT* old = current_;
  if (old != nullptr) old->status &= ~WOS_CURRENT;
  current_ = child;
  if (child != nullptr) child->status |= WOS_CURRENT;
  // Once on screen, the object losing the focus is told (fields check their entry then) and
  // drawn again without it, whatever moved the focus, and the new one is redrawn as current.
  if (true_region.right < true_region.left) return;
  if (old != nullptr) {
    TOOLKIT_EVENT leave(EVT_NON_CURRENT);
    old->HandleEvent(leave);
    // The handler of EVT_NON_CURRENT may itself move the focus or take the old object out of the
    // window; either makes this redraw wrong, hence the checks after the call.
    if (current_ == child && old->parent == this && old->true_region.right >= old->true_region.left) {
      TOOLKIT_EVENT redisplay(EVT_REDISPLAY);
      redisplay.region = old->true_region;
      old->HandleEvent(redisplay);
    }
  }
  if (child != nullptr && current_ == child && child->true_region.right >= child->true_region.left) {
    TOOLKIT_EVENT redisplay(EVT_REDISPLAY_CURRENT);
    redisplay.region = child->true_region;
    child->HandleEvent(redisplay);
  }
}

void UIW_WINDOW::Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) {
  // A top-level window keeps its own screen id; a child draws into its window's regions.
  const int32_t own_id = parent == nullptr && screen_id != 0 ? screen_id : parent_screen_id;
  // A top-level window that has a region keeps it here, and just its contents are placed anew; a
  // child window follows its parent's client area at each layout.
  if (parent != nullptr || true_region.right < true_region.left) {
    TOOLKIT_WINDOW_OBJECT::Layout(parent_client, own_id);
  }
  screen_id = own_id;
  const int32_t border = (object_flags & WOF_BORDER) != 0 ? 1 : 0;
  // Edges are inclusive: a bordered window from 10 to 209 across has its inside from 11 to 208.
  TOOLKIT_RECT inner{true_region.left + border, true_region.top + border, true_region.right - border,
                     true_region.bottom - border};
  TOOLKIT_WINDOW_OBJECT* title = nullptr;
  for (TOOLKIT_WINDOW_OBJECT* object : support_) {
    if (object->class_id != WID_TITLE) continue;
    title = object;
    object->screen_id = screen_id;
    object->true_region = TOOLKIT_RECT{inner.left, inner.top, inner.right, inner.top + LOOK_TITLE_HEIGHT - 1};
  }
  // The button lies on the left end of the title's region, not beside it. Without a title it
  // stands in for one below, so the row is taken off the client area once in either case.
  for (TOOLKIT_WINDOW_OBJECT* object : support_) {
    if (object->class_id != WID_SYSTEM_BUTTON) continue;
    object->screen_id = screen_id;
    object->true_region =
        TOOLKIT_RECT{inner.left, inner.top, inner.left + LOOK_TITLE_HEIGHT - 1, inner.top + LOOK_TITLE_HEIGHT - 1};
    if (title == nullptr) title = object;
  }
  if (title != nullptr) inner.top += LOOK_TITLE_HEIGHT;
  // Support objects of other classes get no region from this method.
  for (TOOLKIT_WINDOW_OBJECT* object : support_) {
    if (object->class_id != WID_PULL_DOWN_MENU) continue;
    object->Layout(TOOLKIT_RECT{inner.left, inner.top, inner.right, inner.top + LOOK_MENU_BAR_HEIGHT - 1}, screen_id);
    inner.top += LOOK_MENU_BAR_HEIGHT;
  }
  client_ = inner;
  for (TOOLKIT_WINDOW_OBJECT* child : children_) child->Layout(client_, screen_id);
}

void UIW_WINDOW::Draw() {
  TOOLKIT_DISPLAY* display = g_toolkit.display;
  if (display == nullptr || true_region.right < true_region.left) return;
  // With WOS_OWNER_DRAW the background and border are left out, but the objects are still drawn.
  if ((status & WOS_OWNER_DRAW) == 0) {
    const int32_t border = (object_flags & WOF_BORDER) != 0 ? 1 : 0;
    display->DrawRectangle(screen_id, true_region.left, true_region.top, true_region.right, true_region.bottom,
                           LookPalette(LOOK_BLACK, LOOK_GREY), border, 1, 0, nullptr);
  }
  TOOLKIT_EVENT redisplay(EVT_REDISPLAY);
  for (TOOLKIT_WINDOW_OBJECT* object : support_) {
    redisplay.region = object->true_region;
    object->HandleEvent(redisplay);
  }
  for (TOOLKIT_WINDOW_OBJECT* child : children_) {
    TOOLKIT_EVENT event(child == current_ ? EVT_REDISPLAY_CURRENT : EVT_REDISPLAY);
    event.region = child->true_region;
    child->HandleEvent(event);
  }
  if ((status & WOS_REDRAW) != 0) DrawItem(redisplay, EVT_REDISPLAY);
}

void UIW_WINDOW::MoveFocus(int32_t step) {
  std::vector<TOOLKIT_WINDOW_OBJECT*> order;
  for (TOOLKIT_WINDOW_OBJECT* child : children_) {
    if (child->Selectable()) order.push_back(child);
  }
  if (order.empty()) return;
  auto it = std::find(order.begin(), order.end(), current_);
  const int32_t count = static_cast<int32_t>(order.size());
  // Without a current selectable child, a step forward starts from -1 and reaches the first, and a
  // step back starts from 0 and wraps to the last.
  int32_t index = it == order.end() ? (step > 0 ? -1 : 0) : static_cast<int32_t>(it - order.begin());
  // The second "+ count" is for C++'s negative remainders: with three children, 0 - 1 gives (-1 +
  // 3) % 3 = 2, and 2 + 1 gives 0.
  index = ((index + step) % count + count) % count;
  SetCurrent(order[static_cast<size_t>(index)]);
  Draw();
}

int32_t UIW_WINDOW::RouteMouse(TOOLKIT_EVENT& event) {
  const bool any_down = (event.raw_code & 0x0700) != 0;
  TOOLKIT_WINDOW_OBJECT* target = captured_;
  if (target == nullptr) {
    // The first match in adding order wins. The title's region includes the system button's
    // square, so a press there goes to whichever of the two was added first.
    for (TOOLKIT_WINDOW_OBJECT* object : support_) {
      if (RectContains(object->true_region, event.point.x, event.point.y)) {
        target = object;
        break;
      }
    }
  }
  if (target == nullptr) {
    // Children are drawn in adding order, so the last one lies on top and is tested first.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
      if (RectContains((*it)->true_region, event.point.x, event.point.y)) {
        target = *it;
        break;
      }
    }
  }
  const int32_t logical = MapEvent(event);
  if (logical == EVT_BEGIN_SELECT) {
    captured_ = target;
    // Support objects have this window as parent too, so a selectable one would also become
    // current.
    if (target != nullptr && target->Selectable() && target->parent == this) SetCurrent(target);
    // A second press on the same object soon after the first is a double click: the object
    // still gets the press (a list picks its row), then its user function hears of it.
    const int32_t now = DosClock();
    if (target != nullptr && target == last_press_ && now - last_press_time_ <= TOOLKIT_DOUBLE_CLICK_TIME &&
        target->user_function != nullptr) {
      // Forgetting the press makes a third quick press count as a first one again, not as a second
      // double click.
      last_press_ = nullptr;
      target->HandleEvent(event);
      target->user_function(target, event, EVT_DOUBLE_CLICK);
      return EVT_DOUBLE_CLICK;
    }
    last_press_ = target;
    last_press_time_ = now;
  }
  // The target is already chosen, so the report that ends the press still reaches the object that
  // took it, even with the pointer elsewhere.
  if (!any_down) captured_ = nullptr;
  return target != nullptr ? target->HandleEvent(event) : EVT_UNHANDLED;
}

// Looks at the children and one level below them; a child's own hot key goes before those of its
// members. The key must be in the form HotKey returns, and RouteKey passes plain letters in lower
// case.
bool UIW_WINDOW::RouteHotKey(TOOLKIT_EVENT& event, int32_t key) {
  for (TOOLKIT_WINDOW_OBJECT* child : children_) {
    if (!child->Selectable()) continue;
    TOOLKIT_WINDOW_OBJECT* taker = child->HotKey() == key ? child : nullptr;
    auto* holder = dynamic_cast<UIW_WINDOW*>(child);
    if (taker == nullptr && holder != nullptr) {
      for (TOOLKIT_WINDOW_OBJECT* member : holder->Children()) {
        if (member->Selectable() && member->HotKey() == key) {
          taker = member;
          break;
        }
      }
    }
    if (taker == nullptr) continue;
    // The focus moves before the taker is asked, and stays moved when TakeHotKey refuses and the
    // search goes on.
    SetCurrent(child);
    if (taker != child) holder->SetCurrent(taker);
    Draw();
    if (taker->TakeHotKey(event)) return true;
  }
  return false;
}

int32_t UIW_WINDOW::RouteKey(TOOLKIT_EVENT& event) {
  TOOLKIT_PULL_DOWN_MENU* menu = MenuBar();
  // An active menu bar sees the stroke before anything else, so focus keys and hot keys work on
  // the controls just when it leaves the stroke unhandled.
  if (menu != nullptr && (event.type == EVT_ACTIVATE_MENU || menu->Active() || AltKeyLetter(event) != 0)) {
    const int32_t answer = menu->HandleEvent(event);
    if (answer != EVT_UNHANDLED) return answer;
  }
  if (event.type != DEV_KEYBOARD) return EVT_UNHANDLED;
  // These two codes are used up here, so the current child does not get them, even when it is a
  // window with children of its own.
  if (event.raw_code == KEY_TAB || event.raw_code == 0x0F00) {
    MoveFocus(event.raw_code == KEY_TAB ? 1 : -1);
    return event.type;
  }
  // Alt and a letter is always a hot key; a plain letter only when the current object does
  // not take it as text.
  const int32_t alt_key = AltKeyLetter(event);
  if (alt_key != 0 && RouteHotKey(event, alt_key)) return event.type;
  if (current_ != nullptr) {
    const int32_t answer = current_->HandleEvent(event);
    if (answer != EVT_UNHANDLED) return answer;
  }
  const int32_t character = event.raw_code & 0xFF;
  // Alt strokes had their turn above. Codes from 128 up are left out, and a capital is lowered
  // first, so 'S' looks for the hot key 's'.
  if (alt_key == 0 && character < 128 && std::isalnum(character) != 0 && RouteHotKey(event, std::tolower(character))) {
    return event.type;
  }
  const int32_t logical = MapEvent(event);
  // Closing is posted instead of done here, since the window manager decides about it and may
  // delete this window. With a menu bar the key stays unhandled.
  if (parent == nullptr && logical == EVT_CLOSE && menu == nullptr) {
    ToolkitPost(EVT_CLOSE);
    return EVT_CLOSE;
  }
  if (parent == nullptr && logical == EVT_HELP) {
    ToolkitPost(EVT_HELP);
    return EVT_HELP;
  }
  return EVT_UNHANDLED;
}

int32_t UIW_WINDOW::HandleEvent(TOOLKIT_EVENT& event) {
  switch (event.type) {
    case EVT_CREATE:
    case EVT_DEFINE_REGIONS:
    case EVT_MOVED: {
      TOOLKIT_RECT client{0, 0, 0, 0};
      if (parent != nullptr) parent->ClientRegion(&client);
      Layout(client, parent != nullptr ? parent->screen_id : screen_id);
      return event.type;
    }
    case EVT_REDISPLAY:
    case EVT_REDISPLAY_OBJECT:
    case EVT_REDISPLAY_REGION:
    case EVT_REDISPLAY_CURRENT: Draw(); return event.type;
    case EVT_INITIALISE:
    case EVT_NON_CURRENT:
    case EVT_SUBTRACT: return event.type;
    case DEV_MOUSE: return RouteMouse(event);
    case DEV_KEYBOARD:
    case EVT_ACTIVATE_MENU: return RouteKey(event);
    case EVT_CLOSE_CHILD: {
      // Subtract clears current_, so the pointer is kept for the delete. No child is current
      // afterwards.
      TOOLKIT_WINDOW_OBJECT* child = current_;
      if (child == nullptr || child->class_id != WID_WINDOW) return EVT_UNHANDLED;
      Subtract(child);
      delete child;
      Draw();
      return EVT_CLOSE_CHILD;
    }
    default: return EVT_UNHANDLED;
  }
}
