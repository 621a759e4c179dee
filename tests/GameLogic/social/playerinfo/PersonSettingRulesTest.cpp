// The signature length rule counts UTF-16 units: a character beyond the basic plane counts twice.

#include <gtest/gtest.h>

#include "GameLogic/social/playerinfo/JiangHuSignUI.h"

namespace LumoGame {
namespace {

TEST(JiangHuSignRule, TwentyFiveUnitsPassAndTwentySixAreRefused) {
  struct Case {
    std::string sign;
    bool tooLong;
  };
  const Case cases[] = {
      {std::string(25, 'a'), false},
      {std::string(26, 'a'), true},
      {"     ", false},                                       // spaces are a signature
      {"\u6c5f\u6e56\u591c\u96e8\u5341\u5e74\u706f", false},  // seven wide characters, seven units
      {std::string(12, 'a') + "\U0001F409\U0001F409\U0001F409\U0001F409\U0001F409\U0001F409\U0001F409", true},
  };
  for (const Case& c : cases) EXPECT_EQ(JiangHuSignUI::IsSignTooLong(c.sign), c.tooLong) << c.sign;
}

}  // namespace
}  // namespace LumoGame
