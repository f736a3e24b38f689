// The fishing screen's commands: entering it and its loop, the cast and the retrieve by cast
// mode, the drag, the boat and view moves, the landing and the catch dialogs' closing, the
// practice results, cutting the line and the outcome messages.
#include <cstdio>

#include "data/trip_state.h"
#include "fishing/hooked_object.h"
#include "fishing/rod_bend.h"
#include "frame/command_dispatch.h"
#include "frame/error_beep.h"
#include "frame/main_window.h"
#include "frame/message_box.h"
#include "kits/dos/dos_system.h"
#include "kits/toolkit/toolkit_device.h"
#include "lakeview/scene.h"
#include "platform/ambient_device.h"
#include "platform/display_device.h"
#include "platform/sound_effects.h"
#include "screens/fishing_panels.h"
#include "screens/fishing_screens.h"

namespace {

// The lure category of live bait in the lure list.
constexpr int32_t kLiveBait = 7;
constexpr int32_t kPracticeHit = 89;

// The drag buttons follow panel 0: index 0, the one for less drag, is panel 1, and index 1, for
// more, is panel 2. The cast gives null for an empty slot or another kind of panel, so callers
// must test the result.
DRAGBUTTON_WINDOW* DragButton(MAIN_WINDOW* main_window, int32_t index) {
  return dynamic_cast<DRAGBUTTON_WINDOW*>(main_window->fishing_panels[1 + index]);
}

void ReleasePositionButton(MAIN_WINDOW* main_window) {
  if (auto* button = dynamic_cast<POSBUTTON_WINDOW*>(main_window->position_button)) button->Release();
}

// Locks the page and the rod table before the first ambience step; neither is released here.
void EnterFishing(MAIN_WINDOW* main_window) {
  if (g_program.display != nullptr) g_program.display->LockPage(0);
  LockRodTable();
  TRIP_STATE* trip = main_window->trip_state;
  if (trip != nullptr) trip->SetFishingActive(1);
  // The sound effect needs the trip's sky and wind, so without a trip or a clock device none of
  // the four effects is switched on.
  if (AMBIENT_DEVICE* clock = MainClockDevice(); clock != nullptr && trip != nullptr) {
    clock->SetEffect(AMBIENT_SLOT_WATER, 1, 0, 0, 0);
    clock->SetEffect(AMBIENT_SLOT_SOUNDS, 1, main_window->mode, trip->GetSky(), trip->GetWindClass());
    clock->SetEffect(AMBIENT_SLOT_STRIKE_FISH, 1, 0, 0, 0);
    clock->SetEffect(AMBIENT_SLOT_SONAR, 1, 0, 0, 0);
  }
  StepScreenAmbience(main_window);
}

void StepDrag(MAIN_WINDOW* main_window, SCENE& scene, int32_t delta) {
  // The setting stays within 1 to 10: one more at 10 would be 11, which beeps and leaves the scene
  // unchanged.
  const int32_t drag = scene.GetDragSetting() + delta;
  if (drag < 1 || drag > 10) {
    ErrorBeep();
  } else {
    scene.SetDragSetting(drag);
    RedrawGauges(main_window);
    WaitMilliseconds(20);
  }
  // The button is released after a refused step as well, so it does not stay pressed at the ends
  // of the range.
  if (DRAGBUTTON_WINDOW* button = DragButton(main_window, delta > 0 ? 1 : 0)) button->Release();
}

void MoveBoatOrView(MAIN_WINDOW* main_window, SCENE& scene, int32_t command) {
  struct MOVE {
    int32_t kind;
    float amount;
  };
  // The rows are indexed by the command's distance from CMD_BOAT_FORWARD, so the six commands need
  // consecutive values in this order: forward, right, backward, left, turn left, turn right. Kinds
  // from 100 up move the boat; kind 11 only turns the view.
  constexpr MOVE kMoves[6] = {{102, -5.0f}, {111, 20.0f}, {102, 5.0f}, {111, -20.0f}, {11, -20.0f}, {11, 20.0f}};
  const MOVE& move = kMoves[command - CMD_BOAT_FORWARD];
  // The cast mode is tested first, so the camera is not touched unless the line is ready. A
  // nonzero answer from MoveCamera counts as a refusal and ends in the same beep.
  if (scene.GetCastMode() != CAST_MODE_READY || scene.MoveCamera(move.kind, move.amount) != 0) {
    ErrorBeep();
    ReleasePositionButton(main_window);
    return;
  }
  // Only boat moves cost game time and sound the motor; turning the view is free and silent.
  if (move.kind >= 100 && main_window->trip_state != nullptr)
    main_window->trip_state->AddTravelTime(FISHING_BOAT_MOVE_TIME);
  if (move.kind != 11) PlayActionSound(SOUND_MOTOR, 0, SOUND_DEFAULT_VOLUME);
  ToolkitPost(CMD_REFRESH_VIEW);
}

void ResetLine(MAIN_WINDOW* main_window, SCENE& scene, int32_t command) {
  TRIP_STATE* trip = main_window->trip_state;
  scene.SetStrikeBlock(0);
  // Live bait is used up by a catch but not by garbage, which arrives here with the other command.
  // The index is checked against the lure list before the entry is read.
  if (command == CMD_CATCH_CLOSED && trip != nullptr && trip->selected_lure >= 0 &&
      trip->selected_lure < main_window->lures.count &&
      main_window->lures.entries[trip->selected_lure].value == kLiveBait) {
    // The removal needs the index, so the selection is cleared only afterwards.
    trip->RemoveLureFromBox(trip->selected_lure);
    trip->selected_lure = -1;
  }
  // The pending catch is emptied only now that the dialog has closed, since CMD_CATCH_LANDED picks
  // the dialog from its species.
  if (trip != nullptr) trip->SetPendingCatch(-1, 0.0f, 0.0f);
  scene.SetCastMode(CAST_MODE_READY);
  // The mouse pointer is hidden while the rod and the gauges are drawn, and shown again before the
  // cast button is redrawn.
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_STATE_HIDE);
  scene.SetFrozen(0);
  scene.PoseRod(main_window->view_pane, -100, 0, 70.0f, 0.0f);
  RedrawGauges(main_window);
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_STATE_ON);
  RedrawCastButton(main_window);
}

