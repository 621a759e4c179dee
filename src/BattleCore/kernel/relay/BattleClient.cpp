/*
 * Drives a relay session from two sides: packets arriving through OnHandleRead and timeouts
 * checked in Update. A normal run goes from Connect to the login answer, SendReadyBattleData, the
 * ready answer and then battle, with StatusWaitTraceReady in between when the client is far behind
 * the relay. Commands and received frame numbers gather until CheckFlush sends one package for
 * them, while broadcast frames go straight to the RelayFrameDataSet. Silence leads back to
 * StatusWaitBattle, and from there to StatusOffline if readiness is not confirmed in time.
 */
#include "BattleCore/kernel/relay/BattleClient.h"

#include <algorithm>
#include <mutex>

#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/IBattleCoreDriver.h"
#include "BattleCore/kernel/relay/RelayFrameDataSet.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

// Guards s_createFunc, which is shared by all clients of the process.
std::mutex s_createFuncLock;
BattleSocketCreateFunc s_createFunc;

// Room state 4 is live but not running: it neither starts the battle nor ends it.
bool IsRunningRoom(int32_t roomState) { return roomState == 3 || roomState == 5; }
bool IsLiveRoom(int32_t roomState) { return roomState >= 2 && roomState <= 5; }

}  // namespace

std::unique_ptr<IBattleSocket> BattleSockectFactory::CreateBattleSocket() {
  // The create function runs with this non-recursive lock held, so it must not call back into the
  // factory.
  std::lock_guard lock(s_createFuncLock);
  return s_createFunc ? s_createFunc() : nullptr;
}

void BattleSockectFactory::SetCreateFunc(BattleSocketCreateFunc createFunc) {
  std::lock_guard lock(s_createFuncLock);
  s_createFunc = std::move(createFunc);
}

std::string_view BattleClientStatusName(BattleClientStatus status) {
  // Indexed by the enum's value, so the order must match BattleClientStatus. A value outside the
  // table, negative ones included, gives "Unknown".
  static constexpr std::string_view kNames[] = {"StatusInit",       "StatusConnecting",     "StatusConnected",
                                                "StatusWaitBattle", "StatusWaitTraceReady", "StatusBattle",
                                                "StatusOffline",    "StatusFinish"};
  auto index = static_cast<size_t>(status);
  return index < std::size(kNames) ? kNames[index] : "Unknown";
}

BattleClient::BattleClient() = default;

BattleClient::~BattleClient() { Close(); }

float BattleClient::Now() {
  IBattleCoreDriver* driver = BattleContext::Driver();
  // Without a driver the clock reads 0, so callers must not take 0 for a real moment.
  return driver ? driver->GetEngineRealTime() : 0.0f;
}

// Without a frame set the frame ids read as 0, as if nothing had been received.
uint32_t BattleClient::RecvedFrameId() const { return m_frameDataSet ? m_frameDataSet->RecvedRunFrameId() : 0; }
uint32_t BattleClient::ClientRunFrameId() const { return m_frameDataSet ? m_frameDataSet->ClientRunFrameId() : 0; }
uint32_t BattleClient::SvrRunFrameId() const { return m_frameDataSet ? m_frameDataSet->SvrFrameId : 0; }

