/*
 * Carries achievement traffic between the server and the game. Progress pushes go into
 * AchieveInfoMgr, while the answers to claims only show their rewards and leave the stored
 * progress alone.
 */
#include "GameLogic/activities/achieve/AchieveNetMgr.h"

#include "GameLogic/activities/achieve/AchieveInfoMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"

namespace LumoGame {

namespace {

void ShowAwards(const net::CSBootyAwardList& awards) {
  // Without a registered ICommUI the rewards are simply not shown.
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(awards, false, false, AdType::AD_TYPE_SIGN);
}

}  // namespace

// Must run before the first push is due, or that push finds no handler here.
void AchieveNetMgr::RegCmdHandle() { OnPush<net::CSAchieveNotifyRes>(&AchieveNetMgr::HandleAchieveData); }

void AchieveNetMgr::RequestDrawnAchieveAward(uint32_t id) {
  Request<net::CSDrawnAchieveAwardRes>(net::CSDrawnAchieveAwardReq{.AchieveID = id},
                                       {this, &AchieveNetMgr::HandleDrawnAchieveAward});
}

void AchieveNetMgr::RequestAchieveAllAward() {
  Request<net::CSAchieveAllAwardRes>(net::CSAchieveAllAwardReq{}, {this, &AchieveNetMgr::HandleAchieveAllAward});
}

void AchieveNetMgr::HandleAchieveData(const net::CSAchieveNotifyRes& push) {
  // A full list resets every achievement it leaves out; any other push must go the incremental
  // way, which leaves them untouched.
  if (push.FullList == 1) {
    AchieveInfoMgr::Instance().Update(push.ArrAchieve);
  } else {
    AchieveInfoMgr::Instance().UpdateIncrement(push.ArrAchieve);
  }
}

void AchieveNetMgr::HandleDrawnAchieveAward(const net::CSDrawnAchieveAwardRes& res) { ShowAwards(res.BootyList); }

void AchieveNetMgr::HandleAchieveAllAward(const net::CSAchieveAllAwardRes& res) { ShowAwards(res.BootyList); }

}  // namespace LumoGame
