#pragma once

// The element team of the role: today's tower, today's and bought battles and each tower's best floors, and the
// group last pushed for a tower floor. Copies of the pushes, dropped at logout. A tower battle opens with the
// choice of its skills, which the server offers unasked as the battle is entered.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/combat/battle/level/StartSkillPick.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/ElementTeam.h"

namespace LumoGame {

class ElementTeamDataMgr : public BaseLogicSys<ElementTeamDataMgr> {
 public:
  bool OnInit() override;
  void OnUpdate() override;
  void OnRoleLogout() override;

  void HandleElementTeamData(const net::CSNotifyElementTeamData& data);
  void HandleElementTeamGroupData(const net::CSNotifyElementTeamGroupData& data);
  // The first offer of a tower battle's skill event: kept for the battle's start, or shown at once when the
  // choice is already open.
  void HandleOffer(const net::CSLevelEventData& offer);
  // The confirmed skills (random-skill library ids): learned by the player's battle, which goes on; in a team's
  // battle through the relay's frames, by every member's client.
  void OnSkillsTaken(const std::vector<int32_t>& skills);
  // The player started over: the battle goes on without the offer's skills.
  void OnStartedOver();
  bool IsHoldingForSkills() const { return m_pick.IsHolding(); }

  // 0 without data.
  int32_t GetTodayTower() const { return m_data ? m_data->TodayTowerID : 0; }
  // The chapter of today's tower; 0 without data, without a tower or without its row.
  int32_t GetTodayToewrLevelId() const;
  // The first level of today's tower's chapter; 0 when there is none.
  uint32_t GetTodayTowerFirstLevel() const;

  const std::optional<net::CSNotifyElementTeamData>& Data() const { return m_data; }
  const std::vector<net::CSElementTowerEntry>& TowerEntries() const { return m_towerEntry; }
  const std::optional<net::CSNotifyElementTeamGroupData>& GroupData() const { return m_groupData; }

 private:
  void OnStartLevel(int32_t levelId);
  void OnLeaveBattle();

  std::optional<net::CSNotifyElementTeamData> m_data;
  std::vector<net::CSElementTowerEntry> m_towerEntry;
  std::optional<net::CSNotifyElementTeamGroupData> m_groupData;
  std::optional<net::CSLevelEventData> m_offer;
  StartSkillPick m_pick;
};

}  // namespace LumoGame
