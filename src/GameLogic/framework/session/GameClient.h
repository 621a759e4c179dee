#pragma once

// The client's one session with the game server: it owns the connection, the response matcher and the reconnect
// watcher, admits requests by the state of the session, packs them, decodes what arrives, and keeps the session
// alive with heartbeats.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/core/Log.h"
#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/session/ClientConnectWatcher.h"
#include "GameLogic/framework/session/MsgDispatcher.h"
#include "GameLogic/framework/session/ProtoUtil.h"
#include "GameLogic/framework/session/WindowLookUps.h"
#include "Support/Ref.h"
#include "ZavProtoBase/PbStack.h"

class ZClientConnection;

namespace LumoGame {

enum class GameClientStatus : int32_t {
  StatusInit = 0,
  StatusReconnect = 1,
  StatusClose = 2,
  StatusLogin = 3,  // only the account login may be sent
  StatusEnter = 4,
};

// What becomes of an answer that comes after its request's time-out, which told the player it failed.
enum class LateAnswer {
  Apply,  // the server may have done what was asked: the handler runs with the answer
  Drop,   // the answer only leads on to a spend or a charge, which the player starts again: it is dropped
};

enum class CSNetworkType : int32_t { CSNETWORK_UNKNOWN = 0, CSNETWORK_WIFI = 1, CSNETWORK_3G = 2 };

class GameClient : public Singleton<GameClient>, public lumo::Tracked {
 public:
  static constexpr int32_t kSendBuffSize = 307200;
  static constexpr int32_t kRecvBuffSize = 512000;
  static constexpr int32_t kActLoginCmd = 2001;
  static constexpr uint32_t kConnectWaitId = 1000002;

  GameClient();
  ~GameClient() override;

  bool Connect(const std::string& host, int32_t port, bool reconnect);
  void Reconnect();
  void Shutdown();
  void Destroy();
  void SetWatchReconnect(bool needWatch) { m_connectWatcher->Enable(needWatch); }
  void SetEncryptKey(const std::string& key);
  void SetSimpleEncKey(uint32_t key);

  bool IsStatusCanSendMsg(int32_t cmd);
  // Sends with nothing waiting for the answer. What a window asks as it opens and finds no connection for is asked
  // again once the session is back, if the window still stands (`WindowLookUps`), as is one of those given up on a
  // connection that was then lost.
  bool SendCSMsg(const net::CSPkg& request);
  // A request whose answer leads on to a spend (`LateAnswer::Drop`) is refused, without a tip, while a late
  // answer is applied: that chain starts from a request the player was told had failed.
  bool SendCSMsg(const net::CSPkg& request, int32_t resCmd, CSMsgDelegate resHandler, bool needShowWaitUI,
                 LateAnswer late = LateAnswer::Apply);
  // True while the handler of an answer that came after its time-out runs.
  bool AppliesLateAnswer() const { return m_dispatcher.AppliesLateAnswer(); }
  // The session is back for the same role (the connection resumed, or the role logged in anew): the windows that
  // still stand ask again what they found no connection for.
  void AskAgainForWindows();
  const WindowLookUps& LookUps() const { return m_lookUps; }

  void RegCmdHandle(int32_t cmd, CSMsgDelegate handler) { m_dispatcher.RegCmdHandle(cmd, std::move(handler)); }
  void RmvCmdHandle(int32_t cmd, const CSMsgDelegate& handler) { m_dispatcher.RmvCmdHandle(cmd, handler); }

  void OnUpdate();

  GameClientStatus Status() const { return m_status; }
  void SetStatus(GameClientStatus status) { m_status = status; }
  bool IsEntered() const { return m_status == GameClientStatus::StatusEnter; }
  int32_t LastNetErrCode() const { return m_lastNetErrCode; }
  int32_t Ping() const { return m_ping; }
  float HeartBeatDurTime() const { return m_heartBeatDurTime; }
  int32_t HeatBeatTimeoutMaxCount() const { return m_heatBeatTimeoutMaxCount; }
  const std::string& ClientIP() const { return m_clientIP; }
  MsgDispatcher& Dispatcher() { return m_dispatcher; }
  ClientConnectWatcher& Watcher() { return *m_connectWatcher; }
  static int32_t GetNetworkType();

  // Grows at every role logout, so that a reply to a request of the logged-out role can be told apart.
  uint32_t RoleGeneration() const { return m_roleGeneration; }
  void OnRoleLogout();

  static inline bool ForceShowLog = false;

 private:
  void LogHandler(engine::LogLevel level, std::string_view message);
  // The heartbeat's interval and miss limit and the answers' time-out, from the global parameters.
  void ApplyParams();
  void CreateConnection();
  bool PackAndSend(const net::CSPkg& request);
  bool SendAnswered(const net::CSPkg& request, int32_t resCmd, CSMsgDelegate resHandler, bool needShowWaitUI,
                    LateAnswer late, std::optional<WindowLookUps::LookUp> lookUp);
  // True when the session takes the command now; shows nothing.
  bool CanSend(int32_t cmd) const;
  std::optional<WindowLookUps::LookUp> LookUpOf(const net::CSPkg& request, int32_t resCmd, const CSMsgDelegate& handler,
                                                bool needShowWaitUI, LateAnswer late);
  CSMsgDelegate KeptUntilAnswered(WindowLookUps::LookUp lookUp);
  void TickHeartBeat();
  void HandleHeatBeatRes(int32_t result, net::CSPkg* msg);
  // The round trip, in whole milliseconds, of the heartbeat whose echo came back.
  int32_t HeartBeatRoundTrip(float echoTime) const;
  // The TW area keeps the first address the server saw and reports the fourth answered heartbeat.
  void ReportHeartBeat(const std::string& clientIp);
  void OnEventConnected();
  void OnEventConnectFail(int errCode, const std::string& err);
  void OnEventClosed(int errCode, const std::string& err);
  bool OnRecvData(PbReadBuf& buffer);

  std::unique_ptr<ZClientConnection> m_connect;
  GameClientStatus m_status = GameClientStatus::StatusInit;
  PbWriteBuf m_sendBuff{kSendBuffSize};
  PbStack m_pbStack;  // the field path of a request that failed to pack, for its log line
  MsgDispatcher m_dispatcher;
  WindowLookUps m_lookUps;
  // The echo numbers of the last requests sent, by echo modulo their count: an answer (a package with an echo)
  // to none of them answers nothing and is dropped.
  std::array<uint32_t, MsgDispatcher::kSlotCount> m_sentEchoes{};
  net::CSMiniPkgHead m_csMiniPkgHead;
  int32_t m_lastNetErrCode = 0;
  float m_lastHbTime = 0;
  float m_heartBeatDurTime = 5;
  int32_t m_heatBeatTimeoutMaxCount = 2;
  int32_t m_heatBeatTimeoutNum = 0;
  int32_t m_ping = -1;
  // The last heartbeat sent: the frame time it carries and the real time it left at.
  float m_hbEchoTime = -1;
  double m_hbSentAt = 0;
  std::string m_clientIP;
  int32_t m_currentHeartBeatCount = 0;
  std::unique_ptr<ClientConnectWatcher> m_connectWatcher;
  int m_logSinkId = 0;
  std::string m_lastHost;
  int32_t m_lastPort = 0;
  uint32_t m_roleGeneration = 0;
};

}  // namespace LumoGame
