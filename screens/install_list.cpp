// TARNW's entry and its install list: every folder above the frame that connects builders or
// handlers to the main window is named here, in the order its tables are filled.
#include "frame/install_list.h"
#include "frame/startup.h"
#include "kits/dos/dos_crt.h"
#include "lakeview/scene_subjects.h"
#include "screens/bait_shop.h"
#include "screens/dock_view.h"
#include "screens/fishing_screens.h"
#include "screens/intro_windows.h"
#include "screens/tool_bar.h"
#include "screens/trip_setup.h"

namespace {

const PROGRAM_INSTALLER kInstallers[] = {
    InstallIntroWindows,      // the logo, the intro and the start menu
    InstallTripSetupDialogs,  // New Fishing Trip, its edit dialogs and the Trip menu
    InstallTripWindows,       // the tool bar, the Action menu and the clock field
    InstallDockView,          // the dock
    InstallBaitShopWindows,   // the bait shop, the Tackle Box and its file dialog
    InstallFishingScreens,    // the map and fishing screens and the catch dialogs
    nullptr,
};

// Start-up step 19: the scene, its lake and its subjects, and the fishing screen's console.
const PROGRAM_SCENE_MAKER kSceneMaker = MakeFishingScene;

}  // namespace

int DosProgramMain(int argc, char* argv[]) { return RunTarnw(argc, argv, kInstallers, kSceneMaker); }
