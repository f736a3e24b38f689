// The About box and the Credits window on a headless display with picture pages: the
// animation's tile sequence, Next, the credits tick, the beeps for stray commands, the
// About box's Credits button, and the generated credits pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/container_table.h"
#include "data/data_container.h"
#include "datagen/art/pcx_writer.h"
#include "datagen/container_writer.h"
#include "datagen/pictures/credits_art.h"
#include "frame/about_window.h"
#include "frame/app_window_manager.h"
#include "frame/command_dispatch.h"
#include "frame/main_window.h"
#include "kits/dos/dos_path.h"
#include "kits/toolkit/toolkit_test_fixture.h"
#include "platform/ambient_device.h"
#include "platform/pcx_picture.h"

namespace {

// Runs the credits and about windows against a real window manager, event queue and clock device,
// then checks what they leave behind: screen and page pixels, the shadow palette, posted events,
// the clock's credits slot and the sound log. Commands normally go straight to a window's handler,
// while events the windows post wait in the queue until a test drains or pumps them. The program's
// global palette buffer points into the fixture while a test runs, so set-up saves the old pointer
// and tear-down puts it back. The picture tests use the same pages and palette to check the
// generated files, and the last one lends the program a container of its own.
class CreditsTest : public TOOLKIT_TEST {
 protected:
  // The base set-up comes first because the display and event queue used below belong to it. The
  // pages must exist before a window or picture touches them.
  void SetUp() override {
    TOOLKIT_TEST::SetUp();
    ASSERT_EQ(display_->CreateWorkBitmap(), 0);
    ASSERT_EQ(display_->CreatePages(DISPLAY_PAGE_COUNT, page_sizes_), 0);
    saved_buffer_ = g_program.palette_buffers[CREDITS_PALETTE_BUFFER];
    g_program.palette_buffers[CREDITS_PALETTE_BUFFER] = palette_;
    clock_ = new AMBIENT_DEVICE(DEV_STATE_ON);
    events_->Add(clock_);
    // The manager holds plain pointers to the display and the queue, so it is built after both and
    // must be destroyed before them.
    windows_ = std::make_unique<APP_WINDOW_MANAGER>(display_.get(), events_.get());
  }
  // Undoes set-up in reverse: the manager goes while the display and queue still exist, and the
  // global palette pointer is restored before palette_ disappears with the fixture.
  void TearDown() override {
    SetWindowBuilder(WIN_ABOUT, nullptr);
    windows_.reset();
    g_program.palette_buffers[CREDITS_PALETTE_BUFFER] = saved_buffer_;
    TOOLKIT_TEST::TearDown();
  }
  // Bypasses the queue, so the effect is immediate and the result is the handler's own return
  // value. Whatever the window posts in reply stays queued for Drain.
  int32_t Send(TOOLKIT_WINDOW_OBJECT* window, int32_t type) {
    TOOLKIT_EVENT event(type);
    return window->HandleEvent(event);
  }
  // Page 5 with tile n (1 to 36) filled with colour n.
  void NumberTiles() {
    // Tiles lie four to a row: t = 24 is row 6, column 0 and gets colour 25. Colours stop at 36,
    // so neither 0 nor the 255 marker can be mistaken for a tile.
    GFX_BITMAP* page = display_->PageBitmap(CREDITS_TILE_PAGE);
    ASSERT_NE(page, nullptr);
    for (int32_t t = 0; t < CREDITS_FRAMES; ++t)
      for (int32_t y = 0; y < CREDITS_TILE_HEIGHT; ++y)
        for (int32_t x = 0; x < CREDITS_TILE_WIDTH; ++x)
          page->rows[(t / 4) * CREDITS_TILE_HEIGHT + y][(t % 4) * CREDITS_TILE_WIDTH + x] = static_cast<uint8_t>(t + 1);
  }
  void SetScreen(int x, int y, uint8_t c) { display_->ScreenPort()->bitmap->rows[y][x] = c; }

