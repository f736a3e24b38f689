// The scene: the one object through which the lake view, the map and the fishing play reach
// the site's lake model, the panel windows of the fishing and map screens, the tackle in use
// and the lake module's own state.
#pragma once

#include <cstdint>
#include <memory>

#include "fishing/fishing_scene.h"
#include "lakeview/lake_database.h"
#include "lakeview/lake_state.h"
#include "lakeview/scene_services.h"

class TOOLKIT_WINDOW_OBJECT;
struct RECORD_LIST_ENTRY;

// Codes of LoadLakeDatabase beside the readers' own.
enum : int32_t {
  SCENE_ERR_VERTEX_BUFFER = -201,  // no memory for the transformed vertices
  SCENE_ERR_SORT_NODES = -203,     // for the sort nodes
  SCENE_ERR_DRAW_LIST = -204,      // for the draw list
  SCENE_ERR_OUTCODES = -205,       // for the outcodes
  SCENE_ERR_EDGE_BUFFER = -207,    // for the rasteriser's edge buffer
};

// Results of ClassifyMapClick and ClassifyLakePoint.
enum : int32_t {
  MAP_CLICK_OUTSIDE = -2,   // outside the large panel
  MAP_CLICK_CHANNEL = -1,   // land, but inside an area the boat may enter
  MAP_CLICK_NOT_WATER = 0,  // land, or too near the lake bounds
  MAP_CLICK_WATER = 1,      // open water
  MAP_CLICK_BOAT = 2,       // the boat marker (12 while the boat is away from the target)
  MAP_CLICK_VIEW_LINE = 3,  // a view-line end (13 likewise)
  MAP_CLICK_AWAY = 10,      // added while the boat is away from the target
};

// Codes of LoadSpriteSheets.
enum : int32_t {
  SCENE_ERR_SPRITE_SHEET = -201,   // the angler or the splash sheet would not load
  SCENE_ERR_TEXTURE_TILES = -202,  // the texture picture or the tiles' memory
};

// The palette buffer of the map, which the toggles' colours go to.
constexpr int32_t SCENE_MAP_PALETTE_BUFFER = 2;
// The palette buffer of the lake view, which the reel indicator writes.
constexpr int32_t SCENE_LAKE_PALETTE_BUFFER = 1;

// The practice target: where the ring lies (boat coordinates, metres), its radius, its
// distance and label, and the four counters (casts in all, casts at this target, targets
// set, last miss in feet). The label is formatted into a buffer of 12 with a bound.
struct SCENE_PRACTICE {
  float x = 0.0f, z = 10.0f, radius = 1.0f, distance = 10.0f;
  int32_t screen_x = 0, screen_y = 0;  // the target's screen point, the ring sprite's hot spot
  char label[12] = "33";
  int32_t counters[4] = {};
};

// The tackle the scene made (the fishing scene's slots point here), deleted with the scene
// together with whatever is still hooked.
struct SCENE_TACKLE {
  explicit SCENE_TACKLE(FISHING_SCENE* scene) : owner(scene) {}
  ~SCENE_TACKLE();
  SCENE_TACKLE(const SCENE_TACKLE&) = delete;
  SCENE_TACKLE& operator=(const SCENE_TACKLE&) = delete;
  FISHING_SCENE* owner;
  ROD_MODEL* rod = nullptr;
  REEL_RECORD* reel = nullptr;
  LINE_RECORD* line = nullptr;
  RIGGED_LURE* lure = nullptr;
};

// The scene is the fishing play's scene too: its trip, tackle slots, cast mode, reel
// settings and the one LURE_STATE are those of FISHING_SCENE.
class SCENE : public FISHING_SCENE {
 public:
  // Every pointer clear, a random landed-cast count 0..2, toggles 1, 1, 1, 0, 0, 0, 0, the
  // fan's angles; the trip pointer is the main window's to set.
  SCENE();
  ~SCENE();
  SCENE(const SCENE&) = delete;
  SCENE& operator=(const SCENE&) = delete;

  // Reads the lake database from the site container (replacing one read before), sizes the
  // render buffers, copies the site constants to the camera and sets up the projection. 0,
  // a reader's code, or a SCENE_ERR_ code.
  int32_t LoadLakeDatabase(int32_t ignored);
  // The same from another source of entries.
  int32_t LoadLakeDatabase(LAKE_ENTRY_SOURCE& source);

