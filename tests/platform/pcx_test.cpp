// PCX pictures: the loader's error codes in their order, odd widths, masks, pictures taller
// than their page, the palette reader, and the saver's growth, run-length rules and its
// failure path, which leaves no file.
#include "platform/pcx_picture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include "data/data_container.h"
#include "datagen/art/pcx_writer.h"
#include "datagen/container_writer.h"
#include "kits/gfx/gfx_draw.h"
#include "platform/display_test_fixture.h"
#include "support/temp_drive.h"

namespace {

// Red, green and blue of an entry all equal its index: bytes 600 to 602 hold 200, so
// palette[200].green must read 200 after a load.
std::vector<uint8_t> Palette() {
  std::vector<uint8_t> p(768);
  for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>(i / 3);
  return p;
}

// Values run from 1 to 251 and then repeat, so colour 0, the transparent one, occurs only where a
// test sets it.
std::vector<uint8_t> Pixels(int w, int h) {
  std::vector<uint8_t> p(static_cast<size_t>(w * h));
  for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>(i % 251 + 1);
  return p;
}

// Low byte first, the order of 16-bit fields in a PCX header.
void Set16(std::vector<uint8_t>& v, size_t at, int value) {
  v[at] = static_cast<uint8_t>(value & 0xFF);
  v[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// Puts a container built on the temporary drive in place of the program's pictures, so the loader
// finds the test's entries by name.
class PcxTest : public DISPLAY_TEST {
 protected:
  void SetUp() override {
    DISPLAY_TEST::SetUp();
    saved_ = g_program.containers[CONTAINER_PICTURES];
  }
  void TearDown() override {
    // The global is pointed back before the container is destroyed, so it never refers to a dead
    // object. The base class, set up first, is torn down last.
    g_program.containers[CONTAINER_PICTURES] = saved_;
    container_.reset();
    DISPLAY_TEST::TearDown();
  }
  // Replaces the whole container, so a test may call it again with other entries. ASSERT in a
  // helper leaves only the helper: after a failure the test runs on with a null pictures
  // container.
  void Pictures(const std::map<std::string, std::vector<uint8_t>>& entries) {
    // The old container is dropped before PICS.TCI is written again under the same name.
    g_program.containers[CONTAINER_PICTURES] = nullptr;
    container_.reset();
    CONTAINER_WRITER writer;
    for (const auto& [name, bytes] : entries) writer.Add(name, bytes);
    ASSERT_TRUE(writer.Write((drive_.Root() / "PICS.TCI").string()));
    container_ = std::make_unique<DATA_CONTAINER>(drive_.Dos("PICS.TCI"));
    ASSERT_EQ(container_->Status(), CONTAINER_READY);
    g_program.containers[CONTAINER_PICTURES] = container_.get();
  }
  uint8_t Page(int page, int x, int y) { return display_->PageBitmap(page)->rows[y][x]; }

  TEMP_DRIVE drive_;
  std::unique_ptr<DATA_CONTAINER> container_;
  DATA_CONTAINER* saved_ = nullptr;
};

TEST_F(PcxTest, LoaderErrorsComeInTableOrder) {
  const std::vector<uint8_t> good = EncodePcx(4, 2, Pixels(4, 2), Palette());
  std::map<std::string, std::vector<uint8_t>> entries;
  entries["GOOD.TWI"] = good;
  entries["SHORT.TWI"] = std::vector<uint8_t>(good.begin(), good.begin() + 15);
  // Starts from a fresh copy of the valid picture, so faults do not add up and an entry carries
  // just the change given for it.
  auto spoil = [&](const char* name, auto change) {
    std::vector<uint8_t> v = good;
    change(v);
    entries[name] = v;
  };
  // Offset 4 is the left bound. 5 lies beyond the right bound, which is 3 for a picture 4 pixels
  // wide.
  spoil("BOUNDS.TWI", [](auto& v) { Set16(v, 4, 5); });
  spoil("ENCODE.TWI", [](auto& v) { v[2] = 0; });
  spoil("BITS.TWI", [](auto& v) { v[3] = 4; });
  spoil("WIDE.TWI", [](auto& v) {
    // Two faults at once: a right bound of 700 makes 701 pixels, over the limit of 640, and 40
    // bytes cannot hold the 128-byte header. The limits error must win.
    Set16(v, 8, 700);
    v.resize(40);
  });  // -4 before -5
  // 100 bytes get past the first checks, which the 15 bytes of SHORT.TWI do not, but still end
  // inside the header. Hence a different error code.
  spoil("HEADER.TWI", [](auto& v) { v.resize(100); });
  // Offset 66 is the number of bytes per line. A width of 4 needs 4, so 6 contradicts the bounds.
  spoil("LINE.TWI", [](auto& v) { Set16(v, 66, 6); });
  // Keeps the header and two bytes of pixel data, while the eight differing pixels need eight.
  spoil("CUT.TWI", [](auto& v) { v.resize(130); });
  // Cuts the marker byte and the 768 colour bytes but leaves the pixels whole. That is why mode 0
  // still loads this entry and mode 1 fails.
  spoil("NOPAL.TWI", [](auto& v) { v.resize(v.size() - 769); });
  Pictures(entries);
  struct CASE {
    const char* name;
    int mode;
    int want;
  } cases[] = {
      {"MISSING.TWI", 0, PCX_ERR_OPEN},
      {"SHORT.TWI", 0, PCX_ERR_HEADER},
      {"BOUNDS.TWI", 0, PCX_ERR_HEADER},
      {"ENCODE.TWI", 0, PCX_ERR_FORMAT},
      {"BITS.TWI", 0, PCX_ERR_FORMAT},
      {"WIDE.TWI", 0, PCX_ERR_LIMITS},
      {"HEADER.TWI", 0, PCX_ERR_SHORT},
      {"LINE.TWI", 0, PCX_ERR_LINE_BYTES},
      {"CUT.TWI", 0, PCX_ERR_DATA},
      {"NOPAL.TWI", 1, PCX_ERR_PALETTE},
      {"NOPAL.TWI", 0, 0},
      {"GOOD.TWI", 1, 0},
  };
  RGB_PALETTE palette[256];
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " mode " << c.mode);
    EXPECT_EQ(LoadPicture(c.name, c.mode, 640, 480, 0, 0, 3, palette, 0, 0, 0), c.want);
    // Checked after failures too: whichever way the loader returns, the screen port must be
    // current again and the page height back at 1391.
    EXPECT_EQ(GfxGetPort(), display_->ScreenPort());
    EXPECT_EQ(display_->page_height, 1391);
    if (c.want != PCX_ERR_LIMITS) {
      // The palette reader has no limits and always wants the palette.
      const int want = std::string(c.name) == "NOPAL.TWI" ? PCX_ERR_PALETTE : c.want;
      EXPECT_EQ(LoadPicturePalette(c.name, palette), want);
    }
  }
  // GOOD.TWI is the last case, so the palette and page 3 hold its data. Pixel (1, 1) of a 4-wide
  // picture is index 5, which has the value 6.
  EXPECT_EQ(palette[200].green, 200);
  EXPECT_EQ(Page(3, 1, 1), 6);
}

TEST_F(PcxTest, OddWidthLoadsWithoutItsPaddingByteAndMasksFollowTheRules) {
  std::vector<uint8_t> sprite = Pixels(320, 2);
  sprite[0] = 0;  // transparent
  Pictures({{"ODD.TWI", EncodePcx(101, 2, Pixels(101, 2), {})}, {"SPRITE.TWI", EncodePcx(320, 2, sprite, {})}});
  // A known background on page 4 makes a pixel the loader did not write recognisable.
  display_->SelectPage(4);
  GfxPenColour(0x77);
  GfxFillRect(GFX_RECT{0, 0, 640, 480});
  display_->EndPage();
  ASSERT_EQ(LoadPicture("ODD.TWI", 0, 640, 480, 10, 20, 4, nullptr, 0, 0, 0), 0);
  // Drawn at x = 10, the last of 101 columns lands on 110. The line is stored as 102 bytes, so a
  // padding byte copied by mistake would show at 111.
  EXPECT_EQ(Page(4, 110, 20), Pixels(101, 2)[100]);
  EXPECT_EQ(Page(4, 111, 20), 0x77);  // the padding byte is not written
  // The mask is as wide as the picture and must lie clear of it within 640. An offset of 319
  // overlaps the last picture column, 321 would end at 641, and 320 fits exactly.
  EXPECT_EQ(LoadPicture("SPRITE.TWI", 100, 640, 480, 0, 0, 5, nullptr, 0, 319, 0), PCX_ERR_LIMITS);
  EXPECT_EQ(LoadPicture("SPRITE.TWI", 100, 640, 480, 0, 0, 5, nullptr, 0, 321, 0), PCX_ERR_LIMITS);
  ASSERT_EQ(LoadPicture("SPRITE.TWI", 100, 640, 480, 0, 0, 5, nullptr, 1, 320, 0), 0);
  EXPECT_EQ(Page(5, 320, 0), 255);  // under colour 0
  // Mask column 321 belongs to sprite pixel 1, whose colour is 2, so the mask is 0 there.
  EXPECT_EQ(Page(5, 321, 0), 0);
  EXPECT_EQ(Page(5, 0, 5), 7);                                                        // cleared with colour 7 first
  // An offset of 2 down equals the picture's height, so the mask starts on the row right after it.
  ASSERT_EQ(LoadPicture("SPRITE.TWI", 100, 640, 480, 0, 0, 5, nullptr, 0, 0, 2), 0);  // mask below
  EXPECT_EQ(Page(5, 0, 2), 255);
}

TEST_F(PcxTest, PictureTallerThanItsPageIsClippedToThePage) {
  std::vector<uint8_t> tall(static_cast<size_t>(16 * 480), 0x2A);
  Pictures({{"TALL.TWI", EncodePcx(16, 480, tall, {})}});
  ASSERT_EQ(LoadPicture("TALL.TWI", 0, 640, 480, 0, 0, 1, nullptr, 0, 0, 0), 0);  // page 1: 430 rows
  // 480 rows pass the height limit, but row 429 is the last that page 1 has. Page 2 must stay 0,
  // which shows that the rest did not spill into it.
  EXPECT_EQ(Page(1, 0, 429), 0x2A);
  EXPECT_EQ(Page(2, 0, 0), 0);
  EXPECT_EQ(LoadPicture("TALL.TWI", 0, 640, 480, -8, 0, 3, nullptr, 0, 0, 0), 0);  // left of the page
  // At x = -8 the first eight columns are cut off, and columns 8 to 15 land on 0 to 7.
  EXPECT_EQ(Page(3, 7, 0), 0x2A);
}

TEST_F(PcxTest, PaletteReaderSkipsLinesOfAnyWidth) {
  // 3000 pixels are over the limit that stops LoadPicture below, yet the palette behind the pixel
  // data must still be reached.
  Pictures({{"HUGE.TWI", EncodePcx(3000, 2, std::vector<uint8_t>(6000, 5), Palette())}});
  RGB_PALETTE palette[256] = {};
  EXPECT_EQ(LoadPicturePalette("HUGE.TWI", palette), 0);
  EXPECT_EQ(palette[255].blue, 255);
  EXPECT_EQ(LoadPicture("HUGE.TWI", 0, 640, 480, 0, 0, 3, nullptr, 0, 0, 0), PCX_ERR_LIMITS);
}

class PcxSaveTest : public PcxTest {
 protected:
  // Turns the text into unsigned bytes, since char may be signed and values such as 0xC8 would
  // then compare as negative.
  std::vector<uint8_t> Saved(const char* name) {
    const std::string s = drive_.Read(name);
    return std::vector<uint8_t>(s.begin(), s.end());
  }
};

TEST_F(PcxSaveTest, OddWidthsGrowRightElseLeft) {
  // The saved width must be even. 0..638 has 639 pixels and grows right to 639; 1..639 has no room
  // there and grows left to 0; 0..639 stays; 10..20 becomes 10..21, 12 pixels.
  struct CASE {
    int left, right, want_left_pixel, want_width;
  } cases[] = {{0, 638, 0, 640}, {1, 639, 0, 640}, {0, 639, 0, 640}, {10, 20, 10, 12}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << ".." << c.right);
    // The mark is below 0xC0, so unless its neighbour matches it is stored as one plain byte,
    // right after the 128-byte header.
    display_->WorkBitmap()->rows[0][static_cast<size_t>(c.want_left_pixel)] = 0x11;
    ASSERT_EQ(SavePicture(drive_.Dos("GROW.PCX").c_str(), c.left, 0, c.right, 0, 640, 480, 1, 0), 0);
    const std::vector<uint8_t> file = Saved("GROW.PCX");
    ASSERT_GT(file.size(), 128u + 769u);
    // The right bound counts from the picture's own left edge: columns 10 to 21 give 11, not 21.
    EXPECT_EQ(file[8] | (file[9] << 8), c.want_width - 1);
    EXPECT_EQ(file[66] | (file[67] << 8), c.want_width);
    EXPECT_EQ(file[128], 0x11);  // the first saved pixel is the grown rectangle's left one
    // 12 is the marker byte that announces the 768 palette bytes at the end of a PCX file.
    EXPECT_EQ(file[file.size() - 769], 12);
  }
  EXPECT_EQ(GfxGetPort(), display_->ScreenPort());
}

