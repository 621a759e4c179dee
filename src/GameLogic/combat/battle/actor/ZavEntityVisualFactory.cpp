/*
 * Ties battle entity types to the functions that make and free their visuals. Init fills a list
 * with one alloc and free pair per type id, and ApplyEntityVisualFactoru hands that list to a
 * battle core factory, so Init must run first. The core then calls back into the static functions,
 * which pass the work on to the class or manager that holds the visuals. An alloc function may
 * return null, which leaves the entity without a visual.
 */
#include "GameLogic/combat/battle/actor/ZavEntityVisualFactory.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/BattleTypes.h"
#include "BattleCore/kernel/Entity.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/battle/visual/ActorBattleCameraVisual.h"
#include "GameLogic/combat/battle/visual/BulletVisual.h"
#include "GameLogic/combat/battle/visual/CollectItemVisual.h"
#include "GameLogic/combat/battle/visual/LevelItemVisual.h"
#include "GameLogic/framework/core/GameTime.h"

namespace LumoGame {

namespace {

int32_t Type(BattleCore::EntityTypeDefine type) { return static_cast<int32_t>(type); }

}  // namespace

// Appends without looking for an earlier entry of the same type id. The callbacks are taken by
// value and moved into the list.
void ZavEntityVisualFactory::RegFactory(int32_t typeId, BattleCore::AllocVisual allocAction,
                                        BattleCore::FreeVisual freeAction) {
  m_listRegInfo.emplace_back(typeId, std::move(allocAction), std::move(freeAction));
}

void ZavEntityVisualFactory::Init() {
  // A filled list marks the work as done, so repeated calls add no duplicates.
  if (!m_listRegInfo.empty()) return;  // once per process
  using BattleCore::EntityTypeDefine;
  // These types share one pair of functions; CreateActorVisual passes the type id on, so
  // ActorManager can still tell them apart.
  for (EntityTypeDefine type :
       {EntityTypeDefine::EntityHero, EntityTypeDefine::EntityMonster, EntityTypeDefine::EntityPet,
        EntityTypeDefine::EntityShadowPlayer, EntityTypeDefine::EntitySummonPet}) {
    RegFactory(Type(type), &CreateActorVisual, &FreeActorVisual);
  }
  RegFactory(Type(EntityTypeDefine::EntityMapItem), &CreateMapItemVisual, &FreeMapItemVisual);
  RegFactory(Type(EntityTypeDefine::EntityMapCollectItem), &CreateCollectItemVisual, &FreeCollectItemVisual);
  RegFactory(Type(EntityTypeDefine::EntityBattleCamera), &CreateBattleCameraVisual, &FreeBattleCameraVisual);
  RegFactory(Type(EntityTypeDefine::EntityNpc), &CreateActorVisual, &FreeActorVisual);
  // The bullet list is read once, at this point: a bullet type added to the registry after Init is
  // not picked up.
  for (const auto& bullet : BulletVisualRegistry::Factories()) RegFactory(bullet.typeId, bullet.alloc, bullet.free);
  RegFactory(Type(EntityTypeDefine::BattleLevelLogic), &CreateBattleLevelLogicVisual, &DestroyBattleLevelLogicVisual);
  RegFactory(Type(EntityTypeDefine::EntityLevelMapCtrl), &CreateLevelMapCtrlVisual, &DestroyLevelMapCtrlVisual);
}

// Leaves the list unchanged, so it can be applied to more than one factory. Before Init the list
// is empty and nothing is registered.
void ZavEntityVisualFactory::ApplyEntityVisualFactoru(BattleCore::EntityVisualFactory& factory) {
  for (const FactoryRegInfo& info : m_listRegInfo)
    factory.RegVisualFactory(info.m_typeId, info.m_allocAction, info.m_freeAction);
}

// Level items, collectibles, the battle camera and the level map are made and freed by their own classes, which
// check the entity's class.
BattleCore::IEntityVisual* ZavEntityVisualFactory::CreateMapItemVisual(int32_t typeId, BattleCore::Entity& entity) {
  return LevelItemVisual::AllocVisual(typeId, entity);
}

void ZavEntityVisualFactory::FreeMapItemVisual(int32_t typeId, BattleCore::IEntityVisual* visual) {
  LevelItemVisual::FreeVisual(typeId, visual);
}

BattleCore::IEntityVisual* ZavEntityVisualFactory::CreateCollectItemVisual(int32_t typeId, BattleCore::Entity& entity) {
  return CollectItemMgr::AllocVisual(typeId, entity);
}

void ZavEntityVisualFactory::FreeCollectItemVisual(int32_t typeId, BattleCore::IEntityVisual* visual) {
  CollectItemMgr::FreeVisual(typeId, visual);
}

BattleCore::IEntityVisual* ZavEntityVisualFactory::CreateBattleCameraVisual(int32_t typeId,
                                                                            BattleCore::Entity& entity) {
  return ActorBattleCameraVisuall::AllocVisual(typeId, entity);
}

void ZavEntityVisualFactory::FreeBattleCameraVisual(int32_t typeId, BattleCore::IEntityVisual* visual) {
  ActorBattleCameraVisuall::FreeVisual(typeId, visual);
}

BattleCore::IEntityVisual* ZavEntityVisualFactory::CreateLevelMapCtrlVisual(int32_t typeId,
                                                                            BattleCore::Entity& entity) {
  // The skill editor runs without a level map, so the entity gets no visual there.
  if (GameRuntime::IsSkillEditor()) return nullptr;
  return LevelMapVisual::AllocVisual(typeId, entity);
}

void ZavEntityVisualFactory::DestroyLevelMapCtrlVisual(int32_t typeId, BattleCore::IEntityVisual* visual) {
  LevelMapVisual::FreeVisual(typeId, visual);
}

// The battle system owns the one level logic visual and lends it out; the skill editor has none.
BattleCore::IEntityVisual* ZavEntityVisualFactory::CreateBattleLevelLogicVisual(int32_t, BattleCore::Entity& entity) {
  if (GameRuntime::IsSkillEditor()) return nullptr;
  LevelLogicVisual& visual = BattleSys::Instance().LogicVisual();
  // The same object serves one level after another, so it has to be bound to the new entity before
  // it is handed out.
  visual.SetOwner(entity);
  // Only lent: the pointer refers to an object inside the battle system and must not be deleted by
  // whoever receives it.
  return &visual;
}

void ZavEntityVisualFactory::DestroyBattleLevelLogicVisual(int32_t, BattleCore::IEntityVisual* visual) {
  // Ends the visual's work through its own Destroy and does not delete it, since the battle system
  // keeps the object. Null or a visual of another class is ignored.
  if (auto* logic = dynamic_cast<LevelLogicVisual*>(visual)) logic->Destroy();
}

BattleCore::IEntityVisual* ZavEntityVisualFactory::CreateActorVisual(int32_t typeId, BattleCore::Entity& entity) {
  // An entity that is not an actor is turned away before ActorManager sees it, even if its type id
  // was registered for actors.
  if (!entity.AsActor()) return nullptr;
  return ActorManager::Instance().CreateActor(typeId, entity);
}

void ZavEntityVisualFactory::FreeActorVisual(int32_t typeId, BattleCore::IEntityVisual* visual) {
  // The cast gives null for null or for a visual of another class, and GameActor's own null test
  // then ends the call. Actors that pass go back through ActorManager, which also created them, so
  // its records and the actor's end stay in one place.
  auto* actor = dynamic_cast<GameActor*>(visual);
  if (GameActor::IsNull(actor)) return;
  ActorManager::Instance().DestroyActor(actor);
}

}  // namespace LumoGame
