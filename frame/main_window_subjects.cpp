// The frame's own answers to what the main window asks, and the one place that holds them.
#include "frame/main_window_subjects.h"

#include "frame/main_window.h"
#include "frame/message_box.h"

namespace {

FRAME_SUBJECTS g_frame_subjects;
MAIN_WINDOW_SUBJECTS* g_subjects = &g_frame_subjects;

}  // namespace

int32_t FRAME_SUBJECTS::ConfirmAbortTrip(MAIN_WINDOW* window) { return ::ConfirmAbortTrip(window); }

// Game notices from the main window: the warning look, no beep, the main window's title.
void FRAME_SUBJECTS::ShowGameMessage(MAIN_WINDOW* window, int32_t message) {
  ::ShowGameMessage(window, message, MESSAGE_STYLE_EXCLAMATION, 0, nullptr);
}

void FRAME_SUBJECTS::UpdateClockField(MAIN_WINDOW*, int32_t) {}

void FRAME_SUBJECTS::SceneCommand(MAIN_WINDOW*, int32_t) {}

void FRAME_SUBJECTS::ResetSceneForTrip(MAIN_WINDOW*, int32_t) {}

void FRAME_SUBJECTS::ApplyToggleColours(int32_t) {}

int32_t FRAME_SUBJECTS::CastMode() { return 0; }

void FRAME_SUBJECTS::SetCastMode(int32_t) {}

void FRAME_SUBJECTS::ResetCastMode() {}

int32_t FRAME_SUBJECTS::IsBoatAtStartPoint() { return 0; }

void FRAME_SUBJECTS::SaveViewState(MAIN_WINDOW*) {}

void SetMainWindowSubjects(MAIN_WINDOW_SUBJECTS* subjects) {
  g_subjects = subjects != nullptr ? subjects : &g_frame_subjects;
}

MAIN_WINDOW_SUBJECTS& MainWindowSubjects() { return *g_subjects; }
