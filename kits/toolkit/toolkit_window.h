// The toolkit window: a window object holding support objects (title, system button, menu
// bar) and child objects, with their layout, drawing, focus order and input routing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kits/toolkit/toolkit_window_object.h"

class TOOLKIT_PULL_DOWN_MENU;

class UIW_WINDOW : public TOOLKIT_WINDOW_OBJECT {
 public:
  // A window at (left, top) of (width, height) with its flags and help context.
  UIW_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags, int32_t advanced_flags,
             int32_t help_context);
  // Deletes every support and child object.
  ~UIW_WINDOW() override;

  // QUERY_GET_TITLE fills a std::string; QUERY_SET_TITLE takes a const char*.
  int32_t Query(int32_t request, void* data) override;
  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  void ClientRegion(TOOLKIT_RECT* region) const override { *region = client_; }
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;
  // Deletes every child object (support objects stay).
  virtual void DestroyChildren();

  // Takes ownership of an object: titles, system buttons and support objects join the
  // support list, the others the child list (the first selectable child becomes current;
  // adding a held child again makes it current).
  void Add(TOOLKIT_WINDOW_OBJECT* object);
  // Removes an object without deleting it (it gets EVT_SUBTRACT); false when not held.
  bool Subtract(TOOLKIT_WINDOW_OBJECT* object);
  // The child with the focus (null when none).
  TOOLKIT_WINDOW_OBJECT* Current() const { return current_; }
  // Gives the focus to a child.
  void SetCurrent(TOOLKIT_WINDOW_OBJECT* child);
  // The child objects in adding order.
  const std::vector<TOOLKIT_WINDOW_OBJECT*>& Children() const { return children_; }
  // The place of a child in adding order (-1 when not held).
  int32_t ChildIndex(const TOOLKIT_WINDOW_OBJECT* child) const;
  // The child at a place (null outside).
  TOOLKIT_WINDOW_OBJECT* ChildAt(int32_t index) const;
  // The support objects in adding order.
  const std::vector<TOOLKIT_WINDOW_OBJECT*>& Support() const { return support_; }
  // The window's menu bar (null when none).
  TOOLKIT_PULL_DOWN_MENU* MenuBar() const;
  // The title text ("" without a title).
  std::string TitleText() const;
  // Redraws the frame, the decorations and every object.
  void Draw();

 protected:
  // Routes a mouse report to the object under it (or the one holding the press).
  int32_t RouteMouse(TOOLKIT_EVENT& event);
  // Routes a key stroke: menu hot keys, focus keys, the current child, then the window.
  int32_t RouteKey(TOOLKIT_EVENT& event);
  // Moves the focus to the next (or previous) selectable child in adding order.
  void MoveFocus(int32_t step);
  // Gives a hot-key stroke to the child (or the member of a child window, such as a group)
  // whose hot key it is; true when one took it.
  bool RouteHotKey(TOOLKIT_EVENT& event, int32_t key);

  std::vector<TOOLKIT_WINDOW_OBJECT*> support_;
  std::vector<TOOLKIT_WINDOW_OBJECT*> children_;
  TOOLKIT_WINDOW_OBJECT* current_ = nullptr;
  TOOLKIT_WINDOW_OBJECT* captured_ = nullptr;
  TOOLKIT_WINDOW_OBJECT* last_press_ = nullptr;  // the object of the last press (double clicks)
  int32_t last_press_time_ = 0;
  TOOLKIT_RECT client_{0, 0, -1, -1};
};
