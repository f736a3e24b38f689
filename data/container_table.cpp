// The data containers' table: numbers and places of the seven containers.
#include "data/container_table.h"

// Each row carries its own number and lookups match on that, not on position: container 1 sits at
// index 0. A row left out would be zero-filled at the end, so number 0 would then be found with a
// null path.
const CONTAINER_LOCATION g_container_locations[CONTAINER_LAST_NUMBER] = {
    {CONTAINER_FONTS, CONTAINER_IN_RUN_DIRECTORY, "TARNW.TCF"},
    {CONTAINER_SITE, CONTAINER_IN_INSTALL_DIRECTORY, "SITES\\BO_OSTRL.TCS"},
    {CONTAINER_HOT_SPOTS, CONTAINER_IN_INSTALL_DIRECTORY, "SITES\\BO_OSTRL.TCH"},
    {CONTAINER_PICTURES, CONTAINER_IN_INSTALL_DIRECTORY, "SITES\\BO_OSTRL.TCI"},
    {CONTAINER_TEXTS, CONTAINER_IN_INSTALL_DIRECTORY, "SITES\\BO_OSTRL.TCT"},
    {CONTAINER_EQUIPMENT, CONTAINER_IN_INSTALL_DIRECTORY, "EQUIPMT\\TARNW.TCE"},
    {CONTAINER_SOUNDS, CONTAINER_IN_INSTALL_DIRECTORY, "SITES\\BO_OSTRL.TCR"},
};

const CONTAINER_LOCATION* FindContainerLocation(int number) {
  for (const CONTAINER_LOCATION& row : g_container_locations) {
    if (row.number == number) return &row;
  }
  return nullptr;
}

std::string ContainerDosPath(int number, const std::string& install_path) {
  const CONTAINER_LOCATION* row = FindContainerLocation(number);
  if (row == nullptr) return std::string();
  // The parts are joined with no separator added: number 2 with "C:\GAME\" gives
  // "C:\GAME\SITES\BO_OSTRL.TCS", while number 1 ignores install_path and gives "TARNW.TCF".
  return (row->base == CONTAINER_IN_INSTALL_DIRECTORY ? install_path : std::string()) + row->dos_path;
}
