#pragma once

// The martial-art requests: learn, raise a level, put a move into a slot and empty a slot. The server owns every
// value; the new state comes with the martial-art push.

#include <cstdint>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/MartialArt.h"

namespace LumoGame {

class WuXueNetMgr : public Singleton<WuXueNetMgr>, public NetMgrBase {
 public:
  void StudyWuXueReq(uint32_t wuxueId);
  void UpWuXueLvReq(uint32_t wuxueId);
  // `exchangeId` is the move that held the slot before, 0 for an empty slot.
  void InstallWuXueReq(uint32_t wuxueId, net::WuXueInstallPos pos, uint32_t exchangeId);
  void UnInstallWuXueReq(net::WuXueInstallPos pos);

 private:
  static void OnStudied();
};

}  // namespace LumoGame
