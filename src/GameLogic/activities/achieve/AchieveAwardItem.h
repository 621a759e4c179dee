#pragma once

// The reward icon of an award entry and the tab of the award windows, shared by the windows that list awards.
// The icon shows either a reward row of the booty table or an award entry of the server; a tap opens the item's
// tips of whichever it shows.

#include <optional>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/widget/reward/RewardItem.h"
#include "GameProto/net/Common.h"

namespace ResDef {
struct BootyConfig;
}

namespace LumoGame {

class AchieveAwardItem : public RewardItem {
 public:
  static constexpr const char* kName = "AchieveAwardItem";

  void SetValue(const net::CSBootyAwardItem& item);
  void SetValue(const ResDef::BootyConfig& row);
  const ResDef::BootyConfig* BootyConfig() const { return m_bootyConfig; }

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickIcon();

  const ResDef::BootyConfig* m_bootyConfig = nullptr;
  std::optional<net::CSBootyAwardItem> m_csBootyAwardItem;
};

class AchieveTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "AchieveTabItem";
};

}  // namespace LumoGame
