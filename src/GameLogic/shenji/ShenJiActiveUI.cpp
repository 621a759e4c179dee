/*
 * Shows a newly activated refit with its name, its model and the description of its skill.
 * OnCreate builds the model widget and InitUI then fills the window for one refit and star, so
 * InitUI has to run after creation or the model is skipped. The name and model come from the refit
 * config, the skill from the config of that star.
 */
#include "GameLogic/shenji/ShenJiActiveUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/battle/level/BattleDisplayCfg.h"
#include "GameLogic/config/TextConfigMgr.h"
#include "GameLogic/shenji/ShenJiCfgMgr.h"
#include "GameLogic/uimodel/UIActorSkeletonWidget.h"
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
  ShenJiCfgMgr& cfg = ShenJiCfgMgr::Instance();
  m_mainModel = CreateWidgetByType<UIActorSkeletonWidget>(&m_tfModel->GetTransform(), false);
  if (m_mainModel != nullptr) {
    engine::Transform& tf = m_mainModel->gameObject()->GetTransform();
    // The scale is configured in hundredths, so 150 gives 1.5. Dividing by a float keeps the
    // fraction.
    tf.SetLocalScale(engine::Vec3(cfg.GetShenJiFuncParam(ShenJiFuncID::SHENJI_FUNC_ACTIVE_UI_MODEL_SCALE) / 100.0f));
    tf.SetLocalPosition(engine::Vec3(cfg.GetShenJiFuncParam(ShenJiFuncID::SHENJI_FUNC_ACTIVE_UI_MODEL_X_OFFSET),
                                     cfg.GetShenJiFuncParam(ShenJiFuncID::SHENJI_FUNC_ACTIVE_UI_MODEL_Y_OFFSET), 0));
  }
  SetText("Content/NewActive/m_textTips", G::R(ResDef::TextDefine::LabelId21180311));
}

void ShenJiActiveUI::InitUI(uint32_t refitId, uint32_t star) {
  ShenJiCfgMgr& cfg = ShenJiCfgMgr::Instance();
  m_refitCfg = cfg.GetRefitCfg(refitId);
  m_refitStarUpCfg = cfg.GetRefitUpStarCfg(refitId, star);
  if (m_refitCfg != nullptr) {
    m_textActiveName->SetText(m_refitCfg->RefitName);
    if (m_mainModel != nullptr && m_refitCfg->ModelID != 0) {
      // The display loads asynchronously and the window may be closed before it is ready. The
      // callback therefore holds a lumo::Ref and tests it, rather than using the raw m_mainModel
      // pointer.
      m_mainModel->UpdateDisPlayInfoAsync(m_refitCfg->ModelID, [model = lumo::Ref<UIActorSkeletonWidget>(m_mainModel)] {
        if (model) model->Show(true);
      });
    }
  }
  const auto* skill =
      m_refitStarUpCfg == nullptr ? nullptr : SkillConfigMgr::Instance().GetSkillBaseConfig(m_refitStarUpCfg->SkillID);
  // Asks for one description row when the star has a skill and none otherwise, which clears a row
  // left by an earlier call. The front() calls below rely on that one row.
  AdjustIconNum(m_items, skill == nullptr ? 0 : 1, &m_tfVlayProperty->GetTransform(), m_itemProVal);
  if (skill != nullptr) {
    m_items.front()->SetText(skill->SkillDesc);
    m_items.front()->Show(true);
  }
}

}  // namespace LumoGame
