/*
 * Carries the cave treasure's messages between the server and the client. Pushed configuration and
 * data go straight into DongFuXunBaoDataMgr, which holds the state; this module adds none of its
 * own. The windows' requests go out with the ids they pass in, and answers that bring awards open
 * the common reward window through ICommUI. The answer to a final-prize choice raises an event for
 * the cells instead.
 */
#include "GameLogic/activities/cavetreasure/DongFuXunBaoNetMgr.h"

#include "GameLogic/activities/cavetreasure/DongFuXunBaoDataMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IDongFuXunBaoUI.h"

namespace LumoGame {

namespace {

// Builds the answer handler shared by the award-giving requests. Res needs a BootyAwardList; with
// no ICommUI at hand the awards are simply not shown.
template <class Res>
NetMgrBase::Reply<Res> ShowAwards(NetMgrBase* owner) {
  return {owner, [](const Res& res) {
            if (auto* comm = GameEvent::Get<ICommUI>()) {
              comm->ShowGetRewardUI(res.BootyAwardList, false, false, AdType::AD_TYPE_SIGN);
            }
          }};
}

}  // namespace

// Ties the three pushes to their handlers, so it has to run before the first of them can be taken
// in.
void DongFuXunBaoNetMgr::Init() {
  OnPush<net::CSNotifyCaveTreasureCfg>(&DongFuXunBaoNetMgr::NotifyDongFuXunBaoActCfg);
  OnPush<net::CSNotifyCaveTreasureData>(&DongFuXunBaoNetMgr::NotifyDongFuXunBaoActData);
  OnPush<net::CSCaveTreasureBuyGiftRes>(&DongFuXunBaoNetMgr::DongFuXunBaoBuyGiftRes);
}

// The event's data manager is in no list, so its role state goes with this module's.
void DongFuXunBaoNetMgr::OnRoleLogout() {
  // The check keeps a logout from creating the manager merely to clear it.
  if (DongFuXunBaoDataMgr::HasInstance()) DongFuXunBaoDataMgr::Instance().OnRoleLogout();
}

void DongFuXunBaoNetMgr::DongFuXunBaoOpenPrizeReq(uint32_t cellID) {
  Request<net::CSCaveTreasureOpenPrizeRes>(net::CSCaveTreasureOpenPrizeReq{.CellID = cellID},
                                           ShowAwards<net::CSCaveTreasureOpenPrizeRes>(this));
}

void DongFuXunBaoNetMgr::DongFuXunBaoEnterNextRountReq() {
  // The answer has no handler here, so nothing of the new round is drawn from it.
  Request<net::CSCaveTreasureEnterNextRoundRes>(net::CSCaveTreasureEnterNextRoundReq{});
}

void DongFuXunBaoNetMgr::DongFuXunBaoSelectFinalReq(uint32_t poolID) {
  Request<net::CSCaveTreasureSelectFinalRes>(net::CSCaveTreasureSelectFinalReq{.PoolID = poolID},
                                             {this, [](const net::CSCaveTreasureSelectFinalRes&) {
                                                // The answer's content is not read: its arrival
                                                // alone tells the cells, with true, to play their
                                                // burst.
                                                if (auto* ui = GameEvent::Get<IDongFuXunBaoUI>()) {
                                                  ui->RefereshRewardList(true);
                                                }
                                              }});
}

void DongFuXunBaoNetMgr::DongFuXunBaoTaskFinishReq(uint32_t id) {
  Request<net::CSCaveTreasureTaskFinishRes>(net::CSCaveTreasureTaskFinishReq{.TaskID = id},
                                            ShowAwards<net::CSCaveTreasureTaskFinishRes>(this));
}

// A single claim passes false and the milestone's count; claiming all at once passes true with a
// count of 0.
void DongFuXunBaoNetMgr::DongFuXunBaoOpenCountAwardReq(bool isAllAward, uint32_t openCnt) {
  Request<net::CSCaveTreasureOpenCntAwardRes>(
      net::CSCaveTreasureOpenCntAwardReq{.IsAllAward = static_cast<uint8_t>(isAllAward ? 1 : 0), .OpenCnt = openCnt},
      ShowAwards<net::CSCaveTreasureOpenCntAwardRes>(this));
}

void DongFuXunBaoNetMgr::NotifyDongFuXunBaoActCfg(const net::CSNotifyCaveTreasureCfg& cfg) {
  DongFuXunBaoDataMgr::Instance().NotifyCfg(cfg);
}

void DongFuXunBaoNetMgr::NotifyDongFuXunBaoActData(const net::CSNotifyCaveTreasureData& data) {
  DongFuXunBaoDataMgr::Instance().UpdataDongFuXunBaoData(data);
}

// Comes as a push with no request waiting for it, so it opens the reward window itself instead of
// through ShowAwards.
void DongFuXunBaoNetMgr::DongFuXunBaoBuyGiftRes(const net::CSCaveTreasureBuyGiftRes& res) {
  if (auto* comm = GameEvent::Get<ICommUI>())
    comm->ShowGetRewardUI(res.BootyAwardList, false, false, AdType::AD_TYPE_SIGN);
}

}  // namespace LumoGame
