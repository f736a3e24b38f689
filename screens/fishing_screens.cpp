// The map and fishing screens' place windows, the tables their commands share, the scene's
// part of the main window's subjects, and their installer.
#include "screens/fishing_screens.h"

#include <algorithm>

#include "data/trip_state.h"
#include "frame/command_dispatch.h"
#include "frame/install_list.h"
#include "frame/main_window.h"
#include "lakeview/scene.h"
#include "lakeview/scene_subjects.h"
#include "platform/ambient_device.h"
#include "platform/program_state.h"
#include "platform/sound_effects.h"
#include "platform/window_objects/custom_button.h"
#include "platform/window_objects/custom_window.h"
#include "screens/catch_dialogs.h"
#include "screens/fishing_panels.h"
#include "screens/sonar.h"

namespace {

// Builds the place windows of the map and fishing screens, turns weather, settings and outcomes
// into sounds, messages and numbers, and drives the scene from tick commands. The builders leave
// pointers to their panes and panels in the main window, and the subjects' commands reach the view
// through those pointers, so the ticks do nothing until the fishing screen is built. Commands not
// handled here go on down the chain. Both screens share one background voice, kept in the program
// state. Installing connects the builders, the handlers, the subjects and the scene's callbacks.
constexpr int32_t kPlaceLeft = 0, kPlaceTop = 40, kPlaceWidth = 638, kPlaceHeight = 400;
// The zoom buttons: 38 wide, bitmap only.
constexpr int32_t kZoomButtonWidth = 38, kZoomButtonFlags = 512, kZoomButtonObjectFlags = 65;
struct ZOOM_BUTTON {
  const char* bitmap;
  int32_t x, y, command;
};
constexpr ZOOM_BUTTON kZoomButtons[] = {{"b-zmoin", 454, 305, CMD_ZOOM_OUT},
                                        {"b-zplus", 503, 305, CMD_ZOOM_IN},
                                        {"b-zmin", 454, 350, CMD_ZOOM_MIN},
                                        {"b-zmax", 503, 350, CMD_ZOOM_MAX}};
constexpr int32_t kNavigateX = 555, kNavigateY = 312, kNavigateSize = 71;

FISHING_SCREEN_SUBJECTS g_subjects;

// A scene that is not null also proves that the window is not null, so callers test the scene
// alone and then use the window.
SCENE* SceneOf(MAIN_WINDOW* main_window) { return main_window != nullptr ? main_window->scene : nullptr; }

}  // namespace

int32_t FishingLoopSound(int32_t sky, int32_t wind) {
  if (sky == SKY_RAINY) return wind == WIND_WINDY ? SOUND_LOOP_STORM : SOUND_LOOP_RAIN;
  return wind == WIND_WINDY ? SOUND_LOOP_WINDY : SOUND_LOOP_FAIR;
}

// Returned by reference, so a caller that writes a new voice or -1 changes the program's own
// record.
int32_t& ScreenLoopVoice() { return g_program.background_loop_voice; }

void StepScreenAmbience(const MAIN_WINDOW* main_window) {
  const TRIP_STATE* trip = DialogTripState(main_window);
  if (trip == nullptr) return;
  int32_t& voice = ScreenLoopVoice();
  // The sky and wind are read only when a loop is started. A loop already playing is kept until
  // the gate closes, even if the weather changes meanwhile.
  if (voice < 0) {
    voice = PlayBackgroundSound(FishingLoopSound(trip->GetSky(), trip->GetWindClass()), 1, AMBIENT_VOLUME);
  } else if (!IsSoundGateOpen(SOUND_GATE_BACKGROUND)) {
    StopSound(voice);
    voice = -1;
  }
}

float MouseFactor(int32_t option) {
  constexpr float kFactors[6] = {0.5f, 0.625f, 0.75f, 0.875f, 1.0f, 1.2f};
  // The clamp keeps the index inside the table: option 9 gives 1.2 and option -1 gives 0.5.
  return kFactors[std::clamp(option, 0, 5)];
}

