/*
 * Shows the role's consumption, returned diamonds, ratio tier and feedback award, with a countdown
 * to the activity's end. Figures come from XianYuHuiKuiDataMgr and are redrawn by UpdateUI on each
 * change event. The countdown is separate: UpdateLastTime takes the remaining seconds from the
 * activity entry, and Tick then counts them down locally. OnCreate builds the award icon first and
 * then runs both updates.
 */
#include "GameLogic/activities/lottery/diamondreturn/XianYuHuiKuiUI.h"

#include <algorithm>
#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/lottery/diamondreturn/XianYuHuiKuiDataMgr.h"
#include "GameLogic/activities/lottery/diamondreturn/XianYuHuiKuiNetMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/ExchangeShop.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr auto kReturnActivity = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_RETURN_DIAMOND_ACT);

XianYuHuiKuiDataMgr& Returns() { return XianYuHuiKuiDataMgr::Instance(); }

// A ratio as the percentage the player reads: 0.15 is "15".
std::string Percent(float ratio) {
  // Rounding to whole hundredths of a percent removes the float's noise: 0.15 widens to about
  // 0.150000006, which times 10000 rounds to 1500 and gives 15. A ratio of 0.1234 keeps its
  // decimals as 12.34.
  return EquipDesItem::PlainNumber(static_cast<float>(std::round(static_cast<double>(ratio) * 10000) / 100));
}

}  // namespace

void XianYuHuiKuiUI::ScriptGenerator() {
  Bind(m_textTopTip, "bg/m_textTopTip");
  Bind(m_textLastTime, "m_textLastTime");
  Bind(m_textCurValue, "Content/CurValue/Value/m_textCurValue");
  Bind(m_imgCurValueIcon, "Content/CurValue/Value/Icon/m_imgCurValueIcon");
  Bind(m_textReturnTitle, "Content/RewardValue/m_textReturnTitle");
  Bind(m_textRewardValue, "Content/RewardValue/Value/m_textRewardValue");
  Bind(m_imgRewardValueIcon, "Content/RewardValue/Value/Icon/m_imgRewardValueIcon");
  Bind(m_textChargeTip, "Content/m_textChargeTip");
  Bind(m_tfItemNode, "Content/m_tfItemNode");
  Bind(m_textTakeTip, "Content/m_textTakeTip");
  Bind(m_tfRedNode, "Content/m_btnTake/m_tfRedNode");
  OnClick("bg/m_btnClose", &XianYuHuiKuiUI::Close);
  OnClick("m_textLastTime/m_btnRule", [] {
    if (auto* battle = GameEvent::Get<IBattleUI>())
      battle->ShowRuleUI(G::R(TextDefine::ID_LABEL_XIANYUHUIKUI_HELP_CONTENT));
  });
  OnClick("m_btnChange", [] {
    if (auto* sect = GameEvent::Get<IMenPaiUI>())
      sect->ShowMenPaiExchangeUI(ResDef::ExchangeShopType::EXCHANGE_SHOP_FEEDBACK);
  });
  // The server checks what is earned; the red point tells the player when an award is due.
  OnClick("Content/m_btnTake", [] { XianYuHuiKuiNetMgr::Instance().ReqTakeAward(); });
}

void XianYuHuiKuiUI::RegisterEvent() {
  // Raised after the configuration push as well as the state push, so one handler covers both.
  AddUIEvent(IWelfareUI_Event::OnXianYuHuiKuiChange, &XianYuHuiKuiUI::UpdateUI);
  // An opening change can move the end time, so the countdown is taken afresh from the entry.
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &XianYuHuiKuiUI::UpdateLastTime);
}

void XianYuHuiKuiUI::OnCreate() {
  // An effect that could not be created is left out, and the window opens without it.
  if (UIEffectGo* effect =
          UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_tfRedNode->GetTransform());
      UIEffectHelper::IsAlive(effect)) {
    AddUIEffect(effect);
  }
  // Hidden until UpdateUI knows whether an award is due; with no feedback award configured it
  // stays hidden.
  m_tfRedNode->SetActive(false);
  // The guard keeps a single countdown timer, as a second one would make the time run twice as
  // fast.
  if (!m_gameTimer) m_gameTimer = AddLoopTimer(1, &XianYuHuiKuiUI::Tick);
  const std::string diamond =
      UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_DIAMOND));
  UISpriteHelper::Instance().SetSprite(*m_imgCurValueIcon, diamond);
  UISpriteHelper::Instance().SetSprite(*m_imgRewardValueIcon, diamond);
  // Has to exist before the UpdateUI call below, which skips the icon while the pointer is null.
  m_iconItem = CreateWidgetByType<EquipItem>(&m_tfItemNode->GetTransform(), true);
  UpdateUI();
  UpdateLastTime();
}

