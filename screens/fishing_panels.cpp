// The map and fishing screens' panels: their layout fix-ups, what each hands to the scene,
// and the buttons' pictures, pressed images and hit masks on the console page.
#include "screens/fishing_panels.h"

#include <cstring>

#include "data/trip_state.h"
#include "fishing/rod_bend.h"
#include "frame/main_window.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_state.h"
#include "lakeview/scene.h"
#include "platform/ambient_device.h"
#include "platform/display_device.h"
#include "platform/pcx_picture.h"
#include "screens/cast_gauges.h"
#include "screens/position_readout.h"

namespace {

constexpr int32_t kFlags = WOF_PIXEL_UNITS;
// Has to equal the command RedrawCastButton sends, or the cast button would pass it to its base
// class and stay undrawn.
constexpr int32_t CMD_REDRAW_CAST_BUTTON_VALUE = 11115;

// A pressed image on the console page: source rectangle, anchor, centre in panel coordinates.
struct PRESSED_IMAGE {
  int32_t x0, y0, x1, y1, ax, ay, cx, cy;
};
// Indexed by the drag button's index: 0 for less, 1 for more.
constexpr PRESSED_IMAGE kDragPressed[2] = {{80, 137, 102, 158, 91, 148, 321, 83},
                                           {103, 137, 125, 158, 114, 148, 403, 83}};
// Indexed by the pressed part less one, so the order follows the mask colours 1 to 6 and the boat
// and turn commands.
constexpr PRESSED_IMAGE kPositionPressed[6] = {
    {0, 97, 79, 124, 40, 111, 68, 17},     {344, 97, 378, 164, 361, 131, 110, 48}, {0, 126, 79, 152, 40, 139, 68, 80},
    {308, 98, 342, 164, 325, 131, 24, 48}, {0, 153, 37, 201, 19, 177, 49, 48},     {38, 153, 74, 201, 56, 177, 86, 48},
};

DISPLAY_DEVICE* Display() { return g_program.display; }

// Drawing is wrapped in this pair so that the pointer's own picture does not get mixed with what
// is painted under it.
void HidePointer() { ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_STATE_HIDE); }
void ShowPointer() { ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_STATE_ON); }

// Lets the window's event map decide what counts as a press, so the panels do not test raw button
// codes themselves.
bool IsPress(TOOLKIT_WINDOW_OBJECT& object, TOOLKIT_EVENT& event) {
  return event.type == DEV_MOUSE && object.MapEvent(event) == EVT_BEGIN_SELECT;
}

// Copies the released look of a console button and, when pressed, its pressed image with the
// anchor on its centre; then shows the rectangle within the window's region.
void DrawConsoleButton(const SCENE& scene, TOOLKIT_WINDOW_OBJECT& window, const TOOLKIT_RECT& r, int32_t source_x,
                       int32_t source_y, const PRESSED_IMAGE* pressed) {
  DISPLAY_DEVICE* d = Display();
  // A rectangle whose right edge lies left of its left edge is empty, and nothing is drawn for it.
  if (d == nullptr || d->WorkBitmap() == nullptr || r.right < r.left) return;
  d->SelectWorkBitmap();
  // The clip keeps the pressed image, which is placed by its anchor, inside the button's
  // rectangle. The released look is copied first and wipes out an earlier pressed one.
  d->ClipWorkBitmap(r.left, r.top, r.right, r.bottom);
  d->CopyPageToWork(CASTREEL_PAGE, source_x, source_y, 0, r.left, r.top, r.right, r.bottom);
  if (pressed != nullptr) {
    const TOOLKIT_RECT& panel = scene.cast_info_rect;
    // For the first drag button the anchor lies 91 - 80 = 11 pixels inside the image, so with its
    // centre at 321 the image starts at panel.left + 310. Vertically, 83 - (148 - 137) gives 72.
    // Both match the corner used in DRAGBUTTON_WINDOW::DrawItem.
    const int32_t left = panel.left + pressed->cx - (pressed->ax - pressed->x0);
    const int32_t top = panel.top + pressed->cy - (pressed->ay - pressed->y0);
    d->CopyPageToWork(CASTREEL_PAGE, pressed->x0, pressed->y0, 0, left, top, left + pressed->x1 - pressed->x0,
                      top + pressed->y1 - pressed->y0);
  }
  d->SelectScreen();
  d->CopyWorkToScreen(window.screen_id, window.true_region.left, window.true_region.top, window.true_region.right,
                      window.true_region.bottom, nullptr);
  // The derived rectangle may reach past the window's own: it is shown too.
  d->CopyWorkToScreen(window.screen_id, r.left, r.top, r.right, r.bottom, nullptr);
}

