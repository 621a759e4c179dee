#pragma once

// Sample state of the immortal celebration for the window and data tests: the event open with 90,061 seconds
// left, seven sign days on day 3 with days 1 and 3 signed (a make-up costs 50 diamonds), tasks of two stages at
// stage 1, rings 5 to 10 with boxes at 100, 200 and 300 and a score of 150, and gifts free, for diamonds and for
// money, the last sold out; the role holds 4 arrows.

#include <cstdint>

namespace LumoGame::testing {

inline constexpr uint32_t kCelebrationArrow = 92001;
inline constexpr int64_t kCelebrationSecondsLeft = 90061;

void FillCelebrationSamples();
void ClearCelebrationSamples();

}  // namespace LumoGame::testing
