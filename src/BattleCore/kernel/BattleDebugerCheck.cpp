/*
 * Compares two battles piece by piece and stops at the first difference, which comes back as a
 * result code. CheckBattleSync drives the order: actor snapshots, then bullets, then actors, then
 * the players' totals. The list checks compare the lengths first and then pair the entries by
 * position, so the same entries in another order count as a difference. Each pair goes to a check
 * for a single object, which compares one property after another. When several properties differ,
 * the code names the one compared first, so the order of the tests is part of what a result means.
 */
#include "BattleCore/kernel/BattleDebugerCheck.h"

#include <string>

#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/bullet/BulletMgr.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

using Result = BattleDebugerCheckResult;

// The table is indexed by the enum's number, so its order must follow BattleDebugerCheckResult: 9
// gives ActorMgrActorCnt and 29, the last, PlayerDamageCnt. A new result needs its name at the
// same position. A number outside the table gives Unknown; a negative one turns into a huge size_t
// and ends there too.
std::string_view ResultName(Result result) {
  static constexpr std::string_view kNames[] = {
      "CheckOK",         "ActorIsNUll",      "ActorDieState",     "ActorDestroyState",
      "ActorSide",       "ActorHP",          "ActorMaxHP",        "ActorPos",
      "ActorForward",    "ActorMgrActorCnt", "ActorMgrActorId",   "ActorRandomSkillData",
      "BulletCnt",       "BulletIsNull",     "BulletPos",         "BulletForward",
      "BulletSkill",     "SnapshotCnt",      "SnapshotIsNull",    "SnapshotPos",
      "SnapshotForward", "SnapshotActorId",  "SnapshotActorSide", "SnapshotActorMaxHP",
      "ActorExp",        "ActorExpLevel",    "ActorMP",           "PlayerKillMonster",
      "PlayerDamage",    "PlayerDamageCnt"};
  auto i = static_cast<size_t>(result);
  return i < std::size(kNames) ? kNames[i] : std::string_view("Unknown");
}

namespace {

std::string Text(const TSVector& v) {
  return "(" + v.x.ToString() + ", " + v.y.ToString() + ", " + v.z.ToString() + ")";
}

// Builds one line for the whole list, so two dumps can be compared by eye: ids 3 and 7 under the
// label snapShotList1: give snapShotList1:[3|7|]. Items are dereferenced before they reach key,
// which lets the same code serve the snapshot list and the bullet list. The key must return a
// number, since it goes through std::to_string.
template <class List, class Key>
void DumpList(std::string_view label, const List& list, Key key) {
  std::string line(label);
  line += "[";
  for (const auto& item : list) line += std::to_string(key(*item)) + "|";
  line += "]";
  BLogger::Warning("{0}", line);
}

Result CheckRandomSkills(const ActorEntity& a, const ActorEntity& b) {
  const RandomSkillCmpt* ra = a.GetRandomSkillCmpt();
  const RandomSkillCmpt* rb = b.GetRandomSkillCmpt();
  // Actors without the component have nothing to compare, and one side lacking it also counts as
  // agreement.
  if (!ra || !rb) return Result::CheckOK;
  const auto& la = ra->m_learnSkillsList;
  const auto& lb = rb->m_learnSkillsList;
  if (la.size() != lb.size()) {
    BLogger::Warning("RandomSkill Count: {0}, {1}", la.size(), lb.size());
    return Result::ActorRandomSkillData;
  }
  // Skills are paired in list order, so both actors must hold the same skills at the same levels
  // and in the same order. Learning 5 then 8 on one side and 8 then 5 on the other already differs
  // at index 0.
  for (size_t i = 0; i < la.size(); ++i) {
    if (la[i]->m_randomSkillId != lb[i]->m_randomSkillId || la[i]->m_level != lb[i]->m_level) {
      BLogger::Warning("RandomSkill id1:{0} level{1},and id2:{2} level{3}  ", la[i]->m_randomSkillId, la[i]->m_level,
                       lb[i]->m_randomSkillId, lb[i]->m_level);
      return Result::ActorRandomSkillData;
    }
  }
  return Result::CheckOK;
}

}  // namespace