// Used where the receiver needs the place of the press as well as the command. The event goes to
// the back of the queue, so it is handled after the current handler returns.
void PostWithPoint(int32_t command, int32_t x, int32_t y) {
  if (g_toolkit.event_manager == nullptr) return;
  TOOLKIT_EVENT event(command);
  event.point.x = x;
  event.point.y = y;
  g_toolkit.event_manager->Put(event, QUEUE_PUT_BACK);
}

}  // namespace

int32_t LoadCastReelPicture(SCENE* scene) {
  (void)scene;
  // Whatever the loader's error is, the caller sees one code.
  return LoadPicture(CASTREEL_PICTURE, 0, 640, 480, 0, 0, CASTREEL_PAGE, nullptr, 0, 0, 0) == 0 ? 0 : CASTREEL_ERR_LOAD;
}

SCENE_PANEL::SCENE_PANEL(SCENE* panel_scene, int32_t left, int32_t top, int32_t width, int32_t height, int32_t class_id,
                         const char* string_id)
    : SCREEN_WINDOW_OBJECT(left, top, width, height, kFlags, 0, class_id, string_id), scene(panel_scene) {
  // Marks the panel as painting itself, so that its look comes from DrawItem.
  status |= WOS_OWNER_DRAW;
}

// Uses the toolkit's convention that right less than left means an empty region, the same state
// saved_region starts in. Callers pass the null on to the scene's drawing functions.
const TOOLKIT_RECT* SCENE_PANEL::Clip() const { return clip_region.right >= clip_region.left ? &clip_region : nullptr; }

TDVIEW_WINDOW::TDVIEW_WINDOW(SCENE* s) : SCENE_PANEL(s, 0, 0, 636, 299, CLASS_TDVIEW_WINDOW, "TDVIEW_WINDOW_OBJECT") {}

// Ends what the fishing screen keeps running: the four clock effects first, then the trip's
// fishing state, and last the locks on page 0 and the rod table.
TDVIEW_WINDOW::~TDVIEW_WINDOW() {
  if (AMBIENT_DEVICE* clock = MainClockDevice()) {
    for (int32_t slot : {AMBIENT_SLOT_WATER, AMBIENT_SLOT_SOUNDS, AMBIENT_SLOT_STRIKE_FISH, AMBIENT_SLOT_SONAR}) {
      clock->SetEffect(slot, 0, 0, 0, 0);
    }
  }
  if (scene != nullptr) {
    if (scene->trip != nullptr) scene->trip->SetFishingActive(0);
    // Cleared only while it still points here, so a view attached later is not detached by the old
    // one's destructor. The other panels' destructors follow the same rule.
    if (scene->lake_view_window == this) scene->lake_view_window = nullptr;
  }
  if (Display() != nullptr) Display()->UnlockPage(0);
  UnlockRodTable();
}

// The base class has to lay the window out first, since it sets the region adjusted here.
// Attaching and drawing come last, once region, palette and water cycle are ready.
void TDVIEW_WINDOW::Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) {
  SCENE_PANEL::Layout(parent_client, parent_screen_id);
  ++true_region.bottom;
  if (scene == nullptr) return;
  // Without a trip both values are 0, which selects the letters S and C below.
  const int32_t sky = scene->trip != nullptr ? scene->trip->GetSky() : 0;
  const int32_t wind = scene->trip != nullptr ? scene->trip->GetWindClass() : 0;
  char name[] = "CAST-SC.TWI";
  // Overwrites two letters of the file name, the first for the sky and the second for the wind.
  // Sky 2 with wind 1 gives CAST-RB.TWI; values outside 1 and 2 leave CAST-SC.TWI. The array is a
  // local copy, so changing it is allowed.
  name[5] = sky == 1 ? 'C' : sky == 2 ? 'R' : 'S';
  name[6] = wind == 1 ? 'B' : wind == 2 ? 'W' : 'C';
  if (g_program.palette_buffers[1] != nullptr) LoadPicturePalette(name, g_program.palette_buffers[1]);
  SetWaterCycle(sky, wind);
  scene->AttachLakeView(this);
  scene->DrawLakeView(this);
}

bool TDVIEW_WINDOW::DrawItem(const TOOLKIT_EVENT&, int32_t) {
  saved_region = true_region;
  HidePointer();
  // Passes the whole region instead of the clip, unlike the map view, and flushes the view without
  // asking the scene to draw it anew.
  if (scene != nullptr) scene->FlushWindow(this, &true_region);
  ShowPointer();
  return true;
}

