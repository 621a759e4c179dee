#include "GameLogic/framework/session/GameClient.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "GameBase/transport/GameClient.h"
#include "GameBase/transport/HttpRequest.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/ZEventLogReport.h"
#include "GameLogic/framework/session/SentCommands.h"
#include "GameLogic/framework/ui/LogUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/net/Heartbeat.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

namespace {

constexpr int32_t kHeartBeatReq = net::CSHeatBeatReq::kCmd;
constexpr int32_t kHeartBeatRes = net::CSHeatBeatRes::kCmd;

int32_t Result(CSMsgResult result) { return static_cast<int32_t>(result); }

float Param(ResDef::FuncIdDef id) { return ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(id)); }

ICommUI* Comm() { return GameEvent::Get<ICommUI>(); }

// Response commands that show the wait window: all but the heartbeat's.
bool IsWaittingCmd(int32_t resCmd) { return resCmd != kHeartBeatRes; }

// An answer that comes after its time-out is still applied: the server may have done what was asked, and a paid
// request is never sent again; one that only leads on to a spend is dropped by its sender's choice. A heartbeat's miss
// is counted when it times out, and the account login's time-out belongs to the road of the connection.
bool HearsLateAnswer(int32_t reqCmd, int32_t resCmd) {
  return resCmd != kHeartBeatRes && reqCmd != GameClient::kActLoginCmd;
}

void ShowTip(ResDef::TextDefine id) {
  std::string tip = TextConfigMgr::Instance().GetText(id);
  UIManager::ShowTipMsg(tip);
}

}  // namespace

GameClient::GameClient() {
  m_connectWatcher = std::make_unique<ClientConnectWatcher>(*this);
  ApplyParams();
  CreateConnection();
  ZLogger::Warning("GameClient timeout: {0}", m_dispatcher.Timeout());
  m_logSinkId = engine::Log::Subscribe(engine::Log::Sink(this, &GameClient::LogHandler));
}

// Read again at each connection, so that a changed parameter holds from the next one. The table's values replace
// the starting ones only when positive: a missing miss limit would read as 0 and close the connection in every frame.
void GameClient::ApplyParams() {
  float duration = Param(ResDef::FuncIdDef::GameClientHeatBeatDurTime);
  int32_t retries = static_cast<int32_t>(Param(ResDef::FuncIdDef::GameClientHeatBeatRetryCount));
  if (duration > 0) m_heartBeatDurTime = duration;
  if (retries > 0) m_heatBeatTimeoutMaxCount = retries;
  float timeout = Param(ResDef::FuncIdDef::GameClientMsgTimeout);
  if (timeout > 0) m_dispatcher.SetTimeout(timeout);
}

// An exception in a developer build shows in the client error window. The engine keeps no stack trace, so the
// place is the callback named in the message.
void GameClient::LogHandler(engine::LogLevel level, std::string_view message) {
  static bool showing = false;
  if (level != engine::LogLevel::Exception || showing) return;
  showing = true;
  engine::Guarded("client error window", [&] { UIManager::ShowLogUI(LogUI::ErrorText(message, "")); });
  showing = false;
}

GameClient::~GameClient() { engine::Log::Unsubscribe(m_logSinkId); }

void GameClient::CreateConnection() {
  NetClientConfig config;
  config.m_sendBuffSize = kSendBuffSize;
  config.m_recvBuffSize = kRecvBuffSize;
  m_connect = ZGameClientFactory::CreateTcpClient(config);
  if (!m_connect) {
    ZLogger::Warning("no game client transport is installed");
    return;
  }
  m_connect->RegEventConnected({this, &GameClient::OnEventConnected});
  m_connect->RegEventConnectFail({this, &GameClient::OnEventConnectFail});
  m_connect->RegEventClosed({this, &GameClient::OnEventClosed});
  m_connect->RegEventRecvData({this, &GameClient::OnRecvData});
}

bool GameClient::Connect(const std::string& host, int32_t port, bool reconnect) {
  ApplyParams();
  m_lastNetErrCode = 0;
  m_lastHbTime = 0;
  m_heatBeatTimeoutNum = 0;
  m_ping = -1;
  m_hbEchoTime = -1;
  if (reconnect) {
    if (auto* comm = Comm()) {
      comm->ShowWaitUITip(kConnectWaitId, TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_TIPS_RECONNECTING));
    }
  } else {
    m_connectWatcher->Enable(false);
    if (auto* comm = Comm()) comm->ShowWaitUI(kConnectWaitId);
  }
  m_lastHost = host;
  m_lastPort = port;
  m_status = reconnect ? GameClientStatus::StatusReconnect : GameClientStatus::StatusInit;
  return m_connect && m_connect->Connect(host, port);
}

