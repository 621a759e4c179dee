#pragma once

// Opens the choose-your-pool windows on the events of IDiyTreasuryUI.

#include <vector>

#include "GameLogic/framework/ui/UISys.h"

namespace net {
struct CSBootyAwardItem;
}  // namespace net

namespace LumoGame {

class DiyTreasuryUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowDiyTreasuryUI();
  void ShowDiyTreasurySelectUI();
  void ShowDiyTreasuryRuleUI();
  void ShowDiyTreasuryRecordUI();
  void ShowDiyTreasuryGetAwardUI(const std::vector<net::CSBootyAwardItem>& awards);
};

}  // namespace LumoGame
