/*
 * Builds a changeable copy of a skill's display data and folds sub-skill displays into it.
 * CloneSkillDisp replaces the arrays it copies, so it has to run before any merge into the same
 * destination. MergeDispData then finds the sub-skill's rows and display, appends its elements and
 * hands its bullet changes to SkillBulletMerge. Those changes adjust master bullets in place,
 * while a reflect change adds a non-master bullet with a new shoot id and twins of the follow-ups
 * that answer the source bullet. Bullets must hold the sub-records used here, such as m_bulletData
 * and m_impactData, which are dereferenced as they stand.
 */
#include "BattleCore/skills/SkillDispMerge.h"

#include <algorithm>

#include "BattleCore/skills/SkillConfigMgr.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

// CloneArray marks every copy as a master element, which is what lets later bullet changes and
// follow-up cloning find it. The path overrides come last so that they land on the copies; an
// empty path keeps the authored templates.
void SkillDispMerge::CloneSkillDisp(SkillDispData& dest, const SkillDispData& source, const std::string& mainBulletPath,
                                    const std::string& mainHitPath) {
  dest.m_allElemAnimation = CloneArray(source.m_allElemAnimation);
  dest.m_allRuleEvent = CloneArray(source.m_allRuleEvent);
  dest.m_allElemEffect = CloneArray(source.m_allElemEffect);
  dest.m_allElemShootPoint = CloneArray(source.m_allElemShootPoint);
  dest.m_allElemBullet = CloneArray(source.m_allElemBullet);
  dest.m_allElemLineEffect = CloneArray(source.m_allElemLineEffect);
  dest.m_allElemLightChain = CloneArray(source.m_allElemLightChain);
  dest.m_allElemTranslate = CloneArray(source.m_allElemTranslate);
  dest.m_allElemBuff = CloneArray(source.m_allElemBuff);
  dest.m_allElemClear = CloneArray(source.m_allElemClear);
  dest.m_allElemShakeCamera = CloneArray(source.m_allElemShakeCamera);
  dest.m_allElemSound = CloneArray(source.m_allElemSound);
  dest.m_allElemSummonNpc = CloneArray(source.m_allElemSummonNpc);
  if (!mainBulletPath.empty()) SetBulletPath(dest.m_allElemBullet, mainBulletPath);
  if (!mainHitPath.empty()) SetHitEffectPath(dest.m_allElemEffect, mainHitPath);
}

// Only the first bullet takes the path; the others keep their authored templates. That bullet
// needs both its m_bulletData and its m_bulletEffect.
void SkillDispMerge::SetBulletPath(SkillElemList<SkillElemBullet>& bullets, const std::string& path) {
  if (bullets.empty()) return;
  bullets.front()->m_bulletData->m_bulletEffect->m_templatePath = path;
}

void SkillDispMerge::SetHitEffectPath(SkillElemList<SkillElemEffect>& effects, const std::string& path) {
  for (auto& effect : effects) effect->m_effectInfo->m_templatePath = path;
}

// All lookups finish before the destination is touched, so a missing row or display is reported
// and leaves it unchanged. GetSubSkillAttrConfig falls back to the first row for a low stack
// count, so a null there means the sub-skill has no rows at all.
void SkillDispMerge::MergeDispData(SkillDispData& dest, uint32_t subSkillId, int32_t stackNum,
                                   std::shared_ptr<SkillDispData> subDisp) {
  auto& config = SkillConfigMgr::Instance();
  const SubSkillConfg* row = config.GetSubSkillConfig(subSkillId);
  if (row == nullptr) {
    BLogger::EditorFatal("invalid sub skill config: {0}", subSkillId);
    return;
  }
  const SubSkillAttrConfig* attr = config.GetSubSkillAttrConfig(subSkillId, stackNum);
  if (attr == nullptr) {
    BLogger::EditorFatal("invalid sub skill attr: {0}", subSkillId);
    return;
  }
  if (subDisp == nullptr) subDisp = SkillDispConfigMgr::Instance().GetSkillDispData(row->SkillDispID);
  if (subDisp == nullptr) {
    BLogger::EditorFatal("invalid sub skill dispId: {0}, skillId:{1}", row->SkillDispID, subSkillId);
    return;
  }
  // Existing bullets keep their places and new ones go to the end, so this size separates the two.
  // Reflect bullets and follow-up twins count as new too: with 2 bullets before, 1 merged and 1
  // reflect bullet added, indexes 2 and 3 get the sub-skill's id.
  const size_t before = dest.m_allElemBullet.size();
  MergeDispData(dest, *attr, *subDisp);
  // The merge appends the sub-skill's own bullets: their hits are the sub-skill's.
  for (size_t i = before; i < dest.m_allElemBullet.size(); ++i) dest.m_allElemBullet[i]->m_fromSubSkillId = subSkillId;
}

