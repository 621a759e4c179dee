/*
 * Passes the pushed configuration and progress straight to FBActDataMgr and sends the two requests
 * of the task window. Neither reply handler changes the stored state, so a row's count or claimed
 * mark moves only when a CSFbActData push arrives.
 */
#include "GameLogic/activities/fbact/FBActNetMgr.h"

#include "GameLogic/activities/fbact/FBActDataMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"

namespace LumoGame {

void FBActNetMgr::Init() {
  OnPush<net::CSFbActCfg>(&FBActNetMgr::HandleFBActListCfg);
  OnPush<net::CSFbActData>(&FBActNetMgr::HandleFBActData);
}

// opType is the task's TaskType, not its TaskID, so tasks that share a type look the same in this
// request.
void FBActNetMgr::ReqFBActStatus(uint32_t opType) {
  Request<net::CSFbActOpRes>(net::CSFbActOpReq{.TaskType = opType}, {this, &FBActNetMgr::HandleFBActStatusRes});
}

void FBActNetMgr::ReqFBActGetAward(uint32_t taskID) {
  Request<net::CSFbActGetAwardRes>(net::CSFbActGetAwardReq{.TaskID = taskID},
                                   {this, &FBActNetMgr::HandleFBActGetAwardRes});
}

void FBActNetMgr::HandleFBActListCfg(const net::CSFbActCfg& cfg) { FBActDataMgr::Instance().UpdateActCfg(cfg); }

void FBActNetMgr::HandleFBActData(const net::CSFbActData& data) { FBActDataMgr::Instance().UpdateActData(data); }

// A refusal has shown its tip already; the progress comes by push.
void FBActNetMgr::HandleFBActStatusRes(const net::CSFbActOpRes&) {}

// Shows the rewards the server reports in the reply, not those of the local configuration.
void FBActNetMgr::HandleFBActGetAwardRes(const net::CSFbActGetAwardRes& res) {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(res.Booty, false, false, AdType::AD_TYPE_SIGN);
}

}  // namespace LumoGame
