// Standard streams on DOS paths, with DOS text mode, DOS rename rules and safe replacement.
#include "kits/dos/dos_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "kits/dos/dos_path.h"

namespace fs = std::filesystem;

namespace {

// Reads a whole file the way DOS text mode hands it over: CR before LF dropped, and the
// text ends at the first Ctrl+Z.
FILE* OpenTextForReading(const std::string& host) {
  FILE* raw = std::fopen(host.c_str(), "rb");
  if (raw == nullptr) return nullptr;
  std::vector<char> bytes;
  char block[4096];
  size_t got;
  while ((got = std::fread(block, 1, sizeof block, raw)) > 0) bytes.insert(bytes.end(), block, block + got);
  bool failed = std::ferror(raw) != 0;
  std::fclose(raw);
  if (failed) return nullptr;
  std::vector<char> text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == 0x1A) break;
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text.push_back(bytes[i]);
  }
  // A memory stream that owns its buffer; reads end where the written text ends.
  FILE* stream = fmemopen(nullptr, text.size() + 1, "w+");
  if (stream == nullptr) return nullptr;
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stream) != text.size()) {
    std::fclose(stream);
    return nullptr;
  }
  std::rewind(stream);
  return stream;
}

}  // namespace

FILE* DosFopen(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr) return nullptr;
  std::string host = DosHostPath(path);
  if (host.empty()) {
    errno = ENOENT;
    return nullptr;
  }
  std::string host_mode;
  bool text = false;
  for (const char* m = mode; *m; ++m) {
    if (*m == 't')
      text = true;
    else if (*m != 'b')
      host_mode += *m;
  }
  host_mode += 'b';
  if (text && host_mode[0] == 'r' && host_mode.find('+') == std::string::npos) {
    std::error_code ec;
    if (!fs::is_regular_file(host, ec)) {
      errno = ENOENT;
      return nullptr;
    }
    return OpenTextForReading(host);
  }
  std::error_code ec;
  if (fs::is_directory(host, ec)) {
    errno = EISDIR;
    return nullptr;
  }
  // Text-mode writing is left binary: no writer of the system writes line ends that way.
  return std::fopen(host.c_str(), host_mode.c_str());
}

int DosRemove(const char* path) {
  std::string host = DosHostPath(path);
  std::error_code ec;
  if (host.empty() || !fs::is_regular_file(host, ec)) return -1;
  return std::remove(host.c_str()) == 0 ? 0 : -1;
}

int DosRename(const char* old_path, const char* new_path) {
  std::string from = DosHostPath(old_path);
  std::string to = DosHostPath(new_path);
  std::error_code ec;
  if (from.empty() || to.empty() || !fs::exists(from, ec)) return -1;
  if (fs::exists(to, ec) && !fs::equivalent(from, to, ec)) return -1;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : -1;
}

void DosFlushAllStreams() { std::fflush(nullptr); }

DOS_SAFE_FILE::~DOS_SAFE_FILE() { Abort(); }

FILE* DOS_SAFE_FILE::Open(const char* path, const char* mode) {
  Abort();
  target_host_ = DosHostPath(path);
  std::error_code ec;
  if (target_host_.empty() || fs::is_directory(target_host_, ec)) return nullptr;
  fs::path target(target_host_);
  temp_host_ = (target.parent_path() / (target.stem().string() + ".$$$")).string();
  std::string host_mode = (mode != nullptr && mode[0] == 'w' && std::strchr(mode, '+')) ? "w+b" : "wb";
  stream_ = std::fopen(temp_host_.c_str(), host_mode.c_str());
  if (stream_ == nullptr) temp_host_.clear();
  return stream_;
}

int DOS_SAFE_FILE::Commit() {
  if (stream_ == nullptr) return -1;
  bool ok = std::fflush(stream_) == 0 && std::ferror(stream_) == 0;
  ok = ok && fsync(fileno(stream_)) == 0;
  ok = (std::fclose(stream_) == 0) && ok;
  stream_ = nullptr;
  if (ok && std::rename(temp_host_.c_str(), target_host_.c_str()) == 0) {
    temp_host_.clear();
    return 0;
  }
  std::remove(temp_host_.c_str());
  temp_host_.clear();
  return -1;
}

void DOS_SAFE_FILE::Abort() {
  if (stream_ != nullptr) {
    std::fclose(stream_);
    stream_ = nullptr;
  }
  if (!temp_host_.empty()) {
    std::remove(temp_host_.c_str());
    temp_host_.clear();
  }
}
