#pragma once

// The totem challenge's state as the server last pushed it: the chapter rewards and the daily-score awards, the
// awards claimed today, the best scores of all time and of the day, and today's bought and fought challenges.
// A role's state is its own: logout clears all of it.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/Totem.h"

namespace LumoGame {

class PengPengTuTengDataMgr : public BaseLogicSys<PengPengTuTengDataMgr> {
 public:
  static constexpr int32_t kRankId = 119;

  void OnRoleLogout() override { *this = PengPengTuTengDataMgr(); }

  void UpdatePPTuTengNotifyCfg(const net::CSNotifyPPTTCfg& res);
  void UpdatePPTuTengNotifyData(const net::CSNotifyPPTTData& res);

  const std::vector<net::CSPPTTFinChapterAwardEntry>& ChapterAwardList() const { return m_chapterAwardEntries; }
  const std::vector<net::CSPPTTScoreAwardEntry>& ScoreAwardList() const { return m_scoreAwardEntries; }
  const std::vector<uint32_t>& GotScoreAwardList() const { return m_gotScoreAwardList; }
  bool CheckScoreAwardIsGetById(uint32_t id) const;
  bool CheckScoreAwardCanGet(uint32_t awardNeedScore) const { return DailyMaxScore >= awardNeedScore; }
  // Some award reached today and not claimed; false before the first state push.
  bool CheckScoreAwardIsHave() const;
  // The chapter reward of the role's current chapter of the normal story: the last listed for it, or null.
  const net::CSPPTTFinChapterAwardEntry* GetCurChapterAward() const;

  uint32_t MaxScore = 0;
  uint32_t DailyMaxScore = 0;
  int32_t TodayBuyCnt = 0;
  int32_t TodayChallengeCnt = 0;

 private:
  void HandleCfgData();
  void HandleData();

  std::optional<net::CSNotifyPPTTCfg> m_csNotifyPpttCfg;
  std::optional<net::CSNotifyPPTTData> m_csNotifyPpttData;
  std::vector<net::CSPPTTFinChapterAwardEntry> m_chapterAwardEntries;
  std::vector<net::CSPPTTScoreAwardEntry> m_scoreAwardEntries;
  std::vector<uint32_t> m_gotScoreAwardList;
};

}  // namespace LumoGame
