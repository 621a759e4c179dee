/*
 * Shows charge rewards by tier, where one configured entry can give a day row, a total row or
 * both. LianXuChargeUI binds a page to each tier, and the tier's key reaches that page as
 * newShowType, which selects the entries. Each row works out its state from the data manager and
 * writes its rank into its node's name, and the page then orders the rows by those names. Claims
 * leave through OnClickGetBtn, and the success event makes the page and the red marks on the tabs
 * read the data again.
 */
#include "GameLogic/commerce/welfare/pages/LianXuChargeUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- LianXuChargeItem ----

void LianXuChargeItem::ScriptGenerator() {
  Bind(m_textTitle, "ImageTitle/m_textTitle");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemRewardItem, "m_tfAwardNode/m_itemRewardItem");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_textGet, "BtnNode/m_btnGet/m_textGet");
  Bind(m_goAwarded, "BtnNode/m_goAwarded");
  Bind(m_sliderProgress, "m_sliderProgress");
  Bind(m_textProgress, "m_sliderProgress/m_textProgress");
  m_itemRewardItem->SetActive(false);
  OnClick("BtnNode/m_btnGet", &LianXuChargeItem::OnClickGetBtn);
}

// The node's name doubles as the sort key, so renaming a row's node elsewhere would move the row.
const std::string& LianXuChargeItem::SortName() const { return gameObject()->Name(); }

// The entry, the row kind and the open flag are stored first because the methods called below read
// them.
void LianXuChargeItem::Init(const net::CSLianXuChargeActCfgEntry& data, bool totalCharge) {
  m_entry = data;
  m_isTotalCharge = totalCharge;
  m_isopen = WelfareDataMgr::Instance().CheckDayIsOpen(data);
  m_textTitle->SetText(totalCharge ? G::R(TextDefine::ID_LABEL_WELFARE_LIANXU_CHARGE_TITLE, data.DayIdx)
                                   : data.DangweiDesc);
  ShowReward();
  if (totalCharge) {
    ShowFinalAwardState();
  } else {
    ShowDayAwardState();
  }
  SetProgress();
}

void LianXuChargeItem::ShowReward() {
  const auto& awards = (m_isTotalCharge ? m_entry->DaysBootyAwardList : m_entry->BootyAwardList).AwardItem;
  FillList(m_rewards, awards.size(), &m_tfAwardNode->GetTransform(), m_itemRewardItem,
           [&](RewardItemEx& item, size_t i) {
             // The click comes long after this fill, so the callback captures its own copy of the
             // award and not a reference into the list.
             const net::CSBootyAwardItem award = awards[i];
             const BootyBaseShowData show = BootyHelper::GetBaseShowData(award);
             item.InitItem(&show);
             item.SetCallBack(lumo::Callback<void(RewardItemEx*)>(
                 &item, [award](RewardItemEx*) { RewardItemEquip::ClickItemFunc(nullptr, &award); }));
           });
}

// A total row counts the days that reached the tier against DayIdx; a day row counts that day's
// charge against Diamond. The count is capped at the target: with a Diamond of 60, a charge of 80
// shows as 60/60 and a full bar.
void LianXuChargeItem::SetProgress() {
  const auto& data = WelfareDataMgr::Instance();
  int32_t current = m_isTotalCharge ? data.CheckDaysByDiamond(m_entry->Diamond) : data.CheckDayHasChargeValue(*m_entry);
  const int32_t target = m_isTotalCharge ? m_entry->DayIdx : m_entry->Diamond;
  current = std::min(current, target);
  m_textProgress->SetText(lumo::Format("{0}/{1}", current, target));
  // A target of 0 leaves the slider alone, as the division would have no usable result.
  if (target != 0) m_sliderProgress->SetValue(static_cast<float>(current) / static_cast<float>(target));
}

void LianXuChargeItem::SetBtnState(bool btn, bool awarded) {
  m_btnGet->SetActive(btn);
  m_goAwarded->SetActive(awarded);
  // A taken reward shows its mark in place of the progress bar.
  m_sliderProgress->GetNode().SetActive(!awarded);
}

// Rows sort by these names: claimable totals, totals short of their target, claimable days, other days, taken
// days, taken totals.
void LianXuChargeItem::SetSortName(int group) {
  // The one-digit group leads the name, so comparing names as text decides by group before the day
  // number counts. A claimable day 2 becomes "3_2" and comes ahead of a locked day 1, "4_1".
  gameObject()->SetName(lumo::Format("{0}_{1}", group, m_entry->DayIdx));
}

