// Fuzz target of the host settings: the input is a set of "NAME=value" lines standing for
// the environment. Whatever the values, the settings that come back are the defaults or
// values inside their ranges.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "kits/host/host_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The warnings about bad values go nowhere: thousands a second would drown the log.
  static std::FILE* quiet = std::fopen("/dev/null", "w");
  std::map<std::string, std::string> environment;
  const std::string input(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  while (start < input.size()) {
    size_t end = input.find('\n', start);
    if (end == std::string::npos) end = input.size();
    const std::string line = input.substr(start, end - start);
    const size_t equals = line.find('=');
    // A value stops at its first NUL, as it would in the real environment.
    if (equals != std::string::npos) environment[line.substr(0, equals)] = line.substr(equals + 1).c_str();
    start = end + 1;
  }
  const HOST_SETTINGS settings = HostParseSettings(
      [&environment](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
      },
      quiet);
  if (settings.backend != "sdl" && settings.backend != "headless") std::abort();
  if (settings.scale < 0 || settings.scale > 16) std::abort();
  if (settings.screen_width < 1 || settings.screen_width > 8192) std::abort();
  if (settings.screen_height < 1 || settings.screen_height > 8192) std::abort();
  if (settings.epoch < 0 || settings.time_limit_s < 1) std::abort();
  return 0;
}
