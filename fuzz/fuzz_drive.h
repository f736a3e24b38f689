// The scratch drive of a fuzz target: a fresh host directory mapped as a DOS drive and made
// current, removed again when the fuzzer exits. It lies in memory (/dev/shm) where there is
// such a place: each input is written as a file, and a disk file system flushes a file that
// is truncated and rewritten, which would cost more than reading it.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "kits/dos/dos_path.h"

// The host directory behind `drive` (1 = A:), made on first use; `tag` names it.
inline const std::filesystem::path& FuzzDrive(const char* tag, int drive) {
  struct SCRATCH {
    std::filesystem::path root;
    ~SCRATCH() {
      std::error_code ec;
      std::filesystem::remove_all(root, ec);
    }
  };
  static const SCRATCH scratch = [&] {
    std::random_device random;
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    SCRATCH made{base / (std::string("tarnw-fuzz-") + tag + "-" + std::to_string(random()))};
    std::filesystem::create_directories(made.root);
    DosMapDrive(drive, made.root.string());
    DosSetDrive(drive);
    const std::string root_path = std::string(1, static_cast<char>('A' + drive - 1)) + ":\\";
    DosChdir(root_path.c_str());
    return made;
  }();
  return scratch.root;
}
