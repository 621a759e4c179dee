/*
 * Takes the server's two totem pushes, keeps a copy of each, unpacks it into plain lists and
 * scores, and only then raises the window's event, so that whoever answers it reads the new
 * values. A configuration push replaces both award lists whole, while a state push sets the scores
 * and counts and updates the claimed ids. The award queries work on these unpacked fields and
 * change nothing.
 */
#include "GameLogic/modes/totem/PengPengTuTengDataMgr.h"

#include <algorithm>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IPPTuTengUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"

namespace LumoGame {

namespace {

constexpr int32_t kTotemDifficultNormal = 1;
constexpr int32_t kTotemChapterTypeNormal = 1;

}  // namespace

void PengPengTuTengDataMgr::UpdatePPTuTengNotifyCfg(const net::CSNotifyPPTTCfg& res) {
  m_csNotifyPpttCfg = res;
  HandleCfgData();
  if (auto* ui = GameEvent::Get<IPPTuTengUI>()) ui->RefreshPPTTCfg();
}

void PengPengTuTengDataMgr::HandleCfgData() {
  m_chapterAwardEntries.assign(m_csNotifyPpttCfg->ChapterAwardList.begin(), m_csNotifyPpttCfg->ChapterAwardList.end());
  m_scoreAwardEntries.assign(m_csNotifyPpttCfg->ScoreAwardList.begin(), m_csNotifyPpttCfg->ScoreAwardList.end());
}

void PengPengTuTengDataMgr::UpdatePPTuTengNotifyData(const net::CSNotifyPPTTData& res) {
  m_csNotifyPpttData = res;
  HandleData();
  if (auto* ui = GameEvent::Get<IPPTuTengUI>()) ui->RefreshPPTTData();
}

// A push with IsClick 0 carries the whole claimed list; any other adds to the list kept.
void PengPengTuTengDataMgr::HandleData() {
  const auto& data = *m_csNotifyPpttData;
  if (data.IsClick == 0) m_gotScoreAwardList.clear();
  MaxScore = data.MaxScore;
  DailyMaxScore = data.DailyMaxScore;
  TodayBuyCnt = data.BuyBattleNum;
  TodayChallengeCnt = data.TodayBattleNum;
  m_gotScoreAwardList.insert(m_gotScoreAwardList.end(), data.ScoreAwardList.begin(), data.ScoreAwardList.end());
}

bool PengPengTuTengDataMgr::CheckScoreAwardIsGetById(uint32_t id) const {
  return std::find(m_gotScoreAwardList.begin(), m_gotScoreAwardList.end(), id) != m_gotScoreAwardList.end();
}

bool PengPengTuTengDataMgr::CheckScoreAwardIsHave() const {
  // Before the first state push DailyMaxScore is 0, and an award that needs 0 would otherwise
  // count as reached.
  if (!m_csNotifyPpttData) return false;
  return std::any_of(m_scoreAwardEntries.begin(), m_scoreAwardEntries.end(), [this](const auto& award) {
    // With a daily best of 500 and awards at 300, 500 and 800, the first two are reached; the
    // result stays true until both their ids are claimed.
    return DailyMaxScore >= award.NeedDailyMaxScore && !CheckScoreAwardIsGetById(award.ID);
  });
}

const net::CSPPTTFinChapterAwardEntry* PengPengTuTengDataMgr::GetCurChapterAward() const {
  const int32_t chapter = CurPlayerData() == nullptr
                              ? 1
                              : ActorHelper::GetCurUnlockChapterID(kTotemDifficultNormal, kTotemChapterTypeNormal);
  const net::CSPPTTFinChapterAwardEntry* found = nullptr;
  // The loop has no early exit, so a later entry for the same chapter wins. The pointer leads into
  // m_chapterAwardEntries and goes stale with the next configuration push or a logout.
  for (const auto& entry : m_chapterAwardEntries) {
    if (static_cast<int64_t>(entry.FinChapterID) == chapter) found = &entry;
  }
  return found;
}

}  // namespace LumoGame
