// DOS drives and paths over the host file system. Drive C: is the program's own directory
// unless TARNW_DRIVE_C names another host directory (any letter works the same way), so the
// program sees DOS paths such as "C:\ANGLERS\JOE.ANG" and a run directory can be moved.
// Names are resolved without regard to case, as DOS did.
#pragma once

#include <string>

// Maps a drive (1 = A:) to a host directory; an empty directory unmaps it. 0 or -1.
int DosMapDrive(int drive, const std::string& host_dir);

// Host directory of a drive, empty when the drive is not mapped.
std::string DosDriveRoot(int drive);

// Selects the current drive (1 = A:); returns the number of drive letters (26), as DOS does.
// An unmapped drive leaves the current drive unchanged.
int DosSetDrive(int drive);

// The current drive (1 = A:).
int DosGetDrive();

// Changes the current directory (of the path's drive); 0 on success, -1 when it does not
// exist. Like DOS, "X:" alone names the current directory of drive X.
int DosChdir(const char* path);

// The current directory of the current drive, such as "C:\" or "C:\TRIPS". Empty on error.
std::string DosGetCwd();

// Makes a DOS path absolute: drive letter, colon, backslash-separated upper-case-insensitive
// components with "." and ".." resolved. Empty when the drive is not mapped or the path
// climbs above its root.
std::string DosFullPath(const char* path);

// The host path for a DOS path. Existing components are found without regard to case; a
// missing last component keeps its spelling (so a new file is created under that name).
// Empty when the path cannot be expressed on the host.
std::string DosHostPath(const char* path);

// The DOS path of a host path, when it lies on a mapped drive; else the host path with its
// slashes turned into backslashes (a path without a drive letter).
std::string DosPathFromHost(const std::string& host_path);

// True when the path names an existing directory. Never changes the current directory.
bool DosDirectoryExists(const char* path);

// True when the path names an existing regular file.
bool DosFileExists(const char* path);

// The program's own DOS path (the first argument handed to the program), such as "C:\TARNW".
const std::string& DosProgramPath();

// Sets up drives and the program path from the host executable's real location; the C
// run-time start-up calls it before the program's main. Tests may call it again.
void DosInitPaths(const std::string& host_executable);

// A DOS environment variable: the host variable DOS_<name> (so DOS_PATH and DOS_ZINC_PATH
// hold ';'-separated DOS paths). Empty when unset.
std::string DosGetEnv(const char* name);