bool BattleClient::Connect(float syncMinDurTime, RelayFrameDataSet* frameDataSet, const std::string& server,
                           int32_t port, uint32_t roomId, uint32_t roomSeq, uint64_t roleId, float connectTimeout) {
  BLogger::Warning("start battle connect: {0}:{1}, sync durTime:{2}", server, port, syncMinDurTime);
  // Must come before the assignments below, because Close clears the frame set and the room. It
  // also means that a failed Connect has already ended the previous session.
  Close();
  m_sendStat.Reset();
  m_recvStat.Reset();
  m_frameDataSet = frameDataSet;
  m_syncMinDurTime = syncMinDurTime;
  if (server.empty()) {
    BLogger::EditorFatal("invalid server address");
    return false;
  }
  m_connectTimeout = connectTimeout;
  BLogger::Warning("connect relay server: {0}:{1}", server, port);
  m_socket = BattleSockectFactory::CreateBattleSocket();
  if (!m_socket) {
    BLogger::Warning("socket create error");
    return false;
  }
  // The socket belongs to this client and is closed with it, so its handlers never outlive it.
  m_socket->SetHandleRead([this](const uint8_t* bytes, int32_t length, const BattleEndPoint& sender) {
    OnHandleRead(bytes, length, sender);
  });
  // Status, role and room are set before Create receives the login callback, since SendLoginRoom
  // reads them to fill the request.
  SetStatus(BattleClientStatus::StatusConnecting);
  m_roleId = roleId;
  m_roomInfo.RoomID = roomId;
  m_roomInfo.RoomSeq = roomSeq;
  m_connectRetryCount = 0;
  if (!m_socket->Create(server, 0, port, [this] { return SendLoginRoom(); })) {
    BLogger::Warning("socket create error");
    Close();
    return false;
  }
  return true;
}

void BattleClient::Close(bool closedByPeer) {
  if (m_socket) {
    // The handler captures this client, so it is detached before the socket is shut down and
    // released.
    m_socket->SetHandleRead(nullptr);
    m_socket->Close();
    m_socket.reset();
  }
  m_roomInfo = CSRelayRoomInfo{};
  m_playerId = 0;
  // Skipped when already in StatusInit, so closing an idle client logs no status change.
  if (m_status != BattleClientStatus::StatusInit) SetStatus(BattleClientStatus::StatusInit);
  // SetStatus clears the upload only on leaving StatusBattle; this covers the other statuses, such
  // as StatusWaitTraceReady, where frame numbers also gather.
  ClearUpload();
  m_frameDataSet = nullptr;
  m_lastSendThisFrameTime = 0;
  m_lastSendReadyBattleTime = 0;
  m_finishReason = BattleClientFinishReason::NoReason;
  m_onceReadyed = false;
  m_waitOtherReady = false;
  m_slowMode = false;
}

void BattleClient::SetStatus(BattleClientStatus status) {
  float now = Now();
  // Commands queued in battle must not survive into a later one. The step from
  // StatusWaitTraceReady to StatusBattle keeps the frame numbers gathered so far.
  if (m_status == BattleClientStatus::StatusBattle && status != BattleClientStatus::StatusBattle) ClearUpload();
  m_status = status;
  // Restarts the timeout of the status, even when the same status is set again.
  m_statusTime = now;
  BLogger::Warning("battle client status: {0}, time:{1}", BattleClientStatusName(status), now);
}

void BattleClient::RaiseEvent(ClientSocketEventType type, int32_t code) {
  for (size_t i = 0; i < m_eventHandle.size(); ++i) m_eventHandle[i](type, code);
}

void BattleClient::ClearUpload() {
  m_oneFrameData.FrameCmd.clear();
  m_toRelayFrameList.clear();
}

// ---- sending

CSRelayPkg& BattleClient::CachePkg(uint8_t cmd) {
  // One package per command byte, built on first use and then reused; 256 slots cover every
  // uint8_t value. Old field values remain in a reused package, so a sender must write each field
  // it relies on.
  auto& slot = m_cachePkg[cmd];
  if (!slot) slot = std::make_unique<CSRelayPkg>(FProtoUtil::CreateRelayPkg(cmd));
  return *slot;
}

bool BattleClient::SendPackage(const CSRelayPkg& pkg) {
  if (!m_socket) return false;
  // All sends share this one buffer, so its content lasts only until the next package is packed.
  m_sendProtoBuf.set(m_sendBuff.data(), kBuffSize);
  if (pkg.pack(m_sendProtoBuf) != 0) return false;
  if (!m_socket->SendTo(m_sendBuff.data(), 0, m_sendProtoBuf.getUsedSize())) {
    BLogger::Warning("m_socket.SendTo failed, CmdID[{0}]", pkg.Head.Cmd);
    return false;
  }
  return true;
}

