// The display's start and its targets: kit start, patterns, fonts, start palette, the
// screen region and line buffers; the work bitmap, the picture pages and their locks.
#include "platform/display_device.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "kits/gfx/gfx_draw.h"
#include "platform/dos_services.h"

namespace {

// Slots 8 to 14 as the display defines them: solid but for the two checkerboards.
void DefinePatterns() {
  const uint8_t solid[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  const uint8_t checker[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
  for (int32_t slot = GFX_PATTERN_FIRST_FREE; slot < GFX_PATTERN_SLOTS; ++slot)
    GfxDefinePattern(slot, (slot == 9 || slot == 12) ? checker : solid);
}

// The solid colour that toolkit colour i stands for: 256-colour screens keep white, dark
// grey and the bright colours at the top of the palette; 16-colour screens use i itself.
int32_t ToolkitColour(int32_t i, int32_t colour_count) {
  if (colour_count < 256 || i < 8) return i;
  // Without this case 15 would give 255 below.
  if (i == 15) return 246;
  return 240 + i;  // 8 -> 248, 9..14 -> 249..254
}

// Runs `body` with `port` current and the caller's port current again afterwards.
template <typename BODY>
void WithPort(GFX_PORT* port, BODY body) {
  GFX_PORT* previous = GfxGetPort();
  GfxSetPort(port);
  body();
  GfxSetPort(previous);
}

}  // namespace

// Both early returns leave installed unset. A failed kit start keeps its error number, turned
// positive (-3 becomes 3); a failed line buffer records none here.
DISPLAY_DEVICE::DISPLAY_DEVICE(int32_t device_code, int32_t keep_palette, int32_t kind) {
  const bool setup = kind == DISPLAY_KIND_SETUP;
  const int result = GfxStart(device_code == 0 ? GFX_DEVICE_VGA16 : device_code);
  if (result < 0) {
    start_error_ = -result;
    return;
  }
  // Set before the later steps, so the destructor restores text mode and stops the kit even when
  // one of them fails.
  kit_started_ = 1;
  GfxSetDisplay(GFX_DISPLAY_GRAPHICS);
  screen_port_ = GfxGetPort();
  columns = screen_port_->port_rect.right;
  lines = screen_port_->port_rect.bottom;
  colour_count = GfxMaxColour() + 1;
  GfxPenNormal();
  GfxBackColour(0);
  DefinePatterns();
  GfxTextAlign(GFX_ALIGN_LEFT, GFX_ALIGN_TOP);

  LoadFonts(setup ? DISPLAY_SETUP_FONT_COUNT : DISPLAY_FONT_COUNT);
  // Font 1 must be loaded and current here, since the text width is measured in the current font
  // and the height comes from its table entry.
  SelectScreenFont(1);
  cell_width = GfxTextWidth("M", -1);
  cell_height = fonts_[1].cell_height + pre_space + post_space + 4;

  if (!setup) {
    palette_write_buffer_ = new uint16_t[256 * 3];
    LockMemory(palette_write_buffer_, 256 * 3 * sizeof(uint16_t));
  }
  for (int32_t i = 0; i < 16; ++i) {
    const int32_t c = ToolkitColour(i, colour_count);
    colour_map_[i] = TOOLKIT_PALETTE{GFX_PATTERN_SOLID, c, c, c, c, c, c};
  }
  white_palette = &colour_map_[15];
  black_palette = &colour_map_[0];
  light_grey_palette = &colour_map_[7];
  dark_grey_palette = &colour_map_[8];
  // Must be 1 for the black palette to reach the hardware; the 0 below then holds later changes,
  // such as the fixed colours, in the shadow palette. With keep_palette set it stays 1.
  palette_live = 1;
  // The setup's 16 colours are the ones the kit's start leaves in the registers.
  if (!setup && keep_palette == 0 && colour_count <= 256) {
    const RGB_PALETTE black[256] = {};
    SetPalette(0, colour_count, black);
    palette_live = 0;
  }
  if (!setup && colour_count == 256) SetFixedColours();

  GfxClipRect(screen_port_->port_rect);
  GfxRasterMode(GFX_RASTER_REPLACE);
  GfxPenColour(0);
  GfxFillPattern(GFX_PATTERN_SOLID);
  GfxFillRect(screen_port_->port_rect);
  // Region edges are inclusive while the port's right and bottom are not: 640 columns give 0 to
  // 639.
  regions_.push_back(DISPLAY_REGION{1, 0, 0, columns - 1, lines - 1});

  if (!setup) {
    if (!MakeLineBuffer(&screen_line_, columns + 3)) return;
    screen_line_pixels = screen_line_.image + GFX_IMAGE_HEADER_SIZE;
  }
  installed = 1;
}

DISPLAY_DEVICE::~DISPLAY_DEVICE() {
  for (DISPLAY_POINTER& p : pointers) {
    delete[] p.background;
    delete[] p.scratch;
  }
  ReleaseLineBuffer(&screen_line_);
  ReleaseLineBuffer(&work_line_);
  ReleaseLineBuffer(&page_line_);
  // Kit bitmaps are given back while the kit still runs; the screen port is the kit's own and is
  // not deleted.
  if (work_bitmap_ != nullptr) GfxReleaseBitmap(work_bitmap_);
  delete work_bitmap_;
  delete work_port_;
  for (int32_t i = 0; i < page_count_; ++i) GfxReleaseBitmap(&page_bitmaps_[i]);
  delete[] page_bitmaps_;
  delete[] page_headers_;
  delete page_port_;
  delete[] palette_write_buffer_;
  for (DISPLAY_FONT_ENTRY& entry : fonts_) entry.data.reset();
  if (kit_started_) {
    GfxSetDisplay(GFX_DISPLAY_TEXT);
    GfxStop();
  }
}

bool DISPLAY_DEVICE::MakeLineBuffer(LINE_BUFFER* buffer, int32_t width) {
  const auto size = static_cast<uint32_t>(GfxImageSize(width));
  uint16_t selector = 0;
  auto* image = static_cast<uint8_t*>(AllocDosMemory(size, &selector));
  // Recorded before the heap fallback replaces the null, because ReleaseLineBuffer picks the way
  // of freeing by it.
  buffer->in_dos_memory = image != nullptr;
  if (image == nullptr) image = new (std::nothrow) uint8_t[size];
  if (image == nullptr) return false;
  std::memset(image, 0, size);
  LockMemory(image, size);
  // Comes after the clearing, which would wipe the header out.
  GfxMakeImageHeader(width, image);
  // Filled in only on success, so the image stays null after a failure and a release does nothing.
  buffer->image = image;
  buffer->capacity = width;
  buffer->selector = selector;
  return true;
}

void DISPLAY_DEVICE::ReleaseLineBuffer(LINE_BUFFER* buffer) {
  if (buffer->image == nullptr) return;
  if (buffer->in_dos_memory) {
    FreeDosMemory(buffer->selector);
  } else {
    delete[] buffer->image;
  }
  *buffer = LINE_BUFFER{};
}

int32_t DISPLAY_DEVICE::CreateWorkBitmap() {
  // Once the bitmap record exists, even after a failed try, another call returns -1; the
  // destructor frees what was made.
  if (screen_port_ == nullptr || work_bitmap_ != nullptr) return -1;
  work_bitmap_ = new (std::nothrow) GFX_BITMAP{};
  work_port_ = new (std::nothrow) GFX_PORT{};
  if (work_bitmap_ == nullptr || work_port_ == nullptr) return -1;
  LockMemory(work_bitmap_, sizeof(GFX_BITMAP));
  LockMemory(work_port_, sizeof(GFX_PORT));
  const GFX_BITMAP& screen = *screen_port_->bitmap;
  work_bitmap_->width = screen.width;
  work_bitmap_->height = screen.height;
  work_bitmap_->bits_per_pixel = screen.bits_per_pixel;
  work_bitmap_->planes = screen.planes;
  if (GfxCompleteMemoryBitmap(work_bitmap_, GFX_DEVICE_MEMORY) != 0) return -2;
  // The row table and pixels are there only once the bitmap is completed, so they are locked here.
  // The pixel size assumes one byte each: 640 by 480 gives 307200.
  LockMemory(work_bitmap_->rows, static_cast<uint32_t>(sizeof(uint8_t*) * static_cast<size_t>(screen.height)));
  LockMemory(work_bitmap_->pixels, static_cast<uint32_t>(screen.width * screen.height));
  GfxPortInit(work_port_, work_bitmap_);
  // The kit's setters act on the current port, hence the switch; the caller's port is back before
  // the line buffer is made.
  WithPort(work_port_, [&] {
    GfxPortSize(columns, lines);
    GfxRasterMode(GFX_RASTER_REPLACE);
    GfxPenPattern(GFX_PATTERN_SOLID);
    GfxTextAlign(GFX_ALIGN_LEFT, GFX_ALIGN_TOP);
  });
  if (!MakeLineBuffer(&work_line_, columns + 3)) return -3;
  work_line_pixels = work_line_.image + GFX_IMAGE_HEADER_SIZE;
  // The font is chosen with the work port current; on success the screen port is left current,
  // whichever was current before.
  GfxSetPort(work_port_);
  SelectWorkFont(0);
  SelectScreen();
  return 0;
}

int32_t DISPLAY_DEVICE::CreatePages(int32_t count, PAGE_SPEC* specs) {
  if (screen_port_ == nullptr || page_bitmaps_ != nullptr || count <= 0 || specs == nullptr) return -1;
  page_bitmaps_ = new (std::nothrow) GFX_BITMAP[static_cast<size_t>(count)]();
  page_headers_ = new (std::nothrow) uint8_t[static_cast<size_t>(count)][GFX_IMAGE_HEADER_SIZE];
  page_port_ = new (std::nothrow) GFX_PORT{};
  if (page_bitmaps_ == nullptr || page_headers_ == nullptr || page_port_ == nullptr) return -1;
  LockMemory(page_bitmaps_, static_cast<uint32_t>(sizeof(GFX_BITMAP) * static_cast<size_t>(count)));
  LockMemory(page_headers_, static_cast<uint32_t>(GFX_IMAGE_HEADER_SIZE * count));
  LockMemory(page_port_, sizeof(GFX_PORT));
  // The caller's table is kept, not copied, and LockPage and UnlockPage change the lock count in
  // it.
  page_specs_ = specs;
  int32_t widest = 0;
  for (int32_t i = 0; i < count; ++i) {
    GFX_BITMAP& b = page_bitmaps_[i];
    b = GFX_BITMAP{};
    b.width = specs[i].width;
    b.height = specs[i].height;
    b.bits_per_pixel = screen_port_->bitmap->bits_per_pixel;
    b.planes = screen_port_->bitmap->planes;
    if (GfxCompleteMemoryBitmap(&b, GFX_DEVICE_MEMORY) != 0) return -2;
    // Raised after each completed page: if the third of five is refused it stays 2, and the
    // destructor releases just those two.
    page_count_ = i + 1;
    // A count of -1 marks a page locked for good; LockPage then leaves page 0 alone.
    if (specs[i].lock_count == -1) {
      LockMemory(b.rows, static_cast<uint32_t>(sizeof(uint8_t*) * static_cast<size_t>(b.height)));
      LockMemory(b.pixels, static_cast<uint32_t>(b.width * b.height));
    }
    // One line buffer serves all the pages, so it must fit the widest: widths 320 and 640 give
    // room for 643.
    widest = std::max(widest, b.width);
  }
  GfxPortInit(page_port_, &page_bitmaps_[0]);
  AttachPage(0);
  WithPort(page_port_, [&] {
    GfxRasterMode(GFX_RASTER_REPLACE);
    GfxPenPattern(GFX_PATTERN_SOLID);
    GfxTextAlign(GFX_ALIGN_LEFT, GFX_ALIGN_TOP);
  });
  if (!MakeLineBuffer(&page_line_, widest + 3)) return -3;
  page_line_pixels = page_line_.image + GFX_IMAGE_HEADER_SIZE;
  for (int32_t i = 0; i < count; ++i) GfxMakeImageHeader(page_bitmaps_[i].width, page_headers_[i]);
  // The first attach found no line buffer to write to, so page 0's header is copied here over the
  // one made for widest + 3.
  std::memcpy(page_line_.image, page_headers_[0], GFX_IMAGE_HEADER_SIZE);
  GfxSetPort(page_port_);
  SelectPageFont(0);
  SelectScreen();
  return 0;
}

void DISPLAY_DEVICE::SelectScreen() { GfxSetPort(screen_port_); }

// Needs CreateWorkBitmap first; until then the port is null.
void DISPLAY_DEVICE::SelectWorkBitmap() { GfxSetPort(work_port_); }

void DISPLAY_DEVICE::SelectPage(int32_t n) {
  // A number outside the pages changes nothing, so the page attached before becomes the target.
  AttachPage(n);
  GfxSetPort(page_port_);
}

void DISPLAY_DEVICE::EndPage() {
  AttachPage(0);
  SelectScreen();
}

void DISPLAY_DEVICE::AttachPage(int32_t n) {
  if (page_port_ == nullptr || n < 0 || n >= page_count_) return;
  GFX_BITMAP* page = &page_bitmaps_[n];
  attached_page_ = n;
  page_width = page->width;
  page_height = page->height;
  page_port_->bitmap = page;
  page_port_->port_rect = GFX_RECT{0, 0, page->width, page->height};
  page_port_->clip = page_port_->port_rect;
  // The shared line buffer takes the page's header, so its width matches the attached page.
  // CreatePages attaches page 0 once before the buffer exists, hence the test.
  if (page_line_.image != nullptr) std::memcpy(page_line_.image, page_headers_[n], GFX_IMAGE_HEADER_SIZE);
}

void DISPLAY_DEVICE::ClipWorkBitmap(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  // The bounds come in inclusive and the port's clip excludes right and bottom: 0 to 319 becomes 0
  // to 320.
  if (work_port_ != nullptr) work_port_->clip = GFX_RECT{left, top, right + 1, bottom + 1};
}

void DISPLAY_DEVICE::ClipPage(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (page_port_ != nullptr) page_port_->clip = GFX_RECT{left, top, right + 1, bottom + 1};
}

void DISPLAY_DEVICE::UnclipPage() {
  if (page_port_ != nullptr) page_port_->clip = GFX_RECT{0, 0, page_width, page_height};
}

void DISPLAY_DEVICE::LockPage(int32_t n) {
  // The -1 test also keeps the marker intact: counting up from it would give 0, the count of a
  // page that is not locked.
  if (g_program.lock_cast != 1 || n != 0 || page_count_ == 0 || page_specs_[0].lock_count == -1) return;
  const GFX_BITMAP& b = page_bitmaps_[0];
  LockMemory(b.rows, static_cast<uint32_t>(sizeof(uint8_t*) * static_cast<size_t>(b.height)));
  LockMemory(b.pixels, static_cast<uint32_t>(b.width * b.height));
  // Calls nest: each locks the ranges again and raises the count, to be matched by one UnlockPage.
  ++page_specs_[0].lock_count;
}

void DISPLAY_DEVICE::UnlockPage(int32_t n) {
  // An unlock without a lock would unbalance the count and unlock an unlocked range.
  if (g_program.lock_cast != 1 || n != 0 || page_count_ == 0 || page_specs_[0].lock_count <= 0) return;
  const GFX_BITMAP& b = page_bitmaps_[0];
  // Address and size must be the ones LockPage used, so the page's bitmap must not change in
  // between.
  UnlockMemory(b.rows, static_cast<uint32_t>(sizeof(uint8_t*) * static_cast<size_t>(b.height)));
  UnlockMemory(b.pixels, static_cast<uint32_t>(b.width * b.height));
  --page_specs_[0].lock_count;
}

int32_t DISPLAY_DEVICE::PageLockCount(int32_t n) const {
  // Gives -1 for a page locked for good, and 0 also for a number outside the pages.
  return (n >= 0 && n < page_count_) ? page_specs_[n].lock_count : 0;
}

GFX_BITMAP* DISPLAY_DEVICE::PageBitmap(int32_t n) { return (n >= 0 && n < page_count_) ? &page_bitmaps_[n] : nullptr; }
