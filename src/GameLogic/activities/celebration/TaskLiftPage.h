#pragma once

// The celebration's task page: the tasks of every stage reached so far in the data manager's display order, on
// a recycling list. A finished task is claimed from its row.

#include <cstdint>
#include <vector>

#include "GameLogic/activities/celebration/ImmortalCelebrationPage.h"
#include "GameLogic/activities/celebration/SevenSignPage.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameProto/net/EventTreasureHunt.h"

namespace engine::ui {
class LoopListView;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class TaskDisplayItem : public SevenSignRewardItem {
 public:
  static constexpr const char* kName = "TaskDisplayItem";
};

class TaskItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "TaskItem";

  void RefreshTaskItem(const net::CSXianJieActTaskCfgEntry* task);
  void OnClickAwardBtn();
  const net::CSXianJieActTaskCfgEntry& Entry() const { return m_entry; }

 protected:
  void ScriptGenerator() override;

 private:
  void ShowState(const net::CSXianJieActTaskDataEntry* entry);

  engine::ui::Text* m_textTaskDesc = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemAward = nullptr;
  engine::Node* m_btnAward = nullptr;
  engine::ui::Text* m_textAward = nullptr;
  engine::Node* m_imgAward = nullptr;
  net::CSXianJieActTaskCfgEntry m_entry;
  bool m_hasEntry = false;
  std::vector<TaskDisplayItem*> m_displayItems;
};

class TaskLiftPage : public ImmortalCelebrationPage {
 public:
  static constexpr const char* kName = "TaskLiftPage";

  TaskLiftPage() : ImmortalCelebrationPage("TaskLift") {}
  void Refresh() override;
  // The rows in view, in list order.
  std::vector<TaskItem*> ShownRows() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& view, int index);

  engine::Node* m_itemTask = nullptr;
  UILoopListViewWidget<TaskItem>* m_loopTaskItems = nullptr;
  const std::vector<net::CSXianJieActTaskCfgEntry>* m_dataCache = nullptr;
};

}  // namespace LumoGame
