/*
 * Holds the timeline of one skill display as one array per element type. SkillDispConfigMgr shares
 * loaded instances read-only, while SkillDispMerge builds changed copies. Fields pairs each array
 * with its authored name, so a visitor such as MemberReader can fill a display without knowing its
 * layout.
 */
#pragma once

// One skill's display data: the arrays of timeline elements that an authored display holds.

#include "BattleCore/skills/SkillBulletDisp.h"
#include "BattleCore/skills/SkillElemData.h"

namespace BattleCore {

// Copying a list copies pointers, so both lists then share their elements. Clone the elements
// before changing them in one list only.
template <class T>
using SkillElemList = std::vector<std::shared_ptr<T>>;

// A new one has every array empty.
class SkillDispData {
 public:
  SkillElemList<SkillElemAnimation> m_allElemAnimation;
  SkillElemList<SkillElemRuleEvent> m_allRuleEvent;
  SkillElemList<SkillElemEffect> m_allElemEffect;
  SkillElemList<SkillElemShootPoint> m_allElemShootPoint;
  SkillElemList<SkillElemBullet> m_allElemBullet;
  SkillElemList<SkillElemTranslate> m_allElemTranslate;
  SkillElemList<SkillElemBuff> m_allElemBuff;
  SkillElemList<SkillElemShakeCamera> m_allElemShakeCamera;
  SkillElemList<SkillElemSound> m_allElemSound;
  SkillElemList<SkillElemRotate> m_allElemRotate;
  SkillElemList<SkillElemSummonNpc> m_allElemSummonNpc;
  SkillElemList<SkillElemLineEffect> m_allElemLineEffect;
  SkillElemList<SkillElemLightChain> m_allElemLightChain;
  SkillElemList<SkillElemClear> m_allElemClear;
  // Changes to bullets, not bullets themselves: SkillBulletMerge applies them, and MergeSkillDisp
  // does not append them.
  SkillElemList<SkillSubElemBullet> m_allSubElemBullet;
  SkillElemList<SkillElemHideObj> m_AllElemHideObj;

  // The strings must equal the JSON keys exactly, capital A in m_AllElemHideObj included.
  // ReadRecord rejects a key that has no entry here.
  template <class V>
  void Fields(V& v) {
    v("m_allElemAnimation", m_allElemAnimation), v("m_allRuleEvent", m_allRuleEvent);
    v("m_allElemEffect", m_allElemEffect), v("m_allElemShootPoint", m_allElemShootPoint);
    v("m_allElemBullet", m_allElemBullet), v("m_allElemTranslate", m_allElemTranslate);
    v("m_allElemBuff", m_allElemBuff), v("m_allElemShakeCamera", m_allElemShakeCamera);
    v("m_allElemSound", m_allElemSound), v("m_allElemRotate", m_allElemRotate);
    v("m_allElemSummonNpc", m_allElemSummonNpc), v("m_allElemLineEffect", m_allElemLineEffect);
    v("m_allElemLightChain", m_allElemLightChain), v("m_allElemClear", m_allElemClear);
    v("m_allSubElemBullet", m_allSubElemBullet), v("m_AllElemHideObj", m_AllElemHideObj);
  }
};

}  // namespace BattleCore
