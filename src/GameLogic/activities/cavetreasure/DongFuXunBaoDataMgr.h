#pragma once

// The cave treasure: the configuration the server pushes (prize pools, final prizes, gift packs, tasks and
// opening milestones), the role's round with its opened cells, and the questions the windows ask of them. Made
// on first use and cleared at logout, so a new role never sees the previous role's round.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameProto/net/EventCaveTreasure.h"

namespace LumoGame {

class DongFuXunBaoDataMgr : public Singleton<DongFuXunBaoDataMgr> {
 public:
  void NotifyCfg(const net::CSNotifyCaveTreasureCfg& cfg);
  void UpdataDongFuXunBaoData(const net::CSNotifyCaveTreasureData& data);
  void OnRoleLogout();

  const net::CSNotifyCaveTreasureCfg& Cfg() const { return m_csNotifDongFuXunBaoCfg; }
  uint32_t CurrTurningTimes() const { return m_currTurningTimes; }
  uint32_t OpenGiftTimes() const { return m_openGiftTimes; }
  uint32_t CurrFinalPoolID() const { return m_currFinalPoolID; }
  uint32_t CurrOpenGiftPropCount() const { return m_currOpenGiftPropCount; }
  // The final prize chosen when the player last confirmed a choice.
  uint32_t LastFinalPoolId() const { return m_lastFinalPoolId; }
  void SetLastFinalPoolId(uint32_t poolId) { m_lastFinalPoolId = poolId; }

  const std::vector<net::CSCaveTreasurePoolDataEntry>& PoolDataList() const { return m_poolDataList; }
  const std::vector<net::CSCaveTreasureGiftDataEntry>& GiftDataList() const { return m_giftDataList; }
  const std::vector<net::CSCaveTreasureTaskDataEntry>& TaskDataList() const { return m_taskDataList; }
  const std::vector<uint32_t>& OpenCntDataList() const { return m_openCntDataList; }

  // The configuration's lists; the milestone list is the one the milestone window sorts in place.
  const std::vector<net::CSCaveTreasurePoolCfgEntry>& GetCurrPoolListCfg() const {
    return m_csNotifDongFuXunBaoCfg.PoolCfgList;
  }
  const std::vector<net::CSCaveTreasurePoolCfgEntry>& GetFinalPrizeCfgListCfg() const {
    return m_csNotifDongFuXunBaoCfg.FinalPrizeCfgList;
  }
  const std::vector<net::CSCaveTreasureGiftCfgEntry>& GetBuyGiftListCfg() const {
    return m_csNotifDongFuXunBaoCfg.GiftCfgList;
  }
  // True when the goods is one of the event's money packs, whose paid award the event's own answer shows.
  bool IsGiftPackGoods(uint32_t goodsId) const;
  const std::vector<net::CSCaveTreasureTaskCfgEntry>& GetTaskListCfg() const {
    return m_csNotifDongFuXunBaoCfg.TaskCfgList;
  }
  std::vector<net::CSCaveTreasureOpenCntCfgEntry>& GetTimesGiftListCfg() {
    return m_csNotifDongFuXunBaoCfg.OpenCntCfgList;
  }

  // The chosen final prize's first award, or null.
  const net::CSBootyAwardItem* GetCSBootyAwardByPoolID() const;
  const net::CSCaveTreasurePoolCfgEntry* GetCaveTreasurePoolCfgEntryByPoolID(uint32_t poolId) const;
  bool isRewardReceived(uint32_t poolId) const;
  // The opened cell of that id, or null.
  const net::CSCaveTreasurePoolDataEntry* OpenedCell(uint32_t cellId) const;
  // The prize behind an opened cell, or null.
  const net::CSBootyAwardItem* CellPrize(uint32_t cellId) const;
  bool IsFinalPrizeDrawn() const;
  // The opening count of the next milestone the progress bar aims at.
  uint32_t NextMilestone() const;
  uint32_t GiftBought(uint32_t giftId) const;
  const net::CSCaveTreasureTaskDataEntry* TaskData(uint32_t taskId) const;
  bool IsMilestoneClaimed(uint32_t openCnt) const;
  bool IsMilestoneClaimable(uint32_t openCnt) const;

 private:
  net::CSNotifyCaveTreasureCfg m_csNotifDongFuXunBaoCfg;
  uint32_t m_currTurningTimes = 0;
  uint32_t m_openGiftTimes = 0;
  uint32_t m_currFinalPoolID = 0;
  uint32_t m_currOpenGiftPropCount = 0;
  uint32_t m_lastFinalPoolId = 0;
  std::vector<net::CSCaveTreasurePoolDataEntry> m_poolDataList;
  std::vector<net::CSCaveTreasureGiftDataEntry> m_giftDataList;
  std::vector<net::CSCaveTreasureTaskDataEntry> m_taskDataList;
  std::vector<uint32_t> m_openCntDataList;
};

inline DongFuXunBaoDataMgr& CaveData() { return DongFuXunBaoDataMgr::Instance(); }

}  // namespace LumoGame
