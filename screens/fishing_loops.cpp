// The fishing screen's modal loops: the cast gesture with its flight and splash, and the
// retrieve with the reel, the drag, the rod and the landing. Both poll the live mouse
// buttons, the keyboard and the queue without waiting, so every pass moves the clock on; an
// exit request ends them as a release would and is handed back to the main loop.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "data/config_file.h"
#include "data/trip_state.h"
#include "fishing/cast_flight.h"
#include "fishing/retrieve.h"
#include "frame/game_messages.h"
#include "frame/main_window.h"
#include "frame/message_box.h"
#include "kits/dos/dos_bios_keyboard.h"
#include "kits/dos/dos_mouse.h"
#include "kits/dos/dos_system.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_state.h"
#include "lakeview/scene.h"
#include "platform/ambient_device.h"
#include "platform/keyboard_device.h"
#include "platform/mouse_device.h"
#include "platform/program_state.h"
#include "platform/sound_effects.h"
#include "screens/fishing_panels.h"
#include "screens/fishing_screens.h"
#include "screens/sonar.h"
#include "screens/tool_bar.h"

namespace {

// Hundredths between two reel-speed steps while Shift or Ctrl is held, and the longest
// wait for both to be let go after a retrieve.
constexpr int32_t kStepRepeat = 25, kShiftWaitLimit = 1000;
// The swing's restart after the rod stood still, and the least forward swing that casts.
constexpr int32_t kSwingRestart = 25;
constexpr float kLeastSwing = 5.0f;
// The sounds of the loops (effect numbers of preloaded sounds are looked up by name).
constexpr int32_t kCastSwish = 10025, kLureSplash = 10001, kLanding = 300;
// Indexed by ReelSoundBand of the wanted speed, so that function has to stay within 0 to 2.
constexpr int32_t kReelSounds[3] = {10288, 10292, 10297};
// In metres, because it is compared with GetLineOutMetres; a cast outside practice that goes
// farther gets a comment sound.
constexpr float kLongCast = 27.432f;

// Tells whether g_exit_event holds a request. The event's contents mean nothing while this is
// false.
bool g_exit_kept = false;
TOOLKIT_EVENT g_exit_event;

bool IsExit(int32_t type) { return type == EVT_EXIT || type == EVT_CLOSE_REQUEST; }

// Asks the mouse for its present state instead of waiting for a queued event. The full button mask
// goes to the caller on request, since the retrieve also needs the second button.
bool LeftDown(int32_t* buttons = nullptr) {
  int32_t x = 0, y = 0, b = 0;
  DosMouseReadPosition(&x, &y, &b);
  if (buttons != nullptr) *buttons = b;
  return (b & 1) != 0;
}

// Without a mouse the position is 320, 240, the point MODAL_POINTER::Take centres on, so the loops
// work out no offset from the centre.
void MousePosition(int32_t* x, int32_t* y) {
  MOUSE_DEVICE* mouse = MainMouse();
  *x = mouse != nullptr ? mouse->X() : 320;
  *y = mouse != nullptr ? mouse->Y() : 240;
}

bool IsNear(float a, float b) { return std::fabs(a - b) < VECTOR_TOLERANCE; }

// Null when slot 0 is empty or holds another kind of panel, so callers test the result.
CASTBUTTON_WINDOW* CastButton(MAIN_WINDOW* main_window) {
  return dynamic_cast<CASTBUTTON_WINDOW*>(main_window->fishing_panels[0]);
}

// Calls the panel directly instead of queueing the command: the redraw is done on return, and the
// loops' queue flushes cannot drop it.
void SendToConsole(MAIN_WINDOW* main_window, int32_t command) {
  if (main_window->cast_info_panel == nullptr) return;
  TOOLKIT_EVENT event(command);
  main_window->cast_info_panel->HandleEvent(event);
}

void ReelEffect(int32_t on) {
  if (AMBIENT_DEVICE* clock = MainClockDevice()) clock->SetEffect(AMBIENT_SLOT_REEL, on, 0, 0, 0);
}

// Sets the handle to -1, which stands for no voice, so stopping the same handle twice does nothing
// the second time.
void StopVoice(int32_t* voice) {
  if (*voice >= 0) StopSound(*voice);
  *voice = -1;
}

}  // namespace

// Has to run before a loop's first flush or event, or a request remembered earlier would end the
// new loop at once.
void BeginLoop() { g_exit_kept = false; }

