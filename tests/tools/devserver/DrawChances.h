#pragma once

// Whether a run of draws passes as often as its chance says: over the whole run, and after each of the four
// outcomes of the two draws before it, which draws that come in runs fail (a pass after a pass more often, or
// never three passes in a row).

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace devserver::testing {

inline void ExpectDrawsAsTheirChance(const std::vector<bool>& passed, double chance, double slack) {
  ASSERT_GT(passed.size(), 2u);
  size_t passes = 0;
  for (const bool pass : passed) passes += pass ? 1 : 0;
  EXPECT_NEAR(static_cast<double>(passes) / static_cast<double>(passed.size()), chance, slack) << "over the run";
  std::array<size_t, 4> after{}, passesAfter{};
  for (size_t i = 2; i < passed.size(); ++i) {
    const size_t history = (passed[i - 2] ? 2 : 0) + (passed[i - 1] ? 1 : 0);
    ++after[history];
    passesAfter[history] += passed[i] ? 1 : 0;
  }
  const char* names[] = {"two failures", "a failure and a pass", "a pass and a failure", "two passes"};
  for (size_t h = 0; h < after.size(); ++h) {
    ASSERT_GT(after[h], 0u) << "no draw came after " << names[h];
    EXPECT_NEAR(static_cast<double>(passesAfter[h]) / static_cast<double>(after[h]), chance, slack)
        << "after " << names[h] << " (" << after[h] << " draws)";
  }
}

}  // namespace devserver::testing
