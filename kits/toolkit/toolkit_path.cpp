// The toolkit's search path over the DOS layer's drives and environment.
#include "kits/toolkit/toolkit_path.h"

#include "kits/dos/dos_path.h"

namespace {

// Builds an ordered list of directories from the current directory, the program's path and two
// environment variables, and finds files by trying them in that order. The current path is shared
// through this pointer, which does not own the object, so the path must outlive its use here.
const TOOLKIT_PATH* g_search_path = nullptr;

void AddList(TOOLKIT_PATH* path, const std::string& list) {
  size_t start = 0;
  // An empty piece, as in "A;;B", reaches AddDirectory and is dropped there. After the last piece
  // start is size + 1, which ends the loop.
  while (start <= list.size()) {
    size_t end = list.find(';', start);
    if (end == std::string::npos) end = list.size();
    path->AddDirectory(list.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

void TOOLKIT_PATH::AddDirectory(const std::string& dir) {
  if (dir.empty()) return;
  std::string with_slash = dir;
  // A bare drive such as "C:" stays without a backslash, so it means that drive's current
  // directory.
  if (with_slash.back() != '\\' && with_slash.back() != ':') with_slash += '\\';
  directories_.push_back(with_slash);
}

std::string TOOLKIT_PATH::Find(const std::string& name) const {
  if (name.empty()) return {};
  // A name with a drive or directory never falls through to the search list.
  if (name.find_first_of("\\:") != std::string::npos) return DosFileExists(name.c_str()) ? name : std::string();
  if (DosFileExists(name.c_str())) return name;
  for (const std::string& dir : directories_) {
    std::string candidate = dir + name;
    if (DosFileExists(candidate.c_str())) return candidate;
  }
  return {};
}

TOOLKIT_PATH ToolkitPathConstruct(const char* program_path, bool include_current) {
  TOOLKIT_PATH path;
  if (include_current) {
    std::string cwd = DosGetCwd();
    if (!cwd.empty()) path.AddDirectory(cwd);
  }
  std::string program = program_path ? program_path : "";
  size_t slash = program.find_last_of('\\');
  if (slash != std::string::npos) path.AddDirectory(program.substr(0, slash + 1));
  AddList(&path, DosGetEnv("ZINC_PATH"));
  AddList(&path, DosGetEnv("PATH"));
  return path;
}

const TOOLKIT_PATH* ToolkitGetSearchPath() { return g_search_path; }

void ToolkitSetSearchPath(const TOOLKIT_PATH* path) { g_search_path = path; }