int32_t StepReelSetting(int32_t setting, int32_t digit, int32_t step) {
  // A digit replaces the old setting in steps of four, with 0 standing for ten. Digit 3 with step
  // -1 gives 12 - 1 = 11; digit 0 with step +1 gives 41, which the clamp brings back to 40.
  if (digit >= 0) setting = 4 * (digit == 0 ? 10 : digit);
  return std::clamp(setting + step, 1, 40);
}

// Each band is 14 wide: 0 to 13 give 0, 14 to 27 give 1, and 28 upward gives 2, so the highest
// reel setting, 40, is in band 2.
int32_t ReelSoundBand(int32_t speed) { return std::clamp(speed / 14, 0, 2); }

OUTCOME_ROW OutcomeRow(int32_t outcome) {
  // Codes without a row get -2, and that includes 0. A caller must therefore sort out 0 before
  // asking, as the fish tick does before it posts CMD_SHOW_OUTCOME.
  switch (outcome) {
    case 3: return {10, 1, 1};
    case 5: return {14, 1, 1};
    case 6: return {19, 2, 1};
    case 103: return {11, 1, 1};
    case 105: return {15, 1, 1};
    case 1:
    case 101: return {-1, 0, 0};
    default: return {-2, 0, 0};
  }
}

int32_t MapTripComment(int32_t before, int32_t after, int32_t draw) {
  // Tested first, so going from no hot spot to no hot spot stays silent. Otherwise the draw picks
  // one of 512 to 514 when the spot is lost, or one of 515 to 520 when one is reached: draw 7
  // gives 513 or 516. The draw must not be negative, or the sum falls below its range.
  if (after == before) return -1;
  if (after == -1) return 512 + draw % 3;
  return 515 + draw % 6;
}

float MapDragAngle(int32_t x, int32_t lower, int32_t upper) {
  // The limits are offsets from the screen centre at x 320, and lower must not exceed upper. The
  // integer division drops the remainder toward zero, so the angle moves in steps of 20 and stays
  // 0 within 19 pixels of the centre. With limits of -100 and 100, x 375 gives 55 / 20 = 2, so
  // 40.0, and x 265 gives -40.0.
  const int32_t clamped = std::clamp(x, 320 + lower, 320 + upper);
  return static_cast<float>((clamped - 320) / 20) * 20.0f;
}

TOOLKIT_WINDOW_OBJECT* BuildMapView(MAIN_WINDOW* main_window, int32_t id) {
  SCENE* scene = SceneOf(main_window);
  if (id != WIN_MAP_VIEW || scene == nullptr) return nullptr;
  auto* place = new CUSTOM_WINDOW(kPlaceLeft, kPlaceTop, kPlaceWidth, kPlaceHeight);
  auto* map = new MAPVIEW_WINDOW(scene);
  place->Add(map);
  main_window->map_pane = map;
  auto* position = new POSITIONINFO_WINDOW(scene);
  place->Add(position);
  main_window->position_info_panel = position;
  // The buttons differ only in place, bitmap and command, so another one needs only a table row.
  // The width is passed as the height too.
  for (const ZOOM_BUTTON& b : kZoomButtons) {
    place->Add(new CUSTOM_BUTTON(b.x, b.y, kZoomButtonWidth, kZoomButtonWidth, "", kZoomButtonFlags,
                                 kZoomButtonObjectFlags, nullptr, b.command, b.bitmap));
  }
  place->Add(new CUSTOM_BUTTON(kNavigateX, kNavigateY, kNavigateSize, kNavigateSize, "", kZoomButtonFlags,
                               kZoomButtonObjectFlags, nullptr, CMD_NAVIGATE, "b-navig"));
  return place;
}

