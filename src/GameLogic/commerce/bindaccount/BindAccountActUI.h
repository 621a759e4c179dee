#pragma once

// The account-binding window: the reward, and the bind button until the platform reports the binding, then the
// claim button; once the reward was claimed the window closes.

#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/widget/reward/AwardTipsItem.h"

namespace LumoGame {

class BindAwardItem : public AwardTipsItem {
 public:
  static constexpr const char* kName = "BindAwardItem";
};

class BindAccountActUI : public UIWindow {
 public:
  static constexpr const char* kName = "BindAccountActUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  const std::vector<BindAwardItem*>& Rewards() const { return m_rewards; }
  static void Show();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void Refresh();
  void OnToBind();
  void OnGet();

  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goRewardItem = nullptr;
  engine::Node* m_btnToBind = nullptr;
  engine::Node* m_btnGet = nullptr;
  std::vector<BindAwardItem*> m_rewards;
};

}  // namespace LumoGame