void GameClient::Reconnect() {
  if (m_lastHost.empty() || m_lastPort < 1) {
    UIManager::ShowTipMsg("Invalid reconnect param");
    ZLogger::Warning("Invalid reconnect param");
    return;
  }
  m_connectWatcher->OnReConnect();
  Connect(m_lastHost, m_lastPort, true);
}

// A connection's requests are answered on it alone: those given up on it hear nothing more.
void GameClient::Shutdown() {
  if (m_connect) m_connect->Close();
  m_status = GameClientStatus::StatusInit;
  m_dispatcher.ForgetLateAnswers();
}

void GameClient::OnRoleLogout() {
  ++m_roleGeneration;
  m_dispatcher.ForgetLateAnswers();
  m_lookUps.Clear();
}

void GameClient::Destroy() {
  if (m_connect) m_connect->Close();
}

void GameClient::SetEncryptKey(const std::string& key) {
  if (m_connect) m_connect->SetEncryptKey(key);
}

void GameClient::SetSimpleEncKey(uint32_t key) {
  if (m_connect) m_connect->SetSimpleEncKey(key);
}

bool GameClient::CanSend(int32_t cmd) const {
  return m_status == GameClientStatus::StatusEnter ||
         (m_status == GameClientStatus::StatusLogin && cmd == kActLoginCmd);
}

bool GameClient::IsStatusCanSendMsg(int32_t cmd) {
  if (CanSend(cmd)) return true;
  ShowTip(ResDef::TextDefine::ID_ERR_NETWORKD_DISCONNECT);
  return false;
}

bool GameClient::PackAndSend(const net::CSPkg& request) {
  m_sendBuff.clearUsedData();
  m_pbStack.clear();
  const PbTraceScope trace(m_pbStack);
  if (int error = request.pack(m_sendBuff); error != 0) {
    // The stack names the field that failed, never its value.
    ZLogger::Fatal("pkg encode failed, CmdId[{0}] Err[{1}] Stack[{2}]", request.Head.Cmd, error,
                   m_pbStack.TrackStack());
    return false;
  }
  if (ForceShowLog && request.Head.Cmd != kHeartBeatReq && request.Head.Cmd != kHeartBeatRes) {
    // The records print nothing, so no field of a request (a login key among them) reaches the log.
    ZLogger::Warning("[c-s] CmdId[{0}]\n{1}", request.Head.Cmd, "");
  }
  if (!m_connect || !m_connect->SendCsMsg(m_sendBuff, false)) return false;
  m_sentEchoes[request.Head.Echo % m_sentEchoes.size()] = request.Head.Echo;
  SentCommands::Record(request.Head.Echo, request.Head.Cmd);
  return true;
}

bool GameClient::SendCSMsg(const net::CSPkg& request) {
  std::optional<WindowLookUps::LookUp> lookUp = LookUpOf(request, 0, {}, false, LateAnswer::Apply);
  if (!IsStatusCanSendMsg(request.Head.Cmd)) {
    if (lookUp) m_lookUps.Keep(std::move(*lookUp));
    return false;
  }
  return PackAndSend(request);
}

bool GameClient::SendCSMsg(const net::CSPkg& request, int32_t resCmd, CSMsgDelegate resHandler, bool needShowWaitUI,
                           LateAnswer late) {
  std::optional<WindowLookUps::LookUp> lookUp = LookUpOf(request, resCmd, resHandler, needShowWaitUI, late);
  return SendAnswered(request, resCmd, std::move(resHandler), needShowWaitUI, late, std::move(lookUp));
}

bool GameClient::SendAnswered(const net::CSPkg& request, int32_t resCmd, CSMsgDelegate resHandler, bool needShowWaitUI,
                              LateAnswer late, std::optional<WindowLookUps::LookUp> lookUp) {
  if (late == LateAnswer::Drop && AppliesLateAnswer()) {
    ZLogger::Warning("a late answer starts no spend: cmd {0} is not sent", request.Head.Cmd);
    return false;
  }
  if (!IsStatusCanSendMsg(request.Head.Cmd)) {
    if (lookUp) m_lookUps.Keep(std::move(*lookUp));
    return false;
  }
  bool sent = false;
  try {
    sent = PackAndSend(request);
  } catch (const ZFatalError&) {
    // The failure is told to the handlers below; the fatal line is already logged.
  }
  if (!sent) {
    resHandler(Result(CSMsgResult::InternalError), nullptr);
    m_dispatcher.NotifyCmdError(resCmd, Result(CSMsgResult::InternalError));
    return false;
  }
  if (!resHandler) {
    return true;
  }
  if (lookUp) resHandler = KeptUntilAnswered(std::move(*lookUp));
  uint32_t echo = request.Head.Echo;
  const bool hearsLate = late == LateAnswer::Apply && HearsLateAnswer(request.Head.Cmd, resCmd);
  m_dispatcher.RegSeqHandle(echo, resCmd, std::move(resHandler), hearsLate);
  if (needShowWaitUI && echo != 0 && IsWaittingCmd(resCmd)) {
    if (auto* comm = Comm()) comm->ShowWaitUI(echo);
  }
  return true;
}