  // Start-up's sprite sheets: the angler and splash sheets on page 0 with their masks, the
  // lake-view palette into palette buffers 1 and 2, the overlay records moved onto the
  // page, the texture tiles, the reel indicator reset. 0, SCENE_ERR_SPRITE_SHEET or
  // SCENE_ERR_TEXTURE_TILES.
  int32_t LoadSpriteSheets();
  // Remembers the 3D view panel and lays out view 0 from its true region: the spans clip to
  // the panel, the projection covers it with 29 rows more above and 10 below.
  void AttachLakeView(TOOLKIT_WINDOW_OBJECT* window);
  // Draws one frame of the lake view into the work bitmap when `window` is the 3D view
  // panel; measures the bottom under the boat, the hot spot and the fishing rating. Returns
  // the 3D view panel.
  TOOLKIT_WINDOW_OBJECT* DrawLakeView(TOOLKIT_WINDOW_OBJECT* window);
  // The unbent rod's tip at a cast angle (degrees), stored as the lure state's cast rod tip.
  void ComputeRodTip(float cast_angle);
  // Draws the rod: pose -1 from the current angles, 0..7 the landing poses (8 on: none);
  // with `mask_flag` also into the view's water mask.
  void DrawRod(int32_t mask_flag, int32_t pose);
  // Starts splash sequence `sequence` at screen point (x, y) (x ANIMATION_AT_LURE: the lure's
  // last screen point) at clock time `start_time`; the slot 0..3, or -1 when all are busy.
  int32_t StartAnimation(int32_t sequence, int32_t x, int32_t y, int32_t start_time);
  // Steps the animation slots until all have ended, at most the longest sequence and one
  // poll; what is left then is freed.
  void WaitForAnimations(TOOLKIT_WINDOW_OBJECT* window);

  // Remembers the map window and lays out the map's views and places from its true region.
  void AttachMapView(TOOLKIT_WINDOW_OBJECT* window);
  // Paints a panel: its true region from the work bitmap, within the clip (null: all).
  void FlushWindow(TOOLKIT_WINDOW_OBJECT* window, const TOOLKIT_RECT* clip);
  // The range a view-turn drag may reach: -180..180 with flag 0, else the relative heading
  // (-180..180) plus and minus 100.
  void GetTurnLimits(int32_t flag, int32_t* lower, int32_t* upper);

  // The reel indicator: -1 resets it, 0 stops it, 1..40 sets the reel speed; with `write`
  // its ten colours go to the display. Returns the stored setting.
  int32_t SetReelSpeed(int32_t n, int32_t write);
  // The reel drag setting (1..10; the callers keep the range).
  int32_t GetDragSetting() const { return drag_setting; }
  void SetDragSetting(int32_t value) { drag_setting = value; }
  // A trip's reel settings (flag set), or the new trip's drag 1 and reel stopped.
  void RestoreReelSettings(int32_t flag, int32_t drag, int32_t speed);

  // Turns, moves or resets the camera by kind (see camera.cpp); 0, or -1 for a refused
  // view turn, -2 for a refused boat move.
  int32_t MoveCamera(int32_t kind, float value);
  // A new trip's camera (flag 0), or a saved one; saved values that are not finite or put
  // the boat where it cannot be give a new trip's camera.
  void RestoreCamera(int32_t flag, float x, float z, float view_heading, float boat_heading);
  // The travel target: the boat (flag 0) or (x, z).
  void SetTravelTarget(int32_t flag, float x, float z);
  // The map's zoom level 0..5.
  int32_t GetMapZoom() const { return lake.camera.zoom; }
  void SetMapZoom(int32_t level);

  // Draws the whole map into the work bitmap (the map panel copies it to the screen).
  void DrawMapView(TOOLKIT_WINDOW_OBJECT* window);
  // Redraws the boat and target markers of both panels and shows them: the whole window
  // with `moved`, else only the two marker squares.
  void RedrawMapMarkers(TOOLKIT_WINDOW_OBJECT* window, int32_t moved);
  // The control-strip button (1..5) under a screen point, or -1.
  int32_t HitMapButton(TOOLKIT_WINDOW_OBJECT* window, int32_t x, int32_t y);
  // What a click at (x, y) hit (MAP_CLICK_) and the lake point under it.
  void ClassifyMapClick(TOOLKIT_WINDOW_OBJECT* window, int32_t x, int32_t y, int32_t* code, float* lake_x,
                        float* lake_z);
  // 1 open water, -1 land inside a channel, 0 land or within 20 of the lake bounds.
  int32_t ClassifyLakePoint(float x, float z);
  // 1 while the boat lies within the start radius (+0.1) of the start in x and z.
  int32_t IsBoatAtStartPoint() const;