TOOLKIT_WINDOW_OBJECT* BuildFishingWindows(MAIN_WINDOW* main_window, int32_t id) {
  SCENE* scene = SceneOf(main_window);
  if (scene == nullptr) return nullptr;
  // The scene is tested before the id, so the catch dialogs are not built without a scene either.
  if (id != WIN_FISHING_VIEW) return BuildCatchDialog(main_window, id);
  auto* place = new CUSTOM_WINDOW(kPlaceLeft, kPlaceTop, kPlaceWidth, kPlaceHeight);
  auto* view = new TDVIEW_WINDOW(scene);
  place->Add(view);
  main_window->view_pane = view;
  auto* console = new CASTINFO_WINDOW(scene);
  place->Add(console);
  main_window->cast_info_panel = console;
  auto* position = new POSBUTTON_WINDOW(scene);
  place->Add(position);
  main_window->position_button = position;
  auto* cast = new CASTBUTTON_WINDOW(scene);
  place->Add(cast);
  // Slot 0 holds the cast button and slots 1 and 2 the drag buttons, in the order of the index
  // each drag button is given.
  main_window->fishing_panels[0] = cast;
  for (int32_t i = 0; i < 2; ++i) {
    auto* drag = new DRAGBUTTON_WINDOW(scene, i);
    place->Add(drag);
    main_window->fishing_panels[1 + i] = drag;
  }
  return place;
}

void FISHING_SCREEN_SUBJECTS::SceneCommand(MAIN_WINDOW* window, int32_t command) {
  SCENE* scene = SceneOf(window);
  // The scene comes first in this chain because the tests after it read through the window.
  // Commands that need the fishing view check this flag.
  const bool panes = scene != nullptr && window->fishing_screen != nullptr && window->view_pane != nullptr;
  switch (command) {
    case CMD_FISH_TICK:
      if (!panes || scene->cast_mode != CAST_MODE_IN_WATER || scene->strike_block != 0) return;
      scene->StepLure(window->view_pane, 0, 0, 0.0f, 0.0f, 0);
      RedrawGauges(window);
      // Outcomes 0, 1 and 101 let the ticks go on. For the others the block is set before the
      // post, so the next fish tick returns at its first test and does not post the same outcome
      // again.
      if (const int32_t outcome = scene->GetOutcome(); outcome != 0 && outcome != 1 && outcome != 101) {
        scene->SetStrikeBlock(1);
        ToolkitPost(CMD_SHOW_OUTCOME);
      }
      return;
    case CMD_STRIKE_TICK:
      // No strike is tried while a fish is on the hook or the lure is nearer than 2.0.
      if (!panes || scene->cast_mode != CAST_MODE_IN_WATER || scene->strike_block != 0 || scene->hooked != nullptr ||
          scene->GetLureDistance() < 2.0f) {
        return;
      }
      if (scene->TestStrike(-1) != 0) PlayStrikeAnimation(window, 0);
      RedrawGauges(window);
      return;
    case CMD_SONAR_TICK:
      // Unlike the two ticks above, this one does not ask for the lure to be in the water.
      if (!panes || scene->strike_block != 0) return;
      UpdateSonar(*scene, 0);
      RedrawGauges(window);
      return;
    case CMD_APPLY_EQUIPMENT: {
      if (scene == nullptr || window->trip_state == nullptr) return;
      // The tackle is loaded whatever screen is up; only the lure's redraw needs the fishing mode
      // and its view.
      ApplyTripTackle(window, 1);
      if (window->mode == MODE_FISHING && window->view_pane != nullptr) {
        scene->StepLure(window->view_pane, -3, 0, 0.0f, 0.0f, 0);
        RedrawGauges(window);
      }
      return;
    }
    case CMD_REFRESH_VIEW:
      // The chain runs first, so the redraw is done before the button is let go.
      CHAINED_SUBJECTS::SceneCommand(window, command);
      // The view drawn again ends a boat move: the position button is let go; on the map
      // the readout follows the target.
      if (auto* button = dynamic_cast<POSBUTTON_WINDOW*>(window->position_button); button != nullptr && panes) {
        button->Release();
      }
      if (window->map_screen != nullptr && window->position_info_panel != nullptr) {
        TOOLKIT_EVENT redraw(CMD_REDRAW_POSITION_INFO);
        window->position_info_panel->HandleEvent(redraw);
      }
      return;
    default: CHAINED_SUBJECTS::SceneCommand(window, command); return;
  }
}

