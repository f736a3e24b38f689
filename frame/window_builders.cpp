// Connects the window builders of the subjects built so far to the factory's id ranges;
// kept apart so that code using the factory alone does not pull in every dialog.
#include "frame/about_window.h"
#include "frame/command_dispatch.h"
#include "frame/main_window.h"

void ConnectFrameWindowBuilders() {
  // The intro, trip set-up, trip, place and option builders join here as their subjects come.
  SetWindowBuilder(WIN_ABOUT, BuildAboutWindows);
}
