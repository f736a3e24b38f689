// PCX pictures: the loaders read the whole entry and check every field and length before
// using it; the saver writes through a safe file, so a failed snapshot leaves no file.
#include "platform/pcx_picture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "data/data_container.h"
#include "kits/dos/dos_file.h"
#include "kits/gfx/gfx_draw.h"
#include "platform/display_device.h"

namespace {

constexpr int32_t kHeaderSize = 128;
// The marker byte and 256 colours of three bytes: 1 + 768 = 769.
constexpr int32_t kPaletteTail = 769;
constexpr uint8_t kPaletteMarker = 12;
constexpr int32_t kClearColour = 7;

// SavePicture sets the stream and clears the failure flag; WritePictureBytes uses both. The stream
// is null outside a save, which turns stray writes into nothing.
FILE* g_picture_stream = nullptr;
bool g_picture_write_failed = false;
// Bytes that may still be written before a forced failure; a negative value means no limit.
int64_t g_write_fault_after = -1;

// Reads a little-endian signed word, so the bytes FF FF give -1.
int32_t I16(const uint8_t* p, int32_t at) { return static_cast<int16_t>(p[at] | (p[at + 1] << 8)); }

struct PCX_HEADER {
  int32_t xmin, ymin, xmax, ymax, width, height, bytes_per_line;
};

// Reads the whole entry; PCX_ERR_OPEN when it cannot be opened or read.
int32_t ReadEntryBytes(const char* name, std::vector<uint8_t>* bytes) {
  DATA_CONTAINER* container = Container(CONTAINER_PICTURES);
  if (container == nullptr || name == nullptr || container->OpenEntry(name, "rb") == nullptr) return PCX_ERR_OPEN;
  const int32_t size = std::max(container->EntrySize(), 0);
  bytes->resize(static_cast<size_t>(size));
  // The buffer is cut to the bytes really read, so the later length checks see a short read as a
  // short file.
  const int32_t got = size == 0 ? 0 : container->ReadEntry(bytes->data(), 1, size);
  container->CloseEntry();
  bytes->resize(static_cast<size_t>(std::max(got, 0)));
  return 0;
}

// Checks -2 and -3 from the first 16 bytes.
int32_t CheckStart(const std::vector<uint8_t>& b, PCX_HEADER* h) {
  if (b.size() < 16) return PCX_ERR_HEADER;
  h->xmin = I16(b.data(), 4);
  h->ymin = I16(b.data(), 6);
  h->xmax = I16(b.data(), 8);
  h->ymax = I16(b.data(), 10);
  // The bounds are tested before the format, so a file wrong in both ways reports PCX_ERR_HEADER.
  if (h->xmax < h->xmin || h->ymax < h->ymin) return PCX_ERR_HEADER;
  // Accepts run-length coding (1) with 8 bits per pixel and nothing else.
  if (b[2] != 1 || b[3] != 8) return PCX_ERR_FORMAT;
  // The bounds are inclusive: 0 to 319 is 320 pixels wide.
  h->width = h->xmax - h->xmin + 1;
  h->height = h->ymax - h->ymin + 1;
  return 0;
}

// Checks -5 and -6.
int32_t CheckRest(const std::vector<uint8_t>& b, PCX_HEADER* h) {
  if (b.size() < static_cast<size_t>(kHeaderSize)) return PCX_ERR_SHORT;
  h->bytes_per_line = I16(b.data(), 66);
  // Lines may be padded to an even length: a width of 101 may have 101 or 102 bytes per line, a
  // width of 100 must have 100.
  const bool odd_padded = (h->width & 1) != 0 && h->bytes_per_line == h->width + 1;
  if (h->bytes_per_line != h->width && !odd_padded) return PCX_ERR_LINE_BYTES;
  return 0;
}

// Decodes one line of `line_bytes` bytes from `*at`, keeping the first `keep` of them in
// `out` (which may be null); false when the data ends first. A run past the line's end
// gives only the bytes up to the end.
bool DecodeLine(const std::vector<uint8_t>& b, size_t* at, int32_t line_bytes, uint8_t* out, int32_t keep) {
  int32_t filled = 0;
  while (filled < line_bytes) {
    if (*at >= b.size()) return false;
    uint8_t value = b[(*at)++];
    int32_t count = 1;
    // Two set top bits mark a run, with the count in the low six bits: C5 20 gives five pixels of
    // 0x20. A count of zero adds no pixels but still uses up two bytes, so the loop moves on.
    if ((value & 0xC0) == 0xC0) {
      count = value & 0x3F;
      if (*at >= b.size()) return false;
      value = b[(*at)++];
    }
    count = std::min(count, line_bytes - filled);
    // The test against keep comes first because keep - filled would otherwise go negative and
    // become a huge length.
    if (out != nullptr && filled < keep)
      std::memset(out + filled, value, static_cast<size_t>(std::min(count, keep - filled)));
    filled += count;
  }
  return true;
}

int32_t ReadPalette(const std::vector<uint8_t>& b, size_t data_end, RGB_PALETTE* out) {
  // The size is tested first so that the unsigned subtraction cannot wrap. The second test refuses
  // a palette that would overlap the picture data.
  if (b.size() < static_cast<size_t>(kPaletteTail) || b.size() - kPaletteTail < data_end) return PCX_ERR_PALETTE;
  const uint8_t* p = b.data() + b.size() - 768;
  for (int i = 0; i < 256; ++i) out[i] = RGB_PALETTE{p[3 * i], p[3 * i + 1], p[3 * i + 2]};
  return 0;
}

int32_t LoadInto(DISPLAY_DEVICE& display, const std::vector<uint8_t>& bytes, bool with_mask, int32_t mode,
                 int32_t width_limit, int32_t height_limit, int32_t x, int32_t y, RGB_PALETTE* palette_out, int32_t dx,
                 int32_t dy) {
  PCX_HEADER h = {};
  int32_t result = CheckStart(bytes, &h);
  if (result != 0) return result;
  // The picture is drawn at its own offset within the file, so the far edge is x + xmax, not x +
  // width. With x 10 and xmax 309 the edge is 320, which just fits a limit of 320.
  if (x + h.xmax + 1 > width_limit || y + h.ymax + 1 > height_limit) return PCX_ERR_LIMITS;
  // The mask must fit too and must not fall on the picture. For a 100 by 50 picture, an offset of
  // 100, 0 is accepted and 60, 20 is refused.
  if (with_mask &&
      (x + dx + h.xmax + 1 > width_limit || y + dy + h.ymax + 1 > height_limit || (dx < h.width && dy < h.height)))
    return PCX_ERR_LIMITS;
  if ((result = CheckRest(bytes, &h)) != 0) return result;
  uint8_t* line = display.page_line_pixels;
  // The line buffer holds the widest page plus three; wider pictures keep what fits.
  const int32_t keep = std::min(h.width, display.page_width + 3);
  size_t at = kHeaderSize;
  for (int32_t row = h.ymin; row <= h.ymax; ++row) {
    // The full line is decoded even when fewer pixels are kept, so that the next line starts at
    // the right byte. Lines are drawn as they are decoded: if the data ends early, those above
    // stay on the page.
    if (!DecodeLine(bytes, &at, h.bytes_per_line, line, keep)) return PCX_ERR_DATA;
    display.PutPageLine(x + h.xmin, y + row, keep);
    if (with_mask) {
      // The mask is made in the same buffer, so the picture line has to be put first. Colour 0
      // becomes 255 and other colours become 0.
      for (int32_t i = 0; i < keep; ++i) line[i] = line[i] == 0 ? 255 : 0;
      display.PutPageLine(x + h.xmin + dx, y + row + dy, keep);
    }
  }
  // Read after the last line, when the position tells where the picture data ends.
  if (mode == PCX_MODE_PALETTE && palette_out != nullptr) return ReadPalette(bytes, at, palette_out);
  return 0;
}

// Stores the low 16 bits, low byte first: 320 becomes 40 01.
void PutU16(uint8_t* p, int32_t v) {
  p[0] = static_cast<uint8_t>(v & 0xFF);
  p[1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

// Run-length codes one line: runs of at most 63 that stop at the line's end.
void EncodeLine(const uint8_t* pixels, int32_t n, std::vector<uint8_t>* out) {
  out->clear();
  int32_t i = 0;
  while (i < n) {
    const uint8_t value = pixels[i];
    int32_t count = 1;
    while (i + count < n && pixels[i + count] == value && count < PCX_MAX_RUN) ++count;
    // A single value of 0xC0 or more would read back as a run marker, so it is written as a run of
    // one: C8 becomes C1 C8. A single 07 stays one byte, and five of them become C5 07.
    if (count > 1 || value >= 0xC0) out->push_back(static_cast<uint8_t>(0xC0 + count));
    out->push_back(value);
    i += count;
  }
}

}  // namespace

int32_t LoadPictureFromBytes(const uint8_t* data, int32_t size, int32_t mode, int32_t width_limit, int32_t height_limit,
                             int32_t x, int32_t y, int32_t page, RGB_PALETTE* palette_out, int32_t clear,
                             int32_t mask_dx, int32_t mask_dy) {
  if (g_program.display == nullptr || data == nullptr || size < 0) return PCX_ERR_OPEN;
  // The mask request is added on top of the basic mode; it is taken off here so that LoadInto can
  // compare the mode with PCX_MODE_PALETTE.
  const bool with_mask = mode >= PCX_MODE_MASK;
  if (with_mask) mode -= PCX_MODE_MASK;
  const std::vector<uint8_t> bytes(data, data + size);
  DISPLAY_DEVICE& display = *g_program.display;
  display.SelectPage(page);
  // Clearing comes before the picture is checked, so a refused picture still leaves the page
  // cleared.
  if (clear) {
    GfxPenColour(kClearColour);
    GfxFillPattern(GFX_PATTERN_SOLID);
    GfxRasterMode(GFX_RASTER_REPLACE);
    GfxFillRect(GFX_RECT{0, 0, display.page_width, display.page_height});
  }
  // The result is held until EndPage has run, so a failed load also ends the page selected above.
  const int32_t result =
      LoadInto(display, bytes, with_mask, mode, width_limit, height_limit, x, y, palette_out, mask_dx, mask_dy);
  display.EndPage();
  return result;
}

int32_t LoadPicture(const char* name, int32_t mode, int32_t width_limit, int32_t height_limit, int32_t x, int32_t y,
                    int32_t page, RGB_PALETTE* palette_out, int32_t clear, int32_t mask_dx, int32_t mask_dy) {
  std::vector<uint8_t> bytes;
  // The entry is read before a page is selected, so one that cannot be opened leaves the page
  // untouched, even when clearing was asked for.
  if (g_program.display == nullptr || ReadEntryBytes(name, &bytes) != 0) return PCX_ERR_OPEN;
  return LoadPictureFromBytes(bytes.data(), static_cast<int32_t>(bytes.size()), mode, width_limit, height_limit, x, y,
                              page, palette_out, clear, mask_dx, mask_dy);
}

// Needs no display, as nothing is drawn.
int32_t ReadPicturePalette(const uint8_t* data, int32_t size, RGB_PALETTE* palette_out) {
  if (data == nullptr || size < 0) return PCX_ERR_OPEN;
  const std::vector<uint8_t> bytes(data, data + size);
  PCX_HEADER h = {};
  int32_t result = CheckStart(bytes, &h);
  if (result == 0) result = CheckRest(bytes, &h);
  if (result != 0) return result;
  // Lines are only counted through, so no picture width can overrun a buffer.
  size_t at = kHeaderSize;
  // The lines must still be decoded, since the end of the data is known only by running through it
  // and ReadPalette needs it.
  for (int32_t row = 0; row < h.height; ++row)
    if (!DecodeLine(bytes, &at, h.bytes_per_line, nullptr, 0)) return PCX_ERR_DATA;
  // Without a place for the palette, the call just checks the header and the lines.
  if (palette_out == nullptr) return 0;
  return ReadPalette(bytes, at, palette_out);
}

int32_t LoadPicturePalette(const char* name, RGB_PALETTE* palette_out) {
  std::vector<uint8_t> bytes;
  if (ReadEntryBytes(name, &bytes) != 0) return PCX_ERR_OPEN;
  return ReadPicturePalette(bytes.data(), static_cast<int32_t>(bytes.size()), palette_out);
}

void WritePictureBytes(const void* data, int32_t n) {
  // After one failure later calls do nothing, so SavePicture can write piece by piece and look at
  // the flag at the end.
  if (g_picture_write_failed || g_picture_stream == nullptr || n <= 0) return;
  size_t allowed = static_cast<size_t>(n);
  if (g_write_fault_after >= 0) {
    // With 100 bytes left and 128 to write, 100 are written, none remain, and the short count
    // marks the save as failed.
    allowed = static_cast<size_t>(std::min<int64_t>(n, g_write_fault_after));
    g_write_fault_after -= static_cast<int64_t>(allowed);
  }
  const size_t written = allowed == 0 ? 0 : std::fwrite(data, 1, allowed, g_picture_stream);
  if (written != static_cast<size_t>(n)) g_picture_write_failed = true;
}

void SetPictureWriteFault(int64_t bytes) { g_write_fault_after = bytes; }

int32_t SavePicture(const char* path, int32_t left, int32_t top, int32_t right, int32_t bottom,
                    int32_t horizontal_resolution, int32_t vertical_resolution, int32_t source, int32_t page) {
  if (g_program.display == nullptr || path == nullptr || right < left || bottom < top) return PCX_SAVE_NO_FILE;
  DISPLAY_DEVICE& display = *g_program.display;
  // An odd width is made even by taking in one more column, on the right if there is room, else on
  // the left. Columns 0 to 100 become 0 to 101. A picture that already fills an odd screen width
  // stays odd.
  if (((right - left + 1) & 1) != 0) {
    if (right < horizontal_resolution - 1) {
      ++right;
    } else if (left > 0) {
      --left;
    }
  }
  const int32_t width = right - left + 1, height = bottom - top + 1;
  DOS_SAFE_FILE file;
  g_picture_stream = file.Open(path, "wb");
  if (g_picture_stream == nullptr) return PCX_SAVE_NO_FILE;
  g_picture_write_failed = false;

  RGB_PALETTE palette[256];
  // Fetched once, so the 16 colours in the header and the 256 at the end agree.
  display.GetPalette(0, 256, palette);
  // The bytes not named are zero, which makes the picture start at 0, 0 wherever it was taken
  // from.
  uint8_t header[kHeaderSize] = {10, 5, 1, 8};
  PutU16(header + 8, width - 1);
  PutU16(header + 10, height - 1);
  PutU16(header + 12, horizontal_resolution);
  PutU16(header + 14, vertical_resolution);
  for (int i = 0; i < 16; ++i) {
    header[16 + 3 * i] = static_cast<uint8_t>(palette[i].red);
    header[17 + 3 * i] = static_cast<uint8_t>(palette[i].green);
    header[18 + 3 * i] = static_cast<uint8_t>(palette[i].blue);
  }
  header[65] = 1;
  PutU16(header + 66, width);
  WritePictureBytes(header, kHeaderSize);

  // Source 1 reads the work bitmap and 0 whatever is selected now; other values read the given
  // page. The matching branches after the palette is written undo the selection.
  if (source == 1) {
    display.SelectWorkBitmap();
  } else if (source != 0) {
    display.SelectPage(page);
  }
  std::vector<uint8_t> row(static_cast<size_t>(GfxImageSize(width)));
  std::vector<uint8_t> coded;
  // Stops at the first failed write, yet still passes through the code below that puts the drawing
  // target back.
  for (int32_t y = top; y <= bottom && !g_picture_write_failed; ++y) {
    GfxReadImageRow(left, y, width, row.data());
    // A row read from the screen begins with an image header, which must not be coded as pixels.
    EncodeLine(row.data() + GFX_IMAGE_HEADER_SIZE, width, &coded);
    WritePictureBytes(coded.data(), static_cast<int32_t>(coded.size()));
  }
  uint8_t tail[kPaletteTail];
  tail[0] = kPaletteMarker;
  for (int i = 0; i < 256; ++i) {
    tail[1 + 3 * i] = static_cast<uint8_t>(palette[i].red);
    tail[2 + 3 * i] = static_cast<uint8_t>(palette[i].green);
    tail[3 + 3 * i] = static_cast<uint8_t>(palette[i].blue);
  }
  WritePictureBytes(tail, kPaletteTail);
  if (source == 1) {
    display.SelectScreen();
  } else if (source != 0) {
    display.EndPage();
  }
  const bool failed = g_picture_write_failed;
  // Cleared before the file is aborted or committed, so no later write can reach a stream that is
  // finished with.
  g_picture_stream = nullptr;
  if (failed) {
    file.Abort();
    return PCX_SAVE_WRITE_FAILED;
  }
  // A failed commit counts as a failed write, so 0 means the file was completed.
  return file.Commit() == 0 ? 0 : PCX_SAVE_WRITE_FAILED;
}