// Serves both as the socket's callback from Create and as the resend in UpdateConnecting, so it
// takes everything from members.
bool BattleClient::SendLoginRoom() {
  CSRelayPkg& pkg = CachePkg(static_cast<uint8_t>(RelayCmd::RelayLoginRoomReq));
  CSRelayLoginRoomReq& req = *pkg.Body.RelayLoginRoomReq();
  req.RoomInfo = m_roomInfo;
  req.RoleID = m_roleId;
  return SendPackage(pkg);
}

void BattleClient::SendReadyPkg(uint32_t frameId) {
  // Stamped before sending, so a failed send also waits a full interval before the next try.
  m_lastSendReadyBattleTime = Now();
  CSRelayPkg pkg = FProtoUtil::CreateRelayPkg(static_cast<uint8_t>(RelayCmd::ReadyBattleReq));
  CSRelayReadyBattleReq& req = *pkg.Body.ReadyBattleReq();
  req.RoomInfo = m_roomInfo;
  req.RoomPlayerID = m_playerId;
  req.ClientFrameId = frameId;
  SendPackage(pkg);
}

bool BattleClient::SendReadyBattleData(uint32_t frameId) {
  // Refused before the login has succeeded and after the battle has finished; allowed from
  // StatusConnected up to StatusOffline.
  if (!CanReReadyStatus()) return false;
  SetStatus(BattleClientStatus::StatusWaitBattle);
  SendReadyPkg(frameId);
  return true;
}

void BattleClient::TryReReadyFromOffline() {
  // Reports the last frame received, so that the relay knows where this client stopped.
  if (m_status == BattleClientStatus::StatusOffline) SendReadyBattleData(RecvedFrameId());
}

bool BattleClient::SendFrameCmdData(const BattleFrameCmd& cmd) {
  if (!HasRoom() || m_status != BattleClientStatus::StatusBattle) return false;
  auto& cmds = m_oneFrameData.FrameCmd;
  auto move = static_cast<uint8_t>(FrameCmdType::FRAME_CMD_MOVE);
  auto stop = static_cast<uint8_t>(FrameCmdType::FRAME_CMD_STOP_MOVE);
  // Move and stop cancel each other before the slot search. With a move and one other command
  // queued, a stop removes the move and is appended after the other.
  if (cmd.Type == move) std::erase_if(cmds, [stop](const BattleFrameCmd& c) { return c.Type == stop; });
  if (cmd.Type == stop) std::erase_if(cmds, [move](const BattleFrameCmd& c) { return c.Type == move; });
  auto same = std::ranges::find(cmds, cmd.Type, &BattleFrameCmd::Type);
  // A command of a type already queued takes over the old one's place, so it is accepted even when
  // all eight slots are taken.
  if (same != cmds.end()) {
    *same = cmd;
    return true;
  }
  // The upload record holds eight commands; a ninth type waits for nothing and is refused.
  if (static_cast<int32_t>(cmds.size()) >= kMaxWaitCmd) {
    BLogger::Warning("relay upload full, command dropped: {0}", cmd.Type);
    return false;
  }
  cmds.push_back(cmd);
  return true;
}

void BattleClient::Finish(BattleClientFinishReason reason) {
  // Only the reason and the status change here; the socket stays open until Close, which also
  // resets the reason.
  m_finishReason = reason;
  SetStatus(BattleClientStatus::StatusFinish);
}

bool BattleClient::CheckNeedFinishBattle(int32_t roomState) {
  // States 2 to 5 keep the battle going; 1 or 6, for example, finish it.
  if (IsLiveRoom(roomState)) return false;
  Finish(BattleClientFinishReason::SvrRoomStatusFinish);
  return true;
}

