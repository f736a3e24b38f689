// The setup's main window: the whole screen behind its windows. It turns the internal
// commands into windows, the end and the write of the configuration, and owns the three
// device lists with the choice made in each.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_window.h"
#include "setup/device_lists.h"

class TOOLKIT_EVENT_MANAGER;
class TOOLKIT_WINDOW_MANAGER;

class SETUP_MAIN_WINDOW : public UIW_WINDOW {
 public:
  // The window with the configured values: display name and mode, input mode, sound name
  // with its port, IRQ and DMA; builds the three lists and finds the choice in each.
  SETUP_MAIN_WINDOW(TOOLKIT_EVENT_MANAGER* events, TOOLKIT_WINDOW_MANAGER* windows, const char* display_name,
                    int32_t display_mode, int32_t input_mode, const char* sound_name, int32_t sound_port,
                    int32_t sound_irq, int32_t sound_dma);
  ~SETUP_MAIN_WINDOW() override;
  SETUP_MAIN_WINDOW(const SETUP_MAIN_WINDOW&) = delete;
  SETUP_MAIN_WINDOW& operator=(const SETUP_MAIN_WINDOW&) = delete;

  int32_t HandleEvent(TOOLKIT_EVENT& event) override;

  // The chosen entry of each list.
  const DEVICE_LIST_ENTRY& Display() const { return display_list[display_selection]; }
  const DEVICE_LIST_ENTRY& Input() const { return input_list[input_selection]; }
  const DEVICE_LIST_ENTRY& Sound() const { return sound_list[sound_selection]; }

  TOOLKIT_EVENT_MANAGER* events;
  TOOLKIT_WINDOW_MANAGER* windows;
  UIW_WINDOW* current_dialog = nullptr;  // the change or configure dialog last opened
  int32_t display_selection = 0, input_selection = 0, sound_selection = 0;
  int32_t display_count = 0, input_count = 0, sound_count = 0;
  DEVICE_LIST_ENTRY* display_list = nullptr;
  DEVICE_LIST_ENTRY* input_list = nullptr;
  DEVICE_LIST_ENTRY* sound_list = nullptr;

 private:
  // Builds window `id` and adds it; false when there is none.
  bool Open(int32_t id);
  // Writes the choice; ends the program on success, else posts the write failure.
  void Accept();
  // Shows why the write failed and opens Devices Selection again.
  void ReportWriteFailure();

  int write_result_ = 0;  // the last write's result
};

// The window manager's exit function: returns the main window's exit command and posts
// nothing, so an exit request does not end the setup.
int32_t SetupExitRequested(TOOLKIT_DISPLAY* display, TOOLKIT_EVENT_MANAGER* events, TOOLKIT_WINDOW_MANAGER* windows);
