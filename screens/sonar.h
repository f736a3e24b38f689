// The sonar: a small top view of the water ahead of the boat in the cast-and-reel console,
// with fish blips that wander at each sonar tick and the lure shown after a cast's splash.
#pragma once

#include <cstdint>

class SCENE;

// The sonar's cells: 63 columns by 78 rows; 255 outside the fan.
constexpr int32_t SONAR_COLUMNS = 63, SONAR_ROWS = 78;
constexpr uint8_t SONAR_MASKED = 255;
constexpr int32_t SONAR_MAX_FISH = 8;

struct SONAR_DISPLAY {
  uint8_t cells[SONAR_ROWS][SONAR_COLUMNS] = {};
  int32_t fish_count = 0;
  int32_t fish[SONAR_MAX_FISH][2] = {};  // column, row
  int32_t lure_column = 0, lure_row = 0;
  int32_t lure_visible = 0;
  int32_t blink_phase = 1;
  int32_t shown = 0;
};
extern SONAR_DISPLAY g_sonar;

// Clears the cells, builds the fan mask and places the fishing rating's fish at random.
void ResetSonar(SCENE& scene, int32_t flag);
// Places the lure blip (lure flag 1) and, with the sonar option on, moves every fish a step.
void UpdateSonar(SCENE& scene, int32_t lure_flag);
// The lure blip's cell for a lure at (x, z) metres.
void SonarLureCell(float x, float z, int32_t* column, int32_t* row);
// Draws the blips into the work bitmap at the console's sonar area and clears the shown flag.
void DrawSonar(int32_t panel_left, int32_t panel_top);
