/*
 * Fills two windows from the event's shared data: one lists the current day's recharge tiers with
 * progress and a claim button, the other switches between an introduction text and a list of card
 * odds. The tier rows read the recharge total and the claimed state anew at each refresh. A claim
 * goes out through the net manager with the tier's amount, and the list is redrawn when the
 * data-changed event comes. Node binding has to run first, since the refresh and the tab switch
 * use the bound nodes at once.
 */
#include "GameLogic/activities/gathering/QYSHRechargeTipsUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/fireworks/FireworksChanceUI.h"
#include "GameLogic/activities/gathering/QYSHDataMgr.h"
#include "GameLogic/activities/gathering/QYSHNetMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IQYSHUI.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {}  // namespace

// ---- a recharge tier

void QYSHCumulativeRechargeItem::ScriptGenerator() {
  Bind(m_textTitle, "ImageTitle/m_textTitle");
  Bind(m_itemReward, "m_tfAwardNode/m_itemReward");
  Bind(m_sliderProgress, "m_sliderProgress");
  Bind(m_textProgress, "m_sliderProgress/m_textProgress");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_textCostValue, "BtnNode/m_btnGet/costNode/m_textCostValue");
  Bind(m_goAwarded, "BtnNode/m_goAwarded");
  OnClick("BtnNode/m_btnGet", &QYSHCumulativeRechargeItem::OnGet);
}

// The raw total decides whether the tier is reached, while the shown figures are capped at the
// tier. With 150 recharged and a tier of 100 the text reads 100/100 and the bar is full; with 30
// it reads 30/100 and the bar stands at 0.3.
void QYSHCumulativeRechargeItem::ShowUI(const net::CSScratchTicketChargeCfgEntry& tier) {
  const int64_t m = QYSHData().TotalChageMoney();
  // A negative amount counts as 0, so the cast to unsigned below cannot wrap.
  const int64_t total = std::max(tier.ChargeMoney, 0);
  m_money = static_cast<uint32_t>(total);
  currNum = static_cast<uint32_t>(m);
  m_textTitle->SetText(TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_QYSH_CUMULATIVE_RECHARGE_NUM, {total}));
  const bool hasReward = !tier.BootyList.AwardItem.empty();
  m_itemReward->SetActive(hasReward);
  if (hasReward) {
    // Made on first need and kept for later calls of ShowUI.
    if (awardItem == nullptr) awardItem = CreateWidget<RewardItemEx>(m_itemReward);
    // The click handler captures this copy by value, so a later tap does not depend on the tier
    // list still being there.
    const net::CSBootyAwardItem award = tier.BootyList.AwardItem[0];
    if (awardItem != nullptr) {
      awardItem->InitItem(&award);
      awardItem->SetCallBack(
          {awardItem, [award](RewardItemEx*) { RewardItemEquip::ClickItemFunc(nullptr, &award, -600); }});
    }
  }
  // A tier of 0 would divide by zero, so it counts as full.
  const float ratio = total == 0 ? 1.0f : static_cast<float>(m) / static_cast<float>(total);
  m_sliderProgress->SetValueWithoutNotify(std::clamp(ratio, 0.0f, 1.0f));
  m_textProgress->SetText(lumo::Format("{0}/{1}", std::min(m, total), total));
  const bool reached = m >= total;
  const bool claimed = QYSHData().ScratchTicketChargeAwardEntryIsGet(m_money);
  // The claim button and the claimed mark are exact opposites, so one of them shows in each state.
  // An unreached tier keeps its button, greyed and with the not-reached label.
  m_btnGet->SetActive(!(claimed && reached));
  m_goAwarded->SetActive(claimed && reached);
  UISpriteHelper::SetGray(*m_btnGet, !reached);
  m_textCostValue->SetText(G::R(reached ? TextDefine::ID_LABEL_QYSH_BTN_GET : TextDefine::ID_LABEL_QYSH_BTN_NOT_REACH));
}

// Sent in every state: the server refuses what cannot be claimed.
void QYSHCumulativeRechargeItem::OnGet() { QYSHNetMgr::Instance().ScratchTicketChargeAwardReq(m_money); }

void QYSHCumulativeRechargeUI::ScriptGenerator() {
  Bind(m_tfItemRoot, "bkg/m_goScrollRect/Viewport/m_tfItemRoot");
  Bind(m_itemCumulativeRecharge, "bkg/m_goScrollRect/Viewport/m_tfItemRoot/m_itemCumulativeRecharge");
  m_itemCumulativeRecharge->SetActive(false);
  OnClick("bkg/Image/m_btnClose", &QYSHCumulativeRechargeUI::Close);
}

