// Text helpers shared by the host layer and the kits above it.
#pragma once

#include <cctype>
#include <cstddef>
#include <string_view>

// True when the two texts are the same without regard to ASCII case.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}
