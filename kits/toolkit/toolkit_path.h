// The toolkit's search path: where resource and help files are looked for when their names
// carry no directory.
#pragma once

#include <string>
#include <vector>

// An ordered list of DOS directories, each ending in a backslash.
class TOOLKIT_PATH {
 public:
  // The directories in search order.
  const std::vector<std::string>& Directories() const { return directories_; }
  // Adds a directory at the end (a backslash is appended when missing; empty ones ignored).
  void AddDirectory(const std::string& dir);
  // Finds a file: a name with a directory is taken as given; a bare name is tried as given
  // (the current directory) and then in each directory. Empty when it exists nowhere.
  std::string Find(const std::string& name) const;

 private:
  std::vector<std::string> directories_;
};

// Builds the search path from the program path: the current directory (when asked), the
// program's directory, then each directory of ZINC_PATH and of PATH (';'-separated).
TOOLKIT_PATH ToolkitPathConstruct(const char* program_path, bool include_current);

// The toolkit's current search path (null until set).
const TOOLKIT_PATH* ToolkitGetSearchPath();

// Makes a search path the toolkit's current one (null clears it).
void ToolkitSetSearchPath(const TOOLKIT_PATH* path);
