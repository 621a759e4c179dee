#pragma once

// The choose-your-pool lottery as the server pushed it: the grids with their award types and pools, the pools'
// candidates, the progress stages and the two draw kinds; the role's choices, progress, luck and free-draw time;
// the latest winners. It answers the draw, selection and home windows' questions and keeps the items of the last
// draw for the reward window.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/ActivityTimeLuck.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/FuncOpen.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

class TimeLuckDataMgr : public BaseLogicSys<TimeLuckDataMgr> {
 public:
  static constexpr int32_t kActivityType = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_TIME_LUCK_ACT);
  static constexpr int32_t kFuncType = static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_TIME_LUCK_ACT);
  static constexpr int32_t kPoolTypeCount = 3;
  // The board's slots; the choose request holds at most 15 choices, so only the board's grids are sent.
  static constexpr size_t kBoardGridCount = 13;

  // Stage states.
  static constexpr int32_t kStageNotReached = 0;
  static constexpr int32_t kStageClaimable = 1;
  static constexpr int32_t kStageClaimed = 2;

  // The next role sees none of this role's choices, progress, winners or counters.
  void OnRoleLogout() override;

  void UpdateTimeLuckActCfg(const net::CSNotifyTimeLuckActCfg& cfg);
  void UpdateTimeLuckActData(const net::CSNotifyTimeLuckActData& data);
  void UpdateTimeLuckActGlobalData(const net::CSNotifyGlobalTimeLuckActData& data);

  bool CheckHaveAwardCanGet() const;
  bool CheckIsFreeTime() const;
  // Seconds to the next free single draw, never below 0.
  int64_t FreeTimeLeft() const;
  int32_t GetProgressAwardStateByCnt(uint32_t cnt) const;
  const net::CSTimeLuckProgressCfgEntry* GetCurProgressAward() const;
  uint32_t GetActivityEndTime() const;

  std::vector<net::CSTimeLuckActBaseCfgEntry> GetBaseCfgEntryByAwardType(uint32_t awardType) const;
  uint32_t GetCurGridIdByAwardType(uint32_t awardType) const;
  std::optional<uint32_t> TryGetCurAwardTypeByGridId(uint32_t gridId) const;
  uint32_t GetNextGridIdByCurGridId(uint32_t curGridId) const;
  const std::vector<net::CSTimeLuckActBootyAwardEntry>* GetBaseSelectAwardListByAwardType(uint32_t poolId) const;
  // The candidates offered to grids of this award type: the pool of its lowest grid.
  const std::vector<net::CSTimeLuckActBootyAwardEntry>* CandidatesOfAwardType(uint32_t awardType) const;
  uint32_t GetBaseSelectAwardByGridId(uint32_t gridId) const;
  bool CheckOptionalAwawrdIsSelected(uint32_t bootyId) const;
  void AddSelectAwardInDic(uint32_t gridId, uint32_t bootyId);
  bool CheckAllOptionalAwardIsSelected() const;
  std::vector<net::CSTimeLuckActChooseGridDataList> GetSelectedAwardArray() const;
  const net::CSBootyAwardList* GetBootyConfigAward(uint32_t bootyId) const;
  // The first grid with this id, or null.
  const net::CSTimeLuckActBaseCfgEntry* GridById(uint32_t gridId) const;
  static std::string GetTabNameByAwardType(uint32_t awardType);
  static int32_t GetPoolCfgCnt() { return kPoolTypeCount; }
  // Keeps the items of a successful draw of `lotteryCnt` draws, the count that a draw again repeats.
  void RefreshGetAwardList(const net::CSBootyAwardList& awardList, uint32_t lotteryCnt);
  uint32_t LastLotteryCnt() const { return m_lastLotteryCnt; }

  // The draw kind of `count` draws (the last match), or null.
  const net::CSTimeLuckLotteryTypeCfgEntry* LotteryKindOf(uint32_t count) const;

  const std::vector<net::CSTimeLuckProgressCfgEntry>& progressCfgList() const { return m_progressCfgList; }
  const std::vector<net::CSTimeLuckLotteryTypeCfgEntry>& lotteryCfgList() const { return m_lotteryCfgList; }
  const std::vector<net::CSTimeLuckActBaseCfgEntry>& baseCfgEntryList() const { return m_baseCfgEntryList; }
  const std::vector<net::CSGlobalTimeLuckActDataEntry>& winnerAwardDataList() const { return m_winnerAwardDataList; }
  const lumo::OrderedMap<uint32_t, uint32_t>& dicSelectedAward() const { return m_dicSelectedAward; }
  const std::vector<net::CSBootyAwardItem>& GetAwardList() const { return m_getAwardList; }
  uint32_t FreeTimeInerval() const { return freeTimeInerval; }
  uint32_t LastFreeTime() const { return lastFreeTime; }
  uint32_t LuckValue() const { return luckValue; }
  uint32_t AllLotteryCnt() const { return allLotteryCnt; }
  size_t ProgressEntryCount() const { return m_dicProgressEntry.Size(); }
  bool IsFirstOpen() const { return isFirstOpen; }
  bool JumpAnimation() const { return m_jumpAnimation; }
  void SetJumpAnimation(bool value) { m_jumpAnimation = value; }

 private:
  std::vector<net::CSTimeLuckActBaseCfgEntry> m_baseCfgEntryList;
  lumo::OrderedMap<uint32_t, uint32_t> m_dicBaseCfgAwardType;
  lumo::OrderedMap<uint32_t, std::vector<net::CSTimeLuckActBootyAwardEntry>> m_dicBootyAward;
  std::vector<net::CSTimeLuckProgressCfgEntry> m_progressCfgList;
  std::vector<net::CSTimeLuckLotteryTypeCfgEntry> m_lotteryCfgList;
  uint32_t freeTimeInerval = 0;
  uint32_t lastFreeTime = 0;
  uint32_t luckValue = 0;
  uint32_t allLotteryCnt = 0;
  lumo::OrderedMap<uint32_t, net::CSTimeLuckProgressEntry> m_dicProgressEntry;
  lumo::OrderedMap<uint32_t, uint32_t> m_dicSelectedAward;
  lumo::OrderedMap<uint32_t, net::CSBootyAwardList> m_dicBootyConfigAward;
  std::vector<net::CSGlobalTimeLuckActDataEntry> m_winnerAwardDataList;
  std::vector<net::CSBootyAwardItem> m_getAwardList;
  uint32_t m_lastLotteryCnt = 0;
  bool m_jumpAnimation = false;
  bool isFirstOpen = false;
};

}  // namespace LumoGame
