/*
 * Fills a page of tiers that are reached by the total amount charged, and handles claiming them.
 * Refresh sorts the tier list held by WelfareDataMgr and gives each tier to a row's SetValue,
 * which compares it with the current total and the claimed state. A click on a row either claims
 * the tier or opens the quick purchase window, depending on the flag SetValue left behind.
 * OnCreate asks the server for configuration and progress, and the UpdataTotalChargeData event
 * runs Refresh again.
 */
#include "GameLogic/commerce/welfare/pages/TotalChargGiftUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/template/Theme.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kDiamond = 3;

// Returns null when the activity manager has no entry for this activity, so both callers test the
// result before reading EndTime.
const net::CSActivityOpenEntry* ChargeGiftEntry() {
  return ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(WelfareActivity::ChargeGift));
}

}  // namespace

void TotalChargGiftUIItem::ScriptGenerator() {
  // The base class goes first; this class adds only the red dot's node to the widgets it inherits.
  WelfareTierItemBase::ScriptGenerator();
  Bind(m_tfRedNode, "BtnNode/RedNoteGo/m_tfRedNode");
}

// Dereferences m_tfRedNode, so ScriptGenerator must have bound it before this runs.
void TotalChargGiftUIItem::BindMemberProperty() { CreateRedPointEffect(*this, *m_tfRedNode); }

void TotalChargGiftUIItem::SetValue(const net::CSCumuChargeActEntry& entry) {
  m_entry = entry;
  const auto& data = WelfareDataMgr::Instance();
  UISpriteHelper::Instance().SetSprite(*m_imgCostType, UICommonCfg::GetCurrencyIconName(kDiamond, false));
  m_textCostNum->SetText(std::to_string(entry.CumuMoneyNum));
  const int32_t total = data.CurCumuMoneyNum();
  // The shown amount is capped at the tier. For a tier of 100, a total of 60 reads 60/100 in red
  // and a total of 250 reads 100/100 in jade.
  const int32_t shown = std::min(total, entry.CumuMoneyNum);
  // Light on the mid-tone row: red until the tier is reached, jade from then on.
  const char* colour = total < entry.CumuMoneyNum ? engine::tpl::theme::kRedTag : engine::tpl::theme::kJadeTag;
  m_textProgress->SetText(lumo::Format("<color=#{0}>{1}/{2}</color>", colour, shown, entry.CumuMoneyNum));
  const bool claimed = data.GetGiftIsRwardByDangwei(entry.CumuMoneyNum);
  // The capped amount equals the tier exactly when the total has reached it, so this gives the
  // same answer as comparing the total itself.
  m_isCanGet = shown >= entry.CumuMoneyNum;
  // A claimed tier swaps its button and progress text for the awarded mark. An unclaimed one keeps
  // the button, whose label says either to claim or to charge.
  m_btnGet->SetActive(!claimed);
  m_textGet->SetText(G::R(m_isCanGet ? TextDefine::ID_LABEL_WELFARE_TOTALCHARG_REVEIVE
                                     : TextDefine::ID_LABEL_WELFARE_TOTALCHARG_GOCHARG));
  m_goAwarded->SetActive(claimed);
  m_textProgress->GetNode().SetActive(!claimed);
  const auto& awards = entry.BootyAwardList.AwardItem;
  FillList(m_resPanels, awards.size(), &m_tfAwardNode->GetTransform(), m_goRewardItem,
           [&](LimitChargeAwardItem& item, size_t i) { item.SetValue(awards[i]); });
  m_tfRedNode->SetActive(!claimed && m_isCanGet);
}

// The end time is tested first, so after the end neither a purchase nor a claim starts from here.
// With no activity entry that test is passed over. The tier is identified to the server by its
// amount.
void TotalChargGiftUIItem::OnClickGetBtn() {
  if (!m_entry) return;
  if (const auto* entry = ChargeGiftEntry();
      entry != nullptr && TimeUtil::GetServerSeconds() >= static_cast<int64_t>(entry->EndTime)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END_AWARD);
  } else if (!m_isCanGet) {
    GameEvent::Get<IShopUI>()->ShowQuickBuyUI();
  } else {
    WelfareNetMgr::Instance().SendGetCumuChargeAwardReq(m_entry->CumuMoneyNum);
  }
}

void TotalChargGiftUI::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::UpdataTotalChargeData, &TotalChargGiftUI::Refresh);
}

void TotalChargGiftUI::OnCreate() {
  WelfareNetMgr::Instance().SendGetCumuChargeConfReq();
  WelfareNetMgr::Instance().SendGetCumuChargeDataReq();
  SetBanner(TextDefine::ID_LABEL_WELFARE_TOTALCHARGE_BANNER1, TextDefine::ID_LABEL_WELFARE_TOTALCHARGE_BANNER2);
  if (const auto* entry = ChargeGiftEntry()) {
    SetCountdownLabel(Lookup("LimitTime/m_textEndsLabel"));
    StartCountdown(m_textTime, static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds(), TimeStyle::Auto,
                   ResDef::TextDefine{}, TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
  }
  // Draws at once from whatever the data manager already holds, without waiting for the two
  // requests above.
  Refresh();
}

// Unclaimed before claimed, then reached before unreached, then by amount.
void TotalChargGiftUI::SortList(std::vector<net::CSCumuChargeActEntry>& list) {
  const auto& data = WelfareDataMgr::Instance();
  // Read once, so that all comparisons of one sort use the same total.
  const int32_t total = data.CurCumuMoneyNum();
  // Example with a total of 100 and tiers 50 (claimed), 80, 100 and 200: the order becomes 80,
  // 100, 200, 50.
  std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
    const bool ca = data.GetGiftIsRwardByDangwei(a.CumuMoneyNum);
    const bool cb = data.GetGiftIsRwardByDangwei(b.CumuMoneyNum);
    // When just one of the two is claimed, a goes first exactly if b is the claimed one. The
    // reached test below works the other way round and puts the reached tier first.
    if (ca != cb) return cb;
    const bool ra = total >= a.CumuMoneyNum;
    const bool rb = total >= b.CumuMoneyNum;
    if (ra != rb) return ra;
    return a.CumuMoneyNum < b.CumuMoneyNum;
  });
}

void TotalChargGiftUI::Refresh() {
  // A reference to the data manager's list: sorting changes the shared order, not a copy.
  auto& list = WelfareDataMgr::Instance().CumuChargeActEntryList();
  SortList(list);
  FillList(m_limitChargUIItems, list.size(), &m_tfContent->GetTransform(), m_goItem,
           [&](TotalChargGiftUIItem& item, size_t i) { item.SetValue(list[i]); });
}

void TotalChargGiftUI::OnRule() {
  GameEvent::Get<IBattleUI>()->ShowRuleUI(G::R(TextDefine::ID_LABEL_WELFARE_TOTALCHARGE_RULE));
}

}  // namespace LumoGame
