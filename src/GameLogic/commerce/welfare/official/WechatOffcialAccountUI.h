#pragma once

// The official-account page of the official-welfare window: how to follow the game's account, its rewards and the
// code picture. Opening it with a configuration marks its red point seen for the day.

#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;

class WechatOffcialAccountUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "WechatOffcialAccountUI";

  const std::vector<RewardItemEx*>& Rewards() const { return m_rewardItemList; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::ui::Text* m_textWay = nullptr;
  engine::ui::Image* m_imgCode = nullptr;
  engine::Node* m_goCodeBg = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemReward = nullptr;
  std::vector<RewardItemEx*> m_rewardItemList;
};

}  // namespace LumoGame
