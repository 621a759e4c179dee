/*
 * Keys the spirit tables and answers lookups in them with a row pointer, or null when there is no
 * such row. Tables with one row per level or star use a 64-bit key made of the id and that level,
 * while the others use a single id. One lookup also reads the current player's skill bag, so its
 * answer changes with the player's data.
 */
#include "GameLogic/growth/spirit/SpiritConfigMgr.h"

#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/spirit/SpiritData.h"

namespace LumoGame {

SpiritConfigMgr::SpiritConfigMgr() {
  m_spiritParams.Init([](const ResDef::SpiritParamConfig& r) { return static_cast<int32_t>(r.SpiritFuncID); });
  m_spiritBaseCfgDic.Init([](const ResDef::SpiritBaseConfig& r) { return r.SpiritID; });
  // The id goes first and the level or star second in these paired keys; the getters below must
  // build theirs in the same order to find a row.
  m_spiritLevelCfgDic.Init(
      [](const ResDef::SpiritLevelConfig& r) { return ResBinUtil::Make64Key(r.SpiritID, r.Level); });
  m_spiritUpStarLvCfgDic.Init(
      [](const ResDef::SpiritUpStarLvConfig& r) { return ResBinUtil::Make64Key(r.SpiritID, r.StarLv); });
  m_spiritSkillSlotCfgDic.Init([](const ResDef::SpiritSkillSlotConfig& r) { return r.SkillSlot; });
  m_spiritSkillSlotUnlockCfgDic.Init([](const ResDef::SpiritSkillSlotUnlockConfig& r) { return r.ItemID; });
  m_spiritSkillLvUpCfgDic.Init(
      [](const ResDef::SpiritSkillLvUpConfig& r) { return ResBinUtil::Make64Key(r.SkillID, r.SkillLv); });
  m_spiritFormatCfgDic.Init([](const ResDef::SpiritFormatConfig& r) { return r.FormatID; });
}

int32_t SpiritConfigMgr::GetIntParam(int32_t funcId) {
  const ResDef::SpiritParamConfig* row = m_spiritParams.Find(funcId);
  // The cast cuts towards zero, so 2.9 gives 2. A result of 0 can mean a missing row as well as a
  // small value.
  return row == nullptr ? 0 : static_cast<int32_t>(row->FuncVal);
}

const ResDef::SpiritLevelConfig* SpiritConfigMgr::GetSpiritLevelConfig(uint32_t spiritId, uint32_t level) {
  return m_spiritLevelCfgDic.Find(ResBinUtil::Make64Key(spiritId, level));
}

const ResDef::SpiritUpStarLvConfig* SpiritConfigMgr::GetSpiritUpStarLvConfig(uint32_t spiritId, uint32_t starLv) {
  return m_spiritUpStarLvCfgDic.Find(ResBinUtil::Make64Key(spiritId, starLv));
}

const ResDef::SpiritSkillLvUpConfig* SpiritConfigMgr::GetSpiritSkillLvUpConfig(uint32_t skillId, uint32_t skillLv) {
  return m_spiritSkillLvUpCfgDic.Find(ResBinUtil::Make64Key(skillId, skillLv));
}

const ResDef::SpiritSkillLvUpConfig* SpiritConfigMgr::GetSpiritSkillLvUpConfig(uint32_t skillId) {
  const PlayerData* player = CurPlayerData();
  // Without a player there is no bag to ask, and the level falls back to 1 as for a skill not
  // held.
  const net::CSSpiritSkillEntry* held = player ? player->SpiritData().GetSpiritSkillBagEntry(skillId) : nullptr;
  return GetSpiritSkillLvUpConfig(skillId, held != nullptr ? held->Level : 1);
}

}  // namespace LumoGame
