/*
 * Draws the cave treasure's main window: the grid of cells, the opening progress, the countdown
 * and the chosen final prize. Refresh rebuilds these from CaveData() on creation and on each
 * DongFuXunBaoDataChange, so clicks send requests and leave the drawing to the data that follows.
 * The exception is the burst, which the cells play on the RefereshRewardList event. Buttons for
 * the secondary windows raise IDongFuXunBaoUI calls, and the controller listens for these and
 * opens the windows, so the main window does not open them directly.
 */
#include "GameLogic/activities/cavetreasure/DongFuXunBaoUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/cavetreasure/DongFuXunBaoDataMgr.h"
#include "GameLogic/activities/cavetreasure/DongFuXunBaoNetMgr.h"
#include "GameLogic/activities/cavetreasure/DongFuXunBaoSubUI.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IDongFuXunBaoUI.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The event's type as the plain number that the activity manager takes for its lookups.
constexpr auto kActivity = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_CAVE_TREASURE);

}  // namespace

// ---- a cell

void DongFuXunBaoItem::ScriptGenerator() {
  RewardIconWidget::ScriptGenerator();
  Bind(m_goEffect, "m_goEffect");
  Bind(m_goNotOpen, "m_goNotOpen");
  Bind(m_goBombEffect, "m_goNotOpen/m_goBombEffect");
  Bind(m_goOpenBg, "m_goOpenBg");
  Bind(m_goanimeNode, "animeNode");
  Bind(m_rectEffect, "m_rectEffect");
  // The burst waits for the first choice of a final prize, so it is kept off until
  // OnRefereshRewardList turns it on.
  m_goBombEffect->SetActive(false);
  OnClick("m_btnClick", &DongFuXunBaoItem::OnClickCell);
}

void DongFuXunBaoItem::RegisterEvent() {
  AddUIEvent(IDongFuXunBaoUI_Event::RefereshRewardList, &DongFuXunBaoItem::OnRefereshRewardList);
}

// Sets one of four looks: waiting for a final prize to be chosen, closed, opened with an ordinary
// prize, or opened with the final prize. The opened prize parts are hidden first, because the
// early returns below would otherwise leave those of an earlier round on a cell that is drawn
// again.
void DongFuXunBaoItem::SetCell(uint32_t cellId) {
  m_cellId = cellId;
  m_goanimeNode->SetActive(false);
  m_rectEffect->SetActive(false);
  const net::CSCaveTreasurePoolDataEntry* cell = CaveData().OpenedCell(cellId);
  m_isOpen = cell != nullptr;
  // Without a chosen final prize the round has not begun, so the cell shows neither its closed nor
  // its opened face.
  if (CaveData().CurrFinalPoolID() == 0) {
    m_goEffect->SetActive(true);
    m_goNotOpen->SetActive(false);
    m_goOpenBg->SetActive(false);
    return;
  }
  m_goEffect->SetActive(false);
  m_goNotOpen->SetActive(!m_isOpen);
  m_goOpenBg->SetActive(m_isOpen);
  if (!m_isOpen) return;
  // The final prize has its own effect in place of an icon; clicking this cell is what starts the
  // next round.
  if (cell->IsFianlPrize != 0) {
    m_rectEffect->SetActive(true);
    return;
  }
  // An opened cell whose prize is not found keeps its open background and shows no icon.
  if (const net::CSBootyAwardItem* prize = CaveData().CellPrize(cellId)) {
    m_goanimeNode->SetActive(true);
    InitItem(prize);
  }
}

// The client checks no items held: the server refuses an opening it cannot pay.
void DongFuXunBaoItem::OnClickCell() {
  // Matches the waiting look in SetCell: nothing can be opened before a final prize is chosen.
  if (CaveData().CurrFinalPoolID() == 0) return;
  // Looked up afresh rather than taken from the last drawing, so the click follows the data as it
  // stands now. A closed cell is opened, the final prize leads on to the next round, and an
  // ordinary opened cell does nothing.
  const net::CSCaveTreasurePoolDataEntry* cell = CaveData().OpenedCell(m_cellId);
  if (cell == nullptr) {
    DongFuXunBaoNetMgr::Instance().DongFuXunBaoOpenPrizeReq(m_cellId);
  } else if (cell->IsFianlPrize != 0) {
    DongFuXunBaoNetMgr::Instance().DongFuXunBaoEnterNextRountReq();
  }
}

// The first choice of a round bursts every closed cell.
void DongFuXunBaoItem::OnRefereshRewardList(bool play) {
  // Skipped once a cell has been opened or when the last confirm replaced an earlier choice.
  // OnConfirm notes the choice that was in force before it, so 0 here means there was none.
  if (!CaveData().PoolDataList().empty() || CaveData().LastFinalPoolId() != 0) return;
  m_goEffect->SetActive(false);
  // The burst node is a child of the closed face, so the face must be shown or the burst would
  // stay unseen.
  m_goNotOpen->SetActive(true);
  m_goBombEffect->SetActive(play);
}

// ---- window

void DongFuXunBaoUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goNotchTop, "m_goNotchTop");
  // Needs both nodes bound, so it follows their two Bind calls.
  FitNotchBand(*m_goNotchTop, *m_rectContainer);
  const std::string panel = "m_rectContainer/boxPanel/";
  Bind(m_tfRewardsContent, panel + "m_scrollTotalReward/Viewport/m_tfRewardsContent");
  Bind(m_itemTotalReward, panel + "m_scrollTotalReward/Viewport/m_tfRewardsContent/m_itemTotalReward");
  Bind(m_sliderProgress, panel + "Image/m_sliderProgress");
  Bind(m_textTotal, panel + "Image/m_textTotal");
  Bind(m_textOpenGiftTimes, panel + "Image/m_textOpenGiftTimes");
  Bind(m_textTimer, panel + "ButtonNode/m_textTimer");
  Bind(m_textPropCount, panel + "ButtonNode/PropBg/m_textPropCount");
  Bind(m_textConsumePerOpen, panel + "ButtonNode/Image/m_textConsumePerOpen");
  Bind(m_imgSelectGift, panel + "ButtonNode/m_btnSelectGift");
  const std::string prize = panel + "ButtonNode/m_btnSelectGift/m_goFianlReward";
  Bind(m_goFianlReward, prize);
  Bind(m_imgQuality, prize + "/animeNode/m_imgQuality");
  Bind(m_imgIcon, prize + "/animeNode/m_imgIcon");
  Bind(m_goCardType, prize + "/animeNode/m_goCardType");
  Bind(m_textNum, prize + "/animeNode/m_textNum");
  Bind(m_textTurningTimes, panel + "ButtonNode/m_textTurningTimes");
  m_itemTotalReward->SetActive(false);
  OnClick(panel + "Image/m_btnTimesReward", [] {
    if (auto* ui = GameEvent::Get<IDongFuXunBaoUI>()) ui->ShowDongFuXunBaoTimesGiftUI();
  });
  OnClick(panel + "ButtonNode/m_textTimer/m_btnHelp", &DongFuXunBaoUI::OnHelp);
  OnClick(panel + "ButtonNode/PropBg/m_btnProp", [] {
    if (auto* ui = GameEvent::Get<IDongFuXunBaoUI>()) ui->ShowDongFuXunBaoBuyGiftUI();
  });
  OnClick(panel + "ButtonNode/m_btnFindGiftBag", [] {
    if (auto* ui = GameEvent::Get<IDongFuXunBaoUI>()) ui->ShowDongFuXunBaoBuyGiftUI();
  });
  OnClick(panel + "ButtonNode/m_btnGetMore", [] {
    if (auto* ui = GameEvent::Get<IDongFuXunBaoUI>()) ui->ShowDongFuXunBaoGetGiftUI();
  });
  OnClick(panel + "ButtonNode/m_btnRewardPreview", [] {
    if (auto* ui = GameEvent::Get<IDongFuXunBaoUI>()) ui->ShowDongFuXunBaoAwardPreViewUI();
  });
  OnClick(panel + "ButtonNode/m_btnSelectGift", &DongFuXunBaoUI::OnSelectGift);
  OnClick(panel + "ButtonNode/m_btnClose", &DongFuXunBaoUI::Close);
}

void DongFuXunBaoUI::RegisterEvent() {
  AddUIEvent(IDongFuXunBaoUI_Event::DongFuXunBaoDataChange, &DongFuXunBaoUI::Refresh);
}

void DongFuXunBaoUI::OnCreate() {
  // The cost per opening is set once and not in Refresh, so an open window keeps the cost it was
  // created with.
  m_textConsumePerOpen->SetText(TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_DONFXUNBAO_COMSUMPTION_PER_OPEN,
                                                                  {CaveData().Cfg().ItemCnt}));
  // Read once on creation; OnHelp answers by this value for as long as the window stands.
  m_isOpenActivity = ActivityDataMgr::Instance().IsActivtyOpen(kActivity);
  Refresh();
}

// The countdown loops by itself, so it is stopped here and cannot tick on a window that is gone.
void DongFuXunBaoUI::OnDestroy() { KillTimer(m_gameTimer); }

void DongFuXunBaoUI::Refresh() {
  TextConfigMgr& texts = TextConfigMgr::Instance();
  m_textPropCount->SetText(std::to_string(CaveData().CurrOpenGiftPropCount()));
  // One cell more than the ordinary pool has entries, with ids counted from 0: 11 entries make 12
  // cells, 0 to 11. The place in the list is the cell id sent to the server.
  const size_t cells = CaveData().GetCurrPoolListCfg().size() + 1;
  FillList(m_rewardItemList, cells, &m_tfRewardsContent->GetTransform(), m_itemTotalReward,
           [](DongFuXunBaoItem& cell, size_t i) { cell.SetCell(static_cast<uint32_t>(i)); });
  RefreshCountdown();
  m_textOpenGiftTimes->SetText(
      texts.GetText(TextDefine::ID_LABEL_DONFXUNBAO_OPEN_GIFT_TIMES, {CaveData().OpenGiftTimes()}));
  const uint32_t target = CaveData().NextMilestone();
  // A target of 0 would mean a division by zero, so the bar counts as full then. Otherwise 15
  // openings towards 20 give 0.75, and 25 towards 20 are held at 1.
  const float ratio = target == 0 ? 1.0f : static_cast<float>(CaveData().OpenGiftTimes()) / static_cast<float>(target);
  m_sliderProgress->SetValueWithoutNotify(std::clamp(ratio, 0.0f, 1.0f));
  m_textTotal->SetText(lumo::Format("{0}/{1}", CaveData().OpenGiftTimes(), target));
  m_textTurningTimes->SetText(
      texts.GetText(TextDefine::ID_LABEL_DONFXUNBAO_TURNING_TIMES, {CaveData().CurrTurningTimes()}));
  RefreshFinalPrize();
}

