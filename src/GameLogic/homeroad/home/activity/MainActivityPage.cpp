/*
 * Builds the challenge page from the configured rows and runs each entry's lock state, rewards,
 * countdown and red dot. InitPage sorts the rows, matches the number of row widgets to them and
 * hands each widget its row; the row widget then shows either a challenge entry or the closing
 * placeholder. Two events drive updates: one runs InitPage again over the existing widgets, the
 * other only refreshes the dots. Each open entry also polls its remaining time with a loop timer
 * of its own. Taps are routed by challenge id to the window of that mode.
 */
#include "GameLogic/homeroad/home/activity/MainActivityPage.h"
#include "GameLogic/modes/worldboss/WorldBossDataMgr.h"

#include <algorithm>
#include <cmath>

#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IGodTreeUI.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/IMainActivityUI.h"
#include "GameLogic/framework/events/IMysticalGrottoUI.h"
#include "GameLogic/framework/events/IWuGuanUI.h"
#include "GameLogic/framework/events/IXDXDUI.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/homeroad/home/FuncOpenCfgMgr.h"
#include "GameLogic/homeroad/home/activity/MainActivityConfigMgr.h"
#include "GameLogic/homeroad/home/activity/MainActivityDataMgr.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/net/PvpMatch.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The row with this SortingID becomes the closing placeholder, and its challenge entry is never
// filled.
constexpr int32_t kClosingSortingId = 99;
// 30 is 2 + 4 + 8 + 16, so four flags are set, one for each currency named here.
constexpr uint32_t kTopInfoMask = 30;  // experience, stamina, gold and diamond
constexpr uint32_t kRedDotEffect = 8;
constexpr int32_t kActivityMysticalGrotto = 98;
constexpr int32_t kActivityGodTree = 107;
constexpr int32_t kWeekSeconds = 604800;

bool IsOpen(uint32_t funcId, bool tips = false) { return FuncOpenMgr::Instance().CheckFuncOpenUint(funcId, tips); }

// An empty result means the activity has no entry at the moment, while zero or a negative number
// means its end time has passed. SetActiveOpenTimer treats the two differently.
std::optional<int32_t> ActivityLeft(int32_t activityType) {
  const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(activityType);
  if (entry == nullptr) return std::nullopt;
  return static_cast<int32_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
}

}  // namespace

// ---- The page ----

void MainActivityPage::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_rectContent, "m_rectContainer/scrollView/Viewport/m_rectContent");
  Bind(m_goTopInfo, "m_rectContainer/m_goTopInfo");
  Bind(m_goNotchTop, "m_goNotchTop");
  OnClick("m_rectContainer/m_imgTitle/m_btnClose", &MainActivityPage::Close);
}

void MainActivityPage::BindMemberProperty() {
  FitNotchBand(*m_goNotchTop, *m_rectContainer);
  if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(&m_goTopInfo->GetTransform(), true)) {
    bar->SetShowType(kTopInfoMask);
  }
}

void MainActivityPage::RegisterEvent() {
  // Rebuilds the whole list, because an unlock can change which rows are listed as well as how
  // they look.
  AddUIEvent(ICommUI_Event::UpdateMainActivityItem.Id(), ZEventHandler<>(this, &MainActivityPage::InitPage));
  AddUIEvent(IMainActivityUI_Event::RefreshMainActivityRed, &MainActivityPage::RefreshRed);
}

void MainActivityPage::InitPage() {
  auto rows = MainActivityConfigMgr::Instance().GetChallengActivityCfgsList();
  // Sorting only the local vector of pointers leaves the table alone. Being stable, the sort keeps
  // rows with equal SortingID in table order.
  std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->SortingID < b->SortingID; });
  AdjustIconNum(m_activityPageItems, rows.size(), &m_rectContent->GetTransform());
  // Indexing rows by widget position relies on AdjustIconNum having made both counts equal.
  for (size_t i = 0; i < m_activityPageItems.size(); ++i) {
    // Init switches the row back on once it is filled.
    m_activityPageItems[i]->gameObject()->SetActive(false);
    m_activityPageItems[i]->Init(rows[i], false, rows[i]->SortingID == kClosingSortingId);
  }
}

