// Seed files for the fuzz targets of the file readers: a few valid files and the edge cases
// next to them, so the fuzzer starts from inputs that get past the first checks.
#pragma once

#include <string>

// Writes the seeds into the host directory `dir`: subfolder container/ (whole container
// files), record_file/ (record files), rod_record/ (rod records), tackle_names/ (tackle
// names) and trip_typing/ (what a player types in the trip set-up). Creates the folders;
// true on success.
bool WriteFuzzSeeds(const std::string& dir);
