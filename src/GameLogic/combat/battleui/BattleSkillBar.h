#pragma once

// The lower right corner of the battle HUDs: the player's two move buttons and the MP bar under them.

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class BattleSkillItem;

class BattleSkillBar : public UIWindowWidget {
 public:
  static constexpr const char* kName = "BattleSkillBar";

  // The two move buttons, from the bar's button template; battles without moves leave them out.
  void CreateSkillButtons();
  // The MP bar, its text and the two move buttons, from the main player's entity.
  void Refresh();
  // The MP bar hides while the player's own form replaces the moves.
  void ShowMp(bool show);

  BattleSkillItem* LeftSkill() const { return m_leftSkill; }
  BattleSkillItem* RightSkill() const { return m_rightSkill; }

 protected:
  void ScriptGenerator() override;

 private:
  BattleSkillItem* m_leftSkill = nullptr;
  BattleSkillItem* m_rightSkill = nullptr;
  engine::Node* m_goLeftSkill = nullptr;
  engine::Node* m_goRightSkill = nullptr;
  engine::Node* m_itemSkill = nullptr;
  engine::Node* m_goMp = nullptr;
  engine::ui::RectTransform* m_rectMpBar = nullptr;
  engine::ui::Text* m_textMp = nullptr;
};

}  // namespace LumoGame
