#pragma once

// The oldest open sect encounter: the NPC's words, the rewards at stake and up to two options with their costs.
// Answering sends the choice; the next encounter push shows the next one or closes the window.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine {
class Node;
}  // namespace engine

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct MenPaiQiYuConfig;
struct MenPaiQiYuOption;
}  // namespace ResDef

namespace LumoGame {

class RewardItemEx;

class EncouterOptionBtn : public UIWindowWidget {
 public:
  static constexpr const char* kName = "EncouterOptionBtn";

  // A null or empty option hides the button.
  void InitOptionBtn(const ResDef::MenPaiQiYuOption* option, int32_t optionIndex);

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickOption();

  engine::ui::Text* m_textOption = nullptr;
  engine::ui::Image* m_imgOption = nullptr;
  engine::ui::Text* m_textOptionNum = nullptr;
  engine::ui::Text* m_textOptionFull = nullptr;
  int32_t m_optionIndex = 0;
};

class MenPaiEncouterUI : public UIWindow {
 public:
  static constexpr const char* kName = "MenPaiEncouterUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }
  void ShowEncouter();
  const ResDef::MenPaiQiYuConfig* Config() const { return m_cfg; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void ShowEncouter(uint32_t qiYuId, size_t pending);

  engine::ui::Image* m_imgNpcIcon = nullptr;
  engine::ui::Image* m_imgRoleImg = nullptr;
  engine::ui::Text* m_textEcnouterTxt = nullptr;
  engine::ui::Text* m_textEcnouterFullTxt = nullptr;
  engine::ui::Text* m_textEncouterCount = nullptr;
  engine::Node* m_tfRewardRoot = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_itemOptionOne = nullptr;
  engine::Node* m_itemOptionTwo = nullptr;
  std::vector<RewardItemEx*> m_rewardItems;
  EncouterOptionBtn* m_btnOne = nullptr;
  EncouterOptionBtn* m_btnTwo = nullptr;
  const ResDef::MenPaiQiYuConfig* m_cfg = nullptr;
};

}  // namespace LumoGame
