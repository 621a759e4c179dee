/*
 * Fills a window once from a skill's position, level and form type, with texts read from the skill
 * level table. It subscribes to no events, so a level raised meanwhile shows only after another
 * Init.
 */
#include "GameLogic/growth/bianshen/BianShenSkillDetailUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/growth/bianshen/BianShenConfigMgr.h"

namespace LumoGame {

using ResDef::TextDefine;

void BianShenSkillDetailUI::ScriptGenerator() {
  OnClick("m_btnClose", &BianShenSkillDetailUI::Close);
  Bind(m_textName, "m_textName");
  Bind(m_goMaxLv, "m_goMaxLv");
  Bind(m_textCurEffect, "m_goCur/m_textCurEffect");
  Bind(m_textNextEffect, "m_goNext/m_textNextEffect");
}

void BianShenSkillDetailUI::Init(const BianShenSkillParam* param) {
  // A null param or a level without a row leaves the window's texts untouched.
  if (param == nullptr) return;
  BianShenConfigMgr& cfg = BianShenConfigMgr::Instance();
  const auto* row = cfg.GetBianShenSkillLvUpConfig(param->m_skillLv, param->m_bianShenType, param->m_skillPos);
  if (row == nullptr) return;
  m_textName->SetText(row->SKillName + G::R(TextDefine::ID_LABEL_WUXUE_LEVEL, param->m_skillLv));
  m_textCurEffect->SetText(row->SKillDesc);
  // The top level is recognised by the missing row for level + 1: if level 10 has a row and 11 has
  // none, the top-level mark replaces the next effect.
  const auto* next = cfg.GetBianShenSkillLvUpConfig(param->m_skillLv + 1, param->m_bianShenType, param->m_skillPos);
  m_textNextEffect->GetNode().SetActive(next != nullptr);
  m_goMaxLv->SetActive(next == nullptr);
  if (next != nullptr) m_textNextEffect->SetText(next->SKillDesc);
}

}  // namespace LumoGame
