/*
 * Creates, steps, finds and destroys actors. One map owns each living actor, while the id map, the
 * creation list, the side lists and the player list hold raw pointers that creation fills and
 * destruction removes. Death comes from the state machine: entering Die calls OnActorDied, which
 * queues non-players until CheckDiedActors finds their wait over. Destroyed actors move to a
 * holding list that the next FixedUpdate empties. Searches for near actors use grid rings, the
 * side lists or a camera's box.
 */
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/grid/ActorPhysics.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ShadowPlayerEntity.h"
#include "BattleCore/actors/kinds/NpcEntity.h"
#include "BattleCore/actors/kinds/PetEntity.h"
#include "BattleCore/actors/kinds/SummonPetEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/camera/BattleCameraMgr.h"
#include "BattleCore/kernel/grid/GridActorResult.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"
#include "BattleCore/kernel/grid/LevelMapGridLinkMgr.h"

namespace BattleCore {

namespace {
// Shifts the later entries down instead of swapping in the last one, because stepping and the side
// queries depend on the list order. An actor that is not in the list changes nothing.
void EraseKeepOrder(ActorList& list, const ActorEntity* actor) {
  auto it = std::find(list.begin(), list.end(), actor);
  if (it != list.end()) list.erase(it);
}
}  // namespace

ActorEntityMgr::ActorEntityMgr() = default;
ActorEntityMgr::~ActorEntityMgr() = default;

bool ActorEntityMgr::OnInit() {
  // Must exist before the first grid search, which gives no result without it.
  m_listActorResult = std::make_unique<GridListCollectActorResult>();
  m_physics = std::make_unique<ActorPhysics>(*this);
  return true;
}

std::unique_ptr<ActorEntity> ActorEntityMgr::MakeKind(ActorEntityType type) {
  BattleContext& context = Context();
  switch (type) {
    case ActorEntityType::eGamePlayer:
      return std::make_unique<PlayerEntity>(context);
    case ActorEntityType::eMonster:
      return std::make_unique<MonsterEntity>(context);
    case ActorEntityType::eShadowPlayer:
      return std::make_unique<ShadowPlayerEntity>(context);
    case ActorEntityType::ePet:
      return std::make_unique<PetEntity>(context);
    case ActorEntityType::eSummonPet:
      return std::make_unique<SummonPetEntity>(context);
    case ActorEntityType::eNpc:
    case ActorEntityType::eShenJi:
      return std::make_unique<NpcEntity>(context);
    default:
      return nullptr;
  }
}

// Takes ownership of the create data and returns null when the type has no class or the actor's
// own Create fails. The returned pointer is still owned by the manager.
ActorEntity* ActorEntityMgr::CreateActorEntity(std::unique_ptr<ActorEntityCreateData> createData, bool isStartActor) {
  // An id is used up even when no actor is made for it: the first actor of a battle gets 2.
  const uint32_t actorId = ++m_nextActorId;
  auto made = MakeKind(createData->m_actorType);
  if (!made) {
    ActorEntityCreateData::Free(Context(), std::move(createData));
    return nullptr;
  }
  ActorEntity* actor = made.get();
  // The side must be set before the actor is listed, since the side list is picked from
  // actor->Side() below.
  actor->SetBaseData(actorId, createData->m_side);
  m_owned.emplace(actor, std::move(made));
  m_actorPool[actorId] = actor;
  m_listActor.push_back(actor);
  // A side outside the slots gets no side list; a negative value turns into a huge index in the
  // cast and fails the same test. Such an actor is still stepped and found by id, but the side
  // searches miss it.
  if (const auto side = static_cast<size_t>(actor->Side()); side < m_listSide.size()) m_listSide[side].push_back(actor);
  if (createData->m_actorType == ActorEntityType::eGamePlayer)
    m_listPlayer.push_back(static_cast<PlayerEntity*>(actor));
  actor->SetIsStartActor(isStartActor);
  // The actor is registered before Create runs, so code called from there can already find it by
  // id or side. A failure is undone by DestroyActor, so destroy listeners can hear of an actor
  // whose creation was not announced.
  if (!actor->Create(std::move(createData))) {
    DestroyActor(*actor);
    return nullptr;
  }
  OnActorCreate.Invoke(actor);
  return actor;
}

// Returns false for an actor already destroyed, so a second call neither notifies listeners nor
// touches the lists again.
bool ActorEntityMgr::DestroyActor(ActorEntity& actor) {
  if (actor.IsDestroyed()) return false;
  if (const auto side = static_cast<size_t>(actor.Side()); side < m_listSide.size())
    EraseKeepOrder(m_listSide[side], &actor);
  // Listeners run when the actor has left its side list but is still in the id map and the
  // creation list: GetActorById finds it, a side query does not. It is also not yet destroyed, so
  // its data can still be read.
  OnActorDestory.Invoke(&actor);
  actor.Destroy();
  m_actorPool.erase(actor.ActorID());
  EraseKeepOrder(m_listActor, &actor);
  // Compares addresses, so for a non-player nothing matches and the list stays as it is.
  std::erase(m_listPlayer, &actor);
  if (auto owned = m_owned.find(&actor); owned != m_owned.end()) {
    // Moved out before the entry is erased; erasing first would free the actor while callers may
    // still hold a reference to it.
    m_released.push_back(std::move(owned->second));
    m_owned.erase(owned);
  }
  return true;
}

void ActorEntityMgr::FixedUpdate() {
  // Comes before the step, so an actor destroyed during this frame's step or death check lives
  // until the next call. Raw pointers to actors destroyed earlier must not be used after this
  // line.
  FreeReleased();
  // Stepping before the death check lets an actor that dies in this step be queued, and also
  // removed if its wait is already over, within the same frame.
  StepActors(false);
  CheckDiedActors();
}

void ActorEntityMgr::JobUpdate() { StepActors(true); }

// Players every frame with the frame time; the others every second frame with twice the frame time, the even ids
// on odd frames and the odd ids on even frames. A non-player's events wait for its unstepped frame.
void ActorEntityMgr::StepActors(bool job) {
  const uint32_t frameId = OwnBattle().CurrFrameId();
  const FP deltaTime = Context().deltaTime;
  // By index, reading the length anew: actors created during the walk are stepped in the same frame.
  for (size_t i = 0; i < m_listActor.size(); ++i) {
    ActorEntity* actor = m_listActor[i];
    if (actor->ActorType() == ActorEntityType::eGamePlayer) {
      if (job) {
        actor->CallJobUpdate(deltaTime);
      } else {
        actor->CallFixedUpdate(deltaTime);
        actor->FlushVisualEvent();
      }
      continue;
    }
    // Equal parity means this is the actor's resting frame. On frame 7 the ids 3 and 5 flush their
    // events while 2 and 4 step; on frame 8 they swap. With a frame time of 0.05, a step covers
    // 0.1, so over two frames an actor advances as far as a player does.
    if ((actor->ActorID() & 1u) == (frameId & 1u)) {
      // The job pass leaves the events alone, so they are flushed once per resting frame, by the
      // fixed pass.
      if (!job) actor->FlushVisualEvent();
      continue;
    }
    if (job) {
      actor->CallJobUpdate(deltaTime * FP::Two);
    } else {
      actor->CallFixedUpdate(deltaTime * FP::Two);
    }
  }
}

void ActorEntityMgr::CheckDiedActors() {
  const FP now = Context().time;
  for (size_t i = 0; i < m_listDiedActor.size();) {
    ActorEntity* actor = m_listDiedActor[i];
    // An actor can be destroyed by another path while it waits here, so its entry is dropped
    // without destroying it again. The index stays put after an erase because the next entry
    // slides into its place.
    if (actor->IsDestroyed()) {
      m_listDiedActor.erase(m_listDiedActor.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (actor->m_waitDestroyTime <= now) {
      // Taken off the list before DestroyActor, whose listeners may change this list and so make
      // the index point at another actor. An actor that died at time 10 with a destroy time of 3
      // goes at the first check at 13 or later.
      m_listDiedActor.erase(m_listDiedActor.begin() + static_cast<std::ptrdiff_t>(i));
      DestroyActor(*actor);
    } else {
      ++i;
    }
  }
}

void ActorEntityMgr::FreeReleased() { m_released.clear(); }

void ActorEntityMgr::OnDestroy() {
  // Each actor is destroyed while the lists are still filled, so its teardown can still look up
  // others. This calls Destroy directly, so OnActorDestory listeners are not told.
  for (size_t i = 0; i < m_listActor.size(); ++i) m_listActor[i]->Destroy();
  m_listActor.clear();
  m_actorPool.clear();
  m_listPlayer.clear();
  m_listDiedActor.clear();
  for (auto& list : m_listSide) list.clear();
  m_listResult.Clear();
  // Frees the actors, after the lists of raw pointers to them have been emptied.
  m_owned.clear();
  m_released.clear();
  m_listActorResult.reset();
  if (m_physics) m_physics->Destroy();
  m_physics.reset();
}

// Called by the Die state on entry. Players are not queued, so they stay in the battle and can be
// revived at any later time. The search keeps an actor from being queued twice.
void ActorEntityMgr::OnActorDied(ActorEntity& actor) {
  if (actor.ActorType() != ActorEntityType::eGamePlayer &&
      std::find(m_listDiedActor.begin(), m_listDiedActor.end(), &actor) == m_listDiedActor.end())
    m_listDiedActor.push_back(&actor);
  // Runs before the listeners, so they see the actor after its own death handling.
  actor.Die();
  OnActorDieAction.Invoke(&actor);
}

void ActorEntityMgr::OnActorRelive(ActorEntity& actor) {
  actor.Relive();
  // Without this the revived actor would be destroyed soon after: leaving Die sets its wait time
  // to zero, which CheckDiedActors takes as over.
  EraseKeepOrder(m_listDiedActor, &actor);
}

void ActorEntityMgr::OnActorKill(ActorEntity* killer, ActorEntity* victim, const ActorList* assists) {
  OnActorKillAction.Invoke(killer, victim, assists);
}

ActorEntity* ActorEntityMgr::GetActorById(uint32_t actorId) const {
  auto it = m_actorPool.find(actorId);
  return it == m_actorPool.end() ? nullptr : it->second;
}

const ActorList* ActorEntityMgr::GetAllActorsBySide(ActorEntitySide side) const {
  const auto index = static_cast<size_t>(side);
  return index < m_listSide.size() ? &m_listSide[index] : nullptr;
}

void ActorEntityMgr::GetAllActorsBySide(const ActorEntitySideFilter& side, ActorList& list) const {
  // The old content is dropped. Actors come grouped by side slot, and creation order holds within
  // a side but not across sides.
  list.clear();
  for (size_t i = 0; i < m_listSide.size(); ++i)
    if (side.IsMatch(static_cast<ActorEntitySide>(i)))
      list.insert(list.end(), m_listSide[i].begin(), m_listSide[i].end());
}

void ActorEntityMgr::GetAllActorsBySide(const ActorEntitySideFilter& side, FMultiList<ActorEntity*>& list) const {
  list.Clear();
  for (size_t i = 0; i < m_listSide.size(); ++i)
    if (side.IsMatch(static_cast<ActorEntitySide>(i))) list.AddList(&m_listSide[i]);
}

PlayerEntity* ActorEntityMgr::FindPlayerEntityByRoleId(uint64_t roleId) const {
  for (PlayerEntity* player : m_listPlayer)
    if (player->m_roleId == roleId) return player;
  // An unknown role id is logged and gives null, so callers must check the result.
  BLogger::Warning("FindPlayerEntityByRoleId failed: {0}, current player count:{1}", roleId, m_listPlayer.size());
  return nullptr;
}

// A best distance of 0 counts as none found yet, so a later living player replaces one found at distance 0.
PlayerEntity* ActorEntityMgr::ClosePlayer(const ActorEntity& ownActor, const ActorEntity* ignorePlayer) const {
  PlayerEntity* best = nullptr;
  FP bestDistance = FP::Zero;
  for (PlayerEntity* player : m_listPlayer) {
    if (ActorEntityHelper::IsDied(player)) continue;
    if (ignorePlayer != nullptr && player->ActorID() == ignorePlayer->ActorID()) continue;
    // Squared distances order the players just as real ones do, without a root.
    const FP distance = TSVector::DistanceSquare(player->Position(), ownActor.Position());
    if (bestDistance == FP::Zero || distance < bestDistance) {
      best = player;
      bestDistance = distance;
    }
  }
  return best;
}

std::optional<ActorList> ActorEntityMgr::FindNearActor(const TSVector& centerPos, const ActorEntitySideFilter& side,
                                                       FP distance, int32_t targetNum, const ActorEntity* ignoreActor,
                                                       bool forSkillTarget) {
  // A distance of -1 stands for no limit, which rings of cells cannot express, so the side lists
  // are walked instead. They also serve the skill editor.
  if (Context().IsSkillEditor || distance == FP::NegativeOne)
    return FindNearActorBySide(centerPos, side, distance, targetNum, ignoreActor, forSkillTarget);
  return FindNearActorByGrid(centerPos, side, distance, targetNum, forSkillTarget);
}

// Rings of cells around the centre, one more each time, until enough actors are found; the rings decide, not the
// distance itself.
std::optional<ActorList> ActorEntityMgr::FindNearActorByGrid(const TSVector& centerPos,
                                                             const ActorEntitySideFilter& side, FP distance,
                                                             int32_t targetNum, bool forSkillTarget) {
  BattleContext& context = Context();
  // No result is also what an empty search gives below, whereas the search by side returns an
  // empty list.
  if (!context.levelMapGrid2dMgr || !context.levelMapGridLinkMgr || !m_listActorResult) return std::nullopt;
  const TSVector2 cell = context.levelMapGrid2dMgr->gridSize();
  // Counted in cell widths along x: a distance of 6 with cells 2 wide gives three rings.
  const int32_t rings = (distance / cell.x).AsInt();
  GridListCollectActorResult& result = *m_listActorResult;
  // The collector is a member shared by grid searches, so its side filter and target flag are set
  // anew before cells are visited.
  result.Clear(side);
  result.ForSkillTarget = forSkillTarget;
  const TSVector2 centre(centerPos.x, centerPos.z);
  // Each ring skips the cells the last one covered: they were searched with the same filter and add nothing.
  std::optional<std::pair<GridCell, GridCell>> covered;
  const int32_t searched = context.IsSkillEditor ? 0 : rings;  // the skill editor's grid holds no actors
  // The count is tested between rings, so a ring is collected whole. With a target of 3, a first
  // ring finding 2 and a second bringing the total to 6, the search stops there and the nearest 3
  // of the 6 are returned after the sort.
  for (int32_t i = 1; i <= searched && static_cast<int32_t>(result.ListActor.size()) < targetNum; ++i)
    covered =
        context.levelMapGrid2dMgr->GetNeighbourActorRing(centre, cell * FP(i), covered ? &*covered : nullptr, result);
  SortActorEntityByFindNearest(result.ListActor, centerPos);
  if (result.ListActor.empty()) return std::nullopt;
  const size_t count = std::min(result.ListActor.size(), static_cast<size_t>(std::max(targetNum, 0)));
  return ActorList(result.ListActor.begin(), result.ListActor.begin() + static_cast<std::ptrdiff_t>(count));
}

ActorList ActorEntityMgr::FindNearActorBySide(const TSVector& centerPos, const ActorEntitySideFilter& side, FP distance,
                                              int32_t targetNum, const ActorEntity* ignoreActor, bool forSkillTarget) {
  GetAllActorsBySide(side, m_listResult);
  // Squared to match DistanceSquare: 5 becomes 25, and an actor exactly 5 away is left out. A
  // negative distance is kept as it is, since squaring -1 would turn "no limit" into a limit of 1.
  if (distance >= FP::Zero) distance = distance * distance;
  ActorList found;
  while (m_listResult.MoveNext()) {
    ActorEntity* actor = m_listResult.Current();
    if (ActorEquals(actor, ignoreActor)) continue;
    if (forSkillTarget && !ActorEntityHelper::CanBeSelectAsTarget(actor)) continue;
    // Zero counts as no limit too, just like a negative distance.
    if (distance <= FP::Zero || TSVector::DistanceSquare(centerPos, actor->Position()) < distance)
      found.push_back(actor);
  }
  m_listResult.Clear();
  SortActorEntityByFindNearest(found, centerPos);
  // Cut after sorting, so the nearest remain; a negative targetNum keeps them all.
  if (targetNum >= 0 && found.size() > static_cast<size_t>(targetNum)) found.resize(static_cast<size_t>(targetNum));
  return found;
}

std::optional<ActorList> ActorEntityMgr::FindNearActorByScreen(const ActorEntity* castActor,
                                                               const ActorEntitySideFilter& side, int32_t targetNum) {
  if (Context().IsSkillEditor && castActor != nullptr)
    return FindNearActorBySide(castActor->Position(), side, FP::NegativeOne, targetNum, nullptr, true);
  if (IsNoneActor(castActor)) return std::nullopt;
  // The camera is looked up by the caster's id; a caster without one gets no result rather than an
  // empty list.
  BattleCameraMgr* cameras = Context().battle ? Context().battle->CameraMgr : nullptr;
  BattleCameraEntity* camera = cameras ? cameras->GetBattleCameraEntity(castActor->ActorID()) : nullptr;
  if (camera == nullptr) return std::nullopt;
  ActorList found;
  // Not sorted by distance: the first targetNum matches in side-slot order, then creation order,
  // are taken.
  for (size_t i = 0; i < m_listSide.size() && static_cast<int32_t>(found.size()) < targetNum; ++i) {
    if (!side.IsMatch(static_cast<ActorEntitySide>(i))) continue;
    for (ActorEntity* actor : m_listSide[i]) {
      if (static_cast<int32_t>(found.size()) >= targetNum) break;
      if (ActorEntityHelper::CanBeSelectAsTarget(actor) && camera->CheckPosInBox(actor->Position(), false))
        found.push_back(actor);
    }
  }
  return found;
}

// Nearer first; equal distances by ActorID. The order is total, so the sort's stability does not matter.
void ActorEntityMgr::SortActorEntityByFindNearest(ActorList& list, const TSVector& centerPos) {
  m_tempPos = centerPos;
  std::sort(list.begin(), list.end(), [this](const ActorEntity* a, const ActorEntity* b) {
    const FP da = TSVector::DistanceSquare(a->Position(), m_tempPos);
    const FP db = TSVector::DistanceSquare(b->Position(), m_tempPos);
    if (da == db) return a->ActorID() < b->ActorID();
    return da < db;
  });
}

// Moves players back to their birth position and runs the callback after each one moved, so two
// players mean two calls. Players without create data are skipped.
void ActorEntityMgr::ResetPlayerPos(const lumo::Callback<void()>& callback) {
  for (PlayerEntity* player : m_listPlayer) {
    if (player->IsDestroyed() || player->CreateData() == nullptr) continue;
    player->SetPosition(player->CreateData()->m_bornPos);
    callback();
  }
}

void ActorEntityMgr::ResetPetPos() {
  for (PlayerEntity* player : m_listPlayer) {
    auto* pets = player->GetCmpt<PetMgrCmpt>();
    if (player->IsDestroyed() || !pets) continue;
    // A pet handle may no longer lead to a pet, so it is resolved and tested before use.
    for (const auto& pet : pets->Pets())
      if (PetEntity* alive = pet.Get(); alive && alive->CreateData()) alive->StandBeside(*player);
  }
}

}  // namespace BattleCore
