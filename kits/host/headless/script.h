// The headless input script (TARNW_SCRIPT): timed mouse, key, screenshot and log actions,
// one command a line, parsed before the run starts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kits/host/host.h"

// What a script action does.
enum SCRIPT_KIND : uint8_t {
  SCRIPT_MOVE,
  SCRIPT_PRESS,
  SCRIPT_RELEASE,
  SCRIPT_KEY,
  SCRIPT_SHOT,
  SCRIPT_LOG,
  SCRIPT_CLOSE,
  SCRIPT_UNTIL,
};

// The longest a script's until line waits for its log line, in virtual milliseconds.
constexpr uint64_t SCRIPT_UNTIL_LIMIT_MS = 60000;

// One action at its virtual time.
struct SCRIPT_ACTION {
  uint64_t time_ms = 0;  // virtual milliseconds since the host started
  SCRIPT_KIND kind = SCRIPT_LOG;
  int x = 0, y = 0;  // SCRIPT_MOVE: the position (not yet clamped to the screen)
  int button = 0;    // SCRIPT_PRESS, SCRIPT_RELEASE: one HOST_BUTTON_ bit
  HOST_KEY key{};    // SCRIPT_KEY: the stroke
  std::string text;  // SCRIPT_SHOT: the file; SCRIPT_LOG: the text; SCRIPT_UNTIL: the line's start
  int line = 0;      // the script line it came from
};

// Why a script was refused, and where.
struct SCRIPT_ERROR {
  int line = 0;
  std::string reason;
};

// The lines of a script:
//
//   wait MS                  the script's time moves on by MS virtual milliseconds
//   move X Y                 the mouse moves to (X, Y)
//   press BUTTON             left, right or middle goes down; release BUTTON lets it up
//   click BUTTON [X Y]       an optional move, then press and, 1 ms later, release
//   key NAME                 one stroke: Enter, Esc, F1, a, A, ",", Shift+Tab, Ctrl+Break...
//   type TEXT                the rest of the line, one stroke per character
//   shot FILE                a PNG screenshot (relative names go under TARNW_SHOTS)
//   log TEXT                 the line "script TEXT" in the host log
//   close                    the window's close button is pressed
//   until TEXT               waits until the host log has a line that starts with TEXT,
//                            logged since the line before it began, at most a minute of
//                            virtual time; the lines after it are timed from that moment
//
// Blank lines and lines starting with '#' are skipped.
//
// Parses a whole script into actions in time order. False on the first bad line, with
// `error` naming it; `actions` is then left empty.
bool ParseScript(const std::string& text, std::vector<SCRIPT_ACTION>* actions, SCRIPT_ERROR* error);

// Reads and parses a script file; a file that cannot be read is an error on line 0.
bool LoadScriptFile(const std::string& path, std::vector<SCRIPT_ACTION>* actions, SCRIPT_ERROR* error);