  // Each entry starts with width and height. The tests load a 640 by 432 tile sheet and pictures
  // 430 rows tall, so the pages they go to must not shrink below that.
  PAGE_SPEC page_sizes_[DISPLAY_PAGE_COUNT] = {{640, 1391, 0}, {640, 430, 0}, {640, 400, 0}, {640, 480, 0},
                                               {640, 480, 0},  {640, 480, 0}, {202, 202, 0}};
  RGB_PALETTE palette_[256] = {};
  RGB_PALETTE* saved_buffer_ = nullptr;
  AMBIENT_DEVICE* clock_ = nullptr;
};

TEST_F(CreditsTest, AnimationStartsOnThe37thStepAfterNextAndPausesFor101Steps) {
  NumberTiles();
  auto* credits = new CREDITS_WINDOW(125, 51);
  windows_->Add(credits);
  const TOOLKIT_RECT r = credits->PictureObject()->true_region;
  // One probe pixel inside the tile area is enough, since NumberTiles gives each tile a single
  // colour.
  const int px = r.left + CREDITS_TILE_X + 80, py = r.top + CREDITS_TILE_Y + 24;
  // Ticks before the first Next do nothing.
  SetScreen(px, py, 255);
  for (int i = 0; i < 5; ++i) Send(credits, CMD_CREDITS_TICK);
  EXPECT_EQ(credits->PictureObject()->FrameCounter(), CREDITS_COUNTER_START);
  EXPECT_EQ(Screen(px, py), 255);

  Send(credits, CMD_CREDITS_NEXT);
  EXPECT_EQ(credits->NextCount(), 1);
  std::vector<int32_t> shown, expected(36, 0);
  // The sequence starts at tile 25: frames 0 to 11 give 25 to 36, then frames 12 to 35 give 1 to
  // 24. With 36 empty steps before it and 101 after, tile 25 returns on step 174.
  for (int32_t frame = 0; frame < CREDITS_FRAMES; ++frame) expected.push_back(frame < 12 ? 25 + frame : frame - 11);
  expected.insert(expected.end(), 101, 0);
  expected.push_back(25);
  for (size_t step = 0; step < expected.size(); ++step) {
    // The marker is painted again before each tick; otherwise a tile left from the previous step
    // would look freshly drawn during the pause.
    SetScreen(px, py, 255);
    Send(credits, CMD_CREDITS_TICK);
    shown.push_back(Screen(px, py) == 255 ? 0 : Screen(px, py));
  }
  EXPECT_EQ(shown, expected);
}

TEST_F(CreditsTest, StartSwitchesTheTickOnAndTheSecondNextClosesAndSwitchesItOff) {
  auto* credits = new CREDITS_WINDOW(125, 51);
  windows_->Add(credits);
  Send(credits, CMD_CREDITS_START);
  EXPECT_EQ(clock_->Slot(AMBIENT_SLOT_CREDITS)[0], 1);
  // The colour is written straight into the program's palette buffer, so red 12 in the shadow
  // palette shows that Next carried the buffer over to the display.
  palette_[CREDITS_FIRST_COLOUR] = RGB_PALETTE{12, 34, 56};
  Send(credits, CMD_CREDITS_NEXT);  // the second picture's colours reach the palette
  EXPECT_EQ(display_->ShadowPalette()[CREDITS_FIRST_COLOUR].red, 12);
  EXPECT_TRUE(Drain().empty());
  Send(credits, CMD_CREDITS_NEXT);
  EXPECT_EQ(Drain(), std::vector<int32_t>{EVT_CLOSE});
  // Drain has already taken the close event off the queue, so it has to be put back before Pump
  // can deliver it.
  events_->Put(TOOLKIT_EVENT(EVT_CLOSE), QUEUE_PUT_BACK);  // handed on as the main loop would
  Pump();
  EXPECT_TRUE(windows_->Windows().empty());
  EXPECT_EQ(clock_->Slot(AMBIENT_SLOT_CREDITS)[0], 0);
}

TEST_F(CreditsTest, StrayProgramCommandsBeepBelow29000Only) {
  // These windows are never added to the manager, so the test deletes them itself at the end of
  // each round.
  TOOLKIT_WINDOW_OBJECT* windows[] = {new CREDITS_WINDOW(125, 51), new ABOUT_WINDOW(188, 157, nullptr)};
  const struct {
    int32_t type;
    int beeps;
  } cases[] = {{10001, 1}, {28999, 1}, {29000, 0}, {29999, 0}, {CMD_CREDITS_TICK, 0}};
  for (TOOLKIT_WINDOW_OBJECT* window : windows) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.type);
      const int before = host_->CountLog("sound");
      // The command's own number comes back whether or not it beeped, so only the sound log tells
      // the two cases apart.
      EXPECT_EQ(Send(window, c.type), c.type);
      EXPECT_EQ(host_->CountLog("sound") - before, 2 * c.beeps);  // speaker on and off
    }
    delete window;
  }
}

