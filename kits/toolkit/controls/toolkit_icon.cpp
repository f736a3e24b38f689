// Icons: the window-resource image drawn at its point; an icon that is not in the resources
// takes no room and draws nothing.
#include "kits/toolkit/controls/toolkit_icon.h"

#include "kits/toolkit/toolkit_display.h"
#include "kits/toolkit/toolkit_storage.h"

// The size of 1 by 1 is a placeholder until Layout knows the image.
TOOLKIT_ICON::TOOLKIT_ICON(int32_t left, int32_t top, const char* name, const char* title, int32_t icon_flags,
                           int32_t object_flags)
    : TOOLKIT_WINDOW_OBJECT(left, top, 1, 1, object_flags | WOF_NON_SELECTABLE, 0),
      icon_flags(icon_flags),
      image_name_(name != nullptr ? name : ""),
      title_(title != nullptr ? title : "") {
  class_id = search_class_id = WID_ICON;
}

void TOOLKIT_ICON::Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) {
  TOOLKIT_WINDOW_OBJECT::Layout(parent_client, parent_screen_id);
  // The flag is set before the attempt, so a failed load is not tried again at the next layout.
  if (!loaded_) {
    loaded_ = true;
    if (g_toolkit.resources == nullptr || image_name_.empty() ||
        !ToolkitStorageLoadImage(g_toolkit.resources, "~UI_ICON", image_name_, &width_, &height_, &pixels_)) {
      // Empty pixels are what HasImage tests, so a failed load must leave none behind.
      pixels_.clear();
    }
  }
  // The image's own size, from the placed corner.
  true_region.right = true_region.left + (HasImage() ? width_ : 0) - 1;
  true_region.bottom = true_region.top + (HasImage() ? height_ : 0) - 1;
}

void TOOLKIT_ICON::Draw() {
  if (g_toolkit.display == nullptr || !HasImage() || true_region.right < true_region.left) return;
  // A clip region whose right edge lies left of its left edge means no clipping, passed on as
  // null.
  const TOOLKIT_RECT* clip = clip_region.right >= clip_region.left ? &clip_region : nullptr;
  g_toolkit.display->DrawBitmap(screen_id, true_region.left, true_region.top, width_, height_, pixels_.data(), nullptr,
                                clip, nullptr, nullptr);
}

int32_t TOOLKIT_ICON::HandleEvent(TOOLKIT_EVENT& event) {
  if (IsRedisplayEvent(event.type)) {
    Draw();
    return event.type;
  }
  return TOOLKIT_WINDOW_OBJECT::HandleEvent(event);
}

// The icon is allocated with new and handed to the caller; nothing here keeps a pointer to it.
TOOLKIT_ICON* ToolkitIconConstruct(int32_t left, int32_t top, const char* name, const char* title, int32_t icon_flags,
                                   int32_t object_flags) {
  return new TOOLKIT_ICON(left, top, name, title, icon_flags, object_flags);
}
