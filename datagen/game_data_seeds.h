// Seed files for the fuzz target of the user's files (trips, tackle boxes, notebooks,
// anglers, trophies), and a sample trip file for the tests and the benchmark.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Modes of the game files fuzz target: the first input byte picks the reader.
enum : uint8_t {
  GAME_FUZZ_TRIP = 0,
  GAME_FUZZ_TACKLE_BOX = 1,
  GAME_FUZZ_NOTEBOOK = 2,
  GAME_FUZZ_ANGLER = 3,
  GAME_FUZZ_TROPHIES = 4,
  GAME_FUZZ_MODES = 5,
};

// A valid 10,336-byte trip file: a May 7 morning with one fish kept, a new tackle box, no
// notebook, and nothing to resume.
std::vector<uint8_t> BuildSampleTripFile();

// Writes the seeds into the host directory dir/game_files (created); true on success.
bool WriteGameDataFuzzSeeds(const std::string& dir);
