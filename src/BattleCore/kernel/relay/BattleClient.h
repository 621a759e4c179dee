/*
 * Holds the state of one relay session with its time limits, traffic counters and reused packet
 * buffers. Connect begins a session and Close returns it to StatusInit; in between, Update and
 * LateUpdate pump the socket, and Update also checks the timeouts. The host learns the outcome
 * from its registered event handlers and from the status queries, some of which compare numeric
 * ranges of the status.
 */
#pragma once

// The client end of a relay battle: joins the room the game server assigned, negotiates readiness with the relay,
// uploads the local player's commands with the acknowledgement of the frames received, hands broadcast frames to
// the frame queue, and notices when the relay falls silent. Pumped by the host once per frame; adds no thread.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BattleCore/kernel/relay/CSRelayPkg.h"
#include "BattleCore/kernel/relay/IBattleSocket.h"

namespace BattleCore {

class RelayFrameDataSet;

// The numeric order matters: InStatus tests ranges of it, and BattleClientStatusName uses the
// value as an index.
enum class BattleClientStatus : int32_t {
  StatusInit = 0,
  StatusConnecting = 1,
  StatusConnected = 2,
  StatusWaitBattle = 3,
  StatusWaitTraceReady = 4,
  StatusBattle = 5,
  StatusOffline = 6,
  StatusFinish = 7,
};
std::string_view BattleClientStatusName(BattleClientStatus status);

enum class BattleClientFinishReason : int32_t { NoReason = 0, SvrRoomStatusFinish = 1, SvrRoomReadyError = 2 };

// The code passed along is the relay's result or kRoomInfoErrorCode for EventConnectFail, and 0
// for the other two.
enum class ClientSocketEventType : int32_t { EventConnected = 0, EventConnectFail = 1, EventConnectTimeout = 2 };

// Times are in seconds, and the two frame counts are distances between client and server frames.
struct BattleClientConfig {
  static constexpr float SendReadyIntervalTime = 0.2f;
  static constexpr float OfflineTimeout = 2.0f;
  // Leaves room for about ten ready requests at SendReadyIntervalTime before the client goes
  // offline.
  static constexpr float ReReadyTimeout = 2.0f;
  static constexpr uint32_t EnterWaitReadyStatusFrameCount = 50;
  // Smaller than the entry limit of 50, so a client that had to catch up must come closer than one
  // that enters battle directly.
  static constexpr uint32_t RecoveryReadyStatusFrameCount = 20;
  // Resends after the first login, so up to four waits of the connect timeout pass.
  static constexpr int32_t ConnectRetryCount = 3;
};

// The largest number of frames carried by one upload (acknowledged) or one broadcast.
struct BattleNetStat {
  void Record(int32_t frameCount) { m_maxFrameCount = std::max(m_maxFrameCount, frameCount); }
  void Reset() {
    m_startTime = 0;
    m_totalSize = 0;
    m_curSecondTime = 0;
    m_curSecondSize = 0;
  }

  int32_t m_maxFrameCount = 0;
  float m_startTime = 0;
  int64_t m_totalSize = 0;
  float m_curSecondTime = 0;
  int64_t m_curSecondSize = 0;
};

class BattleClient {
 public:
  // Size of the send buffer and also the largest datagram accepted on receipt.
  static constexpr int32_t kBuffSize = 2048;
  static constexpr int32_t kMaxWaitCmd = 8;  // the upload record's command slots
  static constexpr uint32_t kRoomInfoErrorCode = 20040018;

  using EventHandle = std::function<void(ClientSocketEventType type, int32_t code)>;

  BattleClient();
  ~BattleClient();
  // The socket's handlers capture this object's address, so it must not be copied.
  BattleClient(const BattleClient&) = delete;
  BattleClient& operator=(const BattleClient&) = delete;

  // True means only that the socket was created; joining the room is reported later by
  // EventConnected. The frame set is not owned and must stay alive until Close or the next
  // Connect. It may be null, in which case broadcast frames are not stored.
  bool Connect(float syncMinDurTime, RelayFrameDataSet* frameDataSet, const std::string& server, int32_t port,
               uint32_t roomId, uint32_t roomSeq, uint64_t roleId, float connectTimeout);
  // Sends nothing to the relay.
  void Close(bool closedByPeer = false);
  // Drops the event handlers only; the socket is closed by Close or the destructor.
  void Destroy() { m_eventHandle.clear(); }
  // Handlers stay registered across Close and Connect, so register once per client, not once per
  // session.
  void RegEventHandle(EventHandle handle) { m_eventHandle.push_back(std::move(handle)); }
  void Update();
  // Pumps the socket a second time in the frame, without checking timeouts or flushing uploads.
  void LateUpdate();

  bool SendReadyBattleData(uint32_t frameId);
  void TryReReadyFromOffline();
  // Queues a local command for the next upload: at most one of each type, the latest, never both move and stop.
  bool SendFrameCmdData(const BattleFrameCmd& cmd);
  void Finish(BattleClientFinishReason reason);
  bool CheckNeedFinishBattle(int32_t roomState);