// A pair of managers is compared only when both contexts have one; otherwise that stage is skipped
// and the next one still runs. CheckOK therefore means that no compared stage found a difference.
Result BattleDebugerCheck::CheckBattleSync(Battle& battle1, Battle& battle2) {
  BattleContext& c1 = battle1.Context();
  BattleContext& c2 = battle2.Context();
  if (c1.actorSnapshotMgr && c2.actorSnapshotMgr) {
    if (Result r = CheckActorSnapshotMgr(*c1.actorSnapshotMgr, *c2.actorSnapshotMgr); r != Result::CheckOK) {
      BLogger::Warning("CheckActorSnapshotMgr failed: {0}", ResultName(r));
      return r;
    }
  }
  if (c1.bulletMgr && c2.bulletMgr) {
    if (Result r = CheckBulletMgr(*c1.bulletMgr, *c2.bulletMgr); r != Result::CheckOK) {
      BLogger::Warning("CheckBulletMgr failed: {0}", ResultName(r));
      return r;
    }
  }
  if (c1.actorMgr && c2.actorMgr) {
    Result r = CheckActorMgr(*c1.actorMgr, *c2.actorMgr);
    // The players' totals are looked at only after all actors agree, so an actor's difference
    // keeps its own code and is not replaced by a later one.
    if (r == Result::CheckOK) r = CheckPlayerActor(*c1.actorMgr, *c2.actorMgr);
    if (r != Result::CheckOK) {
      BLogger::Warning("CheckActorMgr failed: {0}", ResultName(r));
      return r;
    }
  }
  return Result::CheckOK;
}

// Equal lengths are settled first because the loop indexes both lists with the same i. On a length
// mismatch the actor ids of both sides are logged, which shows which actor has a snapshot on one
// side only.
Result BattleDebugerCheck::CheckActorSnapshotMgr(const ActorSnapshotMgr& a, const ActorSnapshotMgr& b) {
  const auto& la = a.GetActorSnapshotForDebug();
  const auto& lb = b.GetActorSnapshotForDebug();
  if (la.size() != lb.size()) {
    BLogger::Warning("snapShotListCnt {0} vs {1} not match ret:{2}", la.size(), lb.size(),
                     static_cast<int32_t>(Result::SnapshotCnt));
    auto id = [](const ActorSnapshot& s) { return s.actorId; };
    DumpList("snapShotList1:", la, id);
    DumpList("snapShotList2:", lb, id);
    return Result::SnapshotCnt;
  }
  for (size_t i = 0; i < la.size(); ++i) {
    Result r = CheckActorSnapshot(la[i], lb[i]);
    if (r != Result::CheckOK) {
      // One of the two may be null here, since SnapshotIsNull is among the results; it is logged
      // as actor 0.
      BLogger::Warning("actor {0} vs {1} not match ret:{2}", la[i] ? la[i]->actorId : 0u, lb[i] ? lb[i]->actorId : 0u,
                       static_cast<int32_t>(r));
      return r;
    }
  }
  return Result::CheckOK;
}

// Two nulls agree, while one null alone is a difference. MaxHP is compared before the actor id, so
// when the lists have slipped by one entry, the result may be SnapshotActorMaxHP although the
// snapshots belong to different actors. The messages after the id test log only the first side's
// id, as both are equal by then.
Result BattleDebugerCheck::CheckActorSnapshot(const ActorSnapshot* a, const ActorSnapshot* b) {
  if (!a && !b) return Result::CheckOK;
  if (!a || !b) return Result::SnapshotIsNull;
  if (a->attrData->MaxHP != b->attrData->MaxHP) {
    BLogger::Warning("Snapshot attrData err: {0}, {1}", a->attrData->MaxHP, b->attrData->MaxHP);
    return Result::SnapshotActorMaxHP;
  }
  if (a->actorId != b->actorId) {
    BLogger::Warning("Snapshot actorId err: {0}, {1}", a->actorId, b->actorId);
    return Result::SnapshotActorId;
  }
  if (a->currPos != b->currPos) {
    BLogger::Warning("Snapshot pos err: {0}, {1}. actorId:{2}", Text(a->currPos), Text(b->currPos), a->actorId);
    return Result::SnapshotPos;
  }
  if (a->currForward != b->currForward) {
    BLogger::Warning("Snapshot forward err: {0}, {1}. actorId:{2}", Text(a->currForward), Text(b->currForward),
                     a->actorId);
    return Result::SnapshotForward;
  }
  if (a->actorEntitySide != b->actorEntitySide) {
    BLogger::Warning("Snapshot actorEntitySide err: {0}, {1}. actorId:{2}", static_cast<int32_t>(a->actorEntitySide),
                     static_cast<int32_t>(b->actorEntitySide), a->actorId);
    return Result::SnapshotActorSide;
  }
  return Result::CheckOK;
}

