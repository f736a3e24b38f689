// The map and fishing screens: their place windows and catch dialogs, their commands (the
// cast gesture, the retrieve, the boat and view moves, the outcomes; the zooms, the boat
// trip, the map clicks and drags), and the scene's part of the main window's subjects.
#pragma once

#include <cstdint>

#include "frame/main_window_subjects.h"

class MAIN_WINDOW;
class SCENE;
class TOOLKIT_WINDOW_OBJECT;

// The fishing screen's commands beside the panels' (screens/fishing_panels.h).
enum : int32_t {
  CMD_CATCH_LANDED = 11111,
  CMD_CATCH_CLOSED = 11112,
  CMD_RETRIEVE = 11113,
  CMD_PRACTICE_CAST = 11117,
  CMD_PRACTICE_RESULT = 11118,
  CMD_PRACTICE_CLOSED = 11119,
  CMD_CUT_LINE = 11121,
  CMD_SHOW_OUTCOME = 11122,
  CMD_GARBAGE_CLOSED = 11123,
  CMD_FISHING_AMBIENCE = 11124,
  CMD_SONAR_CHANGED = 11125,
};
// The map screen's commands.
enum : int32_t {
  CMD_ZOOM_OUT = 11209,
  CMD_ZOOM_IN = 11210,
  CMD_ZOOM_MIN = 11211,
  CMD_ZOOM_MAX = 11212,
  CMD_NAVIGATE = 11213,
  CMD_MAP_AMBIENCE = 11216,
  CMD_PLAY_MAP_COMMENT = 11217,
};
// The sounds of both screens.
constexpr int32_t SOUND_LOOP_FAIR = 753, SOUND_LOOP_WINDY = 754, SOUND_LOOP_RAIN = 755, SOUND_LOOP_STORM = 355;
constexpr int32_t SOUND_MOTOR = 998, SOUND_MOTOR_START = 90, SOUND_MOTOR_RUN = 91, SOUND_MOTOR_STOP = 92;
constexpr int32_t SOUND_ZOOM_IN = 360, SOUND_ZOOM_OUT = 359, SOUND_ZOOM_MIN = 357, SOUND_ZOOM_MAX = 358;
// Hundredths a boat move on the fishing screen costs.
constexpr int32_t FISHING_BOAT_MOVE_TIME = 3000;

// The fishing screen's loop by the weather: rain and wind 355, rain 755, wind 754, else 753.
int32_t FishingLoopSound(int32_t sky, int32_t wind);
// The background voice both screens share (-1 none); the place switch stops it.
int32_t& ScreenLoopVoice();
// Starts the weather's loop when none plays; stops it when sound or background is off.
void StepScreenAmbience(const MAIN_WINDOW* main_window);

// The mouse factor of the fishing option "mouse speed" 0..5.
float MouseFactor(int32_t option);
// The reel-speed setting after a digit (-1 none) or a Shift/Ctrl step (-1, 0, +1), 1..40.
int32_t StepReelSetting(int32_t setting, int32_t digit, int32_t step);
// The reel sound's band for a wanted speed (0, 1 or 2).
int32_t ReelSoundBand(int32_t speed);
// An outcome's message (-1 none, -2 the special-event box), comment set (0 none, 1 the line
// comments, 2 the fish-broke-line comments) and whether the lure is lost.
struct OUTCOME_ROW {
  int32_t message, comments, lure_lost;
};
OUTCOME_ROW OutcomeRow(int32_t outcome);
// The map comment after a trip: -1 none, else the sound for the hot spot now and a draw.
int32_t MapTripComment(int32_t before, int32_t after, int32_t draw);
// A drag's applied angle for a mouse x clamped to the turn limits.
float MapDragAngle(int32_t x, int32_t lower, int32_t upper);

// The fishing screen's commands (11100-11199) and the map screen's (11200-11999).
int32_t HandleFishingScreenCommand(MAIN_WINDOW* main_window, int32_t command, int32_t* point);
int32_t HandleMapScreenCommand(MAIN_WINDOW* main_window, int32_t command, int32_t* point);
// The splash of a strike (0) or a jump (1) at the lure.
void PlayStrikeAnimation(MAIN_WINDOW* main_window, int32_t kind);

// The modal loops of the fishing screen (fishing_loops.cpp).
void RunCastGesture(MAIN_WINDOW* main_window, int32_t practice);
void RunRetrieve(MAIN_WINDOW* main_window);
// Sends the console and cast-button redraws.
void RedrawGauges(MAIN_WINDOW* main_window);
void RedrawCastButton(MAIN_WINDOW* main_window);
// The modal loops' events: taken one at a time without waiting (false when none came); an
// exit request among them is kept and ends the loop as a release would, and is put back for
// the main loop when the loop ends. The flush drops everything else.
void BeginLoop();
// The pointer of a modal part: hidden at the screen centre, and back where it was (with an
// EVT_END_SELECT queued) when the part ends.
struct MODAL_POINTER {
  int32_t x = 320, y = 240;
  void Take();
  void Give() const;
};
bool TakeLoopEvent(struct TOOLKIT_EVENT* event);
bool LoopExitRequested();
void FlushLoopQueue();
void PutBackExitRequest();

// The trip's rod, reel and line into the scene, and with `with_lure` its selected lure.
void ApplyTripTackle(MAIN_WINDOW* window, int32_t with_lure);

// The builders: the map screen (10270) and the fishing screen and its dialogs (10281-10285).
TOOLKIT_WINDOW_OBJECT* BuildMapView(MAIN_WINDOW* main_window, int32_t id);
TOOLKIT_WINDOW_OBJECT* BuildFishingWindows(MAIN_WINDOW* main_window, int32_t id);

// The scene's ticks, the equipment, the trip's resets, the cast mode and the view kept for a
// saved trip, in front of the lake view's own subjects.
class FISHING_SCREEN_SUBJECTS : public CHAINED_SUBJECTS {
 public:
  void SceneCommand(MAIN_WINDOW* window, int32_t command) override;
  void ResetSceneForTrip(MAIN_WINDOW* window, int32_t resume) override;
  void ResetCastMode() override;
  void SetCastMode(int32_t mode) override;
  void SaveViewState(MAIN_WINDOW* window) override;
};

// Start-up step 19 of TARNW: the lake scene (MakeLakeScene), then the console picture on
// page 4; 0, or the failed load's code with `failed_load` set to it.
int32_t MakeFishingScene(SCENE** scene, int32_t* failed_load);
// Connects the builders, both handlers and the subjects.
void InstallFishingScreens();
