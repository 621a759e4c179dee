#pragma once

// The one send operation of each actor event, used by every sender, so that senders and listeners agree on the
// argument types. Listeners of SkillImpacted and ProcessDamage get the sender's own damage record and may change it.

#include <cstdint>

#include "BattleCore/kernel/BattleTypes.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

class ActorEntity;
class BufferItem;
struct DamageInfo;
struct SkillImpactData;
struct SkillImpactSource;
struct UseActiveSkillEventParam;
enum class BuffStateID : int32_t;

// The data of a state event; nothing in the battle reads it.
using ActorStateEventData = const void*;

class ActorEntityEventHelper {
 public:
  static void SendCtrlMoveToPos(ActorEntity& actor, const TSVector& target, FP distance);
  static void SendCtrlMove(ActorEntity& actor, bool move, const TSVector2& moveDir);
  static void SendStateEvent(ActorEntity& actor, ActorStateEvent eventId, ActorStateEventData data = nullptr);
  static void SendBuffStateChanged(ActorEntity& actor, BuffStateID stateId, bool set);
  static void SendMoveSpeedChanged(ActorEntity& actor);
  static void SendCanMoveChanged(ActorEntity& actor);
  static void SendMoveColliderChanged(ActorEntity& actor);
  static void SendActorColliderEnableChange(ActorEntity& actor);
  static void SendHpChg(ActorEntity& actor, FP hpPercent, bool isDecrease);
  static void SendMpChg(ActorEntity& actor);
  static void SendStateChanged(ActorEntity& actor, ActorStateID old, ActorStateID newVal);
  static void SendShieldChg(ActorEntity& actor, int32_t oldVal, int32_t newVal);
  static void SendNoDeathChg(ActorEntity& actor, int32_t oldVal, int32_t newVal);
  static void SetActorBianShenStart(ActorEntity& actor, uint32_t bianShenType);
  static void SendActorSummonPet(ActorEntity& actor);
  static void SendSkillImpacted(ActorEntity& actor, ActorEntity* caster, DamageInfo& damageInfo,
                                SkillImpactData* impactData, SkillImpactSource* source);
  static void SendProcessDamage(ActorEntity& actor, ActorEntity* caster, DamageInfo& damageInfo,
                                SkillImpactData* impactData, SkillImpactSource* source);
  static void SetWorldBossHp(ActorEntity& actor, int32_t currHp, int32_t curHpCount);
  static void SendActorBuffAdd(ActorEntity& actor, BufferItem* buffItem);
  static void SendActorBuffRmv(ActorEntity& actor, int32_t buffId);
  static void SendEnterBuffInvisible(ActorEntity& actor, bool enter);
  static void SendKillEntity(ActorEntity& killer, ActorEntity* killed);
  static void SendUseActiveSkill(ActorEntity& actor, uint32_t skillId, const UseActiveSkillEventParam& param);
};

}  // namespace BattleCore
