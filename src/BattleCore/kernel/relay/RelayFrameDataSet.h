#pragma once

// The frame queue of a relay battle: puts arriving frames in order and holds those ready to run. Frame N runs only
// once the relay's frame N has arrived and every frame before it.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "BattleCore/kernel/FMemPool.h"
#include "GameProto/battle/Relay.h"

namespace BattleCore {

class RelayFrameDataSet {
 public:
  // How far ahead of the last frame received in order a frame may be kept while the frames between are missing.
  // A relay resends what the client has not acknowledged, so a frame beyond it is dropped, not lost.
  static constexpr uint32_t kMaxWaitAhead = 600;

  void UpdateListPlayer(int32_t count, const std::vector<CSRelayRoomPlayerInfo>& players);
  void ProcessFrameData(const CSRelaySyncOneFrameData& frame);
  bool CanRunNextFrame(uint32_t frameId) const { return m_currFrameId >= frameId; }
  // Makes the frame the run frame and returns the head of the run queue (none while the queue is empty).
  const CSRelaySyncOneFrameData* GetFrameData(uint32_t frameId);
  void EndFrame(uint32_t frameId);
  uint64_t GetRoleId(uint8_t playerId) const;

  uint32_t RecvedRunFrameId() const { return m_currFrameId; }
  uint32_t ClientRunFrameId() const { return m_currClientRunFrameId; }
  int32_t FrameCountInQueue() const { return static_cast<int32_t>(m_listToRunFrame.size()); }
  int32_t WaitCount() const { return static_cast<int32_t>(m_waitToSort.size()); }
  const std::vector<CSRelayRoomPlayerInfo>& ListPlayer() const { return m_listPlayer; }

  uint32_t SvrFrameId = 0;

 private:
  std::unique_ptr<CSRelaySyncOneFrameData> Copy(const CSRelaySyncOneFrameData& frame);

  uint32_t m_currFrameId = 0;
  uint32_t m_currClientRunFrameId = 0;
  std::vector<CSRelayRoomPlayerInfo> m_listPlayer;
  std::vector<std::unique_ptr<CSRelaySyncOneFrameData>> m_waitToSort;
  std::deque<std::unique_ptr<CSRelaySyncOneFrameData>> m_listToRunFrame;
  FDataPool<CSRelaySyncOneFrameData> m_pool;
};

}  // namespace BattleCore