// Takes at most one event without waiting. On an empty queue it gives up the time slice, so the
// polling loops do not hog the processor. An exit request is both remembered here and returned to
// the caller.
bool TakeLoopEvent(TOOLKIT_EVENT* event) {
  TOOLKIT_EVENT_MANAGER* events = g_toolkit.event_manager;
  if (events == nullptr || events->Get(event, QUEUE_GET_NO_WAIT) == EVT_UNHANDLED) {
    DosReleaseTimeSlice();
    return false;
  }
  // The first exit request is the one kept; a later one does not overwrite it.
  if (IsExit(event->type) && !g_exit_kept) {
    g_exit_kept = true;
    g_exit_event = *event;
  }
  return true;
}

bool LoopExitRequested() { return g_exit_kept; }

// Empties the queue but still remembers an exit request found there, so clearing stale input
// cannot lose the player's wish to quit.
void FlushLoopQueue() {
  TOOLKIT_EVENT_MANAGER* events = g_toolkit.event_manager;
  if (events == nullptr) return;
  TOOLKIT_EVENT event;
  while (events->Get(&event, QUEUE_GET_NO_WAIT | QUEUE_GET_NO_POLL) != EVT_UNHANDLED) {
    if (IsExit(event.type) && !g_exit_kept) {
      g_exit_kept = true;
      g_exit_event = event;
    }
  }
}

// Belongs after a loop's last flush. If it ran earlier, the flush would take the request out of
// the queue again and the main loop would not see it.
void PutBackExitRequest() {
  if (g_exit_kept && g_toolkit.event_manager != nullptr) g_toolkit.event_manager->PutAgain(g_exit_event);
  g_exit_kept = false;
}

// Saves the pointer's place for Give, then hides it and moves it to the centre. The loops read the
// rod's angles as an offset from 320, 240, so the gesture starts from there and has room in every
// direction.
void MODAL_POINTER::Take() {
  if (MOUSE_DEVICE* mouse = MainMouse()) {
    x = mouse->X();
    y = mouse->Y();
    SelectArrowImage(0, mouse);
  }
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_STATE_HIDE);
  if (g_toolkit.event_manager != nullptr) g_toolkit.event_manager->DevicePosition(DEV_MOUSE, 320, 240);
}

void MODAL_POINTER::Give() const {
  if (g_toolkit.event_manager != nullptr) {
    // The loops poll the button and flush its release from the queue, so the toolkit is sent an
    // end of selection to finish the press that started the loop. Give must therefore follow the
    // final flush, which would otherwise remove this event too.
    TOOLKIT_EVENT end(EVT_END_SELECT);
    g_toolkit.event_manager->Put(end, QUEUE_PUT_BACK);
    g_toolkit.event_manager->DevicePosition(DEV_MOUSE, x, y);
  }
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_STATE_ON);
  if (MOUSE_DEVICE* mouse = MainMouse()) SelectArrowImage(1, mouse);
}

void RedrawGauges(MAIN_WINDOW* main_window) { SendToConsole(main_window, CMD_REDRAW_CAST_INFO); }

// CASTBUTTON_WINDOW::Release clears the flag without drawing, so this call is what makes the
// released look visible.
void RedrawCastButton(MAIN_WINDOW* main_window) {
  if (main_window->fishing_panels[0] == nullptr) return;
  TOOLKIT_EVENT redraw(CMD_REDRAW_CAST_BUTTON);
  main_window->fishing_panels[0]->HandleEvent(redraw);
}

