/*
 * Fills a window with one refit's name, model and skill text for a given star. ScriptGenerator
 * binds the nodes, OnCreate hides the row template and attaches the model view, and InitUI then
 * looks up the table rows and draws them, so it needs both to have run.
 */
#include "GameLogic/martial/shenji/ShenJiActiveUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::ShenJiFuncID;

void ShenJiActiveDescItem::ScriptGenerator() { Bind(m_textProVal, "m_textProVal"); }

void ShenJiActiveDescItem::SetText(const std::string& text) { m_textProVal->SetText(text); }

void ShenJiActiveUI::ScriptGenerator() {
  Bind(m_tfModel, "Content/m_tfModel");
  Bind(m_tfVlayProperty, "Content/m_tfVlayProperty");
  Bind(m_itemProVal, "Content/m_goTemplates/m_itemProVal");
  Bind(m_textActiveName, "Content/TitleBg/m_textActiveName");
  OnClick("Content/m_btnMask", &ShenJiActiveUI::Close);
}

void ShenJiActiveUI::OnCreate() {
  m_itemProVal->SetActive(false);
  m_mainModel.Create(*this, *m_tfModel);
  SetText("Content/NewActive/m_textTips", G::R(ResDef::TextDefine::LabelId21180311));
}

void ShenJiActiveUI::InitUI(uint32_t refitId, uint32_t star) {
  ShenJiCfgMgr& cfg = ShenJiCfgMgr::Instance();
  m_refitCfg = cfg.GetRefitCfg(refitId);
  m_refitStarUpCfg = cfg.GetRefitUpStarCfg(refitId, star);
  if (m_refitCfg != nullptr) {
    m_textActiveName->SetText(m_refitCfg->RefitName);
    m_mainModel.Show(m_refitCfg->ModelID);
  }
  // The skill depends on the star row alone: a refit without a row for this star still gets its
  // name and model above, but no skill line.
  const auto* skill =
      m_refitStarUpCfg == nullptr ? nullptr : SkillConfigMgr::Instance().GetSkillBaseConfig(m_refitStarUpCfg->SkillID);
  AdjustIconNum(m_items, skill == nullptr ? 0 : 1, &m_tfVlayProperty->GetTransform(), m_itemProVal);
  // front() is reached only when one row was asked for above; on an empty list it would be
  // undefined.
  if (skill != nullptr) {
    m_items.front()->SetText(skill->SkillDesc);
    m_items.front()->Show(true);
  }
}

}  // namespace LumoGame