// Elements go in before the changes, so the search for bullets and follow-ups also covers what the
// sub-skill has just added.
void SkillDispMerge::MergeDispData(SkillDispData& dest, const SubSkillAttrConfig& attr, const SkillDispData& subDisp) {
  MergeSkillDisp(dest, subDisp);
  SkillBulletMerge::Merge(dest, subDisp, attr, subDisp.m_allSubElemBullet);
}

// Each new list shares the destination's present elements and adds fresh clones from the source,
// so later edits cannot reach the source's own elements.
void SkillDispMerge::MergeSkillDisp(SkillDispData& dest, const SkillDispData& source) {
  dest.m_allRuleEvent = MergeArray(source.m_allRuleEvent, dest.m_allRuleEvent);
  dest.m_allElemEffect = MergeArray(source.m_allElemEffect, dest.m_allElemEffect);
  dest.m_allElemShootPoint = MergeArray(source.m_allElemShootPoint, dest.m_allElemShootPoint);
  dest.m_allElemBullet = MergeArray(source.m_allElemBullet, dest.m_allElemBullet);
  dest.m_allElemLineEffect = MergeArray(source.m_allElemLineEffect, dest.m_allElemLineEffect);
  dest.m_allElemLightChain = MergeArray(source.m_allElemLightChain, dest.m_allElemLightChain);
  dest.m_allElemTranslate = MergeArray(source.m_allElemTranslate, dest.m_allElemTranslate);
  dest.m_allElemBuff = MergeArray(source.m_allElemBuff, dest.m_allElemBuff);
  dest.m_allElemClear = MergeArray(source.m_allElemClear, dest.m_allElemClear);
  dest.m_allElemShakeCamera = MergeArray(source.m_allElemShakeCamera, dest.m_allElemShakeCamera);
  dest.m_allElemSound = MergeArray(source.m_allElemSound, dest.m_allElemSound);
  dest.m_allElemSummonNpc = MergeArray(source.m_allElemSummonNpc, dest.m_allElemSummonNpc);
  dest.m_allElemRotate = MergeArray(source.m_allElemRotate, dest.m_allElemRotate);
}

// Works in two passes. The first adjusts bullets in place; the second appends, which would
// invalidate the first loop's iterators if done there. It also means a reflect bullet is cloned
// from a source that already carries this merge's other changes.
void SkillBulletMerge::Merge(SkillDispData& dest, const SkillDispData& source, const SubSkillAttrConfig& attr,
                             const SkillElemList<SkillSubElemBullet>& changes) {
  if (changes.empty() || dest.m_allElemBullet.empty()) return;
  for (auto& bullet : dest.m_allElemBullet) {
    // Leaves out reflect bullets and twins from earlier merges, which are marked non-master.
    if (!bullet->m_isMasterElement) continue;
    for (const auto& change : changes) ChangeBullet(*bullet, attr, *change);
  }
  for (const auto& change : changes) {
    if (change->m_changeType != SkillBulletModifyType::AddReflectTargetCount) continue;
    AddBulletForReflectActor(dest, attr.AddCount, change->m_addBulletReflectTarget->m_reflectDistance);
  }
}

