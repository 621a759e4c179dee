/*
 * Stores the server's PvP pushes and works out from them which rewards are claimed, claimable or
 * still short. Reward tables, claimed keys and progress counters arrive in separate pushes and are
 * combined only when a question is asked, so no claim state is cached. Each award or area push
 * replaces its part of the data and then raises a change event; the list getters sort copies for
 * display. Logout empties everything, including the marks that decide when a division rise is
 * announced.
 */
#include "GameLogic/combat/battle/pvp/PvpDataMgr.h"

#include <algorithm>

#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/events/IPvpUI.h"
#include "GameProto/res/FuncOpen.h"

namespace LumoGame {

namespace {

template <class T>
bool Holds(const std::vector<T>& list, T value) {
  return std::ranges::find(list, value) != list.end();
}

// Unclaimed before claimed, claimable before not, then the entry's own order.
template <class Entry, class IsGet, class CanGet, class Less>
void SortAwards(std::vector<Entry>& list, IsGet isGet, CanGet canGet, Less less) {
  // Each rule decides only when the two entries differ in it, which keeps the ordering consistent
  // for the sort. A claimable entry comes first, then an unclaimed one still short of its goal,
  // then the claimed ones.
  std::ranges::stable_sort(list, [&](const Entry& a, const Entry& b) {
    const bool getA = isGet(a), getB = isGet(b);
    if (getA != getB) return !getA;
    const bool canA = canGet(a), canB = canGet(b);
    if (canA != canB) return canA;
    return less(a, b);
  });
}

}  // namespace

void PvpDataMgr::OnRoleLogout() {
  m_dailyPvpAwardList.clear();
  m_pvpDuanWeiAwardList.clear();
  m_pvpHuoYueAwardList.clear();
  m_pvpSaijiAwardList.clear();
  m_dailyAwardGetInfo.clear();
  m_duanWeiGetInfo.clear();
  m_huoYueGetInfo.clear();
  m_curDivisionID = m_historyBestDivisionID = 0;
  m_lastDivisionID = m_lastBestDivisionID = 0;
  // Makes the first award push of the next login set the comparison marks afresh, so one role's
  // marks never serve another.
  m_isInitDivision = false;
  m_curDailyBattleNum = m_curDailyKillCnt = m_curDailyAssistCnt = m_curSeasonBattleNum = 0;
  m_curDailyDamage = 0;
  m_curPvpAreaID = 0;
  m_pvpWorldInfoList.clear();
  m_pvpNotifyStatisticData.reset();
}

void PvpDataMgr::RaiseAwardChange(bool withRedNote) {
  if (auto* ui = GameEvent::Get<IPvpUI>()) ui->PvpAwardDataChange();
  // The red note is refreshed only on request: award pushes can change what is claimable, an area
  // push cannot.
  if (!withRedNote) return;
  if (auto* funcOpen = GameEvent::Get<IFuncOpenLogic>()) funcOpen->UpdateEnterRedNote(ResDef::FuncType::FUNC_TYPE_WLMZ);
}

void PvpDataMgr::HandPvpAwardRes(const net::CSPvpNotifyAwardCfg& record) {
  // Replacing the tables leaves claimed keys and counters alone, so the award table and the award
  // data may arrive in either order.
  m_dailyPvpAwardList = record.DailyCfgList;
  m_pvpDuanWeiAwardList = record.DivisionCfgList;
  m_pvpHuoYueAwardList = record.SeasonBattleCfgList;
  m_pvpSaijiAwardList = record.SeasonDivisionCfgList;
  RaiseAwardChange(true);
}

void PvpDataMgr::HandPvpAwarGetInfo(const net::CSPvpNotifyAwardData& record) {
  m_curDivisionID = record.DivisionID;
  m_historyBestDivisionID = record.BestDivisionID;
  m_curDailyBattleNum = record.DailyBattleNum;
  m_curDailyDamage = record.DailyDamage;
  m_curDailyKillCnt = record.DailyKillNum;
  m_curDailyAssistCnt = record.DailyAssistNum;
  m_curSeasonBattleNum = record.SeasonBattleNum;
  // The first push of a login sets what later pushes are compared against, so logging in announces nothing.
  if (!m_isInitDivision) {
    // Both marks start from the best division, not the current one. A player now in 3 with a best
    // of 5 therefore gets no announcement for climbing back to 4 or 5.
    m_lastDivisionID = m_lastBestDivisionID = record.BestDivisionID;
    m_isInitDivision = true;
  }
  m_dailyAwardGetInfo.clear();
  // Function and value together form the key, because a value alone would not tell goals of
  // different kinds apart. DailyAwardIsGet must build its key in the same order.
  for (const auto& daily : record.DailyDataList)
    m_dailyAwardGetInfo.push_back(ResBinUtil::Make64Key(daily.FuncID, daily.FuncValue));
  m_duanWeiGetInfo.clear();
  for (const auto& division : record.DivisionDataList) m_duanWeiGetInfo.push_back(division.DivisionID);
  m_huoYueGetInfo.clear();
  for (const auto& season : record.SeasonBattleDataList) m_huoYueGetInfo.push_back(season.SeasonBattleNum);

  // Both the current and the best division must pass their marks. With marks at 5, a push with
  // current 6 and best 6 announces 6; a repeat of that push announces nothing.
  if (m_curDivisionID > m_lastDivisionID && m_historyBestDivisionID > m_lastBestDivisionID) {
    if (auto* ui = GameEvent::Get<IPvpUI>()) ui->ShowPvpDivisionUpUI(m_curDivisionID);
    // The marks move only with an announcement and so never go down: after a drop from 6 to 4, a
    // return to 6 stays silent.
    m_lastDivisionID = m_curDivisionID;
    m_lastBestDivisionID = m_historyBestDivisionID;
  }
  // Raised last, so listeners asking for claim states see the counters and claimed lists of the
  // same push.
  RaiseAwardChange(true);
}

void PvpDataMgr::HandPvpAreaInfoRes(const net::CSPvpNotifyAreaInfo& record) {
  m_curPvpAreaID = record.AreaID;
  m_pvpWorldInfoList.clear();
  for (const auto& world : record.WorldList) m_pvpWorldInfoList.push_back(world.WorldID);
  RaiseAwardChange(false);
}

void PvpDataMgr::HandPvpNotifyStatisticData(const net::CSPvpNotifyStatisticData& record) {
  // Replaces the previous statistics in place. The getter hands out a pointer into this member,
  // null before the first push and after logout, so callers should not keep it across a logout.
  m_pvpNotifyStatisticData = record;
}

int64_t PvpDataMgr::GetPvpAwardDailyDataCnt(const net::CSPvpAwardDailyBattleCfgEntry& entry) const {
  switch (static_cast<PvpDailyFunc>(entry.PvpDailyFuncID)) {
    case PvpDailyFunc::BattleNum:
      return m_curDailyBattleNum;
    case PvpDailyFunc::Damage:
      return m_curDailyDamage;
    case PvpDailyFunc::KillNum:
      return m_curDailyKillCnt;
    case PvpDailyFunc::AssistNum:
      return m_curDailyAssistCnt;
    case PvpDailyFunc::KillAndAssistNum:
      // Widening the first operand makes the addition 64-bit, so two large counts cannot overflow
      // an int32_t.
      return int64_t{m_curDailyKillCnt} + m_curDailyAssistCnt;
  }
  return 0;
}

bool PvpDataMgr::DailyAwardIsGet(const net::CSPvpAwardDailyBattleCfgEntry& entry) const {
  return Holds(m_dailyAwardGetInfo, ResBinUtil::Make64Key(static_cast<uint32_t>(entry.PvpDailyFuncID), entry.FuncVal));
}

bool PvpDataMgr::DailyAwardIsCanGet(const net::CSPvpAwardDailyBattleCfgEntry& entry) const {
  // Unknown kinds are refused here because their count reads as 0, which would otherwise satisfy a
  // goal value of 0.
  if (entry.PvpDailyFuncID < static_cast<int32_t>(PvpDailyFunc::BattleNum) ||
      entry.PvpDailyFuncID > static_cast<int32_t>(PvpDailyFunc::KillAndAssistNum))
    return false;
  return !DailyAwardIsGet(entry) && GetPvpAwardDailyDataCnt(entry) >= int64_t{entry.FuncVal};
}

bool PvpDataMgr::DuanWeiAwardIsGet(const net::CSPvpAwardDivisionCfgEntry& entry) const {
  return Holds(m_duanWeiGetInfo, entry.DivisionID);
}

bool PvpDataMgr::DuanWeiAwardIsCanGet(const net::CSPvpAwardDivisionCfgEntry& entry) const {
  // The best division counts, so dropping to a lower one does not take away a reward already
  // reached. Both sides are widened so that signed and unsigned ids compare by value.
  return !DuanWeiAwardIsGet(entry) && int64_t{m_historyBestDivisionID} >= int64_t{entry.DivisionID};
}

bool PvpDataMgr::HuoYueAwardIsGet(const net::CSPvpAwardSeasonBattleCfgEntry& entry) const {
  return Holds(m_huoYueGetInfo, entry.SeasonBattleNum);
}

bool PvpDataMgr::HuoYueAwardIsCanGet(const net::CSPvpAwardSeasonBattleCfgEntry& entry) const {
  // At least one battle is required, so an entry with a threshold of 0 is not claimable before the
  // first.
  return !HuoYueAwardIsGet(entry) && m_curSeasonBattleNum != 0 &&
         int64_t{m_curSeasonBattleNum} >= int64_t{entry.SeasonBattleNum};
}

bool PvpDataMgr::DailyAwardIsNeedRed() const {
  // Claimed entries are not claimable, so the mark goes out once nothing is left to collect; an
  // empty table gives false.
  return std::ranges::any_of(m_dailyPvpAwardList, [this](const auto& e) { return DailyAwardIsCanGet(e); });
}

bool PvpDataMgr::DuanweiAwardIsNeedRed() const {
  return std::ranges::any_of(m_pvpDuanWeiAwardList, [this](const auto& e) { return DuanWeiAwardIsCanGet(e); });
}

bool PvpDataMgr::HuoYueAwardIsNeedRed() const {
  return std::ranges::any_of(m_pvpHuoYueAwardList, [this](const auto& e) { return HuoYueAwardIsCanGet(e); });
}

PvpDataMgr::DailyList PvpDataMgr::GetPvpDailyAwardcfg() const {
  DailyList list = m_dailyPvpAwardList;
  SortAwards(
      list, [this](const auto& e) { return DailyAwardIsGet(e); },
      [this](const auto& e) { return DailyAwardIsCanGet(e); },
      [](const auto& a, const auto& b) {
        // Within one claim state, goals of the same kind stay together with the smaller target
        // first: kind 1 value 10 comes before kind 2 value 5.
        if (a.PvpDailyFuncID != b.PvpDailyFuncID) return a.PvpDailyFuncID < b.PvpDailyFuncID;
        return a.FuncVal < b.FuncVal;
      });
  return list;
}

PvpDataMgr::DivisionList PvpDataMgr::GetPvpDuanWeiAwardcfg() const {
  DivisionList list = m_pvpDuanWeiAwardList;
  SortAwards(
      list, [this](const auto& e) { return DuanWeiAwardIsGet(e); },
      [this](const auto& e) { return DuanWeiAwardIsCanGet(e); },
      [](const auto& a, const auto& b) { return a.DivisionID < b.DivisionID; });
  return list;
}

PvpDataMgr::SeasonList PvpDataMgr::GetPvpHuoYueAwardcfg() const {
  SeasonList list = m_pvpHuoYueAwardList;
  SortAwards(
      list, [this](const auto& e) { return HuoYueAwardIsGet(e); },
      [this](const auto& e) { return HuoYueAwardIsCanGet(e); },
      [](const auto& a, const auto& b) { return a.SeasonBattleNum < b.SeasonBattleNum; });
  return list;
}

PvpDataMgr::DivisionList PvpDataMgr::GetSaijiAwardcfg() const {
  DivisionList list = m_pvpSaijiAwardList;
  // These entries have no claimed list or claimable test here, so the division id alone decides
  // the order.
  std::ranges::stable_sort(list, {}, &net::CSPvpAwardDivisionCfgEntry::DivisionID);
  return list;
}

std::vector<int32_t> PvpDataMgr::GetAreaInfoList() const {
  std::vector<int32_t> list = m_pvpWorldInfoList;
  std::ranges::sort(list);
  return list;
}

}  // namespace LumoGame
