#pragma once

// The talent pushes (collect positions, QiYuan and QiHun pieces) and the nine requests that collect, refine,
// wear, take off and level up pieces. A reply only reports a refusal; every change comes back by a push.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Talent.h"

namespace LumoGame {

class TianFuNetMgr : public DataCenterModule<TianFuNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void QiYuanCollectReq(bool autoTiLian, bool isBindDiamond, uint32_t autoTiLianQuality);
  // At most 64 ids go in one request; a longer list is cut there.
  void QiYuanTiLianReq(const std::vector<uint32_t>& qiYuanGIDList);
  void WearQiYuanReq(uint32_t equipPos, uint32_t qiYuanGid);
  void UnWearQiYuanReq(uint32_t qiYuanGid);
  void QiYuanUpLevelReq(uint32_t qiYuanGid, uint32_t times);
  void UpLevelQiHunReq(uint32_t qiHunGid, uint32_t times);
  void WearQiHunReq(uint32_t equipPos, uint32_t qiHunGid);
  void UnWearQiHunReq(uint32_t equipPos, uint32_t qiHunGID);
  void QiHunTiLianReq(const std::vector<uint32_t>& qiHunGIDList);

 private:
  template <class Res>
  void OnDone(const Res&);
  void NotifyCollectData(const net::CSNotifyQiYuanCollectData& push);
  void NotifyQiYuanData(const net::CSNotifyQiYuanData& push);
  void NotifyQiHunData(const net::CSNotifyQiHunData& push);
};

}  // namespace LumoGame
