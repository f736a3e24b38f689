// Word wrapping of multi-line texts, shared by the text object and the error report's
// sizing so both break lines alike.
#include "kits/toolkit/lists/toolkit_text_wrap.h"

#include <array>
#include <cstring>

#include "kits/toolkit/toolkit_look.h"

namespace {

// Widths of the 256 characters in the look's font, measured once per wrap.
class CHAR_WIDTHS {
 public:
  int32_t Of(char c) {
    const auto index = static_cast<unsigned char>(c);
    if (c == '\r') return 0;
    if (widths_[index] < 0) {
      const char text[2] = {c, '\0'};
      widths_[index] = LookTextWidth(text, false);
    }
    return widths_[index];
  }

 private:
  std::array<int32_t, 256> widths_ = MakeUnknown();
  static std::array<int32_t, 256> MakeUnknown() {
    std::array<int32_t, 256> widths{};
    widths.fill(-1);
    return widths;
  }
};

// Wraps one paragraph [start, end) (no line feed inside) into `lines`.
void WrapParagraph(const char* text, int32_t start, int32_t end, int32_t width, CHAR_WIDTHS& widths,
                   std::vector<TOOLKIT_TEXT_LINE>& lines) {
  int32_t line_start = start;
  for (;;) {
    int32_t used = 0, last_space = -1, i = line_start;
    for (; i < end; ++i) {
      const char c = text[i];
      const int32_t w = widths.Of(c);
      // Spaces hang past the edge; a word that does not fit starts the next line.
      if (c != ' ' && used + w > width && i > line_start) break;
      if (c == ' ') last_space = i;
      used += w;
    }
    if (i >= end) {
      lines.push_back(TOOLKIT_TEXT_LINE{line_start, end - line_start});
      return;
    }
    const int32_t line_end = last_space >= line_start ? last_space + 1 : i;
    lines.push_back(TOOLKIT_TEXT_LINE{line_start, line_end - line_start});
    line_start = line_end;
  }
}

}  // namespace

std::vector<TOOLKIT_TEXT_LINE> ToolkitWrapLines(const char* text, int32_t length, int32_t width_pixels) {
  std::vector<TOOLKIT_TEXT_LINE> lines;
  if (text == nullptr || length < 0) length = 0;
  CHAR_WIDTHS widths;
  int32_t start = 0;
  for (;;) {
    int32_t end = start;
    while (end < length && text[end] != '\n') ++end;
    WrapParagraph(text, start, end, width_pixels, widths, lines);
    if (end >= length) break;
    start = end + 1;  // past the line feed; a final one leaves an empty last line
  }
  return lines;
}

int32_t ToolkitWrapTextLine(const char* text, int32_t width_pixels) {
  const int32_t length = text != nullptr ? static_cast<int32_t>(std::strlen(text)) : 0;
  return static_cast<int32_t>(ToolkitWrapLines(text, length, width_pixels).size());
}