// Applies one change to one bullet. The sub-record that matches the change type must be present.
// AddBulletDir puts the ratios on its direction's entry instead of on the whole bullet, and
// AddReflectTargetCount falls to the default because Merge handles it in its second pass.
void SkillBulletMerge::ChangeBullet(SkillElemBullet& bullet, const SubSkillAttrConfig& attr,
                                    const SkillSubElemBullet& change) {
  SkillBulletData& data = *bullet.m_bulletData;
  bool multiplyRatios = false;
  switch (change.m_changeType) {
    case SkillBulletModifyType::AddBulletDir:
      AddBulletDir(data, change.m_addBulletDir->m_bulletDir, attr.AddCount, attr.DamageRatio, attr.FiveEleDamageRatio);
      break;
    case SkillBulletModifyType::AddBulletHitScene:
      data.m_sceneReflectCount += attr.AddCount;
      multiplyRatios = true;
      break;
    case SkillBulletModifyType::HitThrough:
      data.m_hitActorType = SkillBulletHitActorType::HitThrough;
      multiplyRatios = true;
      break;
    case SkillBulletModifyType::AddSeqBulletCount:
      AddSeqBulletCount(bullet, attr.AddCount);
      multiplyRatios = true;
      break;
    case SkillBulletModifyType::AddBulletEffect:
      AddBulletEffect(data, *change.m_addBulletEffect);
      break;
    default:
      break;
  }
  if (!multiplyRatios) return;
  SkillImpactData& impact = *bullet.m_impactData;
  // Ratios compound over changes: a bullet at 1 that takes two such changes with a ratio of 0.5
  // ends at 0.25.
  impact.m_damageRatio = impact.m_damageRatio * attr.DamageRatio;
  impact.m_fiveEleDamageRatio = impact.m_fiveEleDamageRatio * attr.FiveEleDamageRatio;
}

// The four arrays of the group run in parallel, one index per direction. From DirAuto, adding a
// direction other than DirForward with count 2 and damage ratio 0.5 gives damage ratios {1, 0.5}
// and bullet numbers {1, 2}; adding DirForward itself gives {0.5} and {3}.
void SkillBulletMerge::AddBulletDir(SkillBulletData& data, SkillFixedBulletDir dir, int32_t addCount, FP damageRatio,
                                    FP fiveEleDamageRatio) {
  SkillBulletGroup& group = *data.m_fireGroup;
  // An automatic group has to become a fixed one before it can take a direction. The forward entry
  // with one bullet at ratio 1 keeps a plain shot beside the added direction.
  if (group.m_groupType == SkillBulletFireGroupType::DirAuto) {
    group.m_groupType = SkillBulletFireGroupType::DirFixed;
    group.m_fixedDir = {SkillFixedBulletDir::DirForward};
    group.m_fixDirDamageRatio = {FP(1)};
    group.m_fixDirFiveEleDamageRatio = {FP(1)};
    group.m_fixDirParallelBulletNum = {1};
  }
  auto found = std::find(group.m_fixedDir.begin(), group.m_fixedDir.end(), dir);
  // Taken before the push_back, which invalidates the iterator. For a new direction it equals the
  // old size, which is the index the pushed entry gets.
  size_t index = static_cast<size_t>(found - group.m_fixedDir.begin());
  if (found == group.m_fixedDir.end()) group.m_fixedDir.push_back(dir);
  // A new direction, or authored arrays shorter than the directions: the missing entries read as a new
  // direction's (ratios 1, no parallel bullets).
  if (group.m_fixDirDamageRatio.size() <= index) group.m_fixDirDamageRatio.resize(index + 1, FP(1));
  if (group.m_fixDirFiveEleDamageRatio.size() <= index) group.m_fixDirFiveEleDamageRatio.resize(index + 1, FP(1));
  if (group.m_fixDirParallelBulletNum.size() <= index) group.m_fixDirParallelBulletNum.resize(index + 1, 0);
  group.m_fixDirDamageRatio[index] = group.m_fixDirDamageRatio[index] * damageRatio;
  group.m_fixDirFiveEleDamageRatio[index] = group.m_fixDirFiveEleDamageRatio[index] * fiveEleDamageRatio;
  group.m_fixDirParallelBulletNum[index] += addCount;
}

