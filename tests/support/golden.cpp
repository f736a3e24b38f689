// The golden hash file: one "name 0xHASH" line per picture, kept in the source tree.
#include "support/golden.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

std::filesystem::path HashFile() { return std::filesystem::path(TARNW_SOURCE_DIR) / "tests" / "golden" / "hashes.txt"; }

// A missing file leaves the stream failed and the map empty, so each name then counts as having no
// kept hash. A line with fewer than two fields is skipped, and of two lines with the same name the
// later one wins.
std::map<std::string, uint64_t> ReadHashes() {
  std::map<std::string, uint64_t> hashes;
  std::ifstream in(HashFile());
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, value;
    // Base 16 accepts the 0x prefix; text that is not hexadecimal gives 0 instead of an error.
    if (fields >> name >> value) hashes[name] = std::strtoull(value.c_str(), nullptr, 16);
  }
  return hashes;
}

// Rewrites the whole file through a temporary, so an interrupted update leaves the old one.
bool WriteHashes(const std::map<std::string, uint64_t>& hashes) {
  const std::filesystem::path path = HashFile();
  const std::filesystem::path temporary = path.string() + ".new";
  {
    // The inner block destroys the stream, which flushes and closes the file before the rename
    // below.
    std::ofstream out(temporary, std::ios::trunc);
    out << "# Golden picture hashes (64-bit FNV-1a); rewrite with TARNW_UPDATE_GOLDEN=1.\n";
    // The map iterates in name order, so a rewrite sorts the lines whatever their order was
    // before.
    for (const auto& [name, hash] : hashes) {
      char text[24];
      std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(hash));
      out << name << ' ' << text << '\n';
    }
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  return !ec;
}

std::string Hex(uint64_t hash) {
  std::ostringstream text;
  text << "0x" << std::hex << hash;
  return text.str();
}

}  // namespace

// Feeding a picture in pieces gives the same hash as feeding it whole, because the result carries
// all the state; a count of 0 returns `hash` unchanged. The product must wrap at 64 bits, as
// unsigned arithmetic does.
uint64_t GoldenHash(uint64_t hash, const uint8_t* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ull;
  return hash;
}

testing::AssertionResult MatchesGolden(const std::string& name, uint64_t hash, const GOLDEN_PNG_WRITER& write_png) {
  const char* update = std::getenv("TARNW_UPDATE_GOLDEN");
  const bool updating = update != nullptr && std::string(update) == "1";
  std::map<std::string, uint64_t> hashes = ReadHashes();
  const auto kept = hashes.find(name);
  const bool same = kept != hashes.end() && kept->second == hash;
  // An update goes on even when the hash is the same, so that the picture is still written out.
  if (same && !updating) return testing::AssertionSuccess();

  const std::filesystem::path directory = std::filesystem::path(TARNW_BINARY_DIR) / "golden";
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  const std::string png = (directory / (name + ".png")).string();
  const bool written = write_png(png);
  if (updating) {
    hashes[name] = hash;
    if (!WriteHashes(hashes)) return testing::AssertionFailure() << "cannot rewrite " << HashFile();
    return testing::AssertionSuccess();
  }
  testing::AssertionResult failure = testing::AssertionFailure();
  // Hex does not pad, unlike the file: a hash of 0xab reads 0xab here but 0x00000000000000ab
  // there.
  failure << name << ": hash " << Hex(hash) << ", kept "
          << (kept != hashes.end() ? Hex(kept->second) : std::string("none"));
  if (written) failure << "; the picture is " << png;
  return failure << " (TARNW_UPDATE_GOLDEN=1 rewrites the kept hash)";
}