TEST_F(PcxSaveTest, RunsStopAt63AndAtTheLineEnd) {
  // A count byte is 0xC0 plus the length, so 63 is the longest run, written 0xFF. The 64th pixel
  // stands alone: 0x20 is stored bare, but 0xC8 would look like a count and needs 0xC1 before it.
  struct CASE {
    uint8_t value;
    int count;
    std::vector<uint8_t> want;
  } cases[] = {
      {0x20, 64, {0xFF, 0x20, 0x20}},
      {0xC8, 64, {0xFF, 0xC8, 0xC1, 0xC8}},
      {0x20, 2, {0xC2, 0x20}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.value} << " x " << c.count);
    for (int row = 0; row < 2; ++row)
      for (int x = 0; x < c.count; ++x) display_->PageBitmap(6)->rows[row][x] = c.value;
    ASSERT_EQ(SavePicture(drive_.Dos("RUNS.PCX").c_str(), 0, 0, c.count - 1, 1, 640, 480, 2, 6), 0);
    const std::vector<uint8_t> file = Saved("RUNS.PCX");
    std::vector<uint8_t> both = c.want;
    both.insert(both.end(), c.want.begin(), c.want.end());  // the next line starts a new run
    ASSERT_EQ(file.size(), 128 + both.size() + 769);
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 128, file.end() - 769), both);
  }
  // 200 is above 0xC0 and needs a count byte even when single, while 7 does not.
  display_->PageBitmap(6)->rows[5][0] = 200;
  display_->PageBitmap(6)->rows[5][1] = 7;
  ASSERT_EQ(SavePicture(drive_.Dos("ONE.PCX").c_str(), 0, 5, 1, 5, 640, 480, 2, 6), 0);
  const std::vector<uint8_t> one = Saved("ONE.PCX");
  EXPECT_EQ(std::vector<uint8_t>(one.begin() + 128, one.begin() + 131), (std::vector<uint8_t>{0xC1, 200, 7}));
  EXPECT_EQ(display_->page_height, 1391);
}

