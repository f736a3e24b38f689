// The tool bar: its buttons and clock field, the conditions of its commands by place, the
// Action menu's practice, snap shot and repellent, and the clock field's updates.
#include "screens/tool_bar.h"

#include "data/trip_state.h"
#include "frame/command_dispatch.h"
#include "frame/game_messages.h"
#include "frame/main_window.h"
#include "frame/message_box.h"
#include "kits/toolkit/toolkit_window_manager.h"
#include "platform/ambient_device.h"
#include "platform/sound_effects.h"
#include "platform/window_objects/custom_button.h"
#include "platform/window_objects/custom_string.h"
#include "platform/window_objects/custom_window.h"
#include "screens/equipment_dialog.h"

namespace {

// Builds the trip's tool bar and carries out its commands and those of the Action menu. A tool
// button's command reaches HandleToolBarCommand, which weighs the current mode and posts the id of
// a window or an action; the photo and repellent buttons thus end in HandleActionCommand, just as
// the menu does. The state between calls lies in the main window: BuildToolBar leaves the clock
// field and the repellent button there, and UpdateClockField and AddRepellentButton work through
// those pointers. InstallTripWindows connects the builder, the handlers and the clock updates.
constexpr int32_t kToolBarWidth = 638, kToolBarHeight = 40;
// A button is 38 wide and as high as the bar's inside.
constexpr int32_t kButtonSize = 38;
constexpr int32_t kButtonFlags = 512, kButtonObjectFlags = 65;
constexpr int32_t kClockObjectFlags = 1109;
// The clock field's style words: a sunken frame, and the mark of the evening.
constexpr int16_t kClockStyle1 = 1, kClockStyle2 = 2;
// Cast modes of the scene.
constexpr int32_t kLureInWater = 0, kReady = 1, kPractice = 2;

struct TOOL_BUTTON {
  // Left edge in the bar. Neighbours in a group stand 38 apart and touch, and a new group starts 6
  // further on: 76 + 38 = 114, but the tackle box stands at 120. The repellent's 398 is 360 + 38,
  // right against the photo button.
  int32_t x;
  const char* bitmap;
  int32_t command;
};
// The buttons in adding (and keyboard) order; the repellent button joins at 398 later.
constexpr TOOL_BUTTON kButtons[] = {
    {0, "b-dock", CMD_TOOL_DOCK},           {38, "b-map", CMD_TOOL_MAP},
    {76, "b-cast", CMD_TOOL_CAST},          {120, "b-tacklebox", CMD_TOOL_TACKLE_BOX},
    {158, "b-catches", CMD_TOOL_CATCHES},   {196, "b-buddy", CMD_TOOL_BUDDY},
    {240, "b-weather", CMD_TOOL_WEATHER},   {278, "b-stats", CMD_TOOL_STATISTICS},
    {316, "b-notebook", CMD_TOOL_NOTEBOOK}, {360, "b-photo", CMD_TOOL_PHOTO},
};
// Kept out of kButtons because it is added last, after the clock field, and the adding order is
// also the keyboard order.
constexpr TOOL_BUTTON kHelpButton = {598, "b-help", CMD_TOOL_HELP};

CUSTOM_BUTTON* MakeToolButton(const TOOL_BUTTON& b) {
  return new CUSTOM_BUTTON(b.x, 0, kButtonSize, kButtonSize, "", kButtonFlags, kButtonObjectFlags, nullptr, b.command,
                           b.bitmap);
}

TOOLKIT_WINDOW_OBJECT* BuildToolBar(MAIN_WINDOW* main_window) {
  auto* bar = new CUSTOM_WINDOW(0, 0, kToolBarWidth, kToolBarHeight);
  for (const TOOL_BUTTON& b : kButtons) bar->Add(MakeToolButton(b));
  // A repellent already owned gets its button here; one picked up later gets it from
  // AddRepellentButton, which the pointer kept here stops from adding a second.
  if (main_window->repellent != 0) {
    main_window->repellent_button = MakeToolButton({TOOL_BAR_REPELLENT_X, "b-repellent", CMD_TOOL_REPELLENT});
    bar->Add(main_window->repellent_button);
  }
  // One place more than the longest text, for the closing zero. Without a trip the zero fill
  // leaves the field empty.
  char text[CLOCK_FIELD_LENGTH + 1] = {};
  if (main_window->trip_state != nullptr) main_window->trip_state->FormatDateAndStart(text, sizeof text);
  // The mark comes from the daylight state remembered by UpdateClockField, so a bar built again in
  // the evening starts out marked.
  const int16_t style2 = main_window->daylight_state != 0 ? kClockStyle2 | STRING_STYLE_MARKED : kClockStyle2;
  auto* clock = new CUSTOM_STRING(CLOCK_FIELD_X, CLOCK_FIELD_Y, CLOCK_FIELD_WIDTH, text, CLOCK_FIELD_LENGTH, 0,
                                  kClockObjectFlags, nullptr, kClockStyle1, style2);
  bar->Add(clock);
  main_window->clock_field = clock;
  bar->Add(MakeToolButton(kHelpButton));
  return bar;
}

void ShowRefusal(MAIN_WINDOW* main_window, int32_t message) {
  ShowGameMessage(main_window, message, MESSAGE_STYLE_EXCLAMATION, 1, nullptr);
}

// Redraws what shows the cast mode on the fishing screen: the gauges and the cast button
// (the first of the further panels).
void RedrawCastPanels(MAIN_WINDOW* main_window) {
  if (main_window->cast_info_panel != nullptr) {
    // The region is the panel's whole rectangle, so all of it is drawn again. Both events go
    // straight to HandleEvent and not through the queue, so the cast mode must already be set.
    TOOLKIT_EVENT redisplay(EVT_REDISPLAY_OBJECT);
    redisplay.region = main_window->cast_info_panel->true_region;
    main_window->cast_info_panel->HandleEvent(redisplay);
  }
  if (main_window->fishing_panels[0] != nullptr) {
    TOOLKIT_EVENT redraw(CMD_REDRAW_CAST_BUTTON);
    main_window->fishing_panels[0]->HandleEvent(redraw);
  }
}

}  // namespace

