// Whole programs run as child processes for the start-up benchmarks: the wall time and the
// peak memory of one run, where the generated run directory lies, and the trivial process
// whose figures the others are given against.
#pragma once

#include <string>
#include <vector>

// One finished child process.
struct BENCH_CHILD_RUN {
  bool clean = false;       // it exited with status 0
  double wall_ms = 0;       // from before the fork to after the wait
  double cpu_ms = 0;        // its own user and system time, which other load disturbs less
  double peak_rss_mib = 0;  // its peak resident memory (the kernel's ru_maxrss)
};

// Runs `program` with `args`, its output and input on /dev/null, in this process's
// environment without its TARNW_ variables and with `env` ("NAME=value") added; waits for it.
BENCH_CHILD_RUN BenchRunChild(const std::string& program, const std::vector<std::string>& args,
                              const std::vector<std::string>& env);

// The directory of the benchmark executable itself.
std::string BenchExecutableDirectory();

// The generated run directory: $TARNW_BENCH_GAME_DIR when set, else game/ in the build
// directory that holds the benchmark's own bench/ folder. Empty, with *error saying where it
// looked, when that directory has no TARNW.
std::string BenchGameDirectory(std::string* error);

// The trivial process: tarnw_bench_trivial beside the benchmark, a C++ program of the
// project that only returns.
std::string BenchTrivialProgram();
