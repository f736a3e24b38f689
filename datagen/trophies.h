// The user files of the default data set: the installed trophy table "TARNW.TRO" and the
// default angler "ANGLERS\DEFAULT_.ANG".
#pragma once

#include <cstdint>
#include <vector>

// The starting trophy table: 2288 bytes, type 9, version 2, believable names, weights and
// dates within the season, and awards that agree with the places.
std::vector<uint8_t> BuildTrophyFile();

// The default angler: 56 bytes, "DEFAULT ANGLER", very lucky, beginner.
std::vector<uint8_t> BuildDefaultAngler();
