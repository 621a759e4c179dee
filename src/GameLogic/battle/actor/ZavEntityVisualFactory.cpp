/*
 * Maps entity types to the functions that create and release their visuals. Init fills the list,
 * and ApplyEntityVisualFactoru then registers its entries with the kernel factory it is given, so
 * Init has to run first or nothing is registered. Actors are created and destroyed through
 * ActorManager, while the level logic visual is borrowed from the battle system.
 */
#include "GameLogic/battle/actor/ZavEntityVisualFactory.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/BattleTypes.h"
#include "BattleCore/kernel/Entity.h"
#include "GameLogic/battle/actor/ActorManager.h"
#include "GameLogic/battle/actor/GameActor.h"
#include "GameLogic/battle/core/BattleSys.h"
#include "GameLogic/battle/level/LevelLogicVisual.h"
#include "GameLogic/battle/visual/ActorBattleCameraVisual.h"
#include "GameLogic/battle/visual/BulletVisual.h"
#include "GameLogic/battle/visual/CollectItemVisual.h"
#include "GameLogic/battle/visual/LevelItemVisual.h"
#include "GameLogic/core/GameTime.h"

namespace LumoGame {

namespace {

int32_t Type(BattleCore::EntityTypeDefine type) { return static_cast<int32_t>(type); }

}  // namespace

void ZavEntityVisualFactory::RegFactory(int32_t typeId, BattleCore::AllocVisual alloc, BattleCore::FreeVisual free) {
  m_listRegInfo.emplace_back(typeId, std::move(alloc), std::move(free));
}

void ZavEntityVisualFactory::Init() {
  // RegFactory appends without looking for duplicates, so a second pass would list the same types
  // twice.
  if (!m_listRegInfo.empty()) return;  // once per process
  using BattleCore::EntityTypeDefine;
  for (EntityTypeDefine type :
       {EntityTypeDefine::EntityHero, EntityTypeDefine::EntityMonster, EntityTypeDefine::EntityPet,
        EntityTypeDefine::EntityShadowPlayer, EntityTypeDefine::EntitySummonPet}) {
    // These types share one pair of functions; CreateActorVisual passes the type id on to the
    // manager.
    RegFactory(Type(type), &CreateActorVisual, &FreeActorVisual);
  }
  RegFactory(Type(EntityTypeDefine::EntityMapItem), &LevelItemVisual::AllocVisual, &LevelItemVisual::FreeVisual);
  RegFactory(Type(EntityTypeDefine::EntityMapCollectItem), &CollectItemMgr::AllocVisual, &CollectItemMgr::FreeVisual);
  RegFactory(Type(EntityTypeDefine::EntityBattleCamera), &ActorBattleCameraVisuall::AllocVisual,
             &ActorBattleCameraVisuall::FreeVisual);
  RegFactory(Type(EntityTypeDefine::EntityNpc), &CreateActorVisual, &FreeActorVisual);
  // The bullet list is read at this moment. A bullet type added to the registry after Init is not
  // picked up, because the guard above ends later calls.
  for (const auto& bullet : BulletVisualRegistry::Factories()) RegFactory(bullet.typeId, bullet.alloc, bullet.free);
  RegFactory(Type(EntityTypeDefine::BattleLevelLogic), &CreateBattleLevelLogicVisual, &DestroyBattleLevelLogicVisual);
  RegFactory(Type(EntityTypeDefine::EntityLevelMapCtrl), &LevelMapVisual::AllocVisual, &LevelMapVisual::FreeVisual);
}

void ZavEntityVisualFactory::ApplyEntityVisualFactoru(BattleCore::EntityVisualFactory& factory) {
  for (const FactoryRegInfo& info : m_listRegInfo)
    factory.RegVisualFactory(info.m_typeId, info.m_allocAction, info.m_freeAction);
}

// The battle system owns the one level logic visual and lends it out; the skill editor has none.
BattleCore::IEntityVisual* ZavEntityVisualFactory::CreateBattleLevelLogicVisual(int32_t, BattleCore::Entity& entity) {
  if (GameRuntime::IsSkillEditor()) return nullptr;
  LevelLogicVisual& visual = BattleSys::Instance().LogicVisual();
  // The same object serves successive level logic entities, so its owner is set again on every
  // creation.
  visual.SetOwner(entity);
  return &visual;
}

void ZavEntityVisualFactory::DestroyBattleLevelLogicVisual(int32_t, BattleCore::IEntityVisual* visual) {
  // Destroy is called but the object is not deleted, since the battle system still owns it. A null
  // pointer or a visual of another class fails the cast and is ignored.
  if (auto* logic = dynamic_cast<LevelLogicVisual*>(visual)) logic->Destroy();
}

BattleCore::IEntityVisual* ZavEntityVisualFactory::CreateActorVisual(int32_t typeId, BattleCore::Entity& entity) {
  // An entity that is not an actor gets no visual.
  if (!entity.AsActor()) return nullptr;
  return ActorManager::Instance().CreateActor(typeId, entity);
}

void ZavEntityVisualFactory::FreeActorVisual(int32_t typeId, BattleCore::IEntityVisual* visual) {
  auto* actor = dynamic_cast<GameActor*>(visual);
  if (GameActor::IsNull(actor)) return;
  // The actor came from the manager, so it goes back there instead of being deleted here.
  ActorManager::Instance().DestroyActor(actor);
}

}  // namespace LumoGame
