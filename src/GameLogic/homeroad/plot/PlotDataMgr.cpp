#include "GameLogic/homeroad/plot/PlotDataMgr.h"

#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/foundation/audio/AudioMgr.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

bool PlotDataMgr::OnInit() {
  GameClient::Instance().RegCmdHandle(net::CSStartLevelRes::kCmd,
                                      CSMsgDelegate(this, &PlotDataMgr::OnStartLevelAnswer));
  return true;
}

void PlotDataMgr::OnRoleLogout() { m_waitStartAnswer = false; }

// A start sent on a connection that is lost before its answer is never answered, since the answer would come on that
// connection alone (a stalled server is given up by the heartbeats): the player is led home, as for a start that
// could not be sent, and finds home there once the connection is back.
void PlotDataMgr::OnUpdate() {
  if (m_waitStartAnswer && !GameClient::Instance().IsEntered()) LeadHome();
}

void PlotDataMgr::StartEnterPlot() {
  if (!IsNewRoleNeedWatchPlot) return;
  if (auto* comm = GameEvent::Get<ICommUI>()) {
    comm->OnLoadFinish();
    comm->ShowAsyncPlotUI();
  }
}

void PlotDataMgr::EnterLevel() {
  if (PvpSys::Instance().IsMatching()) {
    UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_PVP_MATCHING_TIP);
    return;
  }
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundClickBattleStart);
  auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  save.LastSelectLevelID = kFirstLevelId;
  save.LastSelectDifficult = kFirstLevelDifficult;
  save.Save();
  m_waitStartAnswer = true;
  if (!LevelNetMsgMgr::Instance().StartLevelReq(kFirstLevelId, kFirstLevelDifficult)) LeadHome();
}

// The plot's window is gone by the time the start is answered: a refused start would leave the player before an
// empty screen, so the home screen opens instead. The error tip is the level manager's.
void PlotDataMgr::OnStartLevelAnswer(int32_t result, net::CSPkg* msg) {
  if (!m_waitStartAnswer) return;
  const auto* res = msg != nullptr ? msg->Body.Get<net::CSStartLevelRes>() : nullptr;
  if (result == 0 && res != nullptr && res->Result.Ret == 0) {
    m_waitStartAnswer = false;
    return;
  }
  LeadHome();
}

// A start that could not be sent, with no connection, is never answered: it leads home as a refused one does, and
// the session's tip says why.
void PlotDataMgr::LeadHome() {
  m_waitStartAnswer = false;
  auto* comm = GameEvent::Get<ICommUI>();
  if (comm == nullptr) return;
  comm->ShowGameMainUI({this, [] {
                          if (auto* ui = GameEvent::Get<ICommUI>()) ui->OnLoadFinish();
                        }});
}

}  // namespace LumoGame