// Works like the snapshot check, but the dumps list skill ids. Several bullets of one skill show
// up as a repeated number, so 12|12|40| against 12|40| points to one bullet of skill 12 too many
// on the first side.
Result BattleDebugerCheck::CheckBulletMgr(const BulletMgr& a, const BulletMgr& b) {
  const auto& la = a.m_listBullet;
  const auto& lb = b.m_listBullet;
  if (la.size() != lb.size()) {
    BLogger::Warning("listBullet1Cnt {0} vs {1} not match ret:{2}", la.size(), lb.size(),
                     static_cast<int32_t>(Result::BulletCnt));
    auto skill = [](const Bullet& bullet) { return bullet.m_skillId; };
    DumpList("bulletList1:", la, skill);
    DumpList("bulletList2:", lb, skill);
    return Result::BulletCnt;
  }
  for (size_t i = 0; i < la.size(); ++i) {
    Result r = CheckBullet(la[i].get(), lb[i].get());
    if (r != Result::CheckOK) {
      BLogger::Warning("actor {0} vs {1} not match ret:{2}", la[i] ? la[i]->name() : "", lb[i] ? lb[i]->name() : "",
                       static_cast<int32_t>(r));
      return r;
    }
  }
  return Result::CheckOK;
}

// The skill comes first: two bullets of different skills that also stand in different places
// report BulletSkill, not BulletPos. Later messages can then print one skill id for both.
Result BattleDebugerCheck::CheckBullet(const Bullet* a, const Bullet* b) {
  if (!a && !b) return Result::CheckOK;
  if (!a || !b) return Result::BulletIsNull;
  if (a->m_skillId != b->m_skillId) {
    BLogger::Warning("bullet skillId err: {0}, {1}", a->m_skillId, b->m_skillId);
    return Result::BulletSkill;
  }
  if (a->transform->m_position != b->transform->m_position) {
    BLogger::Warning("bullet pos err: {0}, {1}. skillId:{2}", Text(a->transform->m_position),
                     Text(b->transform->m_position), a->m_skillId);
    return Result::BulletPos;
  }
  if (a->transform->m_forward != b->transform->m_forward) {
    BLogger::Warning("bullet forward err: {0}, {1}. skillId:{2}", Text(a->transform->m_forward),
                     Text(b->transform->m_forward), a->m_skillId);
    return Result::BulletForward;
  }
  return Result::CheckOK;
}

// Only the two counts are logged on a mismatch, without a dump of the actors.
Result BattleDebugerCheck::CheckActorMgr(const ActorEntityMgr& a, const ActorEntityMgr& b) {
  const auto& la = a.Actors();
  const auto& lb = b.Actors();
  if (la.size() != lb.size()) {
    BLogger::Warning("actorMgrActorCnt {0} vs {1} not match ret:{2}", la.size(), lb.size(),
                     static_cast<int32_t>(Result::ActorMgrActorCnt));
    return Result::ActorMgrActorCnt;
  }
  for (size_t i = 0; i < la.size(); ++i) {
    Result r = CheckActor(la[i], lb[i]);
    if (r != Result::CheckOK) {
      BLogger::Warning("actor {0} vs {1} not match ret:{2}", la[i] ? la[i]->name() : "", lb[i] ? lb[i]->name() : "",
                       static_cast<int32_t>(r));
      return r;
    }
  }
  return Result::CheckOK;
}