// Neither the session's own requests nor one whose answer leads on to a spend is ever asked again by itself.
std::optional<WindowLookUps::LookUp> GameClient::LookUpOf(const net::CSPkg& request, int32_t resCmd,
                                                          const CSMsgDelegate& handler, bool needShowWaitUI,
                                                          LateAnswer late) {
  const int32_t cmd = request.Head.Cmd;
  if (late != LateAnswer::Apply || cmd == kActLoginCmd || cmd == kHeartBeatReq) return std::nullopt;
  return WindowLookUps::Of(request, resCmd, handler, needShowWaitUI);
}

// A look-up given up is kept to be asked again if its connection goes before the late answer comes; any answer
// ends that.
CSMsgDelegate GameClient::KeptUntilAnswered(WindowLookUps::LookUp lookUp) {
  return CSMsgDelegate(this, [this, lookUp = std::move(lookUp)](int32_t result, net::CSPkg* msg) {
    if (result == Result(CSMsgResult::MsgTimeOut)) {
      m_lookUps.Keep(lookUp);
    } else {
      m_lookUps.Forget(lookUp);
    }
    lookUp.handler(result, msg);
  });
}

void GameClient::AskAgainForWindows() {
  for (WindowLookUps::LookUp& lookUp : m_lookUps.TakeStanding()) {
    const net::CSPkg request = WindowLookUps::Rebuild(lookUp);
    ZLogger::Warning("a window asks again what it found no connection for: cmd {0}", lookUp.cmd);
    if (lookUp.resCmd == 0) {
      if (!IsStatusCanSendMsg(lookUp.cmd)) {
        m_lookUps.Keep(std::move(lookUp));
        continue;
      }
      PackAndSend(request);
      continue;
    }
    const int32_t resCmd = lookUp.resCmd;
    const bool showWait = lookUp.showWait;
    CSMsgDelegate handler = lookUp.handler;
    SendAnswered(request, resCmd, std::move(handler), showWait, LateAnswer::Apply, std::move(lookUp));
  }
}

void GameClient::OnUpdate() {
  m_dispatcher.Update();
  TickHeartBeat();
  if (m_heatBeatTimeoutNum >= m_heatBeatTimeoutMaxCount) {
    Shutdown();
    m_heatBeatTimeoutNum = 0;
    m_status = GameClientStatus::StatusClose;
  }
  m_connectWatcher->Update();
}

void GameClient::TickHeartBeat() {
  if (m_status != GameClientStatus::StatusEnter) {
    return;
  }
  float now = GameTime::unscaledTime;
  if (now > m_lastHbTime + m_heartBeatDurTime) {
    m_lastHbTime = now;
    auto request = ProtoUtil::BuildCSMsg(net::CSHeatBeatReq{.HeatEchoTime = now});
    m_hbEchoTime = now;
    m_hbSentAt = engine::Time::RealtimeSinceStartup();
    SendCSMsg(request, kHeartBeatRes, {this, &GameClient::HandleHeatBeatRes}, true);
  }
}

void GameClient::HandleHeatBeatRes(int32_t result, net::CSPkg* msg) {
  if (result == Result(CSMsgResult::NoError) && msg != nullptr) {
    const auto* res = msg->Body.Get<net::CSHeatBeatRes>();
    if (res == nullptr) return;
    m_ping = HeartBeatRoundTrip(res->HeatEchoTime);
    m_heatBeatTimeoutNum = 0;
    if (BaseConfigInfo::localAreaType == LocalAreaType::TW) ReportHeartBeat(res->ClientIp);
    ++m_currentHeartBeatCount;
  } else if (result == Result(CSMsgResult::MsgTimeOut)) {
    ++m_heatBeatTimeoutNum;
    ZLogger::Warning("heat beat timeout: {0}", m_heatBeatTimeoutNum);
  } else if (result == Result(CSMsgResult::InternalError)) {
    // Not sent: a connection that takes no heartbeat is silent to the server, which cuts it, while the game would
    // play on as if connected. It counts as a miss, so that the session gives it up and reconnects by itself.
    ++m_heatBeatTimeoutNum;
    ZLogger::Warning("heat beat not sent: {0}", m_heatBeatTimeoutNum);
  }
}

