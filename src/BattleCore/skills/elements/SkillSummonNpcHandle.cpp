/*
 * Spawns monsters around a centre: each point is drawn inside a circle, pulled back from walls by
 * a circle cast and used as the birth position. SummonNpc is static and takes its inputs as
 * arguments, so it needs no handle. Monsters of one call share a side and one aim, which is looked
 * up once before the loop.
 */
#include "BattleCore/skills/elements/SkillSummonNpcHandle.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/grid/ActorEntityLayer.h"
#include "BattleCore/kernel/grid/PhyWorld.h"

namespace BattleCore {

namespace {

// Space left between the wall contact found by the cast and the spawn point.
const FP kWallGap = FP::EN1 * 3;

}  // namespace

void SkillSummonNpcHandle::OnStart(SkillPlayData& play, SkillTriggleEvent eventType) {
  ActorEntity* caster = CasterActor();
  if (!caster) return;
  const SkillElemSummonNpc& elem = ElemData();
  SummonNpc(Context(), elem.m_npcResID, elem.m_summonNpcCount, elem.m_range, caster->Position(), caster->Side());
}

// Returns the first eGamePlayer on the enemy side, or null, in which case the monsters are given a
// null target.
ActorEntity* SkillSummonNpcHandle::SummonAim(BattleContext& context, ActorEntitySide side) {
  const ActorEntitySideFilter enemy = ActorEntityHelper::GetEnemySide(side);
  if (enemy.IsMatch(ActorEntitySide::SideDef)) return nullptr;
  // The list is shared by all calls on a thread to reuse its storage. It is cleared before and
  // after use so that no actor pointers linger in it.
  static thread_local FMultiList<ActorEntity*> m_listResult;
  m_listResult.Clear();
  context.actorMgr->GetAllActorsBySide(enemy, m_listResult);
  ActorEntity* aim = nullptr;
  while (m_listResult.MoveNext()) {
    ActorEntity* actor = m_listResult.Current();
    if (actor && actor->ActorType() == ActorEntityType::eGamePlayer) {
      aim = actor;
      break;
    }
  }
  m_listResult.Clear();
  return aim;
}

// Without a world it reports no hit, so spawn points stay unclamped.
bool SkillSummonNpcHandle::CastActorPosition(BattleContext& context, const TSVector& position, FP radius,
                                             const TSVector& dir, FP& distance, FP maxDistance, int32_t layerMask) {
  return context.world && context.world->CircleCastQuick(position, radius, dir, distance, maxDistance, layerMask, 0);
}

TSVector SkillSummonNpcHandle::ClampToWalls(BattleContext& context, const TSVector& centre, TSVector candidate,
                                            FP walkRadius) {
  const TSVector d = candidate - centre;
  const FP len = d.Magnitude();
  // Too short to give a direction; dividing by this length could fail.
  if (len < FP::EN4) return centre;
  const TSVector dir = d / len;
  FP hit;
  // Casting with the walk radius keeps the whole body clear, not just its middle. A hit at 2
  // places the monster at 1.7; a hit at 0.2 would give -0.1 and is raised to 0, the centre,
  // instead of landing behind it.
  if (CastActorPosition(context, centre, walkRadius, dir, hit, len, ActorEntityLayer::GetAllSceneColliderLayerMask()))
    candidate = centre + dir * FP::Max(FP::Zero, hit - kWallGap);
  return candidate;
}

void SkillSummonNpcHandle::SummonNpc(BattleContext& context, uint32_t monsterId, int32_t count, FP range,
                                     const TSVector& centre, ActorEntitySide side) {
  ActorEntity* aim = SummonAim(context, side);
  for (int32_t i = 0; i < count; ++i) {
    // Drawn before the config lookups, so a monster without a config uses up the same random
    // numbers as one that spawns.
    const TSVector2 v = context.random.RandomInsideCircle(range);
    TSVector pos(centre.x + v.x, centre.y, centre.z + v.y);
    const MonsterCfg* monster = MonsterCfgMgr::Instance().GetMonsterCfg(monsterId);
    if (!monster) continue;
    const ModelConfig* model = ModelConfigMgr::Instance().GetModelConfig(monster->ModelID);
    if (!model) continue;
    pos = ClampToWalls(context, centre, pos, model->WalkRadius);
    auto data = ActorEntityCreateData::CreateMonsterCreateData(context, monsterId, side);
    data->SetBornPos(pos, TSVector(FP::Zero, FP::Zero, FP::One));
    ActorEntity* actor = context.actorMgr->CreateActorEntity(std::move(data), false);
    if (!actor) continue;
    actor->transform->SetScale(monster->ModelScale);
    actor->SetTarget(aim);
  }
}

}  // namespace BattleCore