MAPVIEW_WINDOW::MAPVIEW_WINDOW(SCENE* s)
    : SCENE_PANEL(s, 0, 0, 636, 299, CLASS_MAPVIEW_WINDOW, "MAPVIEW_WINDOW_OBJECT") {}

MAPVIEW_WINDOW::~MAPVIEW_WINDOW() {
  if (AMBIENT_DEVICE* clock = MainClockDevice()) clock->SetEffect(AMBIENT_SLOT_SOUNDS, 0, 0, 0, 0);
  if (scene != nullptr && scene->map_view_window == this) scene->map_view_window = nullptr;
}

void MAPVIEW_WINDOW::Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) {
  SCENE_PANEL::Layout(parent_client, parent_screen_id);
  --true_region.left;
  ++true_region.bottom;
  if (scene == nullptr) return;
  // Layout can run again for the same window. The travel target is reset the first time only, so a
  // later layout keeps the one the player has chosen.
  if (!created_) {
    created_ = true;
    scene->SetTravelTarget(0, 0.0f, 0.0f);
  }
  scene->AttachMapView(this);
  scene->DrawMapView(this);
}

int32_t MAPVIEW_WINDOW::HandleEvent(TOOLKIT_EVENT& event) {
  if (IsPress(*this, event)) {
    // The click is posted, not handled here, and the base class still gets the press.
    PostWithPoint(CMD_MAP_CLICK, event.point.x, event.point.y);
    return SCENE_PANEL::HandleEvent(event);
  }
  return SCENE_PANEL::HandleEvent(event);
}

bool MAPVIEW_WINDOW::DrawItem(const TOOLKIT_EVENT&, int32_t) {
  saved_region = clip_region;
  HidePointer();
  if (scene != nullptr) scene->FlushWindow(this, Clip());
  ShowPointer();
  return true;
}

POSITIONINFO_WINDOW::POSITIONINFO_WINDOW(SCENE* s)
    : SCENE_PANEL(s, 1, 302, 443, 90, CLASS_POSITIONINFO_WINDOW, "POSITIONINFO_WINDOW_OBJECT") {}

POSITIONINFO_WINDOW::~POSITIONINFO_WINDOW() {
  if (scene != nullptr && scene->position_info_window == this) scene->position_info_window = nullptr;
}

void POSITIONINFO_WINDOW::Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) {
  SCENE_PANEL::Layout(parent_client, parent_screen_id);
  --true_region.left;
  ++true_region.bottom;
  if (scene == nullptr) return;
  // The scene has to know the window before anything is drawn for it, so attaching comes before
  // drawing.
  AttachPositionInfo(*scene, this);
  DrawPositionInfo(*scene, this);
}

int32_t POSITIONINFO_WINDOW::HandleEvent(TOOLKIT_EVENT& event) {
  if (event.type == CMD_REDRAW_POSITION_INFO) {
    // Returns the command without passing it on, which marks it as handled.
    if (scene != nullptr) UpdatePositionInfo(*scene, 1, this, Clip());
    return CMD_REDRAW_POSITION_INFO;
  }
  return SCENE_PANEL::HandleEvent(event);
}

bool POSITIONINFO_WINDOW::DrawItem(const TOOLKIT_EVENT&, int32_t) {
  saved_region = clip_region;
  HidePointer();
  if (scene != nullptr) PaintPositionInfo(*scene, this, Clip());
  ShowPointer();
  return true;
}

CASTINFO_WINDOW::CASTINFO_WINDOW(SCENE* s)
    : SCENE_PANEL(s, 0, 301, 633, 97, CLASS_CASTINFO_WINDOW, "CASTINFO_WINDOW_OBJECT") {}

CASTINFO_WINDOW::~CASTINFO_WINDOW() {
  if (scene != nullptr && scene->cast_info_window == this) scene->cast_info_window = nullptr;
}

void CASTINFO_WINDOW::Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) {
  SCENE_PANEL::Layout(parent_client, parent_screen_id);
  --true_region.left;
  ++true_region.bottom;
  if (scene == nullptr) return;
  // The console's parts are laid out before the first full drawing, which depends on where they
  // are.
  LayOutCastInfo(*scene, this);
  DrawCastInfo(*scene, this, GAUGE_DRAW_ALL);
}