// The first matching state wins: locked, claimable, expired, taken, then still to be charged.
// Locked, expired and uncharged days share group 4 and so stay together. The flags are cleared
// first because Refresh runs Init again and a row may have had another state.
void LianXuChargeItem::ShowDayAwardState() {
  const auto& data = WelfareDataMgr::Instance();
  m_canAward = data.CheckDayCanAward(*m_entry);
  m_isDied = false;
  m_hasCharge = false;
  // Sets gray both ways, so a row that was locked before loses it once its day is open. The
  // expired branch turns it on again.
  UISpriteHelper::SetGray(*m_btnGet, !m_isopen);
  SetBtnState(true, false);
  if (!m_isopen) {
    m_textGet->SetText(G::R(TextDefine::ID_LABEL_WORLD_BOSS_UNLOCK));
    SetSortName(4);
  } else if (m_canAward) {
    m_textGet->SetText(G::R(TextDefine::ID_LABEL_ACHIEVE_GET));
    SetSortName(3);
  } else if (data.CheckDayIsDied(*m_entry)) {
    m_isDied = true;
    m_textGet->SetText(G::R(TextDefine::ID_LABEL_LIANXU_CHARGE_LIANXU_GUOQI));
    UISpriteHelper::SetGray(*m_btnGet, true);
    SetSortName(4);
  } else if (data.CheckDayHasCharge(*m_entry)) {
    m_hasCharge = true;
    SetBtnState(false, true);
    SetSortName(5);
  } else {
    m_textGet->SetText(G::R(TextDefine::ID_LABEL_LIANXU_CHARGE_GOTO_CHARGE));
    SetSortName(4);
  }
}

// A total is identified by its tier and its number of days together. Once taken, its button is
// hidden, and the method returns without working out whether it can be claimed.
void LianXuChargeItem::ShowFinalAwardState() {
  const auto& data = WelfareDataMgr::Instance();
  const bool taken = data.CheckTotalHasAward(m_entry->Diamond, m_entry->DayIdx);
  SetBtnState(!taken, taken);
  if (taken) {
    SetSortName(6);
    return;
  }
  // With a DayIdx of 3, two days at this tier leave the button gray in group 2; the third moves
  // the row to group 1.
  m_canFinalAward = data.CheckDaysByDiamond(m_entry->Diamond) >= m_entry->DayIdx;
  m_textGet->SetText(G::R(TextDefine::ID_LABEL_ACHIEVE_GET));
  UISpriteHelper::SetGray(*m_btnGet, !m_canFinalAward);
  SetSortName(m_canFinalAward ? 1 : 2);
}

// Gray buttons still need an answer here, since each state reacts differently. A locked day does
// nothing, an expired one shows a tip, an uncharged one opens the quick buy window, and a total
// short of its days shows how many are needed.
void LianXuChargeItem::OnClickGetBtn() {
  if (!m_entry) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
    return;
  }
  if (!m_isTotalCharge) {
    if (!m_isopen) return;
    if (!m_canAward) {
      if (m_isDied) {
        UIManager::ShowTipMsg(TextDefine::ID_LABEL_LIANXU_CHARGE_LIANXU_GUOQI);
      } else {
        GameEvent::Get<IShopUI>()->ShowQuickBuyUI();
      }
      return;
    }
  } else if (!m_canFinalAward) {
    UIManager::ShowTipMsg(G::R(TextDefine::ID_LABEL_LIANXU_CHARGE_CAN_GET, m_entry->DayIdx));
    return;
  }
  // The first argument is true for a day's reward and false for a total, since both kinds can
  // share the same day number and tier.
  WelfareNetMgr::Instance().LianXuAwardReq(!m_isTotalCharge, m_entry->DayIdx, m_entry->Diamond);
}

// ---- LianXuChargeUIPage ----

void LianXuChargeUIPage::ScriptGenerator() {
  Bind(m_tfContent, "Viewport/m_tfContent");
  Bind(m_itemTotalCharge, "Viewport/m_tfContent/m_itemTotalCharge");
  Bind(m_itemLianxuCharge, "Viewport/m_tfContent/m_itemLianxuCharge");
  m_itemTotalCharge->SetActive(false);
  m_itemLianxuCharge->SetActive(false);
}

void LianXuChargeUIPage::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::GetLianXuAwardSucc, &LianXuChargeUIPage::Refresh);
  AddUIEvent(IWelfareUI_Event::RefreshLianXuCharge, &LianXuChargeUIPage::Refresh);
}

void LianXuChargeUIPage::OnPageShowed(int32_t /*oldShowType*/, int32_t newShowType) {
  m_diamondType = newShowType;
  Refresh();
}