  // The trip to the travel target: 0 at the target, else its steps, negative when it would
  // cross land; with `commit` (and no land) the trip is set up.
  int32_t PlanTravel(int32_t commit);
  // Step k of the trip (-1 stops the trip's clock); the last step lands on the target.
  void TravelStep(TOOLKIT_WINDOW_OBJECT* window, int32_t step);
  // The hot-spot rectangle (0..19) holding the boat, else the id - 1 of the first structure
  // area holding it, else -1.
  int32_t FindHotSpotAtBoat() const;

  // Writes the toggles' legend colours into a palette buffer (the map's unless told); with
  // `write` that buffer's entries 10..201 go to the display.
  void ApplyToggleColours(int32_t write, int32_t palette_buffer = SCENE_MAP_PALETTE_BUFFER);
  // Inverts a toggle (feature type 0..6) and writes the colours to the display.
  void ToggleDisplay(int32_t type);
  // Copies `count` saved toggles (null or a bad count: the defaults), then the colours.
  void LoadToggles(int32_t count, const int32_t* saved);

  // What ResetCamera also resets: the cast mode, the rod's pose, the lure state's lure and
  // line values and the strike values.
  void ResetPlayValues();

  // The fishing play's operations (scene_play.cpp, scene_poses.cpp).
  int32_t GetCastMode() const { return cast_mode; }
  // Mode 1 or 2 resets the line; entering practice counts and places a target, leaving it
  // queues the lure sprite again.
  void SetCastMode(int32_t mode);
  // Cast mode 1 and the next view drawn as a first frame (a trip starts or ends).
  void ResetCastMode();
  void SetFrozen(int32_t flag) { frozen = flag; }
  // which 1: the cast angle, 0: the elevation; and the side angle.
  void GetRodPose(int32_t which, float* angle, float* side) const;
  // Poses and draws the rod and angler (codes >= 0 the play, -1..-9 the landing, -10/-11
  // showing the catch, -100 the rod back); nothing while frozen or for another window.
  int32_t PoseRod(TOOLKIT_WINDOW_OBJECT* window, int32_t code, int32_t reserved, float angle, float side);
  // One lure step: flight, retrieve (code <= 0), the lure put at (x, z) (code > 0), or -3
  // a redraw only; the sprites and animations drawn and shown.
  int32_t StepLure(TOOLKIT_WINDOW_OBJECT* window, int32_t code, int32_t reserved, float x, float z, int32_t sprite);
  void SetCastFlight(int32_t flag) { lure_state.flight_active = flag; }
  void GetLurePosition(float* x, float* z) const;
  // 0 while the lure is above the water, else its horizontal distance from the rod.
  float GetLureDistance() const;
  // The water point under screen point (x, y) of the 3D view: water 1 on a water or fan
  // colour, 0 elsewhere, -1 outside the view (the point then not set).
  void GetLakePointAt(TOOLKIT_WINDOW_OBJECT* window, int32_t x, int32_t y, int32_t* water, float* lake_x,
                      float* lake_z);
  // Line out 0.3 m, shown speed and tension 0.
  void ResetLineReadouts();
  // The strike test: mode 0 only takes off what is on; -1 asks the bite model and hooks a
  // fish or junk item at the lure. 1 when something was hooked.
  int32_t TestStrike(int32_t mode);
  int32_t GetHookedSpecies() const;
  // Enters what is on as the trip's pending catch; 0 when nothing is on.
  int32_t RecordLandedCatch();
  // 0 in modes 1 and 2, else the hooked object's outcome, else the rigged lure's.
  int32_t GetOutcome() const;
  int32_t GetStrikeBlock() const { return strike_block; }
  // -1 first cuts the line: outcome 5 with something on, else 105.
  void SetStrikeBlock(int32_t value);
  // The splash sequence of a strike (kind 0) or a jump (1), -1 none; its sound into `sound`.
  int32_t ChooseStrikeAnimation(int32_t kind, int32_t* sound) const;
  // The hooked object's pending action (-1 when nothing is on).
  int32_t GetFishAction() const;
  // Ties on a lure of the catalogue: 0, or -1 with the slot left empty.
  int32_t RigLure(const RECORD_LIST_ENTRY* lure);
  // Makes the rod, reel and line: 0, -1 rod, -2 reel, -3 line (that slot left empty).
  int32_t LoadTackle(const char* rod_name, const char* reel_name, const char* line_name);
  // Index 0 a random target, 1..9 the table's; -1 only counts and places it.
  void SetPracticeTarget(TOOLKIT_WINDOW_OBJECT* window, int32_t index);
  int32_t IsLureInPracticeRing() const;
  // Flag 1 counts a landed practice cast (1 in the ring, else the miss in feet); 0 clears.
  int32_t CountPracticeCast(int32_t flag);
  // The trip's resume view: place, repellent, boat, headings, drag, reel speed, zoom, toggles.
  void SaveViewState(int32_t place, int32_t repellent);
  // The cast button: its window and rectangle, the hit by the mask, and its drawing (-1 into
  // the current target, 0 into the work bitmap, 1 and shown within the clip).
  void AttachCastButton(TOOLKIT_WINDOW_OBJECT* window);
  int32_t HitCastButton(int32_t x, int32_t y) const;
  void SetCastButtonPressed(int32_t flag) { cast_button_pressed = flag; }
  void DrawCastButton(int32_t mode, TOOLKIT_WINDOW_OBJECT* window, const TOOLKIT_RECT* clip);