// Adds bullets to the timed sequence and, for a range trigger, moves the stop so that the range
// spans the longer sequence. The stop becomes a time event whatever it was before.
void SkillBulletMerge::AddSeqBulletCount(SkillElemBullet& bullet, int32_t addCount) {
  SkillBulletData& data = *bullet.m_bulletData;
  data.m_seqTimeBulletNum += addCount;
  if (bullet.m_triggerType != SkillElemTriggerType::TriggerTypeRange) return;
  const SkillTriggleParam& start = *bullet.m_triggleStart;
  // A start that is not a time event counts as 0. With a start at 1, 4 bullets in total and an
  // interval of 0.5, the stop lands at 3 plus the small fixed margin.
  FP startTime = start.m_eventType == SkillTriggleEvent::TimeEvent ? start.m_eventTime : FP(0);
  bullet.m_triggleStop->m_eventType = SkillTriggleEvent::TimeEvent;
  bullet.m_triggleStop->m_eventTime =
      startTime + FP(data.m_seqTimeBulletNum) * data.m_seqTimeBulletInterval + FP(5) * FP::EN2;
}

// Copies only the template path and the scale; the slot's other values stay as they are. An effect
// with an empty path leaves its slot free for the next one.
void SkillBulletMerge::AddBulletEffect(SkillBulletData& data, const SkillModifyAddBulletEffect& effect) {
  SkillBulletEffect* slot = FindFreeEffectData(data);
  if (slot == nullptr) {
    // The merge does not know the skill; 0 stands in its place.
    BLogger::Warning("skillId[{0}] bullet effect is all used, cant add new effect", 0);
    return;
  }
  slot->m_templatePath = effect.m_templatePath;
  slot->m_scale = effect.m_scale;
}

// Tries the slots in order, so a bullet without a main effect gets the added one as its main
// effect. A missing slot is created on the way, and the returned pointer stays owned by the bullet
// data.
SkillBulletEffect* SkillBulletMerge::FindFreeEffectData(SkillBulletData& data) {
  for (auto* slot : {&data.m_bulletEffect, &data.m_bulletEffect2, &data.m_bulletEffect3, &data.m_bulletEffect4}) {
    if (*slot == nullptr) *slot = std::make_shared<SkillBulletEffect>();
    if ((*slot)->m_templatePath.empty()) return slot->get();
  }
  return nullptr;
}

// Starts from 0, so an empty list or one with only negative ids gives 0.
int32_t SkillBulletMerge::GetBulletMaxShootId(const SkillDispData& dest) {
  int32_t maxId = 0;
  for (const auto& bullet : dest.m_allElemBullet) maxId = std::max(maxId, bullet->m_impactData->m_shootId);
  return maxId;
}

