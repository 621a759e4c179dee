/*
 * Shows tasks as rows of a recycling list and lets a finished one be claimed. Refresh points the
 * page at the data manager's task list, and the list callback fills a row from it whenever one is
 * needed. A row keeps its own copy of the task config but looks up the progress afresh, both when
 * drawn and when tapped. Claiming sends a request; the rows change when the task data event
 * triggers Refresh.
 */
#include "GameLogic/activities/celebration/TaskLiftPage.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationDataMgr.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationNetMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IImmortalCelebrationUI.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr const char* kProgressColour = "e45c1a";

bool Finished(const net::CSXianJieActTaskCfgEntry& task, const net::CSXianJieActTaskDataEntry& entry) {
  // The sign is tested first because a negative progress cast to unsigned would become huge and
  // pass: -1 turns into 4294967295. Progress equal to MaxProgress counts as finished, so 5 of 5 is
  // true and 4 of 5 is false.
  return entry.Progress >= 0 && static_cast<uint32_t>(entry.Progress) >= task.MaxProgress;
}

}  // namespace

// ---- TaskItem ----

void TaskItem::ScriptGenerator() {
  Bind(m_textTaskDesc, "m_textTaskDesc");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemAward, "m_tfAwardNode/m_itemAward");
  Bind(m_btnAward, "m_btnAward");
  Bind(m_textAward, "m_btnAward/m_textAward");
  Bind(m_imgAward, "m_imgAward");
  m_itemAward->SetActive(false);
  OnClick("m_btnAward", &TaskItem::OnClickAwardBtn);
}

void TaskItem::RefreshTaskItem(const net::CSXianJieActTaskCfgEntry* task) {
  if (task == nullptr) {
    gameObject()->SetActive(false);
    // The old m_entry stays in place, so this flag is what stops a tap from claiming the previous
    // task.
    m_hasEntry = false;
    return;
  }
  gameObject()->SetActive(true);
  // ShowState and the click handler read this copy, so it has to be set before ShowState runs.
  m_entry = *task;
  m_hasEntry = true;
  const net::CSXianJieActTaskDataEntry* entry = CelebrationData().GetTaskEntry(task->Stage, task->TaskID);
  // A task without a data entry shows as 0 progress, and ShowState treats it as unfinished.
  const int32_t progress = entry == nullptr ? 0 : entry->Progress;
  // Progress 3 of 5 appends "(<color=#e45c1a>3</color>/5)", so just the current value is coloured.
  // The description is joined outside Format, so braces in it are not read as placeholders.
  m_textTaskDesc->SetText(task->TaskDesc + lumo::Format("(<color=#{0}>{1}</color>", kProgressColour, progress) + "/" +
                          std::to_string(task->MaxProgress) + ")");
  const auto& awards = task->BootyAwardList.AwardItem;
  FillList(m_displayItems, awards.size(), &m_tfAwardNode->GetTransform(), m_itemAward,
           [&](TaskDisplayItem& cell, size_t i) { cell.Display(awards[i]); });
  ShowState(entry);
}

// A claimed row keeps its button's look as it was and hides it.
void TaskItem::ShowState(const net::CSXianJieActTaskDataEntry* entry) {
  const bool finished = entry != nullptr && Finished(m_entry, *entry);
  // Claimed needs both a finished task and HaveDrawn equal to 1. The claimed mark and the button
  // are never shown together.
  const bool claimed = finished && entry->HaveDrawn == 1;
  m_imgAward->SetActive(claimed);
  m_btnAward->SetActive(!claimed);
  if (claimed) return;
  if (auto* button = m_btnAward->GetComponent<engine::ui::Selectable>()) button->SetInteractable(finished);
  UISpriteHelper::SetGray(*m_btnAward, !finished);
  m_textAward->SetText(
      G::R(finished ? TextDefine::ID_LABEL_IMMORTAL_CELEBRATION_CAN_AWARD : TextDefine::ID_LABEL_ACHIEVE_UNDONE));
}

void TaskItem::OnClickAwardBtn() {
  if (!m_hasEntry) return;
  const net::CSXianJieActTaskDataEntry* entry = CelebrationData().GetTaskEntry(m_entry.Stage, m_entry.TaskID);
  // The entry is fetched again and held to the same rules as in ShowState, since the data may have
  // changed after the row was drawn.
  if (entry == nullptr || !Finished(m_entry, *entry) || entry->HaveDrawn == 1) return;
  // The request takes the task id before the stage, the reverse of GetTaskEntry above.
  ImmortalCelebrationNetMgr::Instance().SendImmortalCelebrationTaskReq(m_entry.TaskID, m_entry.Stage);
}

// ---- TaskLiftPage ----

void TaskLiftPage::ScriptGenerator() {
  BindFrame();
  Bind(m_itemTask, "m_goScrollRect/ViewPort/m_tfTaskItemNode/m_itemTask");
  m_itemTask->SetActive(false);
}

void TaskLiftPage::BindMemberProperty() {
  m_loopTaskItems = CreateWidget<UILoopListViewWidget<TaskItem>>("m_goScrollRect", true);
  if (m_loopTaskItems != nullptr && m_loopTaskItems->LoopRectView() != nullptr) {
    // INT_MAX is a placeholder count until Refresh sets the real one; the callback's range check
    // keeps indices inside the list.
    m_loopTaskItems->LoopRectView()->InitListView(INT_MAX, {this, &TaskLiftPage::OnGetItemByIndex});
  }
}

void TaskLiftPage::RegisterEvent() {
  AddUIEvent(IImmortalCelebrationUI_Event::OnImmortalCelebrationTaskDataChanged, &TaskLiftPage::Refresh);
}

void TaskLiftPage::OnCreate() { StartPage(true); }

void TaskLiftPage::Refresh() {
  // A pointer to the data manager's own list, not a copy. Rows are read through it later while
  // scrolling, so the list has to stay alive, and the pointer is set before the view is told to
  // refresh.
  m_dataCache = &CelebrationData().DisplayTaskCfgList();
  RefreshTime();
  if (m_loopTaskItems == nullptr || m_loopTaskItems->LoopRectView() == nullptr) return;
  engine::ui::LoopListView& view = *m_loopTaskItems->LoopRectView();
  view.SetListItemCount(static_cast<int>(m_dataCache->size()), true);
  view.RefreshAllShownItem();
}

engine::Node* TaskLiftPage::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  // The pointer is null until the first Refresh, so a request for a row before then gets none.
  if (m_dataCache == nullptr || index < 0 || static_cast<size_t>(index) >= m_dataCache->size()) return nullptr;
  TaskItem* row = m_loopTaskItems->CreateItem(*m_itemTask);
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  row->RefreshTaskItem(&(*m_dataCache)[static_cast<size_t>(index)]);
  return row->gameObject();
}

std::vector<TaskItem*> TaskLiftPage::ShownRows() const {
  std::vector<TaskItem*> rows;
  if (m_loopTaskItems == nullptr) return rows;
  for (TaskItem* row : m_loopTaskItems->GetItemList()) {
    if (row->gameObject()->ActiveSelf()) rows.push_back(row);
  }
  // Sorted by index so that the result follows the task order whatever order the widget holds its
  // cells in.
  std::sort(rows.begin(), rows.end(), [](const TaskItem* a, const TaskItem* b) { return a->Index() < b->Index(); });
  return rows;
}

}  // namespace LumoGame