  uint32_t ClientRunFrameId() const;
  uint32_t SvrRunFrameId() const;
  BattleClientStatus Status() const { return m_status; }
  bool SlowMode() const { return m_slowMode; }
  uint8_t PlayerId() const { return m_playerId; }
  BattleClientFinishReason FinishReason() const { return m_finishReason; }
  bool IsConnected() const { return HasRoom() && InStatus(2, 5); }
  // Unlike IsConnected, this includes StatusOffline, from which the client can ask to be ready
  // again.
  bool CanReReadyStatus() const { return HasRoom() && InStatus(2, 6); }
  bool IsReady() const { return HasRoom() && m_status == BattleClientStatus::StatusBattle; }
  bool IsTraceReady() const { return HasRoom() && m_status == BattleClientStatus::StatusWaitTraceReady; }
  bool IsOfflined() const { return m_status == BattleClientStatus::StatusOffline; }
  bool IsFirstTryReady() const { return m_status == BattleClientStatus::StatusWaitBattle && !m_onceReadyed; }
  // Separates a return to a running battle from the first wait, which IsFirstTryReady reports.
  bool IsOfflineAndAutoConnecting() const { return m_status == BattleClientStatus::StatusWaitBattle && m_onceReadyed; }
  bool IsWaitOtherReady() const { return m_status == BattleClientStatus::StatusWaitBattle && m_waitOtherReady; }
  const BattleNetStat& SendStat() const { return m_sendStat; }
  const BattleNetStat& RecvStat() const { return m_recvStat; }
  const CSRelayOnePlayerFrameCmd& WaitingCmds() const { return m_oneFrameData; }

 private:
  // Room id 0 stands for no room, the state Close leaves behind.
  bool HasRoom() const { return m_socket && m_roomInfo.RoomID != 0; }
  bool InStatus(int32_t low, int32_t high) const {
    auto s = static_cast<int32_t>(m_status);
    return s >= low && s <= high;
  }
  // Both numbers must match, so packets from another run of the same room id are told apart.
  bool SameRoom(const CSRelayRoomInfo& info) const {
    return info.RoomID == m_roomInfo.RoomID && info.RoomSeq == m_roomInfo.RoomSeq;
  }
  static float Now();
  void SetStatus(BattleClientStatus status);
  void RaiseEvent(ClientSocketEventType type, int32_t code);
  uint32_t RecvedFrameId() const;

  bool SendLoginRoom();
  void SendReadyPkg(uint32_t frameId);
  bool SendPackage(const CSRelayPkg& pkg);
  CSRelayPkg& CachePkg(uint8_t cmd);
  void UpdateConnecting(float now);
  void UpdateWaitBattle(float now);
  void CheckFlush(float now);
  void PrepareReReady();
  void ClearUpload();

  void OnHandleRead(const uint8_t* bytes, int32_t length, const BattleEndPoint& sender);
  void OnLoginRoomRes(const CSRelayLoginRoomRes& res);
  void OnReadyBattleRes(const CSRelayReadyBattleRes& res);
  void OnNotifyNeedReReady(const CSRelayNotifyNeedReReady& notify);
  void OnBroadcastFrameData(const CSRelayBroadcastFrameData& data);

  std::unique_ptr<IBattleSocket> m_socket;
  CSRelayRoomInfo m_roomInfo;
  uint64_t m_roleId = 0;
  uint8_t m_playerId = 0;
  BattleClientStatus m_status = BattleClientStatus::StatusInit;
  // When the status was set or the login last resent; the connect and re-ready timeouts count from
  // here.
  float m_statusTime = 0;
  float m_lastRecvFrameTime = 0;
  float m_connectTimeout = 2.0f;
  int32_t m_connectRetryCount = 0;
  // Kept through PrepareReReady and cleared by Close, so it holds for the whole session.
  bool m_onceReadyed = false;
  bool m_waitOtherReady = false;
  float m_lastSendReadyBattleTime = 0;
  RelayFrameDataSet* m_frameDataSet = nullptr;
  float m_syncMinDurTime = 0.03f;
  CSRelayOnePlayerFrameCmd m_oneFrameData;
  // Frame ids received since the last flush, without duplicates.
  std::vector<uint32_t> m_toRelayFrameList;
  float m_lastSendThisFrameTime = 0;
  BattleClientFinishReason m_finishReason = BattleClientFinishReason::NoReason;
  bool m_slowMode = false;
  std::array<uint8_t, kBuffSize> m_sendBuff{};
  PbWriteBuf m_sendProtoBuf;
  // Scratch head for choosing the package slot of an incoming datagram.
  CSRelayPkgHead m_pkgHead;
  std::array<std::unique_ptr<CSRelayPkg>, 256> m_cachePkg;
  BattleNetStat m_sendStat;
  BattleNetStat m_recvStat;
  std::vector<EventHandle> m_eventHandle;
};

}  // namespace BattleCore
