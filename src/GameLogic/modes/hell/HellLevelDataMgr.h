#pragma once

// The hell level's skill offer on its way to the battle. The server sends the offer as the level is entered; it is
// kept until the level has loaded, then the pick window opens on it. From the level's start until the pick is
// confirmed the battle is held: it runs its first frame, which the kernel takes at once, and no other, so the
// confirmed skills are learned right after that frame, where the server's re-run of the battle gives them too.

#include <cstdint>
#include <optional>
#include <vector>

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
  bool IsHolding() const { return m_holding; }

 private:
  void OnStartLevel(int32_t levelId);
  void OnLeaveBattle();
  void ShowOffer();
  void Release();

  std::optional<net::CSLevelEventData> m_offer;
  bool m_levelStarted = false;
  bool m_holding = false;  // one pause request of the battle's, from the level's start to the confirm
};

}  // namespace LumoGame
