/*
 * Shows the reward days of the current charge round and lets the player claim a day or go and
 * charge. RefreshAll redraws the whole page, on creation and on each RefreshNewLianXuCharge event:
 * it sorts the days, fills a row for each, then sets the target, the day count and the countdown.
 * A row works out its look from WelfareDataMgr when filled, and its click handler asks the manager
 * again before it acts.
 */
#include "GameLogic/commerce/welfare/pages/SuccessiveDayChargeUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"

namespace LumoGame {

using ResDef::TextDefine;

void SuccessiveDayChargeDayItem::ScriptGenerator() {
  Bind(m_textTitle, "ImageTitle/m_textTitle");
  Bind(m_sliderProgress, "m_sliderProgress");
  Bind(m_textProgress, "m_sliderProgress/m_textProgress");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemReward, "m_tfAwardNode/m_itemReward");
  Bind(m_btnState, "BtnNode/m_btnState");
  // Same path as m_btnState: the node is used to show the button and switch its interaction, the
  // image to change its sprite.
  Bind(m_imgState, "BtnNode/m_btnState");
  Bind(m_textState, "BtnNode/m_btnState/m_textState");
  Bind(m_tfRedNode, "BtnNode/m_btnState/m_textState/RedNoteGo/m_tfRedNode");
  Bind(m_goAwarded, "BtnNode/m_goAwarded");
  m_itemReward->SetActive(false);
  OnClick("BtnNode/m_btnState", &SuccessiveDayChargeDayItem::OnClickStateBtn);
}

// Dereferences m_tfRedNode, so it must run after ScriptGenerator has bound it.
void SuccessiveDayChargeDayItem::BindMemberProperty() { CreateRedPointEffect(*this, *m_tfRedNode); }

void SuccessiveDayChargeDayItem::SetValue(const net::CSNewLianXuChargeActCfgEntry& entry) {
  m_entry = entry;
  const auto& data = WelfareDataMgr::Instance();
  const int32_t day = entry.Day;
  const int32_t cur = data.CurDay();
  const bool taken = data.IsDayRewarded(day);
  m_textTitle->SetText(G::R(TextDefine::ID_LABEL_SUCCESSIVE_CHARGE_CAN_GET, day));
  m_sliderProgress->GetNode().SetActive(!taken);
  m_btnState->SetActive(!taken);
  m_goAwarded->SetActive(taken);
  if (!taken) {
    // The target belongs to the round and is the same for each row, while the amount charged is
    // the day's own.
    const uint32_t target = data.CurRoundDayChargeTarget();
    const uint32_t charged = data.GetDayCharged(day);
    // A target of 0 would divide by zero, so the bar is left empty then. With 30 charged of 60 it
    // stands at 0.5.
    m_sliderProgress->SetValue(target == 0 ? 0.f : static_cast<float>(charged) / static_cast<float>(target));
    m_textProgress->SetText(lumo::Format("{0}/{1}", charged, target));
    const bool claimable = data.IsDayTargetCompleted(day);
    // Only the current day can be worked on, and only while it is short of its target. With day 3
    // current and unfinished, day 3 leads to charging, while a finished, untaken day 2 is
    // claimable.
    const bool working = day == cur && !data.IsDayTargetCompleted(cur);
    const bool active = claimable || working;
    UISpriteHelper::Instance().SetSprite(*m_imgState, active ? "ty_btn01_yellow" : "ty_btn01_hb");
    if (auto* button = m_btnState->GetComponent<engine::ui::Button>()) button->SetInteractable(active);
    // Locked is the fallback. With day 3 current and finished, day 4 reads as waiting to open and
    // day 5 as locked; a past day that missed its target also reads as locked.
    TextDefine text = TextDefine::ID_LABEL_SUCCESSIVE_CHARGE_LOCKED;
    if (claimable) {
      text = TextDefine::ID_LABEL_SUCCESSIVE_CHARGE_GET_REWARD;
    } else if (working) {
      text = TextDefine::ID_LABEL_SUCCESSIVE_CHARGE_GOTO_CHARGE;
    } else if (day == cur + 1 && data.IsDayTargetCompleted(cur)) {
      text = TextDefine::ID_LABEL_SUCCESSIVE_CHARGE_WAIT_OPEN;
    }
    m_textState->SetText(G::R(text));
    m_tfRedNode->SetActive(claimable);
  }
  // Runs for taken days too, so their rewards stay in view.
  ShowReward();
}

// Needs m_entry to be set; SetValue, its only caller, stores it first.
void SuccessiveDayChargeDayItem::ShowReward() {
  const auto& awards = m_entry->BootyAwardList.AwardItem;
  FillList(m_awards, awards.size(), &m_tfAwardNode->GetTransform(), m_itemReward,
           [&](LimitChargeAwardItem& item, size_t i) { item.SetValue(awards[i]); });
}

