// Find-first and find-next over a host directory, as DOS lists it: upper-case 8.3 names
// matched against a wildcard without regard to case, in a stable (sorted) order.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "kits/dos/dos_file.h"
#include "kits/dos/dos_path.h"

namespace fs = std::filesystem;

namespace {

struct FIND_STATE {
  std::vector<DOS_FIND> matches;
  size_t next = 0;
};

bool IsDosNameChar(unsigned char c) { return std::isalnum(c) || std::strchr("!#$%&'()-@^_`{}~", c) != nullptr; }

// True when the name is a valid 8.3 name: 1 to 8 name characters, optionally a dot and 1 to
// 3 extension characters.
bool IsShortName(const std::string& name) {
  size_t dot = name.find('.');
  std::string base = name.substr(0, dot);
  std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  if (dot != std::string::npos && ext.empty()) return false;
  for (char c : base + ext) {
    if (!IsDosNameChar(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// DOS wildcard match of one name part: '?' matches any one character (or the end), '*'
// matches the rest of the part.
bool MatchPart(const std::string& mask, const std::string& part) {
  size_t i = 0;
  for (; i < mask.size(); ++i) {
    if (mask[i] == '*') return true;
    if (mask[i] == '?') continue;
    if (i >= part.size() || mask[i] != part[i]) return false;
  }
  return i >= part.size();
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool MatchMask(const std::string& mask, const std::string& name) {
  auto split = [](const std::string& text, std::string* base, std::string* ext) {
    size_t dot = text.find('.');
    *base = text.substr(0, dot);
    *ext = dot == std::string::npos ? std::string() : text.substr(dot + 1);
  };
  std::string mask_base, mask_ext, base, ext;
  split(mask, &mask_base, &mask_ext);
  split(name, &base, &ext);
  const bool any_extension = mask.find('.') == std::string::npos;  // "*" alone lists every name
  return MatchPart(mask_base, base) && (any_extension || MatchPart(mask_ext, ext));
}

bool Take(DOS_FIND* find) {
  auto* state = static_cast<FIND_STATE*>(find->state_);
  if (state == nullptr || state->next >= state->matches.size()) return false;
  void* keep = find->state_;
  *find = state->matches[state->next++];
  find->state_ = keep;
  return true;
}

}  // namespace

int DosFindFirst(const char* pattern, uint8_t attributes, DOS_FIND* find) {
  find->state_ = nullptr;
  if (pattern == nullptr) return -1;
  std::string text(pattern);
  size_t cut = text.find_last_of("\\/:");
  std::string dir = cut == std::string::npos ? std::string(".") : text.substr(0, cut + 1);
  std::string mask = Upper(cut == std::string::npos ? text : text.substr(cut + 1));
  if (dir.size() > 1 && (dir.back() == '\\' || dir.back() == '/') && dir[dir.size() - 2] != ':') dir.pop_back();
  std::string host = DosHostPath(dir.c_str());
  if (host.empty()) return -1;

  auto* state = new FIND_STATE;
  std::error_code ec;
  std::vector<std::string> seen;
  for (fs::directory_iterator it(host, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!IsShortName(name)) continue;
    std::string upper = Upper(name);
    bool is_dir = it->is_directory(ec);
    if (is_dir && !(attributes & DOS_ATTR_DIRECTORY)) continue;
    if (!is_dir && !it->is_regular_file(ec)) continue;
    if (!MatchMask(mask, upper)) continue;
    DOS_FIND entry{};
    std::snprintf(entry.name, sizeof entry.name, "%s", upper.c_str());
    entry.attributes = is_dir ? DOS_ATTR_DIRECTORY : DOS_ATTR_ARCHIVE;
    entry.size = is_dir ? 0 : static_cast<uint32_t>(std::min<uintmax_t>(it->file_size(ec), UINT32_MAX));
    state->matches.push_back(entry);
  }
  std::sort(state->matches.begin(), state->matches.end(),
            [](const DOS_FIND& a, const DOS_FIND& b) { return std::strcmp(a.name, b.name) < 0; });
  // Two host names that differ only in case are one DOS name; the first stays.
  state->matches.erase(
      std::unique(state->matches.begin(), state->matches.end(),
                  [](const DOS_FIND& a, const DOS_FIND& b) { return std::strcmp(a.name, b.name) == 0; }),
      state->matches.end());
  find->state_ = state;
  if (!Take(find)) {
    DosFindClose(find);
    return -1;
  }
  return 0;
}

int DosFindNext(DOS_FIND* find) { return Take(find) ? 0 : -1; }

void DosFindClose(DOS_FIND* find) {
  delete static_cast<FIND_STATE*>(find->state_);
  find->state_ = nullptr;
}
