#pragma once

// The current beginner task: its name, description with progress, reward icons, and either the claim button
// (task complete) or the go button that leads to where the task is done.

#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class RewardItemEx;

class GuideTaskUI : public UIWindow {
 public:
  static constexpr const char* kName = "GuideTaskUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }
  void Init();
  size_t RewardCount() const { return m_rewardList.size(); }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnHideGuideTaskBtn(bool isHide);
  void OnClickReceive();
  void OnClickGoTo();

  engine::ui::Text* m_textTaskTitle = nullptr;
  engine::ui::Text* m_textTaskDes = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_btnReceive = nullptr;
  engine::Node* m_btnGoToTask = nullptr;
  std::vector<RewardItemEx*> m_rewardList;
};

}  // namespace LumoGame
