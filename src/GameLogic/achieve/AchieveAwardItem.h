#pragma once

// The reward icon of an award entry and the tab of the award windows, shared by the windows that list awards.

#include "GameLogic/ui/ChildPageBase.h"
#include "GameLogic/ui/widget/reward/RewardItem.h"

namespace net {
struct CSBootyAwardItem;
}

namespace LumoGame {

class AchieveAwardItem : public RewardItem {
 public:
  static constexpr const char* kName = "AchieveAwardItem";

  void SetValue(const net::CSBootyAwardItem& item) { InitItem(&item); }
};

class AchieveTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "AchieveTabItem";
};

}  // namespace LumoGame
