#include "BattleCore/kernel/BattleCacheHelper.h"

#include <algorithm>

#include "BattleCore/skills/SkillConfigMgr.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"

namespace BattleCore {

namespace {

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

void BattleCacheMetaData::AddTemplatePath(const std::string& path) {
  if (!path.empty()) AddOnce(m_templateList, path);
}
void BattleCacheMetaData::AddSound(int32_t soundId) {
  if (soundId > 0) AddOnce(m_soundList, soundId);
}
void BattleCacheMetaData::AddBuff(int32_t buffId) {
  if (buffId > 0) AddOnce(m_buffList, buffId);
}
void BattleCacheMetaData::AddModelId(uint32_t modelId) { AddOnce(m_modelIdList, modelId); }
void BattleCacheMetaData::AddObstacle(uint32_t itemId) { AddOnce(m_obstacleList, itemId); }

void BattleCacheHelper::BeginCollect() {
  m_mergeSkill.clear();
  m_mergeMonsterId.clear();
}

void BattleCacheHelper::CollectSceneItem(BattleCacheMetaData& meta, uint32_t levelId) {
  // TODO(levels): the map group's maps, their obstacles (destructible items as monsters) and the collectibles'
  // resource paths, from BattleCore.LevelCfgMgr, BattleLevelConfigMgr and CollectItemCfgMgr.
}

std::unique_ptr<std::vector<uint32_t>> BattleCacheHelper::GetLevelMonsterList(uint32_t levelId) {
  // TODO(levels): the monsters of the level's waves, once each, from BattleCore.LevelCfgMgr.
  return nullptr;
}

void BattleCacheHelper::CollectMonsterMeta(BattleCacheMetaData& meta, uint32_t levelId) {
  auto monsters = GetLevelMonsterList(levelId);
  if (!monsters) return;
  for (uint32_t id : *monsters) CollectMonster(meta, id);
}

void BattleCacheHelper::CollectMonster(BattleCacheMetaData& meta, uint32_t monsterId) {
  if (monsterId == 0 || !m_mergeMonsterId.insert(monsterId).second) return;
  // TODO(actors): the monster's model id and skills, from BattleCore.MonsterCfgMgr.GetMonsterCfg.
}

void BattleCacheHelper::CollectSkillCache(BattleCacheMetaData& meta, uint32_t skillId) {
  if (skillId == 0 || !m_mergeSkill.insert(skillId).second) return;
  // TODO(skills): the skill's buffs and its display data's resources, from BattleCore.SkillConfigMgr and the
  // driver's LoadSkillDispData.
}

void BattleCacheHelper::CollectSkillDispCache(BattleCacheMetaData& meta, uint32_t skillId,
                                              const SkillDispData* dispData) {
  // TODO(skills): the element lists of the display data, in their order.
}

void BattleCacheHelper::CollectPlayerMeta(BattleCacheMetaData& meta, const PlayerCreateParam& build) {
  // TODO(actors): the summons' models (awakened first) and the selected random-skill libraries.
}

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

void BattleCacheHelper::CollectPlayerWeaponMeta(BattleCacheMetaData& meta, uint32_t weaponId, uint32_t modelId) {
  if (weaponId == 0) return;
  // TODO(actors): the weapon's active skill and bullet path, from BattleCore.ItemConfigMgr and ModelConfigMgr.
}

}  // namespace BattleCore
