/*
 * Pairs element record types with functions that build their handles. The creation template asks
 * for a creator by the compile-time type of the element, and the creator casts the shared element
 * back to that type and hands it to the new handle. The table is built on the first lookup and
 * only read afterwards.
 */
#include "BattleCore/skills/caster/SkillElemHandleFactory.h"

#include "BattleCore/skills/elements/SkillAnimationHandle.h"
#include "BattleCore/skills/elements/SkillBuffHandle.h"
#include "BattleCore/skills/elements/SkillBulletHandle.h"
#include "BattleCore/skills/elements/SkillClearHandle.h"
#include "BattleCore/skills/elements/SkillEffectHandle.h"
#include "BattleCore/skills/elements/SkillLightChainHandle.h"
#include "BattleCore/skills/elements/SkillLineEffectHandle.h"
#include "BattleCore/skills/elements/SkillRotateHandle.h"
#include "BattleCore/skills/elements/SkillRuleEventHandle.h"
#include "BattleCore/skills/elements/SkillShootPointHandle.h"
#include "BattleCore/skills/elements/SkillSoundHandle.h"
#include "BattleCore/skills/elements/SkillSummonNpcHandle.h"
#include "BattleCore/skills/elements/SkillTranslateHandle.h"

namespace BattleCore {

namespace {

using Table = std::unordered_map<std::type_index, SkillElemHandleFactory::Creator>;

// One TElem supplies both the key and the cast inside Make, so a creator can't be stored under a
// type other than the one it casts to. Adding the same element type twice would keep only the
// later handle.
template <class TElem, class THandle>
void Add(Table& table) {
  table[typeid(TElem)] = &SkillElemHandleFactory::Make<TElem, THandle>;
}

Table BuildTable() {
  Table table;
  Add<SkillElemAnimation, SkillAnimationHandle>(table);
  Add<SkillElemRuleEvent, SkillRuleEventHandle>(table);
  Add<SkillElemShootPoint, SkillShootPointHandle>(table);
  Add<SkillElemBullet, SkillBulletHandle>(table);
  Add<SkillElemTranslate, SkillTranslateHandle>(table);
  Add<SkillElemBuff, SkillBuffHandle>(table);
  Add<SkillElemRotate, SkillRotateHandle>(table);
  Add<SkillElemSummonNpc, SkillSummonNpcHandle>(table);
  Add<SkillElemLightChain, SkillLightChainHandle>(table);
  Add<SkillElemEffect, SkillEffectHandle>(table);
  Add<SkillElemLineEffect, SkillLineEffectHandle>(table);
  Add<SkillElemSound, SkillSoundHandle>(table);
  Add<SkillElemClear, SkillClearHandle>(table);
  return table;
}

}  // namespace

SkillElemHandleFactory::Creator SkillElemHandleFactory::Find(std::type_index elemType) {
  // A function-local static is initialised once, even when several threads arrive together.
  static const Table table = BuildTable();
  auto it = table.find(elemType);
  // The match is exact: a record type derived from a listed one is not found through its base.
  return it == table.end() ? nullptr : it->second;
}

}  // namespace BattleCore
