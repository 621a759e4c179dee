#pragma once

// Steps of the group-buy game tests.

#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame::testing {

// The group window's one button: take part, invite, join, claim.
constexpr const char* kGroupBuyButton = "WeChatGroupBuyUI/m_rectContainer/m_btnInvite";

// Waits for the reward window of a purchase or a claim and closes it, and any that follows it.
inline void CloseGroupBuyRewards(Game& game) {
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr; }, "the rewards");
  game.Step(10);
  while (UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr) {
    UISys::Mgr().CloseWindow("GetRewardUI");
    game.Step(10);
  }
}

}  // namespace LumoGame::testing