// The frame time that a heartbeat carries is that of its frame's start and stands still until the next frame, so
// the difference of two frame times counts whole frames: the time before the send and the wait for the frame that
// reads the answer. The last heartbeat's round trip is taken on the real clock, from the moment it left; an answer
// to an earlier one, come after its time-out, has only the frame times.
int32_t GameClient::HeartBeatRoundTrip(float echoTime) const {
  const double seconds = echoTime == m_hbEchoTime ? engine::Time::RealtimeSinceStartup() - m_hbSentAt
                                                  : static_cast<double>(GameTime::unscaledTime - echoTime);
  return static_cast<int32_t>(std::max(0.0, seconds) * 1000);
}

void GameClient::ReportHeartBeat(const std::string& clientIp) {
  if (m_clientIP.empty() && !clientIp.empty()) {
    m_clientIP = clientIp;
    ZEventLogReport::SetClientIP(m_clientIP);
  }
  if (m_currentHeartBeatCount != 3) return;
  const auto* account = DataCenterSys::Instance().AuthMgr().CurrAuthAccount();
  ReportParams params;
  params["client_ip"] = clientIp;
  params["ping_time"] = std::to_string(m_ping);
  params["uin"] = std::to_string(account ? account->uin : 0);
  ZEventLogReport::HeartBeat(params);
}

void GameClient::OnEventConnected() {
  if (auto* comm = Comm()) comm->FinWaitUI(kConnectWaitId);
  bool isReconnect = m_status == GameClientStatus::StatusReconnect;
  m_status = GameClientStatus::StatusLogin;
  const auto* account = DataCenterSys::Instance().AuthMgr().CurrAuthAccount();
  ZEventLogReport::StartEnterServer(account ? account->uin : 0);
  DataCenterSys::Instance().OnServerConnected(isReconnect);
}

void GameClient::OnEventConnectFail(int errCode, const std::string& /*err*/) {
  ShowTip(ResDef::TextDefine::ID_TIPS_LOGIN_SVR_FAILED);
  if (auto* comm = Comm()) comm->FinWaitUI(kConnectWaitId);
  m_status = GameClientStatus::StatusClose;
  m_lastNetErrCode = errCode;
}

// A connection lost while its account login was still unanswered (the server closed it, or a frame failed its
// checks) is a connection that failed: the player is told so, and the client tries again as after a lost
// connection. A second report of the same close (the transport's own, after a bad frame) changes nothing.
void GameClient::OnEventClosed(int errCode, const std::string& /*err*/) {
  if (m_status == GameClientStatus::StatusClose) return;
  const bool loggingIn = m_status == GameClientStatus::StatusLogin;
  ShowTip(loggingIn ? ResDef::TextDefine::ID_TIPS_LOGIN_SVR_FAILED : ResDef::TextDefine::ID_TIPS_CONNECTED_CLOSE);
  if (auto* comm = Comm()) comm->FinWaitUI(0);
  m_status = GameClientStatus::StatusClose;
  m_lastNetErrCode = errCode;
  m_dispatcher.ForgetLateAnswers();
  if (loggingIn) m_connectWatcher->Enable(true);
}

bool GameClient::OnRecvData(PbReadBuf& buffer) {
  int32_t position = buffer.getUsedSize();
  int32_t left = buffer.getLeftSize();
  if (m_csMiniPkgHead.unpack(buffer) != 0) {
    ZLogger::Fatal("unpack proto head failed, pkg len: {0}", left);
    return false;
  }
  m_heatBeatTimeoutNum = 0;
  buffer.setUsedSize(position);
  if (m_csMiniPkgHead.Magic == net::CSMiniPkgHead::kMagic) {
    if (auto* mini = ProtoUtil::UnpackCSMiniMsg(buffer)) {
      m_dispatcher.NotifyMiniMsg(*mini);
    }
  } else if (m_csMiniPkgHead.Magic == net::CSPkgHead::kMagic) {
    if (auto* pkg = ProtoUtil::UnpackCSMsg(buffer)) {
      const uint32_t echo = pkg->Head.Echo;
      if (echo != 0 && m_sentEchoes[echo % m_sentEchoes.size()] != echo) {
        ZLogger::Warning("an answer to no request sent is dropped: cmd {0}, echo {1}", pkg->Head.Cmd, echo);
        return true;
      }
      m_dispatcher.NotifyMsg(*pkg);
    }
  } else {
    ZLogger::Fatal("unpack proto failed, invalid magic {0}", m_csMiniPkgHead.Magic);
    return false;
  }
  return true;
}

int32_t GameClient::GetNetworkType() {
  // A desktop reaches the internet through its local network.
  return static_cast<int32_t>(CSNetworkType::CSNETWORK_WIFI);
}

}  // namespace LumoGame
