#pragma once

// What the shop's game tests look at while a player buys: the shop button, the coupon item, the wait for a charge's
// order and the reward window.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/commonui/AsyncWaitingUI.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame::testing {

inline constexpr const char* kShopButton = "GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgShopBg/m_btnShop";
inline constexpr uint32_t kCoupon = 7003;

// Whether the touch-blocking wait stands for a charge's order.
inline bool WaitingForTheOrder() {
  const auto* wait = UISys::Mgr().GetWindow<AsyncWaitingUI>();
  if (wait == nullptr) return false;
  const std::vector<std::string>& names = wait->RecordNames();
  return std::find(names.begin(), names.end(), "ChargeOrder") != names.end();
}

inline bool RewardShown() { return UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr; }

}  // namespace LumoGame::testing
