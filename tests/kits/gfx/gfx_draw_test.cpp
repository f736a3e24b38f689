// The kit's bitmaps, ports, raster modes, lines, rectangles, pixels, row images, block copies
// and palette registers, pixel for pixel on small memory bitmaps.
#include "kits/gfx/gfx_draw.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "gfx_fixture.h"
#include "kits/gfx/gfx_palette.h"
#include "kits/host/headless/headless_backend.h"

namespace {

// Draws on small bitmaps in memory and compares the result pixel by pixel, mostly as a text
// picture in which a dot is colour 0 and # is colour 1. Drawing goes through a current port that
// holds the pen, clip, pattern and raster mode, and building a canvas makes its port the current
// one. The start and palette tests need a host instead, so they install a headless one and put the
// previous host back at the end.
TEST(GfxBitmapTest, MemoryBitmapRefusesBadLayouts) {
  struct CASE {
    // Each refused row spoils one value of an otherwise good layout: a zero width, a negative
    // height, 4 bits per pixel, two planes, device 0 or a width of 5000.
    int w, h, bpp, planes, device, want;
  } cases[] = {
      {640, 1391, 8, 1, 1, 0}, {0, 10, 8, 1, 1, -1},  {10, -1, 8, 1, 1, -1},   {10, 10, 4, 1, 1, -1},
      {10, 10, 8, 2, 1, -1},   {10, 10, 8, 1, 0, -1}, {5000, 10, 8, 1, 1, -1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " bpp " << c.bpp << " planes " << c.planes);
    GFX_BITMAP b = {};
    b.width = c.w;
    b.height = c.h;
    b.bits_per_pixel = c.bpp;
    b.planes = c.planes;
    EXPECT_EQ(GfxCompleteMemoryBitmap(&b, c.device), c.want);
    if (c.want == 0) {
      // Rows follow each other without padding, so for 640 by 1391 the last row starts 1390 * 640
      // = 889600 bytes after the first.
      EXPECT_EQ(b.rows[c.h - 1] - b.rows[0], (c.h - 1) * c.w);
      EXPECT_EQ(b.rows[c.h - 1][c.w - 1], 0);
    }
    // Release runs for refused bitmaps too, so it has to cope with one that was never completed.
    GfxReleaseBitmap(&b);
  }
}

TEST(GfxBitmapTest, StartGivesScreenAndColourCountByDevice) {
  HOST_SETTINGS settings;
  settings.backend = "headless";
  auto previous = HostReplace(std::make_unique<HEADLESS_BACKEND>(settings, std::vector<SCRIPT_ACTION>{}));
  struct CASE {
    int code, start, max_colour;
  } cases[] = {{0, 0, 15}, {3139, 0, 15}, {0x113, 0, 255}, {0x2114, 0, 255}, {0x999, GFX_ERR_UNKNOWN_DEVICE, -1}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_EQ(GfxStart(c.code), c.start);
    // After a refused start there is no screen to look at or stop, so the -1 in the last row is
    // not compared with anything.
    if (c.start != 0) continue;
    EXPECT_EQ(GfxMaxColour(), c.max_colour);
    ASSERT_NE(GfxScreenBitmap(), nullptr);
    EXPECT_EQ(GfxScreenBitmap()->width, 640);
    EXPECT_EQ(GfxGetPort(), GfxDefaultPort());
    // The right and bottom edges of a rectangle lie outside it, hence 640 and 480 and not 639 and
    // 479.
    EXPECT_EQ(GfxDefaultPort()->port_rect.right, 640);
    EXPECT_EQ(GfxDefaultPort()->port_rect.bottom, 480);
    GfxStop();
  }
  EXPECT_EQ(GfxDetectDevice(0x1B14), 1);
  HostReplace(std::move(previous));
}

TEST(GfxRasterTest, ModesCombinePenWithDestination) {
  struct CASE {
    int mode;
    // d is the pixel before drawing and s the pen. Mode 2 gives 0x0F ^ 0x3C = 0x33, mode 7 gives
    // 0x0F & 0x3C = 0x0C, and mode 11 inverts the destination first: 0xF0 & 0x3C = 0x30.
    uint8_t d, s, want;
  } cases[] = {
      {0, 0x0F, 0x3C, 0x3C},        {1, 0x0F, 0x30, 0x3F},  {2, 0x0F, 0x3C, 0x33},  {7, 0x0F, 0x3C, 0x0C},
      {9, 0x0F, 0x30, 0xF0 | 0x30}, {11, 0x0F, 0x3C, 0x30}, {16, 0x0F, 0x3C, 0x3C},
  };
  GFX_TEST_CANVAS canvas(2, 1);
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.mode);
    canvas.Bitmap().rows[0][0] = c.d;
    GfxRasterMode(c.mode);
    GfxPenColour(c.s);
    GfxSetPixel(0, 0);
    EXPECT_EQ(canvas.At(0, 0), c.want);
  }
}

