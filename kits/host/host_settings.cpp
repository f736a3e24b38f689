// The host settings from the environment. A bad value is reported and keeps its default, so
// a mistyped variable never stops the program.
#include "kits/host/host_settings.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "kits/host/host_text.h"

namespace {

void WarnBadValue(std::FILE* warnings, const char* name, const char* value, const char* expected) {
  std::fprintf(warnings, "host: %s=\"%s\" is not %s; using the default\n", name, value, expected);
}

// A whole decimal number within [low, high]; false for anything else.
bool ParseNumber(std::string_view text, long long low, long long high, long long* out) {
  // At most 18 characters, sign included, keep `value` below 10^18, which a long long holds
  // without overflow.
  if (text.empty() || text.size() > 18) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    value = value * 10 + (text[i] - '0');
  }
  if (text[0] == '-') value = -value;
  if (value < low || value > high) return false;
  *out = value;
  return true;
}

// "WIDTHxHEIGHT" with sizes a frame buffer can reasonably have.
bool ParseScreenSize(std::string_view text, int* width, int* height) {
  // Splits at the first x: "640x480" gives "640" and "480". In "640x480x2" the second part is
  // "480x2", which ParseNumber refuses.
  size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  long long w = 0, h = 0;
  // Both halves must parse before either output is written, so "640x9999" leaves the default width
  // as well as the default height.
  if (!ParseNumber(text.substr(0, x), 1, 8192, &w) || !ParseNumber(text.substr(x + 1), 1, 8192, &h)) {
    return false;
  }
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}

}  // namespace

// The variables come through `lookup`, so a caller can supply them without touching the real
// environment. `settings` starts with its defaults, and each variable is judged alone: one bad
// value does not affect the others.
HOST_SETTINGS HostParseSettings(const std::function<const char*(const char*)>& lookup, std::FILE* warnings) {
  HOST_SETTINGS settings;
  // An empty variable counts as unset, as a shell's "VAR= program" intends.
  auto get = [&lookup](const char* name) -> const char* {
    const char* value = lookup(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
  };
  // Shared by the numeric settings below; each reads it only after its own ParseNumber succeeded,
  // so no earlier value leaks through.
  long long number = 0;

  if (const char* v = get("TARNW_HOST")) {
    // Only "headless" writes the field. "sdl" in any case passes silently and an unknown name
    // warns, but both keep the default.
    if (EqualsIgnoringCase(v, "headless")) {
      settings.backend = "headless";
    } else if (!EqualsIgnoringCase(v, "sdl")) {
      std::fprintf(warnings, "host: unknown TARNW_HOST \"%s\"; using sdl\n", v);
    }
  }
  if (const char* v = get("TARNW_SCALE")) {
    if (ParseNumber(v, 1, 16, &number)) {
      settings.scale = static_cast<int>(number);
    } else {
      WarnBadValue(warnings, "TARNW_SCALE", v, "a scale from 1 to 16");
    }
  }
  if (const char* v = get("TARNW_SCRIPT")) settings.script = v;
  if (const char* v = get("TARNW_SHOTS")) settings.shots = v;
  if (const char* v = get("TARNW_LOG")) settings.log = v;
  if (const char* v = get("TARNW_SCREEN")) {
    if (!ParseScreenSize(v, &settings.screen_width, &settings.screen_height)) {
      WarnBadValue(warnings, "TARNW_SCREEN", v, "a size WIDTHxHEIGHT");
    }
  }
  if (const char* v = get("TARNW_NOMOUSE")) {
    // Compared as text, not as a number: "0" keeps the default without a warning, while "01" or
    // "yes" is reported.
    if (std::string_view(v) == "1") {
      settings.no_mouse = true;
    } else if (std::string_view(v) != "0") {
      WarnBadValue(warnings, "TARNW_NOMOUSE", v, "0 or 1");
    }
  }
  if (const char* v = get("TARNW_NOAUDIO")) {
    if (std::string_view(v) == "1") {
      settings.no_audio = true;
    } else if (std::string_view(v) != "0") {
      WarnBadValue(warnings, "TARNW_NOAUDIO", v, "0 or 1");
    }
  }
  if (const char* v = get("TARNW_EPOCH")) {
    if (ParseNumber(v, 0, 253402300799LL, &number)) {
      settings.epoch = number;
    } else {
      WarnBadValue(warnings, "TARNW_EPOCH", v, "a time in seconds since 1970");
    }
  }
  if (const char* v = get("TARNW_TIME_LIMIT")) {
    // Zero is refused, so a given limit is at least one second. The upper bound is the largest
    // uint32_t, so the cast below loses nothing.
    if (ParseNumber(v, 1, 0xFFFFFFFFLL, &number)) {
      settings.time_limit_s = static_cast<uint32_t>(number);
    } else {
      WarnBadValue(warnings, "TARNW_TIME_LIMIT", v, "a number of seconds");
    }
  }
  return settings;
}

HOST_SETTINGS HostReadSettings() {
  // The lambda fits std::getenv to the lookup's signature; its null for an unset variable is what
  // `get` expects.
  return HostParseSettings([](const char* name) -> const char* { return std::getenv(name); });
}
