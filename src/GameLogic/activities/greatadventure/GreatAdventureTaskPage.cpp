/*
 * Draws the task lists and turns a click on a row into a claim or a window jump. The page has the
 * data manager refresh its tasks, then fills two lists of rows from one template; each row copies
 * its entry, looks up the configuration and works out a state. That state decides both the
 * button's label and what the click does, so the two have to be set together. The refresh event
 * runs the same path again, which is how a row changes after a claim. The page counts the daily
 * time itself, while the activity's time is handed in through RefreshActTime.
 */
#include "GameLogic/activities/greatadventure/GreatAdventureTaskPage.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureConfigMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureDataMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureNetMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IGreatAdventureUI.h"
#include "GameLogic/framework/ui/UIJumpMsg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- GreatAdventureTaskItem ----

void GreatAdventureTaskItem::ScriptGenerator() {
  Bind(m_textTitle, "ImageTitle/m_textTitle");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemReward, "m_tfAwardNode/m_itemReward");
  Bind(m_sliderProgress, "m_sliderProgress");
  Bind(m_textProgress, "m_sliderProgress/m_textProgress");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_textGet, "BtnNode/m_btnGet/m_textGet");
  Bind(m_goAwarded, "BtnNode/m_goAwarded");
  // The bound node is the template ShowAward hands to FillList, so it is hidden and does not
  // appear as an award itself.
  m_itemReward->SetActive(false);
  OnClick("BtnNode/m_btnGet", &GreatAdventureTaskItem::OnClickGetBtn);
}

// A row whose configuration is missing keeps its display.
void GreatAdventureTaskItem::Init(const net::CSJiangHuTaskEntry* row) {
  // A null row keeps the last entry and redraws it, provided a configuration was found before.
  if (row != nullptr) {
    // The entry and its configuration are copied, so the pointer is not needed after Init returns.
    // RecefTaskDataShow relies on this, as it passes addresses of list elements.
    m_data = *row;
    const auto* cfg = GreatAdventureConfigMgr::Instance().ByIdGetTaskData(static_cast<int32_t>(row->TaskID));
    if (cfg == nullptr) return;
    m_cfgData = *cfg;
  }
  if (m_cfgData) ShowUI();
}

// Needs m_cfgData to be set, which Init checks before the call.
void GreatAdventureTaskItem::ShowUI() {
  const int32_t target = m_cfgData->MaxProgress;
  m_textTitle->SetText(m_cfgData->Desc);
  // Progress 3 of 5 sets the slider to 0.6 and the text to "3/5". A target of 0 would divide by
  // zero, so it gives an empty bar. The value is set without raising the slider's change callback.
  m_sliderProgress->SetValueWithoutNotify(target > 0 ? static_cast<float>(m_data.Progress) / static_cast<float>(target)
                                                     : 0.0f);
  m_textProgress->SetText(std::to_string(m_data.Progress) + "/" + std::to_string(target));
  const bool taken = m_data.IsGetAward != 0;
  m_sliderProgress->GetNode().SetActive(!taken);
  m_btnGet->SetActive(!taken);
  m_goAwarded->SetActive(taken);
  TaskStateShow();
  ShowAward();
}

// The order of the branches matters: claimable is tested first, then everything that is over, and
// only then the unfinished cases. With progress 3 of 5, no completion time and a JumpWin of 12 the
// row becomes kJump; with JumpWin 0 it becomes kUnfinished; at 5 of 5 and not taken it is
// kClaimable whatever JumpWin says.
void GreatAdventureTaskItem::TaskStateShow() {
  taskState = kNothing;
  const bool reached = m_data.Progress >= m_cfgData->MaxProgress;
  const bool taken = m_data.IsGetAward != 0;
  auto* image = m_btnGet->GetComponent<engine::ui::Image>();
  auto label = [&](TextDefine text, bool grey) {
    m_textGet->SetText(G::R(text));
    // Grey is only a look. A kJump row is grey and still reacts, because OnClickGetBtn goes by
    // taskState.
    if (image != nullptr) UISpriteHelper::SetGray(*image, grey);
  };
  if (!taken && reached) {
    taskState = kClaimable;
    label(TextDefine::ID_LABEL_GREAT_ADVENTURE_GET, false);
  } else if (reached || m_data.CompleteTime != 0 || taken) {
    taskState = kNothing;
  } else if (m_cfgData->JumpWin != 0) {
    taskState = kJump;
    label(TextDefine::ID_LABEL_GREAT_ADVENTURE_GO_TO, true);
  } else {
    taskState = kUnfinished;
    label(TextDefine::ID_LABEL_GREAT_ADVENTURE_NOT_REACH, true);
  }
}

void GreatAdventureTaskItem::ShowAward() {
  const auto& items = m_cfgData->BootyList.AwardItem;
  FillList(m_items, items.size(), &m_tfAwardNode->GetTransform(), m_itemReward,
           [&](RewardItemEquip& icon, size_t i) { icon.RefreshData(&items[i]); });
}

