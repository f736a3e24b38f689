// TARNW's install list: every folder above the frame that connects builders or handlers to
// the main window is named here, in the order its tables are filled.
#include "frame/install_list.h"

#include "screens/intro_windows.h"

const PROGRAM_INSTALLER* ProgramInstallList() {
  static const PROGRAM_INSTALLER kInstallers[] = {
      InstallIntroWindows,  // the logo, the intro and the start menu
      nullptr,
  };
  return kInstallers;
}
