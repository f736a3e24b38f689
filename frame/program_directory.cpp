// The drive step of start-up, shared by TARNW and the setup program.
#include "frame/program_directory.h"

#include <cstdio>
#include <string>

#include "kits/dos/dos_file.h"
#include "kits/dos/dos_path.h"
#include "kits/dos/dos_system.h"
#include "platform/program_state.h"

// Cuts the path at its last backslash, makes that drive current, then the directory, and appends
// the trailing backslash only after both steps.
bool ChangeToProgramDirectory(const char* program_path, bool directory_counts) {
  std::string path = program_path ? program_path : "";
  size_t slash = path.find_last_of('\\');
  g_program.run_path = slash == std::string::npos ? std::string() : path.substr(0, slash);
  // Only capital letters pass: "c:\GAME\A.EXE" ends at the messages below, as does a path without
  // a backslash, which leaves run_path empty.
  if (g_program.run_path.size() >= 2 && g_program.run_path[1] == ':' && g_program.run_path[0] >= 'A' &&
      g_program.run_path[0] <= 'Z') {
    int drive = g_program.run_path[0] - 'A' + 1;
    DosSetDrive(drive);
    // Reading the drive back detects a failed switch; for 'C' both numbers must be 3.
    if (DosGetDrive() != drive) {
      std::printf("\nError changing for run drive.");
      DosFlushAllStreams();
      return false;
    }
    if (DosChdir(g_program.run_path.c_str()) != 0 && directory_counts) return false;
    g_program.run_path += '\\';
    return true;
  }
  std::printf("\nInvalid run drive letter.");
  std::printf("\nRun drive letter id must be in ['A'..'Z'].");
  DosFlushAllStreams();
  return false;
}
