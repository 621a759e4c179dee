/*
 * Carries custom-boss messages between the server and CustomBossDataMgr, and keeps no state of its
 * own. Init registers the three incoming messages, and each handler passes its message straight on
 * to the data manager. Of the two calls made through Request, just the award claim names a reply
 * handler, which shows the granted items.
 */
#include "GameLogic/modes/customboss/CustomBossNetMgr.h"

#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/modes/customboss/CustomBossDataMgr.h"

namespace LumoGame {

void CustomBossNetMgr::Init() {
  OnPush<net::CSNotifyCustomBossData>(&CustomBossNetMgr::NotifyBossData);
  OnPush<net::CSNotifyCustomBossPlayerData>(&CustomBossNetMgr::NotifyPlayerData);
  OnPush<net::CSGetCustomBossRecordRes>(&CustomBossNetMgr::OnRecord);  // a refusal shows its tip
}

void CustomBossNetMgr::NotifyBossData(const net::CSNotifyCustomBossData& push) {
  CustomBossDataMgr::Instance().HandBossData(push);
}

void CustomBossNetMgr::NotifyPlayerData(const net::CSNotifyCustomBossPlayerData& push) {
  CustomBossDataMgr::Instance().HandCustomBossPlayerData(push);
}

void CustomBossNetMgr::OnRecord(const net::CSGetCustomBossRecordRes& res) {
  CustomBossDataMgr::Instance().HandbattleHistory(res);
}

// Ids go out unsigned and in the caller's order; an empty buffId sends an empty BuffList. No reply
// handler is given.
void CustomBossNetMgr::CustomBossCustomReq(int32_t bossId, const std::vector<int32_t>& buffId) {
  net::CSCustomBossCustomReq req{.BossID = static_cast<uint32_t>(bossId)};
  for (int32_t id : buffId) req.BuffList.push_back(static_cast<uint32_t>(id));
  Request<net::CSCustomBossCustomRes>(std::move(req));
}

void CustomBossNetMgr::CustomBossAwardReq(uint8_t isAll, uint32_t hardPoint) {
  Request<net::CSCustomBossAwardRes>(net::CSCustomBossAwardReq{.HardPoint = hardPoint, .IsAll = isAll},
                                     {this, &CustomBossNetMgr::OnAward});
}

void CustomBossNetMgr::OnAward(const net::CSCustomBossAwardRes& res) {
  // Without a registered ICommUI the reply shows nothing.
  if (auto* comm = GameEvent::Get<ICommUI>())
    comm->ShowGetRewardUI(res.BootyAwardList, false, false, AdType::AD_TYPE_SIGN);
}

void CustomBossNetMgr::GetCustomBossRecordReq() { Send(net::CSGetCustomBossRecordReq{}); }

}  // namespace LumoGame