void MainActivityPage::RefreshRed() {
  for (MainActivityPageItem* item : m_activityPageItems) item->RefreshRed();
}

// ---- One row ----

void MainActivityPageItem::ScriptGenerator() {
  Bind(m_tfActivityPanel, "m_tfActivityPanel");
  Bind(m_itemBase, "m_tfActivityPanel/m_itemBase");
  Bind(m_goMoreActivity, "m_goMoreActivity");
}

void MainActivityPageItem::BindMemberProperty() {
  m_goMoreActivity->SetActive(false);
  m_itemBase->SetActive(false);
  // The entry is created once per row widget and reused by every later Init, so Init must set both
  // the shown and the hidden state.
  m_preItemBase = CreateWidgetByType<MainChallengeItemBase>(&m_tfActivityPanel->GetTransform(), true);
}

void MainActivityPageItem::Init(const ResDef::ChallengeActivityCfg* row, bool /*isShowTitle*/, bool isEnd) {
  m_goMoreActivity->SetActive(isEnd);
  if (m_preItemBase != nullptr) {
    // The closing row skips the entry's Init. The entry may then have no row at all, which its
    // RefreshRed allows for.
    if (!isEnd) m_preItemBase->Init(row);
    m_preItemBase->gameObject()->SetActive(!isEnd);
  }
  gameObject()->SetActive(true);
}

void MainActivityPageItem::RefreshRed() {
  if (m_preItemBase != nullptr) m_preItemBase->RefreshRed();
}

// ---- One challenge entry ----

void MainChallengeItemBase::ScriptGenerator() {
  Bind(m_imgBanner, "m_tfBsse/m_imgBanner");
  Bind(m_textTitle, "m_tfBsse/m_imgTitle/m_textTitle");
  Bind(m_textLock, "m_tfBsse/m_tfLock/m_textLock");
  Bind(m_btnOpenFunc, "m_btnOpenFunc");
  Bind(m_btnTip, "m_btnTip");
  Bind(m_goAwardNode, "m_goAwardNode");
  Bind(m_textAward, "m_goAwardNode/m_textAward");
  Bind(m_rectAwardRoot, "m_goAwardNode/m_rectAwardRoot");
  Bind(m_btnLock, "m_btnLock");
  Bind(m_textLockDes, "m_btnLock/m_textLockDes");
  Bind(m_goTimer, "m_goTimer");
  Bind(m_textTimer, "m_goTimer/m_textTimer");
  Bind(m_goRedPoint, "m_goRedPoint");
  OnClick("m_btnOpenFunc", &MainChallengeItemBase::OnClickOpenFuncBtn);
  OnClick("m_btnLock", &MainChallengeItemBase::OnClickLock);
  OnClick("m_btnTip", [] {});
}

void MainChallengeItemBase::OnCreate() {
  UIEffectHelper::CreateUIEffectGoById(kRedDotEffect, &m_goRedPoint->GetTransform());
  m_btnTip->SetActive(false);
  m_goTimer->SetActive(false);
}

// The loop timer calls back into this entry, so it must end with it.
void MainChallengeItemBase::OnDestroy() { KillTimer(m_activeTimer); }

void MainChallengeItemBase::Init(const ResDef::ChallengeActivityCfg* row) { InitComm(row); }

// Runs on first display and again on every rebuild, so each step overwrites what an earlier row
// left behind. The config and feature pointers are stored first because the reward, title and dot
// steps read them.
void MainChallengeItemBase::InitComm(const ResDef::ChallengeActivityCfg* row) {
  if (row == nullptr) return;
  m_challengeActivityCfg = row;
  m_funcOpenConfig = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(row->ChallengeID);
  UISpriteHelper::Instance().SetSprite(*m_imgBanner, row->Bg);
  const bool open = IsOpen(row->ChallengeID);
  ShowTipBtn(false);
  SetLockTip(TextConfigMgr::Instance().GetText(TextDefine::ID_TIPS_NOT_OPEN));
  m_btnOpenFunc->SetInteractable(open);
  // The null check keeps a rebuild from stacking a second timer on a running one. A locked mode
  // starts none; its countdown begins with the first Init after it opens.
  if (open && GameTimer::IsNull(m_activeTimer)) {
    m_activeTimer = AddLoopTimer(1, &MainChallengeItemBase::SetActiveOpenTimer);
  }
  InitPreviewReward(open, static_cast<int32_t>(row->ChallengeID));
  RefreshRed();
}

