// The built-in pointer images, drawn as character pictures ('X' outline, 'o' inside, 's'
// sand, '.' transparent) and turned into colour bytes once; the up-down arrow is the
// left-right one turned, the second diagonal the first one mirrored.
#include "platform/pointer_images.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

// Pictures kept as text rows are turned by Build into byte vectors: a four-byte head, then one
// colour byte per cell. Images builds all ten on its first call and keeps them until the program
// ends, and PointerImage picks one by its command number. Nothing changes the vectors afterwards,
// so the pointers handed out stay valid and callers must not free them.
const char* const kArrow[] = {
    "X.........", "XX........", "XoX.......", "XooX......", "XoooX.....", "XooooX....", "XoooooX...", "XooooooX..",
    "XoooooooX.", "XooooooooX", "XooooXXXXX", "XooXooX...", "XoX.XooX..", "XX..XooX..", "X....XooX.", ".....XXXX.",
};
const char* const kBeam[] = {
    "XXoXX", ".oXo.", ".oXo.", ".oXo.", ".oXo.", ".oXo.", ".oXo.", ".oXo.",
    ".oXo.", ".oXo.", ".oXo.", ".oXo.", ".oXo.", ".oXo.", "XXoXX",
};
const char* const kHourglass[] = {
    "XXXXXXXXXXXXXXX", "XoooooooooooooX", "XXXXXXXXXXXXXXX", ".XoooooooooooX.", ".XoooooooooooX.", ".XoooooooooooX.",
    ".XoooooooooooX.", ".XsssssssssssX.", "..XsssssssssX..", "..XosssssssoX..", "...XosssssoX...", "....XosssoX....",
    ".....XosoX.....", "......XsX......", ".....XooooX....", "....XooosooX...", "...XoooosoooX..", "..XooooosooooX.",
    "..XoooooooooX..", ".XoooooooooooX.", ".XooooosoooooX.", ".XoooosssooooX.", ".XooosssssoooX.", ".XosssssssssoX.",
    "XXXXXXXXXXXXXXX", "XoooooooooooooX", "XXXXXXXXXXXXXXX",
};
const char* const kMove[] = {
    ".........X.........", "........XoX........", ".......XoooX.......", "......XoooooX......", ".....XXXXoXXXX.....",
    "....XX...Xo...XX...", "...XoX...Xo...XoX..", "..XooXXXXXoXXXXooX.", ".XoooooooooooooooX.", "XoooooooooooooooooX",
    ".XoooooooooooooooX.", "..XooXXXXXoXXXXooX.", "...XoX...Xo...XoX..", "....XX...Xo...XX...", ".....XXXXoXXXX.....",
    "......XoooooX......", ".......XoooX.......", "........XoX........", ".........X.........",
};
// 16 columns by 12 rows, the last two rows wholly transparent. They count towards the image's
// size, so the turned version is 12 wide and 16 high.
const char* const kLeftRight[] = {
    "....X......X....", "...XX......XX...", "..XoX......XoX..", ".XooXXXXXXXXooX.",
    "XooooooooooooooX", "XooooooooooooooX", ".XooXXXXXXXXooX.", "..XoX......XoX..",
    "...XX......XX...", "....X......X....", "................", "................",
};
const char* const kDiagonal[] = {
    "XXXXXX......", "XooooX......", "XoooX.......", "XooooX......", "XoXooooX....", "XX..XoooX...",
    "...XoooX..XX", "....XooooXoX", "......XooooX", ".......XoooX", "......XooooX", "......XXXXXX",
};
const char* const kCross[] = {
    "....XXX....", "....XoX....", "....XoX....", "....XoX....", "XXXXXoXXXXX", "XoooooooooX",
    "XXXXXoXXXXX", "....XoX....", "....XoX....", "....XoX....", "....XXX....",
};
const char* const kHand[] = {
    ".....XX..........", "....XooX.........", "....XooX.........", "....XooX.........", "....XooX.........",
    "....XooXXX.......", "....XooXooXXX....", "....XooXooXooXX..", ".XX.XooXooXooXoX.", "XooXXooooooooXooX",
    "XoooXoooooooooooX", ".XooXoooooooooooX", "..XoooooooooooooX", "..XoooooooooooooX", "...XooooooooooooX",
    "...XoooooooooooX.", "....XooooooooooX.", "....XooooooooooX.", ".....XooooooooX..", ".....XooooooooX..",
    ".....XXXXXXXXXX..", ".................",
};

