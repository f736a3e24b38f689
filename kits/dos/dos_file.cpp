// Standard streams on DOS paths, with DOS text mode, DOS rename rules and safe replacement.
#include "kits/dos/dos_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "kits/dos/dos_path.h"

namespace fs = std::filesystem;

namespace {

DOS_SAFE_FAULT g_safe_fault = nullptr;

// The errno with which the fault hook fails `step`, 0 to go on.
int Fault(DOS_SAFE_STEP step, const std::string& target) {
  return g_safe_fault != nullptr ? g_safe_fault(step, target.c_str()) : 0;
}

// Runs a step unless the fault hook fails it (errno set then).
bool Allowed(DOS_SAFE_STEP step, const std::string& target) {
  const int error = Fault(step, target);
  if (error != 0) errno = error;
  return error == 0;
}

// Opens a host file with open(2) flags, refusing anything but a regular file. The open
// itself never waits: a FIFO without a writer would block a plain open for good, and a
// device has no business being read as a data file.
FILE* OpenRegular(const std::string& host, int flags, const char* stdio_mode) {
  struct stat info;
  if (::stat(host.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    errno = S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
    return nullptr;
  }
  const int fd = ::open(host.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  // Checked again on the open file, in case the name was replaced in between.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd);
    errno = ENXIO;
    return nullptr;
  }
  FILE* stream = ::fdopen(fd, stdio_mode);
  if (stream == nullptr) ::close(fd);
  return stream;
}

// Reads a whole file the way DOS text mode hands it over: CR before LF dropped, and the
// text ends at the first Ctrl+Z.
FILE* OpenTextForReading(const std::string& host) {
  FILE* raw = OpenRegular(host, O_RDONLY, "rb");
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

// The open(2) flags of a standard mode without its 't' and 'b'; -1 for a mode that is none.
int OpenFlags(const std::string& mode) {
  if (mode.empty()) return -1;
  const bool update = mode.find('+') != std::string::npos;
  switch (mode[0]) {
    case 'r': return update ? O_RDWR : O_RDONLY;
    case 'w': return (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
    case 'a': return (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
    default: return -1;
  }
}

// The temporary file of a safe replacement, written through the fault hook's steps.
struct SAFE_STREAM {
  int fd = -1;
  std::string target;    // host path of the file being replaced
  bool discard = false;  // an abandoned file takes no more bytes
};

ssize_t SafeStreamWrite(void* cookie, const char* buffer, size_t size) {
  auto* stream = static_cast<SAFE_STREAM*>(cookie);
  if (stream->discard) return static_cast<ssize_t>(size);
  // A stream's write must not return a negative count: 0 reports the failure.
  if (!Allowed(DOS_SAFE_WRITE, stream->target)) return 0;
  size_t done = 0;
  while (done < size) {
    const ssize_t written = ::write(stream->fd, buffer + done, size - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return static_cast<ssize_t>(done);
    done += static_cast<size_t>(written);
  }
  return static_cast<ssize_t>(done);
}

ssize_t SafeStreamRead(void* cookie, char* buffer, size_t size) {
  return ::read(static_cast<SAFE_STREAM*>(cookie)->fd, buffer, size);
}

int SafeStreamSeek(void* cookie, off64_t* offset, int whence) {
  const off64_t at = ::lseek64(static_cast<SAFE_STREAM*>(cookie)->fd, *offset, whence);
  if (at < 0) return -1;
  *offset = at;
  return 0;
}

int SafeStreamClose(void* cookie) {
  auto* stream = static_cast<SAFE_STREAM*>(cookie);
  const int result = ::close(stream->fd);
  delete stream;
  return result;
}

// Syncs the directory that holds a renamed file, so the new name survives a power loss.
bool SyncDirectory(const std::string& target) {
  if (!Allowed(DOS_SAFE_DIRECTORY_SYNC, target)) return false;
  const std::string directory = fs::path(target).parent_path().string();
  const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // A file system that cannot sync a directory (EINVAL) keeps its names without it.
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return synced;
}

}  // namespace

DOS_SAFE_FAULT DosSetSafeFault(DOS_SAFE_FAULT fault) {
  DOS_SAFE_FAULT previous = g_safe_fault;
  g_safe_fault = fault;
  return previous;
}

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
  const int flags = OpenFlags(host_mode);
  if (flags < 0) {
    errno = EINVAL;
    return nullptr;
  }
  host_mode += 'b';
  if (text && flags == O_RDONLY) return OpenTextForReading(host);
  // Text-mode writing is left binary: no writer of the system writes line ends that way.
  return OpenRegular(host, flags, host_mode.c_str());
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
  if (target_host_.empty()) return nullptr;
  struct stat info;
  if (::stat(target_host_.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return nullptr;
  fs::path target(target_host_);
  std::string temp = (target.parent_path() / (target.stem().string() + ".$$$")).string();
  if (temp == target_host_ || !Allowed(DOS_SAFE_CREATE, target_host_)) return nullptr;
  // Whatever an interrupted save left under the temporary name was never a finished file;
  // it goes, and the new one is created afresh (never through a link someone left there).
  if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return nullptr;
  const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  auto* cookie = new SAFE_STREAM{fd, target_host_, false};
  const bool update = mode != nullptr && std::strchr(mode, '+') != nullptr;
  stream_ = ::fopencookie(cookie, update ? "w+b" : "wb",
                          cookie_io_functions_t{SafeStreamRead, SafeStreamWrite, SafeStreamSeek, SafeStreamClose});
  if (stream_ == nullptr) {
    SafeStreamClose(cookie);
    ::unlink(temp.c_str());
    return nullptr;
  }
  cookie_ = cookie;
  temp_host_ = temp;
  return stream_;
}

int DOS_SAFE_FILE::Commit() {
  if (stream_ == nullptr) return -1;
  auto* cookie = static_cast<SAFE_STREAM*>(cookie_);
  bool ok = Allowed(DOS_SAFE_FLUSH, target_host_) && std::fflush(stream_) == 0 && std::ferror(stream_) == 0;
  ok = ok && Allowed(DOS_SAFE_SYNC, target_host_) && ::fsync(cookie->fd) == 0;
  // What a failed step leaves in the buffer is not written on the way out.
  if (!ok) cookie->discard = true;
  ok = (std::fclose(stream_) == 0) && ok;
  stream_ = nullptr;
  cookie_ = nullptr;
  ok = ok && Allowed(DOS_SAFE_RENAME, target_host_) && std::rename(temp_host_.c_str(), target_host_.c_str()) == 0;
  if (!ok) {
    ::unlink(temp_host_.c_str());
    temp_host_.clear();
    return -1;
  }
  temp_host_.clear();
  return SyncDirectory(target_host_) ? 0 : -2;
}

void DOS_SAFE_FILE::Abort() {
  if (stream_ != nullptr) {
    static_cast<SAFE_STREAM*>(cookie_)->discard = true;
    std::fclose(stream_);
    stream_ = nullptr;
    cookie_ = nullptr;
  }
  if (!temp_host_.empty()) {
    ::unlink(temp_host_.c_str());
    temp_host_.clear();
  }
}

int DosCopyFileSafely(const char* from_path, const char* to_path) {
  FILE* source = DosFopen(from_path, "rb");
  if (source == nullptr) return -1;
  DOS_SAFE_FILE copy;
  FILE* stream = copy.Open(to_path, "wb");
  bool written = stream != nullptr;
  char block[4096];
  size_t got;
  while (written && (got = std::fread(block, 1, sizeof block, source)) > 0)
    written = std::fwrite(block, 1, got, stream) == got;
  const bool read_failed = std::ferror(source) != 0;
  std::fclose(source);
  if (read_failed) {
    copy.Abort();
    return -1;
  }
  if (!written) {
    copy.Abort();
    return -2;
  }
  return copy.Commit() == 0 ? 0 : -2;
}