TEST_F(CreditsTest, AboutsCreditsButtonOpensCreditsInFrontAndKeepsAbout) {
  auto* main = new MAIN_WINDOW(nullptr, nullptr, nullptr);
  windows_->Add(main);
  windows_->main_screen_id = main->screen_id;
  ASSERT_TRUE(SetWindowBuilder(WIN_ABOUT, BuildAboutWindows));
  // The builder answers only for its own window number here; another number gives null.
  EXPECT_EQ(BuildAboutWindows(main, 10302), nullptr);
  TOOLKIT_WINDOW_OBJECT* about = BuildAboutWindows(main, WIN_ABOUT);
  ASSERT_NE(dynamic_cast<ABOUT_WINDOW*>(about), nullptr);
  windows_->Add(about);
  // Clears what adding the windows posted, so the list read below comes from the button press
  // alone.
  Drain();
  TOOLKIT_EVENT press(CMD_ABOUT_CREDITS);
  windows_->HandleEvent(press);
  ASSERT_EQ(windows_->Windows().size(), 3u);
  EXPECT_NE(dynamic_cast<CREDITS_WINDOW*>(windows_->First()), nullptr);
  EXPECT_EQ(windows_->Windows()[1], about);
  const std::vector<int32_t> posted = Drain();
  // The start command is only posted at this point. It is searched for rather than compared as a
  // whole list, because other events may be posted with it.
  EXPECT_NE(std::find(posted.begin(), posted.end(), CMD_CREDITS_START), posted.end());
}

TEST(CreditsPagesTest, NameTheGamesPartsAndEachLibraryWithItsLicenceAndFitThePage) {
  auto texts = [](int32_t page) {
    std::vector<std::string> all;
    for (const CREDITS_LINE& line : CreditsPageLines(page)) {
      // A line with a detail becomes "text / detail", and one without stays bare. The lookup
      // compares whole strings, so a part heading matches only if it has no detail.
      all.push_back(std::string(line.text) + (line.detail[0] != '\0' ? std::string(" / ") + line.detail : ""));
    }
    return all;
  };
  const std::vector<std::string> first = texts(0), second = texts(1);
  auto has = [](const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  };
  for (const char* part : {"PROGRAMMING", "PICTURES", "SOUNDS AND VOICES", "FISHING TEXTS"}) {
    EXPECT_TRUE(has(first, part)) << part;
  }
  for (const char* entry : {"SDL2 / zlib licence", "FreeType / FreeType licence",
                            "DejaVu fonts / Bitstream Vera licence", "espeak-ng / GNU GPL 3", "libpng / libpng licence",
                            "GoogleTest / BSD 3-clause licence", "Google Benchmark / Apache licence 2.0"}) {
    EXPECT_TRUE(has(second, entry)) << entry;
  }
  // Every line inside the frame, each below the last, none under the second page's animation
  // or in the water.
  for (int32_t page : {0, 1}) {
    // The running lower limit. On the second page it starts under the 48-row animation plus a gap
    // of 4.
    int32_t below = page == 0 ? 0 : CREDITS_TILE_Y + 48 + 4;
    for (const CREDITS_LINE& line : CreditsPageLines(page)) {
      SCOPED_TRACE(testing::Message() << "page " << page << ": " << line.text);
      EXPECT_LE(CreditsLineWidth(line), CREDITS_ART_PAGE_WIDTH - 16);
      EXPECT_GE(line.y, below);
      // Height depends on style: after a title at y = 100 the next line may not start above 136,
      // after a rule at 100 not above 106.
      const int32_t height = line.style == CREDITS_TITLE ? 36 : line.style == CREDITS_RULE ? 6 : 15;
      below = line.y + height;
    }
    EXPECT_LE(below, CREDITS_ART_PAGE_HEIGHT - 26);
  }
}