// A character other than the three drawn ones becomes transparent, not just '.'.
uint8_t ColourOf(char c) {
  switch (c) {
    case 'X': return 0;
    case 'o': return 246;
    case 's': return 7;
    default: return POINTER_TRANSPARENT;
  }
}

// Builds an image from rows of equal width, optionally turned (x and y swapped) or mirrored.
std::vector<uint8_t> Build(const char* const* rows, int height, int hot_x, int hot_y, bool turn, bool mirror) {
  // The first row alone sets the width: a longer row would be cut and a shorter one filled with
  // transparent cells.
  const int width = static_cast<int>(std::strlen(rows[0]));
  const int out_w = turn ? height : width, out_h = turn ? width : height;
  // The head describes the finished image, so a turn swaps the sizes here. The turned kLeftRight
  // starts 5, 7, 12, 16 and takes 4 + 12 * 16 = 196 bytes. Each head value is cut to one byte, so
  // sizes must stay below 256.
  std::vector<uint8_t> image{static_cast<uint8_t>(hot_x), static_cast<uint8_t>(hot_y), static_cast<uint8_t>(out_w),
                             static_cast<uint8_t>(out_h)};
  for (int y = 0; y < out_h; ++y)
    for (int x = 0; x < out_w; ++x) {
      // A turn swaps the axes and is not a rotation: output column 0 of row 4 reads source row 0,
      // column 4, which in kLeftRight is an 'X'.
      int sx = turn ? y : x;
      const int sy = turn ? x : y;
      // Mirroring flips the source column: in the 12-wide kDiagonal, output column 0 reads column
      // 11.
      if (mirror) sx = width - 1 - sx;
      const char c = static_cast<int>(std::strlen(rows[sy])) > sx ? rows[sy][sx] : '.';
      image.push_back(ColourOf(c));
    }
  return image;
}

// Takes the row count from the array's type, so it cannot drift from the table; a plain pointer
// would not compile.
template <size_t N>
int Rows(const char* const (&)[N]) {
  return static_cast<int>(N);
}

// The order is the command order, 0x510 the arrow to 0x519 the hand, because PointerImage uses the
// offset as index. Hot spots are given for the finished image and Build does not turn them: 7, 5
// for the left-right arrow, 5, 7 for its turned copy.
const std::array<std::vector<uint8_t>, 10>& Images() {
  static const std::array<std::vector<uint8_t>, 10> images = {
      Build(kArrow, Rows(kArrow), 0, 0, false, false),          Build(kBeam, Rows(kBeam), 2, 6, false, false),
      Build(kHourglass, Rows(kHourglass), 7, 13, false, false), Build(kMove, Rows(kMove), 9, 9, false, false),
      Build(kLeftRight, Rows(kLeftRight), 7, 5, false, false),  Build(kLeftRight, Rows(kLeftRight), 5, 7, true, false),
      Build(kDiagonal, Rows(kDiagonal), 5, 5, false, false),    Build(kDiagonal, Rows(kDiagonal), 5, 5, false, true),
      Build(kCross, Rows(kCross), 5, 5, false, false),          Build(kHand, Rows(kHand), 5, 2, false, false),
  };
  return images;
}

}  // namespace

const uint8_t* PointerImage(int32_t id) {
  // The range is checked before the subtraction, so the index stays within 0 to 9.
  if (id < POINTER_FIRST_ID || id > POINTER_LAST_ID) return nullptr;
  return Images()[static_cast<size_t>(id - POINTER_FIRST_ID)].data();
}
