#include "BattleCore/skills/repeat/SkillRepeatHandleFactory.h"

#include "BattleCore/skills/SkillDispData.h"
#include "BattleCore/skills/repeat/SkillElementRepeatHandle.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"

namespace BattleCore {

namespace {

// Every element of the list with a follow-up trigger gets a handle of class H.
template <class H, class T>
void AddHandles(const SkillElemList<T>& list, const SkillRepeatHandleFactory::AddHandle& add) {
  for (const auto& elem : list) {
    if (elem && SkillRepeatMgr::CheckElementCondition(*elem)) add(std::make_unique<H>(elem));
  }
}

}  // namespace

void SkillRepeatHandleFactory::Build(const SkillDispData& dispData, const AddHandle& add) {
  // TODO(follow-ups): the handles of the rule events, shoot points, animations, bullets, moves, buffs, sounds,
  // effects, summons, light chains, clears and hidden objects, in that order.
  (void)dispData;
  (void)add;
}

}  // namespace BattleCore
