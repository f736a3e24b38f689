// The Catch, Garbage Catch and Practice dialogs and the catch picture they show: the pose
// sequence that holds the catch up in the 3D view, the comment on it, and keeping or
// releasing it.
#include "screens/catch_dialogs.h"

#include <cstdio>
#include <string>

#include "data/trip_conditions.h"
#include "data/trip_state.h"
#include "data/trophy_table.h"
#include "frame/command_dispatch.h"
#include "frame/error_beep.h"
#include "frame/game_messages.h"
#include "frame/main_window.h"
#include "frame/message_box.h"
#include "frame/view_area.h"
#include "kits/dos/dos_system.h"
#include "kits/toolkit/controls/toolkit_icon.h"
#include "kits/toolkit/controls/toolkit_prompt.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_state.h"
#include "lakeview/scene.h"
#include "platform/ambient_device.h"
#include "platform/display_device.h"
#include "platform/pcx_picture.h"
#include "platform/sound_effects.h"
#include "platform/window_objects/custom_button.h"
#include "platform/window_objects/custom_string.h"
#include "screens/dialog_parts.h"
#include "screens/fishing_screens.h"

namespace {

// The Catch dialog has a fixed place and size, in pixels.
constexpr int32_t kCatchLeft = 303, kCatchTop = 118, kCatchWidth = 333, kCatchHeight = 244;
// The left edge is fixed as well; BuildCatchDialog works out the top by centring.
constexpr int32_t kGarbageLeft = 340, kGarbageWidth = 282, kGarbageHeight = 142;
constexpr int32_t kLineFlags = 1109, kLineLength = 100;
constexpr int32_t kButtonObjectFlags = 65;
constexpr int32_t kPictureWidth = 190, kPictureHeight = 82;
// The part of the palette that a catch picture may change: colours 203 to 239.
constexpr int32_t kCatchFirstColour = 203, kCatchColourCount = 37;
// The species number of a pending catch that gets its own sound in the garbage dialog.
constexpr int32_t kBoot = 10;

// "Perch 0 lbs 3 oz 6 inches 6:04 a.m.": the pending catch as the dialog's lines show it, for
// the log line that says where the fish went.
std::string DescribePendingCatch(const TRIP_STATE& trip) {
  // Each text is copied into the string before the next one is made, because the trip formats them
  // all in one shared buffer.
  std::string text = trip.FormatCatchSpecies(CATCH_PENDING);
  text += std::string(" ") + trip.FormatCatchWeight(CATCH_PENDING);
  text += std::string(" ") + trip.FormatCatchLength(CATCH_PENDING);
  return text + " " + trip.FormatCatchTime(CATCH_PENDING);
}

// Shows the rod in pose -10 for 400 milliseconds and then in the final pose. The scene is unfrozen
// for the poses and left frozen afterwards, whatever it was before. The call blocks while it
// waits, and does nothing without a scene.
void PoseCatch(SCENE* scene, TOOLKIT_WINDOW_OBJECT* view, int32_t last_code) {
  if (scene == nullptr) return;
  scene->SetFrozen(0);
  scene->PoseRod(view, -10, 0, 0.0f, 0.0f);
  WaitMilliseconds(200);
  WaitMilliseconds(200);
  scene->PoseRod(view, last_code, 0, 0.0f, 0.0f);
  scene->SetFrozen(1);
}

}  // namespace

