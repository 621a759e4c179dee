// The state of sign-in, limit-time consumption, first and second charge, cumulative charge, the level-limit and
// daily super-value gifts and the special sale; the login requests and the charge-hiding switch.

#include "GameLogic/commerce/welfare/WelfareDataMgr.h"

#include <algorithm>

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"

namespace LumoGame {

namespace {

IWelfareUI& Events() { return *GameEvent::Get<IWelfareUI>(); }

constexpr uint32_t kFuncSpecialSale = 359;

}  // namespace

// ---- LimitChargeEntry ----

void LimitChargeEntry::Update(const net::CSCumuConsumeActEntry* entry, int32_t sort) {
  // A null entry leaves both the stored tier and its place unchanged.
  if (entry == nullptr) return;
  m_cumuConsumeActEntry = *entry;
  m_sort = sort;
}

bool LimitChargeEntry::IsDone() const {
  if (!m_cumuConsumeActEntry) return false;
  const auto& data = WelfareDataMgr::Instance();
  // Spending is kept per currency, so tiers of one currency share a total: 500 spent completes the
  // tiers at 300 and 500, not the one at 800.
  return data.GetCostNumByCurrencyType(m_cumuConsumeActEntry->CumuMoneyType) >= m_cumuConsumeActEntry->CumuMoneyNum;
}

bool LimitChargeEntry::HaveDrawn() const {
  return m_cumuConsumeActEntry && WelfareDataMgr::Instance().GetIsAwardByCostLevel(*m_cumuConsumeActEntry);
}

// A strict ordering usable as a sort predicate: equal entries compare false both ways. It reads
// the manager's live state through HaveDrawn and IsDone, so that state must not change during a
// sort.
bool LimitChargeEntry::Before(const LimitChargeEntry& a, const LimitChargeEntry& b) {
  const bool drawnA = a.HaveDrawn();
  const bool drawnB = b.HaveDrawn();
  // When just one is drawn, a goes first exactly if b is the drawn one. The done test below is the
  // other way round, since done tiers lead.
  if (drawnA != drawnB) return drawnB;
  const bool doneA = a.IsDone();
  const bool doneB = b.IsDone();
  if (doneA != doneB) return doneA;
  return a.m_sort < b.m_sort;
}

// ---- Life cycle ----

bool WelfareDataMgr::Open(WelfareActivity type) {
  return ActivityDataMgr::Instance().IsActivtyOpen(static_cast<int32_t>(type));
}

void WelfareDataMgr::OnRoleLogout() {
  // The assignment below replaces this member too, so Clear must come before it to still meet the
  // old role's data.
  m_fullRiceActData.Clear();
  *this = WelfareDataMgr();
}

// An activity that is not open at the moment of the call gets no request here, so the
// open-activity list has to be in place before this runs.
void WelfareDataMgr::OnLoginData() {
  if (Open(WelfareActivity::ChargeGift)) {
    WelfareNetMgr::Instance().SendGetCumuChargeConfReq();
    WelfareNetMgr::Instance().SendGetCumuChargeDataReq();
  }
  if (Open(WelfareActivity::CustomBag)) WelfareNetMgr::Instance().CustomBagDataReq();
  if (Open(WelfareActivity::PersonDiamondDiy)) WelfareNetMgr::Instance().DiamondDiyDataReq();
}

// Both switches must agree; a missing or different SDK setting already decides the answer without
// asking for the activity.
bool WelfareDataMgr::IsShieldCharge() {
  return ZZavLib::GetSdkCfg("isShieldCharge") == "1" && Open(WelfareActivity::ShieldCharge);
}

// ---- Sign-in ----

void WelfareDataMgr::UpdateSignInData(const net::CSGetDailySignActDataRes& res) {
  // The whole response is kept beside the copies below because IsSignInEnd needs its SignDay and
  // RefreshTime, which SetCurSignDayNum does not alter.
  m_CurSignInResData = res;
  m_curSignDayNum = res.SignDay;
  m_DaySignInData = res.SignAwardBootyList;
  m_TotalSignInData = res.TotalSignAwardBootyList;
  Events().SignInSucc();
}

bool WelfareDataMgr::IsSignInEnd() const {
  // Both conditions must hold. With 7 daily entries and SignDay 7, sign-in still counts as running
  // while RefreshTime is 10 seconds ahead (10 < 1 fails) and ends once it is reached (0 < 1).
  return m_CurSignInResData.SignDay >= static_cast<int32_t>(m_DaySignInData.size()) &&
         m_CurSignInResData.RefreshTime - TimeUtil::GetServerSeconds() < 1;
}

bool WelfareDataMgr::IsCanSignIn(bool isdaily) const {
  if (IsSignInEnd()) return false;
  auto claimable = [](const auto& e) {
    return e.State == static_cast<uint8_t>(net::SignInStateType::SIGNIN_STATE_CAN);
  };
  // A claimable daily entry settles the answer for both kinds of caller; isdaily only decides
  // whether the total sign-in rewards are looked at as well.
  if (std::any_of(m_DaySignInData.begin(), m_DaySignInData.end(), claimable)) return true;
  if (isdaily) return false;
  return std::any_of(m_TotalSignInData.begin(), m_TotalSignInData.end(), claimable);
}

// ---- Limit-time consumption ----

void WelfareDataMgr::UpdateLimitChargeData(const net::CSGetCumuConsumeConfRes& res) {
  m_limitChargeList.clear();
  for (size_t i = 0; i < res.CumuConsumeActEntries.size(); ++i) {
    LimitChargeEntry entry;
    // The position in the response becomes the sort key, so the configured order can be restored
    // after the list has been rearranged.
    entry.Update(&res.CumuConsumeActEntries[i], static_cast<int32_t>(i));
    m_limitChargeList.push_back(std::move(entry));
  }
  m_curCostActiveTime = res.EndTime;
  Events().UpdataLimitChargeData();
}

void WelfareDataMgr::UpdateCumuConsumeData(const net::CSGetCumuConsumeDataRes& res) {
  // Both maps are rebuilt from the push, so a currency or level it no longer names falls back to 0
  // spent or not claimed.
  m_currencyCostDic.clear();
  for (const auto& record : res.CumuConsumeMoneyRecord) m_currencyCostDic[record.CumuMoneyType] = record.CumuMoney;
  m_AwardRecordDic.clear();
  for (const auto& record : res.CumuConsumeActAwardRecord) m_AwardRecordDic[record.CumuMoneyLevel] = record;
  Events().UpdataLimitChargeData();
}

int32_t WelfareDataMgr::GetCostNumByCurrencyType(uint32_t currencyType) const {
  auto found = m_currencyCostDic.find(currencyType);
  return found == m_currencyCostDic.end() ? 0 : found->second;
}

bool WelfareDataMgr::GetIsAwardByCostLevel(const net::CSCumuConsumeActEntry& entry) const {
  auto found = m_AwardRecordDic.find(entry.CumuMoneyLevel);
  // The level finds the record, but currency and amount must match as well; a record of the same
  // level with another amount does not mark this tier as claimed.
  return found != m_AwardRecordDic.end() && found->second.CumuMoneyType == entry.CumuMoneyType &&
         found->second.CumuMoney == entry.CumuMoneyNum;
}

// True while some tier is reached but its reward not yet taken, which is what a red mark needs.
bool WelfareDataMgr::IsHavaDoneActive() const {
  return std::any_of(m_limitChargeList.begin(), m_limitChargeList.end(),
                     [](const LimitChargeEntry& e) { return e.IsDone() && !e.HaveDrawn(); });
}

// ---- First charge ----

void WelfareDataMgr::UpdataFirstChargeCfg(const net::CSNotifyFirstChargeActCfg* cfg) {
  // Null keeps the former configuration and raises no event.
  if (cfg == nullptr) return;
  m_firstChargeActCfg = *cfg;
  m_firstChargeAwardItems = cfg->BootyList.AwardItem;
  Events().RefreshFirstCharge();
}

void WelfareDataMgr::UpdataFirstChargeData(const net::CSNotifyFirstChargeActData& data) {
  m_FirstChargeActData = data;
  Events().RefreshFirstCharge();
}

bool WelfareDataMgr::IsNeedShowFirstCharge() {
  return ClientSaveData::Instance().GetSaveData<ActorSaveData>().IsNeedShowFirstCharge == 1;
}

void WelfareDataMgr::SetIsNeedShowFirstCharge(bool value) {
  auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  save.IsNeedShowFirstCharge = value ? 1 : 0;
  // Save comes after the assignment, so that the new value is the one stored.
  save.Save();
}

// ---- Level-limit gift ----

void WelfareDataMgr::UpdataLevelLimitGiftRes(const net::CSNotifyLevelLimitGiftCfg& cfg) {
  m_LevelLimitGiftCfgs = cfg.GiftDataList;
  Events().UpdataLevelLimitGift();
}

void WelfareDataMgr::HandLevelLimitGiftData(const net::CSNotifyLevelLimitGiftData& data) {
  m_LevelLimitGiftDatas.clear();
  // Keyed by DangWei; if the push repeats one, its last count wins.
  for (const auto& entry : data.LevelLimitGiftList) m_LevelLimitGiftDatas[entry.DangWei] = entry.BuyCnt;
  Events().UpdataLevelLimitGift();
}

uint32_t WelfareDataMgr::GetBuyCntByDangwei(uint32_t dangWei) const {
  auto found = m_LevelLimitGiftDatas.find(dangWei);
  return found == m_LevelLimitGiftDatas.end() ? 0 : found->second;
}

bool WelfareDataMgr::IsNeedLevelLimitGiftRed() const {
  return std::any_of(m_LevelLimitGiftCfgs.begin(), m_LevelLimitGiftCfgs.end(), [this](const auto& tier) {
    // Only free tiers call for attention: CurrencyCnt 0 with MaxBuyCnt 1 raises the mark at 0
    // bought and drops it at 1. Paid tiers never do.
    return tier.CurrencyCnt == 0 && GetBuyCntByDangwei(tier.DangWei) < tier.MaxBuyCnt;
  });
}

// ---- Daily super-value gift ----

void WelfareDataMgr::UpdateDailySuperValueGiftCfg(const net::CSNotifyDailySuperValueGiftCfg& cfg) {
  m_dailySuperValueGiftCfg = cfg;
  // The configuration member is no optional, so this flag is what tells a received one from the
  // default-constructed one.
  m_hasDailySuperValueGiftCfg = true;
  Events().UpdateDailySuperValueGiftData();
}

void WelfareDataMgr::UpdateDailySuperValueGiftData(const net::CSNotifyDailySuperValueGiftData& data) {
  m_dailySuperValueGiftData = data;
  m_hasDailySuperValueGiftData = true;
  Events().UpdateDailySuperValueGiftData();
}

bool WelfareDataMgr::CheckDailySuperValueGiftRed() const {
  // The received flag is tested before the content, so default data can't raise the mark before
  // the first push.
  return Open(WelfareActivity::DailySuperValueGift) && m_hasDailySuperValueGiftData &&
         m_dailySuperValueGiftData.IsAwardFreeBooty == 0;
}

// ---- Cumulative charge ----

void WelfareDataMgr::UpdataCumuChargeActEntry(const net::CSGetCumuChargeConfRes& res) {
  m_cumuChargeActEntrys = res.CumuChargeActEntries;
  Events().UpdataTotalChargeData();
}

void WelfareDataMgr::UpdataCumuChargeActData(const net::CSGetCumuChargeDataRes& res) {
  m_getGiftInfos.clear();
  // The threshold amount itself identifies a claimed tier, so the list holds amounts, not indexes.
  for (const auto& record : res.CumuChargeActAwardRecord) m_getGiftInfos.push_back(record.CumuMoney);
  m_curCumuMoneyNum = res.CumuMoneyNum;
  Events().UpdataTotalChargeData();
}

bool WelfareDataMgr::GetGiftIsRwardByDangwei(int32_t amount) const {
  return std::find(m_getGiftInfos.begin(), m_getGiftInfos.end(), amount) != m_getGiftInfos.end();
}

bool WelfareDataMgr::CheckIsCanGetChargeEntry() const {
  if (!Open(WelfareActivity::ChargeGift)) return false;
  return std::any_of(m_cumuChargeActEntrys.begin(), m_cumuChargeActEntrys.end(), [this](const auto& tier) {
    // With 500 charged and tier 100 claimed, tier 300 is claimable and tier 600 is not.
    return !GetGiftIsRwardByDangwei(tier.CumuMoneyNum) && m_curCumuMoneyNum >= tier.CumuMoneyNum;
  });
}

// ---- Second charge ----

void WelfareDataMgr::UpdateSecondChargeCfg(const net::CSNotifySecondChargeActCfg& cfg) {
  m_secondChargeAwardItems = cfg.BootyList.AwardItem;
  // Copied out of the configuration so that SetSecondChargeRequiredRmb can change it alone; the
  // next configuration push overwrites such a change.
  m_secondChargeRequiredRmb = cfg.RequiredRmb;
  m_secondChargeActCfg = cfg;
  Events().RefreshSecondCharge();
}

void WelfareDataMgr::UpdateSecondChargeData(const net::CSNotifySecondChargeActData& data) {
  m_secondChargeActData = data;
  Events().RefreshSecondCharge();
}

// ---- Special sale ----

void WelfareDataMgr::UpdateSpecialSaleData(const net::CSNotifyResSpecialSaleData& data) {
  m_notifySpecialSaleActData = data;
  Events().SpecialSaleDataChange();
}

const net::CSActivityOpenEntry* WelfareDataMgr::GetSpecialSaleOpenEntry() {
  return ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(WelfareActivity::SpecialSale));
}

bool WelfareDataMgr::CheckSpecialSaleGiftOpen() const {
  if (!FuncOpenMgr::IsOpen(kFuncSpecialSale)) return false;
  const net::CSActivityOpenEntry* entry = GetSpecialSaleOpenEntry();
  // The entry may be absent from the open-activity list, and its end time is needed below.
  if (entry == nullptr) return false;
  // The end second itself is already closed. The cast makes the comparison run in signed 64 bits.
  return TimeUtil::GetServerSeconds() < static_cast<int64_t>(entry->EndTime) && m_notifySpecialSaleActData.IsBuy == 0;
}

}  // namespace LumoGame
