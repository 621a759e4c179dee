#pragma once

// The mount's requests. A reply only reports a refusal (shown as its tip); the new state comes by the pushes,
// except the compose result, which the compound window hears.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Mount.h"

namespace LumoGame {

class HorseNetMsgMgr : public Singleton<HorseNetMsgMgr>, public NetMgrBase {
 public:
  void HorseLevelUpReq();
  void HorseRideOnReq();
  void HorseRideOffReq();
  void HorseSkillUpgradeReq(uint32_t skillGID);
  void HorseSkillUnloadReq(uint32_t skillGID);
  void HorseSkillActiveReq(uint32_t skillID);
  // The chosen books' instance ids, the first three of them.
  // `onRefused` runs when the server refuses the compose.
  void HorseSkillComposeReq(const std::vector<uint32_t>& itemList, lumo::Callback<void()> onRefused = {});
  void HorseAwakeLevelUpReq();
  void HorseStageUpReq();

 private:
  void OnSkillComposeRes(const net::CSHorseSkillComposeRes& res);
};

}  // namespace LumoGame
