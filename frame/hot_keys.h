// The main windows' hot keys: a key that posts a command wherever the focus is (both
// programs end on Alt+F4 this way).
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_window_object.h"

// One hot key: the keyboard's raw code and the command it posts; a table ends with key 0.
struct HOT_KEY {
  int32_t key;
  int32_t command;
};

// Posts the command of the first row of `keys` with the raw code; true when there was one.
inline bool PostHotKey(const HOT_KEY* keys, int32_t raw_code) {
  for (const HOT_KEY* row = keys; row->key != 0; ++row) {
    if (row->key == raw_code) {
      ToolkitPost(row->command);
      return true;
    }
  }
  return false;
}
