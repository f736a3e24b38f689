// The program's seven data containers: their numbers, as every reader names them, and where
// each lies, so that start-up and the data-set generator agree on one table.
#pragma once

#include <cstdint>
#include <string>

// The data containers by number (index 0 of the container list is unused).
enum : int {
  CONTAINER_FONTS = 1,      // fonts, in the program's directory
  CONTAINER_SITE = 2,       // site records and the lake model
  CONTAINER_HOT_SPOTS = 3,  // hot-spot rasters
  CONTAINER_PICTURES = 4,   // pictures
  CONTAINER_TEXTS = 5,      // tips, lure texts, tales and news
  CONTAINER_EQUIPMENT = 6,  // the equipment catalogue
  CONTAINER_SOUNDS = 7,     // sound effects (opened only while sound is on)
};

// The highest container number.
constexpr int CONTAINER_LAST_NUMBER = CONTAINER_SOUNDS;

// Where a container lies: beside the program, or under the install directory.
enum CONTAINER_BASE : int32_t { CONTAINER_IN_RUN_DIRECTORY = 0, CONTAINER_IN_INSTALL_DIRECTORY = 1 };

// One row of the container table.
struct CONTAINER_LOCATION {
  int number;            // CONTAINER_ number
  CONTAINER_BASE base;   // the directory its path is relative to
  const char* dos_path;  // the path below that directory, with DOS separators
};

// The container table, in the order start-up opens them (numbers 1 to 7).
extern const CONTAINER_LOCATION g_container_locations[CONTAINER_LAST_NUMBER];

// The row of container `number` (null outside 1 to 7).
const CONTAINER_LOCATION* FindContainerLocation(int number);
// The DOS path that start-up opens container `number` by: the install path (empty or ending
// in a backslash) before it for the install directory's containers, the bare name for those
// of the run directory (the current directory then); empty for a bad number.
std::string ContainerDosPath(int number, const std::string& install_path);
