/*
 * Keeps the holiday activities' state as the server sends it and answers what can be claimed.
 * Configuration and the player's progress arrive in separate messages; each handler replaces its
 * own part and then raises a UI event, so a view is redrawn whichever part comes last. The Check
 * and Is methods compute their answer from the stored parts on each call and cache nothing.
 * Progress is joined to configuration by keys such as level, amount or DangWei, and a missing
 * record generally reads as zero or not claimed.
 */
#include "GameLogic/activities/holiday/HolidayActDataMgr.h"

#include <algorithm>

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IHolidayActUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

IHolidayActUI& HolidayUi() { return *GameEvent::Get<IHolidayActUI>(); }

// Looks up with find, so it works on a const map and adds no entry. A missing key gives a
// value-initialised result, which is 0 for the counters used here.
template <class Map>
auto ValueOr0(const Map& map, const typename Map::key_type& key) {
  auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace

// ---- HolidayLimitConsumeEntry ----

bool HolidayLimitConsumeEntry::HaveDrawn() const {
  return HolidayActDataMgr::Instance().GetIsAwardByCostLevel(m_cumuConsumeActEntry);
}

bool HolidayLimitConsumeEntry::IsDone() const {
  const auto& data = HolidayActDataMgr::Instance();
  return data.GetCostNumByCurrencyType(m_cumuConsumeActEntry.CumuMoneyType) >= m_cumuConsumeActEntry.CumuMoneyNum;
}

// Sorts tiers by what the player can do: ready to claim, then not reached, then already drawn,
// with m_sort deciding inside a group. Given X drawn with sort 0, Y not reached with sort 1 and Z
// ready with sort 2, the order is Z, Y, X. The answer depends on the manager's current records, so
// a list has to be sorted again after they change.
bool HolidayLimitConsumeEntry::Before(const HolidayLimitConsumeEntry& a, const HolidayLimitConsumeEntry& b) {
  const bool drawnA = a.HaveDrawn();
  const bool drawnB = b.HaveDrawn();
  if (drawnA != drawnB) return !drawnA;
  const bool doneA = a.IsDone();
  const bool doneB = b.IsDone();
  if (doneA != doneB) return doneA;
  return a.m_sort < b.m_sort;
}

// ---- HolidayActDataMgr ----

bool HolidayActDataMgr::Open(HolidayActivity type) {
  return ActivityDataMgr::Instance().IsActivtyOpen(static_cast<int32_t>(type));
}

void HolidayActDataMgr::UpdateFestActCfg(const net::CSNotifyFestActCfg& cfg) {
  m_festActCfg = cfg;
  // The sprite names share one prefix: a frame "abc" gives "abc_bg", "abc_board_zs" and "abc_gb".
  // The two banners are taken over as full names. The event comes last, so listeners read the
  // finished set.
  const std::string& frame = cfg.BottomFrame;
  m_imgBgStr = lumo::Format("{0}_bg", frame);
  m_imgLowBgStr = lumo::Format("{0}_board_zs", frame);
  m_imgTabNoSelectStr = lumo::Format("{0}_yeqian_02", frame);
  m_imgTabSelectStr = lumo::Format("{0}_yeqian_01", frame);
  m_itemBgStr = lumo::Format("{0}_board_xx", frame);
  m_imgCloseStr = lumo::Format("{0}_{1}", frame, "gb");
  m_imgBannerStr = cfg.Banner;
  m_imgBannerBottomStr = cfg.BottomBanner;
  HolidayUi().OnFestActCfgChange();
}

// ---- Cumulative consumption ----

void HolidayActDataMgr::UpdateLimitChargeData(const net::CSGetFestCumuConsumeConfRes& res) {
  // The message carries the full list, so the old tiers go first and a repeated message does not
  // double them.
  m_limitChargeList.clear();
  for (size_t i = 0; i < res.FestCumuConsumeActEntries.size(); ++i) {
    m_limitChargeList.emplace_back(res.FestCumuConsumeActEntries[i], static_cast<int32_t>(i));
  }
  m_curCostActiveTime = res.EndTime;
  HolidayUi().UpdataLimitChargeData();
}

void HolidayActDataMgr::UpdateCumuConsumeData(const net::CSGetFestCumuConsumeDataRes& res) {
  // Both maps are rebuilt from the message. Should two award records share a level, the later one
  // stays.
  m_currencyCostDic.clear();
  for (const auto& record : res.FestCumuConsumeMoneyRecord) m_currencyCostDic[record.CumuMoneyType] = record.CumuMoney;
  m_AwardRecordDic.clear();
  for (const auto& record : res.FestCumuConsumeActAwardRecord) m_AwardRecordDic[record.CumuMoneyLevel] = record;
  HolidayUi().UpdataLimitChargeData();
}

int32_t HolidayActDataMgr::GetCostNumByCurrencyType(uint8_t type) const { return ValueOr0(m_currencyCostDic, type); }

// The level alone is not enough: currency and amount must match too. A record for level 2 with
// amount 500 does not mark a level 2 tier that now asks for 800 as drawn.
bool HolidayActDataMgr::GetIsAwardByCostLevel(const net::CSFestCumuConsumeActEntry& entry) const {
  auto found = m_AwardRecordDic.find(entry.CumuMoneyLevel);
  return found != m_AwardRecordDic.end() && found->second.CumuMoneyType == entry.CumuMoneyType &&
         found->second.CumuMoney == entry.CumuMoneyNum;
}

bool HolidayActDataMgr::IsHavaDoneActive() const {
  return std::any_of(m_limitChargeList.begin(), m_limitChargeList.end(),
                     [](const auto& tier) { return tier.IsDone() && !tier.HaveDrawn(); });
}

// ---- Cumulative charge ----

void HolidayActDataMgr::UpdataCumuChargeActEntry(const net::CSGetFestCumuChargeConfRes& res) {
  m_cumuChargeActEntrys = res.FestCumuChargeActEntries;
  HolidayUi().UpdataTotalChargeData();
}

void HolidayActDataMgr::UpdataCumuChargeActData(const net::CSGetFestCumuChargeDataRes& res) {
  // A claimed tier is remembered by its amount alone, and GetGiftIsRwardByDangwei searches for
  // that amount.
  m_getGiftInfos.clear();
  for (const auto& record : res.FestCumuChargeActAwardRecord) m_getGiftInfos.push_back(record.CumuMoney);
  m_curCumuMoneyNum = res.CumuMoneyNum;
  HolidayUi().UpdataTotalChargeData();
}

bool HolidayActDataMgr::GetGiftIsRwardByDangwei(int32_t money) const {
  return std::find(m_getGiftInfos.begin(), m_getGiftInfos.end(), money) != m_getGiftInfos.end();
}

// With tiers of 100 and 500, 300 charged and the 100 tier claimed, nothing is left to take and the
// answer is false. A closed activity gives false whatever was stored.
bool HolidayActDataMgr::CheckIsCanGetChargeEntry() const {
  if (!Open(HolidayActivity::CumuCharge)) return false;
  return std::any_of(m_cumuChargeActEntrys.begin(), m_cumuChargeActEntrys.end(), [this](const auto& tier) {
    return !GetGiftIsRwardByDangwei(tier.CumuMoneyNum) && tier.CumuMoneyNum <= m_curCumuMoneyNum;
  });
}

// ---- Consecutive daily charge ----

void HolidayActDataMgr::UpdataLianXuChargeCfg(const net::CSNotifyFestLianXuChargeCfg& cfg) {
  m_lianXuChargeCfgDIc.clear();
  // Entries are grouped by their diamond amount, so one key holds the day awards and the total
  // awards of the same price step, in the order received.
  for (const auto& entry : cfg.LianXuChargeCfgList) m_lianXuChargeCfgDIc[entry.Diamond].push_back(entry);
  HolidayUi().RefreshLianXuCharge();
}

void HolidayActDataMgr::UpdataLianXuChargeData(const net::CSNotifyFestLianXuChargeData& data) {
  m_lianXuChargeActData = data;
  HolidayUi().RefreshLianXuCharge();
}

void HolidayActDataMgr::UpdataLianXuChargeAwardData(const net::CSNfFestLianXuChargeAwardData& data) {
  m_lianXuChargeAwardData = data;
  HolidayUi().RefreshLianXuCharge();
}

// The day's charge has to reach the entry's amount, so 300 diamonds on day 2 satisfy the entries
// for 60 and for 300. Before the charge data has arrived no day counts.
bool HolidayActDataMgr::CheckDayHasCharge(const net::CSFestLianXuChargeCfgEntry& entry) const {
  if (!m_lianXuChargeActData) return false;
  const auto& days = m_lianXuChargeActData->DailyChargeRecordList;
  return std::any_of(days.begin(), days.end(),
                     [&](const auto& day) { return day.Day == entry.DayIdx && day.Diamond >= entry.Diamond; });
}

// Both messages are needed: the charge data to show the day was paid, the award data to show it
// was not claimed. A claim is matched by day and amount, so claiming day 2 at 60 leaves day 2 at
// 300 open.
bool HolidayActDataMgr::CheckDayCanAward(const net::CSFestLianXuChargeCfgEntry& entry) const {
  if (!m_lianXuChargeAwardData || !CheckDayHasCharge(entry)) return false;
  const auto& claims = m_lianXuChargeAwardData->DailyChargeAwardRecordList;
  return std::none_of(claims.begin(), claims.end(),
                      [&](const auto& claim) { return claim.Day == entry.DayIdx && claim.Diamond == entry.Diamond; });
}

// Counts the days that reach the amount, without asking whether they follow each other. Charges of
// 60, 300 and 100 give 2 for an amount of 100.
int32_t HolidayActDataMgr::CheckDaysByDiamond(int32_t diamond) const {
  if (!m_lianXuChargeActData) return 0;
  const auto& days = m_lianXuChargeActData->DailyChargeRecordList;
  return static_cast<int32_t>(
      std::count_if(days.begin(), days.end(), [diamond](const auto& day) { return day.Diamond >= diamond; }));
}

bool HolidayActDataMgr::CheckTotalHasAward(int32_t diamond, int32_t days) const {
  if (!m_lianXuChargeAwardData) return false;
  const auto& claims = m_lianXuChargeAwardData->TotalChargeAwardRecordList;
  return std::any_of(claims.begin(), claims.end(),
                     [&](const auto& claim) { return claim.Day == days && claim.Diamond == diamond; });
}

bool HolidayActDataMgr::CheckCanGetTotalAward(int32_t diamond, int32_t days) const {
  return m_lianXuChargeActData && CheckDaysByDiamond(diamond) >= days && !CheckTotalHasAward(diamond, days);
}

bool HolidayActDataMgr::CheckCanAwardByDiamond(int32_t diamond) const {
  auto found = m_lianXuChargeCfgDIc.find(diamond);
  if (found == m_lianXuChargeCfgDIc.end()) return false;
  return std::any_of(found->second.begin(), found->second.end(), [this](const auto& entry) {
    // An entry without a DaysBootyAwardList is the award of one day, and DayIdx names that day.
    // With such a list it is a total award, and DayIdx is the number of days required.
    return entry.DaysBootyAwardList.AwardItemCnt() < 1 ? CheckDayCanAward(entry)
                                                       : CheckCanGetTotalAward(entry.Diamond, entry.DayIdx);
  });
}

bool HolidayActDataMgr::CheckLianXuRedNode() const {
  return std::any_of(m_lianXuChargeCfgDIc.begin(), m_lianXuChargeCfgDIc.end(),
                     [this](const auto& group) { return CheckCanAwardByDiamond(group.first); });
}

// ---- Level-limited gifts ----

void HolidayActDataMgr::UpdataLevelLimitGiftRes(const net::CSNotifyFestLevelLimitGiftCfg& cfg) {
  m_LevelLimitGiftCfgs = cfg.GiftDataList;
  HolidayUi().UpdataLevelLimitGift();
}

void HolidayActDataMgr::HandLevelLimitGiftData(const net::CSNotifyFestLevelLimitGiftData& data) {
  m_LevelLimitGiftDatas.clear();
  for (const auto& entry : data.LevelLimitGiftList) m_LevelLimitGiftDatas[entry.DangWei] = entry.BuyCnt;
  HolidayUi().UpdataLevelLimitGift();
}

uint32_t HolidayActDataMgr::GetBuyCntByDangwei(uint32_t dangWei) const {
  // A gift that was not bought yet has no record and counts as 0, so it is below any limit above
  // zero.
  return ValueOr0(m_LevelLimitGiftDatas, dangWei);
}

// A gift gets its red point when it costs nothing and purchases are left. With BuyType 1,
// CurrencyCnt 0 and MaxBuyCnt 2 it shows after one purchase and is gone after the second.
bool HolidayActDataMgr::CheckLevelLimitRedPoint(const net::CSFestLevelLimitGiftCfgEntry& entry) const {
  const bool freeType = entry.BuyType == 0 || entry.BuyType == 1;
  const bool noPrice = entry.CurrencyType == 0 || entry.CurrencyCnt == 0;
  return freeType && noPrice && GetBuyCntByDangwei(entry.DangWei) < entry.MaxBuyCnt;
}

bool HolidayActDataMgr::IsNeedLevelLimitGiftRed() const {
  // Stricter than the check of a single entry: the price count itself must be 0, so an entry that
  // passes merely through CurrencyType 0 does not light the activity's red point.
  return std::any_of(m_LevelLimitGiftCfgs.begin(), m_LevelLimitGiftCfgs.end(),
                     [this](const auto& entry) { return entry.CurrencyCnt == 0 && CheckLevelLimitRedPoint(entry); });
}

// ---- Word collecting ----

void HolidayActDataMgr::UpdataFestivalExchangeCfg(const net::CSNotifyFestivalJiziCfg& cfg) {
  m_festivalExchangeCfg = cfg.ConfigList;
  HolidayUi().UpdataCollectWordData();
}

void HolidayActDataMgr::UpdataFestivalExchangeData(const net::CSNotifyFestivalJiziData& data) {
  m_festivalExchangeDataDic.clear();
  for (const auto& entry : data.GiftList) m_festivalExchangeDataDic[entry.DangWei] = entry.ExchangeCnt;
  HolidayUi().UpdataCollectWordData();
}

uint32_t HolidayActDataMgr::GetGiftExchangeCountByDangwei(uint32_t dangWei) const {
  return ValueOr0(m_festivalExchangeDataDic, dangWei);
}

bool HolidayActDataMgr::CheckCanGetFestivalExchange() const {
  const PlayerData* player = CurPlayerData();
  if (!Open(HolidayActivity::CollectWords) || player == nullptr) return false;
  for (const auto& exchange : m_festivalExchangeCfg) {
    // Passes over an exchange whose count equals its limit, and one that lists nothing to hand in.
    if (exchange.ExchangeCnt == GetGiftExchangeCountByDangwei(exchange.DangWei) || exchange.ConsumeCnt() == 0) {
      continue;
    }
    uint64_t needed = 0;
    uint64_t held = 0;
    for (const auto& consume : exchange.ConsumeList) {
      needed += consume.ItemCnt;
      // Holdings are capped at what is asked, so a surplus of one item cannot cover the lack of
      // another. For 2 of A and 1 of B, a player with 5 A and no B has 2 of 3 and fails; uncapped,
      // the sum of 5 would hide the missing B.
      held += std::min(consume.ItemCnt, player->GetItemNum(consume.ItemID));
    }
    // Without the test for zero, a list whose counts are all 0 would pass as 0 == 0.
    if (needed != 0 && held == needed) return true;
  }
  return false;
}

}  // namespace LumoGame