// Picks the number of the spoken comment, or -1 for silence. Place is the catch's rank in the
// trophy table, with 0 for none, and draw is a random number that must not be negative, since its
// remainders are added to sound numbers.
int32_t CatchComment(int32_t species, int32_t ounces, int32_t place, int32_t heaviest_kept, int32_t draw) {
  const bool trophy = species >= 1 && species <= 5;
  // Only species 1 to 5 have a trophy place. Clearing it for the others keeps 550 + species within
  // 551 to 555.
  if (!trophy) place = 0;
  // A first place counts as a lesser one when a fish at least as heavy is already kept. Species 3
  // at 40 ounces gets 553 if the heaviest kept weighs 30, but 550 if it weighs 40.
  if (place == 1 && heaviest_kept >= ounces) place = 2;
  if (place == 1) return 550 + species;
  if (place >= 2) return 550;
  // A trophy species over 24 ounces without a place gets one of two comments, by whether draw is
  // odd or even.
  if (ounces > 24 && trophy) return draw % 2 == 1 ? 549 : 548;
  // Small catches of any species choose among 557 to 559: 5 ounces with a draw of 4 gives 558.
  // From 8 to 24 ounces nothing is said, and the same goes for heavier catches of other species.
  if (ounces < 8) return 557 + draw % 3;
  return -1;
}

CATCH_WINDOW::CATCH_WINDOW(int32_t left, int32_t top, int32_t width, int32_t height)
    : SCREEN_WINDOW_OBJECT(left, top, width, height, WOF_PIXEL_UNITS, WOAF_NO_FOCUS, CLASS_CATCH_WINDOW,
                           "CATCH_WINDOW_OBJECT") {
  // Owner drawing puts the panel's painting into DrawItem.
  status |= WOS_OWNER_DRAW;
}

// Loads the picture and its colours but draws nothing; the caller has to ask for a redraw when the
// panel is already on the screen.
void CATCH_WINDOW::SetCatch(int32_t catch_species) {
  species = catch_species;
  // Cleared before anything can fail, so an unknown species or a failed load shows a plain box and
  // not the previous catch.
  loaded = 0;
  const char* code = SpeciesCode(species);
  if (code == nullptr) return;
  char name[16];
  std::snprintf(name, sizeof name, "%sWIN.TWI", code);
  RGB_PALETTE* buffer = g_program.palette_buffers[CATCH_PALETTE_BUFFER];
  // The palette is asked for only when there is a buffer to hold it. Without one the picture still
  // loads, and the display keeps its colours.
  if (LoadPicture(name, buffer != nullptr ? PCX_MODE_PALETTE : 0, 640, 480, 0, 0, CATCH_PICTURE_PAGE, buffer, 0, 0,
                  0) != 0) {
    return;
  }
  loaded = 1;
  if (buffer != nullptr && g_program.display != nullptr) {
    // Sets only the picture's own range, so the colours used by the view and the dialogs around it
    // stay as they are.
    g_program.display->SetPalette(kCatchFirstColour, kCatchColourCount, buffer + kCatchFirstColour);
  }
}

// The redraw command paints at once, without waiting for the toolkit's next display event. Start
// relies on this, because the poses that follow block for a while.
int32_t CATCH_WINDOW::HandleEvent(TOOLKIT_EVENT& event) {
  if (event.type == CMD_CATCH_PICTURE_REDRAW) {
    TOOLKIT_EVENT redraw(EVT_REDISPLAY_OBJECT);
    DrawItem(redraw, 0);
    return event.type;
  }
  return SCREEN_WINDOW_OBJECT::HandleEvent(event);
}

bool CATCH_WINDOW::DrawItem(const TOOLKIT_EVENT&, int32_t) {
  DISPLAY_DEVICE* d = g_program.display;
  const TOOLKIT_RECT& r = true_region;
  // Without a display or a work bitmap, or with an empty region, nothing is drawn and false is
  // returned.
  if (d == nullptr || d->WorkBitmap() == nullptr || r.right < r.left) return false;
  d->SelectWorkBitmap();
  d->ClipWorkBitmap(r.left, r.top, r.right, r.bottom);
  // Both cases draw into the work bitmap first, and the finished panel is then copied to the
  // screen in one step.
  if (loaded != 0) {
    d->CopyPageToWork(CATCH_PICTURE_PAGE, 0, 0, 0, r.left, r.top, r.right, r.bottom);
  } else {
    d->SetColour(7);
    d->DrawBox(r.left, r.top, r.right, r.bottom, 1);
  }
  d->SelectScreen();
  CopyRegionToScreen();
  return true;
}

