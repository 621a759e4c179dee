#pragma once

// The skill catalogue's push and its two requests: swapping the group in use and activating a group.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/SkillHandbook.h"

namespace LumoGame {

class SkillMapNetMgr : public DataCenterModule<SkillMapNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  void SwapSkillGroupReq(uint32_t groupId);
  void SkillGroupActiveReq(uint32_t groupId);

 private:
  void NotifySkillHandBookData(const net::CSSkillHandbookData& push);
};

}  // namespace LumoGame
