// The display's fonts: loading the .TWF entries from the font container, selecting them per
// target (the first selection always takes font 1) and measuring text with them.
#include "platform/font_table.h"

#include <cstring>

#include "data/data_container.h"
#include "platform/display_device.h"

const FONT_TABLE_ROW g_font_table[10] = {
    {"FONT8.TWF", 2000, 8, 8}, {"FONT11.TWF", 4000, 7, 15}, {"FONT13.TWF", 4000, 8, 16}, {"LED19.TWF", 6000, 14, 21},
    {nullptr, 0, 0, 0},        {nullptr, 0, 0, 0},          {nullptr, 0, 0, 0},          {nullptr, 0, 0, 0},
    {nullptr, 0, 0, 0},        {nullptr, 0, 0, 0},
};

namespace {

constexpr int32_t kFontNumberMask = 0x0FFF;
constexpr int32_t kFirstFont = 1;

}  // namespace

// Fills every entry, loaded or not. A missing container or entry, or a short read, is no error
// here: the entry simply keeps a null `data`, which SelectFont checks.
void DISPLAY_DEVICE::LoadFonts(int32_t count) {
  DATA_CONTAINER* container = Container(CONTAINER_FONTS);
  for (int32_t i = 0; i < DISPLAY_FONT_COUNT; ++i) {
    DISPLAY_FONT_ENTRY& entry = fonts_[i];
    // Entries past `count` stay empty, as the setup program's shorter table has them.
    entry.name = i < count ? g_font_table[i].name : nullptr;
    entry.size = i < count ? g_font_table[i].size_mark : 0;
    entry.cell_width = i < count ? g_font_table[i].cell_width : 0;
    entry.cell_height = i < count ? g_font_table[i].cell_height : 0;
    // The built-in font goes in first, so the record is filled even when no font data gets loaded.
    entry.font = *GfxBuiltinFont();
    if (entry.size == 0 || entry.name == nullptr || container == nullptr) continue;
    if (container->OpenEntry(entry.name, "rb") == nullptr) continue;
    const int32_t size = container->EntrySize();
    if (size > 0) {
      std::unique_ptr<uint8_t[]> data(new uint8_t[static_cast<size_t>(size)]);
      // Read as `size` items of one byte, so the result is a byte count and anything short of the
      // full size rejects the font.
      if (container->ReadEntry(data.get(), 1, size) == size) {
        entry.size = size;
        // The entry takes over the bytes before the font is installed from them, so they outlive
        // this block.
        entry.data = std::move(data);
        GfxInstallFont(entry.data.get(), size, &entry.font);
      }
    }
    container->CloseEntry();
  }
}

// Each target remembers its own font, with -1 meaning none selected yet. The caller's port is put
// back at the end, so selecting a font does not redirect drawing.
void DISPLAY_DEVICE::SelectFont(int32_t target, GFX_PORT* port, int32_t font_word) {
  if (port == nullptr) return;
  int32_t n = font_word & kFontNumberMask;
  const bool first = current_font_[target] == -1;
  if (first) n = kFirstFont;
  // Skips the work when the font is already current. After a first request for font 3, which
  // yields font 1, a second request for 3 does switch.
  if (!first && n == current_font_[target]) return;
  GFX_PORT* previous = GfxGetPort();
  GfxSetPort(port);
  // A number outside the table or an entry without data leaves the port's font as it was, yet the
  // number is still recorded below.
  if (n < DISPLAY_FONT_COUNT && fonts_[n].data != nullptr) {
    GfxSetFont(&fonts_[n].font);
    GfxTextSize(fonts_[n].cell_width, fonts_[n].cell_height);
    GfxTextStyle(GFX_TEXT_PROPORTIONAL);
  }
  current_font_[target] = n;
  // The width table is filled once, on the screen's first selection, and so with font 1.
  if (first && target == DISPLAY_TARGET_SCREEN) {
    char_widths_[0] = 0;
    // Code 0 would end the string, so its width is set by hand and measuring starts at 1.
    for (int32_t code = 1; code < 256; ++code) {
      const char text[2] = {static_cast<char>(code), '\0'};
      char_widths_[code] = static_cast<int8_t>(GfxTextWidth(text, -1));
    }
  }
  GfxSetPort(previous);
}

void DISPLAY_DEVICE::SelectScreenFont(int32_t font_word) { SelectFont(DISPLAY_TARGET_SCREEN, screen_port_, font_word); }

void DISPLAY_DEVICE::SelectWorkFont(int32_t font_word) { SelectFont(DISPLAY_TARGET_WORK, work_port_, font_word); }

void DISPLAY_DEVICE::SelectPageFont(int32_t font_word) { SelectFont(DISPLAY_TARGET_PAGE, page_port_, font_word); }

// Selects the font as a side effect, but returns the cell height of the requested number, even
// when the first selection took font 1 instead.
int32_t DISPLAY_DEVICE::MeasureTextHeight(const char* text, int32_t font_word) {
  (void)text;
  SelectScreenFont(font_word);
  const int32_t n = font_word & kFontNumberMask;
  return n < DISPLAY_FONT_COUNT ? fonts_[n].cell_height : 0;
}

namespace {

// Width of a text on the current port, less one mark when it carries hot-key marks.
int32_t MarkedWidth(const char* text, int32_t font_word) {
  if (text == nullptr || text[0] == '\0') return 0;
  int32_t width = GfxTextWidth(text, -1);
  if ((font_word & DISPLAY_FONT_NO_HOTKEY) == 0) {
    // Only one mark is taken off, however many there are, and '~' is looked for only when there is
    // no '&'.
    if (std::strchr(text, '&') != nullptr) {
      width -= GfxTextWidth("&", -1);
    } else if (std::strchr(text, '~') != nullptr) {
      width -= GfxTextWidth("~", -1);
    }
  }
  return width;
}

}  // namespace

// Measures on the screen port, where SelectScreenFont has just set the font, then restores the
// caller's port.
int32_t DISPLAY_DEVICE::MeasureTextWidth(const char* text, int32_t font_word) {
  if (text == nullptr || text[0] == '\0') return 0;
  SelectScreenFont(font_word);
  GFX_PORT* previous = GfxGetPort();
  GfxSetPort(screen_port_);
  const int32_t width = MarkedWidth(text, font_word);
  GfxSetPort(previous);
  return width;
}

// Does the same on the page port, whose current font is tracked apart from the screen's.
int32_t DISPLAY_DEVICE::PageTextWidth(const char* text, int32_t font_word) {
  if (text == nullptr || text[0] == '\0' || page_port_ == nullptr) return 0;
  SelectPageFont(font_word);
  GFX_PORT* previous = GfxGetPort();
  GfxSetPort(page_port_);
  const int32_t width = MarkedWidth(text, font_word);
  GfxSetPort(previous);
  return width;
}
