// The pictures of the program's first screens, drawn by code: the maker's logo with its
// colour cycle, the dawn lake of the intro with its leaping fish, the ripple tiles, the
// splash frames and the title.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/art/canvas.h"

class CONTAINER_WRITER;

// The logo's colour cycle: palette entries 16 to 223, rotated by the logo screen.
constexpr int32_t INTRO_ART_CYCLE_FIRST = 16;
constexpr int32_t INTRO_ART_CYCLE_COUNT = 208;
// The intro pictures' own colours (0 to 9 and 246 to 255 are the fixed colours).
constexpr int32_t INTRO_ART_OWN_FIRST = 10;
constexpr int32_t INTRO_ART_OWN_LAST = 245;
// Where the tiles and the splash frames and the title land on the intro picture.
constexpr int32_t INTRO_ART_TILE_X = 283, INTRO_ART_TILE_Y = 442;
constexpr int32_t INTRO_ART_TILE_W = 80, INTRO_ART_TILE_H = 38;
constexpr int32_t INTRO_ART_TITLE_X = 36, INTRO_ART_TITLE_Y = 50;
constexpr int32_t INTRO_ART_TITLE_W = 317, INTRO_ART_TITLE_H = 180;

// One splash frame: its rectangle in the splash sheet (right, bottom exclusive) and where
// it lands on the intro picture.
struct INTRO_ART_SPLASH {
  int32_t left, top, right, bottom, x, y;
};
// The 19 splash frames in showing order.
const std::vector<INTRO_ART_SPLASH>& IntroSplashFrames();

// Every intro picture with its palette (768 bytes RGB).
struct INTRO_ART {
  ART_CANVAS logo{640, 480, 0};
  std::vector<uint8_t> logo_palette;
  ART_CANVAS illustration{640, 480, 0};  // TW-I-ILL
  ART_CANVAS finished{640, 480, 0};      // TW-I-FIN
  ART_CANVAS tiles{640, 120, 0};         // TW-I-A-1
  ART_CANVAS splash{640, 420, 0};        // FISH-ANI
  ART_CANVAS title{317, 180, 0};         // TW-I-TIT
  std::vector<uint8_t> palette;          // of the intro pictures
};

// Draws every picture (the same bytes on every run).
INTRO_ART DrawIntroArt();
// Adds "ZELKO00.TWI", "TW-I-ILL.TWI", "TW-I-FIN.TWI", "TW-I-A-1.TWI", "FISH-ANI.TWI" and
// "TW-I-TIT.TWI" to the picture container.
void AddIntroPictures(CONTAINER_WRITER& pictures);

// The parts, drawn on their own (intro_logo.cpp and intro_lake.cpp): the logo, its palette,
// the palette of the other intro pictures and the lake illustration.
ART_CANVAS DrawLogoPicture();
std::vector<uint8_t> LogoPalette();
std::vector<uint8_t> IntroLakePalette();
ART_CANVAS DrawLakePicture();
// The ripple tile `frame` (0 to 19) drawn over the picture's own water at the tile place.
void DrawRippleFrame(ART_CANVAS& tile, int32_t frame);
// The splash of `frame` (0 to 18) drawn on the whole picture, inside that frame's rectangle
// (intro_splash.cpp).
void DrawSplashFrame(ART_CANVAS& picture, int32_t frame);
// The title lettering drawn on the whole picture inside the title rectangle.
void DrawTitleLettering(ART_CANVAS& picture);
