/*
 * Fills two small battle items: a skill icon, chosen by the skill's id and the player's current
 * level in it, and a plain score number.
 */
#include "GameLogic/combat/battleui/pages/YiXiDeUISkillItem.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/battleui/BattleUIHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"

namespace LumoGame {

void YiXiDeUISkillItem::ScriptGenerator() { Bind(m_imgYiXiDeIcon, "m_imgYiXiDeIcon"); }

void YiXiDeUISkillItem::Init(uint32_t skillId) {
  const PlayerData* player = CurPlayerData();
  // The library row is looked up by id and level together, so the level has to be known first;
  // without player data level 0 is used.
  const int32_t level = player ? BattleSys::Instance().LogicVisual().GetPlayerSkillLevel(player->roleid, skillId) : 0;
  const ResDef::RandomSkillLibraryConfig* row =
      SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(skillId, level);
  BattleUIHelper::SetSkillItemInfo(row, m_imgYiXiDeIcon, true);
}

// Hides only the icon's node, while the item itself stays active.
void YiXiDeUISkillItem::SetResetState() { m_imgYiXiDeIcon->GetNode().SetActive(false); }

void ArrowScoreItem::ScriptGenerator() { Bind(m_text, "m_text"); }

void ArrowScoreItem::SetTextNum(uint32_t score) { m_text->SetText(std::to_string(score)); }

}  // namespace LumoGame
