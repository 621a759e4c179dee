#pragma once

// The ranking board request and its answer, and the pushes that configure the spending rankings. One callback
// slot serves every caller: each answer goes to the callback of the latest request, or to the data manager when
// that request gave none.

#include <cstdint>
#include <functional>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ActivityReturnDiamond.h"
#include "GameProto/net/Rank.h"

namespace LumoGame {

class PlayerRankNetMgr : public DataCenterModule<PlayerRankNetMgr>, public NetMgrBase {
 public:
  using RankCallback = std::function<void(const net::CSGetPlayerRankRes&)>;

  void Init() override;
  void PlayerRankReq(int32_t rankTypeId, int32_t topCount, RankCallback callback = {});

 private:
  void HandlePlayerRankData(const net::CSGetPlayerRankRes& answer);
  void NotifyConsumeRankActCfg(const net::CSNotifyConsumeRankActCfg& push);
  void NotifyCorssSvrConsumeRankActCfg(const net::CSNotifyAllSvrConsumeRankActCfg& push);

  RankCallback m_callback;
};

}  // namespace LumoGame
