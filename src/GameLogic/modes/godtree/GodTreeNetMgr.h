#pragma once

// The god tree's protocol: the pushes of the achievements (6300), the war ShenJi (6301) and skill (6302), the
// achievement-level rewards (6303), the day's counts (6304) and the running activity (6315), and the requests for
// claims, selections, ticket purchases and the tickets the next run uses. Replies only show rewards or close the
// windows; every change of state comes by push.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/GodTree.h"

namespace LumoGame {

class GodTreeNetMgr : public DataCenterModule<GodTreeNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void GetGodTreeAcheveLevelAwardReq(uint32_t level);
  void GodTreeSelectSkillReq(uint32_t skillId);
  void GodTreeSelectShenJiReq(uint32_t shenJiId);
  void GetGodTreeAcheveAwardReq(uint8_t isGetAll, uint32_t achieveId);
  void EnterGodTreeLevelInfoReq(uint32_t useTicketCnt);
  void GodTreeBuyAwardTicketReq();

 private:
  void SendGodTreeAchieveData(const net::CSGodTreeAchieveData& push);
  void SendGodTreeBattleShenJiData(const net::CSGodTreeBattleShenJiData& push);
  void SendGodTreeBattleSkillData(const net::CSGodTreeBattleSkillData& push);
  void SendGodTreeAchieveLevelAwardData(const net::CSGodTreeAchieveLevelAwardData& push);
  void SendGodTreeData(const net::CSGodTreeData& push);
  void NotifyGodTreeInfo(const net::CSNotifyGodTreeInfo& push);
};

}  // namespace LumoGame
