#pragma once

// The sect's timed tasks: one runs at a time, its bar counts its time down, and once it has run out its reward is
// collected, which starts it again. Starting another task asks first; one that has finished is collected first.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine {
class Node;
}  // namespace engine

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct MenPaiTaskConfig;
}  // namespace ResDef

namespace LumoGame {

class RewardItemNew;

enum class MenPaiTaskState : int32_t { Idle = 0, Running = 1, Finished = 2 };

class MenPaiTaskUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MenPaiTaskUIItem";

  void InitItem(const ResDef::MenPaiTaskConfig* config);
  void RefreshState();
  MenPaiTaskState State() const;
  // Whether the task asks for an office above the player's; its start button then shows greyed.
  bool NeedsHigherOffice() const;
  const ResDef::MenPaiTaskConfig* Config() const { return m_cfgCache; }
  size_t ShownRewards() const;
  const std::string& TimeText() const;

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickStartBtn();
  void OnClickGetBtn();

  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::ui::Text* m_textOfficeLv = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_rectRewardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  std::vector<RewardItemNew*> m_rewardItems;
  engine::Node* m_goStart = nullptr;
  engine::Node* m_goGet = nullptr;
  engine::Node* m_goProgressBar = nullptr;
  engine::ui::RectTransform* m_imgProgressBar = nullptr;
  engine::ui::Text* m_textProgressBar = nullptr;
  engine::Node* m_goHaveXiaKeXing = nullptr;
  float m_proBarMaxWidth = 0;
  const ResDef::MenPaiTaskConfig* m_cfgCache = nullptr;
};

class MenPaiTaskUI : public UIWindow {
 public:
  static constexpr const char* kName = "MenPaiTaskUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }
  const std::vector<MenPaiTaskUIItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void RefreshAllState();

  engine::ui::Text* m_textOffice = nullptr;
  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_itemTask = nullptr;
  std::vector<const ResDef::MenPaiTaskConfig*> m_dataCache;
  std::vector<MenPaiTaskUIItem*> m_items;
};

}  // namespace LumoGame
