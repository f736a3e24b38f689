// The Credits window and its picture object: the credits pictures in page 1, the logo
// animation tiles in page 5, stepped by the clock device's credits tick after Next.
#include "frame/credits_window.h"

#include "frame/command_dispatch.h"
#include "frame/error_beep.h"
#include "frame/main_window.h"
#include "frame/view_area.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_title.h"
#include "kits/toolkit/toolkit_window_manager.h"
#include "platform/ambient_device.h"
#include "platform/display_device.h"
#include "platform/pcx_picture.h"
#include "platform/window_objects/custom_button.h"

namespace {

// The tile of each frame: the leap starts from the last row of the sheet.
constexpr int32_t kTileOrder[CREDITS_FRAMES] = {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 1,  2,  3,  4,  5,  6,
                                                7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

// Page 1 has 430 rows; LoadPicture clips every line to the page, so the second picture's
// limit of 480 rows cannot write past it.
constexpr int32_t kPictureWidthLimit = 640;
constexpr int32_t kFirstPictureHeightLimit = 430;
constexpr int32_t kSecondPictureHeightLimit = 480;

RGB_PALETTE* CreditsPaletteBuffer() { return g_program.palette_buffers[CREDITS_PALETTE_BUFFER]; }

// Loads a credits picture, taking its palette when the palette buffer exists.
void LoadCreditsPicture(const char* name, int32_t height_limit) {
  RGB_PALETTE* palette = CreditsPaletteBuffer();
  LoadPicture(name, palette != nullptr ? PCX_MODE_PALETTE : 0, kPictureWidthLimit, height_limit, 0, 0,
              CREDITS_PICTURE_PAGE, palette, 0, 0, 0);
}

// The credits colours of the palette buffer into the palette.
void ApplyCreditsColours() {
  RGB_PALETTE* palette = CreditsPaletteBuffer();
  if (g_program.display != nullptr && palette != nullptr)
    g_program.display->SetPalette(CREDITS_FIRST_COLOUR, CREDITS_COLOUR_COUNT, palette + CREDITS_FIRST_COLOUR);
}

void SetCreditsTick(int32_t enabled) {
  AMBIENT_DEVICE* clock = MainClockDevice();
  if (clock != nullptr) clock->SetEffect(AMBIENT_SLOT_CREDITS, enabled, 0, 0, 0);
}

bool IsCommand(int32_t type) { return type >= 10001 && type <= CMD_INTERNAL_LAST; }

}  // namespace

CREDITS_WINDOW_OBJECT::CREDITS_WINDOW_OBJECT(int32_t left, int32_t top, int32_t width, int32_t height)
    : TOOLKIT_WINDOW_OBJECT(left, top, width, height, WOF_PIXEL_UNITS | WOF_NON_SELECTABLE, WOAF_NO_FOCUS) {
  class_id = WID_CREDITS_WINDOW_OBJECT;
  SetName("CREDITS_WINDOW_OBJECT");
  // Drawn by the program; the redraw bit lets every redisplay reach DrawItem.
  status |= WOS_OWNER_DRAW | WOS_REDRAW;
}

void CREDITS_WINDOW_OBJECT::Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) {
  TOOLKIT_WINDOW_OBJECT::Layout(parent_client, parent_screen_id);
  // One more column on the left and one more row below, so the picture meets the frame.
  true_region.left -= 1;
  true_region.bottom += 1;
}

bool CREDITS_WINDOW_OBJECT::DrawItem(const TOOLKIT_EVENT& event, int32_t ccode) {
  (void)event;
  DISPLAY_DEVICE* display = g_program.display;
  if (display == nullptr) return true;
  const TOOLKIT_RECT& r = true_region;
  display->ClipWorkBitmap(r.left, r.top, r.right, r.bottom);
  display->CopyPageToWork(CREDITS_PICTURE_PAGE, 0, 0, 0, r.left, r.top, r.right, r.bottom);
  // The second picture's colours take effect just before it reaches the screen.
  if (ccode == CMD_CREDITS_NEXT) ApplyCreditsColours();
  const TOOLKIT_RECT* clip = clip_region.right >= clip_region.left ? &clip_region : nullptr;
  display->CopyWorkToScreen(screen_id, r.left, r.top, r.right, r.bottom, clip);
  return true;
}

void CREDITS_WINDOW_OBJECT::Step() {
  ++frame_counter_;
  if (frame_counter_ >= 0 && frame_counter_ < CREDITS_FRAMES && g_program.display != nullptr) {
    const int32_t t = kTileOrder[frame_counter_] - 1;
    const int32_t left = true_region.left + CREDITS_TILE_X;
    const int32_t top = true_region.top + CREDITS_TILE_Y;
    const int32_t right = left + CREDITS_TILE_WIDTH - 1;
    const int32_t bottom = top + CREDITS_TILE_HEIGHT - 1;
    g_program.display->ClipWorkBitmap(true_region.left, true_region.top, true_region.right, true_region.bottom);
    g_program.display->CopyPageToWork(CREDITS_TILE_PAGE, (t % CREDITS_TILE_COLUMNS) * CREDITS_TILE_WIDTH,
                                      (t / CREDITS_TILE_COLUMNS) * CREDITS_TILE_HEIGHT, 0, left, top, right, bottom);
    const TOOLKIT_RECT* clip = clip_region.right >= clip_region.left ? &clip_region : nullptr;
    g_program.display->CopyWorkToScreen(screen_id, left, top, right, bottom, clip);
  }
  // A cycle is 137 steps: the 36 frames, then a pause of 101 steps.
  if (frame_counter_ == CREDITS_CYCLE_LAST) frame_counter_ = -1;
}

