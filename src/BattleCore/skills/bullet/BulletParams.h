#pragma once

// The creation records that skill handles fill for the bullet manager, passed by value. The element records are
// shared with the skill's display data; the damage terms must stay alive for the call only.

#include <cstdint>
#include <memory>
#include <span>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/skills/SkillBulletDisp.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "GameProto/battle/SkillDamage.h"

namespace BattleCore {

class BulletMgr;
class SkillShootPointNumLimit;

struct CreateBulletBaseParam {
  BulletMgr* bulletMgr = nullptr;
  ActorEntity* caster = nullptr;
  uint32_t skillId = 0;
  // The sub-skill whose merged bullet this is, 0 for the skill's own (see SkillImpactSource).
  uint32_t subSkillId = 0;
  std::span<const SkillAttrDamageData> attrData;
  ActorEntitySideFilter side;
  int32_t sceneColliderLayerMask = 0;
  int32_t sceenColliderExceptTag = 0;
  int32_t shootId = 0;
};

struct CreatFlyBulletParam {
  std::shared_ptr<const SkillElemBullet> elemData;
  TSVector initPos;
  TSVector initForward;
  bool hasDestPos = false;
  TSVector destPos;
  ActorEntity* target = nullptr;
  FP damageRatio = FP::One;
  FP fiveEleDamageRatio = FP::One;
  FP rangeRatio = FP::One;
  ActorEntity* firstIgnorActor = nullptr;
  bool fromCastBullet = true;
  SkillShootPointNumLimit* m_shardLimit = nullptr;

  static CreatFlyBulletParam CreateParam(std::shared_ptr<const SkillElemBullet> elem, SkillShootPointNumLimit* limit);
};

struct CreateRayBulletParam {
  std::shared_ptr<const SkillElemBullet> elemData;
  TSVector initPos;
  TSVector initForward;
  bool hasDestPos = false;
  TSVector destPos;
  ActorEntity* target = nullptr;

  static CreateRayBulletParam CreateParam(const CreatFlyBulletParam& flyParam);
};

struct CreateShootPointBulletParam {
  std::shared_ptr<const SkillElemShootPoint> elemData;
  ActorEntity* bindEntity = nullptr;
  TSVector initPos;
  TSVector initForward;
  bool isBindActor = false;
  SkillShootPointNumLimit* shareLimit = nullptr;

  // A point attached to an actor.
  static CreateShootPointBulletParam CreateParam(std::shared_ptr<const SkillElemShootPoint> elemData,
                                                 ActorEntity* bindEntity, SkillShootPointNumLimit* shareLimit);
  // A free point in the world.
  static CreateShootPointBulletParam CreateParam(std::shared_ptr<const SkillElemShootPoint> elemData,
                                                 const TSVector& initPos, const TSVector& initForward,
                                                 SkillShootPointNumLimit* shareLimit);
};

struct CreatLightChainBulletParam {
  std::shared_ptr<const SkillElemLightChain> elemData;
  TSVector initPos;
  ActorEntity* target = nullptr;
  ActorEntity* firstSelectActor = nullptr;
  FP damageRatio = FP::One;

  static CreatLightChainBulletParam CreateParam(std::shared_ptr<const SkillElemLightChain> elemData);
};

}  // namespace BattleCore