TOOLKIT_WINDOW_OBJECT* BuildTripWindows(MAIN_WINDOW* main_window, int32_t id) {
  if (main_window == nullptr) return nullptr;
  switch (id) {
    case WIN_TOOL_BAR: return BuildToolBar(main_window);
    case WIN_EQUIPMENT: return BuildEquipmentDialog(main_window);
    default: return nullptr;  // the other in-trip dialogs are not built yet
  }
}

void AddRepellentButton(MAIN_WINDOW* main_window, TOOLKIT_WINDOW_OBJECT* tool_bar) {
  // The cast gives null both for no tool bar and for an object that is not a UIW_WINDOW; either
  // way nothing is made.
  auto* bar = dynamic_cast<UIW_WINDOW*>(tool_bar);
  if (main_window == nullptr || bar == nullptr || main_window->repellent_button != nullptr) return;
  main_window->repellent_button = MakeToolButton({TOOL_BAR_REPELLENT_X, "b-repellent", CMD_TOOL_REPELLENT});
  bar->Add(main_window->repellent_button);
  // The bar may already be on the screen, so the new button has to be shown by itself.
  main_window->repellent_button->Redisplay();
}

bool GoFishingFromTheDock(MAIN_WINDOW* main_window) {
  const TRIP_STATE* trip = main_window->trip_state;
  // Either count above zero is enough to skip the question, and without a trip there is nothing to
  // ask about. The main window itself is not checked here; HandleToolBarCommand has done so.
  if (trip == nullptr || trip->tackle_box.lure_units != 0 || trip->tackle_box.live_units != 0) return true;
  const char* lines[4] = {};
  GetGameMessage(MSG_TACKLE_BOX_EMPTY, &lines[0], &lines[1], &lines[2], &lines[3]);
  UIW_WINDOW* box =
      CreateQuestionBox(main_window, QUESTION_STYLE_OK_CANCEL, nullptr, lines[0], lines[1], lines[2], lines[3]);
  return RunQuestionBox(main_window, box) != 0;
}

