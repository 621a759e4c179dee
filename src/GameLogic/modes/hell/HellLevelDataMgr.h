#pragma once

// The hell level's skill offer on its way to the battle. The server sends the offer as the level is entered; it is
// kept until the level has loaded, then the pick window opens on it, the battle held until the pick is confirmed.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/combat/battle/level/StartSkillPick.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/Common.h"

namespace LumoGame {

class HellLevelDataMgr : public BaseLogicSys<HellLevelDataMgr> {
 public:
  bool OnInit() override;
  void OnRoleLogout() override;

  // The server's offer for the level being entered (a copy is kept).
  void HandleOffer(const net::CSLevelEventData& offer);
  // A re-rolled offer replaces the one kept.
  void OnReRolled(const net::CSLevelEventData& offer);
  // The confirmed skills (random-skill library ids): learned by the player's battle, and the battle let go.
  void OnSkillConfirmed(const std::vector<int32_t>& skills);

  const std::optional<net::CSLevelEventData>& PendingOffer() const { return m_offer; }
  bool IsHolding() const { return m_pick.IsHolding(); }

 private:
  void OnStartLevel(int32_t levelId);
  void OnLeaveBattle();
  void ShowOffer();

  std::optional<net::CSLevelEventData> m_offer;
  bool m_levelStarted = false;
  StartSkillPick m_pick;
};

}  // namespace LumoGame
