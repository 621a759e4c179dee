#pragma once

// Tab 2 of the form window, the star page: the star's title, the transformation's duration, the star attributes,
// the two items either of which raises the star, and the star-up button.

#include "GameLogic/growth/bianshen/BianShenPageBase.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class EquipItem;

class BianShenBreakPageUI : public BianShenPageBase {
 public:
  static constexpr const char* kName = "BianShenBreakPageUI";

 protected:
  void ScriptGenerator() override;
  void RefreshPage() override;

 private:
  void ShowDuration();
  void ShowItem(EquipItem* cell, engine::ui::Text* name, engine::ui::Text* num, uint32_t itemId, uint32_t need);
  void ShowButton();
  void OnClickBreak();

  EquipItem* m_materialSpecItem = nullptr;
  EquipItem* m_materialNormalItem = nullptr;
  engine::ui::Image* m_imgBtnBreak = nullptr;
  EquipProTipItem* m_timeProTipItem = nullptr;
  engine::ui::Text* m_textLevel = nullptr;
  engine::ui::Text* m_textSpecMaterialName = nullptr;
  engine::ui::Text* m_textSpecMaterialNum = nullptr;
  engine::ui::Text* m_textNormalMaterialName = nullptr;
  engine::ui::Text* m_textNormalMaterialNum = nullptr;
  engine::Node* m_btnBreak = nullptr;
  engine::Node* m_textUpLv = nullptr;
  engine::Node* m_textMaxLv = nullptr;
  engine::Node* m_tfBreakRed = nullptr;
  engine::ui::Text* m_textNeedLv = nullptr;
};

}  // namespace LumoGame
