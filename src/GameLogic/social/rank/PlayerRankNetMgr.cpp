#include "GameLogic/social/rank/PlayerRankNetMgr.h"

#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameProto/net/ActivityReturnDiamond.h"

namespace LumoGame {

void PlayerRankNetMgr::Init() {
  OnPush<net::CSNotifyConsumeRankActCfg>(&PlayerRankNetMgr::NotifyConsumeRankActCfg);
  OnPush<net::CSNotifyAllSvrConsumeRankActCfg>(&PlayerRankNetMgr::NotifyCorssSvrConsumeRankActCfg);
}

void PlayerRankNetMgr::NotifyConsumeRankActCfg(const net::CSNotifyConsumeRankActCfg& push) {
  PlayerRankDataMgr::Instance().HandConsumeRankActCfg(push);
}

void PlayerRankNetMgr::NotifyCorssSvrConsumeRankActCfg(const net::CSNotifyAllSvrConsumeRankActCfg& push) {
  PlayerRankDataMgr::Instance().HandCrossSvrConsumeRankActCfg(push);
}

void PlayerRankNetMgr::PlayerRankReq(int32_t rankTypeId, int32_t topCount, RankCallback callback) {
  m_callback = std::move(callback);
  Request<net::CSGetPlayerRankRes>(net::CSGetPlayerRankReq{.RankTypeID = rankTypeId, .TopCnt = topCount},
                                   {this, &PlayerRankNetMgr::HandlePlayerRankData});
}

void PlayerRankNetMgr::HandlePlayerRankData(const net::CSGetPlayerRankRes& answer) {
  // A refused or failed request leaves the cached boards as they are.
  if (answer.Result.Ret != 0) return;
  // The callback stays in charge of every answer until a later request replaces it.
  if (m_callback) {
    m_callback(answer);
    return;
  }
  PlayerRankDataMgr::Instance().UpdateRankInfo(answer);
}

}  // namespace LumoGame