// Runs on each Refresh, so the old timer is killed first or the loops would pile up and count down
// several seconds at a time. The time left is taken from the server's clock each time, which also
// corrects any drift of the local count.
void DongFuXunBaoUI::RefreshCountdown() {
  KillTimer(m_gameTimer);
  const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(kActivity);
  // Without an entry for the event the time is 0, and the Tick below shows the end text and stops
  // the timer at once.
  m_recoverTime = entry != nullptr ? int64_t{entry->EndTime} - TimeUtil::GetServerSeconds() : 0;
  m_gameTimer = AddLoopTimer(1, &DongFuXunBaoUI::Tick);
  m_inited = true;
  Tick();
}

void DongFuXunBaoUI::Tick() {
  if (!m_inited) {
    KillTimer(m_gameTimer);
    return;
  }
  // The direct call from RefreshCountdown takes off a second too: with 61 seconds left the first
  // text shows 60. On reaching 0 the end text stays and the loop stops.
  m_recoverTime -= 1;
  if (m_recoverTime <= 0) {
    m_textTimer->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
    KillTimer(m_gameTimer);
    return;
  }
  const std::string left =
      TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::ChineseDayHourMinSecType, " : ");
  m_textTimer->SetText(TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_SEVEN_DAY_LEFT_TIME_TEXT, {left}));
}

// Shows the chosen prize on the choice button, or the button's own picture when none is chosen or
// the prize has been drawn.
void DongFuXunBaoUI::RefreshFinalPrize() {
  const net::CSBootyAwardItem* prize = CaveData().GetCSBootyAwardByPoolID();
  const bool showPrize = !CaveData().IsFinalPrizeDrawn() && prize != nullptr;
  // The picture is made transparent rather than its node switched off: the prize is a child of
  // that node and would vanish with it.
  m_imgSelectGift->SetColor({1, 1, 1, showPrize ? 0.0f : 1.0f});
  m_goFianlReward->SetActive(showPrize);
  if (!showPrize) return;
  const BootyBaseShowData show = BootyHelper::GetBaseShowData(*prize);
  UISpriteHelper::Instance().SetSprite(*m_imgIcon, show.Icon);
  UISpriteHelper::Instance().SetSprite(*m_imgQuality, show.QualityIconName);
  m_textNum->SetText(lumo::Format("x{0}", show.Num));
  m_goCardType->SetActive(false);
}

void DongFuXunBaoUI::OnHelp() {
  if (!m_isOpenActivity) {
    UIManager::ShowTipMsg(G::R(TextDefine::ID_LABEL_FIREWORKS_ACTIVITY_FINISH));
    return;
  }
  if (auto* battle = GameEvent::Get<IBattleUI>()) battle->ShowRuleUI(G::R(TextDefine::ID_LABEL_DONFXUNBAO_OPEN_RULE));
}

void DongFuXunBaoUI::OnSelectGift() {
  // Once the final prize is drawn the choice is closed until the next round; before that it can
  // still be changed.
  if (CaveData().IsFinalPrizeDrawn()) return;
  if (auto* ui = GameEvent::Get<IDongFuXunBaoUI>()) ui->ShowDongFuXunBaoFinalAwardChooseUI();
}

// ---- controller

void DongFuXunBaoUIController::RegUIMessage() {
  // Each show event opens its window asynchronously, so a caller cannot count on the window being
  // there when the call returns. The listeners are registered under this controller as their
  // owner.
  AddEventListener(IDongFuXunBaoUI_Event::ShowDongFuXunBaoUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<DongFuXunBaoUI>(); });
  AddEventListener(IDongFuXunBaoUI_Event::ShowDongFuXunBaoBuyGiftUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<DongFuXunBaoBuyGiftUI>(); });
  AddEventListener(IDongFuXunBaoUI_Event::ShowDongFuXunBaoAwardPreViewUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<DongFuXunBaoAwardPreViewUI>(); });
  AddEventListener(IDongFuXunBaoUI_Event::ShowDongFuXunBaoFinalAwardChooseUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<DongFuXunBaoFinalAwardChooseUI>(); });
  AddEventListener(IDongFuXunBaoUI_Event::ShowDongFuXunBaoGetGiftUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<DongFuXunBaoGetGiftUI>(); });
  AddEventListener(IDongFuXunBaoUI_Event::ShowDongFuXunBaoTimesGiftUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<DongFuXunBaoTimesGiftUI>(); });
}

}  // namespace LumoGame
