/*
 * Gives the kernel one set of scoped, int32_t-backed enumerations for levels, entities, actors and
 * their events. The values are written out, so moving a line changes nothing, while renumbering
 * one changes the result of any cast to int32_t. Scoped enumerators don't convert implicitly, so
 * code that needs a plain number, such as an int32_t type id, must cast.
 */
#pragma once

// The kernel's shared enumerations.

#include <cstdint>

namespace BattleCore {

enum class LevelLogicType : int32_t {
  BaseType = 0,
  NormalLevelType = 1,
  PVPLevelType = 2,
  WuJinLevelType = 3,
  WorldBossLevelType = 4,
  WuGuanZhengBaLevelType = 5,
  MysticalGrottoLevelType = 6,
  XianDaoXunDanLevelType = 7,
  GodTreeLevelType = 8,
  SkillEditorType = 99,
};

enum class BattleEndReason : int32_t {
  Reason_TimeOver = 0,
  Reason_KillAllMonster = 1,
  Reason_Player_Dead = 2,
  Reason_Player_Quit = 3,
  Reason_Player_GiveUp = 4,
};

enum class BattleJobStatus : int32_t {
  StatusInit = 0,
  StatusWaitRun = 1,
  StatusRunning = 2,
  StatusFin = 3,
  StatusFree = 4,
};

// The kind of every battle object that can have a visual; the key of the visual factory.
enum class EntityTypeDefine : int32_t {
  EntityHero = 1,
  EntityMonster = 2,
  EntityPet = 3,
  EntityFlyBullet = 4,
  EntityLightChainBullet = 5,
  EntityRayBullet = 6,
  EntityShootPointBullet = 7,
  EntityMapItem = 8,
  EntityTrap = 9,
  BattleLevelLogic = 10,
  EntityMapCollectItem = 11,
  EntityShadowPlayer = 12,
  EntitySummonPet = 13,
  EntityLevelMapCtrl = 14,
  EntityBattleCamera = 15,
  EntityNpc = 16,
};

// The fixed underlying type makes the numbers between SidePvp1 and SidePvpMax, 4 to 18, valid
// values although they have no enumerator.
enum class ActorEntitySide : int32_t {
  SideNone = 0,
  SideAtk = 1,
  SideDef = 2,
  SidePvp1 = 3,
  SidePvpMax = 19,
  SideNpc = 20,
};

// Not interchangeable with EntityTypeDefine: the pet is 3 in both, but the shadow player is 4 here
// and 12 there, and the NPC is 6 here and 16 there. Casting between the two would pick the wrong
// kind.
enum class ActorEntityType : int32_t {
  eGamePlayer = 1,
  eMonster = 2,
  ePet = 3,
  eShadowPlayer = 4,
  eSummonPet = 5,
  eNpc = 6,
  eShenJi = 7,
};

// The per-actor notifications of the actor event bus.
enum class ActorEntityEventType : int32_t {
  CtrlMoveToPos = 0,
  ActorCtrlMoveDir = 1,
  ActorStateEvent = 2,
  ActorBuffStateChange = 3,
  ActorMoveSpeedChanged = 4,
  ActorCanMoveChanged = 5,
  MoveColliderMaskChanged = 6,
  ActorColliderEnableChange = 7,
  ActorHpChg = 8,
  ActorMpChg = 9,
  ActorStateChanged = 10,
  ActorShiledChanged = 11,
  ActorNoDeathCountChange = 12,
  ActorBianShenStart = 13,
  ActorBianShenEnd = 14,
  ActorSummonPet = 15,
  ActorCollectItemSucc = 16,
  SkillImpacted = 17,
  ProcessDamage = 18,
  UpdateWorldBossHP = 19,
  ActorBuffAdd = 20,
  ActorBuffRmv = 21,
  BuffImpactInvsible = 22,
  KillEntity = 23,
  UseActiveSkill = 24,
};

// Starts at 1, so a zero-initialized value matches no state.
enum class ActorStateID : int32_t { Idle = 1, Move = 2, Skill = 3, Die = 4, Stun = 5, Appear = 6 };

// Scoping keeps this type apart from the enumerator of the same name in ActorEntityEventType.
enum class ActorStateEvent : int32_t {
  NullTransitionID = 0,
  Actor_Move = 1,
  Actor_StopMove = 2,
  Actor_Arrived = 3,
  Actor_Skill_Cast = 4,
  Actor_Finish_Cast = 5,
  Actor_Enter_Stun = 6,
  Actor_Finish_Stun = 7,
  Actor_Die = 8,
  Actor_Relive = 9,
  Actor_EnterAppear = 10,
  Actor_LeaveAppear = 11,
};

}  // namespace BattleCore