TEST_F(CreditsTest, GeneratedPicturesFitTheirPagesAndUseTheCreditsColours) {
  struct CASE {
    const char* name;
    int32_t page, height_limit, width, height;
    bool fixed_colours_allowed;
  };
  // Compared by index with the generated list, so the order here must match the order of
  // CreditsPictureFiles.
  const CASE cases[] = {
      {"KOV-LOGO.TWI", CREDITS_TILE_PAGE, 480, 640, 432, true},
      {"ZLKCREDI.TWI", CREDITS_PICTURE_PAGE, 430, 356, 320, false},
      {"KOVCREDI.TWI", CREDITS_PICTURE_PAGE, 480, 356, 320, false},
  };
  const auto files = CreditsPictureFiles();
  ASSERT_EQ(files.size(), 3u);
  for (size_t i = 0; i < files.size(); ++i) {
    const CASE& c = cases[i];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(files[i].first, c.name);
    const std::vector<uint8_t>& bytes = files[i].second;
    // Both credits pictures load into the same page, so each is checked before the next overwrites
    // it.
    ASSERT_EQ(LoadPictureFromBytes(bytes.data(), static_cast<int32_t>(bytes.size()), PCX_MODE_PALETTE, 640,
                                   c.height_limit, 0, 0, c.page, palette_, 0, 0, 0),
              0);
    int outside = 0;
    for (int32_t y = 0; y < c.height; ++y) {
      for (int32_t x = 0; x < c.width; ++x) {
        const int32_t colour = display_->GetPagePixel(c.page, x, y);
        // Colours 203 to 239 are accepted in each picture; 0 to 9 and 246 to 254 only in the tile
        // sheet. Colour 5 passes there but counts as outside in the other two, and 240 to 245 and
        // 255 fail everywhere.
        const bool credits = colour >= 203 && colour <= 239;
        const bool fixed = colour <= 9 || (colour >= 246 && colour <= 254);
        if (!credits && !(c.fixed_colours_allowed && fixed)) ++outside;
      }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(palette_[239].red + palette_[239].green + palette_[239].blue, 0);
  }
  // The tiles differ from frame to frame.
  const std::vector<uint8_t> sheet = CreditsTileSheetPixels();
  ASSERT_EQ(sheet.size(), 640u * 432u);
  // Tile 24 starts at x 0, y 288 and tile 30 at x 320, y 336. More than 20 of their 7680 pixels
  // must differ.
  auto tile_pixel = [&](int t, int x, int y) { return sheet[((t / 4) * 48 + y) * 640 + (t % 4) * 160 + x]; };
  int different = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 160; ++x) different += tile_pixel(24, x, y) != tile_pixel(30, x, y);
  EXPECT_GT(different, 20);
}