void SuccessiveDayChargeDayItem::OnClickStateBtn() {
  if (!m_entry) return;
  const auto& data = WelfareDataMgr::Instance();
  const int32_t day = m_entry->Day;
  // Asks the manager again rather than trusting how the row was drawn, so data that changed since
  // then decides. Days that are taken, locked or waiting fall through both branches and do
  // nothing.
  if (!data.IsDayRewarded(day) && data.IsDayTargetCompleted(day)) {
    WelfareNetMgr::Instance().GetNewLianXuChargeDayRewardReq(day);
  } else if (day == data.CurDay() && !data.IsDayTargetCompleted(day)) {
    GameEvent::Get<IShopUI>()->ShowQuickBuyUI();
  }
}

void SuccessiveDayChargeUI::ScriptGenerator() {
  Bind(m_textMoney, "ActiveImage/m_textMoney");
  Bind(m_textChargedDays, "ActiveImage/ImgChargedDay/m_textChargedDays");
  Bind(m_textTime, "LimitTime/m_textTime");
  Bind(m_tfContent, "ScrollView/Viewport/m_tfContent");
  Bind(m_itemDay, "ScrollView/Viewport/m_tfContent/m_itemDay");
  m_itemDay->SetActive(false);
  OnClick("LimitTime/btnGo/m_btnViewRule", &SuccessiveDayChargeUI::OnClickViewRuleBtn);
}

void SuccessiveDayChargeUI::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::RefreshNewLianXuCharge, &SuccessiveDayChargeUI::RefreshAll);
}

void SuccessiveDayChargeUI::RefreshAll() {
  RefreshRewardDaysList();
  SetCurRoundDayChargeTarget();
  SetChargedDays();
  SetTimeText();
}

bool SuccessiveDayChargeUI::SortList(const net::CSNewLianXuChargeActCfgEntry& a,
                                     const net::CSNewLianXuChargeActCfgEntry& b) {
  const auto& data = WelfareDataMgr::Instance();
  const bool takenA = data.IsDayRewarded(a.Day);
  const bool takenB = data.IsDayRewarded(b.Day);
  // When just one of the two is taken, a goes first if b is the taken one. With day 1 taken, days
  // 1, 2, 3 become 2, 3, 1.
  if (takenA != takenB) return takenB;
  return a.Day < b.Day;
}

void SuccessiveDayChargeUI::RefreshRewardDaysList() {
  // A reference, so the sort reorders the manager's own list and not a copy.
  auto& list = WelfareDataMgr::Instance().NewLianXuChargeCfList();
  std::stable_sort(list.begin(), list.end(), &SuccessiveDayChargeUI::SortList);
  FillList(m_items, list.size(), &m_tfContent->GetTransform(), m_itemDay,
           [&](SuccessiveDayChargeDayItem& item, size_t i) { item.SetValue(list[i]); });
}

void SuccessiveDayChargeUI::SetCurRoundDayChargeTarget() {
  const uint32_t target = WelfareDataMgr::Instance().CurRoundDayChargeTarget();
  if (BaseConfigInfo::localAreaType == LocalAreaType::TW) {
    // This area shows the target divided by 100; the floating-point divisor keeps the fraction, so
    // 3350 becomes 33.5.
    m_textMoney->SetText(G::R(TextDefine::ID_LABEL_SUCCESSIVE_CHARGE_TITLE, lumo::Format("{0}", target / 100.0)));
  } else {
    m_textMoney->SetText(G::R(TextDefine::ID_LABEL_SUCCESSIVE_CHARGE_TITLE, target));
  }
}

void SuccessiveDayChargeUI::SetChargedDays() {
  auto& data = WelfareDataMgr::Instance();
  // The number of configured reward days serves as the total beside the days charged.
  m_textChargedDays->SetText(G::R(TextDefine::ID_LABEL_SUCCESSIVE_CHARGE_DAYS, data.NewLianXuChargedDays(),
                                  data.NewLianXuChargeCfList().size()));
}

void SuccessiveDayChargeUI::SetTimeText() {
  // Counts down to the next round, not to the end of an activity, and is started again on each
  // RefreshAll.
  const int64_t left =
      static_cast<int64_t>(WelfareDataMgr::Instance().NewLianXuChargeNextRoundTime()) - TimeUtil::GetServerSeconds();
  StartCountdown(m_textTime, left, TimeStyle::Auto, TextDefine::ID_LABEL_WELFARE_TAB_TIME,
                 TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
}

void SuccessiveDayChargeUI::OnClickViewRuleBtn() {
  GameEvent::Get<IBattleUI>()->ShowRuleUI(G::R(TextDefine::ID_LABEL_SUCCESSIVE_CHARGE_RULE));
}

}  // namespace LumoGame
