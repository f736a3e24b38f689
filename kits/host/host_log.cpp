// The host log file shared by the backends.
#include "kits/host/host_log.h"

// Copying is deleted, so no second object can close the same file.
HOST_LOG_FILE::~HOST_LOG_FILE() {
  if (file_ != nullptr) std::fclose(file_);
}

void HOST_LOG_FILE::Open(const std::string& path) {
  // A second call keeps the file already open, whatever its path.
  if (file_ != nullptr || path.empty()) return;
  file_ = std::fopen(path.c_str(), "ab");
  if (file_ == nullptr) std::fprintf(stderr, "host: cannot open the log file %s\n", path.c_str());
}

void HOST_LOG_FILE::Write(const char* kind, const char* text) {
  // Without an open file the line is not even formatted.
  if (file_ != nullptr) WriteLine(HostFormatLogLine(kind, text));
}

void HOST_LOG_FILE::WriteLine(const std::string& line) {
  if (file_ == nullptr) return;
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
}

std::string HostFormatLogLine(const char* kind, const char* text) {
  std::string line = kind != nullptr ? kind : "";
  // Null and empty text both leave `kind` alone, with no trailing blank.
  if (text != nullptr && text[0] != '\0') {
    line += ' ';
    line += text;
  }
  return line;
}
