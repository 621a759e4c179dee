#pragma once

// A battle of a player caster and monsters placed by the tests, whose frames the tests step, with every hit the
// monsters take recorded.

#include <memory>
#include <string>
#include <vector>

#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorTestSupport.h"
#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/kernel/grid/PhyWorld.h"
#include "BattleCore/skills/bullet/BulletMgr.h"
#include "BattleCore/skills/caster/SkillCaster.h"

namespace BattleCore::test {

inline FP D(const char* text) { return FP::ParseOrThrow(text); }
inline TSVector XZ(const char* x, const char* z) { return {D(x), FP::Zero, D(z)}; }

struct RecordedHit {
  ActorEntity* target = nullptr;
  ActorEntity* caster = nullptr;
  int32_t sourceType = 0;
  FP damageRatio;
  TSVector impactDir;
  FP time;
};

class BulletWorld : public lumo::Tracked {
 public:
  BulletWorld() {
    caster = battle.Player();
    Arm(*caster);
    caster->SetPosition(TSVector::zero);
    caster->SetForward(TSVector::right);
    damage.resize(1);
    damage[0].Param1 = FP::One;
  }

  // Gives the actor a skill caster, and with it a follow-up manager, when its kind has not.
  static void Arm(ActorEntity& actor) {
    if (!actor.GetSkillCaster()) actor.m_skillCaster = actor.AddCmpt<SkillCaster>();
  }

  // A monster whose body of 1 x 1 is centred on pos: its foot lies half a unit below it on the plane.
  ActorEntity* MonsterAt(const TSVector& pos, ActorEntitySide side = ActorEntitySide::SideDef) {
    ActorEntity* monster = battle.Monster(side);
    monster->SetPosition(pos - TSVector(FP::Zero, FP::Zero, FP::Half));
    monster->ConfigData().RuntimeCapusRadius = FP::Half;
    monster->ConfigData().RuntimeCapusHegiht = FP::One;
    // Entering the map registered the table's body in the grid, and a second enable only moves a record: the
    // record is made again so that the grid holds the 1 x 1 body.
    monster->transform->DisableGridRecord();
    monster->transform->EnableGridRecord(TSVector2(FP::One, FP::One), FP::Zero, ActorEntityHelper::SideGridLayer(side),
                                         0);
    monster->Event().AddEventListener<ActorEntity*, DamageInfo&, SkillImpactData*, SkillImpactSource*>(
        ActorEntityEventType::SkillImpacted,
        lumo::Callback<void(ActorEntity*, DamageInfo&, SkillImpactData*, SkillImpactSource*)>(
            this,
            [this, monster](ActorEntity* from, DamageInfo& info, SkillImpactData*, SkillImpactSource*) {
              hits.push_back(
                  {monster, from, info.sourceType, info.m_damageRatio, info.impactDir, battle.context->time});
            }),
        this);
    return monster;
  }

  // A wall of the level's border layer, as a box on the ground plane.
  void WallAt(const TSVector2& center, const TSVector2& size) {
    walls.push_back(battle.context->world->AddBoxCollider("wall", center, TSVector2::right, size,
                                                          BattleLayer::BounderLayer(), BodyType2D::Dynamic, 0));
  }

  void Step(int32_t frames = 1) {
    for (int32_t i = 0; i < frames; ++i) battle.Step(++frame);
  }
  FP Now() const { return battle.context->time; }
  BulletMgr& Mgr() const { return *battle.context->bulletMgr; }
  CreateBulletBaseParam Base(uint32_t skillId = 7) { return Mgr().CreateBaseParam(caster, skillId, damage); }
  std::vector<ActorEntity*> HitTargets() const {
    std::vector<ActorEntity*> targets;
    for (const auto& hit : hits) targets.push_back(hit.target);
    return targets;
  }
  template <class T>
  std::vector<T*> BulletsOf() const {
    std::vector<T*> found;
    for (const auto& bullet : Mgr().m_listBullet)
      if (auto* typed = dynamic_cast<T*>(bullet.get())) found.push_back(typed);
    return found;
  }

  ActorBattle battle;
  PlayerEntity* caster = nullptr;
  uint32_t frame = 0;
  std::vector<SkillAttrDamageData> damage;
  std::vector<RecordedHit> hits;
  std::vector<std::shared_ptr<PhyBodyObject>> walls;
};

// A fly bullet element flying at the speed, testing actors with a line and walls of the border layer.
inline std::shared_ptr<SkillElemBullet> FlyElem(const char* speed = "10") {
  auto elem = std::make_shared<SkillElemBullet>();
  elem->m_bulletData->m_initMoveSpeed = D(speed);
  elem->m_layerMask->m_maskActor = true;
  elem->m_layerMask->m_maskWall = true;
  return elem;
}

}  // namespace BattleCore::test