int32_t CASTINFO_WINDOW::HandleEvent(TOOLKIT_EVENT& event) {
  if (event.type == CMD_REDRAW_CAST_INFO || event.type == CMD_REDRAW_PRACTICE_INFO) {
    if (scene != nullptr) {
      // The cast and retrieve loops send these commands directly while MODAL_POINTER keeps the
      // pointer hidden, so it is not hidden again here. The practice command selects its own set
      // of gauges.
      DrawCastInfo(*scene, this, event.type == CMD_REDRAW_CAST_INFO ? GAUGE_DRAW_SCREEN : GAUGE_DRAW_PRACTICE);
    }
    return event.type;
  }
  return SCENE_PANEL::HandleEvent(event);
}

bool CASTINFO_WINDOW::DrawItem(const TOOLKIT_EVENT&, int32_t) {
  saved_region = clip_region;
  HidePointer();
  if (scene != nullptr) {
    DrawCastInfo(*scene, this, GAUGE_DRAW_ALL);
    // Layout makes the same full drawing without this copy; a repaint also has to bring the region
    // to the screen.
    CopyRegionToScreen();
  }
  ShowPointer();
  return true;
}

CASTBUTTON_WINDOW::CASTBUTTON_WINDOW(SCENE* s)
    : SCENE_PANEL(s, 343, 336, 40, 40, CLASS_CASTBUTTON_WINDOW, "CASTBUTTON_WINDOW_OBJECT") {}

CASTBUTTON_WINDOW::~CASTBUTTON_WINDOW() {
  if (scene != nullptr && scene->cast_button_window == this) scene->cast_button_window = nullptr;
}

void CASTBUTTON_WINDOW::Layout(const TOOLKIT_RECT& parent_client, int32_t parent_screen_id) {
  SCENE_PANEL::Layout(parent_client, parent_screen_id);
  --true_region.left;
  ++true_region.bottom;
  if (scene == nullptr) return;
  scene->AttachCastButton(this);
  // Passes 0 here, where the redraw command and DrawItem pass 1.
  scene->DrawCastButton(0, this, nullptr);
}

int32_t CASTBUTTON_WINDOW::HandleEvent(TOOLKIT_EVENT& event) {
  if (event.type == CMD_REDRAW_CAST_BUTTON_VALUE) {
    HidePointer();
    if (scene != nullptr) scene->DrawCastButton(1, this, nullptr);
    ShowPointer();
    return event.type;
  }
  // The window is a rectangle but the button is round, so the scene tests the point too; a press
  // in a corner goes to the base class.
  if (IsPress(*this, event) && scene != nullptr && scene->HitCastButton(event.point.x, event.point.y) != 0) {
    // The flag is set before drawing, so the pressed look appears at once. CMD_CAST is only
    // queued, and the cast starts after this handler has returned.
    scene->SetCastButtonPressed(1);
    TOOLKIT_EVENT redraw(EVT_REDISPLAY_OBJECT);
    DrawItem(redraw, 0);
    ToolkitPost(CMD_CAST);
    return EVT_BEGIN_SELECT;
  }
  return SCENE_PANEL::HandleEvent(event);
}

bool CASTBUTTON_WINDOW::DrawItem(const TOOLKIT_EVENT&, int32_t) {
  saved_region = clip_region;
  HidePointer();
  // Draws nothing unless this is the button attached to the scene, so one already replaced cannot
  // paint over its successor.
  if (scene != nullptr && scene->cast_button_window == this) scene->DrawCastButton(1, this, nullptr);
  ShowPointer();
  return true;
}

// Clears the flag without drawing, unlike Release of the other two buttons, so the cast loop can
// call it on each pass without repainting.
void CASTBUTTON_WINDOW::Release() {
  if (scene != nullptr) scene->SetCastButtonPressed(0);
}

POSBUTTON_WINDOW::POSBUTTON_WINDOW(SCENE* s)
    : SCENE_PANEL(s, 6, 303, 121, 93, CLASS_POSBUTTON_WINDOW, "POSBUTTON_WINDOW_OBJECT") {}

// The console page holds a mask 200 rows below the visible button, in which the pixel's colour is
// the part's number. A point at 68, 17 in the panel reads the pixel at 68, 217. Other colours
// count as a miss.
int32_t POSBUTTON_WINDOW::HitPart(int32_t x, int32_t y) const {
  DISPLAY_DEVICE* d = Display();
  if (d == nullptr || scene == nullptr) return 0;
  const TOOLKIT_RECT& panel = scene->cast_info_rect;
  const int32_t colour = d->GetPagePixel(CASTREEL_PAGE, x - panel.left, y - panel.top + 200);
  return colour >= 1 && colour <= 6 ? colour : 0;
}

