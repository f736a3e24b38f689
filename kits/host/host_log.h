// The host log file: "kind text" lines appended to the TARNW_LOG file, flushed one by one so
// a run that crashes still leaves every line it wrote.
#pragma once

#include <cstdio>
#include <string>

class HOST_LOG_FILE {
 public:
  HOST_LOG_FILE() = default;
  ~HOST_LOG_FILE();
  HOST_LOG_FILE(const HOST_LOG_FILE&) = delete;
  HOST_LOG_FILE& operator=(const HOST_LOG_FILE&) = delete;

  // Opens `path` for appending (an empty path logs nothing); a failure is told on stderr.
  void Open(const std::string& path);
  // Appends one line "kind text".
  void Write(const char* kind, const char* text);
  // Appends one line as it is (formatted by HostFormatLogLine).
  void WriteLine(const std::string& line);

 private:
  std::FILE* file_ = nullptr;
};

// The line the host log keeps for an entry: "kind text" (or "kind" alone for empty text).
std::string HostFormatLogLine(const char* kind, const char* text);
