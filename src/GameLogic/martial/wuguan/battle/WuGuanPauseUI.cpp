#include "GameLogic/martial/wuguan/battle/WuGuanPauseUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battleui/BattleUIHelper.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/martial/wuguan/battle/WuGuanZhengBaWaveItem.h"

namespace LumoGame {

void WuGuanPauseSkillItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textName, "m_textName");
}

void WuGuanPauseSkillItem::RefreshUI(int32_t skillId, int32_t skillLv) {
  const auto* row = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(static_cast<uint32_t>(skillId), skillLv);
  BattleUIHelper::SetSkillItemInfo(row, m_imgIcon, m_textName, false);
}

void WuGuanPauseUI::ScriptGenerator() {
  Bind(m_tfWaveRoot, "panel/m_tfWaveRoot");
  Bind(m_itemWave, "panel/m_itemWave");
  Bind(m_tfSkillRoot, "panel/m_tfSkillRoot");
  Bind(m_itemSkill, "panel/m_itemSkill");
  Bind(m_toggleMusic, "panel/m_toggleMusic");
  Bind(m_goOn, "panel/m_toggleMusic/m_goOn");
  Bind(m_goOff, "panel/m_toggleMusic/m_goOff");
  OnClick("panel/buttons/m_btnHome", &BattlePauseWindow::OnClickHomePageBtn);
  OnClick("panel/buttons/m_btnContinue", &WuGuanPauseUI::Close);
  OnClick("panel/m_btnClose", &WuGuanPauseUI::Close);
  OnClick("panel/m_btnInjuryStatistics", &BattlePauseWindow::OnClickInjuryStatisticsBtn);
}

// The switch starts as the template has it; the stored setting is only written.
void WuGuanPauseUI::BindMemberProperty() {
  m_toggleMusic->OnValueChanged().AddListener(
      {this, [this](bool isOn) { OnToggleMusicChange(isOn, *m_goOn, *m_goOff); }});
}

void WuGuanPauseUI::OnCreate() {
  HoldPause();
  InitUI();
  m_itemWave->SetActive(false);
  m_itemSkill->SetActive(false);
}

void WuGuanPauseUI::InitUI() {
  RefreshWave();
  RefreshSkill();
}

void WuGuanPauseUI::RefreshWave() {
  WuGuanZhengBaWaveItem::FillWaves(*this, m_waveItems, *m_tfWaveRoot, *m_itemWave,
                                   WuGuanDataMgr::Instance().CurrBattleWave);
}

void WuGuanPauseUI::RefreshSkill() {
  const auto& skills = WuGuanDataMgr::Instance().BattleSkillList();
  FillList(m_skillItems, skills.size(), &m_tfSkillRoot->GetTransform(), m_itemSkill,
           [&skills](WuGuanPauseSkillItem& item, size_t i) {
             item.gameObject()->SetActive(true);
             item.RefreshUI(skills[i].SkillID, skills[i].SkillLv);
           });
}

}  // namespace LumoGame
