// The display device: the one graphics display of the program, with its three drawing
// targets (screen, work bitmap, picture pages), shadow palette, font table, region list,
// software pointer images, the toolkit's drawing slots and the program's own drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kits/gfx/gfx_bitmap.h"
#include "kits/gfx/gfx_port.h"
#include "kits/gfx/gfx_text.h"
#include "kits/toolkit/toolkit_display.h"
#include "platform/display_types.h"
#include "platform/program_state.h"

// One entry of the font table.
struct DISPLAY_FONT_ENTRY {
  std::unique_ptr<uint8_t[]> data;  // the whole .TWF entry, null until loaded
  const char* name;                 // entry name in the font container (null: none)
  int32_t size;                     // load mark at start, then the entry's size
  int32_t cell_width, cell_height;
  GFX_FONT font;  // the kit's reading of the data
};

// What a display is built for: the game's full display, or the setup program's smaller copy.
enum : int32_t {
  DISPLAY_KIND_GAME = 0,
  DISPLAY_KIND_SETUP = 1,
};
// Fonts the setup program's display loads (entries 0 to 2 of the table).
constexpr int32_t DISPLAY_SETUP_FONT_COUNT = 3;

class DISPLAY_DEVICE : public TOOLKIT_DISPLAY {
 public:
  // Starts the kit on a device code (0 means 3139); see installed and StartError(). The
  // setup program's kind (DISPLAY_KIND_SETUP) writes no palette, keeps no screen line buffer
  // and loads fonts 0 to 2 only.
  DISPLAY_DEVICE(int32_t device_code, int32_t keep_palette, int32_t kind = DISPLAY_KIND_GAME);
  // Back to text mode, fonts freed, kit stopped (when installed).
  ~DISPLAY_DEVICE() override;
  DISPLAY_DEVICE(const DISPLAY_DEVICE&) = delete;
  DISPLAY_DEVICE& operator=(const DISPLAY_DEVICE&) = delete;

  // The toolkit's fields (TOOLKIT_DISPLAY) as the constructor sets them: installed only when
  // the whole start succeeded, is_text 0, the cell width that of "M" in font 1, the cell
  // height font 1's + pre-space + post-space + 4.

  // --- own fields ---
  int32_t colour_count = 0;                             // largest colour value + 1
  const TOOLKIT_PALETTE* white_palette = nullptr;       // colour-map entry 15 (246)
  const TOOLKIT_PALETTE* black_palette = nullptr;       // colour-map entry 0 (0)
  const TOOLKIT_PALETTE* light_grey_palette = nullptr;  // colour-map entry 7 (7)
  const TOOLKIT_PALETTE* dark_grey_palette = nullptr;   // colour-map entry 8 (248)
  int32_t palette_live = 0;                             // 1: palette writes reach the hardware
  uint8_t* screen_line_pixels = nullptr;                // pixels of the screen line buffer
  uint8_t* work_line_pixels = nullptr;                  // pixels of the work line buffer
  uint8_t* page_line_pixels = nullptr;                  // pixels of the page line buffer
  int32_t page_width = 0, page_height = 0;              // size of the attached page

  // Start error number (0 until a start failure).
  int32_t StartError() const { return start_error_; }
  // The toolkit colour map (16 entries; colour-count dependent).
  const TOOLKIT_PALETTE* ColourMap() const { return colour_map_; }

  // --- targets and pages ---
  // 0, -1 no memory for record or port, -2 the kit refused the bitmap, -3 no line buffer.
  int32_t CreateWorkBitmap();
  // 0, -1 no memory for records, headers or port, -2 a page refused, -3 no line buffer.
  // The table must live as long as the display.
  int32_t CreatePages(int32_t count, PAGE_SPEC* specs);
  // Makes the screen port current.
  void SelectScreen();
  // Makes the work port current.
  void SelectWorkBitmap();
  // Makes the page port current with page n attached.
  void SelectPage(int32_t n);
  // Attaches page 0 and makes the screen current.
  void EndPage();
  // Attaches page n (size fields, port size, whole-page clip, line header).
  void AttachPage(int32_t n);
  // Clip of the work port (inclusive); the current port stays.
  void ClipWorkBitmap(int32_t left, int32_t top, int32_t right, int32_t bottom);
  // Clip of the page port (inclusive); lost at the next attach.
  void ClipPage(int32_t left, int32_t top, int32_t right, int32_t bottom);
  // Page clip back to the whole attached page.
  void UnclipPage();
  // Locks page 0 in memory (with the lock-cast switch only; not pages locked for good).
  void LockPage(int32_t n);
  // Unlocks page 0 again; an unlock at count 0 does nothing, so the count never goes below 0.
  void UnlockPage(int32_t n);
  // Lock count of page n (tests and diagnostics).
  int32_t PageLockCount(int32_t n) const;
  // The bitmap of page n (null outside the pages).
  GFX_BITMAP* PageBitmap(int32_t n);
  // The work bitmap (null before CreateWorkBitmap).
  GFX_BITMAP* WorkBitmap() { return work_bitmap_; }
  // The screen port (the kit's default port).
  GFX_PORT* ScreenPort() { return screen_port_; }
  // The work port.
  GFX_PORT* WorkPort() { return work_port_; }
  // The page port.
  GFX_PORT* PagePort() { return page_port_; }

