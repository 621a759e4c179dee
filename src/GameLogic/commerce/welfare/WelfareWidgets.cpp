/*
 * Fills the small reward and tab widgets and runs the countdown shared by the welfare pages.
 * Reward cells keep their own copy of the item, so that a later tap can show its tip. The
 * countdown is started by a page through StartCountdown and then driven by a one-second timer
 * until it reaches zero or the page is destroyed. The tier classes bind the common nodes and leave
 * the button actions to their subclasses.
 */
#include "GameLogic/commerce/welfare/WelfareWidgets.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"

namespace LumoGame {

void CreateRedPointEffect(UIWindowBase& owner, engine::Node& node) {
  constexpr int32_t kRedPointEffect = 8;
  UIEffectGo* effect = UIEffectHelper::CreateUIEffectGoById(kRedPointEffect, &node.GetTransform());
  // Only a live effect is handed to the owner; if none was created, the node simply stays without
  // one.
  if (UIEffectHelper::IsAlive(effect)) owner.AddUIEffect(effect);
}

// ---- WelfareTabItem ----

void WelfareTabItem::BindMemberProperty() {
  SwitchTabItem::BindMemberProperty();
  // The line is optional in the layout, so the pointer may stay null and SetLineActive checks it.
  BindOptional(m_goLine, "m_goLine");
}

void WelfareTabItem::SetLineActive(bool isActive) {
  if (m_goLine != nullptr) m_goLine->SetActive(isActive);
}

// ---- LimitChargeAwardItem ----

void LimitChargeAwardItem::BindMemberProperty() {
  RewardItemNew::BindMemberProperty();
  if (DefaultButton() != nullptr) OnClick(*DefaultButton(), {this, &LimitChargeAwardItem::ClickAward});
}

void LimitChargeAwardItem::SetValue(const net::CSBootyAwardItem& item) {
  // Copied first, because InitItem is given the address of the member and the caller's item may
  // not last until the tap.
  m_item = item;
  InitItem(&*m_item, false);
  SetItemScale(RewardItemScaleType::Small);
}

void LimitChargeAwardItem::ClickAward() {
  // Before the first SetValue the optional is empty and a tap does nothing.
  if (m_item) RewardItemEquip::ClickItemFunc(nullptr, &*m_item);
}

// ---- SuperRewardItem ----

void SuperRewardItem::ScriptGenerator() {
  engine::Node* node = nullptr;
  Bind(node, "m_itemReward");
  Bind(m_goAwarded, "m_goAwarded");
  m_rewardItem = CreateWidget<RewardItemNew>(node, true);
  // Without a reward widget or its button the cell still works as a display, only without the tap.
  if (m_rewardItem != nullptr && m_rewardItem->DefaultButton() != nullptr) {
    OnClick(*m_rewardItem->DefaultButton(), {this, &SuperRewardItem::ClickAward});
  }
}

void SuperRewardItem::SetValue(const net::CSBootyAwardItem& item) {
  m_bootyConfig = item;
  if (m_rewardItem != nullptr) m_rewardItem->InitItem(&*m_bootyConfig, false);
}

void SuperRewardItem::SetItemState(bool show) { m_goAwarded->SetActive(show); }

void SuperRewardItem::ClickAward() {
  if (m_bootyConfig) RewardItemEquip::ClickItemFunc(nullptr, &*m_bootyConfig);
}

// ---- LuckWheelBoxTipItem ----

void LuckWheelBoxTipItem::ScriptGenerator() {
  engine::Node* icon = nullptr;
  Bind(icon, "m_tfIcon");
  m_tfIcon = &icon->GetTransform();
  Bind(m_goRewardItem, "m_tfIcon/m_goRewardItem");
  Bind(m_textName, "infoNode/m_textName");
  Bind(m_textNum, "infoNode/m_textNum");
}

void LuckWheelBoxTipItem::SetValue(const net::CSBootyAwardItem& award, bool colourCount) {
  // Created on the first call and kept, so filling the row again reuses the same icon.
  if (m_RewardItem == nullptr) m_RewardItem = CreateWidget<RewardItemEx>(m_goRewardItem, true);
  // A count of 5 is drawn as "X5".
  m_textNum->SetText(lumo::Format("X{0}", award.AwardItemCnt));
  const BootyBaseShowData show = BootyHelper::GetBaseShowData(award);
  if (m_RewardItem != nullptr) {
    m_RewardItem->InitItem(&show, false);
    // The award is captured by value, since the reference passed in may be gone when the icon is
    // tapped.
    m_RewardItem->SetCallBack(lumo::Callback<void(RewardItemEx*)>(
        m_RewardItem, [award](RewardItemEx*) { RewardItemEquip::ClickItemFunc(nullptr, &award, -600); }));
  }
  m_textName->SetText(show.ItemName);
  const engine::Color colour = UICommonCfg::GetQualityColor(show.Quality, true);
  m_textName->SetColor(colour);
  // When false, the count keeps the colour it already has.
  if (colourCount) m_textNum->SetColor(colour);
}

// ---- WelfarePageBase ----

void WelfarePageBase::StartCountdown(engine::ui::Text* text, int64_t secondsLeft, TimeStyle style,
                                     ResDef::TextDefine wrap, ResDef::TextDefine endText) {
  // Without a text nothing changes, and a countdown already running goes on.
  if (text == nullptr) return;
  m_timeText = text;
  // Clamped rather than cut off: 3000000000 seconds become 2147483647 instead of wrapping to a
  // negative number, which would show the end text at once.
  m_recoverTime = static_cast<int32_t>(std::clamp<int64_t>(secondsLeft, INT32_MIN, INT32_MAX));
  m_style = style;
  m_wrap = wrap;
  m_endText = endText;
  m_inited = true;
  DrawTime();
  // A timer already running is kept and just continues from the new values; a second one would
  // take two seconds off per second. With no time left only the end text is drawn.
  if (m_recoverTime > 0 && GameTimer::IsNull(m_gameTimer)) {
    m_gameTimer = AddLoopTimer(1, &WelfarePageBase::UpdateTime);
  }
}

void WelfarePageBase::DrawTime() {
  if (m_timeLabel != nullptr) m_timeLabel->SetActive(m_recoverTime > 0);
  if (m_recoverTime <= 0) {
    m_timeText->SetText(G::R(m_endText));
    return;
  }
  const std::string time =
      m_style == TimeStyle::Auto
          ? TimeUtil::GetFormatTimeAuto(static_cast<double>(m_recoverTime), " : ")
          : TimeUtil::GetFormatTime(m_recoverTime, FormatTimeType::ChineseDayHourMinSecType, " : ");
  // A wrap equal to the default TextDefine means none was given, and the bare time is shown.
  m_timeText->SetText(m_wrap == ResDef::TextDefine{} ? time : G::R(m_wrap, time));
}

void WelfarePageBase::UpdateTime() {
  // After OnDestroy has cleared the flag, the timer ends itself here without touching the text.
  if (!m_inited) {
    KillTimer(m_gameTimer);
    return;
  }
  // From 2 the ticks draw 1, then at 0 the end text, and the timer stops.
  --m_recoverTime;
  DrawTime();
  if (m_recoverTime <= 0) KillTimer(m_gameTimer);
}

// ---- tier pages

void WelfareTierPageBase::ScriptGenerator() {
  Bind(m_textTitle, "ActiveImage/m_textTitle");
  Bind(m_textCumCDay, "ActiveImage/ImgChargedDay/m_textCumCDay");
  Bind(m_textTime, "LimitTime/m_textTime");
  Bind(m_tfContent, "ScrollView/Viewport/m_tfContent");
  Bind(m_goItem, "ScrollView/Viewport/m_tfContent/m_goItem");
  // The row template lies inside the content node and would otherwise show as an extra, unfilled
  // row.
  m_goItem->SetActive(false);
  // The virtual call is made at the tap, so it reaches the subclass's rule.
  OnClick("LimitTime/btnGo/m_btnViewRule", [this] { OnRule(); });
}

void WelfareTierPageBase::SetBanner(ResDef::TextDefine title, ResDef::TextDefine subtitle) {
  m_textTitle->SetText(G::R(title));
  m_textCumCDay->SetText(G::R(subtitle));
}

void WelfareTierItemBase::ScriptGenerator() {
  Bind(m_imgCostType, "ImageTitle/CostTypeGo/m_imgCostType");
  Bind(m_textCostNum, "ImageTitle/m_textCostNum");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_goRewardItem, "m_tfAwardNode/m_goRewardItem");
  Bind(m_textProgress, "m_textProgress");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_textGet, "BtnNode/m_btnGet/m_textGet");
  Bind(m_goAwarded, "BtnNode/m_goAwarded");
  m_goRewardItem->SetActive(false);
  // As with the rule button, the claim itself is left to the concrete row.
  OnClick("BtnNode/m_btnGet", [this] { OnClickGetBtn(); });
}

}  // namespace LumoGame