TEST_F(CreditsTest, LeavingPutsTheBackdropAndTheStripTexturesBackInPageOne) {
  // Credits pictures as tall as their limits cover page 1 down through the strip textures;
  // leaving puts back the backdrop and the texture picture with its mask, as the lake view
  // left them.
  const auto flat = [](int32_t width, int32_t height, uint8_t colour) {
    return EncodePcx(width, height, std::vector<uint8_t>(static_cast<size_t>(width * height), colour),
                     std::vector<uint8_t>(768, 0));
  };
  std::vector<uint8_t> texture_pixels(640 * 32, 0);
  // Only row 5 of the strip, columns 0 to 99, is coloured; the rest stays 0, which is transparent.
  // The probes at x = 10 therefore hit a texel on row 5 and a gap on row 4.
  for (int32_t x = 0; x < 100; ++x) texture_pixels[static_cast<size_t>(5 * 640 + x)] = 70;
  CONTAINER_WRITER pictures;
  pictures.Add(CREDITS_FIRST_PICTURE, flat(356, 430, 210));
  pictures.Add(CREDITS_SECOND_PICTURE, flat(356, 430, 220));
  pictures.Add("BACKDROP.TWI", flat(640, 359, 100));
  pictures.Add("TEXTURES.TWI", EncodePcx(640, 32, texture_pixels, std::vector<uint8_t>(768, 0)));
  // The process id in the name keeps test runs going on at the same time out of each other's
  // directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tarnw-credits-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(pictures.Write((dir / "PICTURES.TCI").string()));
  // Drive 8 is H, the eighth letter, which the container path below relies on.
  ASSERT_EQ(DosMapDrive(8, dir.string()), 0);
  DATA_CONTAINER container("H:\\PICTURES.TCI");
  ASSERT_EQ(container.Status(), CONTAINER_READY);
  DATA_CONTAINER* saved = g_program.containers[CONTAINER_PICTURES];
  g_program.containers[CONTAINER_PICTURES] = &container;
  g_program.backdrop_picture_name = "BACKDROP.TWI";
  g_program.texture_picture_name = "TEXTURES.TWI";

  auto* credits = new CREDITS_WINDOW(125, 51);
  windows_->Add(credits);
  Send(credits, CMD_CREDITS_NEXT);
  // Confirms that the second picture really covered the texture rows; without this the checks
  // after leaving could pass with nothing restored.
  EXPECT_EQ(display_->GetPagePixel(CREDITS_PICTURE_PAGE, 10, PROGRAM_TEXTURE_TOP + 5), 220);
  // Taking the window out of the manager triggers the restoring, and the test then deletes it.
  windows_->Subtract(credits);  // it leaves the front
  delete credits;
  // Row 358 is the last of the 359-row backdrop. In the mask, 0 marks a pixel to draw and 255 one
  // to leave alone.
  const struct {
    int32_t x, y, colour;
  } cases[] = {
      {10, 0, 100},
      {10, 358, 100},
      {10, PROGRAM_TEXTURE_TOP + 5, 70},                                 // a texture texel
      {10, PROGRAM_TEXTURE_TOP + 4, 0},                                  // transparent
      {10, PROGRAM_TEXTURE_TOP + 5 + PROGRAM_TEXTURE_MASK_OFFSET, 0},    // its mask: drawn
      {10, PROGRAM_TEXTURE_TOP + 4 + PROGRAM_TEXTURE_MASK_OFFSET, 255},  // and kept
  };
  for (const auto& c : cases) {
    EXPECT_EQ(display_->GetPagePixel(CREDITS_PICTURE_PAGE, c.x, c.y), c.colour) << c.y;
  }
  g_program.backdrop_picture_name.clear();
  g_program.texture_picture_name.clear();
  // The container is a local object, so the global pointer must be put back before the function
  // returns.
  g_program.containers[CONTAINER_PICTURES] = saved;
  DosMapDrive(8, "");
  std::filesystem::remove_all(dir);
}

}  // namespace
