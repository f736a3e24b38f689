// An icon: a "~UI_ICON" image of the window resources drawn at a point, never the focus.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kits/toolkit/toolkit_window_object.h"

class TOOLKIT_ICON : public TOOLKIT_WINDOW_OBJECT {
 public:
  // An icon at (left, top) with the image `name` and a title kept for callers.
  TOOLKIT_ICON(int32_t left, int32_t top, const char* name, const char* title, int32_t icon_flags,
               int32_t object_flags);

  int32_t HandleEvent(TOOLKIT_EVENT& event) override;
  void Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) override;

  // True when the image was found.
  bool HasImage() const { return !pixels_.empty(); }
  const std::string& Title() const { return title_; }

  int32_t icon_flags;  // kept as given

 private:
  void Draw();

  std::string image_name_;
  std::string title_;
  bool loaded_ = false;
  int32_t width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
};

// Builds an icon (the toolkit's construction call).
TOOLKIT_ICON* ToolkitIconConstruct(int32_t left, int32_t top, const char* name, const char* title, int32_t icon_flags,
                                   int32_t object_flags);
