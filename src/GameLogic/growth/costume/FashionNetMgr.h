#pragma once

// The costume requests. The replies change no costume: the new state comes with the role data push. They show a
// refusal as a tip and raise the costume windows' events.

#include <cstdint>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Costume.h"

namespace LumoGame {

class FashionNetMgr : public Singleton<FashionNetMgr>, public NetMgrBase {
 public:
  void ActiveFashionReq(int32_t fashionId);
  void WearFashionReq(int32_t fashionId);
  void UnWearFashionReq(int32_t fashionId);
  void UpQualityFashionReq(int32_t fashionId);
  void ReqFashionYuanFenUpLv(int32_t yuanFenId);

 private:
  void ActiveFashionRes(const net::CSActiveFashionRes& res);
  void WearFashionRes(const net::CSWearFashionRes& res);
  void UnWearFashionRes(const net::CSUnWearFashionRes& res);
  void UpQualityFashionRes(int32_t result, net::CSPkg* msg);
  void ResFashionYuanFenUpLv(const net::CSUpFashionYuanfenLevelRes& res);
};

}  // namespace LumoGame