TEST_F(PcxSaveTest, SavedPictureLoadsBackWithItsPalette) {
  // The values lie between 200 and 206, all above 0xC0, in groups of three. Column 39 is left over
  // as a run of one, so both long and single runs make the round trip.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) SetScreen(100 + x, 50 + y, static_cast<uint8_t>((x / 3 + y) % 7 + 200));
  display_->FadePalette(1, 1, 0, 256, nullptr);  // hardware shows the fixed colours
  // The bounds are inclusive: 100..139 is 40 columns and 50..79 is 30 rows. The width is already
  // even, so the rectangle does not grow.
  ASSERT_EQ(SavePicture(drive_.Dos("SNAP.PCX").c_str(), 100, 50, 139, 79, 640, 480, 0, 0), 0);
  Pictures({{"SNAP.TWI", Saved("SNAP.PCX")}});
  RGB_PALETTE palette[256];
  ASSERT_EQ(LoadPicture("SNAP.TWI", 1, 640, 480, 0, 0, 3, palette, 0, 0, 0), 0);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(Page(3, x, y), Screen(100 + x, 50 + y)) << x << "," << y;
  EXPECT_EQ(palette[249].red, 255);
  EXPECT_EQ(palette[9].blue, 241);
}

TEST_F(PcxSaveTest, FailedWriteLeavesNoFileAndKeepsAnOldOne) {
  // The fault falls at the very start, inside the header and at two places in the pixel data.
  for (int64_t after : {int64_t{0}, int64_t{100}, int64_t{200}, int64_t{128 + 640 + 10}}) {
    SCOPED_TRACE(after);
    SetPictureWriteFault(after);
    EXPECT_EQ(SavePicture(drive_.Dos("FAIL.PCX").c_str(), 0, 0, 639, 479, 640, 480, 0, 0), PCX_SAVE_WRITE_FAILED);
    EXPECT_FALSE(std::filesystem::exists(drive_.Root() / "FAIL.PCX"));
  }
  drive_.Write("OLD.PCX", std::string("old"));
  // A save over an existing picture must leave it alone until the new data is complete; here the
  // fault comes inside the header.
  SetPictureWriteFault(10);
  EXPECT_EQ(SavePicture(drive_.Dos("OLD.PCX").c_str(), 0, 0, 9, 9, 640, 480, 0, 0), PCX_SAVE_WRITE_FAILED);
  EXPECT_EQ(drive_.Read("OLD.PCX"), "old");
  // With the fault off again, the next failure can come only from the directory that does not
  // exist.
  SetPictureWriteFault(-1);
  EXPECT_EQ(SavePicture(drive_.Dos("NODIR\\X.PCX").c_str(), 0, 0, 9, 9, 640, 480, 0, 0), PCX_SAVE_NO_FILE);
  std::error_code ec;
  size_t files = 0;
  // The one regular file expected is OLD.PCX.
  for (const auto& e : std::filesystem::directory_iterator(drive_.Root(), ec)) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1u);  // no temporary file is left either
}

}  // namespace
