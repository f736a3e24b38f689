// The setup's screens: Devices Selection, the Change dialogs with their device list,
// Configure Sound Device, and the builder that makes them and the About box by window id.
#pragma once

#include <cstdint>

#include "platform/window_objects/custom_list.h"
#include "setup/device_lists.h"
#include "setup/setup_dialog.h"

class CUSTOM_STRING;
class TOOLKIT_INTEGER;
class TOOLKIT_VERTICAL_LIST;

// The devices chosen so far, with a line for each kind and the buttons that lead on.
class DEVICE_SELECTION_WINDOW : public SETUP_DIALOG {
 public:
  DEVICE_SELECTION_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                          int32_t advanced_flags, SETUP_MAIN_WINDOW* owner, int32_t help_context);

  CUSTOM_STRING* display_line = nullptr;
  CUSTOM_STRING* input_line = nullptr;
  CUSTOM_STRING* sound_line = nullptr;

 protected:
  bool HandleCommand(TOOLKIT_EVENT& event) override;

 private:
  SETUP_MAIN_WINDOW* owner_;
};

// The list of one kind of device: posts the list-choice value after each key or release
// that may move the highlight.
class DEVICE_LIST : public CUSTOM_LIST {
 public:
  DEVICE_LIST(int32_t left, int32_t top, int32_t width, int32_t height, int32_t help_context);
};

// Change Display, Input or Sound Device: the highlighted device with its comment lines; OK
// makes it the choice of that kind.
class CHANGE_DEVICE_DIALOG : public SETUP_DIALOG {
 public:
  CHANGE_DEVICE_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                       int32_t advanced_flags, int32_t window_id, int32_t* selection, int32_t count,
                       DEVICE_LIST_ENTRY* entries, int32_t help_context);

  int32_t Highlighted() const { return highlighted_; }
  CUSTOM_STRING* DeviceLine() const { return device_line_; }
  DEVICE_LIST* List() const { return list_; }
  TOOLKIT_VERTICAL_LIST* Comments() const { return comments_; }

 protected:
  bool HandleCommand(TOOLKIT_EVENT& event) override;

 private:
  // Shows entry `index` in the device line and the comments.
  void ShowEntry(int32_t index);

  CUSTOM_STRING* device_line_ = nullptr;
  DEVICE_LIST* list_ = nullptr;
  TOOLKIT_VERTICAL_LIST* comments_ = nullptr;
  int32_t window_id_;
  int32_t* selection_;
  int32_t highlighted_;
  int32_t count_;
  DEVICE_LIST_ENTRY* entries_;
};

// Configure Sound Device: the port (hexadecimal), IRQ and DMA of the chosen card, edited in
// its list entry, and Detect.
class SOUND_CONFIG_DIALOG : public SETUP_DIALOG {
 public:
  SOUND_CONFIG_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                      int32_t advanced_flags, int32_t window_id, int32_t selection, int32_t count,
                      DEVICE_LIST_ENTRY* entries, int32_t help_context);

  // The fields; null for a value the card does not use.
  TOOLKIT_INTEGER* AddressField() const { return address_; }
  TOOLKIT_INTEGER* InterruptField() const { return interrupt_; }
  TOOLKIT_INTEGER* DmaField() const { return dma_; }

 protected:
  bool HandleCommand(TOOLKIT_EVENT& event) override;

 private:
  void Detect();

  TOOLKIT_INTEGER* address_ = nullptr;
  TOOLKIT_INTEGER* interrupt_ = nullptr;
  TOOLKIT_INTEGER* dma_ = nullptr;
  int32_t window_id_;
  int32_t selection_;
  int32_t count_;
  DEVICE_LIST_ENTRY* entries_;
};

// Makes the setup window of an id from 10201 to 10206 for `owner`; null for any other id.
UIW_WINDOW* BuildSetupWindow(SETUP_MAIN_WINDOW* owner, int32_t window_id);
