/*
 * Shows the spending tiers and claims their awards. Refresh sorts the manager's list in place and
 * hands each entry to a row, which translates it into the Tier that HolidayTierRow draws; a tap on
 * a done tier sends its level as the claim.
 */
#include "GameLogic/activities/holiday/pages/HolidayLimitConsumeUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "GameLogic/activities/holiday/HolidayActNetMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IHolidayActUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

void HolidayLimitConsumeUIItem::SetValue(const HolidayLimitConsumeEntry& entry) {
  m_entry = entry;
  const auto& tier = entry.Entry();
  // The total spent is looked up by currency, so tiers of one currency share it: 500 spent reads
  // 300/300 on a tier of 300 and 500/1000 on one of 1000.
  Draw({.title = tier.ShowText,
        .currencyType = tier.CumuMoneyType,
        .target = tier.CumuMoneyNum,
        .reached = HolidayActDataMgr::Instance().GetCostNumByCurrencyType(tier.CumuMoneyType),
        .done = entry.IsDone(),
        .claimed = entry.HaveDrawn(),
        .awards = tier.BootyAwardList});
}

void HolidayLimitConsumeUIItem::OnClickGetBtn() {
  if (!m_entry || !m_entry->IsDone()) return;
  // The end is tested at the tap against server time, and the end second itself already counts as
  // over.
  if (HolidayActDataMgr::Instance().CurCostActiveTime() - TimeUtil::GetServerSeconds() <= 0) {
    UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END_AWARD);
    return;
  }
  HolidayActNetMgr::Instance().CumuConsumeAwardReq(m_entry->Entry().CumuMoneyLevel);
}

void HolidayLimitConsumeUI::ScriptGenerator() {
  BindBanner();
  Bind(m_textTime, "m_textTime");
  Bind(m_tfContent, "ScrollView/Viewport/m_tfContent");
  Bind(m_itemGo, "ScrollView/Viewport/m_tfContent/m_itemGo");
  m_itemGo->SetActive(false);
}

void HolidayLimitConsumeUI::RegisterEvent() {
  AddUIEvent(IHolidayActUI_Event::UpdataLimitChargeData, &HolidayLimitConsumeUI::Refresh);
  ListenToTheme();
}

void HolidayLimitConsumeUI::OnCreate() {
  StartHolidayCountdown(m_textTime, HolidayActDataMgr::Instance().CurCostActiveTime());
  Refresh();
  UpdateBannerImg();
}

void HolidayLimitConsumeUI::Refresh() {
  auto& list = HolidayActDataMgr::Instance().LimitChargeList();
  // Stable, so entries that Before ranks equal keep their order from one refresh to the next.
  std::stable_sort(list.begin(), list.end(), &HolidayLimitConsumeEntry::Before);
  FillList(m_limitChargUIItems, list.size(), &m_tfContent->GetTransform(), m_itemGo,
           [&](HolidayLimitConsumeUIItem& item, size_t i) { item.SetValue(list[i]); });
}

}  // namespace LumoGame
