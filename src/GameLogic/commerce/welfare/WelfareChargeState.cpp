// The two continuous-charge activities of WelfareDataMgr: the diamond-tier continuous charge, a reward per tier for
// each day charged up to the tier and for a number of such days, and the successive-day charge, one reward per day
// on which the cycle's daily target was met.

#include <algorithm>

#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IWelfareUI.h"

namespace LumoGame {

namespace {

// The FuncID that marks the daily target in the parameter list of the successive-day charge;
// entries with another id are passed over.
constexpr uint32_t kParamDailyTarget = 101;

}  // namespace

// ---- Diamond-tier continuous charge ----

void WelfareDataMgr::UpdataLianXuChargeCfg(const net::CSNotifyLianXuChargeActCfg& cfg) {
  // Each push carries the whole configuration. Without the clear, a second push would append its
  // entries to the tiers already there.
  m_lianXuChargeCfgDIc.clear();
  for (const auto& entry : cfg.LianXuChargeActCfgList) {
    // A linear search over a vector keeps tiers in the order of first mention, which a map would
    // lose. Entries with Diamond 60, 30, 60 give tier 60 with two entries, then tier 30 with one.
    auto tier = std::find_if(m_lianXuChargeCfgDIc.begin(), m_lianXuChargeCfgDIc.end(),
                             [&](const auto& kept) { return kept.first == entry.Diamond; });
    if (tier == m_lianXuChargeCfgDIc.end()) {
      m_lianXuChargeCfgDIc.emplace_back(entry.Diamond, std::vector<net::CSLianXuChargeActCfgEntry>{});
      // emplace_back may reallocate and so invalidate iterators; the new tier is fetched again
      // from the end before it is used.
      tier = std::prev(m_lianXuChargeCfgDIc.end());
    }
    tier->second.push_back(entry);
  }
  m_lianxuChargeOpenTime = cfg.OpenTime;
  m_lianxuChargeEndTime = cfg.EndTime;
  m_lianxuChargeDelayTime = cfg.DelayTime;
  // Raised last, so a listener that reads back during the event finds tiers and times of the same
  // push.
  GameEvent::Get<IWelfareUI>()->RefreshLianXuCharge();
}

void WelfareDataMgr::UpdataLianXuChargeData(const net::CSNotifyLianXuChargeActData& data) {
  m_lianXuChargeActData = data;
  GameEvent::Get<IWelfareUI>()->RefreshLianXuCharge();
}

void WelfareDataMgr::UpdataLianXuChargeAwardData(const net::CSNotifyLianXuChargeAwardData& data) {
  m_lianXuChargeAwardData = data;
  GameEvent::Get<IWelfareUI>()->RefreshLianXuCharge();
}

// The result points into the stored configuration, so it must not be kept across the next
// configuration push or a logout. An unknown tier gives null.
const std::vector<net::CSLianXuChargeActCfgEntry>* WelfareDataMgr::GetLianXuChargeListByDiamond(int32_t diamond) const {
  for (const auto& [tier, list] : m_lianXuChargeCfgDIc) {
    if (tier == diamond) return &list;
  }
  return nullptr;
}

// One day's record serves every tier it reaches: 100 diamonds on day 2 satisfy the day 2 entries
// of tiers 60 and 100, but not that of tier 300.
bool WelfareDataMgr::CheckDayHasCharge(const net::CSLianXuChargeActCfgEntry& entry) const {
  if (!m_lianXuChargeActData) return false;
  const auto& records = m_lianXuChargeActData->DailyChargeRecordList;
  return std::any_of(records.begin(), records.end(),
                     [&](const auto& r) { return r.Day == entry.DayIdx && r.Diamond >= entry.Diamond; });
}

bool WelfareDataMgr::CheckDayCanAward(const net::CSLianXuChargeActCfgEntry& entry) const {
  // Until the award records have arrived, a claimed day can't be told from an unclaimed one, so
  // nothing is offered.
  if (!m_lianXuChargeAwardData || !CheckDayHasCharge(entry)) return false;
  return !CheckDailyHasAward(entry);
}

bool WelfareDataMgr::CheckDailyHasAward(const net::CSLianXuChargeActCfgEntry& entry) const {
  if (!m_lianXuChargeAwardData) return false;
  const auto& records = m_lianXuChargeAwardData->DailyChargeAwardRecordList;
  // Claims are compared for equality, not "at least" as charges are: claiming tier 100 does not
  // mark tier 60 of the same day as claimed.
  return std::any_of(records.begin(), records.end(),
                     [&](const auto& r) { return r.Day == entry.DayIdx && r.Diamond == entry.Diamond; });
}

// Gives the amount recorded for the entry's day whatever its tier, so it can be shown as progress.
// No record and no data both read as 0.
int32_t WelfareDataMgr::CheckDayHasChargeValue(const net::CSLianXuChargeActCfgEntry& entry) const {
  if (!m_lianXuChargeActData) return 0;
  for (const auto& record : m_lianXuChargeActData->DailyChargeRecordList) {
    if (record.Day == entry.DayIdx) return record.Diamond;
  }
  return 0;
}

bool WelfareDataMgr::CheckDayIsOpen(const net::CSLianXuChargeActCfgEntry& entry) const {
  if (!m_lianXuChargeActData) return false;
  // The number of records is taken as the latest day reached. With 3 records, days 1 to 3 are
  // open, day 4 is open only if IsOpenNextCharge is set, and day 5 is closed.
  const int32_t ahead = entry.DayIdx - m_lianXuChargeActData->DailyChargeRecordCnt();
  return ahead < 1 || (ahead == 1 && m_lianXuChargeActData->IsOpenNextCharge != 0);
}

bool WelfareDataMgr::CheckDayIsDied(const net::CSLianXuChargeActCfgEntry& entry) const {
  if (!m_lianXuChargeActData || CheckDayCanAward(entry) || CheckDailyHasAward(entry)) return false;
  const int32_t recorded = m_lianXuChargeActData->DailyChargeRecordCnt();
  // A day with nothing to claim and nothing claimed is lost once it is past. With 3 records, day 2
  // is lost at once, day 3 only when IsOpenNextCharge is set, and day 4 not yet.
  return entry.DayIdx < recorded || (entry.DayIdx == recorded && m_lianXuChargeActData->IsOpenNextCharge != 0);
}

// Counts days that reached the tier; they need not be adjacent. Records of 60, 0 and 100 give 2
// for tier 60.
int32_t WelfareDataMgr::CheckDaysByDiamond(int32_t diamond) const {
  if (!m_lianXuChargeActData) return 0;
  const auto& records = m_lianXuChargeActData->DailyChargeRecordList;
  return static_cast<int32_t>(
      std::count_if(records.begin(), records.end(), [&](const auto& r) { return r.Diamond >= diamond; }));
}

bool WelfareDataMgr::CheckTotalHasAward(int32_t diamond, int32_t targetDays) const {
  if (!m_lianXuChargeAwardData) return false;
  const auto& records = m_lianXuChargeAwardData->TotalChargeAwardRecordList;
  // In the total records Day holds the number of days required, not the index of a day.
  return std::any_of(records.begin(), records.end(),
                     [&](const auto& r) { return r.Day == targetDays && r.Diamond == diamond; });
}

bool WelfareDataMgr::CheckCanGetTotalAward(int32_t diamond, int32_t targetDays) const {
  return m_lianXuChargeActData && CheckDaysByDiamond(diamond) >= targetDays && !CheckTotalHasAward(diamond, targetDays);
}

bool WelfareDataMgr::CheckCanAwardByDiamond(int32_t diamond) const {
  const auto* list = GetLianXuChargeListByDiamond(diamond);
  if (list == nullptr) return false;
  return std::any_of(list->begin(), list->end(), [this](const auto& entry) {
    // DayIdx serves twice here: as the number of days for the total reward and as the day itself
    // for the daily one. Entries without total reward items skip the first test.
    return (entry.DaysBootyAwardList.AwardItemCnt() != 0 && CheckCanGetTotalAward(entry.Diamond, entry.DayIdx)) ||
           CheckDayCanAward(entry);
  });
}

bool WelfareDataMgr::CheckLianXuRedNode() const {
  return std::any_of(m_lianXuChargeCfgDIc.begin(), m_lianXuChargeCfgDIc.end(),
                     [this](const auto& tier) { return CheckCanAwardByDiamond(tier.first); });
}

// ---- Successive-day charge ----

void WelfareDataMgr::UpdataNewLianXuChargeCfg(const net::CSNotifyNewLianXuChargeActCfg& cfg) {
  m_newLianXuChargeCfList = cfg.BootyCfgList;
  for (const auto& param : cfg.ParamCfgList) {
    // A push without this parameter leaves the former target in place.
    if (param.FuncID == kParamDailyTarget) m_curRoundDayChargeTarget = param.FuncValue;
  }
  GameEvent::Get<IWelfareUI>()->RefreshNewLianXuCharge();
}

void WelfareDataMgr::UpdataNewLianXuChargeData(const net::CSNotifyNewLianXuChargeActData& data) {
  m_newLianXuChargeActAwardList = data.AwardList;
  m_newLianXuChargeActData = data;
  GameEvent::Get<IWelfareUI>()->RefreshNewLianXuCharge();
}

uint32_t WelfareDataMgr::NewLianXuChargeNextRoundTime() const {
  return m_newLianXuChargeActData ? m_newLianXuChargeActData->NextRoundTime : 0;
}

int32_t WelfareDataMgr::NewLianXuChargedDays() const {
  return m_newLianXuChargeActData ? m_newLianXuChargeActData->ChargeDays : 0;
}

int32_t WelfareDataMgr::CurDay() const {
  // IsCharge says that today is already counted in ChargeDays. With ChargeDays 3 the current day
  // is 3 if it is set and 4 if not; before any data it is day 1.
  const bool charged = m_newLianXuChargeActData && m_newLianXuChargeActData->IsCharge == 1;
  return charged ? NewLianXuChargedDays() : NewLianXuChargedDays() + 1;
}

bool WelfareDataMgr::IsDayRewarded(int32_t day) const {
  if (!m_newLianXuChargeActData || m_newLianXuChargeActData->AwardCnt() == 0) return false;
  return std::find(m_newLianXuChargeActAwardList.begin(), m_newLianXuChargeActAwardList.end(), day) !=
         m_newLianXuChargeActAwardList.end();
}

// Completed days report the target, not the sum really charged. With target 30, ChargeDays 2,
// IsCharge 0 and ChargeRMB 12, days 1 and 2 give 30, day 3 gives 12 and day 4 gives 0.
uint32_t WelfareDataMgr::GetDayCharged(int32_t day) const {
  if (NewLianXuChargedDays() >= day) return m_curRoundDayChargeTarget;
  if (day == CurDay() && m_newLianXuChargeActData) {
    // The clamp keeps a negative amount from turning into a huge unsigned one.
    return static_cast<uint32_t>(std::max(0, m_newLianXuChargeActData->ChargeRMB));
  }
  return 0;
}

bool WelfareDataMgr::CheckSuccessiveChargeDayRed() const {
  if (!Open(WelfareActivity::NewLianXuCharge) || m_newLianXuChargeCfList.empty() || !m_newLianXuChargeActData) {
    return false;
  }
  return std::any_of(m_newLianXuChargeCfList.begin(), m_newLianXuChargeCfList.end(), [this](const auto& entry) {
    // With ChargeDays 3 and days 1 and 2 claimed, the entry for day 3 raises the red mark; an
    // entry for day 4 can't yet.
    return entry.Day <= NewLianXuChargedDays() && !IsDayRewarded(entry.Day);
  });
}

}  // namespace LumoGame
