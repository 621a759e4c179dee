#pragma once

// The challenge modes' red dots, and the play tips already offered since the role logged in.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "Support/Callback.h"

namespace LumoGame {

class MainActivityDataMgr : public DataCenterModule<MainActivityDataMgr>, public lumo::Tracked {
 public:
  void Init() override;
  void OnRoleLogout() override { IsPopPlayTips.clear(); }

  static bool IsActRed(uint32_t challengeId);
  // Whether any listed mode, open or previewed, has something to claim.
  static bool IsAllActRed();
  void RefreshMainActivityRed();

  // "PopPlayTips" + challenge id of each tip offered since the login.
  std::vector<std::string> IsPopPlayTips;
};

}  // namespace LumoGame
