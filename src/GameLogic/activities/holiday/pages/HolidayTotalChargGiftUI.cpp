/*
 * Draws one row per charge tier from what HolidayActDataMgr holds and sends a claim when a row's
 * button is clicked. OnCreate first requests the tiers and the charged amount, then draws at once
 * with the data already there; UpdataTotalChargeData runs Refresh again later. Refresh sorts the
 * manager's own list in place and hands each entry to a row. Rows are judged by their last draw,
 * so a new charged amount opens a tier only after the next Refresh.
 */
#include "GameLogic/activities/holiday/pages/HolidayTotalChargGiftUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/holiday/HolidayActDataMgr.h"
#include "GameLogic/activities/holiday/HolidayActNetMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IHolidayActUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

constexpr int32_t kChargeCurrencyDiamond = 3;

const net::CSActivityOpenEntry* CumuChargeEntry() {
  return ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(HolidayActivity::CumuCharge));
}

}  // namespace

void HolidayTotalChargGiftUIItem::SetValue(const net::CSFestCumuChargeActEntry& entry) {
  // The row keeps its own copy, so a later sort or replacement of the manager's list cannot change
  // what a click claims.
  m_entry = entry;
  const auto& data = HolidayActDataMgr::Instance();
  // Reaching the amount exactly is enough: with 300 charged, the tiers 100 and 300 are open and
  // 500 is not.
  m_isCanGet = data.CurCumuMoneyNum() >= entry.CumuMoneyNum;
  Draw({.title = entry.ShowText,
        .currencyType = kChargeCurrencyDiamond,
        .target = entry.CumuMoneyNum,
        .reached = data.CurCumuMoneyNum(),
        .done = m_isCanGet,
        .claimed = data.GetGiftIsRwardByDangwei(entry.CumuMoneyNum),
        .awards = entry.BootyAwardList,
        .progressOnlyUnclaimed = true});
}

// Without an open entry the claim goes to the server, whose answer decides.
void HolidayTotalChargGiftUIItem::OnClickGetBtn() {
  if (!m_entry || !m_isCanGet) return;
  // The end second itself already counts as over, because the comparison includes equality.
  if (const auto* open = CumuChargeEntry();
      open != nullptr && TimeUtil::GetServerSeconds() >= static_cast<int64_t>(open->EndTime)) {
    UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END_AWARD);
    return;
  }
  HolidayActNetMgr::Instance().SendGetCumuChargeAwardReq(m_entry->CumuMoneyNum);
}

void HolidayTotalChargGiftUI::ScriptGenerator() {
  BindBanner();
  Bind(m_textTime, "m_textTime");
  Bind(m_tfContent, "ScrollView/Viewport/m_tfContent");
  Bind(m_itemGo, "ScrollView/Viewport/m_tfContent/m_itemGo");
  m_itemGo->SetActive(false);
}

void HolidayTotalChargGiftUI::RegisterEvent() {
  AddUIEvent(IHolidayActUI_Event::UpdataTotalChargeData, &HolidayTotalChargGiftUI::Refresh);
  ListenToTheme();
}

void HolidayTotalChargGiftUI::HandChargeDataReq() {
  HolidayActNetMgr::Instance().SendGetCumuChargeConfReq();
  HolidayActNetMgr::Instance().SendGetCumuChargeDataReq();
}

void HolidayTotalChargGiftUI::OnCreate() {
  HandChargeDataReq();
  // The countdown is started only here, not in Refresh; without an open entry the time text is
  // left as it is.
  if (const auto* open = CumuChargeEntry()) StartHolidayCountdown(m_textTime, open->EndTime);
  Refresh();
  UpdateBannerImg();
}

// Unclaimed before claimed, then reached before not, then the smaller amount first.
void HolidayTotalChargGiftUI::SortList(std::vector<net::CSFestCumuChargeActEntry>& list) {
  const auto& data = HolidayActDataMgr::Instance();
  // Equal entries must compare false both ways, as std::stable_sort requires. With 300 charged and
  // tier 100 claimed, the tiers 100, 200, 300, 500 come out as 200, 300, 500, 100.
  std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
    const bool claimedA = data.GetGiftIsRwardByDangwei(a.CumuMoneyNum);
    const bool claimedB = data.GetGiftIsRwardByDangwei(b.CumuMoneyNum);
    if (claimedA != claimedB) return !claimedA;
    const bool reachedA = data.CurCumuMoneyNum() >= a.CumuMoneyNum;
    const bool reachedB = data.CurCumuMoneyNum() >= b.CumuMoneyNum;
    if (reachedA != reachedB) return reachedA;
    return a.CumuMoneyNum < b.CumuMoneyNum;
  });
}

void HolidayTotalChargGiftUI::Refresh() {
  auto& list = HolidayActDataMgr::Instance().CumuChargeActEntryList();
  SortList(list);
  FillList(m_limitChargUIItems, list.size(), &m_tfContent->GetTransform(), m_itemGo,
           [&](HolidayTotalChargGiftUIItem& item, size_t i) { item.SetValue(list[i]); });
}

}  // namespace LumoGame