// ---- per frame

void BattleClient::Update() {
  if (m_socket) m_socket->Update();
  // Checked again because a handler run during the socket's Update may have closed the client.
  if (!m_socket) return;
  float now = Now();
  switch (m_status) {
    case BattleClientStatus::StatusConnecting:
      UpdateConnecting(now);
      break;
    case BattleClientStatus::StatusWaitBattle:
      UpdateWaitBattle(now);
      break;
    case BattleClientStatus::StatusWaitTraceReady:
    case BattleClientStatus::StatusBattle:
      // Flushing comes before the silence check, since PrepareReReady discards what is still
      // waiting.
      CheckFlush(now);
      if (now - m_lastRecvFrameTime > BattleClientConfig::OfflineTimeout) PrepareReReady();
      break;
    default:
      break;
  }
}

void BattleClient::LateUpdate() {
  if (m_socket) m_socket->Update();
}

void BattleClient::UpdateConnecting(float now) {
  // With a timeout of 2 seconds the login is resent after about 2, 4 and 6 seconds, and the client
  // gives up after about 8.
  if (now - m_statusTime <= m_connectTimeout) return;
  BLogger::Warning("connect to client timeout: {0}, max timeout:{1}", now - m_statusTime, m_connectTimeout);
  if (m_connectRetryCount < BattleClientConfig::ConnectRetryCount) {
    ++m_connectRetryCount;
    BLogger::Warning("resend connect request: {0}", m_connectRetryCount);
    // Restarts the wait directly instead of through SetStatus, as the status itself does not
    // change.
    m_statusTime = now;
    SendLoginRoom();
    return;
  }
  // Handlers run before Close, so they still see StatusConnecting.
  RaiseEvent(ClientSocketEventType::EventConnectTimeout, 0);
  Close();
}

void BattleClient::UpdateWaitBattle(float now) {
  // The first wait for readiness has no time limit, since other players may still be joining. Only
  // a client that was ready once goes offline here.
  if (m_onceReadyed && now - m_statusTime > BattleClientConfig::ReReadyTimeout) {
    SetStatus(BattleClientStatus::StatusOffline);
    return;
  }
  if (now - m_lastSendReadyBattleTime > BattleClientConfig::SendReadyIntervalTime) SendReadyPkg(RecvedFrameId());
}

void BattleClient::CheckFlush(float now) {
  if (now - m_lastSendThisFrameTime < m_syncMinDurTime) return;
  // Returns without touching the send time, so after an idle stretch the next command goes out on
  // the next Update.
  if (m_oneFrameData.FrameCmd.empty() && m_toRelayFrameList.empty()) return;
  // The frame list is not written into the package: it makes an acknowledgement due and supplies
  // this count. The acknowledgement itself is RevClientFrameID.
  m_sendStat.Record(static_cast<int32_t>(m_toRelayFrameList.size()));
  m_lastSendThisFrameTime = now;
  CSRelayPkg& pkg = CachePkg(static_cast<uint8_t>(RelayCmd::RelaySyncFrameDataReq));
  CSRelaySyncFrameDataReq& req = *pkg.Body.RelaySyncFrameDataReq();
  req.RoomInfo = m_roomInfo;
  req.RoomPlayerID = m_playerId;
  req.ClientRunFrameID = 0;
  req.RevClientFrameID = RecvedFrameId();
  req.FrameData.PlayerID = 0;
  req.FrameData.FrameCmd = m_oneFrameData.FrameCmd;
  SendPackage(pkg);
  // Runs whatever SendPackage returned, so each queued command is handed over once.
  ClearUpload();
}

