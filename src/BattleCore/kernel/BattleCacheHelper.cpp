/*
 * Walks the configuration tables from a level, a player build or a weapon and gathers the
 * resources they lead to. Monsters lead to skills, skills to their display data, and display data
 * to effects, sounds, buffs and summoned monsters, which lead back to the start of the chain. The
 * two static merge sets stop that recursion and are shared by all calls of one collection, so
 * BeginCollect has to come first. Results go into the caller's BattleCacheMetaData, where most
 * gaps in the data are noted as missing while the walk goes on.
 */
#include "BattleCore/kernel/BattleCacheHelper.h"

#include <algorithm>

#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/GrowthCfgMgr.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"
#include "BattleCore/actors/kinds/PetCfgMgr.h"
#include "BattleCore/levels/collect/CollectItemCfgMgr.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/levels/items/LevelItemKinds.h"
#include "BattleCore/skills/SkillBulletDisp.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "BattleCore/skills/SkillDispData.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"

namespace BattleCore {

namespace {

// Searches the whole list before each insert, which keeps the order of arrival: adding 5, 7, 5
// leaves 5, 7.
template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

void BattleCacheMetaData::AddTemplatePath(const std::string& path) {
  if (!path.empty()) AddOnce(m_templateList, path);
}
// Ids of zero or below stand for no sound and are dropped; AddBuff treats buff ids the same way.
void BattleCacheMetaData::AddSound(int32_t soundId) {
  if (soundId > 0) AddOnce(m_soundList, soundId);
}
void BattleCacheMetaData::AddBuff(int32_t buffId) {
  if (buffId > 0) AddOnce(m_buffList, buffId);
}
void BattleCacheMetaData::AddModelId(uint32_t modelId) { AddOnce(m_modelIdList, modelId); }
void BattleCacheMetaData::AddObstacle(uint32_t itemId) { AddOnce(m_obstacleList, itemId); }
void BattleCacheMetaData::AddMissing(const std::string& what) { AddOnce(m_missingList, what); }

// Forgets which skills and monsters were walked. Without this call a new collection would skip
// what an earlier one visited, and its fresh metadata would lack their models, effects and buffs.
void BattleCacheHelper::BeginCollect() {
  m_mergeSkill.clear();
  m_mergeMonsterId.clear();
}

namespace {

// The level data of each map piece of a level, in the group's order; a piece that cannot be loaded is noted.
std::vector<std::shared_ptr<LevelData>> LoadLevelPieces(BattleCacheMetaData& meta, uint32_t levelId) {
  std::vector<std::shared_ptr<LevelData>> pieces;
  LevelCfgMgr& levels = LevelCfgMgr::Instance();
  const LevelBaseConfig* level = levels.GetLevelBaseCfg(levelId);
  // Without the level row or its map group there is nothing to walk, so the result is empty. A
  // single bad map further down costs only its own piece, and the result may then be shorter than
  // the group.
  if (level == nullptr) {
    meta.AddMissing("LevelBaseConfig " + std::to_string(levelId));
    return pieces;
  }
  const auto* group = levels.GetMapGroupCfgs(level->MapGroupID);
  if (group == nullptr || group->empty()) {
    meta.AddMissing("MapGroupConfig " + std::to_string(level->MapGroupID));
    return pieces;
  }
  for (const MapGroupConfig* entry : *group) {
    const MapConfig* map = levels.GetMapCfg(entry->MapId);
    if (map == nullptr) {
      meta.AddMissing("MapConfig " + std::to_string(entry->MapId));
      continue;
    }
    auto data = BattleLevelConfigMgr::Instance().LoadLevelData(map->LevelCfgPath);
    if (!data) meta.AddMissing(map->LevelCfgPath);
    if (data) pieces.push_back(std::move(data));
  }
  return pieces;
}

}  // namespace

// The pieces are thrown away; the call is made for the missing entries that loading adds to the
// metadata.
void BattleCacheHelper::CollectLevelFiles(BattleCacheMetaData& meta, uint32_t levelId) {
  LoadLevelPieces(meta, levelId);
}

void BattleCacheHelper::CollectSceneItem(BattleCacheMetaData& meta, uint32_t levelId) {
  for (const auto& data : LoadLevelPieces(meta, levelId)) {
    for (const ObstacleData& obstacle : data->m_Obstacles) {
      const MapItemCfg* item = MonsterCfgMgr::Instance().GetSceneItemCfg(obstacle.m_Id);
      // An obstacle without a scene item row is passed over without a missing entry.
      if (!item) continue;
      // For a destructible item param[0] holds a monster id, so it is collected as a monster with
      // its model and skills. With param[0] = 30001 the walk goes to monster 30001 and the
      // obstacle id itself is not listed.
      if (static_cast<MapItemType>(item->Type) == MapItemType::DestructibleItem)
        CollectMonster(meta, static_cast<uint32_t>(item->param[0].AsInt()));
      else
        meta.AddObstacle(obstacle.m_Id);
    }
  }
  // Collect items are not tied to the level here: the templates of all configured ones are added.
  for (const CollectItemConfig& item : CollectItemCfgMgr::Instance().GetAllCollectItemCfgs())
    meta.AddTemplatePath(item.ResPath);
}

// Follows wave to wave pool to monster pool and lists each monster once, even if several waves use
// it. Returns null when the level has no wave data, but an empty list when waves exist and yield
// no monsters, so callers must check the pointer first.
std::unique_ptr<std::vector<uint32_t>> BattleCacheHelper::GetLevelMonsterList(uint32_t levelId) {
  LevelCfgMgr& levels = LevelCfgMgr::Instance();
  const auto* waves = levels.GetLevelWaves(levelId);
  if (!waves) return nullptr;
  auto monsters = std::make_unique<std::vector<uint32_t>>();
  for (const LevelWaveConfig* wave : *waves) {
    const WavePoolConfig* pool = levels.GetWavePoolConfig(wave->WavePoolID);
    const auto* list = pool ? levels.GetWaveMonsterList(pool->MonsterPoolID) : nullptr;
    // A wave whose pool or monster list is absent adds nothing; the remaining waves still count.
    if (!list) continue;
    for (const WaveMonsterConfig* entry : *list) AddOnce(*monsters, entry->MonsterID);
  }
  return monsters;
}

void BattleCacheHelper::CollectMonsterMeta(BattleCacheMetaData& meta, uint32_t levelId) {
  auto monsters = GetLevelMonsterList(levelId);
  if (!monsters) return;
  for (uint32_t id : *monsters) CollectMonster(meta, id);
}

void BattleCacheHelper::CollectMonster(BattleCacheMetaData& meta, uint32_t monsterId) {
  // The id is marked before its skills are walked, and that order ends cycles. If monster 30001
  // casts skill 4001 and that skill summons 30001, the inner call finds the id already present and
  // returns.
  if (monsterId == 0 || !m_mergeMonsterId.insert(monsterId).second) return;
  const MonsterCfg* row = MonsterCfgMgr::Instance().GetMonsterCfg(monsterId);
  if (row == nullptr) {
    meta.AddMissing("MonsterCfg " + std::to_string(monsterId));
    return;
  }
  meta.AddModelId(row->ModelID);
  for (uint32_t skillId : row->Skills) CollectSkillCache(meta, skillId);
}

void BattleCacheHelper::CollectSkillCache(BattleCacheMetaData& meta, uint32_t skillId) {
  if (skillId == 0 || !m_mergeSkill.insert(skillId).second) return;
  auto& skills = SkillConfigMgr::Instance();
  // Buffs from the base row are taken first, so they are collected even when the skill has no
  // display data.
  if (const SkillBaseConfg* row = skills.GetSkillBaseConfig(skillId))
    for (int32_t buffId : row->BuffID) meta.AddBuff(buffId);
  const uint32_t dispId = skills.GetSkillDispIdBySkillId(skillId);
  // A display id of 0 is a skill with nothing to show, not an error; only a nonzero id whose data
  // cannot be loaded is noted as missing.
  if (dispId == 0) return;
  auto disp = SkillDispConfigMgr::Instance().GetSkillDispData(static_cast<int32_t>(dispId));
  if (!disp) {
    meta.AddMissing("SkillDisp/" + std::to_string(dispId) + ".json");
    return;
  }
  CollectSkillDispCache(meta, skillId, disp.get());
}

namespace {

// A template so that the different effect types can share it; all it needs is an m_templatePath.
// Unset effects are skipped, so callers can pass each slot without checking it.
template <class Effect>
void AddEffect(BattleCacheMetaData& meta, const std::shared_ptr<Effect>& effect) {
  if (effect) meta.AddTemplatePath(effect->m_templatePath);
}

}  // namespace

void BattleCacheHelper::CollectSkillDispCache(BattleCacheMetaData& meta, uint32_t skillId,
                                              const SkillDispData* dispData) {
  if (!dispData) return;
  const SkillDispData& disp = *dispData;
  for (const auto& elem : disp.m_allElemEffect) {
    // Loops over pointers to the slots, which avoids copying the shared pointers into the
    // initializer list.
    for (const auto* info :
         {&elem->m_effectInfo, &elem->m_effectInfo2, &elem->m_effectInfo3, &elem->m_effectInfo4, &elem->m_effectInfo5})
      AddEffect(meta, *info);
  }
  for (const auto& elem : disp.m_allElemBullet) {
    // The bullet data itself must be set; only the effects inside it may be absent. The same goes
    // for the chain data below.
    const SkillBulletData& bullet = *elem->m_bulletData;
    for (const auto* effect :
         {&bullet.m_bulletEffect, &bullet.m_bulletEffect2, &bullet.m_bulletEffect3, &bullet.m_bulletEffect4})
      AddEffect(meta, *effect);
  }
  for (const auto& elem : disp.m_allElemLightChain) {
    AddEffect(meta, elem->m_chainData->m_startEffect);
    AddEffect(meta, elem->m_chainData->m_lightingEffect);
  }
  for (const auto& elem : disp.m_allElemLineEffect) AddEffect(meta, elem->m_effectInfo);
  for (const auto& elem : disp.m_allElemShootPoint) AddEffect(meta, elem->m_effectInfo);
  for (const auto& elem : disp.m_allElemSound)
    if (elem->m_audioConfig) meta.AddSound(elem->m_audioConfig->m_soundResId);
  // m_buffId is read only when the element names a specific buff; with other source types it is
  // ignored.
  for (const auto& elem : disp.m_allElemBuff)
    if (elem->m_buffIdSourceType == SKillBuffIdSourceType::SpecBuffId) meta.AddBuff(elem->m_buffId);
  // Closes the loop back to CollectMonster, where the merge set decides whether there is still
  // something to walk.
  for (const auto& elem : disp.m_allElemSummonNpc) CollectMonster(meta, elem->m_npcResID);
}

void BattleCacheHelper::CollectPlayerMeta(BattleCacheMetaData& meta, const PlayerCreateParam& build) {
  SummonConfigMgr& summons = SummonConfigMgr::Instance();
  for (const PlayerSummonElemData& summon : build.summonData.m_elemDatas) {
    // The awakened model replaces the base model rather than joining it. A lookup result of 0
    // means there is none for this type and level, and the base model is used.
    const uint32_t awake = summons.GetAwakeModelID(summon.SummonID, summon.AwakeType, summon.AwakeLevel);
    meta.AddModelId(awake != 0 ? awake : summons.GetBaseModelID(summon.SummonID));
  }
  // The list holds library ids, not skill ids, so each one is expanded through its library rows.
  for (uint32_t libraryId : build.SelectSkillList) CollectSkillByLibraryId(meta, libraryId);
}

// Collects all rows of the library, not one pick. Skill rows are walked in full, buff rows add
// only their id, and other function types bring nothing to load. An unknown library is ignored.
void BattleCacheHelper::CollectSkillByLibraryId(BattleCacheMetaData& meta, uint32_t libraryId) {
  const auto* rows = SkillConfigMgr::Instance().GetRandomSkillLibrarysById(libraryId);
  if (rows == nullptr) return;
  for (const RandomSkillLibraryConfig* row : *rows) {
    switch (static_cast<RandomSkillType>(row->FuncType)) {
      case RandomSkillType::AttachSkillIDType:
      case RandomSkillType::SubSkillIDType:
        CollectSkillCache(meta, static_cast<uint32_t>(row->SkillID));
        break;
      case RandomSkillType::BuffIDType:
        meta.AddBuff(row->BuffID);
        break;
      default:
        break;
    }
  }
}

// The weapon id leads to its equipment row, whose EquipModelID is the key for both the skill and
// the look. Either row may be absent without affecting the other: a weapon with no active skill
// still adds its bullet template.
void BattleCacheHelper::CollectPlayerWeaponMeta(BattleCacheMetaData& meta, uint32_t weaponId, uint32_t modelId) {
  if (weaponId == 0) return;
  ItemConfigMgr& items = ItemConfigMgr::Instance();
  const EquipConfig* equip = items.GetEquipCfg(weaponId);
  if (equip == nullptr) return;
  const WeaponSkillConfig* skill = items.GetWeaponConfig(equip->EquipModelID);
  const WeaponClothModelConfig* look = ModelConfigMgr::Instance().GetWeaponModelConfig(equip->EquipModelID);
  const uint32_t activeSkill = skill ? skill->ActiveSkillID : 0;
  if (activeSkill != 0) CollectSkillMeta(meta, activeSkill);
  if (look != nullptr) meta.AddTemplatePath(look->WeaponBullet);
}

}  // namespace BattleCore
