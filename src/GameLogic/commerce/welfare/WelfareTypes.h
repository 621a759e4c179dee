#pragma once

// The welfare hub's tabs and the sign-in window's pages, as their show events name them.

#include <cstdint>

namespace LumoGame {

enum class SignInType : int32_t { SignInWelfare = 0, SuperValueFund = 1, GrowFund = 2 };
enum class WelfareType : int32_t {
  Welfare_LimitTimeCharge = 0,
  Welfare_LianXuCharge = 1,
  Welfare_SuperGift = 2,
  Welfare_ContinueLogin = 3,
  Welfare_TotalCharge = 4,
  Welfare_CollectWords = 5,
  Welfare_IslandGift = 6,
  Welfare_SuperCashGift = 7,
  Welfare_MergeServer = 8,
  Welfare_SuccessiveTotalCharge = 9,
  Welfare_JoinQQGroup = 10,
  Welfare_DailySuperValueGiftGroup = 11,
};
// The official-welfare window's tabs.
enum class OfficialWelfareType : int32_t { Welfare_GZGZH = 0, Welfare_SVIP = 1 };

}  // namespace LumoGame
