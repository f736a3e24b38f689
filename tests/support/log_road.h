// For the tests that drive a whole program by script: the milestones of its road found in
// its log in their order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Success when each milestone starts a line of `log` after the line of the one before it;
// else the first milestone not found in its place.
inline testing::AssertionResult LoggedInOrder(const std::vector<std::string>& log,
                                              const std::vector<std::string>& milestones) {
  size_t at = 0;
  for (const std::string& milestone : milestones) {
    while (at < log.size() && log[at].rfind(milestone, 0) != 0) ++at;
    if (at >= log.size()) return testing::AssertionFailure() << "not logged in its place: " << milestone;
    ++at;
  }
  return testing::AssertionSuccess();
}
