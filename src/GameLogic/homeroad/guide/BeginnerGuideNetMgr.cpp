/*
 * Carries the beginner task traffic: both pushes go straight into BeginnerGuideDataMgr, while the
 * replies to the reward claim and the daily click change that data and then tell the windows
 * through events. The reward window is fed from the reply itself, so it does not depend on the
 * stored task.
 */
#include "GameLogic/homeroad/guide/BeginnerGuideNetMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IGuideTaskUI.h"
#include "GameLogic/homeroad/guide/BeginnerGuideDataMgr.h"

namespace LumoGame {

namespace {
constexpr int32_t kRewardWindowAdType = 9;
}  // namespace

void BeginnerGuideNetMgr::Init() {
  OnPush<net::CSNotifyNewGuidTaskCfg>(&BeginnerGuideNetMgr::OnTaskCfg);
  OnPush<net::CSNotifyNewGuidTaskData>(&BeginnerGuideNetMgr::OnTaskData);
}

void BeginnerGuideNetMgr::OnTaskCfg(const net::CSNotifyNewGuidTaskCfg& cfg) {
  BeginnerGuideDataMgr::Instance().UpdateNewGuideTaskCfg(cfg);
}

void BeginnerGuideNetMgr::OnTaskData(const net::CSNotifyNewGuidTaskData& data) {
  BeginnerGuideDataMgr::Instance().UpdateNewGuideTaskData(data);
}

void BeginnerGuideNetMgr::NewGuideTaskRewardReq(int32_t taskId) {
  Request<net::CSRecvNewGuideTaskAwardRes>(net::CSRecvNewGuideTaskAwardReq{.TaskID = taskId},
                                           {this, &BeginnerGuideNetMgr::OnRewardRes});
}

// Runs only for a reply without an error result; the request layer shows that one as a tip.
void BeginnerGuideNetMgr::OnRewardRes(const net::CSRecvNewGuideTaskAwardRes& res) {
  // The last task ends the chain: hiding the button also closes GuideTaskUI, which listens to the
  // same event, and the stored tasks are dropped.
  if (res.IsLast != 0) {
    GameEvent::Get<IGuideTaskUI>()->HideGuideTaskBtn(true);
    BeginnerGuideDataMgr::Instance().ClearTaskData();
  }
  GameEvent::Get<ICommUI>()->ShowGetRewardUI(res.BootyAwardList, false, false,
                                             static_cast<AdType>(kRewardWindowAdType));
}

void BeginnerGuideNetMgr::NewGuideTaskClickReq(uint8_t reserve) {
  auto pkg = ProtoUtil::BuildCSMsg(net::CSClickNewGuideTaskReq{.Reserve = reserve});
  // Sent by hand instead of through Request, because OnClickRes must also run for a reply that
  // carries an error result.
  GameClient::Instance().SendCSMsg(pkg, net::CSClickNewGuideTaskRes::kCmd,
                                   CSMsgDelegate(this, &BeginnerGuideNetMgr::OnClickRes), true);
}

// An answered click counts even with an error result, so the daily dot does not come back for this process.
void BeginnerGuideNetMgr::OnClickRes(int32_t result, net::CSPkg* msg) {
  auto* res = CheckedRecord<net::CSClickNewGuideTaskRes>(result, msg);
  if (res == nullptr) return;
  ShowResultError(res->Result);
  // Set before RefreshRed, so that listeners redrawing the dot already find the click recorded.
  BeginnerGuideDataMgr::Instance().SetClicked();
  GameEvent::Get<IGuideTaskUI>()->RefreshRed();
}

}  // namespace LumoGame
