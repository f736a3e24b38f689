// The sonar's fan mask, its fish and lure blips and their blinking drawing.
#include "screens/sonar.h"

#include <algorithm>

#include "data/config_file.h"
#include "lakeview/scene.h"
#include "platform/display_device.h"
#include "platform/random_draws.h"
#include "platform/vector_math.h"

// Keeps the sonar picture as a grid of cells in this one shared object. ResetSonar must run first:
// it masks the cells outside the fan and places the fish in open ones. UpdateSonar then moves the
// fish and the lure without touching the grid, and DrawSonar marks their cells, paints them and
// wipes the marks of the draw before.
SONAR_DISPLAY g_sonar;

namespace {

// Point k of the fan's edges: its panel row, and the left and right edges' columns.
int32_t EdgeY(int32_t k) { return k == 0 ? 10 : k == 1 ? 13 : k == 20 ? 87 : 17 + 4 * (k - 2); }
// The edges close in by one column per point, and point 20 repeats the columns of point 19, 164
// and 188, so the fan ends upright.
int32_t LeftEdgeX(int32_t k) { return k < 20 ? 145 + k : 164; }
int32_t RightEdgeX(int32_t k) { return k < 20 ? 207 - k : 188; }

// The range is tested before the cell is read, so callers may pass positions off the grid.
bool Open(int32_t column, int32_t row) {
  return column >= 0 && column < SONAR_COLUMNS && row >= 0 && row < SONAR_ROWS &&
         g_sonar.cells[row][column] != SONAR_MASKED;
}

// Each row takes the last edge point at or above it, and both edge columns are masked themselves.
// Row 0 uses point 0 and opens columns 1 to 61; row 77 uses point 20 and opens 20 to 42.
void BuildMask() {
  for (int32_t row = 0; row < SONAR_ROWS; ++row) {
    const int32_t y = 10 + row;
    int32_t k = 0;
    while (k < 20 && EdgeY(k + 1) <= y) ++k;
    const int32_t left_open = LeftEdgeX(k) - 144, right_first = RightEdgeX(k) - 145;
    for (int32_t c = 0; c < SONAR_COLUMNS; ++c) {
      g_sonar.cells[row][c] = c < left_open || c >= right_first ? SONAR_MASKED : 0;
    }
  }
}

// A blip is a block of two by two cells with the given cell at its top left. Cells off the grid or
// masked are left out, so a blip at the fan's edge is cut and the mask survives.
void Mark(int32_t column, int32_t row, uint8_t value) {
  const int32_t cells[4][2] = {{column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}};
  for (const auto& cell : cells) {
    if (Open(cell[0], cell[1])) g_sonar.cells[cell[1]][cell[0]] = value;
  }
}

}  // namespace

void ResetSonar(SCENE& scene, int32_t flag) {
  (void)flag;
  BuildMask();
  // The upper limit of 5 keeps the count within the 8 places of the fish array.
  g_sonar.fish_count = std::clamp(scene.lake.view.fishing_rating, 0, 5);
  for (int32_t i = 0; i < g_sonar.fish_count; ++i) {
    int32_t column = 0, row = 0;
    do {
      column = DrawModulo(SONAR_COLUMNS);
      row = DrawModulo(SONAR_ROWS);
    } while (!Open(column, row));
    g_sonar.fish[i][0] = column;
    g_sonar.fish[i][1] = row;
  }
  g_sonar.shown = 1;
}

// Depth z is measured against 32 and the side x against 32 times the tangent of the angle. A lure
// at x 0 and z 16 gives column 31 and row 39; z of 32 or more gives row 0. At z 0 the row is 78,
// one past the grid, and Mark then draws nothing.
void SonarLureCell(float x, float z, int32_t* column, int32_t* row) {
  float c = 1.0f, s = 0.0f;
  SinCos(25.0f, &c, &s);
  const float u = std::clamp(x / (32.0f / c * s), -1.0f, 1.0f);
  const float v = std::min(z * 0.03125f, 1.0f);
  *column = RoundToInt((u + 1.0f) * 31.0f);
  *row = 78 - RoundToInt(v * 78.0f);
}

void UpdateSonar(SCENE& scene, int32_t lure_flag) {
  g_sonar.lure_visible = lure_flag;
  if (lure_flag != 0)
    SonarLureCell(scene.lure_state.lure.x, scene.lure_state.lure.z, &g_sonar.lure_column, &g_sonar.lure_row);
  // The lure is handled before this test, so its position follows even with the option off, while
  // the fish stand still.
  if (g_options.sonar == 0) return;
  for (int32_t i = 0; i < g_sonar.fish_count; ++i) {
    // A fish with no open cell around it stays; a fan always leaves it one.
    for (int32_t tries = 0; tries < 64; ++tries) {
      const int32_t column = std::clamp(g_sonar.fish[i][0] + DrawModulo(3) - 1, 0, SONAR_COLUMNS - 1);
      const int32_t row = std::clamp(g_sonar.fish[i][1] + DrawModulo(3) - 1, 0, SONAR_ROWS - 1);
      if (!Open(column, row)) continue;
      g_sonar.fish[i][0] = column;
      g_sonar.fish[i][1] = row;
      break;
    }
  }
  g_sonar.shown = 1;
}

void DrawSonar(int32_t panel_left, int32_t panel_top) {
  DISPLAY_DEVICE* d = g_program.display;
  // The phase switches between 1 and 2 at each draw, so marks left by the previous draw can be
  // told from new ones.
  g_sonar.blink_phase = g_sonar.blink_phase == 1 ? 2 : 1;
  const uint8_t phase = static_cast<uint8_t>(g_sonar.blink_phase);
  for (int32_t i = 0; i < g_sonar.fish_count; ++i) Mark(g_sonar.fish[i][0], g_sonar.fish[i][1], phase);
  // Marked after the fish, so the lure wins where they overlap.
  if (g_sonar.lure_visible != 0) Mark(g_sonar.lure_column, g_sonar.lure_row, 3);
  GFX_BITMAP* work = d != nullptr ? d->WorkBitmap() : nullptr;
  for (int32_t row = 0; row < SONAR_ROWS; ++row) {
    for (int32_t c = 0; c < SONAR_COLUMNS; ++c) {
      uint8_t& cell = g_sonar.cells[row][c];
      // Untouched cells are skipped, which leaves the console's background as it is.
      if (cell == 0 || cell == SONAR_MASKED) continue;
      int32_t colour = 7;
      if (cell == phase) {
        colour = 0;
      } else if (cell == 3) {
        // Without the lure a lure cell counts as the other phase: cleared to the background.
        colour = g_sonar.lure_visible != 0 ? 249 : 7;
      }
      const int32_t x = panel_left + 145 + c, y = panel_top + 10 + row;
      // Just the pixel depends on the bitmap; the cells are kept up to date even when nothing can
      // be painted.
      if (work != nullptr && y >= 0 && y < work->height && x >= 0 && x < work->width) {
        work->rows[y][x] = static_cast<uint8_t>(colour);
      }
      // A cell of the other phase has just been painted in the background colour, so it can be
      // emptied: a fish cell marked 1 that the fish has left is wiped in the next draw, when the
      // phase is 2.
      if (cell != phase && cell != 3) cell = 0;
    }
  }
  g_sonar.shown = 0;
}
