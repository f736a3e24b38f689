// Child processes for the start-up benchmarks: fork and exec, then wait4 for the child's own
// resource use, so the peak memory is the program's and not the benchmark's.
#include "bench/bench_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

// Runs a program as a child and turns its exit status, elapsed time and kernel resource usage into
// one record, and works out where the benchmark's companion programs lie. A run goes from building
// the argument and environment arrays through fork and execve to wait4, which blocks until that
// child ends. The paths all start from the running executable's own location, so the current
// directory matters only when that link can't be read.
extern char** environ;

namespace fs = std::filesystem;

BENCH_CHILD_RUN BenchRunChild(const std::string& program, const std::vector<std::string>& args,
                              const std::vector<std::string>& env) {
  // Everything the child needs is built before the fork: after it only exec-safe calls.
  std::vector<std::string> strings;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    // Inherited settings are dropped here, so only the TARNW_ variables the caller passes in reach
    // the child.
    if (std::strncmp(*variable, "TARNW_", 6) != 0) strings.emplace_back(*variable);
  }
  strings.insert(strings.end(), env.begin(), env.end());
  std::vector<char*> envp;
  // These pointers lead into the strings themselves, so the vector must be complete by now: a
  // later insertion could move them.
  for (std::string& s : strings) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> arg_strings{program};
  arg_strings.insert(arg_strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : arg_strings) argv.push_back(s.data());
  argv.push_back(nullptr);

  BENCH_CHILD_RUN run;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  // A failed fork returns the default record, whose clean flag is false.
  if (pid < 0) return run;
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
      dup2(null, 0);
      dup2(null, 1);
      dup2(null, 2);
    }
    execve(argv[0], argv.data(), envp.data());
    // Reached only when execve fails; status 127 then makes the parent report the run as not
    // clean.
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  std::memset(&usage, 0, sizeof usage);
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.wall_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  run.clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.peak_rss_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  // Converts seconds and microseconds to milliseconds: 1 s and 250000 us give 1250.
  auto ms = [](const struct timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  run.cpu_ms = ms(usage.ru_utime) + ms(usage.ru_stime);
  return run;
}

std::string BenchExecutableDirectory() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

std::string BenchGameDirectory(std::string* error) {
  const char* given = std::getenv("TARNW_BENCH_GAME_DIR");
  // An empty variable counts as unset. With the executable in /b/bench, the default is /b/game.
  const fs::path game = given != nullptr && given[0] != '\0'
                            ? fs::path(given)
                            : fs::path(BenchExecutableDirectory()).parent_path() / "game";
  std::error_code ec;
  if (fs::is_regular_file(game / "TARNW", ec)) return game.string();
  *error = "no TARNW in " + game.string() + " (build the run directory, or set TARNW_BENCH_GAME_DIR)";
  return std::string();
}

std::string BenchTrivialProgram() { return (fs::path(BenchExecutableDirectory()) / "tarnw_bench_trivial").string(); }
