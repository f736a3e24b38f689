// The game's fixed four-line notices, numbered, in one table of 200-byte records that the
// message box shows by number.
#pragma once

#include <cstdint>

// The notices of the table, by entry number.
enum : int32_t {
  MSG_NOT_IN_PRACTICE = 0,
  MSG_LURE_IN_WATER = 1,
  MSG_RETURN_TO_DOCK_AREA = 2,
  MSG_LURE_LIMIT = 3,
  MSG_LIVE_BAIT_LIMIT = 4,
  MSG_LURE_TYPE_LIMIT = 5,
  MSG_BAIT_TYPE_LIMIT = 6,
  MSG_LIVE_WELL_FULL = 7,
  MSG_INVALID_DERBY_CODE = 8,
  MSG_SAVE_LIMIT = 9,
  MSG_LINE_BROKEN_FISH_LOST = 10,
  MSG_LINE_BROKEN = 11,
  MSG_DAYLIGHT_WARNING = 12,
  MSG_TRIP_FORFEITED = 13,
  MSG_LINE_CUT_FISH_LOST = 14,
  MSG_LINE_CUT = 15,
  MSG_NO_LURE = 16,
  MSG_TACKLE_BOX_EMPTY = 17,
  MSG_NOT_A_KEEPER = 18,
  MSG_FISH_BROKE_LINE = 19,
};

// Number of entries of the table.
constexpr int32_t GAME_MESSAGE_COUNT = 20;
// Lines of a record.
constexpr int32_t GAME_MESSAGE_LINES = 4;
// Bytes of one line field (a zero-terminated text).
constexpr int32_t GAME_MESSAGE_LINE_SIZE = 50;
// Bytes of one record; entry n starts at GAME_MESSAGE_RECORD_SIZE * n.
constexpr int32_t GAME_MESSAGE_RECORD_SIZE = GAME_MESSAGE_LINES * GAME_MESSAGE_LINE_SIZE;

// The whole table: GAME_MESSAGE_COUNT records, built once.
const char* GameMessageTable();
