// DOS drives, current directories and the translation of DOS paths into host paths.
#include "kits/dos/dos_path.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "kits/host/host_text.h"

namespace fs = std::filesystem;

namespace {

// Drives are numbered from 1 (A) to 26 (Z), so the arrays below have one extra slot and slot 0
// stays unused.
constexpr int kDriveCount = 26;

struct DOS_DRIVES {
  std::string root[kDriveCount + 1];  // host directory of each drive, empty when unmapped
  // The spelling given to DosChdir is kept here; upper-casing happens only when DosGetCwd hands
  // the path out.
  std::string cwd[kDriveCount + 1];   // current directory of each drive, "\" or "\A\B"
  // May name an unmapped drive, because unmapping does not move it; paths without a drive letter
  // then fail to resolve.
  int current = 3;                    // C:
  std::string program_path;
};

DOS_DRIVES& Drives() {
  static DOS_DRIVES drives;
  return drives;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Leading, trailing and doubled separators yield no empty parts: "\A\\B/" gives A and B.
std::vector<std::string> SplitComponents(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (IsSeparator(c)) {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// Resolves a DOS path into its drive and its components from the root, keeping the spelling
// given. False when the drive is unmapped, the path is empty, or ".." climbs above the root.
bool Resolve(const char* path, int* drive, std::vector<std::string>* parts) {
  if (path == nullptr || *path == '\0') return false;
  DOS_DRIVES& d = Drives();
  std::string text(path);
  int drv = d.current;
  if (text.size() >= 2 && text[1] == ':') {
    unsigned char letter = static_cast<unsigned char>(text[0]);
    if (!std::isalpha(letter)) return false;
    drv = std::toupper(letter) - 'A' + 1;
    text.erase(0, 2);
  }
  if (d.root[drv].empty()) return false;
  std::vector<std::string> result;
  // A drive letter alone does not make a path absolute. With \GAMES current on C, "C:X.DAT"
  // becomes GAMES, X.DAT, while "C:\X.DAT" becomes just X.DAT.
  if (text.empty() || !IsSeparator(text[0])) result = SplitComponents(d.cwd[drv]);
  for (const std::string& part : SplitComponents(text)) {
    if (part == ".") continue;
    if (part == "..") {
      if (result.empty()) return false;
      // ".." is resolved on the text alone, so "A\..\B" gives B even when A does not exist.
      result.pop_back();
      continue;
    }
    result.push_back(part);
  }
  *drive = drv;
  *parts = std::move(result);
  return true;
}

// Finds a directory entry without regard to case: the exact spelling first, else the first
// matching name in sorted order (so the choice does not depend on directory order).
std::string MatchEntry(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  if (fs::exists(dir / name, ec)) return name;
  std::string best;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string candidate = it->path().filename().string();
    if (EqualsIgnoringCase(candidate, name) && (best.empty() || candidate < best)) best = candidate;
  }
  // An unmatched name comes back as given, so a path to a file yet to be created still translates.
  // An unreadable or missing directory ends here too.
  return best.empty() ? name : best;
}

std::string JoinDos(int drive, const std::vector<std::string>& parts) {
  std::string out(1, static_cast<char>('A' + drive - 1));
  out += ":\\";
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += '\\';
    out += parts[i];
  }
  return out;
}

std::string UpperAscii(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

int DosMapDrive(int drive, const std::string& host_dir) {
  if (drive < 1 || drive > kDriveCount) return -1;
  DOS_DRIVES& d = Drives();
  if (host_dir.empty()) {
    d.root[drive].clear();
    return 0;
  }
  std::error_code ec;
  // DosPathFromHost compares paths by prefix, so the root must be in the same canonical form it
  // uses, with symbolic links and ".." resolved.
  fs::path root = fs::weakly_canonical(fs::absolute(host_dir, ec), ec);
  if (ec || !fs::is_directory(root, ec)) return -1;
  d.root[drive] = root.string();
  // A directory current under the previous root may not exist under the new one, so mapping starts
  // again at the root.
  d.cwd[drive] = "\\";
  return 0;
}

std::string DosDriveRoot(int drive) {
  if (drive < 1 || drive > kDriveCount) return {};
  return Drives().root[drive];
}

// The return value is the same whether or not the switch happened; an unmapped or out-of-range
// drive is ignored, and DosGetDrive tells which drive is current.
int DosSetDrive(int drive) {
  DOS_DRIVES& d = Drives();
  if (drive >= 1 && drive <= kDriveCount && !d.root[drive].empty()) d.current = drive;
  return kDriveCount;
}

int DosGetDrive() { return Drives().current; }

// Sets the directory of the drive named in the path without making that drive current. On failure
// the old directory stays.
int DosChdir(const char* path) {
  int drive = 0;
  std::vector<std::string> parts;
  if (!Resolve(path, &drive, &parts)) return -1;
  std::string dos = JoinDos(drive, parts);
  if (!DosDirectoryExists(dos.c_str())) return -1;
  std::string cwd = "\\";
  // The string already starts with the root's backslash, so only later parts add one: A, B gives
  // "\A\B".
  for (size_t i = 0; i < parts.size(); ++i) cwd += (i ? "\\" : "") + parts[i];
  Drives().cwd[drive] = cwd;
  return 0;
}

std::string DosGetCwd() {
  DOS_DRIVES& d = Drives();
  if (d.root[d.current].empty()) return {};
  return UpperAscii(JoinDos(d.current, SplitComponents(d.cwd[d.current])));
}

// Works on the text and the drive table only, so the path need not exist.
std::string DosFullPath(const char* path) {
  int drive = 0;
  std::vector<std::string> parts;
  if (!Resolve(path, &drive, &parts)) return {};
  return UpperAscii(JoinDos(drive, parts));
}

std::string DosHostPath(const char* path) {
  int drive = 0;
  std::vector<std::string> parts;
  if (!Resolve(path, &drive, &parts)) return {};
  fs::path host(Drives().root[drive]);
  // Each part is looked up inside the host directory matched so far, so the parts must be taken
  // from left to right.
  for (const std::string& part : parts) host /= MatchEntry(host, part);
  return host.string();
}

std::string DosPathFromHost(const std::string& host_path) {
  std::error_code ec;
  fs::path full = fs::weakly_canonical(fs::absolute(host_path, ec), ec);
  std::string text = full.string();
  DOS_DRIVES& d = Drives();
  int best = 0;
  size_t best_length = 0;
  for (int drive = 1; drive <= kDriveCount; ++drive) {
    const std::string& root = d.root[drive];
    if (root.empty()) continue;
    // The character after the root must be a separator, or root /games would claim /games2/x. A
    // root that itself ends in a slash, such as "/", needs no further one.
    bool inside = text == root || (text.size() > root.size() && text.compare(0, root.size(), root) == 0 &&
                                   (root.back() == '/' || text[root.size()] == '/'));
    // With nested roots the longest wins: if C is /g and D is /g/cd, then /g/cd/a.dat becomes
    // D:\a.dat.
    if (inside && root.size() > best_length) {
      best = drive;
      best_length = root.size();
    }
  }
  // Outside every mapped drive the host path is returned with backslashes and no drive letter.
  if (best == 0) {
    std::string dos = text;
    std::replace(dos.begin(), dos.end(), '/', '\\');
    return dos;
  }
  return JoinDos(best, SplitComponents(text.substr(best_length)));
}

bool DosDirectoryExists(const char* path) {
  std::string host = DosHostPath(path);
  std::error_code ec;
  return !host.empty() && fs::is_directory(host, ec);
}

bool DosFileExists(const char* path) {
  std::string host = DosHostPath(path);
  std::error_code ec;
  return !host.empty() && fs::is_regular_file(host, ec);
}

const std::string& DosProgramPath() { return Drives().program_path; }

void DosInitPaths(const std::string& host_executable) {
  DOS_DRIVES& d = Drives();
  for (int drive = 1; drive <= kDriveCount; ++drive) {
    d.root[drive].clear();
    d.cwd[drive] = "\\";
    std::string name = std::string("TARNW_DRIVE_") + static_cast<char>('A' + drive - 1);
    // A setting that names no directory leaves its drive unmapped.
    if (const char* dir = std::getenv(name.c_str()); dir != nullptr && *dir != '\0') DosMapDrive(drive, dir);
  }
  std::error_code ec;
  fs::path exe = fs::weakly_canonical(fs::absolute(host_executable, ec), ec);
  // The executable's directory serves as C only when the settings gave no usable one. This must
  // precede the program path below, which is translated through the mapped drives.
  if (d.root[3].empty()) DosMapDrive(3, exe.parent_path().string());
  d.current = 3;
  // The program's path as DOS would show it.
  d.program_path = UpperAscii(DosPathFromHost(exe.string()));
}

// An unset variable and an empty one both give an empty string; the name must not be null.
std::string DosGetEnv(const char* name) {
  std::string key = std::string("DOS_") + name;
  const char* value = std::getenv(key.c_str());
  return value ? std::string(value) : std::string();
}
