// Temporary DOS drives for the tests.
#include "support/temp_drive.h"

#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "kits/dos/dos_path.h"

namespace fs = std::filesystem;

// The current drive is saved in the initializer list, before the body changes it, so the
// destructor can return to it.
TEMP_DRIVE::TEMP_DRIVE(int drive) : drive_(drive), previous_drive_(DosGetDrive()) {
  std::random_device random;
  root_ = fs::temp_directory_path() / ("tarnw-test-" + std::to_string(random()) + std::to_string(random()));
  fs::create_directories(root_);
  DosMapDrive(drive_, root_.string());
  DosSetDrive(drive_);
  // Drives count from 1 for A:, so the default 4 gives 'A' + 4 - 1 = 'D' and the path "D:\".
  std::string root_path = std::string(1, static_cast<char>('A' + drive_ - 1)) + ":\\";
  DosChdir(root_path.c_str());
}

TEMP_DRIVE::~TEMP_DRIVE() {
  DosMapDrive(drive_, "");
  DosSetDrive(previous_drive_);
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(root_, ec);
}

std::string TEMP_DRIVE::Dos(const std::string& relative) const {
  return std::string(1, static_cast<char>('A' + drive_ - 1)) + ":\\" + relative;
}

// The path is a host path, not one made by Dos(). For a bare file name the parent is the root
// itself; a file already there is replaced.
void TEMP_DRIVE::Write(const std::string& relative, const std::string& bytes) const {
  fs::path path = root_ / relative;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TEMP_DRIVE::Write(const std::string& relative, const std::vector<unsigned char>& bytes) const {
  // Building the string from a range keeps zero bytes.
  Write(relative, std::string(bytes.begin(), bytes.end()));
}

std::string TEMP_DRIVE::Read(const std::string& relative) const {
  std::ifstream in(root_ / relative, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
