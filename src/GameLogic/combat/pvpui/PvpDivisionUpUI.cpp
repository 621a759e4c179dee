/*
 * Announces a division by its badge and name, both looked up by id in PvpConfigMgr when Init is
 * called.
 */
#include "GameLogic/combat/pvpui/PvpDivisionUpUI.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/pvp/PvpConfigMgr.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"

namespace LumoGame {

void PvpDivisionUpUI::ScriptGenerator() {
  Bind(m_imgDiovisionIcon, "ImageBG/m_imgDiovisionIcon");
  Bind(m_textDivisionName, "ImageBG/m_textDivisionName");
}

void PvpDivisionUpUI::Init(int32_t divisionId) {
  const ResDef::PvpDivisionConfig* division = PvpConfigMgr::Instance().GetPvpDivisionCfgById(divisionId);
  // An id without a config row closes the window at once, so no announcement stands there without
  // its badge and name.
  if (!division) {
    Close();
    return;
  }
  UISpriteHelper::Instance().SetSprite(*m_imgDiovisionIcon, division->Icon);
  m_textDivisionName->SetText(division->Name);
}

}  // namespace LumoGame