// Gives the command back whether it was carried out, refused or ignored, so the result does not
// tell a caller which.
int32_t HandleToolBarCommand(MAIN_WINDOW* main_window, int32_t command, int32_t* point) {
  (void)point;
  if (main_window == nullptr) return command;
  MAIN_WINDOW_SUBJECTS& subjects = MainWindowSubjects();
  const int32_t mode = main_window->mode;
  switch (command) {
    case CMD_TOOL_DOCK:
      // The dock can be reached only from the map. On the map but away from the start point, the
      // player gets a message instead of a beep, since moving the boat would help.
      if (mode != MODE_MAP) {
        ToolkitBeep();
      } else if (subjects.IsBoatAtStartPoint() != 0) {
        ToolkitPost(WIN_START_VIEW);
      } else {
        ShowRefusal(main_window, MSG_RETURN_TO_DOCK_AREA);
      }
      break;
    case CMD_TOOL_MAP:
      // Open from the dock, and from fishing only with cast mode 1: a lure in the water (0) or
      // practice (2) beeps.
      if (mode != MODE_DOCK && !(mode == MODE_FISHING && subjects.CastMode() == kReady)) {
        ToolkitBeep();
      } else if (mode != MODE_DOCK || GoFishingFromTheDock(main_window)) {
        ToolkitPost(WIN_MAP_VIEW);
      }
      break;
    case CMD_TOOL_CAST:
      if (mode != MODE_MAP) {
        ToolkitBeep();
      } else {
        ToolkitPost(WIN_FISHING_VIEW);
      }
      break;
    case CMD_TOOL_TACKLE_BOX: ToolkitPost(WIN_EQUIPMENT); break;
    case CMD_TOOL_CATCHES: ToolkitPost(WIN_CATCHES); break;
    case CMD_TOOL_BUDDY: ToolkitPost(WIN_BUDDY); break;
    case CMD_TOOL_WEATHER: ToolkitPost(WIN_ENVIRONMENT); break;
    case CMD_TOOL_STATISTICS: ToolkitPost(WIN_STATISTICS); break;
    case CMD_TOOL_NOTEBOOK: ToolkitPost(WIN_NOTEBOOK); break;
    // This and the repellent go on as Action menu commands, so the check for an owned repellent is
    // made in one place.
    case CMD_TOOL_PHOTO: ToolkitPost(CMD_SNAPSHOT); break;
    case CMD_TOOL_REPELLENT: ToolkitPost(CMD_REPELLENT); break;
    case CMD_TOOL_HELP:
      if (g_toolkit.help_system != nullptr) {
        g_toolkit.help_system->ShowTopic(g_toolkit.window_manager, main_window->help_context);
      }
      break;
    default: break;  // the rest of the block is ignored
  }
  return command;
}

// With a place at 0, 0, 639, 479 the dock gives 1, 1, 638, 478, the lodge 1, 1, 636, 478 and the
// fishing screen 1, 1, 638, 379.
bool SnapshotRectangle(const MAIN_WINDOW* main_window, TOOLKIT_RECT* rectangle) {
  const TOOLKIT_WINDOW_OBJECT* place = nullptr;
  int32_t right_in = 1, bottom_up = 1;
  switch (main_window->mode) {
    case MODE_DOCK: place = main_window->dock_view; break;
    case MODE_MAP: place = main_window->map_screen; break;
    case MODE_LODGE:
      place = main_window->lodge_view;
      right_in = 3;
      break;
    case MODE_BAIT_SHOP:
      place = main_window->bait_shop_view;
      right_in = 3;
      break;
    case MODE_FISHING:
      place = main_window->fishing_screen;
      bottom_up = 100;  // the 3D view only, not the panels below it
      break;
    default: break;
  }
  // Covers a mode without a place as well as a place whose window is null; the caller's rectangle
  // is left as it was.
  if (place == nullptr) return false;
  const TOOLKIT_RECT& r = place->true_region;
  *rectangle = TOOLKIT_RECT{r.left + 1, r.top + 1, r.right - right_in, r.bottom - bottom_up};
  return true;
}

