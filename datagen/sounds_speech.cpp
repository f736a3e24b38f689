// The spoken comments: each phrase goes to espeak-ng through a text file, its wave file is
// read back, resampled and trimmed. The same espeak-ng gives the same bytes on every build.
#include "datagen/sounds_speech.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

uint32_t ReadLittle(const std::string& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = 0; i < size; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return value;
}

// The espeak-ng voice, speed (words a minute) and pitch of each speaker.
const char* VoiceArguments(SPEECH_VOICE voice) {
  return voice == SPEECH_ANGLER ? "-v en-us+m3 -s 150 -p 42" : "-v en+m7 -s 145 -p 30";
}

// A scratch file name of this process.
fs::path ScratchPath(const char* suffix) {
  return fs::temp_directory_path() / ("tarnw_speech_" + std::to_string(static_cast<long>(getpid())) + suffix);
}

}  // namespace

bool SpeechAvailable() { return std::system("espeak-ng --version >/dev/null 2>&1") == 0; }

SYNTH_BUFFER DecodeWave(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return {};
  uint32_t rate = 0, channels = 0, bits = 0;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    uint32_t size = ReadLittle(bytes, at + 4, 4);
    const size_t body = at + 8;
    // espeak-ng writes its stream with an open length; the data runs to the end of the file.
    if (size > bytes.size() - body) size = static_cast<uint32_t>(bytes.size() - body);
    if (id == "fmt " && size >= 16) {
      if (ReadLittle(bytes, body, 2) != 1) return {};  // PCM only
      channels = ReadLittle(bytes, body + 2, 2);
      rate = ReadLittle(bytes, body + 4, 4);
      bits = ReadLittle(bytes, body + 14, 2);
    } else if (id == "data") {
      if (rate == 0 || channels == 0 || (bits != 16 && bits != 8)) return {};
      const size_t frame = channels * (bits / 8);
      const size_t frames = size / frame;
      SYNTH_BUFFER source(frames);
      for (size_t i = 0; i < frames; ++i) {
        const size_t p = body + i * frame;
        source[i] = bits == 16 ? static_cast<float>(static_cast<int16_t>(ReadLittle(bytes, p, 2))) / 32768.0f
                               : (static_cast<float>(static_cast<uint8_t>(bytes[p])) - 128.0f) / 128.0f;
      }
      if (rate == static_cast<uint32_t>(SYNTH_RATE)) return source;
      const size_t count = static_cast<size_t>(static_cast<double>(frames) * SYNTH_RATE / rate);
      SYNTH_BUFFER out(count);
      for (size_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i) * rate / SYNTH_RATE;
        const size_t k = static_cast<size_t>(x);
        const double f = x - static_cast<double>(k);
        const float a = source[std::min(k, frames - 1)];
        const float b = source[std::min(k + 1, frames - 1)];
        out[i] = static_cast<float>(a + (b - a) * f);
      }
      return out;
    }
    at = body + size + (size & 1);
  }
  return {};
}

SYNTH_BUFFER SpeakPhrase(const std::string& text, SPEECH_VOICE voice, std::string* error) {
  const fs::path text_file = ScratchPath(".txt");
  const fs::path wave_file = ScratchPath(".wav");
  {
    std::ofstream out(text_file, std::ios::binary);
    out << text << "\n";
  }
  const std::string command = std::string("espeak-ng ") + VoiceArguments(voice) + " -w '" + wave_file.string() +
                              "' -f '" + text_file.string() + "' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  std::string bytes;
  {
    std::ifstream in(wave_file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    bytes = all.str();
  }
  std::error_code ec;
  fs::remove(text_file, ec);
  fs::remove(wave_file, ec);
  if (status != 0) {
    if (error != nullptr) *error = "espeak-ng failed on \"" + text + "\"";
    return {};
  }
  SYNTH_BUFFER samples = DecodeWave(bytes);
  if (samples.empty()) {
    if (error != nullptr) *error = "espeak-ng wrote no readable wave for \"" + text + "\"";
    return {};
  }
  // Trim the silence espeak-ng leaves around the words, keeping a breath at either end.
  size_t first = 0, last = samples.size();
  while (first < last && std::abs(samples[first]) < 0.01f) ++first;
  while (last > first && std::abs(samples[last - 1]) < 0.01f) --last;
  const size_t pad = SYNTH_RATE / 20;
  first = first > pad ? first - pad : 0;
  last = std::min(samples.size(), last + pad);
  return SYNTH_BUFFER(samples.begin() + static_cast<long>(first), samples.begin() + static_cast<long>(last));
}