CATCH_DIALOG::CATCH_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, int32_t object_flags,
                           int32_t advanced_flags, int32_t help_context, TRIP_STATE* trip, MAIN_WINDOW* main,
                           TOOLKIT_WINDOW_OBJECT* place_window, SCENE* scene_in, TOOLKIT_WINDOW_OBJECT* view_pane,
                           TROPHY_TABLE* trophy_table, int32_t animate_flag)
    : DIALOG_WINDOW(left, top, width, height, object_flags, advanced_flags, help_context),
      place(place_window),
      view(view_pane),
      trophies(trophy_table),
      animate(animate_flag) {
  trip_state = trip;
  main_window = main;
  scene = scene_in;
  // The result a plain Close leaves behind, after keeping as well as after releasing. Only the
  // Catches button replaces it.
  result = CMD_CATCH_CLOSED;
  view_area_rule = DIALOG_VIEW_RESTORE_FORGET;
}

// Shows the pending catch in the order of the prompts: species, weight, length, time. Start calls
// it for a new catch, and BuildCatchDialog calls it for a dialog that is opened again.
void CATCH_DIALOG::FillLines() {
  if (trip_state == nullptr) return;
  // The texts share one buffer of the trip's: each is set before the next is made.
  for (int32_t i = 0; i < 4; ++i) {
    const char* text = i == 0   ? trip_state->FormatCatchSpecies(CATCH_PENDING)
                       : i == 1 ? trip_state->FormatCatchWeight(CATCH_PENDING)
                       : i == 2 ? trip_state->FormatCatchLength(CATCH_PENDING)
                                : trip_state->FormatCatchTime(CATCH_PENDING);
    if (lines[i] != nullptr) lines[i]->DataSet(text != nullptr ? text : "");
  }
}

// Presents a new catch in order: texts, picture, poses, then the comment. A dialog opened again
// has animate 0 and skips all of it, so neither the poses nor the comment repeat.
void CATCH_DIALOG::Start() {
  if (animate == 0 || trip_state == nullptr) return;
  // The wait pointer stays up through the pauses and poses, nearly a second in all, and the arrow
  // comes back at the end.
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_POINTER_WAIT);
  WaitMilliseconds(500);
  FillLines();
  if (picture != nullptr) {
    // The picture is drawn before PoseCatch, so that the panel already shows the fish while the
    // rod moves.
    picture->SetCatch(trip_state->pending.species);
    TOOLKIT_EVENT redraw(CMD_CATCH_PICTURE_REDRAW);
    picture->HandleEvent(redraw);
  }
  PoseCatch(scene, view, -11);
  const CATCH_RECORD& fish = trip_state->pending;
  // The trophy table is asked only about species 1 to 5; other catches, or a missing table, count
  // as having no place.
  const int32_t place_in_table =
      trophies != nullptr && fish.species >= 1 && fish.species <= 5 ? trophies->PlaceForCatch(fish) : 0;
  const int32_t comment =
      CatchComment(fish.species, fish.weight, place_in_table, trip_state->HeaviestOfSpecies(fish.species), DosRand());
  // A comment of -1 means silence and must not reach the sound call.
  if (comment >= 0) PlayCommentSound(comment, 0, SOUND_DEFAULT_VOLUME);
  ToolkitEventManagerDeviceState(DEV_MOUSE, DEV_POINTER_ARROW);
}

int32_t CATCH_DIALOG::HandleEvent(TOOLKIT_EVENT& event) { return DIALOG_WINDOW::HandleEvent(event); }

