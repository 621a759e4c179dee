/*
 * Drives one relay battle from connecting to reset. StartRelayLevel clears the last battle,
 * creates a client and connects; the client's events then either enter the level through the
 * session or show an error whose button cancels the battle. Status gates the work: frames are
 * pumped only while logging in or logged in. The manager owns the client and the frame queue and
 * lends raw pointers to both, so Reset retires them instead of freeing them at once.
 */
#include "GameLogic/combat/battle/relay/RelayBattleMgr.h"

#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IRelayBattleUI.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using BattleCore::BattleClient;
using BattleCore::ClientSocketEventType;
using ResDef::TextDefine;

namespace {

ICommUI* Comm() { return GameEvent::Get<ICommUI>(); }

}  // namespace

// Only a live client needs this; a retired one was already destroyed in Reset.
RelayBattleMgr::~RelayBattleMgr() {
  if (m_client) m_client->Destroy();
}

bool RelayBattleMgr::StartRelayLevel(uint32_t battleSeq, uint32_t levelID, const BattleParam& battleParam,
                                     bool isAutoFinish, const std::string& host, int32_t port, uint32_t roomId,
                                     uint32_t roomSeq) {
  // This must come first: it empties m_client, which CreateClient asserts, and zeroes the sequence
  // number that is set below.
  Reset();
  BattleClient& client = CreateClient();
  m_relayBattleSeq = battleSeq;
  m_levelID = levelID;
  m_battleParam = battleParam;
  m_isAutoFinish = isAutoFinish;
  m_relaySource = std::make_unique<BattleCore::RelayFrameDataSet>();
  if (!client.Connect(kSyncMinDurTime, m_relaySource.get(), host, port, roomId, roomSeq, m_session.RelayRoleId(),
                      kConnectTimeout)) {
    ZLogger::Warning("[Relay]cannot connect to relay {0}:{1}", host, port);
    return false;
  }
  if (auto* comm = Comm()) comm->ShowWaitUI(kRelayWaitId);
  // From here Update pumps the client, and OnClientConnected accepts the connect event, which it
  // ignores in other states.
  Status = RelayBattleStatus::StatusLogining;
  return true;
}

BattleClient& RelayBattleMgr::CreateClient() {
  ZLogger::Assert(m_client == nullptr, "a relay client is still alive");
  m_client = std::make_unique<BattleClient>();
  // The handler captures this, which is sound because the manager owns the client and cannot be
  // copied or moved.
  m_client->RegEventHandle([this](ClientSocketEventType type, int32_t code) { OnClientEventHandle(type, code); });
  return *m_client;
}

void RelayBattleMgr::OnClientEventHandle(ClientSocketEventType eventType, int32_t errCode) {
  switch (eventType) {
    case ClientSocketEventType::EventConnected:
      OnClientConnected();
      break;
    case ClientSocketEventType::EventConnectFail:
      // The error status takes the manager out of IsInRelayBattle, so the client is no longer
      // pumped while the message waits for its button.
      Status = RelayBattleStatus::StatusLoadingErr;
      OnClientConnectFailed(errCode);
      break;
    case ClientSocketEventType::EventConnectTimeout:
      Status = RelayBattleStatus::StatusLoadingErr;
      // A timeout shows its own text and ignores the event's code, while a failed connect uses its
      // code as the text id.
      OnClientConnectFailed(static_cast<int32_t>(TextDefine::ID_ERROR_RELAY_CONNECT_TIMEOUT));
      break;
    default:
      break;
  }
}

void RelayBattleMgr::OnClientConnectFailed(int32_t errCode) {
  if (auto* comm = Comm()) comm->FinWaitUI(kRelayWaitId);
  ButtonTipTitleConfirmUIParam param(TextConfigMgr::Instance().GetText(errCode), "");
  param.SetButtonInfo(0, TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_COMM_CONFIRM), "",
                      [this] { CancelRelayBattle(); });
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

void RelayBattleMgr::OnClientConnected() {
  if (!m_client) {
    ZLogger::Assert(false, "relay connected without a client");
    return;
  }
  if (auto* comm = Comm()) comm->FinWaitUI(kRelayWaitId);
  // A connect event in another state, such as a second one after login, must not enter the level
  // again.
  if (Status != RelayBattleStatus::StatusLogining) return;
  Status = RelayBattleStatus::StatusLogined;
  auto param = std::make_shared<RelayBattleStartParam>();
  // These pointers are only lent; ownership stays with the manager.
  param->m_client = m_client.get();
  param->m_relaySource = m_relaySource.get();
  param->m_slowMode = m_client->SlowMode();
  m_session.EnterLevelFromRelay(m_relayBattleSeq, m_levelID, m_battleParam, m_isAutoFinish, std::move(param));
}

void RelayBattleMgr::CancelRelayBattle() {
  // The session is told before Reset, which zeroes the sequence number passed here.
  m_session.CancelLevelByRelay(m_relayBattleSeq);
  Reset();
}

// Frees what the previous reset retired, then retires the current pair. Battle A's client is thus
// closed by the reset that ends A and freed by the next one, at the latest when battle B starts.
// This also keeps the client's memory valid when a reset comes from its own event handler during
// Update.
void RelayBattleMgr::Reset() {
  m_retiredClient.reset();
  m_retiredSource.reset();
  if (m_client) {
    m_client->Close();
    m_client->Destroy();
    m_retiredClient = std::move(m_client);
  }
  m_retiredSource = std::move(m_relaySource);
  Status = RelayBattleStatus::StatusInit;
  m_relayBattleSeq = 0;
  if (auto* ui = GameEvent::Get<IRelayBattleUI>()) ui->Reset();
}

void RelayBattleMgr::Update() {
  // Once the session waits for its exit, pumping stops, though Status may still say logged in.
  if (m_session.IsWaitingExitHome() || !IsInRelayBattle() || !m_client) return;
  m_client->Update();
  // The client's handler may have reset the manager while it was pumped.
  if (!m_client) return;
  if (auto* ui = GameEvent::Get<IRelayBattleUI>()) ui->UpdateRelayUI(*m_client);
}

void RelayBattleMgr::OnLateUpdate() {
  // Unlike Update, this does not ask whether the session is waiting for its exit.
  if (IsInRelayBattle() && m_client) m_client->LateUpdate();
}

}  // namespace LumoGame
