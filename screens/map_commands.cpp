// The map screen's commands: entering it and its loop, the zooms, the boat trip with its
// motor sounds, the map clicks that toggle features, set the target or turn the boat and
// the view by dragging, and the comment after a trip.
#include <cmath>

#include "data/trip_state.h"
#include "frame/command_dispatch.h"
#include "frame/error_beep.h"
#include "frame/main_window.h"
#include "kits/dos/dos_mouse.h"
#include "kits/dos/dos_system.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_state.h"
#include "lakeview/scene.h"
#include "platform/ambient_device.h"
#include "platform/mouse_device.h"
#include "platform/sound_effects.h"
#include "screens/fishing_panels.h"
#include "screens/fishing_screens.h"
#include "screens/tool_bar.h"

namespace {

// How long the trip's sound may wait for the motor's voice (hundredths): past that the trip
// goes on silently.
constexpr int32_t kSoundWaitLimit = 300;
// The comments of a click on land.
constexpr int32_t SOUND_CHANNEL_CLICK = 504, SOUND_LAND_CLICK = 505;

int32_t g_pending_comment = -1;

void PostCommand(int32_t command) { ToolkitPost(command); }

// Queues the motor's next sound behind its voice; only "one is queued already" is worth a
// retry, and only for a while: a voice that stopped or a sound that cannot be read ends the
// trip's sound.
bool QueueMotorSound(int32_t voice, int32_t number, int32_t loop) {
  const int32_t start = ReadClock();
  for (;;) {
    const int32_t answer = QueueSound(voice, number, loop);
    if (answer == 1) return true;
    if (answer != -1 || ReadClock() - start > kSoundWaitLimit) return false;
    DosReleaseTimeSlice();
    WaitMilliseconds(10);
  }
}

void RunBoatTrip(MAIN_WINDOW* main_window, SCENE& scene) {
  const int32_t steps = scene.PlanTravel(1);
  if (steps < 1) {
    ErrorBeep();
    return;
  }
  const int32_t before = scene.FindHotSpotAtBoat();
  const bool short_trip = steps < 4;
  MODAL_POINTER pointer;
  pointer.Take();
  BeginLoop();
  TOOLKIT_WINDOW_OBJECT* map = main_window->map_pane;
  scene.TravelStep(map, -1);
  int32_t voice = -1;
  bool motor = false;  // the long trip's three-part motor is running
  if (IsSoundInitialised()) {
    if (short_trip) {
      voice = PlayActionSound(SOUND_MOTOR, 1, SOUND_DEFAULT_VOLUME);
    } else if (IsSoundGateOpen(SOUND_GATE_ACTION)) {
      voice = PlaySound(SOUND_MOTOR_START, 0, 32768);
      motor = voice >= 0 && QueueMotorSound(voice, SOUND_MOTOR_RUN, 1);
    }
  }
  WaitMilliseconds(1000);
  const int32_t daylight = main_window->daylight_state;
  for (int32_t k = 0; k < steps; ++k) {
    scene.TravelStep(map, k);
    UpdateClockField(main_window, 0);
    if (k + 1 < steps) WaitMilliseconds(500);
  }
  if (short_trip) {
    if (voice >= 0) StopSound(voice);
  } else if (motor && QueueMotorSound(voice, SOUND_MOTOR_STOP, 0)) {
    const int32_t start = ReadClock();
    while (GetSoundState(voice, -1) != 0 && ReadClock() - start < kSoundWaitLimit) WaitMilliseconds(10);
  } else if (voice >= 0) {
    StopSound(voice);
  }
  if (main_window->daylight_state != daylight) {
    main_window->daylight_state = daylight;
    UpdateClockField(main_window, 1);
  }
  FlushLoopQueue();
  pointer.Give();
  PutBackExitRequest();
  scene.SetTravelTarget(0, 0.0f, 0.0f);
  PostCommand(CMD_REFRESH_VIEW);
  const int32_t comment = MapTripComment(before, scene.FindHotSpotAtBoat(), DosRand());
  if (comment >= 0) {
    g_pending_comment = comment;
    PostCommand(CMD_PLAY_MAP_COMMENT);
  }
}

// Turns the boat and the view (kind 111) or the view (11) while the left button is held.
void RunMapDrag(MAIN_WINDOW* main_window, SCENE& scene, int32_t kind) {
  MODAL_POINTER pointer;
  pointer.Take();
  BeginLoop();
  int32_t lower = 0, upper = 0;
  scene.GetTurnLimits(kind == 11 ? 1 : 0, &lower, &upper);
  float applied = 0.0f;
  int32_t last_x = 320;
  for (;;) {
    int32_t mx = 0, my = 0, buttons = 0;
    DosMouseReadPosition(&mx, &my, &buttons);
    if ((buttons & 1) == 0) break;  // a release the queue already took
    TOOLKIT_EVENT event;
    if (TakeLoopEvent(&event)) {
      if (LoopExitRequested()) break;
      if (event.type == DEV_MOUSE && (event.raw_code & MOUSE_LEFT_CHANGED) != 0) break;
    }
    MOUSE_DEVICE* mouse = MainMouse();
    const int32_t x = mouse != nullptr ? mouse->X() : 320;
    if (x == last_x) continue;
    last_x = x;
    const float angle = MapDragAngle(x, lower, upper);
    if (std::fabs(angle - applied) >= VECTOR_TOLERANCE && scene.MoveCamera(kind, angle - applied) == 0) {
      scene.RedrawMapMarkers(main_window->map_pane, 0);
      applied = angle;
    }
  }
  FlushLoopQueue();
  pointer.Give();
  PutBackExitRequest();
}

// A click on land: 504 or 506 inside a channel, 505 or 507..509 elsewhere; a comment that
// cannot play beeps.
void PlayClickComment(bool channel, int32_t draw) {
  const int32_t sound = channel ? (draw % 2 == 1 ? 506 : SOUND_CHANNEL_CLICK)
                                : (draw % 4 == 0 ? SOUND_LAND_CLICK : SOUND_LAND_CLICK + 1 + draw % 4);
  if (PlayCommentSound(sound, 0, SOUND_DEFAULT_VOLUME) < 0) ErrorBeep();
}

void MapClick(MAIN_WINDOW* main_window, SCENE& scene, const int32_t* point) {
  if (point == nullptr) return;
  TOOLKIT_WINDOW_OBJECT* map = main_window->map_pane;
  const int32_t button = scene.HitMapButton(map, point[0], point[1]);
  if (button >= 1 && button <= 5) {
    scene.ToggleDisplay(button);
    PostCommand(CMD_REFRESH_VIEW);
    return;
  }
  int32_t code = MAP_CLICK_OUTSIDE;
  float x = 0.0f, z = 0.0f;
  scene.ClassifyMapClick(map, point[0], point[1], &code, &x, &z);
  switch (code) {
    case MAP_CLICK_BOAT + MAP_CLICK_AWAY:
    case MAP_CLICK_VIEW_LINE + MAP_CLICK_AWAY:
      scene.SetTravelTarget(0, 0.0f, 0.0f);
      PostCommand(CMD_REFRESH_VIEW);
      break;
    case MAP_CLICK_BOAT: RunMapDrag(main_window, scene, 111); break;
    case MAP_CLICK_VIEW_LINE: RunMapDrag(main_window, scene, 11); break;
    case MAP_CLICK_WATER:
      scene.SetTravelTarget(1, x, z);
      PostCommand(CMD_REFRESH_VIEW);
      break;
    case MAP_CLICK_CHANNEL: PlayClickComment(true, DosRand()); break;
    case MAP_CLICK_NOT_WATER: PlayClickComment(false, DosRand()); break;
    default: ErrorBeep(); break;
  }
}

void Zoom(SCENE& scene, int32_t level, int32_t sound) {
  const int32_t now = scene.GetMapZoom();
  if (level < 0 || level > 5 || level == now) {
    ErrorBeep();
    return;
  }
  scene.SetMapZoom(level);
  PlayActionSound(sound, 0, SOUND_DEFAULT_VOLUME);
  PostCommand(CMD_REFRESH_VIEW);
}

}  // namespace

