#pragma once

// An actor's random skills: library ids with numbered levels, each level a table row that plays an attached
// skill, adds a sub-skill, adds a buff or drops a reward. The component applies a level when it is learnt, takes
// it back when it is removed or replaced, parks the attached skills of a dead player and replays them when it is
// revived, answers the level logic's questions about what the actor holds, and keeps a damage record per skill.

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "BattleCore/actors/ActorEntityCmpt.h"
#include "BattleCore/actors/kinds/SkillDamageCache.h"
#include "BattleCore/kernel/EntityVisual.h"
#include "BattleCore/skills/SkillConfigMgr.h"

namespace BattleCore {

class SkillCaster;
struct SkillImpactSource;

enum class RandomSkillType : uint8_t { AttachSkillIDType = 1, SubSkillIDType = 2, BuffIDType = 3, RewardIDType = 4 };
enum class RandomSkillClasifyType : uint8_t {
  RandomSkillFuncNoneType = 0,
  RandomSkillFuncATKType = 1,
  RandomSkillFuncDefType = 2,
  RandomSkillFuncSupplyType = 3,  // repeatable; never raises a level
};

// One learnt random skill.
struct RandomSkillData {
  uint32_t m_randomSkillId = 0;
  int32_t m_level = 0;  // always 0 for a supply skill
  uint8_t m_skillFuncType = 0;
  uint8_t m_clasifyType = 0;
  bool m_isMaxLv = false;
  bool m_isChaoWu = false;
  int32_t m_skillID = 0;  // the attached skill actually played, or the sub-skill
  int32_t m_buffID = 0;
};

// The payload of LEVEL_PLAYER_LEARN_SKILL and LEVEL_PLAYER_REMOVE_LEARN_SKILL: the one library id.
struct LearnSkillParam : VisualParamObject {
  uint64_t RoleId = 0;
  std::vector<int32_t> SkillList;
};

class RandomSkillCmpt : public ActorEntityCmpt {
 public:
  using SkillDataPtr = std::shared_ptr<RandomSkillData>;

  void Awake() override;

  // Learns the next level; false, changing nothing, without a skill caster or a row for that level.
  bool ProcessLibrarySkill(uint32_t libSkillId, bool forceCalcByClient);
  // Learns the given level (players only).
  void ProcessLibrarySkill(uint32_t libSkillId, int32_t level, bool forceCalcByClient);
  void ProcessLibrarySkillEx(uint32_t libSkillId, int32_t level, bool needRmvOldSkill);
  void ProcessLibrarySkillByRelive(uint32_t libSkillId, int32_t level);
  void RemoveLibrarySkill(uint32_t libSkillId);
  void RemoveLibrarySkill(uint32_t libSkillId, int32_t level);
  // Takes an attached skill back: its bullets, the skill, its follow-ups and, when asked, what it granted.
  void HandelRemoveSkillEvent(const RandomSkillLibraryConfig& cfg, bool needRvmSkillAdd);
  void HandelRemoveSkillEvent(uint32_t skillId, uint32_t skillLv, bool needRvmSkillAdd);
  // Plays the attached skill of the row, or its replacement; the skill id played.
  int32_t HandelPlaySkillEvent(const RandomSkillLibraryConfig& cfg);
  void StopAllSkill();
  void ResetAllSkill();

  RandomSkillData* GetSkillData(uint32_t libSkillId) const;
  int32_t GetSkillLv(uint32_t libSkillId) const;
  bool IsLearnSkillByID(uint32_t libSkillId) const { return m_learnSkills.contains(libSkillId); }
  bool IsLearnSkillByLevel(uint32_t libSkillId, int32_t level) const;
  // Whether the id was consumed by a dependency that removes it.
  bool IsSkillLearned(uint32_t libSkillId) const;
  bool IsDependPlayerSkillHandBook(uint32_t libSkillId) const;
  bool IsMaxLearnSkillByType(uint8_t clasifyType) const;
  bool IsMaxLevelLearnSkillByType(uint8_t clasifyType) const;
  int32_t GetPlayerSkillLevel(uint32_t libSkillId) const;
  // For the battle's result, so the order matters: a dead player's parked skills first, then the held ones.
  std::vector<SkillData> GetLevelCacheSkill() const;

  // False when the source names no learnt skill.
  bool AddSkillDamgeByDamageSource(const SkillImpactSource* source, int32_t damage);
  const std::vector<SkillDamageCache>& GetSkillDamgeCaches() const { return m_randomSkillDamgeCaches; }
  void ForceDestroySkillBullet(uint32_t skillId);

  const std::vector<SkillDataPtr>& LearnSkills() const { return m_learnSkillsList; }
  const std::vector<uint32_t>& UnlockedHandbook() const { return m_skillIdsUnlock; }

  std::vector<uint32_t> m_skillIdsUnlock;
  std::unordered_map<uint32_t, SkillDataPtr> m_learnSkills;
  std::vector<SkillDataPtr> m_learnSkillsList;
  std::optional<std::vector<SkillDataPtr>> m_deathLearnSkillsList;  // players only
  std::vector<uint32_t> m_removeSkillsList;
  std::vector<SkillDamageCache> m_randomSkillDamgeCaches;

 private:
  // How a learning form differs from the plain next level.
  struct LearnRule {
    bool removeDependencies = true;
    bool fromRandomSkill = false;  // the buff of a buff level; a super weapon's buff takes the opposite
  };

  SkillCaster* Caster() const;
  static const RandomSkillLibraryConfig* Row(uint32_t id, int32_t level);
  void RemoveDependencies(const RandomSkillLibraryConfig& cfg);
  RandomSkillData& Learn(const RandomSkillLibraryConfig& cfg, uint32_t id, int32_t level, LearnRule rule);
  void Apply(RandomSkillData& data, const RandomSkillLibraryConfig& cfg, LearnRule rule);
  void Forget(uint32_t libSkillId);
  void RaiseLevelEvent(int32_t eventId, uint32_t libSkillId) const;
  RandomSkillData* GetSkillDataByDamageSource(uint32_t skillId, int32_t buffId) const;
  SkillDamageCache& GetSkillDamageByRandom(int32_t libSkillId);
  // The attached skill played for the row: its replacement when one is registered.
  uint32_t AttachSkillOf(const RandomSkillLibraryConfig& cfg, bool needSkillRow) const;
};

}  // namespace BattleCore