bool CATCH_DIALOG::HandleCommand(TOOLKIT_EVENT& event) {
  switch (event.type) {
    case CMD_CATCH_START: Start(); return true;
    case CMD_CATCH_KEEP:
      if (trip_state != nullptr) {
        // The description is made while the catch is still pending, because the log line is
        // written only after it has been kept.
        const std::string fish = DescribePendingCatch(*trip_state);
        const int32_t count = trip_state->KeepPendingCatch();
        // A negative count means that the live well is full. The dialog then stays open with the
        // catch still undecided, so the player can release it or look at the other catches.
        if (count < 0) {
          ShowGameMessage(this, MSG_LIVE_WELL_FULL, MESSAGE_STYLE_EXCLAMATION, 0, nullptr);
          ErrorBeep();
          return true;
        }
        ToolkitLog("catch", ("kept " + fish + ", live well " + std::to_string(count)).c_str());
      }
      Close();
      return true;
    case CMD_CATCH_RELEASE:
      if (trip_state != nullptr) {
        // Logged before the release, since the text is read from the pending catch.
        ToolkitLog("catch", ("released " + DescribePendingCatch(*trip_state)).c_str());
        trip_state->ReleasePendingCatch();
      }
      Close();
      return true;
    // Closes with a window id as the result and neither keeps nor releases the catch. It stays
    // pending, and WIN_CATCH_AGAIN can show it once more.
    case CMD_CATCH_CATCHES: CloseWithResult(WIN_CATCHES); return true;
    // The Snap Shot dialog comes with its own work: until then the button opens nothing.
    case CMD_CATCH_SNAPSHOT: return true;
    case CMD_CATCH_HELP: ShowHelp(); return true;
    default: return false;
  }
}

GARBAGE_CATCH_DIALOG::GARBAGE_CATCH_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height, TRIP_STATE* trip,
                                           MAIN_WINDOW* main, TOOLKIT_WINDOW_OBJECT* place_window, SCENE* scene_in,
                                           TOOLKIT_WINDOW_OBJECT* view_pane)
    : DIALOG_WINDOW(left, top, width, height, DIALOG_OBJECT_FLAGS, DIALOG_ADVANCED_FLAGS, 0),
      place(place_window),
      view(view_pane) {
  trip_state = trip;
  main_window = main;
  scene = scene_in;
  // Continue closes with this result; the dialog has no other outcome.
  result = CMD_GARBAGE_CLOSED;
}

// The start command poses the rod and plays the sound, and Continue closes. Other commands are
// reported as not handled.
bool GARBAGE_CATCH_DIALOG::HandleCommand(TOOLKIT_EVENT& event) {
  if (event.type == CMD_GARBAGE_CONTINUE) {
    Close();
    return true;
  }
  if (event.type != CMD_GARBAGE_START) return false;
  // The final pose follows the scene's outcome: 1 gives -11, the pose of an ordinary catch, and 2
  // gives -12. Without a scene the number does not matter, as PoseCatch returns at once.
  PoseCatch(scene, view, scene != nullptr ? -10 - scene->GetOutcome() : -11);
  // Without a trip the species is -1, which gets the general comment 560.
  const int32_t species = trip_state != nullptr ? trip_state->pending.species : -1;
  PlayCommentSound(species == kBoot ? 561 : 560, 0, SOUND_DEFAULT_VOLUME);
  return true;
}

PRACTICE_DIALOG::PRACTICE_DIALOG(int32_t left, int32_t top, int32_t width, int32_t height)
    : DIALOG_WINDOW(left, top, width, height, 4, DIALOG_ADVANCED_FLAGS, 0) {
  result = CMD_PRACTICE_CLOSED;
}

// OK is the only command handled here.
bool PRACTICE_DIALOG::HandleCommand(TOOLKIT_EVENT& event) {
  if (event.type != CMD_PRACTICE_OK) return false;
  Close();
  return true;
}

