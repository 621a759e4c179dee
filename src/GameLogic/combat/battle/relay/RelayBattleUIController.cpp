/*
 * Shows the player what the relay client is doing, with one small controller for each state that
 * needs a window. When the relay manager raises UpdateRelayUI, the client's state is mapped to a
 * desired status; a change leaves the old controller and enters the new one, and otherwise the
 * current one is updated. Idle has no controller, so normal play shows nothing. RegUIMessage must
 * run before events can arrive, and the manager's Reset event brings everything back to idle.
 */
#include "GameLogic/combat/battle/relay/RelayBattleUIController.h"

#include "BattleCore/kernel/BattleTypes.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/relay/RelayBattleMgr.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IRelayBattleUI.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using BattleCore::BattleClient;
using BattleCore::BattleClientStatus;
using ResDef::TextDefine;
using Status = RelayBattleUICtrlStatus;

namespace {

// The relay manager's connect wait uses the same id, so FinWait ends whichever wait is shown under
// it.
constexpr uint32_t kWaitId = RelayBattleMgr::kRelayWaitId;

ICommUI* Comm() { return GameEvent::Get<ICommUI>(); }
std::string Text(TextDefine id) { return TextConfigMgr::Instance().GetText(id); }

void ShowWaitTip(TextDefine tip) {
  if (auto* comm = Comm()) comm->ShowWaitUITip(kWaitId, Text(tip));
}
void FinWait() {
  if (auto* comm = Comm()) comm->FinWaitUI(kWaitId);
}

}  // namespace

// ---- the per-state controllers

void RelayBattleUIWaitOtherReady::OnEnter(const BattleClient&) {
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowWaitOtherUI(true);
}
void RelayBattleUIWaitOtherReady::OnLeave() {
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowWaitOtherUI(false);
}

void RelayBattleUITraceReady::OnEnter(const BattleClient& client) {
  m_client = &client;
  // Progress is counted from the frame at which catching up began, so the bar starts at zero even
  // late in a battle.
  m_startRunFrame = client.ClientRunFrameId();
  if (auto* comm = Comm()) {
    // ICommUI is looked up again inside, because the callback may run later than this call.
    comm->ShowLoadingUI({this, [] {
                           if (auto* loaded = Comm()) loaded->UpdateLoadingUITips(Text(TextDefine::LabelId21180070));
                         }});
  }
}
void RelayBattleUITraceReady::Update() {
  if (!m_client) return;
  const uint32_t run = m_client->ClientRunFrameId();
  const uint32_t server = m_client->SvrRunFrameId();
  // Starting at frame 100, with the client at 130 and the server at 200, this gives 30 of 100. The
  // counters are unsigned, so without the comparison a value below the start would wrap to a huge
  // number. The total grows as the server runs on.
  const uint32_t done = run > m_startRunFrame ? run - m_startRunFrame : 0;
  const uint32_t total = server > m_startRunFrame ? server - m_startRunFrame : 0;
  if (auto* comm = Comm()) comm->UpdateLoadingUIProgress(done, total);
}
void RelayBattleUITraceReady::OnLeave() {
  // An Update after leaving then returns at once instead of reading a client that may be gone.
  m_client = nullptr;
  if (auto* comm = Comm()) comm->CloseLoadingUI();
}

void RelayBattleUIOffline::OnEnter(const BattleClient& client) {
  // The retry readies the very client shown; the manager keeps it alive while this state holds.
  m_client = const_cast<BattleClient*>(&client);
  ButtonTipTitleConfirmUIParam param(Text(TextDefine::ID_LABEL_RELAY_OFFLINE), "");
  param.m_btnNum = 2;
  // The action is copied into the button, so giving up does not depend on this controller still
  // existing.
  param.SetButtonInfo(0, Text(TextDefine::ID_LABEL_COMM_CANCEL), "", [giveUp = m_giveUp] { giveUp(); });
  // Retry needs the controller itself, so the reference is tested when the button is pressed.
  param.SetButtonInfo(1, Text(TextDefine::ID_LABEL_COMM_CONFIRM), "", [ref = lumo::Ref(this)] {
    if (ref) ref->Retry();
  });
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}
void RelayBattleUIOffline::Retry() {
  // The client may have come back, or this state may have been left, between showing the window
  // and the press. The retry is then dropped.
  if (m_client && m_client->IsOfflined()) m_client->TryReReadyFromOffline();
}
void RelayBattleUIOffline::OnLeave() {
  // The state can end without a press, for example when the client reconnects, and the question
  // must not stay on screen.
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->CloseTipTitleConfirmUI();
  m_client = nullptr;
}

void RelayBattleUIOfflineAutoConnect::OnEnter(const BattleClient&) {
  ShowWaitTip(TextDefine::ID_LABEL_RELAY_OFFLINE_AUTOCONNECT);
}
void RelayBattleUIOfflineAutoConnect::OnLeave() { FinWait(); }

void RelayBattleUITryReady::OnEnter(const BattleClient&) { ShowWaitTip(TextDefine::ID_LABEL_RELAY_TRY_READY); }
void RelayBattleUITryReady::OnLeave() { FinWait(); }

