// The sizes and version of the .TRI trip file; saving and loading are TRIP_STATE's.
#pragma once

#include <cstdint>

// Version of the trip file.
constexpr int32_t TRIP_FILE_VERSION = 15;
// Bytes of the body (the 27 ranges) and of the whole file.
constexpr int32_t TRIP_FILE_BODY_SIZE = 10288;
constexpr int32_t TRIP_FILE_SIZE = 10336;
