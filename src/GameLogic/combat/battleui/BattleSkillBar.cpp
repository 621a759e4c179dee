/*
 * Makes the two skill buttons from the template node bound as m_itemSkill and hands them to
 * BattleHud, together with the MP bar and its text, on each refresh. Until CreateSkillButtons has
 * run both button pointers are null, and Refresh passes them on as they are.
 */
#include "GameLogic/combat/battleui/BattleSkillBar.h"

#include "GameLogic/combat/battleui/BattleHud.h"
#include "GameLogic/combat/battleui/BattleSkillItem.h"

namespace LumoGame {

void BattleSkillBar::ScriptGenerator() {
  Bind(m_goLeftSkill, "m_goLeftSkill");
  Bind(m_goRightSkill, "m_goRightSkill");
  Bind(m_itemSkill, "m_itemSkill");
  Bind(m_goMp, "m_goMp");
  Bind(m_rectMpBar, "m_imgMpBar");
  Bind(m_textMp, "m_textMp");
}

void BattleSkillBar::CreateSkillButtons() {
  m_leftSkill = CreateWidgetByPrefab<BattleSkillItem>(*m_itemSkill, &m_goLeftSkill->GetTransform(), true);
  m_rightSkill = CreateWidgetByPrefab<BattleSkillItem>(*m_itemSkill, &m_goRightSkill->GetTransform(), true);
  for (BattleSkillItem* item : {m_leftSkill, m_rightSkill}) {
    if (item != nullptr) item->gameObject()->GetTransform().SetLocalPosition(engine::Vec3(0));
  }
}

void BattleSkillBar::Refresh() { BattleHud::RefreshMpAndSkills(*m_rectMpBar, *m_textMp, m_leftSkill, m_rightSkill); }

void BattleSkillBar::ShowMp(bool show) { m_goMp->SetActive(show); }

}  // namespace LumoGame