  // --- palette ---
  // Copies entries into the shadow palette; to the hardware too while the palette is live.
  void SetPalette(int32_t first, int32_t n, const RGB_PALETTE* colours);
  // Reads entries back from the hardware.
  void GetPalette(int32_t first, int32_t n, RGB_PALETTE* colours);
  // Holds later palette changes in the shadow palette until the next fade.
  void HoldPalette();
  // Direction -1 to black, 1 from black, 0 to `target`; 50 ms between steps.
  void FadePalette(int32_t direction, int32_t steps, int32_t first, int32_t n, const RGB_PALETTE* target);
  // Direction -1: the last entry moves to first; else the first moves to the end.
  void RotatePalette(int32_t first, int32_t n, int32_t direction);
  // Colours 0 to 9 and 246 to 255 (256-colour screens only).
  void SetFixedColours();
  // The shadow palette (256 entries).
  const RGB_PALETTE* ShadowPalette() const { return shadow_; }

  // --- fonts ---
  // Font of the screen port (the first selection always takes font 1 and fills CharWidths).
  void SelectScreenFont(int32_t font_word);
  // Font of the work port.
  void SelectWorkFont(int32_t font_word);
  // Font of the page port.
  void SelectPageFont(int32_t font_word);
  // Current font numbers of the screen, work and page targets (-1 before the first).
  int32_t CurrentFont(int32_t target) const { return current_font_[target]; }
  // The advance of every code in font 1.
  const int8_t* CharWidths() const { return char_widths_; }
  // The font table.
  const DISPLAY_FONT_ENTRY& FontEntry(int32_t n) const { return fonts_[n]; }