// Adds a bullet that repeats on the shots of an existing one and seeks a nearby enemy from the
// target. It takes the first master bullet that is not itself repeat-triggered as its model, and
// does nothing when there is none.
void SkillBulletMerge::AddBulletForReflectActor(SkillDispData& dest, int32_t reflectCount, FP reflectDistance) {
  // Added ids start at 101 and stay above every id in use: a highest id of 7 gives 101, and 105
  // gives 106. A second reflect change therefore gets an id of its own.
  int32_t newShootId = std::max(GetBulletMaxShootId(dest) + 1, 101);
  auto source = std::find_if(dest.m_allElemBullet.begin(), dest.m_allElemBullet.end(), [](const auto& bullet) {
    return bullet->m_isMasterElement && bullet->m_triggerType != SkillElemTriggerType::TriggerTypeRepeat;
  });
  if (source == dest.m_allElemBullet.end()) return;
  // Kept as a value because the push_back below can invalidate the source iterator.
  int32_t sourceShootId = (*source)->m_impactData->m_shootId;

  auto reflect = std::make_shared<SkillElemBullet>();
  // The edits below rely on Clone giving the copy its own sub-records; shared ones would change
  // the source bullet as well.
  reflect->Clone(**source);
  // Must be non-master: the bullet repeats on the source's shoot id, so CloneHitReleateElement
  // would otherwise take it for a follow-up and clone it again. It also keeps later bullet changes
  // away from it.
  reflect->m_isMasterElement = false;
  reflect->m_triggerType = SkillElemTriggerType::TriggerTypeRepeat;
  reflect->m_triggleRepeat->m_eventType = SkillRepeatTriggleEvent::ShootEvent;
  reflect->m_triggleRepeat->m_shootId = sourceShootId;
  // With an id of its own, the bullet can have follow-ups that do not also answer the source's
  // shots.
  reflect->m_impactData->m_shootId = newShootId;
  SkillBulletData& data = *reflect->m_bulletData;
  data.m_flyBack = false;
  data.m_hitActorType = SkillBulletHitActorType::HitReflect;
  data.m_reflectEnemyCount = reflectCount;
  data.m_reflectEnemyDistance = reflectDistance;
  SkillBulletPosition& position = *data.m_position;
  position.m_type = SkillElemPositionType::FromTarget;
  position.m_shootPoint = SkillCoreDummyPoint::DM_ACTOR_S_ROOT;
  position.m_fireDir = SkillBulletFireDir::FireAsNearEnemy;
  position.m_distanceEnemy = reflectDistance;
  dest.m_allElemBullet.push_back(std::move(reflect));

  CloneHitReleateElement(dest, sourceShootId, newShootId);
}

// Gives the new shoot id the same follow-ups as the old one. The copies differ in the id they wait
// for and in being non-master; a copied bullet keeps the shoot id in its own impact data.
void SkillBulletMerge::CloneHitReleateElement(SkillDispData& dest, int32_t shootId, int32_t newShootId) {
  CloneArrayElemnet(dest.m_allRuleEvent, shootId, newShootId);
  CloneArrayElemnet(dest.m_allElemEffect, shootId, newShootId);
  CloneArrayElemnet(dest.m_allElemShootPoint, shootId, newShootId);
  CloneArrayElemnet(dest.m_allElemBullet, shootId, newShootId);
  CloneArrayElemnet(dest.m_allElemTranslate, shootId, newShootId);
  CloneArrayElemnet(dest.m_allElemBuff, shootId, newShootId);
  CloneArrayElemnet(dest.m_allElemClear, shootId, newShootId);
  CloneArrayElemnet(dest.m_allElemShakeCamera, shootId, newShootId);
  CloneArrayElemnet(dest.m_allElemSound, shootId, newShootId);
  CloneArrayElemnet(dest.m_allElemLineEffect, shootId, newShootId);
  CloneArrayElemnet(dest.m_allElemLightChain, shootId, newShootId);
}

// The trigger type is tested before m_triggleRepeat is dereferenced, so elements with other
// triggers do not need that record. A master element that repeats on KillTarget for id 3 matches
// 3, while its twin does not match 101 because it is non-master.
bool SkillBulletMerge::IsShotFollowUp(const SkillElemData& elem, int32_t shootId) {
  if (!elem.m_isMasterElement || elem.m_triggerType != SkillElemTriggerType::TriggerTypeRepeat) return false;
  const SkillRepeatTriggleParam& repeat = *elem.m_triggleRepeat;
  return (repeat.m_eventType == SkillRepeatTriggleEvent::ShootEvent ||
          repeat.m_eventType == SkillRepeatTriggleEvent::KillTarget) &&
         repeat.m_shootId == shootId;
}

}  // namespace BattleCore