// The title comes from the feature config in both branches; without that config the entry keeps
// its earlier title.
void MainChallengeItemBase::InitPreviewReward(bool isOpen, int32_t funcType) {
  if (m_challengeActivityCfg->PreviewRewardId != 0 && m_funcOpenConfig != nullptr) {
    SetRewardActive(true);
    SetRewardTipText(m_challengeActivityCfg->PreviewRewardTitle);
    SetRewardData(m_challengeActivityCfg->PreviewRewardId);
    RefreshTitle(m_funcOpenConfig->FuncName);
    SetItemGray(!isOpen, funcType);
    return;
  }
  SetRewardActive(false);
  if (m_funcOpenConfig != nullptr) RefreshTitle(m_funcOpenConfig->FuncName);
}

void MainChallengeItemBase::ShowTipBtn(bool show) { m_btnTip->SetActive(show); }
void MainChallengeItemBase::SetLockTip(const std::string& text) { m_textLock->SetText(text); }
void MainChallengeItemBase::RefreshTitle(const std::string& text) { m_textTitle->SetText(text); }
void MainChallengeItemBase::SetRewardActive(bool active) { m_goAwardNode->SetActive(active); }
void MainChallengeItemBase::SetRewardTipText(const std::string& text) { m_textAward->SetText(text); }

void MainChallengeItemBase::SetItemGray(bool gray, int32_t /*funcType*/) {
  // The text is written only when the lock is about to show, since it is invisible otherwise.
  if (gray && m_funcOpenConfig != nullptr) m_textLockDes->SetText(m_funcOpenConfig->NotOpenTipsDesc);
  m_btnLock->SetActive(gray);
}

void MainChallengeItemBase::SetRewardData(uint32_t bootyId) {
  const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(bootyId);
  // An unknown or empty reward id leaves the item list as it is.
  if (rows == nullptr || rows->empty()) return;
  FillList(m_rewardItems, rows->size(), &m_rectAwardRoot->GetTransform(), nullptr, [&](RewardItemEx& item, size_t i) {
    const ResDef::BootyConfig* row = (*rows)[i];
    const BootyBaseShowData show = BootyHelper::GetBaseShowData(*row);
    item.InitItem(&show, false, false);
    // The tap comes long after this function has returned, so the callback copies the row pointer
    // instead of capturing rows or the index by reference. The pointed-to config row must outlive
    // the item.
    item.SetCallBack(lumo::Callback<void(RewardItemEx*)>(
        &item, [row](RewardItemEx*) { RewardItemEquip::ClickItemFunc(row, nullptr); }));
  });
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_rectAwardRoot));
}

void MainChallengeItemBase::RefreshRed() {
  // A refresh can reach an entry that has no node, in which case there is no dot to switch.
  if (gameObject() == nullptr) return;
  m_goRedPoint->SetActive(m_challengeActivityCfg != nullptr &&
                          MainActivityDataMgr::IsActRed(m_challengeActivityCfg->ChallengeID));
}

void MainChallengeItemBase::OnClickLock() {
  if (m_funcOpenConfig != nullptr) UIManager::ShowTipMsg(m_funcOpenConfig->NotOpenTipsDesc);
}

