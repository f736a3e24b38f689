// Host settings, read once from the environment. The command line belongs to the program,
// so everything the host needs comes from these variables:
//
//   TARNW_HOST        "sdl" (default) or "headless"
//   TARNW_SCALE       SDL window scale factor (default: 2 when the desktop fits it, else 1)
//   TARNW_SCRIPT      headless: input script file (see headless/script.h for its lines)
//   TARNW_SHOTS       headless: directory for screenshots named by relative paths (default ".")
//   TARNW_LOG         file that receives the host log, in either backend (default: none)
//   TARNW_SCREEN      headless: screen size as WIDTHxHEIGHT (default 640x480)
//   TARNW_NOMOUSE     headless: "1" means no mouse driver is installed
//   TARNW_NOAUDIO     headless: "1" means the machine has no audio output
//   TARNW_EPOCH       headless: calendar time at start, seconds since 1970 (default 834667200)
//   TARNW_TIME_LIMIT  headless: virtual seconds after which the host ends the run (default 3600)
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

struct HOST_SETTINGS {
  std::string backend = "sdl";
  int scale = 0;  // 0: choose
  std::string script;
  std::string shots = ".";
  std::string log;
  int screen_width = 640;
  int screen_height = 480;
  bool no_mouse = false;
  bool no_audio = false;
  int64_t epoch = 834667200;  // 1996-06-13 12:00 UTC
  uint32_t time_limit_s = 3600;
};

// Reads the settings from the environment; bad values keep their defaults.
HOST_SETTINGS HostReadSettings();

// Reads the settings through `lookup` (a variable's value, or null when unset), so tests can
// give them without touching the environment; each bad value is named on `warnings`.
HOST_SETTINGS HostParseSettings(const std::function<const char*(const char*)>& lookup, std::FILE* warnings = stderr);