// Builds the dialog for one of four window ids. A null main window or another id gives null.
TOOLKIT_WINDOW_OBJECT* BuildCatchDialog(MAIN_WINDOW* main_window, int32_t id) {
  if (main_window == nullptr) return nullptr;
  TRIP_STATE* trip = main_window->trip_state;
  // Both ids build the same dialog. Only WIN_CATCH sets the animate flag, which lets Start present
  // the catch.
  if (id == WIN_CATCH || id == WIN_CATCH_AGAIN) {
    auto* dialog =
        new CATCH_DIALOG(kCatchLeft, kCatchTop, kCatchWidth, kCatchHeight, DIALOG_OBJECT_FLAGS, DIALOG_ADVANCED_FLAGS,
                         CATCH_HELP_CONTEXT, trip, main_window, main_window->fishing_screen, main_window->scene,
                         main_window->view_pane, main_window->trophy_table, id == WIN_CATCH ? 1 : 0);
    DialogAddDecorations(dialog, "Catch");
    // The panel is also kept in the dialog's own field, through which Start reaches it later.
    dialog->picture = new CATCH_WINDOW(10, 10, kPictureWidth, kPictureHeight);
    dialog->Add(dialog->picture);
    const char* prompts[4] = {"Species", "Weight", "Length", "Time"};
    // Shorter words begin further right, which brings them closer to the text column at 58.
    const int32_t prompt_x[4] = {9, 13, 15, 28};
    for (int32_t i = 0; i < 4; ++i) {
      dialog->Add(new TOOLKIT_PROMPT(prompt_x[i], 119 + 27 * i, prompts[i], DIALOG_PROMPT_FLAGS));
      // Rows are 27 pixels apart, so the texts stand at 118, 145, 172 and 199, each one pixel
      // above its prompt. They are created empty and filled by FillLines.
      dialog->lines[i] = new CUSTOM_STRING(58, 118 + 27 * i, 142, "", kLineLength, 0, kLineFlags, nullptr, 1, 2);
      dialog->Add(dialog->lines[i]);
    }
    AddDialogButton(dialog, 224, 9, 95, "Keep", CMD_CATCH_KEEP);
    AddDialogButton(dialog, 224, 39, 95, "Release", CMD_CATCH_RELEASE);
    dialog->Add(
        new CUSTOM_BUTTON(236, 79, 71, 71, "", 512, kButtonObjectFlags, nullptr, CMD_CATCH_CATCHES, "b-catches"));
    AddDialogButton(dialog, 224, 164, 95, "Snap Shot", CMD_CATCH_SNAPSHOT);
    AddDialogButton(dialog, 224, 194, 95, "Help", CMD_CATCH_HELP);
    // Start does nothing for this id, so the texts and the picture have to be set here, before the
    // dialog is shown.
    if (id == WIN_CATCH_AGAIN && trip != nullptr) {
      dialog->FillLines();
      dialog->picture->SetCatch(trip->pending.species);
    }
    return dialog;
  }
  if (id == WIN_PRACTICE) {
    auto* dialog = new PRACTICE_DIALOG(49, 13, 20, 3);
    DialogAddDecorations(dialog, "Practice...");
    dialog->Add(new CUSTOM_BUTTON(40, 16, 105, 25, "~OK", 545, kButtonObjectFlags, nullptr, CMD_PRACTICE_OK, nullptr));
    return dialog;
  }
  if (id == WIN_GARBAGE_CATCH) {
    int32_t left = 0, top = 0;
    // Only the centred top is used; the left edge comes from kGarbageLeft.
    DialogCentre(main_window, kGarbageWidth, kGarbageHeight, &left, &top);
    auto* dialog = new GARBAGE_CATCH_DIALOG(kGarbageLeft, top, kGarbageWidth, kGarbageHeight, trip, main_window,
                                            main_window->fishing_screen, main_window->scene, main_window->view_pane);
    DialogAddDecorations(dialog, "Garbage Catch");
    dialog->Add(new TOOLKIT_ICON(14, 26, "EXCLAMATION", "", 0, DIALOG_PROMPT_FLAGS));
    // Stays null when the message gives no first line, and the prompt is then empty.
    const char* line = nullptr;
    GetGameMessage(MSG_NOT_A_KEEPER, &line, nullptr, nullptr, nullptr);
    dialog->Add(new TOOLKIT_PROMPT(60, 26, line != nullptr ? line : "", DIALOG_PROMPT_FLAGS));
    dialog->Add(new CUSTOM_BUTTON(105, 88, 95, 25, "Continue", 512, kButtonObjectFlags, nullptr, CMD_GARBAGE_CONTINUE,
                                  nullptr));
    return dialog;
  }
  return nullptr;
}
