/*
 * Creates the actor object for a battle entity, keeps it findable while it lives and lets it go in
 * two steps. CreateActor picks the class from the entity type, registers the actor, runs its
 * Create and then tells the listeners. DestroyActor takes it out of the tables and parks it, and
 * the next OnUpdate frees it. The lookups return plain pointers that own nothing. The frame
 * updates also drive the component, name plate and bind point pools.
 */
#include "GameLogic/combat/battle/actor/ActorManager.h"

#include <algorithm>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "Engine/input/Input.h"
#include "GameBase/physics/ZPhysics.h"
#include "GameBase/view/ActorViewAgents.h"
#include "GameLogic/combat/battle/actor/ActorCmpt.h"
#include "GameLogic/combat/battle/actor/GameActorKinds.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"

namespace LumoGame {

namespace {

// An id for ParamConfigMgr, not a height.
constexpr int32_t kGroundHeight = 101;

// Gives 0 for an entity that is not a player or has no build data.
uint64_t RoleIdOf(const BattleCore::ActorEntity* entity) {
  auto* player = dynamic_cast<const BattleCore::PlayerEntity*>(entity);
  const auto* build = player ? player->Build() : nullptr;
  return build ? build->roleId : 0;
}

bool IsRealMonster(const BattleCore::ActorEntity* entity) {
  auto* monster = dynamic_cast<const BattleCore::MonsterEntity*>(entity);
  return monster && monster->IsRealMonster();
}

}  // namespace

// The height is stored twice, here and in ZMoveUtil, so both have to be changed together.
bool ActorManager::OnInit() {
  m_groundHeight = ParamConfigMgr::Instance().GetFloatParam(kGroundHeight);
  ZMoveUtil::GroundHeight = m_groundHeight;
  return true;
}

// Parked actors are freed before the components run, so an actor destroyed during this update
// lasts until the next one.
void ActorManager::OnUpdate() {
  ReleaseDestroyed();
  ActorCmptPool::Instance().Update();
}

void ActorManager::OnLateUpdate() {
  // Name plates follow the camera first, then bind points follow their mounts.
  ActorNameAgentPool::LateUpdate();
  ActorBindTransformPool::LateLoop();
}

// A type without a case gives null, which CreateActor passes on as a failed creation.
std::unique_ptr<GameActor> ActorManager::NewActor(int32_t typeId) {
  switch (static_cast<BattleCore::EntityTypeDefine>(typeId)) {
    case BattleCore::EntityTypeDefine::EntityHero:
      return std::make_unique<GamePlayer>();
    case BattleCore::EntityTypeDefine::EntityMonster:
      return std::make_unique<GameMonster>();
    case BattleCore::EntityTypeDefine::EntityPet:
      return std::make_unique<GamePet>();
    case BattleCore::EntityTypeDefine::EntityShadowPlayer:
      return std::make_unique<GameShadowPlayer>();
    case BattleCore::EntityTypeDefine::EntitySummonPet:
      return std::make_unique<GameSummonPet>();
    case BattleCore::EntityTypeDefine::EntityNpc:
      return std::make_unique<GameNpc>();
    default:
      return nullptr;
  }
}

// Registration comes before Create, so code running inside Create can already find the actor by
// id. It also allows the cleanup of a failed Create, as DestroyActor refuses an actor that is not
// in m_owned.
GameActor* ActorManager::CreateActor(int32_t typeId, BattleCore::Entity& entity) {
  auto* actorEntity = entity.AsActor();
  std::unique_ptr<GameActor> made = NewActor(typeId);
  if (!made || !actorEntity) return nullptr;
  GameActor* actor = made.get();
  actor->SetActorID(actorEntity->ActorID());
  auto previous = m_dictAllActor.find(actor->ActorID());
  ZLogger::EditorAssert(previous == m_dictAllActor.end(), "actor id {0} is registered already", actor->ActorID());
  GameActor* replaced = previous == m_dictAllActor.end() ? nullptr : previous->second;
  m_owned[actor] = std::move(made);
  m_dictAllActor[actor->ActorID()] = actor;
  if (typeId == static_cast<int32_t>(BattleCore::EntityTypeDefine::EntityHero))
    m_dictRoleIDActor[RoleIdOf(actorEntity)] = actor;
  // Only real monsters enter the list, which is what GetCurMonsterCount counts.
  if (typeId == static_cast<int32_t>(BattleCore::EntityTypeDefine::EntityMonster) && IsRealMonster(actorEntity))
    m_monsters.push_back(actor);
  if (!actor->Create(*actorEntity)) {
    // If A holds id 7 and B fails to be created with the same id, Forget removes the entry
    // pointing at B and the next step points 7 at A again.
    DestroyActor(actor);
    // A failed actor takes nothing from the actor it would have replaced.
    if (replaced) m_dictAllActor[replaced->ActorID()] = replaced;
    return nullptr;
  }
  // Set before the listeners run, so CtrlActor already answers inside them.
  if (actor->IsCtrlActor()) m_ctrlActor = actor;
  // The loop runs over a copy, so a listener may add or remove listeners; the change counts from
  // the next event.
  for (auto& listener : std::vector(OnActorCreate)) listener(actor);
  return actor;
}

// The id entry is erased only if it still points at this actor, so an older actor does not take
// away the entry of a newer one with the same id.
void ActorManager::Forget(GameActor& actor) {
  auto id = m_dictAllActor.find(actor.ActorID());
  if (id != m_dictAllActor.end() && id->second == &actor) m_dictAllActor.erase(id);
  auto owned = m_owned.find(&actor);
  if (owned == m_owned.end()) return;
  // Kept until the next frame: a dispatch or timer list running now may still hold the actor or its components.
  m_destroyed.push_back(std::move(owned->second));
  m_owned.erase(owned);
}

// Returns false for an actor this manager does not own, which includes one already destroyed,
// since Forget takes it out of m_owned.
bool ActorManager::DestroyActor(GameActor* actor) {
  if (GameActor::IsNull(actor) || !m_owned.contains(actor)) return false;
  if (m_ctrlActor == actor) m_ctrlActor = nullptr;
  if (auto* player = dynamic_cast<GamePlayer*>(actor)) {
    auto role = m_dictRoleIDActor.find(player->RoleId());
    if (role != m_dictRoleIDActor.end() && role->second == actor) m_dictRoleIDActor.erase(role);
  }
  if (dynamic_cast<GameMonster*>(actor)) {
    std::erase(m_monsters, actor);
    // The boss listeners come before Destroy, so they see the boss before its teardown.
    if (actor->IsBoss()) {
      for (auto& listener : std::vector(OnBossActorDie)) listener(actor);
      if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnBossActorDie();
    }
  }
  actor->Destroy();
  // Forget comes last, so the actor is still owned while these listeners run, although Destroy is
  // already done.
  for (auto& listener : std::vector(OnActorDestory)) listener(actor);
  Forget(*actor);
  return true;
}

void ActorManager::ReleaseDestroyed() { m_destroyed.clear(); }

GameActor* ActorManager::GetActorByID(uint32_t actorId) const {
  auto it = m_dictAllActor.find(actorId);
  return it == m_dictAllActor.end() ? nullptr : it->second;
}

// The entity carries its own link to the actor, so no table is searched. A visual that is null or
// of another class gives null.
GameActor* ActorManager::GetActorByEntity(const BattleCore::Entity* entity) const {
  if (!entity) return nullptr;
  return dynamic_cast<GameActor*>(entity->visual);
}

GameActor* ActorManager::GetActorByRoleID(uint64_t roleId) const {
  auto it = m_dictRoleIDActor.find(roleId);
  return it == m_dictRoleIDActor.end() ? nullptr : it->second;
}

// A snapshot in no fixed order, so the caller may create or destroy actors while looping. An actor
// whose id was taken over by a later one is missing here but still counts in ActorCount.
std::vector<GameActor*> ActorManager::GetAllActor() const {
  std::vector<GameActor*> all;
  all.reserve(m_dictAllActor.size());
  for (const auto& [id, actor] : m_dictAllActor) all.push_back(actor);
  return all;
}

// With 5 real monsters, 2 of them owned by the controlled actor, this returns 5 and sets countNum
// to 2. Without a controlled actor countNum is 0.
int32_t ActorManager::GetCurMonsterCount(int32_t& countNum) const {
  countNum = 0;
  if (m_ctrlActor) {
    for (GameActor* monster : m_monsters) {
      const auto* data = monster->BindEntity() ? monster->BindEntity()->CreateData() : nullptr;
      if (data && data->m_monsterParam && data->m_monsterParam->m_ownerActorID == m_ctrlActor->ActorID()) ++countNum;
    }
  }
  return static_cast<int32_t>(m_monsters.size());
}

float JoyStickMgr::GetAxis(const std::string& axisName) const { return engine::Input::GetAxis(axisName); }

}  // namespace LumoGame