// Ends the countdown with the window, so Tick does not run on texts that are gone.
void XianYuHuiKuiUI::OnDestroy() { KillTimer(m_gameTimer); }

bool XianYuHuiKuiUI::RedShown() const { return m_tfRedNode->ActiveSelf(); }

// Without a feedback award the award, the red point, the title and the tip keep what they showed.
void XianYuHuiKuiUI::UpdateUI() {
  TextConfigMgr& texts = TextConfigMgr::Instance();
  const XianYuHuiKuiDataMgr& data = Returns();
  m_textCurValue->SetText(lumo::Format("{0}", data.ConsumeDiamond()));
  m_textRewardValue->SetText(lumo::Format("{0}", data.ReturnDiamond()));
  m_textTakeTip->SetText(
      texts.GetText(TextDefine::ID_LABEL_XIANYUHUIKUI_TAKED_AWARD_CNT_TIP, {data.AwardFeedbackTicketTimes()}));
  m_textTopTip->SetText(texts.GetText(TextDefine::ID_LABEL_XIANYUHUIKUI_TOP_CHARGE_TIP,
                                      {data.AwardFeedbackTicketNeedDiamond(), data.ChargeDiamond()}));
  const auto& awards = data.FeedbackBootyAwardList().AwardItem;
  if (awards.empty()) return;
  // Only the first award of the list is shown, whatever its length.
  if (m_iconItem != nullptr) m_iconItem->RefreshData(&awards.front());
  // The red point follows the count of earned against taken awards, so it goes out with the state
  // push after the last claim.
  m_tfRedNode->SetActive(data.CheckCanTake());
  m_textReturnTitle->SetText(G::R(data.ReturnDiamondMax() ? TextDefine::ID_LABEL_XIANYUHUIKUI_RETURN_TITLE_MAX
                                                          : TextDefine::ID_LABEL_XIANYUHUIKUI_RETURN_TITLE_NORMAL));
  // Below the top tier the tip names the current percentage, the charge still missing and the next
  // percentage. With tiers at 500 and 1000 and a charge of 600, the missing amount is 400. At the
  // top, or without tiers, only the current percentage is named.
  if (data.CurChargeRankValue() < data.NextChargeRankValue()) {
    m_textChargeTip->SetText(
        texts.GetText(TextDefine::ID_LABEL_XIANYUHUIKUI_CHARGE_TIP,
                      {Percent(data.GetCurRatio()), data.GetToNextNeedChargeNum(), Percent(data.GetNextRatio())}));
  } else {
    m_textChargeTip->SetText(
        texts.GetText(TextDefine::ID_LABEL_XIANYUHUIKUI_RETURN_RATIO_TEXT, {Percent(data.GetCurRatio())}));
  }
}

void XianYuHuiKuiUI::UpdateLastTime() {
  // Without an entry the last known remaining time stays and is simply drawn again.
  if (const auto* entry = ActivityDataMgr::Instance().GetActivityEntry(kReturnActivity)) {
    // An end already past counts as 0 rather than a negative time: an end at 1000 with the server
    // at 940 leaves 60, and at 1010 leaves 0.
    m_recoverTime = std::max<int64_t>(0, int64_t{entry->EndTime} - TimeUtil::GetServerSeconds());
  }
  DrawTime();
}

void XianYuHuiKuiUI::DrawTime() {
  const std::string left =
      TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::ChineseDayHourMinSecType, " : ");
  m_textLastTime->SetText(TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_WELFARE_TAB_TIME, {left}));
}

// Works on the stored seconds without asking the server clock. From 2 the ticks draw 1 and then 0,
// and the third tick stops the timer without drawing.
void XianYuHuiKuiUI::Tick() {
  if (m_recoverTime <= 0) {
    KillTimer(m_gameTimer);
    return;
  }
  m_recoverTime -= 1;
  DrawTime();
}

}  // namespace LumoGame
