#pragma once

// The immortal celebration as the server pushed it: the seven sign-in days, the staged tasks, the archery rings
// and score boxes, and the gifts, each with the role's progress, plus the last shot. It answers the pages' and the
// home button's questions and raises the feature's events. All of the role's part goes at logout.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameProto/net/EventTreasureHunt.h"

namespace LumoGame {

class ImmortalCelebrationDataMgr : public DataCenterModule<ImmortalCelebrationDataMgr> {
 public:
  static constexpr int32_t kActivityType = 49;
  static constexpr int32_t kFuncType = 342;
  // The open and end times before the first push and after a logout.
  static constexpr int64_t kNoTime = -1;

  void OnRoleLogout() override;

  void UpdateImmortalCelebrationSignCfg(const net::CSNotifyXianJieActSignCfg& cfg);
  void UpdateImmortalCelebrationSignData(const net::CSNotifyXianJieActSignData& data);
  void UpdateImmortalCelebrationTaskCfg(const net::CSNotifyXianJieActTaskCfg& cfg);
  void UpdateImmortalCelebrationTaskData(const net::CSNotifyXianJieActTaskData& data);
  void NotifyShotArrowCfg(const net::CSNotifyXianJieActArcheryCfg& cfg);
  void NotifyShotArrowData(const net::CSNotifyXianJieActArcheryData& data);
  void UpdateGiftCfg(const net::CSNotifyXianJieActGiftCfg& cfg);
  void UpdateGiftData(const net::CSNotifyXianJieActGiftData& data);
  void UpdateArcheryOneShot(const net::CSBootyAwardList& awards, uint32_t score);

  // Open from the pushed open second up to, not including, the end second.
  bool IsImmortalCelebrationOpen() const;
  // Whole seconds to the end; 0 or less once it has passed.
  int64_t SecondsLeft() const;
  bool IsSignAwarded(uint32_t day) const;
  bool IsSignAwardAchieve(uint32_t day) const { return m_actSignCurrentDay >= day; }
  bool IsAwardCurrentDay(uint32_t day) const { return day == m_actSignCurrentDay; }
  const net::CSXianJieActTaskDataEntry* GetTaskEntry(uint32_t stage, uint32_t taskId) const;
  bool IsTaskIdContain(uint32_t taskId) const;
  bool IsScoreCanHaveDrawn(uint32_t threshold) const;
  bool isReceived(uint32_t threshold) const;
  bool IsLargeLastScore(uint32_t score) const;
  bool CheckHaveShotArrow() const;
  const net::CSXianJieActGiftDataEntry* GetRankEntry(uint32_t giftRank) const;

  bool CheckSevenSignRedPoint() const;
  bool CheckTaskRedPoint() const;
  bool CheckShotArrowRedPoint() const;
  bool CheckGiftRedPoint() const;
  bool AnyRedPoint() const;

  const net::CSNotifyXianJieActSignCfg& SignCfg() const { return m_signCfg; }
  const std::optional<std::vector<net::CSXianJieActSignDataEntry>>& SignList() const { return m_signList; }
  const net::CSNotifyXianJieActTaskCfg& TaskCfg() const { return m_taskCfg; }
  const net::CSNotifyXianJieActTaskData& TaskData() const { return m_taskData; }
  const std::vector<net::CSXianJieActTaskCfgEntry>& DisplayTaskCfgList() const { return m_displayTaskCfgList; }
  const net::CSNotifyXianJieActArcheryCfg& ArcheryCfg() const { return m_archeryCfg; }
  const net::CSNotifyXianJieActArcheryData& ArcheryData() const { return m_archeryData; }
  const net::CSBootyAwardList& ArcheryAwardList() const { return m_archeryAwardList; }
  const net::CSNotifyXianJieActGiftCfg& GiftCfg() const { return m_giftCfg; }
  const net::CSNotifyXianJieActGiftData& GiftData() const { return m_giftData; }

  int64_t ActOpenTime() const { return m_actOpenTime; }
  void SetActOpenTime(int64_t value) { m_actOpenTime = value; }
  int64_t ActEndTime() const { return m_actEndTime; }
  void SetActEndTime(int64_t value) { m_actEndTime = value; }
  uint32_t ActSignCurrentDay() const { return m_actSignCurrentDay; }
  void SetActSignCurrentDay(uint32_t value) { m_actSignCurrentDay = value; }
  uint32_t Score() const { return m_score; }
  void SetScore(uint32_t value) { m_score = value; }
  uint32_t ArcheryMinScore() const { return m_archeryMinScore; }
  void SetArcheryMinScore(uint32_t value) { m_archeryMinScore = value; }
  uint32_t ArcheryMaxScore() const { return m_archeryMaxScore; }
  void SetArcheryMaxScore(uint32_t value) { m_archeryMaxScore = value; }

 private:
  void SetActTime(uint32_t open, uint32_t end);
  void SetLimitScore();
  void RefreshDisplayList();

  net::CSNotifyXianJieActSignCfg m_signCfg;
  std::optional<std::vector<net::CSXianJieActSignDataEntry>> m_signList;
  int64_t m_actOpenTime = kNoTime;
  int64_t m_actEndTime = kNoTime;
  uint32_t m_actSignCurrentDay = 0;
  net::CSNotifyXianJieActTaskCfg m_taskCfg;
  net::CSNotifyXianJieActTaskData m_taskData;
  std::vector<net::CSXianJieActTaskCfgEntry> m_displayTaskCfgList;
  net::CSNotifyXianJieActArcheryCfg m_archeryCfg;
  net::CSNotifyXianJieActArcheryData m_archeryData;
  net::CSBootyAwardList m_archeryAwardList;
  uint32_t m_score = 0;
  uint32_t m_archeryMinScore = 0;
  uint32_t m_archeryMaxScore = 0;
  net::CSNotifyXianJieActGiftCfg m_giftCfg;
  net::CSNotifyXianJieActGiftData m_giftData;
};

// The celebration pages' short form.
inline ImmortalCelebrationDataMgr& CelebrationData() { return ImmortalCelebrationDataMgr::Instance(); }

}  // namespace LumoGame
