/*
 * Draws one buff row and turns its toggle into changes in CustomBossDataMgr, which owns the
 * choice; the item keeps just the row pointer. The change raises RefreshBossBuff, and the window
 * answers by calling Init on its items again.
 */
#include "GameLogic/modes/customboss/BossBuffItem.h"

#include <string>

#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/modes/customboss/CustomBossDataMgr.h"
#include "GameProto/res/CustomBoss.h"

namespace LumoGame {

void BossBuffItem::ScriptGenerator() {
  Bind(m_textName, "title/m_textName");
  Bind(m_textNandu, "title/m_textNandu");
  Bind(m_textContent, "m_textContent");
  Bind(m_toggleCheck, "m_toggleCheck");
  m_toggleCheck->OnValueChanged().AddListener({this, &BossBuffItem::OnToggleCheckChange});
}

// A toggle set here to another value takes the same path as a tap.
void BossBuffItem::Init(const ResDef::CustomBossBuffConfig* cfg) {
  // The row is stored before the toggle is set, because the listener reads m_curConfig: in the
  // other order a reused item would record the change under its previous buff.
  m_curConfig = cfg;
  if (cfg == nullptr) return;
  m_textName->SetText(cfg->BuffName);
  m_textContent->SetText(cfg->BuffDesc);
  m_textNandu->SetText(std::to_string(cfg->HardPoint));
  m_toggleCheck->SetIsOn(CustomBossDataMgr::Instance().GetBuffIsSelect(cfg->BossID, cfg->BuffID));
}

void BossBuffItem::OnToggleCheckChange(bool isOn) { InitSelectState(isOn); }

void BossBuffItem::InitSelectState(bool isOn) {
  if (m_curConfig == nullptr) return;
  CustomBossDataMgr& data = CustomBossDataMgr::Instance();
  if (isOn) {
    data.AddBossBuff(m_curConfig->BossID, m_curConfig->BuffID);
  } else {
    data.RemoveBossBuff(m_curConfig->BossID, m_curConfig->BuffID);
  }
}

}  // namespace LumoGame
