#pragma once

// The skill editor's level: one caster in an empty field, no waves and no end.

#include "BattleCore/levels/BattleLevelLogic.h"

namespace BattleCore {

struct SkillEditorRunParam;

class BattleSkillEditorLogic : public BattleLevelLogic {
 public:
  BattleSkillEditorLogic() { m_levelLogicType = LevelLogicType::SkillEditorType; }

  bool IsBulletInView(const TSVector2& bulletCurrPos, const TSVector2& casterCurrPos, uint32_t castActorId) override;
  bool GetIntersectionPoint(const TSVector2& pointOne, const TSVector2& pointTwo, const TSVector2& castVector,
                            uint32_t castActorId, TSVector& reflectNormal) override;
  TSVector2 GetRangeConfig() override;
  ActorEntity* Caster() const { return m_caster; }

 protected:
  bool OnStart(uint32_t levelId, const StartLevelParam& startParam) override;

  ActorEntity* CreateCasterActor(const SkillEditorRunParam& param);
  // The square of 8 units around the caster in which its bullets fly.
  std::pair<TSVector2, TSVector2> Square() const;

  ActorEntity* m_caster = nullptr;
};

}  // namespace BattleCore
