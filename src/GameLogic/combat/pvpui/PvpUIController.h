#pragma once

// Opens the PvP windows on the events of the PvP UI interface: matching, the confirmation of a found match, the
// result of a battle, the division rise, and the reward and information windows.

#include <cstdint>

#include "GameLogic/framework/ui/UISys.h"

namespace net {
struct CSPvpBattleFinRes;
}

namespace LumoGame {

class PvpUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowBattleResultUIPvp(const net::CSPvpBattleFinRes& res);
  void ShowPvpMatchTipUI(bool show);
  void ShowPvpDivisionUpUI(int32_t divisionId);
};

}  // namespace LumoGame
