// The toolkit's drawing interface: the screen measures and the drawing slots the toolkit
// asks of whichever display it draws its windows on. A display overrides what it provides;
// every slot has a harmless default, so a display that draws nothing is still a display.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_state.h"
#include "kits/toolkit/toolkit_types.h"

class TOOLKIT_DISPLAY {
 public:
  TOOLKIT_DISPLAY() = default;
  virtual ~TOOLKIT_DISPLAY() = default;
  TOOLKIT_DISPLAY(const TOOLKIT_DISPLAY&) = delete;
  TOOLKIT_DISPLAY& operator=(const TOOLKIT_DISPLAY&) = delete;

  // --- what the toolkit reads of its display ---
  int32_t installed = 0;                              // 1 only when the display started completely
  int32_t is_text = 0;                                // text-mode flag
  int32_t columns = 0;                                // screen width in pixels
  int32_t lines = 0;                                  // screen height in pixels
  int32_t cell_width = 0;                             // width of one text cell
  int32_t cell_height = 0;                            // height of one text cell, spaces included
  int32_t pre_space = 2, post_space = 2;              // room above and below a text line
  int32_t mini_cell_width = 0, mini_cell_height = 0;  // the toolkit's mini cells
  TOOLKIT_POINTER_IMAGE pointers[2];                  // the two pointer images

  // --- slots (inclusive rectangles; clip may be null; palette is a colour entry) ---
  // Plots every byte but 255 in its own colour.
  virtual void DrawBitmap(int32_t screen_id, int32_t left, int32_t top, int32_t width, int32_t height,
                          const uint8_t* pixels, const void* colour_map, const TOOLKIT_RECT* clip, void* bitmap_handle,
                          void* mask_handle);
  // Makes a bitmap handle (displays that draw bytes directly need none).
  virtual void MakeBitmapHandle() {}
  // Reads a bitmap handle back.
  virtual void ReadBitmapHandle() {}
  // Full ellipse for 0..360, else pie slice (fill) or arc; angles in degrees.
  virtual void DrawEllipse(int32_t screen_id, int32_t x, int32_t y, int32_t start_angle, int32_t end_angle,
                           int32_t x_radius, int32_t y_radius, const TOOLKIT_PALETTE* palette, int32_t fill,
                           int32_t xor_mode, const TOOLKIT_RECT* clip);
  // Makes an icon handle.
  virtual void MakeIconHandle() {}
  // Reads an icon handle back.
  virtual void ReadIconHandle() {}
  // A line `width` pixels thick.
  virtual void DrawLine(int32_t screen_id, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                        const TOOLKIT_PALETTE* palette, int32_t width, int32_t xor_mode, const TOOLKIT_RECT* clip);
  // Foreground (which != 0) or background colour of an entry for this screen's colours.
  virtual int32_t LookupColor(const TOOLKIT_PALETTE* palette, int32_t which) const;
  // Points are int32 x, y pairs; the outline is not closed.
  virtual void DrawPolygon(int32_t screen_id, int32_t count, const int32_t* points, const TOOLKIT_PALETTE* palette,
                           int32_t fill, int32_t xor_mode, const TOOLKIT_RECT* clip);
  // Border -1: the dotted focus frame; w >= 1: w nested frames.
  virtual void DrawRectangle(int32_t screen_id, int32_t left, int32_t top, int32_t right, int32_t bottom,
                             const TOOLKIT_PALETTE* palette, int32_t border_width, int32_t fill, int32_t xor_mode,
                             const TOOLKIT_RECT* clip);
  // Moves a rubber-band frame from the old rectangle to the new one.
  virtual void DrawXorFrame(const TOOLKIT_RECT& old_rect, const TOOLKIT_RECT& new_rect);
  // Gives the rectangle to a window, cutting it out of the windows given theirs before.
  virtual void AddScreenRegion(int32_t screen_id, int32_t left, int32_t top, int32_t right, int32_t bottom);
  // Copies a screen rectangle to a new place.
  virtual void MoveScreenRegion(const TOOLKIT_RECT& rect, int32_t new_left, int32_t new_top, int32_t screen_id);
  // Text from (x, y); hot keys are marked with "&" unless the font word has TOOLKIT_FONT_NO_HOTKEY.
  virtual void DrawText(int32_t screen_id, int32_t x, int32_t y, const char* text, const TOOLKIT_PALETTE* palette,
                        int32_t length, int32_t fill, int32_t xor_mode, const TOOLKIT_RECT* clip, int32_t font_word);
  // Cell height of the font.
  virtual int32_t MeasureTextHeight(const char* text, int32_t font_word);
  // Width of the text in the font, its hot-key marks not counted.
  virtual int32_t MeasureTextWidth(const char* text, int32_t font_word);
  // Opens a drawing bracket (the pointer images stay off the area until it closes); returns 1.
  virtual int32_t BeginDraw(int32_t screen_id, int32_t left, int32_t top, int32_t right, int32_t bottom);
  // Closes a drawing bracket; returns 1.
  virtual int32_t EndDraw(int32_t screen_id);
  // Moves pointer image 0 or 1; 0 when refused or unchanged.
  virtual int32_t MovePointer(int32_t index, int32_t left, int32_t top);
  // Sets pointer image 0 or 1 (null pixels remove it); 0 when refused.
  virtual int32_t SetPointerImage(int32_t index, int32_t left, int32_t top, int32_t width, int32_t height,
                                  const uint8_t* pixels);
};