  int32_t frozen = 0;        // a dialog covers the 3D view: no poses or lure steps drawn
  int32_t strike_block = 0;  // an outcome is being shown: no strike, fish or sonar tick acts
  SCENE_PRACTICE practice;
  SCENE_TACKLE tackle{this};
  TOOLKIT_RECT cast_button_rect = {0, 0, -1, -1};
  TOOLKIT_RECT cast_info_rect = {0, 0, -1, -1};

  TOOLKIT_WINDOW_OBJECT* lake_view_window = nullptr;      // the 3D view panel
  TOOLKIT_WINDOW_OBJECT* map_view_window = nullptr;       // the map panel
  TOOLKIT_WINDOW_OBJECT* cast_info_window = nullptr;      // the cast-information panel
  TOOLKIT_WINDOW_OBJECT* cast_button_window = nullptr;    // the cast button
  TOOLKIT_WINDOW_OBJECT* position_info_window = nullptr;  // the position readout
  std::unique_ptr<LAKE_DATABASE> database;                // owned
  int32_t landed_cast_count = 0;                          // starts at 0, 1 or 2
  int32_t reserved = 0;
  int32_t display_toggles[FEATURE_TYPE_COUNT] = {};

  // The rod's pose kept with the camera, and the strike values ResetCamera sets.
  float rod_elevation = 20.0f;  // degrees, while the lure is in the water
  float cast_angle = 70.0f;     // degrees, while ready to cast
  float side_angle = 0.0f;      // degrees
  int32_t hooked_species = 1;
  float hooked_size = 2.0f;

  // The lake module's state.
  LAKE_STATE lake = {};
  // What the fishing models ask of this scene (start-up puts them in place).
  SCENE_SERVICES services{this};
};

// Makes the bottom raster on page 6 around the boat: the depth zones, channels and rocks,
// the hot-spot rasters over them, then the weed beds.
void BuildBottomRaster(SCENE& scene);
// Rebuilds the bottom raster when the rounded boat lies more than 50 units from its centre;
// true when it did.
bool RefreshBottomRaster(SCENE& scene);
// Stores the hot spot at the boat (kind and index) for the lake view and the bite model.
void UpdateHotSpotAtBoat(SCENE& scene);
// The bottom under world point (x, z): depth in metres and the two cover levels; returns
// the bottom class 0..7. Points off the raster read its nearest edge pixel.
int32_t LookUpBottomAt(const SCENE& scene, float x, float z, float* depth, int32_t* cover_a, int32_t* cover_b);
// The bottom depth under a point in boat coordinates (x, 0, z).
float LookUpBottomDepthBelow(const SCENE& scene, float x, float z);
// Copies the name of the first named area holding the rounded travel target into the
// area-name text; the text is kept when none holds it.
void LookUpAreaName(SCENE& scene);
// A trip's time in hundredths: the distance at the angler level's speed, plus 30 s for a
// trip of 1 to 3 steps and 60 s for a longer one.
int32_t ComputeTravelTime(float distance, int32_t steps, int32_t level);
