// TARNW's entry and its install list: every folder above the frame that connects builders or
// handlers to the main window is named here, in the order its tables are filled.
#include "frame/install_list.h"
#include "frame/startup.h"
#include "kits/dos/dos_crt.h"
#include "lakeview/scene_subjects.h"
#include "screens/intro_windows.h"

namespace {

const PROGRAM_INSTALLER kInstallers[] = {
    InstallIntroWindows,  // the logo, the intro and the start menu
    nullptr,
};

// Start-up step 19: the scene, its lake and its subjects.
const PROGRAM_SCENE_MAKER kSceneMaker = MakeLakeScene;

}  // namespace

int DosProgramMain(int argc, char* argv[]) { return RunTarnw(argc, argv, kInstallers, kSceneMaker); }