// Identity and life state are compared before any values, so lists that are out of step report
// ActorMgrActorId instead of a misleading HP or position difference. Several tests return without
// logging; the code and the actor names then reach the log through CheckActorMgr.
Result BattleDebugerCheck::CheckActor(const ActorEntity* a, const ActorEntity* b) {
  if (!a && !b) return Result::CheckOK;
  if (!a || !b) return Result::ActorIsNUll;
  if (a->ActorID() != b->ActorID()) return Result::ActorMgrActorId;
  if (a->IsDied() != b->IsDied()) return Result::ActorDieState;
  if (a->IsDestroyed() != b->IsDestroyed()) return Result::ActorDestroyState;
  if (a->Side() != b->Side()) return Result::ActorSide;
  // Both actors are dead here, because differing states have already returned. HP, experience,
  // position and skills of the dead are left out of the comparison.
  if (a->IsDied()) return Result::CheckOK;
  const ActorData& da = a->Data();
  const ActorData& db = b->Data();
  if (da.HP() != db.HP()) return Result::ActorHP;
  if (da.AttrData().MaxHP != db.AttrData().MaxHP) {
    BLogger::Warning("hp: {0}, {1}", da.AttrData().MaxHP, db.AttrData().MaxHP);
    return Result::ActorMaxHP;
  }
  if (da.MP() != db.MP()) return Result::ActorMP;
  if (da.Exp() != db.Exp()) return Result::ActorExp;
  if (da.ExpLevel() != db.ExpLevel()) return Result::ActorExpLevel;
  if (a->transform->m_position != b->transform->m_position) {
    BLogger::Warning("pos: {0}, {1}", Text(a->transform->m_position), Text(b->transform->m_position));
    return Result::ActorPos;
  }
  if (a->transform->m_forward != b->transform->m_forward) {
    BLogger::Warning("forward: {0}, {1}", Text(a->transform->m_forward), Text(b->transform->m_forward));
    return Result::ActorForward;
  }
  // Learned skills come last, so a skill difference is reported only for actors whose other
  // compared values all match.
  return CheckRandomSkills(*a, *b);
}

// The second list is walked by the first one's positions; a shorter second list counts as a missing player.
Result BattleDebugerCheck::CheckPlayerActor(const ActorEntityMgr& a, const ActorEntityMgr& b) {
  for (size_t i = 0; i < a.m_listPlayer.size(); ++i) {
    const PlayerEntity* pa = a.m_listPlayer[i];
    // With three players against two, i = 2 finds no partner, pb becomes null and the result is
    // ActorMgrActorCnt.
    const PlayerEntity* pb = i < b.m_listPlayer.size() ? b.m_listPlayer[i] : nullptr;
    if (!pa || !pb) {
      BLogger::Warning("player is null");
      return Result::ActorMgrActorCnt;
    }
    // CheckActor does not look at these running totals. A difference here can thus reveal that the
    // battles parted in an earlier frame, even if the actors' present state matches again.
    if (pa->m_killMonsterNumber != pb->m_killMonsterNumber) {
      BLogger::Warning("player kill monster err: {0}, {1}. actorId:{2}", pa->m_killMonsterNumber,
                       pb->m_killMonsterNumber, pa->ActorID());
      return Result::PlayerKillMonster;
    }
    if (pa->RealTotalDamage() != pb->RealTotalDamage()) {
      BLogger::Warning("player RealTotalDamage err: {0}, {1}. actorId:{2}", pa->RealTotalDamage(),
                       pb->RealTotalDamage(), pa->ActorID());
      return Result::PlayerDamage;
    }
    if (pa->RealTotalDamageCnt != pb->RealTotalDamageCnt) {
      BLogger::Warning("player RealTotalDamageCnt err: {0}, {1}. actorId:{2}", pa->RealTotalDamageCnt,
                       pb->RealTotalDamageCnt, pa->ActorID());
      return Result::PlayerDamageCnt;
    }
  }
  return Result::CheckOK;
}

}  // namespace BattleCore