int32_t CREDITS_WINDOW_OBJECT::HandleEvent(TOOLKIT_EVENT& event) {
  const int32_t logical = MapEvent(event);
  switch (logical) {
    case CMD_CREDITS_NEXT: DrawItem(event, CMD_CREDITS_NEXT); return logical;
    case CMD_CREDITS_STEP: Step(); return logical;
    case EVT_CREATE:
    case EVT_MOVED: {
      const int32_t result = TOOLKIT_WINDOW_OBJECT::HandleEvent(event);
      // Placed again from the parent, which also trims the region once (see Layout).
      if (parent != nullptr) {
        TOOLKIT_RECT client;
        parent->ClientRegion(&client);
        Layout(client, parent->screen_id);
      }
      return result;
    }
    default:
      // Redisplays reach DrawItem with the logical event as the code through the base.
      return TOOLKIT_WINDOW_OBJECT::HandleEvent(event);
  }
}

CREDITS_WINDOW::CREDITS_WINDOW(int32_t left, int32_t top)
    : UIW_WINDOW(left, top, CREDITS_WINDOW_WIDTH, CREDITS_WINDOW_HEIGHT, 0x44, 0x1C0, 0) {
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_POINTER_WAIT);
  // The results are not checked: a missing picture leaves its page as it was.
  LoadPicture(CREDITS_TILES_PICTURE, 0, kPictureWidthLimit, 480, 0, 0, CREDITS_TILE_PAGE, nullptr, 0, 0, 0);
  LoadCreditsPicture(CREDITS_FIRST_PICTURE, kFirstPictureHeightLimit);
  ApplyCreditsColours();
  auto* system_button = new TOOLKIT_SYSTEM_BUTTON(0x40, 0);
  system_button->AddItem(new TOOLKIT_POPUP_ITEM("&Close", MNIF_SEND_VALUE, 0x40, 0, nullptr, EVT_CLOSE));
  Add(system_button);
  Add(new TOOLKIT_TITLE("Credits", 5));
  object_ = new CREDITS_WINDOW_OBJECT(15, 3, 355, 319);
  Add(object_);
  Add(new CUSTOM_BUTTON(139, 326, 95, 25, "Next", 0x200, 0x41, nullptr, CMD_CREDITS_NEXT, nullptr));
}

void CREDITS_WINDOW::LeaveFront() {
  RestoreViewArea(1);
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_POINTER_WAIT);
  if (!g_program.backdrop_picture_name.empty()) {
    LoadPicture(g_program.backdrop_picture_name.c_str(), 0, kPictureWidthLimit, kFirstPictureHeightLimit, 0, 0,
                CREDITS_PICTURE_PAGE, nullptr, 0, 0, 0);
  }
  // The credits pictures may reach below the backdrop into the strip textures and their
  // masks: the texture picture goes back too.
  if (!g_program.texture_picture_name.empty()) {
    LoadPicture(g_program.texture_picture_name.c_str(), PCX_MODE_MASK, kPictureWidthLimit, kSecondPictureHeightLimit, 0,
                PROGRAM_TEXTURE_TOP, CREDITS_PICTURE_PAGE, nullptr, 0, 0, PROGRAM_TEXTURE_MASK_OFFSET);
  }
  // The arrow comes back once the backdrop is in place.
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_POINTER_ARROW);
}

int32_t CREDITS_WINDOW::HandleEvent(TOOLKIT_EVENT& event) {
  const int32_t type = event.type;
  if (type == EVT_NON_CURRENT) {
    TOOLKIT_WINDOW_MANAGER* windows = g_toolkit.window_manager;
    // Only when nothing stands before it: at the front, or gone from the list.
    if (windows == nullptr || !windows->Contains(this) || windows->First() == this) LeaveFront();
  } else if (type == EVT_SUBTRACT) {
    SetCreditsTick(0);
  }
  if (!IsCommand(type)) return UIW_WINDOW::HandleEvent(event);
  if (type == CMD_CREDITS_NEXT) {
    if (next_count_ != 0) {
      ToolkitPost(EVT_CLOSE);
    } else {
      next_count_ = 1;
      LoadCreditsPicture(CREDITS_SECOND_PICTURE, kSecondPictureHeightLimit);
      TOOLKIT_EVENT next(CMD_CREDITS_NEXT);
      object_->HandleEvent(next);
    }
  } else if (type == CMD_CREDITS_START) {
    SetCreditsTick(1);
  } else if (type == CMD_CREDITS_TICK) {
    if (next_count_ != 0) {
      TOOLKIT_EVENT step(CMD_CREDITS_STEP);
      object_->HandleEvent(step);
    }
  } else if (type < CMD_INTERNAL_FIRST) {
    ErrorBeep();
  }
  return type;
}