int32_t HandleActionCommand(MAIN_WINDOW* main_window, int32_t command, int32_t* point) {
  (void)point;
  if (main_window == nullptr) return command;
  MAIN_WINDOW_SUBJECTS& subjects = MainWindowSubjects();
  switch (command) {
    case CMD_PRACTICE: {
      // Read once before the switch: the later tests of cast ask for the old mode, so kReady there
      // means that practice has just begun.
      const int32_t cast = subjects.CastMode();
      if (cast == kLureInWater) {
        ToolkitBeep();
        break;
      }
      // Goes 1 to 2 and 2 to 1. It comes before the redraws and the menu, which are to show the
      // new mode.
      subjects.SetCastMode(cast == kReady ? kPractice : kReady);
      ToolkitPost(CMD_REFRESH_VIEW);
      RedrawCastPanels(main_window);
      main_window->RebuildMenu(0);
      main_window->UpdateHelpContext(cast == kReady ? 1 : 0);
      break;
    }
    case CMD_SNAPSHOT:
      // The Snap Shot dialog takes SnapshotRectangle's part of the work bitmap; it is not built
      // yet, so nothing opens and nothing is kept.
      break;
    case CMD_REPELLENT:
      // The value is only tested, not lowered, so the repellent can be used again and again.
      if (main_window->repellent == 0) {
        ToolkitBeep();
        break;
      }
      PlayActionSound(SOUND_REPELLENT, 0, SOUND_DEFAULT_VOLUME);
      ResetAmbientSounds();
      break;
    default: ToolkitBeep(); break;
  }
  return command;
}

void UpdateClockField(MAIN_WINDOW* main_window, int32_t advance) {
  TRIP_STATE* trip = DialogTripState(main_window);
  if (trip == nullptr) return;
  // Both clock_state values are passed by address and live in the main window, so they last from
  // tick to tick. Only 1 moves the clock; other values just refresh the field.
  if (advance == 1 && trip->AdvanceClock(&main_window->clock_state[0], &main_window->clock_state[1]) == 0) return;
  char text[CLOCK_FIELD_LENGTH + 1] = {};
  trip->FormatDateAndStart(text, sizeof text);
  const int32_t daylight = trip->DaylightState();
  // With no clock field this part is skipped, but the daylight change below is still noted.
  if (auto* field = dynamic_cast<TOOLKIT_STRING*>(main_window->clock_field)) {
    if (daylight != 0) {
      // Only the mark's bit is set or cleared; the field's other style bits stay.
      field->style_word_2 = static_cast<int16_t>(field->style_word_2 | STRING_STYLE_MARKED);
    } else {
      field->style_word_2 = static_cast<int16_t>(field->style_word_2 & ~STRING_STYLE_MARKED);
    }
    field->DataSet(text);
  }
  // A tick that goes from 0 to 1 stores 1 and plays the comment; the next finds 1 equal to 1 and
  // stays quiet. A step to 2 is stored without the comment, and so is an evening first seen with
  // advance 0.
  if (daylight != 0 && daylight != main_window->daylight_state) {
    main_window->daylight_state = daylight;
    if (advance != 0 && daylight == 1) PlayCommentSound(SOUND_EVENING, 0, SOUND_DEFAULT_VOLUME);
  }
}

// The leading :: in the body picks the free function; without it the member would call itself
// without end.
void TRIP_WINDOW_SUBJECTS::UpdateClockField(MAIN_WINDOW* window, int32_t advance) {
  ::UpdateClockField(window, advance);
}

namespace {

// Static because the chain of subjects goes on using it after InstallTripWindows has returned.
TRIP_WINDOW_SUBJECTS g_trip_window_subjects;

}  // namespace

// One id stands for its whole block: 11001 brings in the tool bar's 11000 to 11099, and 10101 the
// Action menu's 10100 to 10199.
void InstallTripWindows() {
  SetWindowBuilder(WIN_TOOL_BAR, BuildTripWindows);
  SetCommandHandler(CMD_TOOL_DOCK, HandleToolBarCommand);
  SetCommandHandler(CMD_PRACTICE, HandleActionCommand);
  g_trip_window_subjects.PutInPlace();
}
