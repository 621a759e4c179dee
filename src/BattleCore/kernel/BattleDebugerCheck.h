#pragma once

// Finds where two runs of the same battle part ways: the step debugger runs a copy beside the real battle and
// after every frame asks whether they still agree. The first difference is logged and returned.

#include <cstdint>
#include <string_view>

namespace BattleCore {

class ActorEntity;
class ActorEntityMgr;
class ActorSnapshotMgr;
class Battle;
class Bullet;
class BulletMgr;
struct ActorSnapshot;

enum class BattleDebugerCheckResult : int32_t {
  CheckOK = 0,
  ActorIsNUll = 1,
  ActorDieState = 2,
  ActorDestroyState = 3,
  ActorSide = 4,
  ActorHP = 5,
  ActorMaxHP = 6,
  ActorPos = 7,
  ActorForward = 8,
  ActorMgrActorCnt = 9,
  ActorMgrActorId = 10,
  ActorRandomSkillData = 11,
  BulletCnt = 12,
  BulletIsNull = 13,
  BulletPos = 14,
  BulletForward = 15,
  BulletSkill = 16,
  SnapshotCnt = 17,
  SnapshotIsNull = 18,
  SnapshotPos = 19,
  SnapshotForward = 20,
  SnapshotActorId = 21,
  SnapshotActorSide = 22,
  SnapshotActorMaxHP = 23,
  ActorExp = 24,
  ActorExpLevel = 25,
  ActorMP = 26,
  PlayerKillMonster = 27,
  PlayerDamage = 28,
  PlayerDamageCnt = 29,
};

std::string_view ResultName(BattleDebugerCheckResult result);

class BattleDebugerCheck {
 public:
  using Result = BattleDebugerCheckResult;

  static Result CheckBattleSync(Battle& battle1, Battle& battle2);
  static Result CheckActorSnapshotMgr(const ActorSnapshotMgr& a, const ActorSnapshotMgr& b);
  static Result CheckActorSnapshot(const ActorSnapshot* a, const ActorSnapshot* b);
  static Result CheckBulletMgr(const BulletMgr& a, const BulletMgr& b);
  static Result CheckBullet(const Bullet* a, const Bullet* b);
  static Result CheckActorMgr(const ActorEntityMgr& a, const ActorEntityMgr& b);
  static Result CheckActor(const ActorEntity* a, const ActorEntity* b);
  static Result CheckPlayerActor(const ActorEntityMgr& a, const ActorEntityMgr& b);
};

}  // namespace BattleCore