// Runs while the left button is held. Moving the mouse down raises the rod's angle and moving it
// up lowers it; letting go during the upward swing casts. The swing's size, duration and sideways
// travel go to CastLure, which also gives the flight time.
void RunCastGesture(MAIN_WINDOW* main_window, int32_t practice) {
  SCENE& scene = *main_window->scene;
  TOOLKIT_WINDOW_OBJECT* view = main_window->view_pane;
  CASTBUTTON_WINDOW* button = CastButton(main_window);
  // Leaves before the pointer is taken and the loop begun, so there is nothing to give back. The
  // button was set pressed by its own handler and has to be released here.
  if (main_window->trip_state == nullptr || main_window->trip_state->selected_lure == -1) {
    if (button != nullptr) button->Release();
    RedrawCastButton(main_window);
    ShowGameMessage(main_window, MSG_NO_LURE, MESSAGE_STYLE_EXCLAMATION, 1, nullptr);
    return;
  }
  const float factor = MouseFactor(g_options.mouse);
  MODAL_POINTER pointer;
  pointer.Take();
  BeginLoop();
  scene.TestStrike(0);
  int32_t water = 0;
  float lake_x = 0.0f, lake_z = 4.0f;
  scene.GetLakePointAt(view, 320, 240, &water, &lake_x, &lake_z);
  scene.StepLure(view, OVERLAY_LURE_SPRITE, 0, lake_x, lake_z, 0);
  float a0 = 70.0f, s0 = 0.0f;
  scene.GetRodPose(1, &a0, &s0);
  scene.PoseRod(view, 1, 0, a0, s0);
  RedrawGauges(main_window);
  // angle is what the mouse asks for, drawn is what the rod last showed, and largest is the top of
  // the current swing. The swing is measured from largest down to drawn.
  float angle = a0, drawn = a0, largest = a0;
  int32_t now = ReadClock();
  int32_t largest_time = now, motion_time = now;
  int32_t x_at_largest = pointer.x, last_x = pointer.x, last_y = pointer.y, motion = 0;
  // Drops button changes queued before the loop, which would otherwise be read as the release and
  // end the gesture at once.
  FlushLoopQueue();
  for (;;) {
    bool ended = false;
    if (!LeftDown()) {
      ended = true;
      FlushLoopQueue();
    } else if (TOOLKIT_EVENT event; TakeLoopEvent(&event)) {
      // The queued change ends the gesture even if the button is down again by the next poll, so a
      // quick release and press is not missed.
      if (LoopExitRequested() || (event.type == DEV_MOUSE && (event.raw_code & MOUSE_LEFT_CHANGED) != 0)) {
        ended = true;
      } else if (practice != 0 && event.type == DEV_KEYBOARD) {
        const int32_t c = std::toupper(event.raw_code & 0xFF);
        if (c >= '0' && c <= '9') scene.SetPracticeTarget(view, c - '0');
        if (c == 'R') scene.CountPracticeCast(0);
      }
    }
    if (button != nullptr) button->Release();
    // Read before leaving the loop, because the moment of release is used below both for the
    // swing's duration and as the start of the flight.
    now = ReadClock();
    if (ended) break;
    int32_t mx = 0, my = 0;
    MousePosition(&mx, &my);
    // Positive when the mouse moved up. A purely sideways move gives 0 and leaves last_x alone
    // until the next vertical move.
    const int32_t dy = last_y - my;
    if (dy != 0) {
      last_x = mx;
      last_y = my;
      // Taken from the distance to the centre, not added up step by step, so errors do not build
      // up. With a factor of 1 and a0 at 70, a pointer at 280 gives 110, while 300 gives 130 and
      // is held at 120.
      angle = std::clamp(static_cast<float>(my - 240) * factor + a0, 50.0f, 120.0f);
    }
    if (angle != drawn) {
      scene.PoseRod(view, 0, 0, angle, s0);
      drawn = angle;
      RedrawGauges(main_window);
    }
    if (dy != 0) {
      motion = dy;
      motion_time = now;
      // An equal angle also renews the time. While the rod is held at its limit of 120 and the
      // mouse still moves, the swing's duration counts from the last moment at the top.
      if (drawn > largest || IsNear(drawn, largest)) {
        largest = drawn;
        largest_time = now;
        x_at_largest = last_x;
      }
    } else if (motion != 0 && now - motion_time > kSwingRestart) {
      // After more than 25 hundredths without vertical movement the swing starts over from where
      // the rod stands. Clearing motion makes a release from rest cast nothing, and keeps this
      // branch from running again until the mouse moves.
      largest = drawn;
      largest_time = now;
      x_at_largest = last_x;
      motion = 0;
    }
  }
  // Sideways travel since the top of the swing, at an eighth of a unit per pixel before the
  // factor. With a factor of 1 and s0 at 0, 80 pixels to the right give 10; the result stays
  // within 25 either way.
  const float side = std::clamp(static_cast<float>(last_x - x_at_largest) * 0.25f * factor * 0.5f + s0, -25.0f, 25.0f);
  int32_t flight = 0;
  // CastLure comes last so that it runs just for a real forward swing: the last vertical move was
  // upward and the angle fell by at least 5. From 110 down to 104 qualifies, down to 106 does not.
  // It fills in flight, which is used only when cast is true.
  const bool cast = motion > 0 && largest - drawn >= kLeastSwing && !LoopExitRequested() &&
                    CastLure(&scene, static_cast<uint32_t>(now - largest_time), largest, drawn, side, &flight) >= 1.0f;
  if (cast) {
    PlayFishingSound(PreloadedSoundNumber(kCastSwish), 0, SOUND_DEFAULT_VOLUME);
    const int32_t start = now, end = now + flight;
    scene.SetCastFlight(1);
    // A step of the flight is drawn once per tick of the clock: the picture of a moment
    // already shown would only be drawn again.
    for (int32_t t = ReadClock(), shown = -1; t < end; t = ReadClock()) {
      // The event itself is ignored, but taking it keeps the queue short, remembers an exit
      // request and yields when idle. An exit does not cut the flight short; it is handed back at
      // the end.
      TOOLKIT_EVENT dropped;
      TakeLoopEvent(&dropped);
      if (t == shown) continue;
      shown = t;
      scene.StepLure(view, 27, 0, static_cast<float>(t - start), 0.0f, 0);
      RedrawGauges(main_window);
    }
    // The loop stops once the clock reaches end, so this extra call, with -1 in place of an
    // elapsed time, follows the timed steps before the lure's position is read.
    scene.StepLure(view, 27, 0, -1.0f, 0.0f, 0);
    RedrawGauges(main_window);
    scene.SetCastFlight(0);
    float x = 0.0f, z = 0.0f;
    scene.GetLurePosition(&x, &z);
    PlayFishingSound(PreloadedSoundNumber(kLureSplash), 0, SOUND_DEFAULT_VOLUME);
    if (practice == 0 && g_options.sonar != 0) {
      UpdateSonar(scene, 1);
      RedrawGauges(main_window);
    }
    // Three splash steps of 200 milliseconds each at the landing point, then 27, the code the
    // flight used, with no wait after it.
    const int32_t splash[4] = {1, 2, 3, 27};
    for (int32_t i = 0; i < 4; ++i) {
      scene.StepLure(view, splash[i], 0, x, z, 0);
      if (i < 3) WaitMilliseconds(200);
    }
    if (practice == 0) {
      if (static_cast<float>(GetLineOutMetres(&scene)) > kLongCast) {
        PlayCommentSound(DosRand() % 2 == 0 ? 526 : 527, 0, SOUND_DEFAULT_VOLUME);
      }
      if (g_options.sonar != 0) UpdateSonar(scene, 0);
      scene.PoseRod(view, 0, 0, -1.0f, 0.0f);
      RedrawGauges(main_window);
      WaitMilliseconds(100);
      scene.SetCastMode(CAST_MODE_IN_WATER);
      scene.PoseRod(view, 1, 0, 20.0f, side);
    } else {
      // Practice counts the cast and leaves the cast mode as it was; the mode for a lure in the
      // water is set in the other branch alone.
      scene.CountPracticeCast(1);
    }
    RedrawGauges(main_window);
    BeginRetrieve(&scene);
  }
  SendToConsole(main_window, practice != 0 ? CMD_REDRAW_PRACTICE_INFO : CMD_REDRAW_CAST_INFO);
  // Order matters from here: flush first, then Give and the posted result, and the exit request
  // last, because a flush would discard what those queue.
  FlushLoopQueue();
  pointer.Give();
  // The ring is tested only after a cast landed: a press without a swing scores nothing.
  if (practice != 0 && cast && scene.IsLureInPracticeRing() != 0) {
    ToolkitPost(CMD_PRACTICE_RESULT);
  } else {
    RedrawCastButton(main_window);
  }
  PutBackExitRequest();
}

