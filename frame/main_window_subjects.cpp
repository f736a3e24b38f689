// The frame's own answers to what the main window asks, and the one place that holds them.
#include "frame/main_window_subjects.h"

#include "frame/main_window.h"
#include "frame/message_box.h"

namespace {

// Holds the one pointer through which the main window reaches its surroundings.
// MainWindowSubjects() gives the front object; a CHAINED_SUBJECTS passes each part it does not
// override to next_, down to g_frame_subjects, which answers with message boxes, zeros or nothing.
// Nothing here owns the objects in the chain.
FRAME_SUBJECTS g_frame_subjects;
MAIN_WINDOW_SUBJECTS* g_subjects = &g_frame_subjects;

}  // namespace

// The :: reaches the free function; without it the name would find this member, which would call
// itself without end.
int32_t FRAME_SUBJECTS::ConfirmAbortTrip(MAIN_WINDOW* window) { return ::ConfirmAbortTrip(window); }

// Game notices from the main window: the warning look, no beep, the main window's title.
void FRAME_SUBJECTS::ShowGameMessage(MAIN_WINDOW* window, int32_t message) {
  ::ShowGameMessage(window, message, MESSAGE_STYLE_EXCLAMATION, 0, nullptr);
}

void FRAME_SUBJECTS::UpdateClockField(MAIN_WINDOW*, int32_t) {}

void FRAME_SUBJECTS::SceneCommand(MAIN_WINDOW*, int32_t) {}

void FRAME_SUBJECTS::ResetSceneForTrip(MAIN_WINDOW*, int32_t) {}

void FRAME_SUBJECTS::ApplyToggleColours(int32_t) {}

// With 0, RebuildMenu takes the g_action_menu_fishing_other table for the fishing screen.
int32_t FRAME_SUBJECTS::CastMode() { return 0; }

void FRAME_SUBJECTS::SetCastMode(int32_t) {}

void FRAME_SUBJECTS::ResetCastMode() {}

int32_t FRAME_SUBJECTS::IsBoatAtStartPoint() { return 0; }

void FRAME_SUBJECTS::SaveViewState(MAIN_WINDOW*) {}

CHAINED_SUBJECTS::CHAINED_SUBJECTS() : next_(&g_frame_subjects) {}

// Being in front already must end the call, or next_ would point back at this object and a
// forwarded call would never return.
void CHAINED_SUBJECTS::PutInPlace() {
  if (g_subjects == this) return;
  next_ = g_subjects;
  g_subjects = this;
}

// Objects further back are left in the chain, so take them out in the reverse order of putting
// them in.
void CHAINED_SUBJECTS::TakeOutOfPlace() {
  if (g_subjects == this) g_subjects = next_;
}

int32_t CHAINED_SUBJECTS::ConfirmAbortTrip(MAIN_WINDOW* window) { return next_->ConfirmAbortTrip(window); }

void CHAINED_SUBJECTS::ShowGameMessage(MAIN_WINDOW* window, int32_t message) {
  next_->ShowGameMessage(window, message);
}

void CHAINED_SUBJECTS::UpdateClockField(MAIN_WINDOW* window, int32_t redraw) {
  next_->UpdateClockField(window, redraw);
}

void CHAINED_SUBJECTS::SceneCommand(MAIN_WINDOW* window, int32_t command) { next_->SceneCommand(window, command); }

void CHAINED_SUBJECTS::ResetSceneForTrip(MAIN_WINDOW* window, int32_t resume) {
  next_->ResetSceneForTrip(window, resume);
}

void CHAINED_SUBJECTS::ApplyToggleColours(int32_t palette_buffer) { next_->ApplyToggleColours(palette_buffer); }

int32_t CHAINED_SUBJECTS::CastMode() { return next_->CastMode(); }

void CHAINED_SUBJECTS::SetCastMode(int32_t mode) { next_->SetCastMode(mode); }

void CHAINED_SUBJECTS::ResetCastMode() { next_->ResetCastMode(); }

int32_t CHAINED_SUBJECTS::IsBoatAtStartPoint() { return next_->IsBoatAtStartPoint(); }

void CHAINED_SUBJECTS::SaveViewState(MAIN_WINDOW* window) { next_->SaveViewState(window); }

// Replaces the front without linking to it: the former chain is reached only if the new object
// forwards there itself.
void SetMainWindowSubjects(MAIN_WINDOW_SUBJECTS* subjects) {
  g_subjects = subjects != nullptr ? subjects : &g_frame_subjects;
}

MAIN_WINDOW_SUBJECTS& MainWindowSubjects() { return *g_subjects; }