// Plays the comment and shows the message first; only when the message call has returned are the
// line made ready, the rod reset and a lost lure taken from the box.
void ShowOutcome(MAIN_WINDOW* main_window, SCENE& scene) {
  const int32_t outcome = scene.GetOutcome();
  const OUTCOME_ROW row = OutcomeRow(outcome);
  // One number is drawn for every outcome, even one without a comment. A draw of 7 gives sound 567
  // in the first group (odd) and 543 + 1 = 544 in the second.
  const int32_t draw = DosRand();
  if (row.comments == 1) PlayCommentSound(draw % 2 == 0 ? 566 : 567, 0, SOUND_DEFAULT_VOLUME);
  if (row.comments == 2) PlayCommentSound(543 + draw % 3, 0, SOUND_DEFAULT_VOLUME);
  if (row.message >= 0) {
    ShowGameMessage(main_window, row.message, MESSAGE_STYLE_MODAL, 0, nullptr);
  } else {
    // The text is 23 characters plus the number, at most 11 with its sign, so 40 bytes hold any
    // outcome.
    char text[40];
    std::snprintf(text, sizeof text, "Special Event Code <%d> !", static_cast<int>(outcome));
    ShowMessageBox(main_window, MESSAGE_STYLE_MODAL, 1, 0, nullptr, text, nullptr, nullptr, nullptr);
  }
  scene.SetCastMode(CAST_MODE_READY);
  scene.SetFrozen(0);
  scene.PoseRod(main_window->view_pane, -100, 0, 70.0f, 0.0f);
  TRIP_STATE* trip = main_window->trip_state;
  if (row.lure_lost != 0 && trip != nullptr && trip->selected_lure >= 0) {
    trip->RemoveLureFromBox(trip->selected_lure);
    trip->selected_lure = -1;
  }
  RedrawGauges(main_window);
  // The block is lifted last; while it is nonzero, CMD_CUT_LINE is refused.
  scene.SetStrikeBlock(0);
}

}  // namespace

