/*
 * Turns the element arrays of a skill display into follow-up handles and gives each one to the
 * caller's callback, which takes ownership. Build pairs every array with a handle class, and
 * AddHandles drops null elements and those that SkillRepeatMgr::CheckElementCondition refuses.
 */
#include "BattleCore/skills/repeat/SkillRepeatHandleFactory.h"

#include "BattleCore/skills/SkillDispData.h"
#include "BattleCore/skills/repeat/SkillElementRepeatHandle.h"
#include "BattleCore/skills/repeat/SkillRepeatBulletHandle.h"
#include "BattleCore/skills/repeat/SkillRepeatHandles.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"
#include "BattleCore/skills/repeat/SkillRepeatRuleEventHandle.h"
#include "BattleCore/skills/repeat/SkillRepeatShootPointHandle.h"
#include "BattleCore/skills/repeat/SkillRepeatTranslateHandle.h"

namespace BattleCore {

namespace {

// Every element of the list with a follow-up trigger gets a handle of class H.
template <class H, class T>
void AddHandles(const SkillElemList<T>& list, const SkillRepeatHandleFactory::AddHandle& add) {
  // H is named at the call and T follows from the list, so pairing an array with a class that
  // cannot take its elements does not compile.
  for (const auto& elem : list) {
    if (elem && SkillRepeatMgr::CheckElementCondition(*elem)) add(std::make_unique<H>(elem));
  }
}

}  // namespace

void SkillRepeatHandleFactory::Build(const SkillDispData& dispData, const AddHandle& add) {
  // The order of these calls is the order in which a record receives its handles and fills its
  // event lists. Within one skill a rule event therefore runs before a bullet that waits for the
  // same event, and moving a line changes the course of the battle.
  AddHandles<SkillRepeatRuleEventHandle>(dispData.m_allRuleEvent, add);
  AddHandles<SkillRepeatShootPointHandle>(dispData.m_allElemShootPoint, add);
  AddHandles<SkillRepeatAnimationHandle>(dispData.m_allElemAnimation, add);
  AddHandles<SkillRepeatBulletHandle>(dispData.m_allElemBullet, add);
  AddHandles<SkillRepeatTranslateHandle>(dispData.m_allElemTranslate, add);
  AddHandles<SkillRepeatBuffHandle>(dispData.m_allElemBuff, add);
  AddHandles<SkillRepeatSoundHandle>(dispData.m_allElemSound, add);
  AddHandles<SkillRepeatEffectHandle>(dispData.m_allElemEffect, add);
  AddHandles<SkillRepeatSummonNpcHandle>(dispData.m_allElemSummonNpc, add);
  AddHandles<SkillRepeatLightChainHandle>(dispData.m_allElemLightChain, add);
  AddHandles<SkillRepeatClearHandle>(dispData.m_allElemClear, add);
  AddHandles<SkillRepeatHideObjHandle>(dispData.m_AllElemHideObj, add);
}

}  // namespace BattleCore
