#pragma once

// The two soul requests. A reply only reports a refusal; the new counts come by the soul push.

#include <cstdint>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Soul.h"

namespace LumoGame {

class SoulNetMsgMgr : public Singleton<SoulNetMsgMgr>, public NetMgrBase {
 public:
  void SoulUseItemReq(int32_t soulID, int32_t itemCnt);
  // Feeds every soul of the type as far as the server allows; the client decides nothing of it.
  void SoulUseAllReq(int32_t soulType);
};

}  // namespace LumoGame