int32_t POSBUTTON_WINDOW::HandleEvent(TOOLKIT_EVENT& event) {
  if (IsPress(*this, event)) {
    // Stored even when it is 0, so a miss also forgets an earlier part, and DrawItem knows which
    // image to show.
    pressed_part = HitPart(event.point.x, event.point.y);
    if (pressed_part != 0) {
      TOOLKIT_EVENT redraw(EVT_REDISPLAY_OBJECT);
      DrawItem(redraw, 0);
      // Relies on the order of the command numbers: part 1 gives 11105, CMD_BOAT_FORWARD, and part
      // 6 gives 11110, CMD_TURN_RIGHT. Renumbering the commands or the mask colours would break
      // this.
      ToolkitPost(CMD_DRAG_LESS + pressed_part);
      return EVT_BEGIN_SELECT;
    }
  }
  return SCENE_PANEL::HandleEvent(event);
}

bool POSBUTTON_WINDOW::DrawItem(const TOOLKIT_EVENT&, int32_t) {
  if (scene == nullptr) return false;
  const TOOLKIT_RECT& panel = scene->cast_info_rect;
  // The button's picture lines up with the rectangle derived from the console.
  const TOOLKIT_RECT r{panel.left, panel.top + 2, panel.left + 129, panel.top + 93};
  HidePointer();
  // The source starts at row 2, just as r starts 2 below the panel's top, so picture and screen
  // stay aligned.
  DrawConsoleButton(*scene, *this, r, 0, 2, pressed_part != 0 ? &kPositionPressed[pressed_part - 1] : nullptr);
  ShowPointer();
  return true;
}

void POSBUTTON_WINDOW::Release() {
  if (pressed_part == 0) return;
  // Cleared before drawing, because DrawItem picks the look from this value. With no part pressed
  // the function has already returned, which saves a repaint.
  pressed_part = 0;
  TOOLKIT_EVENT redraw(EVT_REDISPLAY_OBJECT);
  DrawItem(redraw, 0);
}

DRAGBUTTON_WINDOW::DRAGBUTTON_WINDOW(SCENE* s, int32_t button_index)
    : SCENE_PANEL(s, 309 + 82 * button_index, 373, 23, 22, CLASS_DRAGBUTTON_WINDOW, "DRAGBUTTON_WINDOW_OBJECT"),
      index(button_index) {}

// This mask lies 95 rows below the visible console. Its colours are the index plus one, so the
// less button answers to 1 and the more button to 2.
int32_t DRAGBUTTON_WINDOW::Hit(int32_t x, int32_t y) const {
  DISPLAY_DEVICE* d = Display();
  if (d == nullptr || scene == nullptr) return 0;
  const TOOLKIT_RECT& panel = scene->cast_info_rect;
  return d->GetPagePixel(CASTREEL_PAGE, x - panel.left, y - panel.top + 95) == index + 1 ? 1 : 0;
}

int32_t DRAGBUTTON_WINDOW::HandleEvent(TOOLKIT_EVENT& event) {
  if (IsPress(*this, event)) {
    pressed = Hit(event.point.x, event.point.y);
    if (pressed != 0) {
      TOOLKIT_EVENT redraw(EVT_REDISPLAY_OBJECT);
      DrawItem(redraw, 0);
      // Subtracts because CMD_DRAG_MORE is one below CMD_DRAG_LESS: index 0 posts 11104, index 1
      // posts 11103.
      ToolkitPost(CMD_DRAG_LESS - index);
      return EVT_BEGIN_SELECT;
    }
  }
  return SCENE_PANEL::HandleEvent(event);
}

bool DRAGBUTTON_WINDOW::DrawItem(const TOOLKIT_EVENT&, int32_t) {
  if (scene == nullptr) return false;
  const TOOLKIT_RECT& panel = scene->cast_info_rect;
  // The buttons stand 82 pixels apart, at 310 and 392 from the panel's left edge. The same offsets
  // serve as the source on the console page, so moving a button means changing both, and its entry
  // in kDragPressed.
  const int32_t left = panel.left + 310 + 82 * index;
  const TOOLKIT_RECT r{left, panel.top + 72, left + 22, panel.top + 93};
  HidePointer();
  DrawConsoleButton(*scene, *this, r, 310 + 82 * index, 72, pressed != 0 ? &kDragPressed[index] : nullptr);
  ShowPointer();
  return true;
}

void DRAGBUTTON_WINDOW::Release() {
  if (pressed == 0) return;
  // As with the position button, the state is cleared first so that the redraw shows the released
  // look.
  pressed = 0;
  TOOLKIT_EVENT redraw(EVT_REDISPLAY_OBJECT);
  DrawItem(redraw, 0);
}