void BattleClient::PrepareReReady() {
  SetStatus(BattleClientStatus::StatusWaitBattle);
  // Needed when coming from StatusWaitTraceReady, where SetStatus does not clear the upload.
  m_toRelayFrameList.clear();
  // Zero makes the ready interval count as elapsed, so the request goes out on the next Update
  // rather than 0.2 seconds later.
  m_lastSendReadyBattleTime = 0;
  m_waitOtherReady = false;
}

// ---- receiving

void BattleClient::OnHandleRead(const uint8_t* bytes, int32_t length, const BattleEndPoint& sender) {
  if (!m_socket) return;
  // Only the relay speaks to a room's client; anyone else could end or steer the battle.
  if (!(sender == m_socket->ServerEndPoint())) {
    BLogger::Warning("udp data from unknown sender dropped: {0}:{1}", sender.address, sender.port);
    return;
  }
  if (length > kBuffSize) {
    BLogger::Warning("udp data too large, dropped: {0}", length);
    return;
  }
  PbReadBuf reader(bytes, length);
  // The head is read first because its command selects the package to unpack into; the reader is
  // then set back to the start, since the package unpacks its own head again.
  if (int r = m_pkgHead.unpack(reader); r != 0) {
    BLogger::Warning("unpack udp data failed: {0}", PbError::getErrorString(r));
    return;
  }
  if (m_pkgHead.Magic != CSRelayPkg::kMagic) {
    BLogger::Warning("unpack udp magic failed: {0}", m_pkgHead.Magic);
    return;
  }
  CSRelayPkg& pkg = CachePkg(m_pkgHead.Cmd);
  reader.set(bytes, length);
  if (int r = pkg.unpack(reader); r != 0) {
    BLogger::Warning("unpack udp data failed: {0}, cmd: {1}", PbError::getErrorString(r), m_pkgHead.Cmd);
    return;
  }
  switch (static_cast<RelayCmd>(pkg.Head.Cmd)) {
    case RelayCmd::RelayLoginRoomRes:
      return OnLoginRoomRes(*pkg.Body.RelayLoginRoomRes());
    case RelayCmd::RelayBroadcastFrameData:
      return OnBroadcastFrameData(*pkg.Body.RelayBroadcastFrameData());
    case RelayCmd::ReadyBattleRes:
      return OnReadyBattleRes(*pkg.Body.ReadyBattleRes());
    case RelayCmd::RelayNotifyNeedReReady:
      return OnNotifyNeedReReady(*pkg.Body.RelayNotifyNeedReReady());
    default:
      return;
  }
}

void BattleClient::OnLoginRoomRes(const CSRelayLoginRoomRes& res) {
  // Resent logins can bring several answers; those after the first success find another status and
  // are dropped.
  if (m_status != BattleClientStatus::StatusConnecting) return;
  if (res.Ret != 0) {
    BLogger::Warning("connect kcp result failed: {0}", res.Ret);
    // The status stays StatusConnecting, so resending goes on until the retries run out, unless a
    // handler closes the client.
    RaiseEvent(ClientSocketEventType::EventConnectFail, static_cast<int32_t>(res.Ret));
    return;
  }
  if (!SameRoom(res.RoomInfo)) {
    BLogger::Warning("CompareRoomInfo failed, roomId:[{0}][{1}] SeqID:[{2}][{3}]", m_roomInfo.RoomID,
                     res.RoomInfo.RoomID, m_roomInfo.RoomSeq, res.RoomInfo.RoomSeq);
    BLogger::Warning("connect relay failed, check room info error");
    RaiseEvent(ClientSocketEventType::EventConnectFail, static_cast<int32_t>(kRoomInfoErrorCode));
    return;
  }
  m_slowMode = res.SlowMode != 0;
  const auto& players = res.AllPlayerInfo.PlayerInfo;
  auto self = std::ranges::find(players, m_roleId, &CSRelayRoomPlayerInfo::RoleID);
  // If the role is not in the list, the player id keeps the 0 that Close gave it.
  if (self != players.end()) m_playerId = self->PlayId;
  if (m_frameDataSet) m_frameDataSet->UpdateListPlayer(static_cast<int32_t>(players.size()), players);
  // Set before the event, so a handler may call SendReadyBattleData at once.
  SetStatus(BattleClientStatus::StatusConnected);
  RaiseEvent(ClientSocketEventType::EventConnected, 0);
  BLogger::Info("relay connected ok....");
}

