// The toolkit's comparison of texts without regard to ASCII case.
#pragma once

// Compares two texts as strcmp does, with ASCII letters of either case equal: below 0, 0 or
// above 0. A null text sorts before every other.
inline int ToolkitCompareNoCase(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return (a == nullptr ? 0 : 1) - (b == nullptr ? 0 : 1);
  auto lower = [](char c) { return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
  for (;; ++a, ++b) {
    const int difference = lower(*a) - lower(*b);
    if (difference != 0 || *a == '\0') return difference;
  }
}
