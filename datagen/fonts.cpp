// The font builders: the rendered strikes turned into .TWF files with the table's cells,
// and the LED digits of the readouts drawn segment by segment.
#include "datagen/fonts.h"

#include "kits/gfx/gfx_builtin_font.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "datagen/byte_writer.h"
#include "datagen/container_writer.h"
#include "datagen/pictures/display_pictures.h"

namespace {

// Cell width and height of fonts 0 to 3, as the display's font table gives them.
constexpr int kCells[4][2] = {{8, 8}, {7, 15}, {8, 16}, {14, 21}};
// Indexed by the same font number as kCells and GeneratedFont, so the orders must agree.
constexpr const char* kNames[4] = {"FONT8.TWF", "FONT11.TWF", "FONT13.TWF", "LED19.TWF"};

// Seven-segment glyphs: segments a to g as bits 0 to 6.
constexpr uint8_t kDigitSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Draws one LED glyph (12 x 21) into rows of 16-bit masks, bit 15 leftmost.
void LedGlyph(char c, uint16_t rows[21]) {
  // The caller's rows arrive uninitialised and span only sets bits, so they are cleared first. The
  // size is spelled out because an array parameter is a pointer, whose sizeof would be wrong.
  std::memset(rows, 0, 21 * sizeof(uint16_t));
  // Fills a rectangle with both ends included: columns 2 to 9 set the mask 0x3FC0 in each of its
  // rows.
  const auto span = [&](int x0, int x1, int y0, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) rows[y] = static_cast<uint16_t>(rows[y] | (0x8000 >> x));
  };
  // A character without segments keeps 0 here and draws only what the tests for '.', ':' and '/'
  // add. '4' is 0x66, bits 1, 2, 5 and 6: both right bars, the upper left one and the middle.
  uint8_t segments = 0;
  if (c >= '0' && c <= '9') segments = kDigitSegments[c - '0'];
  if (c == '-') segments = 0x40;
  if (segments & 0x01) span(2, 9, 1, 2);
  if (segments & 0x02) span(10, 11, 3, 8);
  if (segments & 0x04) span(10, 11, 12, 17);
  if (segments & 0x08) span(2, 9, 18, 19);
  if (segments & 0x10) span(0, 1, 12, 17);
  if (segments & 0x20) span(0, 1, 3, 8);
  if (segments & 0x40) span(2, 9, 9, 11);
  if (c == '.') span(5, 6, 18, 19);
  if (c == ':') {
    span(5, 6, 6, 7);
    span(5, 6, 14, 15);
  }
  // The two-pixel stroke moves from columns 10 and 11 in row 1, through 5 and 6 in row 10, to 0
  // and 1 in row 19.
  if (c == '/')
    for (int y = 1; y <= 19; ++y) span(10 - (y - 1) * 10 / 18, 11 - (y - 1) * 10 / 18, y, y);
}

// Works in two passes: the first gives each code its column and metrics, the second draws, because
// the row size of the bitmap depends on the final strip width.
TWF_FONT LedFont() {
  const char* codes = " -./0123456789:";
  TWF_FONT f;
  f.first = 32;
  f.last = 58;
  f.default_char = ' ';
  f.fixed_advance = 14;
  f.height = 21;
  f.baseline = 20;
  int x = 0;
  std::vector<std::pair<int, char>> glyphs;
  for (int code = f.first; code <= f.last; ++code) {
    f.locations.push_back(static_cast<uint16_t>(x));
    const bool held = std::strchr(codes, code) != nullptr;
    // 0xFF marks a code without a glyph. A held one advances 14: one blank column on the left, 12
    // of glyph and one on the right.
    f.advances.push_back(held ? 14 : 0xFF);
    f.lefts.push_back(held ? 1 : 0xFF);
    // The space advances but takes no columns, so its location equals that of the next glyph.
    if (held && code != ' ') {
      glyphs.emplace_back(x, static_cast<char>(code));
      x += 12;
    }
  }
  // One location more than there are codes, so that the last glyph's width can also be read as the
  // difference to its successor.
  f.locations.push_back(static_cast<uint16_t>(x));
  f.strip_width = x;
  // Rows are padded to whole 16-bit words: 14 glyphs of 12 columns make 168, which gives 22 bytes
  // a row.
  f.bytes_per_row = (x + 15) / 16 * 2;
  f.bits.assign(static_cast<size_t>(f.bytes_per_row * f.height), 0);
  for (const auto& [gx, c] : glyphs) {
    uint16_t rows[21];
    LedGlyph(c, rows);
    for (int y = 0; y < 21; ++y)
      for (int i = 0; i < 12; ++i)
        if (rows[y] & (0x8000 >> i)) {
          // The glyph's column within the whole strip: '0' starts at 36, so its column 2 is pixel
          // 38, bit 0x02 of byte 4.
          const int px = gx + i;
          f.bits[static_cast<size_t>(y * f.bytes_per_row + px / 8)] |= static_cast<uint8_t>(0x80 >> (px % 8));
        }
  }
  return f;
}

}  // namespace

// `n` must be 0 to 3, as it indexes kCells unchecked. Font 3 is drawn here, font 0 is the kit's
// strike with its advance set to the cell width, and fonts 1 and 2 come from the rendered tables.
TWF_FONT GeneratedFont(int n) {
  if (n == 3) return LedFont();
  if (n == 0) {
    TWF_FONT font = GfxBuiltinStrike();  // the kit's own 8-row font
    font.fixed_advance = kCells[0][0];
    return font;
  }
  return GfxStrikeFromTables(FontStrikeTables(n), kCells[n][0]);
}

void AddFontEntries(CONTAINER_WRITER& fonts) {
  for (int n = 0; n < 4; ++n) fonts.Add(kNames[n], BuildTwfFile(GeneratedFont(n)));
}

bool WriteDisplayFuzzSeeds(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(fs::path(dir) / "pcx", ec);
  fs::create_directories(fs::path(dir) / "font", ec);
  if (ec) return false;
  // Unlike a && chain, `ok &=` still attempts the remaining files after one has failed.
  bool ok = true;
  const std::vector<uint8_t> led = BuildTwfFile(GeneratedFont(3));
  ok &= WriteHostFile((fs::path(dir) / "font" / "led19.twf").string(), led);
  // The font image must hold at least 300 bytes for this range to be valid.
  std::vector<uint8_t> cut(led.begin(), led.begin() + 300);
  ok &= WriteHostFile((fs::path(dir) / "font" / "cut.twf").string(), cut);
  for (const auto& [name, bytes] : DisplayPictureSeeds())
    ok &= WriteHostFile((fs::path(dir) / "pcx" / name).string(), bytes);
  return ok;
}
