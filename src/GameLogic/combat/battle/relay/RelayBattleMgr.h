#pragma once

// The relay side of a multi-player battle: joins the room the game server assigned, enters the level once the
// relay has taken the player in, pumps the relay client every frame while the battle runs and tells the relay
// state windows what it does. Every abnormal end goes through the session's give-up path.

#include <cstdint>
#include <memory>
#include <string>

#include "BattleCore/kernel/relay/BattleClient.h"
#include "BattleCore/kernel/relay/RelayFrameDataSet.h"
#include "GameLogic/combat/battle/core/BattleParam.h"
#include "GameLogic/combat/battle/relay/RelayBattleSession.h"

namespace LumoGame {

enum class RelayBattleStatus : int32_t {
  StatusInit = 0,
  StatusLogining = 1,
  StatusLoadingErr = 2,
  StatusLogined = 3,
};

class RelayBattleMgr {
 public:
  static constexpr uint32_t kRelayWaitId = 1000007;
  static constexpr float kSyncMinDurTime = 0.016666668f;
  static constexpr float kConnectTimeout = 2.0f;

  explicit RelayBattleMgr(IRelayBattleSession& session) : m_session(session) {}
  ~RelayBattleMgr();
  RelayBattleMgr(const RelayBattleMgr&) = delete;
  RelayBattleMgr& operator=(const RelayBattleMgr&) = delete;

  bool StartRelayLevel(uint32_t battleSeq, uint32_t levelID, const BattleParam& battleParam, bool isAutoFinish,
                       const std::string& host, int32_t port, uint32_t roomId, uint32_t roomSeq);
  void Reset();
  void Update();
  void OnLateUpdate();
  bool IsInRelayBattle() const {
    return Status == RelayBattleStatus::StatusLogining || Status == RelayBattleStatus::StatusLogined;
  }
  void CancelRelayBattle();

  BattleCore::BattleClient* Client() const { return m_client.get(); }
  uint32_t RelayBattleSeq() const { return m_relayBattleSeq; }

  RelayBattleStatus Status = RelayBattleStatus::StatusInit;

 private:
  BattleCore::BattleClient& CreateClient();
  void OnClientEventHandle(BattleCore::ClientSocketEventType eventType, int32_t errCode);
  void OnClientConnected();
  void OnClientConnectFailed(int32_t errCode);

  IRelayBattleSession& m_session;
  std::unique_ptr<BattleCore::BattleClient> m_client;
  std::unique_ptr<BattleCore::RelayFrameDataSet> m_relaySource;
  // The client and queue of the battle reset last: the kernel's relay step may still hold them until the battle is
  // destroyed, so they are closed at once and freed only by the next reset.
  std::unique_ptr<BattleCore::BattleClient> m_retiredClient;
  std::unique_ptr<BattleCore::RelayFrameDataSet> m_retiredSource;
  uint32_t m_relayBattleSeq = 0;
  uint32_t m_levelID = 0;
  BattleParam m_battleParam;
  bool m_isAutoFinish = false;
};

}  // namespace LumoGame