void PlayStrikeAnimation(MAIN_WINDOW* main_window, int32_t kind) {
  SCENE* scene = main_window->scene;
  if (scene == nullptr || main_window->fishing_screen == nullptr || main_window->view_pane == nullptr) return;
  // Starts at -1 so that no sound is played unless ChooseStrikeAnimation supplies one.
  int32_t sound = -1;
  const int32_t sequence = scene->ChooseStrikeAnimation(kind, &sound);
  // A negative sequence means there is nothing to show, and then the sound is skipped too.
  if (sequence < 0) return;
  if (sound >= 0 && IsSoundGateOpen(SOUND_GATE_FISHING)) {
    PlaySound(PreloadedSoundNumber(sound), 0, SOUND_DEFAULT_VOLUME);
  }
  scene->StartAnimation(sequence, ANIMATION_AT_LURE, 0, ReadClock());
  scene->StepLure(main_window->view_pane, -3, 0, 0.0f, 0.0f, 0);
}

int32_t HandleFishingScreenCommand(MAIN_WINDOW* main_window, int32_t command, int32_t* point) {
  (void)point;
  SCENE* scene = main_window != nullptr ? main_window->scene : nullptr;
  // The helpers below use the scene and mostly the view pane without checks, so both must exist
  // before any command is run.
  if (scene == nullptr || main_window->view_pane == nullptr) return command;
  // The cast command becomes a retrieve with the lure in the water and a practice cast in practice
  // mode; otherwise it stays a cast. The caller gets the replaced value back, not the one it sent.
  if (command == CMD_CAST) {
    if (scene->GetCastMode() == CAST_MODE_IN_WATER) command = CMD_RETRIEVE;
    if (scene->GetCastMode() == CAST_MODE_PRACTICE) command = CMD_PRACTICE_CAST;
  }
  switch (command) {
    case CMD_ENTER_FISHING: EnterFishing(main_window); break;
    case CMD_FISHING_AMBIENCE: StepScreenAmbience(main_window); break;
    case CMD_CAST: RunCastGesture(main_window, 0); break;
    case CMD_PRACTICE_CAST: RunCastGesture(main_window, 1); break;
    case CMD_RETRIEVE: RunRetrieve(main_window); break;
    case CMD_DRAG_MORE: StepDrag(main_window, *scene, 1); break;
    case CMD_DRAG_LESS: StepDrag(main_window, *scene, -1); break;
    case CMD_BOAT_FORWARD:
    case CMD_BOAT_RIGHT:
    case CMD_BOAT_BACKWARD:
    case CMD_BOAT_LEFT:
    case CMD_TURN_LEFT:
    case CMD_TURN_RIGHT: MoveBoatOrView(main_window, *scene, command); break;
    case CMD_CATCH_LANDED: {
      TRIP_STATE* trip = main_window->trip_state;
      if (trip == nullptr) break;
      // Species numbers below the boot's open the catch dialog; the boot and those above it open
      // the garbage one, and only the boot itself is counted.
      if (trip->pending.species < SPECIES_ID_BOOT) {
        ToolkitPost(WIN_CATCH);
      } else {
        if (trip->pending.species == SPECIES_ID_BOOT) trip->CountBoot();
        ToolkitPost(WIN_GARBAGE_CATCH);
      }
      break;
    }
    case CMD_CATCH_CLOSED:
    case CMD_GARBAGE_CLOSED: ResetLine(main_window, *scene, command); break;
    case CMD_PRACTICE_RESULT:
      PlayFishingSound(kPracticeHit, 0, SOUND_DEFAULT_VOLUME);
      ToolkitPost(WIN_PRACTICE);
      break;
    case CMD_PRACTICE_CLOSED:
      scene->SetPracticeTarget(main_window->view_pane, 0);
      RedrawCastButton(main_window);
      break;
    case CMD_CUT_LINE:
      // Only with the lure in the water and no outcome shown: a queued Cut Line cannot
      // overwrite an outcome the fish tick has set.
      if (scene->GetCastMode() != CAST_MODE_IN_WATER || scene->GetStrikeBlock() != 0) {
        ErrorBeep();
        break;
      }
      // Animations still running are finished before the block is set and the lure is stepped.
      scene->WaitForAnimations(main_window->view_pane);
      // The nonzero block makes a second Cut Line beep until ShowOutcome clears it.
      scene->SetStrikeBlock(-1);
      scene->StepLure(main_window->view_pane, -3, 0, 0.0f, 0.0f, 0);
      RedrawGauges(main_window);
      // The outcome is posted rather than shown here, so its message box opens from a later
      // command, after this one has finished.
      ToolkitPost(CMD_SHOW_OUTCOME);
      break;
    case CMD_SHOW_OUTCOME: ShowOutcome(main_window, *scene); break;
    default: break;  // the panels' redraws and the sonar's change
  }
  return command;
}
