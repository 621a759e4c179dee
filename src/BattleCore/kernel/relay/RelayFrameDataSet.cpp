/*
 * Sorts incoming relay frames by id into a run queue and a waiting list. ProcessFrameData queues
 * the next expected frame and parks later ones, which EndFrame moves over as it releases the frame
 * that ran. m_currFrameId is the last frame queued in order and rises by one with each frame
 * queued.
 */
#include "BattleCore/kernel/relay/RelayFrameDataSet.h"

#include <algorithm>

#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

void RelayFrameDataSet::UpdateListPlayer(int32_t count, const std::vector<CSRelayRoomPlayerInfo>& players) {
  // A negative count keeps nobody, and a count of 3 with two entries keeps two.
  size_t n = std::min(players.size(), static_cast<size_t>(std::max(count, 0)));
  m_listPlayer.assign(players.begin(), players.begin() + static_cast<std::ptrdiff_t>(n));
}

std::unique_ptr<CSRelaySyncOneFrameData> RelayFrameDataSet::Copy(const CSRelaySyncOneFrameData& frame) {
  auto copy = m_pool.Alloc();
  *copy = frame;
  return copy;
}

void RelayFrameDataSet::ProcessFrameData(const CSRelaySyncOneFrameData& frame) {
  if (frame.FrameID <= m_currFrameId) return;
  if (frame.FrameID == m_currFrameId + 1) {
    m_listToRunFrame.push_back(Copy(frame));
    ++m_currFrameId;
    return;
  }
  // The subtraction cannot wrap, since older ids have returned above. With frame 10 received, 610
  // is still parked and 611 is dropped.
  if (frame.FrameID - m_currFrameId > kMaxWaitAhead) {
    BLogger::Warning("relay frame too far ahead, dropped: {0}, received: {1}", frame.FrameID, m_currFrameId);
    return;
  }
  auto same = std::ranges::find_if(m_waitToSort, [&](const auto& f) { return f->FrameID == frame.FrameID; });
  if (same == m_waitToSort.end()) m_waitToSort.push_back(Copy(frame));
}

// The id does not select the entry; the head matches it as long as every run frame is ended
// exactly once.
const CSRelaySyncOneFrameData* RelayFrameDataSet::GetFrameData(uint32_t frameId) {
  m_currClientRunFrameId = frameId;
  return m_listToRunFrame.empty() ? nullptr : m_listToRunFrame.front().get();
}

void RelayFrameDataSet::EndFrame(uint32_t frameId) {
  m_currClientRunFrameId = frameId;
  if (!m_listToRunFrame.empty()) {
    m_pool.Free(std::move(m_listToRunFrame.front()));
    m_listToRunFrame.pop_front();
  }
  // One pass in arrival order: a frame that becomes next only after a later entry moved waits for the next end.
  // Copies of frames that were queued from a repeat are dropped on the way.
  for (size_t i = 0; i < m_waitToSort.size();) {
    // With 6 queued last and 8, 7 parked in that order, 8 is passed over, 7 moves, and 8 follows
    // at the next EndFrame.
    uint32_t id = m_waitToSort[i]->FrameID;
    if (id == m_currFrameId + 1) {
      m_listToRunFrame.push_back(std::move(m_waitToSort[i]));
      ++m_currFrameId;
    } else if (id <= m_currFrameId) {
      m_pool.Free(std::move(m_waitToSort[i]));
    } else {
      ++i;
      continue;
    }
    m_waitToSort.erase(m_waitToSort.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

uint64_t RelayFrameDataSet::GetRoleId(uint8_t playerId) const {
  auto it = std::ranges::find(m_listPlayer, playerId, &CSRelayRoomPlayerInfo::PlayId);
  if (it != m_listPlayer.end()) return it->RoleID;
  BLogger::Warning("GetRoleId failed, PlayerId: {0}", playerId);
  return 0;
}

}  // namespace BattleCore
