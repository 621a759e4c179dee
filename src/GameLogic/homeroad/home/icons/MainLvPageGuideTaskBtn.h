#pragma once

// The level page's beginner-task icon: the current task's name and progress, a red dot while its reward waits
// or before the first click of the day, and a tap that opens the task window.

#include "GameLogic/framework/ui/UIEventItem.h"

namespace LumoGame {

class UIEffectGo;

class MainLvPageGuideTaskBtn : public UIEventItem<MainLvPageGuideTaskBtn> {
 public:
  static constexpr const char* kName = "MainLvPageGuideTaskBtn";

  void CheckFunOpen();
  void RefreshTaskInfo();
  void RefreshRedPoint();
  void OnClick(MainLvPageGuideTaskBtn& self);
  engine::Node* RedNode() const { return m_itemGuideTaskRedNode; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnDestroy() override;

 private:
  void OnTaskData();
  void OnHide(bool isHide);

  engine::ui::Text* m_textTaskDes = nullptr;
  engine::ui::Text* m_textTaskProgress = nullptr;
  engine::Node* m_itemGuideTaskRedNode = nullptr;
  UIEffectGo* m_effGo = nullptr;
};

}  // namespace LumoGame