// Runs while the left button is held; holding both buttons reels. An outcome stops the reel, and
// after a landed fish the loop stays on, doing nothing but watching for the release or an exit.
void RunRetrieve(MAIN_WINDOW* main_window) {
  SCENE& scene = *main_window->scene;
  TOOLKIT_WINDOW_OBJECT* view = main_window->view_pane;
  const float factor = MouseFactor(g_options.mouse);
  float e0 = 20.0f, s0 = 0.0f;
  scene.GetRodPose(0, &e0, &s0);
  float e = e0, s = s0;
  int32_t reel_voice = -1, landing_voice = -1, outcome = 0;
  // Static, so the chosen reel speed carries over from one retrieve to the next.
  static int32_t setting = 1;
  static int32_t last_step_time = 0;
  // Keys are read through ReadKeyEvent while the toolkit's keyboard is off. Both settings are
  // undone near the end, so an early return added in between would leave the keyboard switched
  // off.
  ToolkitEventManagerDeviceState(DEV_KEYBOARD, DEV_STATE_OFF);
  g_program.keyboard_hold = 1;
  MODAL_POINTER pointer;
  pointer.Take();
  BeginLoop();
  FlushLoopQueue();
  int32_t reeling = 0, direction = 0, last_mx = 320, last_my = 240;
  bool ended = false;
  while (!ended) {
    int32_t fish_tick = 0, digit = -1;
    int32_t buttons = 0;
    if (!LeftDown(&buttons)) {
      ended = true;
      FlushLoopQueue();
    } else if (TOOLKIT_EVENT key; ReadKeyEvent(&key) != 0) {
      const int32_t c = key.raw_code & 0xFF;
      if (c >= '0' && c <= '9') digit = c - '0';
      // The drag stays within 1 to 10; at 10 a plus is ignored and nothing is redrawn.
      if ((c == '+' || c == '-') && scene.GetDragSetting() + (c == '+' ? 1 : -1) >= 1 &&
          scene.GetDragSetting() + (c == '+' ? 1 : -1) <= 10) {
        scene.SetDragSetting(scene.GetDragSetting() + (c == '+' ? 1 : -1));
        RedrawGauges(main_window);
      }
    }
    if (!ended) {
      if (TOOLKIT_EVENT event; TakeLoopEvent(&event)) {
        if (LoopExitRequested()) ended = true;
        if (event.type == CMD_STRIKE_TICK) {
          // A strike is tested just while no fish is hooked. If this test hooks one, the same pass
          // already counts as a fish tick and redraws the rod.
          if (scene.hooked == nullptr && scene.TestStrike(-1) != 0) PlayStrikeAnimation(main_window, 0);
          fish_tick = scene.hooked != nullptr ? 1 : 0;
        } else if (event.type == CMD_FISH_TICK) {
          fish_tick = 1;
        } else if (event.type == CMD_CLOCK_TICK) {
          UpdateClockField(main_window, 1);
        } else if (event.type == DEV_MOUSE && (event.raw_code & MOUSE_LEFT_CHANGED) != 0) {
          ended = true;
        }
      }
    }
    if (outcome != 0) continue;
    // Asked before a release is acted on, so an outcome arriving in the same pass as the release
    // is still handled.
    outcome = scene.GetOutcome();
    if (outcome == 0 && ended) break;
    if (outcome != 0) {
      scene.WaitForAnimations(view);
      scene.SetStrikeBlock(1);
      // The reel is stopped and reeling cleared here, so the stop after the loop is not repeated.
      scene.SetReelSpeed(0, 1);
      reeling = 0;
      ReelEffect(0);
      StopVoice(&reel_voice);
      if ((outcome == 1 || outcome == 101) && scene.GetHookedSpecies() != 0) {
        landing_voice = PlayFishingSound(kLanding, 1, SOUND_DEFAULT_VOLUME);
        RedrawGauges(main_window);
        // The first five landing pictures, one second in total. ended stays false, so the last of
        // them remains until the player lets go.
        for (int32_t code = -1; code >= -5; --code) {
          scene.PoseRod(view, code, 0, 0.0f, 0.0f);
          WaitMilliseconds(200);
        }
        scene.RecordLandedCatch();
      } else if (outcome == 1 || outcome == 101) {
        scene.SetCastMode(CAST_MODE_READY);
        scene.PoseRod(view, -100, 0, 70.0f, 0.0f);
        RedrawGauges(main_window);
        ended = true;
        scene.SetStrikeBlock(0);
      } else {
        ended = true;
      }
      continue;
    }
    const int32_t now = ReadClock();
    if (digit >= 0) {
      setting = StepReelSetting(setting, digit, 0);
    } else {
      const uint16_t shift = DosBiosShiftState();
      // In the BIOS flags, 3 covers both Shift keys and 4 is Ctrl. Shift steps up, Ctrl steps
      // down, and holding both cancels out to 0.
      const int32_t step = ((shift & 3) != 0 ? 1 : 0) + ((shift & 4) != 0 ? -1 : 0);
      // A new direction steps at once, and a held key steps again after more than 25 hundredths.
      // Letting go sets direction to 0, so tapping the key is not slowed by the repeat time.
      if (step != 0 && (step != direction || now - last_step_time > kStepRepeat)) {
        setting = StepReelSetting(setting, -1, step);
        last_step_time = now;
      }
      direction = step;
    }
    const int32_t wanted = (buttons & 3) == 3 ? setting : 0;
    if (reeling != 0 && wanted == 0) {
      scene.SetReelSpeed(0, 1);
      ReelEffect(0);
      reeling = 0;
      StopVoice(&reel_voice);
      scene.PoseRod(view, 2, 0, e, s);
      RedrawGauges(main_window);
    } else if (wanted != 0 && wanted != reeling) {
      scene.SetReelSpeed(wanted, 1);
      // The effect is switched on from standstill only; a change of speed while reeling just
      // replaces the sound.
      if (reeling == 0) ReelEffect(1);
      StopVoice(&reel_voice);
      reel_voice = PlayFishingSound(PreloadedSoundNumber(kReelSounds[ReelSoundBand(wanted)]), 1, SOUND_DEFAULT_VOLUME);
      reeling = wanted;
    }
    int32_t mx = 0, my = 0;
    MousePosition(&mx, &my);
    if (mx != last_mx || my != last_my) {
      last_mx = mx;
      last_my = my;
      // Offsets from the centre again: with a factor of 1 and e0 at 20, a pointer at 270 gives 50,
      // and one at 210 gives -10, held at 0.
      const float ne = std::clamp(static_cast<float>(my - 240) * factor + e0, 0.0f, 85.0f);
      const float ns = std::clamp(static_cast<float>(mx - 320) * 0.25f * factor + s0, -40.0f, 40.0f);
      if (ne != e || ns != s) {
        e = ne;
        s = ns;
        scene.PoseRod(view, 4, 0, e, s);
        RedrawGauges(main_window);
        // The rod has just been redrawn for this pass, so the redraw below is skipped.
        continue;
      }
    }
    // The angles are unchanged, but the line or the fish may have moved, so the rod is posed
    // again.
    if (reeling != 0 || fish_tick != 0) {
      scene.PoseRod(view, 2, 0, e, s);
      RedrawGauges(main_window);
    }
  }
  if (CASTBUTTON_WINDOW* button = CastButton(main_window)) button->Release();
  // Reached with the reel turning when the player lets go in the middle of reeling; an outcome has
  // already stopped it inside the loop.
  if (reeling != 0 && outcome == 0) {
    scene.SetReelSpeed(0, 1);
    ReelEffect(0);
    StopVoice(&reel_voice);
    scene.PoseRod(view, 2, 0, e, s);
    RedrawGauges(main_window);
  }
  if (outcome == 1) {
    StopVoice(&landing_voice);
    scene.ResetLineReadouts();
    RedrawGauges(main_window);
    for (int32_t code = -6; code >= -9; --code) {
      scene.PoseRod(view, code, 0, 0.0f, 0.0f);
      WaitMilliseconds(200);
    }
    scene.SetFrozen(1);
  }
  StopVoice(&landing_voice);
  // Shift and Ctrl let go first, so a held key does not step the next retrieve; a key that
  // is never let go holds nothing up for long.
  const int32_t wait_start = ReadClock();
  // The mask 7 covers both Shift keys and Ctrl, and the limit of 1000 hundredths is ten seconds.
  // Keys are read and dropped meanwhile.
  while ((DosBiosShiftState() & 7) != 0 && ReadClock() - wait_start < kShiftWaitLimit) {
    TOOLKIT_EVENT key;
    ReadKeyEvent(&key);
    WaitMilliseconds(10);
  }
  FlushLoopQueue();
  pointer.Give();
  g_program.keyboard_hold = 0;
  ToolkitEventManagerDeviceState(DEV_KEYBOARD, DEV_STATE_ON);
  if (outcome == 1) {
    ToolkitPost(CMD_CATCH_LANDED);
  } else {
    RedrawCastButton(main_window);
    // Outcome 101 gets no outcome screen, just the redrawn button.
    if (outcome > 0 && outcome != 101) {
      scene.SetFrozen(1);
      ToolkitPost(CMD_SHOW_OUTCOME);
    }
  }
  PutBackExitRequest();
}