int32_t HandleMapScreenCommand(MAIN_WINDOW* main_window, int32_t command, int32_t* point) {
  SCENE* scene = main_window != nullptr ? main_window->scene : nullptr;
  if (scene == nullptr) return command;
  switch (command) {
    case CMD_ENTER_MAP:
      if (AMBIENT_DEVICE* clock = MainClockDevice(); clock != nullptr && main_window->trip_state != nullptr) {
        clock->SetEffect(AMBIENT_SLOT_SOUNDS, 1, main_window->mode, main_window->trip_state->GetSky(),
                         main_window->trip_state->GetWindClass());
      }
      StepScreenAmbience(main_window);
      break;
    case CMD_MAP_AMBIENCE: StepScreenAmbience(main_window); break;
    case CMD_ZOOM_OUT: Zoom(*scene, scene->GetMapZoom() - 1, SOUND_ZOOM_OUT); break;
    case CMD_ZOOM_IN: Zoom(*scene, scene->GetMapZoom() + 1, SOUND_ZOOM_IN); break;
    case CMD_ZOOM_MIN: Zoom(*scene, 0, SOUND_ZOOM_MIN); break;
    case CMD_ZOOM_MAX: Zoom(*scene, 5, SOUND_ZOOM_MAX); break;
    case CMD_NAVIGATE:
      if (main_window->map_pane != nullptr) RunBoatTrip(main_window, *scene);
      break;
    case CMD_MAP_CLICK:
      if (main_window->map_pane != nullptr) MapClick(main_window, *scene, point);
      break;
    case CMD_PLAY_MAP_COMMENT:
      if (g_pending_comment >= 0) PlayCommentSound(g_pending_comment, 0, SOUND_DEFAULT_VOLUME);
      g_pending_comment = -1;
      break;
    default: break;  // the position panel's redraw and the dialogs' values
  }
  return command;
}