void BattleClient::OnReadyBattleRes(const CSRelayReadyBattleRes& res) {
  if (m_status != BattleClientStatus::StatusWaitBattle) return;
  if (res.Ret != 0) return Finish(BattleClientFinishReason::SvrRoomReadyError);
  if (!SameRoom(res.RoomInfo)) return;
  if (res.Status == 2) {
    // The status does not change, so UpdateWaitBattle goes on asking until the room runs.
    m_waitOtherReady = true;
  } else if (IsRunningRoom(res.Status)) {
    // An answer naming a frame this client has not received yet is ignored; the next ready request
    // reports the current frame again.
    if (RecvedFrameId() < res.ClientFrameId) return;
    // With client frame 100, a server frame up to 150 enters battle directly, while 151 means
    // catching up first. The 64-bit sum cannot wrap near the top of uint32_t.
    bool close = uint64_t{res.ClientFrameId} + BattleClientConfig::EnterWaitReadyStatusFrameCount >= res.ServerFrameId;
    SetStatus(close ? BattleClientStatus::StatusBattle : BattleClientStatus::StatusWaitTraceReady);
    m_onceReadyed = true;
    // Starts the silence timeout now; an old time would trip it before the first broadcast.
    m_lastRecvFrameTime = Now();
  } else if (res.Status != 4) {
    Finish(BattleClientFinishReason::SvrRoomStatusFinish);
  }
}

void BattleClient::OnNotifyNeedReReady(const CSRelayNotifyNeedReReady& notify) {
  if (!SameRoom(notify.RoomInfo)) return;
  if (!IsLiveRoom(notify.Status)) return Finish(BattleClientFinishReason::SvrRoomStatusFinish);
  // In other statuses the notice changes nothing; a client in StatusWaitBattle is already asking.
  if (m_status == BattleClientStatus::StatusBattle) PrepareReReady();
}

void BattleClient::OnBroadcastFrameData(const CSRelayBroadcastFrameData& data) {
  if (m_status != BattleClientStatus::StatusWaitTraceReady && m_status != BattleClientStatus::StatusBattle) return;
  if (!HasRoom()) return;
  if (!SameRoom(data.RoomInfo)) {
    BLogger::EditorFatal("invlaid broadcast room info");
    return;
  }
  m_recvStat.Record(static_cast<int32_t>(data.FrameList.size()));
  // Only broadcasts for this room count as a sign of life, even those with an empty frame list.
  m_lastRecvFrameTime = Now();
  // Catching up ends when the relay is fewer than 20 frames ahead of the frame being run: at run
  // frame 100, server frame 119 enters battle and 120 does not.
  if (m_status == BattleClientStatus::StatusWaitTraceReady &&
      uint64_t{data.SvrFrameId} < uint64_t{ClientRunFrameId()} + BattleClientConfig::RecoveryReadyStatusFrameCount) {
    SetStatus(BattleClientStatus::StatusBattle);
  }
  for (const CSRelaySyncOneFrameData& frame : data.FrameList) {
    // A repeated frame is noted once for the acknowledgement count, yet is still passed to the
    // frame set each time.
    if (std::ranges::find(m_toRelayFrameList, frame.FrameID) == m_toRelayFrameList.end()) {
      m_toRelayFrameList.push_back(frame.FrameID);
    }
    if (m_frameDataSet) m_frameDataSet->ProcessFrameData(frame);
  }
  if (m_frameDataSet) m_frameDataSet->SvrFrameId = data.SvrFrameId;
}

}  // namespace BattleCore
