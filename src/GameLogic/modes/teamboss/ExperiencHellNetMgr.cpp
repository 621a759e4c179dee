/*
 * Registers a handler for four team-boss pushes and passes each one straight to
 * ExperiencHellDataMgr, so no state is kept here. A claim takes its own path: the request carries
 * a level and an award type, and its answer only opens the reward window with the booty it brings.
 */
#include "GameLogic/modes/teamboss/ExperiencHellNetMgr.h"

#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/modes/teamboss/ExperiencHellDataMgr.h"

namespace LumoGame {

// No push type is named here: OnPush takes it from the handler's parameter, so a new push needs
// its own handler and one more line.
void ExperiencHellNetMgr::Init() {
  OnPush(&ExperiencHellNetMgr::NotifyTeamBossData);
  OnPush(&ExperiencHellNetMgr::NotifyGlobalTeamBossData);
  OnPush(&ExperiencHellNetMgr::NotifyTeamBossCfg);
  OnPush(&ExperiencHellNetMgr::NotifyTeamBossLevelFirstPass);
}

void ExperiencHellNetMgr::NotifyTeamBossData(const net::CSNotifyTeamBossData& push) {
  ExperiencHellDataMgr::Instance().UpdateNotifyTeamBossData(push);
}

void ExperiencHellNetMgr::NotifyGlobalTeamBossData(const net::CSNotifyGlobalTeamBossData& push) {
  ExperiencHellDataMgr::Instance().UpdateNotifyGlobalTeamBossData(push);
}

void ExperiencHellNetMgr::NotifyTeamBossLevelFirstPass(const net::CSNotifyTeamBossLevelFirstPass& push) {
  ExperiencHellDataMgr::Instance().UpdateNotifyTeamBossLevelFirstPass(push);
}

void ExperiencHellNetMgr::NotifyTeamBossCfg(const net::CSNotifyTeamBossCfg& push) {
  ExperiencHellDataMgr::Instance().SetTeamBossPlayerNum(push.TeamBossPlayerNum);
}

// The claimed state changes only with the server's next push of the role's claims.
void ExperiencHellNetMgr::TeamBossPassLevelAwardReq(int32_t levelId, int32_t awardType) {
  Request<net::CSTeamBossPassLevelAwardRes>(
      net::CSTeamBossPassLevelAwardReq{.LevelID = levelId, .AwardType = awardType},
      {this, &ExperiencHellNetMgr::TeamBossPassLevelAwardRes});
}

void ExperiencHellNetMgr::TeamBossPassLevelAwardRes(const net::CSTeamBossPassLevelAwardRes& res) {
  // When there is no ICommUI to call, the answer is dropped and no window opens.
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(res.BootyList, false, false, AdType::AD_TYPE_SIGN);
}

}  // namespace LumoGame