// Clicks in the states kNothing and kUnfinished do nothing. A claim sends the request and changes
// nothing in the row; the new look comes when RefreshTaskShow leads back to Init.
void GreatAdventureTaskItem::OnClickGetBtn() {
  if (!m_cfgData) return;
  if (taskState == kJump) {
    UIJumpMsg::Instance().JumpUI(std::vector<uint32_t>{m_cfgData->JumpWin});
  } else if (taskState == kClaimable) {
    GreatAdventureNetMgr::Instance().GreatAdventureGetTaskAwardReq(m_data.TaskID);
  }
}

// ---- GreatAdventureTaskPage ----

void GreatAdventureTaskPage::ScriptGenerator() {
  Bind(m_itemTask, "TaskPanel/m_itemTask");
  Bind(m_textEveryDayTime, "TaskPanel/View/Content/m_goEveryDayTitle/m_textEveryDayTime");
  Bind(m_rectDayTaskRoot, "TaskPanel/View/Content/m_rectDayTaskRoot");
  Bind(m_textActTime, "TaskPanel/View/Content/m_goActTitle/m_textActTime");
  Bind(m_rectActTaskRoot, "TaskPanel/View/Content/m_rectActTaskRoot");
  m_itemTask->SetActive(false);
}

void GreatAdventureTaskPage::BindMemberProperty() {
  RecefTaskDataShow();
  StartTimer();
}

void GreatAdventureTaskPage::RegisterEvent() {
  AddUIEvent(IGreatAdventureUI_Event::RefreshTaskShow, &GreatAdventureTaskPage::RecefTaskDataShow);
}

void GreatAdventureTaskPage::OnDestroy() { StopTimer(); }

void GreatAdventureTaskPage::ShowPage() { gameObject()->SetActive(true); }
void GreatAdventureTaskPage::ConcealPage() { gameObject()->SetActive(false); }

void GreatAdventureTaskPage::RecefTaskDataShow() {
  GreatAdventureDataMgr& data = GreatAdventureDataMgr::Instance();
  data.RefreshGreatAdventrueTaskData();
  // FillList addresses rows by index, so the values of the keyed daily tasks are first lined up as
  // pointers. They are used within this call and not kept.
  std::vector<const net::CSJiangHuTaskEntry*> days;
  for (const auto& [id, row] : data.DayTasks()) days.push_back(&row);
  FillList(m_adventureDayTaskItems, days.size(), &m_rectDayTaskRoot->GetTransform(), m_itemTask,
           [&](GreatAdventureTaskItem& item, size_t i) { item.Init(days[i]); });
  const auto& shown = data.ShownActTasks();
  FillList(m_adventureActTaskItems, shown.size(), &m_rectActTaskRoot->GetTransform(), m_itemTask,
           [&](GreatAdventureTaskItem& item, size_t i) { item.Init(&shown[i]); });
}

void GreatAdventureTaskPage::RefreshActTime(int64_t seconds) {
  m_textActTime->SetText(
      G::R(TextDefine::ID_LABEL_GREAT_ADVENTURE_ACTIVE_TIME,
           TimeUtil::GetFormatTime(static_cast<double>(seconds), FormatTimeType::DayHourMinType, " : ")));
}

// The daily countdown runs to the next midnight of the server's day and stops there.
void GreatAdventureTaskPage::StartTimer() {
  if (ActivityDataMgr::Instance().GetActivityEntry(GreatAdventureDataMgr::kActivityType) == nullptr) return;
  // The time is taken anew before the m_inited check, so a repeated call corrects a running
  // countdown without adding a second timer.
  m_recoverTime = TimeUtil::GetHowManySecondToNextTime(TimeUtil::GetSvrLocalSec(), 0);
  if (m_inited) return;
  m_inited = true;
  ShowDayTime();
  if (!m_gameTimer) m_gameTimer = AddLoopTimer(1, &GreatAdventureTaskPage::UpdateTime);
}

void GreatAdventureTaskPage::ShowDayTime() {
  m_textEveryDayTime->SetText(
      G::R(TextDefine::ID_LABEL_GREAT_ADVENTURE_EVERY_DAY_TIME,
           TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::HourMinSecType, " : ")));
}

void GreatAdventureTaskPage::UpdateTime() {
  if (m_inited) {
    // Counts ticks of the one-second timer and does not read the clock again. From 2, one tick
    // shows 1 and the next reaches 0 and stops the timer.
    --m_recoverTime;
    if (m_recoverTime > 0) {
      ShowDayTime();
      return;
    }
  }
  StopTimer();
}

void GreatAdventureTaskPage::StopTimer() {
  // Clearing the flag lets a later StartTimer begin again. Both the end of the countdown and
  // OnDestroy come through here.
  m_inited = false;
  KillTimer(m_gameTimer);
}

}  // namespace LumoGame
