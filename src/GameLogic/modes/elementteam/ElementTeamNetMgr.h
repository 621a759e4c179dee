#pragma once

// The element-team pushes (the mode's data, a floor's group, the in-battle rank notice) and the three requests of
// the in-battle skill choice: re-roll, confirm and restart; and the start of today's tower.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ElementTeam.h"

namespace LumoGame {

class ElementTeamNetMgr : public DataCenterModule<ElementTeamNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  // Asks for today's tower battle: its chapter's first level, started alone.
  void StartTodayTower();
  void ElementTeamReRandSkillReq(uint32_t eventGid);
  void ElementTeamConfirmSkillReq(uint32_t eventGid);
  void ElementTeamRestartReq(uint32_t eventGid);

 private:
  void NotifyData(const net::CSNotifyElementTeamData& push);
  void NotifyGroupData(const net::CSNotifyElementTeamGroupData& push);
  void NotifyRankChange(const net::CSNotifyElementTeamRankChange& push);
  void OnReRand(const net::CSElementTeamReRandSkillRes& res);
  void OnConfirm(const net::CSElementTeamConfirmSkillRes& res);
  void OnRestart(const net::CSElementTeamRestartRes& res);
};

}  // namespace LumoGame
