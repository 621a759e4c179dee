/*
 * Shows one library skill at the level the player has in the running battle, as an icon cell plus
 * a description. The cell is made on the first Init and refilled on later ones.
 */
#include "GameLogic/combat/skilloffer/SkillTipUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/skilloffer/RandomSkillView.h"
#include "GameLogic/combat/skilloffer/SkillItem.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameProto/res/RandomSkillPvp.h"

namespace LumoGame {

void SkillTipUI::ScriptGenerator() {
  Bind(m_goSkillNode, "m_goSkillNode");
  Bind(m_textDes, "m_textDes");
  Bind(m_itemSkill, "m_itemSkill");
  // Serves only as the pattern for the cell created in Init.
  m_itemSkill->SetActive(false);
}

void SkillTipUI::Init(int32_t librarySkillId) {
  if (m_skillItem == nullptr)
    m_skillItem = CreateWidgetByPrefab<SkillItem>(*m_itemSkill, &m_goSkillNode->GetTransform());
  const int32_t level = BattleSys::Instance().LogicVisual().GetPlayerSkillLevel(RandomSkillView::OwnRoleId(),
                                                                                static_cast<uint32_t>(librarySkillId));
  // The cell looks up the same row itself and hides when there is none, so it is refreshed ahead
  // of the check below.
  if (m_skillItem != nullptr) m_skillItem->RefreshData(librarySkillId, level, true, true, false);
  const auto* row =
      SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(static_cast<uint32_t>(librarySkillId), level);
  if (row == nullptr) {
    ZLogger::EditorFatal("invalid random skill config: {0}", librarySkillId);
    return;
  }
  // The range 1 to 3 covers skill, sub-skill and buff; a reward, 4, writes no description.
  if (row->FuncType >= 1 && row->FuncType <= 3) m_textDes->SetText(row->Desc);
}

}  // namespace LumoGame