// The only choice here is to confirm, which runs the give-up action.
void RelayBattleUIFinish::OnEnter(const BattleClient&) {
  ButtonTipTitleConfirmUIParam param(Text(TextDefine::ID_LABEL_RELAY_BATTLE_FINISH), "");
  param.SetButtonInfo(0, Text(TextDefine::ID_LABEL_COMM_CONFIRM), "", [giveUp = m_giveUp] { giveUp(); });
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}
void RelayBattleUIFinish::OnLeave() { FinWait(); }

// ---- the controller

RelayBattleUIController::RelayBattleUIController(RelayGiveUpAction giveUp) : m_giveUp(std::move(giveUp)) {
  // Without a given action, giving up stops the battle with the player's give-up reason. This has
  // to be settled before RegUIMessage, which copies the action into the offline and finish
  // controllers.
  if (!m_giveUp) {
    m_giveUp = [] {
      BattleSys::Instance().StopBattle(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_Player_GiveUp));
    };
  }
}

void RelayBattleUIController::RegUIMessage() {
  m_registerCtrl[static_cast<size_t>(Status::RelayWaitOtherReady)] = std::make_unique<RelayBattleUIWaitOtherReady>();
  m_registerCtrl[static_cast<size_t>(Status::RelayTraceReady)] = std::make_unique<RelayBattleUITraceReady>();
  m_registerCtrl[static_cast<size_t>(Status::RelayOffline)] = std::make_unique<RelayBattleUIOffline>(m_giveUp);
  m_registerCtrl[static_cast<size_t>(Status::RelayOfflineAutoConnect)] =
      std::make_unique<RelayBattleUIOfflineAutoConnect>();
  m_registerCtrl[static_cast<size_t>(Status::RelayTryReady)] = std::make_unique<RelayBattleUITryReady>();
  m_registerCtrl[static_cast<size_t>(Status::RelayBattleFinish)] = std::make_unique<RelayBattleUIFinish>(m_giveUp);
  // The listeners are added after the controllers, so the first event already finds them in place.
  AddEventListener(IRelayBattleUI_Event::UpdateRelayUI, this, &RelayBattleUIController::OnUpdateRelayUI);
  AddEventListener(IRelayBattleUI_Event::Reset, this, &RelayBattleUIController::OnReset);
  m_registered = true;
}

RelayBattleUIController::~RelayBattleUIController() {
  // Listeners exist only after RegUIMessage, so an unregistered controller has nothing to remove.
  if (!m_registered) return;
  RemoveEventListener(IRelayBattleUI_Event::UpdateRelayUI, this, &RelayBattleUIController::OnUpdateRelayUI);
  RemoveEventListener(IRelayBattleUI_Event::Reset, this, &RelayBattleUIController::OnReset);
}

// The first match wins, so the order is part of the meaning. Running battle frames hides all relay
// windows. A client that is offline but reconnecting by itself gets the wait tip, and the retry
// question comes only when none of the earlier tests hold. A state that no test covers counts as
// idle.
RelayBattleUICtrlStatus RelayBattleUIController::GetDesiredStatus(const BattleClient& client) {
  if (client.Status() == BattleClientStatus::StatusBattle) return Status::RelayUiIdle;
  if (client.IsOfflineAndAutoConnecting()) return Status::RelayOfflineAutoConnect;
  if (client.IsWaitOtherReady()) return Status::RelayWaitOtherReady;
  if (client.IsFirstTryReady()) return Status::RelayTryReady;
  if (client.IsTraceReady()) return Status::RelayTraceReady;
  if (client.IsOfflined()) return Status::RelayOffline;
  if (client.Status() == BattleClientStatus::StatusFinish) return Status::RelayBattleFinish;
  return Status::RelayUiIdle;
}

void RelayBattleUIController::OnUpdateRelayUI(const BattleClient& client) {
  const Status desired = GetDesiredStatus(client);
  if (desired != m_currStatus) {
    // The frame of a switch only enters the new controller; its first Update comes with the next
    // event that finds the status unchanged.
    SwitchStatus(desired, client);
    return;
  }
  if (m_currCtrl) m_currCtrl->Update();
}

void RelayBattleUIController::SwitchStatus(Status status, const BattleClient& client) {
  if (status == m_currStatus) return;
  // Leaving must come before entering, because some controllers share one wait id. From
  // auto-connect to try-ready, the other order would show the new tip and then end it with the old
  // controller's FinWait.
  if (m_currCtrl) m_currCtrl->OnLeave();
  m_currCtrl = nullptr;
  m_currStatus = status;
  // Idle gives null here, as RegUIMessage fills no slot for it.
  m_currCtrl = m_registerCtrl[static_cast<size_t>(status)].get();
  if (m_currCtrl) m_currCtrl->OnEnter(client);
}

// SwitchStatus needs a client and none comes with this event, so the way to idle is written out.
// With the status back at idle, the next battle's first non-idle state counts as a change and
// enters its controller anew.
void RelayBattleUIController::OnReset() {
  if (m_currCtrl) m_currCtrl->OnLeave();
  m_currCtrl = nullptr;
  m_currStatus = Status::RelayUiIdle;
}

}  // namespace LumoGame
