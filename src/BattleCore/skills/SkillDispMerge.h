#pragma once

// Cloning a main skill's display data and merging sub-skill displays and bullet changes into the copy. The shared
// display data is never changed: every change goes to the copy.

#include <cstdint>
#include <memory>
#include <string>

#include "BattleCore/skills/SkillDispData.h"
#include "GameProto/battle/SkillConfig.h"

namespace BattleCore {

class SkillDispMerge {
 public:
  static void CloneSkillDisp(SkillDispData& dest, const SkillDispData& source, const std::string& mainBulletPath,
                             const std::string& mainHitPath);
  // Merges the sub-skill's display (the shared one when null) with the attribute row of its stack count.
  static void MergeDispData(SkillDispData& dest, uint32_t subSkillId, int32_t stackNum,
                            std::shared_ptr<SkillDispData> subDisp);
  static void MergeDispData(SkillDispData& dest, const SubSkillAttrConfig& attr, const SkillDispData& subDisp);
  static void MergeSkillDisp(SkillDispData& dest, const SkillDispData& source);
  static void SetBulletPath(SkillElemList<SkillElemBullet>& bullets, const std::string& path);
  static void SetHitEffectPath(SkillElemList<SkillElemEffect>& effects, const std::string& path);

  // Clones every element into a master element of a new array; an empty source gives an empty array.
  template <class T>
  static SkillElemList<T> CloneArray(const SkillElemList<T>& source) {
    SkillElemList<T> result;
    result.reserve(source.size());
    for (const auto& elem : source) {
      auto copy = std::make_shared<T>();
      copy->Clone(*elem);
      copy->m_isMasterElement = true;
      result.push_back(std::move(copy));
    }
    return result;
  }

  // The destination's elements followed by clones of the source elements without an index of their own.
  template <class T>
  static SkillElemList<T> MergeArray(const SkillElemList<T>& source, const SkillElemList<T>& dest) {
    if (source.empty()) return dest;
    SkillElemList<T> result = dest;
    for (const auto& elem : source) {
      if (elem->m_elemIndex >= 0) continue;
      auto copy = std::make_shared<T>();
      copy->Clone(*elem);
      result.push_back(std::move(copy));
    }
    return result;
  }
};

class SkillBulletMerge {
 public:
  static void Merge(SkillDispData& dest, const SkillDispData& source, const SubSkillAttrConfig& attr,
                    const SkillElemList<SkillSubElemBullet>& changes);
  static void ChangeBullet(SkillElemBullet& bullet, const SubSkillAttrConfig& attr, const SkillSubElemBullet& change);
  static void AddBulletDir(SkillBulletData& data, SkillFixedBulletDir dir, int32_t addCount, FP damageRatio,
                           FP fiveEleDamageRatio);
  static void AddSeqBulletCount(SkillElemBullet& bullet, int32_t addCount);
  static void AddBulletEffect(SkillBulletData& data, const SkillModifyAddBulletEffect& effect);
  static SkillBulletEffect* FindFreeEffectData(SkillBulletData& data);
  static void AddBulletForReflectActor(SkillDispData& dest, int32_t reflectCount, FP reflectDistance);
  static int32_t GetBulletMaxShootId(const SkillDispData& dest);
  static void CloneHitReleateElement(SkillDispData& dest, int32_t shootId, int32_t newShootId);

  // Follow-up twins: a non-master clone, answering the new shoot id, of every master shot or kill follow-up of
  // the shoot id.
  template <class T>
  static void CloneArrayElemnet(SkillElemList<T>& elems, int32_t shootId, int32_t newShootId) {
    size_t count = elems.size();
    for (size_t i = 0; i < count; ++i) {
      const T& elem = *elems[i];
      if (!IsShotFollowUp(elem, shootId)) continue;
      auto copy = std::make_shared<T>();
      copy->Clone(elem);
      copy->m_isMasterElement = false;
      copy->m_triggleRepeat->m_shootId = newShootId;
      elems.push_back(std::move(copy));
    }
  }

 private:
  static bool IsShotFollowUp(const SkillElemData& elem, int32_t shootId);
};

}  // namespace BattleCore