// Each id listed on the page needs a case here to lead anywhere; an unknown id that is open does
// nothing. The world boss is handled ahead of the open check because its window takes the open
// flag as an argument.
void MainChallengeItemBase::OnClickOpenFuncBtn() {
  if (m_challengeActivityCfg == nullptr) return;
  const uint32_t id = m_challengeActivityCfg->ChallengeID;
  // The world boss's window shows its own locked state.
  if (id == 103) {
    const bool open = IsOpen(103);
    GameEvent::Get<IBattleUI>()->ShowWorldBossMainUI(open);
    return;
  }
  // The second argument asks for the tip on a locked mode, unlike the silent checks used for
  // display.
  if (!IsOpen(id, true)) return;
  switch (id) {
    case 102:
      GameEvent::Get<ILevelUI>()->ShowEndlessMainUI({});
      break;
    case 104:
      GameEvent::Get<IWuGuanUI>()->ShowWuGuanMainUI();
      break;
    case 113:
      // While the player is in a team and the current chapter type is 1, the tap only shows a
      // message and the window stays closed.
      if (TeamSys::Instance().IsInTeam() && SelectChapterDataMgr::Instance().CurChapterType == 1) {
        UIManager::ShowTipMsg(TextDefine::LabelId21180071);
      } else {
        GameEvent::Get<ILevelUI>()->ShowExperienceHellUI();
      }
      break;
    case 114:
      GameEvent::Get<IMysticalGrottoUI>()->ShowMysticalGrottoUI();
      break;
    case 115:
      GameEvent::Get<IXDXDUI>()->ShowXDXDMainUI();
      break;
    case 116:
      GameEvent::Get<IGodTreeUI>()->ShowGodTreeMainUI();
      break;
    default:
      break;
  }
}

// Days are numbered from Sunday as 0, so day 0 of the epoch gives 4, a Thursday. a is midnight of
// the reset day in the current week and b the same a week later. Example: Wednesday noon with
// weekDay 1 and offset 18000 (05:00) gives k = 3 and a two days before today; b is 388800 seconds
// away, and adding the offset makes 406800, or 4 days 17 hours.
int32_t MainChallengeItemBase::WeekResetLeft(double now, float weekDay, float offset) {
  constexpr double kDay = 86400;
  const double today = std::floor(now / kDay) * kDay;
  // 1970-01-01 was a Thursday.
  const int64_t k = (static_cast<int64_t>(today / kDay) + 4) % 7;
  const double a = today + (weekDay - static_cast<double>(k)) * kDay;
  const double b = a + 7 * kDay;
  // b is taken unless its reset lies more than a week ahead, which means the reset at a is still
  // to come. On Monday 03:00 with the same settings b would be 612000 seconds off, over 604800, so
  // a is used: -10800 + 18000 leaves 7200, two hours. Exactly at the reset b wins and a full week
  // is returned.
  const double target = (b - now) + offset <= kWeekSeconds ? b : a;
  return static_cast<int32_t>(target - now) + static_cast<int32_t>(offset);
}

// Reads the row without a check, so the caller must make sure it is set. Modes without a countdown
// return nothing.
std::optional<int32_t> MainChallengeItemBase::LeftSeconds() const {
  auto& params = ParamConfigMgr::Instance();
  switch (m_challengeActivityCfg->ChallengeID) {
    case 103:
      return WorldBossDataMgr::Instance().WorldBossActTime().EndTime - TimeUtil::GetServerSeconds();
    case 104:
      // The week calculation cuts days at midnight, so it needs the server's local clock, while
      // the other cases subtract plain server seconds from an end time.
      return WeekResetLeft(TimeUtil::GetSvrDateTime(true).seconds,
                           params.GetFloatParam(static_cast<int32_t>(ResDef::FuncIdDef::WeekResetWDay)),
                           params.GetFloatParam(static_cast<int32_t>(ResDef::FuncIdDef::WeekResetTimeOffset)));
    case 114:
      return ActivityLeft(kActivityMysticalGrotto);
    case 116:
      return ActivityLeft(kActivityGodTree);
    default:
      return std::nullopt;
  }
}

void MainChallengeItemBase::SetActiveOpenTimer() {
  if (m_challengeActivityCfg == nullptr) return;
  const std::optional<int32_t> left = LeftSeconds();
  // With no time known the timer keeps running, so an activity entry that arrives later still
  // starts the countdown.
  if (!left) return;
  // A finished countdown hides its label and stops polling. The remaining time is computed from
  // the clock on each tick instead of being counted down, so a late tick causes no drift.
  if (*left < 1) {
    m_goTimer->SetActive(false);
    KillTimer(m_activeTimer);
    return;
  }
  m_goTimer->SetActive(true);
  const auto text =
      m_challengeActivityCfg->ChallengeID == 104 ? TextDefine::LabelId21180222 : TextDefine::LabelId21180223;
  m_textTimer->SetText(
      TextConfigMgr::Instance().GetText(text, {TimeUtil::GetFormatTime(*left, FormatTimeType::DayHourMinType, "")}));
}

}  // namespace LumoGame
