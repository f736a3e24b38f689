// The running executable's real path, from the process's own link to it: argv[0] may be a
// relative name, a symbolic link or nothing at all.
#include "kits/host/host_executable.h"

#include <filesystem>
#include <system_error>

std::string HostExecutablePath() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

std::string HostExecutableDirectory() {
  const std::string exe = HostExecutablePath();
  return exe.empty() ? exe : std::filesystem::path(exe).parent_path().string();
}
