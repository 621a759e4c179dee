#pragma once

// The dice board's task page: the daily tasks with the time to the daily reset, and the activity-long tasks (one
// of each chain) with the activity's time left. A finished task is claimed from its row; an unfinished one with
// a jump target opens the window where it is done.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/EventJiangHuBoard.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEquip;

class GreatAdventureTaskItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "GreatAdventureTaskItem";
  enum TaskState : int32_t { kNothing = 0, kClaimable = 1, kJump = 2, kUnfinished = 3 };

  void Init(const net::CSJiangHuTaskEntry* row);
  void OnClickGetBtn();
  int32_t State() const { return taskState; }
  uint32_t TaskId() const { return m_data.TaskID; }
  engine::ui::Text* Label() const { return m_textGet; }

 protected:
  void ScriptGenerator() override;

 private:
  void ShowUI();
  void TaskStateShow();
  void ShowAward();

  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::ui::Slider* m_sliderProgress = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::Node* m_goAwarded = nullptr;
  net::CSJiangHuTaskEntry m_data;
  std::optional<net::CSJHActivityTaskEntry> m_cfgData;
  std::vector<RewardItemEquip*> m_items;
  int32_t taskState = kNothing;
};

class GreatAdventureTaskPage : public UIWindowWidget {
 public:
  static constexpr const char* kName = "GreatAdventureTaskPage";

  void ShowPage();
  void ConcealPage();
  void RecefTaskDataShow();
  void RefreshActTime(int64_t seconds);
  const std::vector<GreatAdventureTaskItem*>& DayItems() const { return m_adventureDayTaskItems; }
  const std::vector<GreatAdventureTaskItem*>& ActItems() const { return m_adventureActTaskItems; }
  engine::ui::Text* DayTime() const { return m_textEveryDayTime; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnDestroy() override;

 private:
  void StartTimer();
  void UpdateTime();
  void StopTimer();
  void ShowDayTime();

  engine::Node* m_itemTask = nullptr;
  engine::ui::Text* m_textEveryDayTime = nullptr;
  engine::Node* m_rectDayTaskRoot = nullptr;
  engine::ui::Text* m_textActTime = nullptr;
  engine::Node* m_rectActTaskRoot = nullptr;
  std::vector<GreatAdventureTaskItem*> m_adventureDayTaskItems;
  std::vector<GreatAdventureTaskItem*> m_adventureActTaskItems;
  int64_t m_recoverTime = 0;
  GameTimerPtr m_gameTimer;
  bool m_inited = false;
};

}  // namespace LumoGame