// An entry with both kinds of reward goes into both lists and gets two rows. An unknown tier gives
// empty lists. The rows must be filled before they are ordered, because Init writes the names that
// ShownRows compares.
void LianXuChargeUIPage::Refresh() {
  std::vector<net::CSLianXuChargeActCfgEntry> totals;
  std::vector<net::CSLianXuChargeActCfgEntry> days;
  if (const auto* list = WelfareDataMgr::Instance().GetLianXuChargeListByDiamond(m_diamondType)) {
    for (const auto& entry : *list) {
      if (entry.DaysBootyAwardList.AwardItemCnt() != 0) totals.push_back(entry);
      if (entry.BootyAwardList.AwardItemCnt() != 0) days.push_back(entry);
    }
  }
  FillList(m_totalItems, totals.size(), &m_tfContent->GetTransform(), m_itemTotalCharge,
           [&](LianXuChargeItem& item, size_t i) { item.Init(totals[i], true); });
  FillList(m_dayItems, days.size(), &m_tfContent->GetTransform(), m_itemLianxuCharge,
           [&](LianXuChargeItem& item, size_t i) { item.Init(days[i], false); });
  std::vector<LianXuChargeItem*> rows = ShownRows();
  // The two inactive templates are children of the same content node, so the rows are placed from
  // index 2 on.
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->transform()->SetSiblingIndex(i + 2);
}

// Totals go in ahead of days, and the stable sort keeps that order for equal names.
std::vector<LianXuChargeItem*> LianXuChargeUIPage::ShownRows() const {
  std::vector<LianXuChargeItem*> rows(m_totalItems);
  rows.insert(rows.end(), m_dayItems.begin(), m_dayItems.end());
  std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->SortName() < b->SortName(); });
  return rows;
}

// ---- LianXuChargeUI ----

void LianXuChargeUI::ScriptGenerator() {
  Bind(m_textTime, "LimitTime/m_textTime");
  Bind(m_tfChildPage, "m_tfChildPage");
  Bind(m_tfDayContent, "m_scrollSelectDay/Viewport/m_tfDayContent");
  OnClick("LimitTime/btnGo/m_btnViewRule", &LianXuChargeUI::OnRule);
}

// Without tiers no page manager is made, and m_switchPageMgr stays null. Pages are bound before
// the tabs are created, and the red marks are set last because they need the tabs.
void LianXuChargeUI::BindMemberProperty() {
  const auto& tiers = WelfareDataMgr::Instance().GetLianXuChargeCfgDic();
  if (tiers.empty()) return;
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfDayContent->GetTransform(), &m_tfChildPage->GetTransform(), this);
  for (const auto& [diamond, entries] : tiers) {
    m_switchPageMgr->BindChildPage<LianXuChargeUIPage>(diamond, std::to_string(diamond));
  }
  m_switchPageMgr->CreatTabByType<SelectDayItem>(tiers.back().first, true);
  CheckRedNode();
}

void LianXuChargeUI::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::GetLianXuAwardSucc, &LianXuChargeUI::CheckRedNode);
  AddUIEvent(IWelfareUI_Event::RefreshLianXuCharge, &LianXuChargeUI::CheckRedNode);
}

void LianXuChargeUI::OnCreate() {
  const int32_t end = WelfareDataMgr::Instance().LianxuChargeEndTime();
  // An end time of 0 means no time left, and the subtraction is skipped.
  const int64_t left = end == 0 ? 0 : static_cast<int64_t>(end) - TimeUtil::GetServerSeconds();
  SetCountdownLabel(Lookup("LimitTime/m_textEndsLabel"));
  StartCountdown(m_textTime, left, TimeStyle::Auto, ResDef::TextDefine{}, TextDefine::LabelId21180059);
}

// Both events can call this when no tiers were configured, hence the null check. Every tier is
// checked again, not just the one on show.
void LianXuChargeUI::CheckRedNode() {
  if (m_switchPageMgr == nullptr) return;
  const auto& data = WelfareDataMgr::Instance();
  for (const auto& [diamond, entries] : data.GetLianXuChargeCfgDic()) {
    m_switchPageMgr->SetTabRedNode(diamond, data.CheckCanAwardByDiamond(diamond));
  }
}

void LianXuChargeUI::OnRule() {
  GameEvent::Get<IBattleUI>()->ShowRuleUI(G::R(TextDefine::ID_LABEL_LIANXU_CHARGE_RULE_TIPS));
}

}  // namespace LumoGame