  // --- toolkit slots (TOOLKIT_DISPLAY; inclusive rectangles; clip may be null) ---
  // Plots every byte but 255 in its own colour.
  void DrawBitmap(int32_t screen_id, int32_t left, int32_t top, int32_t width, int32_t height, const uint8_t* pixels,
                  const void* colour_map, const TOOLKIT_RECT* clip, void* bitmap_handle, void* mask_handle) override;
  // Bitmap handles are not used on this display.
  void MakeBitmapHandle() override {}
  // Bitmap handles are not used on this display.
  void ReadBitmapHandle() override {}
  // Full ellipse for 0..360, else pie slice (fill) or arc; angles in degrees.
  void DrawEllipse(int32_t screen_id, int32_t x, int32_t y, int32_t start_angle, int32_t end_angle, int32_t x_radius,
                   int32_t y_radius, const TOOLKIT_PALETTE* palette, int32_t fill, int32_t xor_mode,
                   const TOOLKIT_RECT* clip) override;
  // Icon handles are not used on this display.
  void MakeIconHandle() override {}
  // Icon handles are not used on this display.
  void ReadIconHandle() override {}
  // A line `width` pixels thick, thickened across its direction.
  void DrawLine(int32_t screen_id, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TOOLKIT_PALETTE* palette,
                int32_t width, int32_t xor_mode, const TOOLKIT_RECT* clip) override;
  // Foreground (which != 0) or background colour of an entry for this screen's colours.
  int32_t LookupColor(const TOOLKIT_PALETTE* palette, int32_t which) const override;
  // Points are int32 x, y pairs; the outline is not closed.
  void DrawPolygon(int32_t screen_id, int32_t count, const int32_t* points, const TOOLKIT_PALETTE* palette,
                   int32_t fill, int32_t xor_mode, const TOOLKIT_RECT* clip) override;
  // Border -1: the dotted focus frame; w >= 1: w nested frames.
  void DrawRectangle(int32_t screen_id, int32_t left, int32_t top, int32_t right, int32_t bottom,
                     const TOOLKIT_PALETTE* palette, int32_t border_width, int32_t fill, int32_t xor_mode,
                     const TOOLKIT_RECT* clip) override;
  // Moves a rubber-band frame: XOR of the old outline, then of the new one.
  void DrawXorFrame(const TOOLKIT_RECT& old_rect, const TOOLKIT_RECT& new_rect) override;
  // Gives the rectangle to a window, cutting it out of the regions listed before.
  void AddScreenRegion(int32_t screen_id, int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  // Copies a screen rectangle to a new place.
  void MoveScreenRegion(const TOOLKIT_RECT& rect, int32_t new_left, int32_t new_top, int32_t screen_id) override;
  // Hot keys are marked with "&" (or the buttons' "~"); a doubled mark draws one.
  void DrawText(int32_t screen_id, int32_t x, int32_t y, const char* text, const TOOLKIT_PALETTE* palette,
                int32_t length, int32_t fill, int32_t xor_mode, const TOOLKIT_RECT* clip, int32_t font_word) override;
  // The font table's cell height of the font.
  int32_t MeasureTextHeight(const char* text, int32_t font_word) override;
  // Width of the text, less one mark when it holds hot-key marks.
  int32_t MeasureTextWidth(const char* text, int32_t font_word) override;
  // Opens a drawing bracket (the outermost takes the pointers off the area); returns 1.
  int32_t BeginDraw(int32_t screen_id, int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  // Closes a bracket (the outermost puts the pointers back); returns 1.
  int32_t EndDraw(int32_t screen_id) override;
  // Moves pointer image 0 or 1 without flicker; 0 when refused or unchanged.
  int32_t MovePointer(int32_t index, int32_t left, int32_t top) override;
  // Sets pointer image 0 or 1 (null pixels remove it); 0 while the pointers are busy.
  int32_t SetPointerImage(int32_t index, int32_t left, int32_t top, int32_t width, int32_t height,
                          const uint8_t* pixels) override;
  // The region list, in order.
  const std::vector<DISPLAY_REGION>& Regions() const { return regions_; }
  // Nesting counter of the drawing brackets (0 outside, negative inside).
  int32_t BracketDepth() const { return bracket_depth_; }

  // --- program drawing on the current target (inclusive rectangles) ---
  // Pen colour.
  void SetColour(int32_t colour);
  // Pen of n x n pixels.
  void SetPenSize(int32_t n);
  // Raster mode (GFX_RASTER_).
  void SetRasterMode(int32_t mode);
  // A line with the pen.
  void DrawLineSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Filled box, or its outline with the right and bottom edges one pixel inside.
  void DrawBox(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t fill);
  // As DrawBox, the outline on the right and bottom edges.
  void DrawBoxInclusive(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t fill);
  // Mode 0 open lines, 1 general polygon, 2 convex polygon.
  void DrawFigure(int32_t count, const GFX_POINT* points, int32_t mode);
  // As DrawFigure with the non-convex polygon shape for mode 1.
  void DrawFigureShaped(int32_t count, const GFX_POINT* points, int32_t mode);
  // Polygon in a fill pattern; a negative back colour leaves the pattern's holes untouched.
  void FillFigurePattern(int32_t count, const GFX_POINT* points, int32_t mode, int32_t pattern, int32_t back_colour,
                         int32_t origin_x, int32_t origin_y);
  // Transparent text in the work font with its cell top at (x, y + 2).
  void DrawWorkText(int32_t x, int32_t y, const char* text, int32_t font_word);
  // Transparent text in the page font with its cell top at (x, y + 2).
  void DrawPageText(int32_t x, int32_t y, const char* text, int32_t font_word);
  // As MeasureTextWidth, in the page font.
  int32_t PageTextWidth(const char* text, int32_t font_word);
  // Reads `count` pixels of row y from x into the screen line buffer.
  void GetScreenLine(int32_t x, int32_t y, int32_t count);
  // Reads into the work line buffer.
  void GetWorkLine(int32_t x, int32_t y, int32_t count);
  // Reads into the page line buffer.
  void GetPageLine(int32_t x, int32_t y, int32_t count);
  // Writes `count` pixels from the work line buffer to row y from x.
  void PutWorkLine(int32_t x, int32_t y, int32_t count);
  // Writes from the page line buffer, clipped to the target, so nothing leaves a page.
  void PutPageLine(int32_t x, int32_t y, int32_t count);
  // Colour of a work-bitmap pixel.
  int32_t GetWorkPixel(int32_t x, int32_t y);
  // Colour of a pixel of page n (page 0 attached afterwards).
  int32_t GetPagePixel(int32_t page, int32_t x, int32_t y);
  // Points are int32 pairs, at most 32; the bounding rectangle excludes right and bottom.
  int32_t PointInPolygon(int32_t x, int32_t y, int32_t count, const int32_t* points, int32_t left, int32_t top,
                         int32_t right, int32_t bottom, int32_t dx, int32_t dy);
  // Work bitmap to the screen, only into the window's own regions.
  void CopyWorkToScreen(int32_t screen_id, int32_t left, int32_t top, int32_t right, int32_t bottom,
                        const TOOLKIT_RECT* clip);
  // Work bitmap to the screen, limited to the clip when given.
  void CopyWorkToScreenDirect(int32_t left, int32_t top, int32_t right, int32_t bottom, const TOOLKIT_RECT* clip);
  // Within page n, from the source point onto the destination with a raster mode.
  void CopyPageArea(int32_t page, int32_t source_x, int32_t source_y, int32_t reserved, int32_t left, int32_t top,
                    int32_t right, int32_t bottom, int32_t mode);
  // Page n to the work bitmap in the work port's mode and clip.
  void CopyPageToWork(int32_t page, int32_t source_x, int32_t source_y, int32_t reserved, int32_t left, int32_t top,
                      int32_t right, int32_t bottom);
  // Work bitmap to page n in the page port's mode and clip.
  void CopyWorkToPage(int32_t page, int32_t source_x, int32_t source_y, int32_t reserved, int32_t left, int32_t top,
                      int32_t right, int32_t bottom);
  // Sprite through its mask (AND of the mask, then OR of the sprite) into the work bitmap.
  void CopyPageToWorkMasked(int32_t page, int32_t source_x, int32_t source_y, int32_t reserved, int32_t left,
                            int32_t top, int32_t right, int32_t bottom, int32_t mask_x, int32_t mask_y);
  // Sprite painted where mask A is set and mask B clear, through a scratch place of page n.
  void ComposePageToWork(int32_t page, int32_t source_x, int32_t source_y, int32_t reserved, int32_t left, int32_t top,
                         int32_t right, int32_t bottom, int32_t mask_a_x, int32_t mask_a_y, int32_t mask_b_x,
                         int32_t mask_b_y, int32_t scratch_x, int32_t scratch_y);

 private:
  // A one-row kit image with room for `width` pixels.
  struct LINE_BUFFER {
    uint8_t* image = nullptr;
    int32_t capacity = 0;
    uint16_t selector = 0;
    bool in_dos_memory = false;
  };

  bool MakeLineBuffer(LINE_BUFFER* buffer, int32_t width);
  void ReleaseLineBuffer(LINE_BUFFER* buffer);
  void WriteHardware(int32_t first, int32_t n, const RGB_PALETTE* colours);
  void LoadFonts(int32_t count);
  void SelectFont(int32_t target, GFX_PORT* port, int32_t font_word);
  void ReadLine(LINE_BUFFER& buffer, int32_t x, int32_t y, int32_t count);
  void WriteLine(LINE_BUFFER& buffer, int32_t x, int32_t y, int32_t count);
  void AttachForCopy(int32_t page);
  void DetachAfterCopy(int32_t page);
  void TakeOff(int32_t index);
  void PutBack(int32_t index);
  bool PointerOverlaps(int32_t index, const TOOLKIT_RECT& area) const;
  bool ClipExtent(TOOLKIT_RECT* extent, const TOOLKIT_RECT* clip) const;
  template <typename DRAW>
  void ForEachRegion(int32_t screen_id, TOOLKIT_RECT extent, const TOOLKIT_RECT* clip, const TOOLKIT_PALETTE* palette,
                     int32_t xor_mode, DRAW draw);
  void SetToolkitColours(const TOOLKIT_PALETTE* palette, int32_t xor_mode);

  int32_t start_error_ = 0;
  int32_t kit_started_ = 0;
  GFX_PORT* screen_port_ = nullptr;
  GFX_BITMAP* work_bitmap_ = nullptr;
  GFX_PORT* work_port_ = nullptr;
  GFX_PORT* page_port_ = nullptr;
  GFX_BITMAP* page_bitmaps_ = nullptr;
  uint8_t (*page_headers_)[GFX_IMAGE_HEADER_SIZE] = nullptr;
  PAGE_SPEC* page_specs_ = nullptr;
  int32_t page_count_ = 0;
  int32_t attached_page_ = 0;
  RGB_PALETTE shadow_[256] = {};
  uint16_t* palette_write_buffer_ = nullptr;
  TOOLKIT_PALETTE colour_map_[16] = {};
  LINE_BUFFER screen_line_, work_line_, page_line_;
  int32_t current_font_[3] = {-1, -1, -1};
  DISPLAY_FONT_ENTRY fonts_[DISPLAY_FONT_COUNT];
  int8_t char_widths_[256] = {};
  std::vector<DISPLAY_REGION> regions_;
  int32_t bracket_depth_ = 0;
  TOOLKIT_RECT bracket_area_ = {0, 0, -1, -1};
  int32_t pointer_busy_ = 0;
  int32_t last_pattern_ = -1, last_background_ = -1, last_foreground_ = -1;
};

// Target numbers of CurrentFont.
enum : int32_t { DISPLAY_TARGET_SCREEN = 0, DISPLAY_TARGET_WORK = 1, DISPLAY_TARGET_PAGE = 2 };
