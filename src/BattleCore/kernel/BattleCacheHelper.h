#pragma once

// What a level and its players bring into a battle, gathered before the level starts so that nothing is loaded in
// the middle of a fight: object-template paths, sound, buff, model and obstacle ids, each once, in first-seen order.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace BattleCore {

struct PlayerCreateParam;
class SkillDispData;

class BattleCacheMetaData {
 public:
  void AddTemplatePath(const std::string& path);
  void AddSound(int32_t soundId);
  void AddBuff(int32_t buffId);
  void AddModelId(uint32_t modelId);
  void AddObstacle(uint32_t itemId);
  // A file or row the battle needs that cannot be loaded: "levels/meadow.json", "SkillDisp/4001.json",
  // "MonsterCfg 30001".
  void AddMissing(const std::string& what);

  std::vector<std::string> m_templateList;
  std::vector<int32_t> m_soundList;
  std::vector<int32_t> m_buffList;
  std::vector<uint32_t> m_modelIdList;
  std::vector<uint32_t> m_obstacleList;
  std::vector<std::string> m_missingList;
};

// Walks the battle tables from the level start data. Each skill and monster is walked once per collection, so
// cycles (a skill that summons a monster that casts the skill) end. One collection at a time, on the main thread.
class BattleCacheHelper {
 public:
  static void BeginCollect();
  static void EndCollect() {}

  static void CollectSceneItem(BattleCacheMetaData& meta, uint32_t levelId);
  // The level's rows and map files only, noting what cannot be loaded.
  static void CollectLevelFiles(BattleCacheMetaData& meta, uint32_t levelId);
  static void CollectMonsterMeta(BattleCacheMetaData& meta, uint32_t levelId);
  static std::unique_ptr<std::vector<uint32_t>> GetLevelMonsterList(uint32_t levelId);
  static void CollectMonster(BattleCacheMetaData& meta, uint32_t monsterId);
  static void CollectSkillMeta(BattleCacheMetaData& meta, uint32_t skillId) { CollectSkillCache(meta, skillId); }
  static void CollectSkillCache(BattleCacheMetaData& meta, uint32_t skillId);
  static void CollectSkillDispCache(BattleCacheMetaData& meta, uint32_t skillId, const SkillDispData* dispData);
  static void CollectPlayerMeta(BattleCacheMetaData& meta, const PlayerCreateParam& build);
  static void CollectSkillByLibraryId(BattleCacheMetaData& meta, uint32_t libraryId);
  static void CollectPlayerWeaponMeta(BattleCacheMetaData& meta, uint32_t weaponId, uint32_t modelId);

 private:
  static inline std::unordered_set<uint32_t> m_mergeSkill;
  static inline std::unordered_set<uint32_t> m_mergeMonsterId;
};

}  // namespace BattleCore
