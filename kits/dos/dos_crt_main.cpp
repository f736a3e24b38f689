// The process entry of the programs: it finds the executable, maps the program's directory
// as drive C:, and hands the program its DOS-style arguments.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "kits/dos/dos_crt.h"
#include "kits/dos/dos_path.h"
#include "kits/host/host_executable.h"

int main(int argc, char* argv[]) {
  std::string exe = HostExecutablePath();
  if (exe.empty()) {
    std::error_code ec;
    exe = std::filesystem::absolute(argc > 0 ? argv[0] : "TARNW", ec).string();
  }
  DosInitPaths(exe);

  std::string program = DosProgramPath();
  std::vector<char*> args;
  args.push_back(program.data());
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  int code = DosProgramMain(argc > 0 ? argc : 1, args.data());
  std::fflush(stdout);
  return code;
}
