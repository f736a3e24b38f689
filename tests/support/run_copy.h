// For the tests that run whole programs on copies of a generated run directory: fresh names
// in the temporary directory, the copy itself, and files read and written whole.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

// A fresh path in the temporary directory whose name starts with `what`.
inline std::filesystem::path TempName(const char* what) {
  std::random_device random;
  return std::filesystem::temp_directory_path() /
         (std::string(what) + std::to_string(random()) + std::to_string(random()));
}

// The file's bytes (empty when it cannot be read).
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces a file (removing it first, so a file linked from the shared copy stays intact).
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Copies the run directory `from` into the existing directory `to`, its files over 1 MiB (the
// sound container) as hard links, which no test writes into in place; false at the first
// failure.
inline bool CopyRunDirectory(const std::filesystem::path& from, const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / fs::relative(entry.path(), from);
    if (entry.is_directory()) {
      fs::create_directories(target, ec);
    } else if (entry.file_size() > (1u << 20)) {
      fs::create_hard_link(entry.path(), target, ec);
    } else {
      fs::copy_file(entry.path(), target, ec);
    }
    if (ec) return false;
  }
  return true;
}
