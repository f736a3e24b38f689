// The game messages: the texts of the notices, laid out once into fixed 200-byte records.
#include "frame/game_messages.h"

#include <algorithm>
#include <cstring>

#include "frame/message_box.h"

namespace {

// The four lines of each entry; "#" ends the used lines, "" is a blank line.
const char* const kMessages[GAME_MESSAGE_COUNT][GAME_MESSAGE_LINES] = {
    {"", "This option is not available", "in Practice mode!", "#"},
    {"This option is not available", "while your lure is in the water!", "", "Retrieve your lure and try again."},
    {"You must travel back to the docking", "area located above Heron Bluff before", "making this selection!", "#"},
    {"You are limited to 20 lures", "and your tackle box is now full!", "", "Remove a lure and try again."},
    {"You are limited to 20 live bait", "and your tackle box is now full!", "", "Remove a live bait and try again."},
    {"You are limited to 4 lures of any", "one type and you have reached your", "limit for this one!", "#"},
    {"You are limited to 12 night crawlers,", "12 minnows and 4 of any other type of",
     "live bait and you have reached your", "limit for this one!"},
    {"You have caught 20 fish and have reached", "the limit of your live well.", "",
     "Release one of your catches and try again."},
    {"Invalid Derby Code!", "", "Refer to the user manual for more", "information on ZELKO fishing derbies."},
    {"You have already saved 40 items of this", "type. We recommend that you erase old or",
     "unwanted items before saving another. Use", "the DELETE option to erase an item."},
    {"You have broken your line and", "lost both your fish and lure.", "", "Select a new lure before your next cast."},
    {"You have broken your line.", "", "Select a new lure before your next cast.", "#"},
    {"WARNING!", "", "Less than 90 minutes of daylight remaining.", "You must return to the dock before sunset."},
    {"You failed to return to the dock in time!", "", "You forfeit both your trip and haul.", "#"},
    {"You have CUT your line loosing", "both your fish and lure.", "", "Select a new lure before your next cast."},
    {"You have CUT your line.", "", "Select a new lure before your next cast.", "#"},
    {"No lure attached!", "", "Access your tackle box and select a lure.", "#"},
    {"Your tackle box is empty.", "", "Do you still want to go fishing?", "#"},
    {"That is definitely not a keeper!", "#", "#", "#"},
    {"That one broke your line and got away.", "", "Select a new lure before your next cast.", "#"},
};

// The records: each line copied into its 50-byte field, cut to 49 characters so every
// field stays terminated.
struct GAME_MESSAGE_TABLE {
  // The zero fill supplies the terminators, because the constructor copies only the characters. It
  // also leaves blank lines and the unused tail of a field as zero bytes. The size is 20 * 200 =
  // 4000 bytes.
  char bytes[GAME_MESSAGE_COUNT * GAME_MESSAGE_RECORD_SIZE] = {};
  GAME_MESSAGE_TABLE() {
    for (int32_t n = 0; n < GAME_MESSAGE_COUNT; ++n) {
      for (int32_t line = 0; line < GAME_MESSAGE_LINES; ++line) {
        // Record start plus line start: entry 3, line index 2 begins at 3 * 200 + 2 * 50 = byte
        // 700.
        char* field = bytes + n * GAME_MESSAGE_RECORD_SIZE + line * GAME_MESSAGE_LINE_SIZE;
        // A longer text is cut silently, so new wording has to fit in 49 characters. The "#" end
        // mark is copied like ordinary text, and an empty line gives length 0.
        const size_t length = std::min<size_t>(std::strlen(kMessages[n][line]), GAME_MESSAGE_LINE_SIZE - 1);
        std::memcpy(field, kMessages[n][line], length);
      }
    }
  }
};

}  // namespace

const char* GameMessageTable() {
  // Built on the first call and kept until the program ends, so the returned pointer stays valid
  // between calls and must not be freed.
  static const GAME_MESSAGE_TABLE table;
  return table.bytes;
}

void GetGameMessage(int32_t n, const char** line1, const char** line2, const char** line3, const char** line4) {
  const char** outputs[GAME_MESSAGE_LINES] = {line1, line2, line3, line4};
  // A number outside 0 to 19 sets the requested outputs to null instead of pointing past the
  // table; entry 20 would start at byte 4000, just beyond its end.
  const bool known = n >= 0 && n < GAME_MESSAGE_COUNT;
  for (int32_t line = 0; line < GAME_MESSAGE_LINES; ++line) {
    // A caller that needs only some of the lines may pass null for the others.
    if (outputs[line] == nullptr) continue;
    *outputs[line] =
        known ? GameMessageTable() + n * GAME_MESSAGE_RECORD_SIZE + line * GAME_MESSAGE_LINE_SIZE : nullptr;
  }
}