TEST(GfxLineTest, PenSizeAndClipShapeTheLine) {
  GFX_TEST_CANVAS canvas(8, 6);
  GfxPenColour(1);
  // Both end points are drawn: six pixels for x 0 to 5, two on each of the three rows.
  GfxLine(0, 0, 5, 2);
  GfxPenSize(2, 2);
  // The pen extends right and down from each point, so the line at y 4 also fills row 5. The clip
  // excludes column 7, which leaves columns 5 and 6.
  GfxClipRect(GFX_RECT{0, 0, 7, 6});
  GfxLine(5, 4, 8, 4);  // the pen's right column reaches the clip and stops
  EXPECT_EQ(canvas.Picture(),
            "##......\n"
            "..##....\n"
            "....##..\n"
            "........\n"
            ".....##.\n"
            ".....##.\n");
  GFX_TEST_CANVAS far(4, 2);
  GfxPenColour(1);
  GfxLine(-2147483647, 1, 2147483647, 1);  // far ends: no overflow, no endless walk
  // This line lies wholly outside the bitmap and must leave no mark.
  GfxLine(-100000, -100000, -90000, -50000);
  EXPECT_EQ(far.Picture(), "....\n####\n");
}

TEST(GfxRectTest, FillExcludesRightAndBottomAndFrameLiesInside) {
  GFX_TEST_CANVAS canvas(7, 6);
  GfxPenColour(1);
  GfxFillRect(GFX_RECT{1, 1, 3, 3});
  GfxPenColour(2);
  // The frame covers columns 3 to 6 and rows 0 to 4. It starts where the filled square's excluded
  // right edge lies, so the two touch without overlapping.
  GfxFrameRect(GFX_RECT{3, 0, 7, 5});
  EXPECT_EQ(canvas.Picture(),
            "...2222\n"
            ".##2..2\n"
            ".##2..2\n"
            "...2..2\n"
            "...2222\n"
            ".......\n");
}

TEST(GfxRectTest, PatternFollowsOriginAndTransparentModeKeepsHoles) {
  GFX_TEST_CANVAS canvas(4, 2);
  // The old 5 must vanish: in the default mode the holes of the pattern are painted in the
  // background colour, so this pixel becomes 2.
  canvas.Bitmap().rows[0][0] = 5;
  GfxPenColour(1);
  GfxBackColour(2);
  GfxFillPattern(GFX_PATTERN_HALFTONE);
  GfxPatternOrigin(1, 0);
  GfxFillRect(GFX_RECT{0, 0, 4, 1});
  // In this mode the holes leave the pixels alone, so row 1 shows 0 there and not the background's
  // 2.
  GfxRasterMode(GFX_RASTER_TRANSPARENT);
  GfxFillRect(GFX_RECT{0, 1, 4, 2});
  EXPECT_EQ(canvas.Picture(), "2#2#\n#.#.\n");
}

