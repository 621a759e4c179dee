/*
 * Counts, per actor id, how many users want a record of that actor, and copies the actor's side,
 * place and attributes into a pooled record when a counted actor is destroyed. NeedActorSnapshot
 * raises the count, CheckNeedActorSnapshotByDestroy takes the copy, and DestroyActorSnapshot
 * lowers the count and gives the record back. The map owns the records while the list holds raw
 * pointers to them in creation order, so both must change together.
 */
#include "BattleCore/actors/ActorSnapshotMgr.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/BattleContext.h"

namespace BattleCore {

void ActorSnapshot::Bind(BattleContext& context) { attrData = context.Pools().Pool<ActorAttrData>().Alloc(); }

void ActorSnapshot::Release(BattleContext& context) { context.Pools().Pool<ActorAttrData>().Free(std::move(attrData)); }

void ActorSnapshot::InitFromPool() {
  actorId = 0;
  actorEntitySide = ActorEntitySide::SideNone;
  currPos = TSVector::zero;
  currForward = TSVector::zero;
}

// The id set here must equal the record's key in m_dicSnapshotData, because OnDestroy finds the
// owning map entry through it.
void ActorSnapshot::Init(const ActorEntity& actor) {
  if (IsNoneActor(&actor)) return;
  actorId = actor.ActorID();
  SetSnapshotData(actor);
}

void ActorSnapshot::SetSnapshotData(const ActorEntity& actor) {
  if (IsNoneActor(&actor)) return;
  currPos = actor.Position();
  currForward = actor.Forward();
  actorEntitySide = actor.Side();
  if (attrData) attrData->Set(actor.Data().AttrData());
}

void ActorSnapshotMgr::NeedActorSnapshot(uint32_t actorId) { ++m_dicIndexSnapshotNum[actorId]; }

// After two NeedActorSnapshot calls the first call here leaves the count at 1 and returns; the
// second reaches 0 and frees. If the actor is still alive then, no record exists and only the
// count is erased.
void ActorSnapshotMgr::DestroyActorSnapshot(uint32_t actorId) {
  auto count = m_dicIndexSnapshotNum.find(actorId);
  if (count == m_dicIndexSnapshotNum.end()) return;
  if (--count->second > 0) return;
  m_dicIndexSnapshotNum.erase(count);
  auto data = m_dicSnapshotData.find(actorId);
  if (data == m_dicSnapshotData.end()) return;
  std::unique_ptr<ActorSnapshot> snapshot = std::move(data->second);
  m_dicSnapshotData.erase(data);
  std::erase(m_actorSnapshotList, snapshot.get());
  Free(std::move(snapshot));
}

void ActorSnapshotMgr::CheckNeedActorSnapshotByDestroy(const ActorEntity* actor) {
  if (IsNoneActor(actor) || !m_dicIndexSnapshotNum.contains(actor->ActorID())) return;
  CreateActorSnapshot(*actor);
}

void ActorSnapshotMgr::CreateActorSnapshot(const ActorEntity& actor) {
  if (m_dicSnapshotData.contains(actor.ActorID())) return;
  auto snapshot = Context().Pools().Pool<ActorSnapshot>().Alloc();
  snapshot->Bind(Context());
  ActorSnapshot* taken = snapshot.get();
  m_dicSnapshotData.emplace(actor.ActorID(), std::move(snapshot));
  taken->Init(actor);
  m_actorSnapshotList.push_back(taken);
}

const ActorSnapshot* ActorSnapshotMgr::GetActorSnapshot(uint32_t actorId) const {
  auto it = m_dicSnapshotData.find(actorId);
  return it == m_dicSnapshotData.end() ? nullptr : it->second.get();
}

void ActorSnapshotMgr::Free(std::unique_ptr<ActorSnapshot> snapshot) {
  // The attribute record goes back to its own pool first, while the snapshot still owns it.
  snapshot->Release(Context());
  Context().Pools().Pool<ActorSnapshot>().Free(std::move(snapshot));
}

void ActorSnapshotMgr::OnDestroy() {
  // In the order taken, so the pools' stacks come out the same in every run.
  for (ActorSnapshot* snapshot : m_actorSnapshotList) Free(std::move(m_dicSnapshotData[snapshot->actorId]));
  m_actorSnapshotList.clear();
  m_dicIndexSnapshotNum.clear();
  m_dicSnapshotData.clear();
}

}  // namespace BattleCore