void QYSHCumulativeRechargeUI::RegisterEvent() {
  AddUIEvent(IQYSHUI_Event::OnQYSHGuaGuaLeDataChanged, &QYSHCumulativeRechargeUI::Refresh);
}

void QYSHCumulativeRechargeUI::Refresh() {
  // The tiers are copied into the member before the rows are filled; row i takes tier i.
  cfgData = QYSHData().GetCurrDayScratchTicketChargeCfg();
  FillList(allItmes, cfgData.size(), &m_tfItemRoot->GetTransform(), m_itemCumulativeRecharge,
           [&](QYSHCumulativeRechargeItem& row, size_t i) { row.ShowUI(cfgData[i]); });
}

// ---- the rules window

void QYSHTipsOddsItem::ScriptGenerator() {
  Bind(m_textName, "m_textName");
  Bind(m_textValue, "m_textValue");
}

void QYSHTipsOddsItem::SetCard(const net::CSScratchCardCfgEntry& card) {
  const bool shown = !card.BootyList.AwardItem.empty();
  // Set in both directions, so a row hidden for a card without awards comes back when it is given
  // one that pays.
  gameObject()->SetActive(shown);
  if (!shown) return;
  const net::CSBootyAwardItem& first = card.BootyList.AwardItem[0];
  m_textName->SetText(lumo::Format("{0}x{1}", BootyHelper::GetBaseShowData(first).ItemName, first.AwardItemCnt));
  m_textValue->SetText(card.BootyRate);
}

void QYSHTipsUI::ScriptGenerator() {
  Bind(m_scrollChance, "m_scrollChance");
  Bind(m_tfContentChance, "m_scrollChance/Viewport/m_tfContentChance");
  Bind(m_itemProperty, "m_scrollChance/Viewport/m_tfContentChance/m_itemProperty");
  Bind(m_scrollInfroduce, "m_scrollInfroduce");
  Bind(m_textContentTip, "m_scrollInfroduce/Viewport/Content/m_textContentTip");
  Bind(m_tfTabNode, "m_tfTabNode");
  Bind(m_itemTab, "m_tfTabNode/m_itemTab");
  m_itemProperty->SetActive(false);
  m_itemTab->SetActive(false);
  const std::pair<QYSHTipsUIType, TextDefine> tabs[] = {
      {QYSHTipsUIType::TypeIndroduce, TextDefine::ID_LABEL_FIREWORKS_INTRODUCE},
      {QYSHTipsUIType::TypeChance, TextDefine::ID_LABEL_TIME_LUCK_TXT8}};
  AdjustIconNum(m_tabItems, std::size(tabs), &m_tfTabNode->GetTransform(), m_itemTab);
  // Tab i takes its label and its page from tabs[i]. The type is copied into the handler because
  // the loop variable is gone when a tap comes.
  for (size_t i = 0; i < m_tabItems.size(); ++i) {
    const auto type = tabs[i].first;
    m_tabItems[i]->UpdateTabName(G::R(tabs[i].second), false);
    m_tabItems[i]->BindClickEvent([this, type](SwitchTabItem&) { SwitchTo(type); });
  }
  OnClick("ImageTitle/m_btnClose", &QYSHTipsUI::Close);
}

void QYSHTipsUI::SwitchTo(QYSHTipsUIType type) {
  m_type = type;
  const bool chance = type == QYSHTipsUIType::TypeChance;
  m_scrollChance->SetActive(chance);
  m_scrollInfroduce->SetActive(type == QYSHTipsUIType::TypeIndroduce);
  // These indices follow the order of the tabs array in ScriptGenerator; the two have to change
  // together.
  m_tabItems[0]->SetState(!chance);
  m_tabItems[1]->SetState(chance);
  if (!chance) {
    m_textContentTip->SetText(G::R(TextDefine::ID_LABEL_QYSH_WANFA_TIPS));
    return;
  }
  const auto& cards = QYSHData().ScratchTicketCfg().ScratchCardCfgData;
  // The odds rows are filled anew whenever this tab is chosen, and not before the first visit to
  // it.
  FillList(m_proList, cards.size(), &m_tfContentChance->GetTransform(), m_itemProperty,
           [&](QYSHTipsOddsItem& row, size_t i) { row.SetCard(cards[i]); });
}

}  // namespace LumoGame