TEST(GfxPatternTest, KitSlotsCannotBeRedefined) {
  const uint8_t rows[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(GfxDefinePattern(7, rows), -1);
  EXPECT_EQ(GfxDefinePattern(15, rows), -1);
  EXPECT_EQ(GfxDefinePattern(8, rows), 0);
  EXPECT_EQ(GfxPatternRows(8)[7], 8);
  EXPECT_EQ(GfxPatternRows(1)[0], 0xFF);
}

TEST(GfxImageRowTest, RowImageCarriesHeaderAndClipsOnWrite) {
  GFX_TEST_CANVAS canvas(6, 2);
  // Every pixel holds its column plus one, so a shifted copy can be read off the picture.
  for (int x = 0; x < 6; ++x) canvas.Bitmap().rows[0][x] = static_cast<uint8_t>(x + 1);
  uint8_t image[GFX_IMAGE_HEADER_SIZE + 8];
  // Reading starts one column left of the bitmap. The first pixel of the image is therefore 0, the
  // second is column 0 with value 1, and the eighth is column 6, again outside. The result counts
  // header and pixels.
  EXPECT_EQ(GfxReadImageRow(-1, 0, 8, image), GFX_IMAGE_HEADER_SIZE + 8);
  const uint8_t header[12] = {8, 0, 1, 0, 0, 0, 8, 0, 8, 0, 1, 0};
  EXPECT_EQ(std::memcmp(image, header, 12), 0);
  EXPECT_EQ(image[12], 0);  // outside the bitmap
  EXPECT_EQ(image[13], 1);
  EXPECT_EQ(image[19], 0);
  GfxClipRect(GFX_RECT{0, 0, 4, 2});
  // The first two pixels fall left of the bitmap, so the third, value 2, lands in column 0. The
  // clip ends the row after 5 in column 3.
  GfxWriteImageRow(-2, 1, image);
  EXPECT_EQ(canvas.Picture(0, 1, 6, 2), "2345..\n");
}

TEST(GfxCopyTest, CopiesThroughClipWithModeAndOverlap) {
  GFX_TEST_CANVAS canvas(6, 4);
  for (int x = 0; x < 4; ++x) canvas.Bitmap().rows[0][x] = static_cast<uint8_t>(x + 1);
  // An overlapping move to the right within one bitmap reads the source before writing.
  GfxCopyBits(canvas.Bitmap(), GFX_RECT{0, 0, 4, 1}, 1, 0, GFX_RASTER_REPLACE);
  EXPECT_EQ(canvas.Picture(0, 0, 6, 1), "##234.\n");
  GfxClipRect(GFX_RECT{0, 1, 3, 4});
  // Row 0 now holds 1 1 2 3 4 0. Its first pixel falls off the left edge and the clip ends at
  // column 3, so 1 2 3 arrives.
  GfxCopyBits(canvas.Bitmap(), GFX_RECT{0, 0, 6, 1}, -1, 1, GFX_RASTER_REPLACE);
  canvas.Bitmap().rows[2][0] = 0x06;
  GfxCopyBits(canvas.Bitmap(), GFX_RECT{2, 0, 3, 1}, 0, 2, GFX_RASTER_XOR);  // 2 ^ 6
  EXPECT_EQ(canvas.Picture(0, 1, 6, 3), "#23...\n4.....\n");
}

TEST(GfxCopyTest, MaskedCopyTruthTable) {
  // dest = (dest AND mask) OR sprite: the mask is 0 under opaque sprite pixels, 255 elsewhere.
  GFX_TEST_CANVAS canvas(2, 2);
  GFX_TEST_CANVAS source(4, 2);
  const uint8_t mask[2][2] = {{0, 255}, {0, 255}};
  const uint8_t sprite[2][2] = {{9, 0}, {0x0C, 0}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) {
      source.Bitmap().rows[y][x] = mask[y][x];
      // The sprite sits in the right half of the source, beside its mask, so the two copies below
      // differ only in source rectangle and mode.
      source.Bitmap().rows[y][x + 2] = sprite[y][x];
      canvas.Bitmap().rows[y][x] = 0x03;
    }
  // The source canvas was built last and is the current port, so without this call the copies
  // would draw onto the source.
  GfxSetPort(&canvas.Port());
  // Under the mask's 0 the old 3 is cleared, and the OR then puts 9 there. Under 255 the 3 stays,
  // and OR with the sprite's 0 does not change it.
  GfxCopyBits(source.Bitmap(), GFX_RECT{0, 0, 2, 2}, 0, 0, GFX_RASTER_AND);
  GfxCopyBits(source.Bitmap(), GFX_RECT{2, 0, 4, 2}, 0, 0, GFX_RASTER_OR);
  EXPECT_EQ(canvas.Picture(), "93\nC3\n");
}

TEST(GfxPaletteTest, ComponentsTravelInTheHighByte) {
  HOST_SETTINGS settings;
  settings.backend = "headless";
  auto previous = HostReplace(std::make_unique<HEADLESS_BACKEND>(settings, std::vector<SCRIPT_ACTION>{}));
  // Three words make one register. Of 0x12FF only the high byte 0x12 reaches the host; the low
  // byte is dropped.
  const uint16_t in[6] = {0x12FF, 0x3400, 0x5601, 0xFF00, 0, 0x8080};
  GfxWritePalette(255, 2, in);  // register 256 does not exist and is dropped
  uint8_t rgb[3];
  Host().GetPalette(255, 1, rgb);
  EXPECT_EQ(rgb[0], 0x12);
  EXPECT_EQ(rgb[2], 0x56);
  uint16_t out[3];
  GfxReadPalette(255, 1, out);
  // Reading back puts the host's byte 0x34 into the high half again, with a low half of zero.
  EXPECT_EQ(out[1], 0x3400);
  HostReplace(std::move(previous));
}

}  // namespace
