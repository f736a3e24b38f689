// Word wrapping of multi-line texts: the lines a text breaks into at a pixel width, shared
// by the text object and the error report's sizing.
#pragma once

#include <cstdint>
#include <vector>

// One wrapped line: its first character's offset and the characters it shows (a line feed
// that ends it is not counted).
struct TOOLKIT_TEXT_LINE {
  int32_t start;
  int32_t length;
};

// The lines of `length` characters of `text` wrapped at spaces to `width_pixels` in the
// look's font; a line feed ends a line, a carriage return takes no room. Never empty.
std::vector<TOOLKIT_TEXT_LINE> ToolkitWrapLines(const char* text, int32_t length, int32_t width_pixels);
// The number of lines the wrapping above gives for a whole text.
int32_t ToolkitWrapTextLine(const char* text, int32_t width_pixels);
