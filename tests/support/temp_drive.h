// A temporary host directory mapped as a DOS drive, removed again when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Maps a fresh temporary directory as drive D: (or another letter) and makes it current.
class TEMP_DRIVE {
 public:
  explicit TEMP_DRIVE(int drive = 4);
  ~TEMP_DRIVE();
  TEMP_DRIVE(const TEMP_DRIVE&) = delete;
  TEMP_DRIVE& operator=(const TEMP_DRIVE&) = delete;

  // The host directory behind the drive.
  const std::filesystem::path& Root() const { return root_; }
  // A DOS path on the drive, such as "D:\SUB\FILE.EXT" for "SUB\FILE.EXT".
  std::string Dos(const std::string& relative) const;
  // Writes a host file below the root (creating its directories).
  void Write(const std::string& relative, const std::string& bytes) const;
  void Write(const std::string& relative, const std::vector<unsigned char>& bytes) const;
  // Reads a host file below the root (empty when missing).
  std::string Read(const std::string& relative) const;

 private:
  int drive_;
  int previous_drive_;
  std::filesystem::path root_;
};