void FISHING_SCREEN_SUBJECTS::ResetSceneForTrip(MAIN_WINDOW* window, int32_t resume) {
  // The chained reset comes first and runs for a negative resume too; the steps below are then
  // skipped.
  CHAINED_SUBJECTS::ResetSceneForTrip(window, resume);
  SCENE* scene = SceneOf(window);
  if (resume < 0 || scene == nullptr) return;
  // A landing's frozen view and strike block never carry into the next trip.
  scene->SetFrozen(0);
  scene->SetStrikeBlock(0);
  scene->TestStrike(0);
  scene->ResetCastMode();
  // The resume value doubles as with_lure: 0 loads rod, reel and line only, while a positive value
  // also rigs the selected lure.
  ApplyTripTackle(window, resume);
}

void FISHING_SCREEN_SUBJECTS::ResetCastMode() {
  // No window is passed here, so the scene comes from the program state; without one the call does
  // nothing.
  if (g_program.scene != nullptr) g_program.scene->ResetCastMode();
}

void FISHING_SCREEN_SUBJECTS::SetCastMode(int32_t mode) {
  if (g_program.scene != nullptr) g_program.scene->SetCastMode(mode);
}

void FISHING_SCREEN_SUBJECTS::SaveViewState(MAIN_WINDOW* window) {
  SCENE* scene = SceneOf(window);
  if (scene == nullptr) return;
  scene->SaveViewState(window->mode, window->repellent);
}

void ApplyTripTackle(MAIN_WINDOW* window, int32_t with_lure) {
  SCENE* scene = SceneOf(window);
  const TRIP_STATE* trip = window != nullptr ? window->trip_state : nullptr;
  if (scene == nullptr || trip == nullptr) return;
  // An index outside its list, such as -1, becomes a null name, so LoadTackle can be given null
  // for each of the three.
  const auto name = [](const RECORD_LIST& list, int32_t index) -> const char* {
    return index >= 0 && index < list.count ? list.entries[index].base : nullptr;
  };
  scene->LoadTackle(name(window->rods, trip->rod), name(window->reels, trip->reel), name(window->lines, trip->line));
  // A selection outside the list skips the rigging and leaves the scene's lure as LoadTackle left
  // it.
  if (with_lure != 0 && trip->selected_lure >= 0 && trip->selected_lure < window->lures.count) {
    scene->RigLure(&window->lures.entries[trip->selected_lure]);
  }
}

int32_t MakeFishingScene(SCENE** scene, int32_t* failed_load) {
  const int32_t result = MakeLakeScene(scene, failed_load);
  if (result < 0) return result;
  *failed_load = PROGRAM_SCENE_LOAD_CAST_REEL;
  return LoadCastReelPicture(*scene);
}

void InstallFishingScreens() {
  SetWindowBuilder(WIN_MAP_VIEW, BuildMapView);
  SetWindowBuilder(WIN_FISHING_VIEW, BuildFishingWindows);
  SetCommandHandler(CMD_ENTER_FISHING, HandleFishingScreenCommand);
  SetCommandHandler(CMD_ENTER_MAP, HandleMapScreenCommand);
  g_subjects.PutInPlace();
  if (g_program.scene != nullptr) {
    g_program.scene->lake.view.reset_sonar = ResetSonar;
    // Uses the same -3 step as the redraw after an equipment change.
    g_program.scene->lake.sprites.lure_redraw = [](SCENE& scene, TOOLKIT_WINDOW_OBJECT* window) {
      scene.StepLure(window, -3, 0, 0.0f, 0.0f, 0);
    };
  }
}
