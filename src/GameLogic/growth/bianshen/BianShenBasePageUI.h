#pragma once

// Tab 0 of the form window: the form's name, level and level attributes, its activation or level-up cost, and the
// activate, level-up and fight-slot buttons.

#include "GameLogic/growth/bianshen/BianShenPageBase.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class EquipItem;

class BianShenBasePageUI : public BianShenPageBase {
 public:
  static constexpr const char* kName = "BianShenBasePageUI";

 protected:
  void ScriptGenerator() override;
  void RefreshPage() override;

 private:
  void ShowCost();
  void ShowButtons();
  void ShowRed();
  void OnClickActive();
  void OnClickLevelUp();
  void OnClickFight();

  bool m_isMaxLevel = false;
  EquipItem* m_materialItem = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textLevel = nullptr;
  engine::Node* m_goMaterialNode = nullptr;
  engine::ui::Text* m_textMaterialName = nullptr;
  engine::ui::Text* m_textMaterialNum = nullptr;
  engine::ui::Image* m_imgNeedIcon = nullptr;
  engine::ui::Text* m_textNeedNum = nullptr;
  engine::ui::Text* m_textGetTipDesc = nullptr;
  engine::Node* m_textMaxLevel = nullptr;
  engine::Node* m_btnFight = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::Node* m_tfFightRed = nullptr;
  engine::Node* m_btnLevelUp = nullptr;
  engine::Node* m_tfUpLvRedPoint = nullptr;
  engine::Node* m_btnActive = nullptr;
  engine::Node* m_tfActiveRedPoint = nullptr;
};

}  // namespace LumoGame
