// The sounds a test's code played, read from the headless host's log: the sound manager logs
// every start ("sound play N voice V ...", or "sound play N unreadable") and every stop
// ("sound stop voice V").
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "kits/host/headless/headless_backend.h"

class SOUND_LOG {
 public:
  // Reads the host's log from its present end on.
  explicit SOUND_LOG(const HEADLESS_BACKEND* host) : host_(host), mark_(host->LogLines().size()) {}
  // Forgets what was logged so far.
  void Mark() { mark_ = host_->LogLines().size(); }
  // The sound numbers started since the mark, those the manager could not read included.
  std::vector<int32_t> Played() const { return Numbers("sound play "); }
  // The voices stopped since the mark.
  std::vector<int32_t> Stopped() const { return Numbers("sound stop voice "); }

 private:
  std::vector<int32_t> Numbers(const std::string& prefix) const {
    std::vector<int32_t> numbers;
    const std::vector<std::string>& lines = host_->LogLines();
    for (size_t i = mark_; i < lines.size(); ++i) {
      if (lines[i].rfind(prefix, 0) == 0) numbers.push_back(std::atoi(lines[i].c_str() + prefix.size()));
    }
    return numbers;
  }

  const HEADLESS_BACKEND* host_;
  size_t mark_;
};
