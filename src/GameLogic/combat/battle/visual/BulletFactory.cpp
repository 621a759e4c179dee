/*
 * Creates and frees the views of the kernel's bullets, one factory pair per bullet class,
 * registered under the entity's type id. A view comes from its class's pool, is owned by the
 * registry's live list while in use, and reaches the kernel as a raw pointer. Freeing finds it in
 * the list by address and hands it back to the pool.
 */
#include <algorithm>

#include "BattleCore/skills/bullet/FlyBullet.h"
#include "BattleCore/skills/bullet/LightChainBullet.h"
#include "BattleCore/skills/bullet/RayBullet.h"
#include "BattleCore/skills/bullet/ShootPointBullet.h"
#include "GameLogic/combat/battle/visual/BulletVisual.h"
#include "GameLogic/combat/battle/visual/LightChainBulletVisual.h"
#include "GameLogic/framework/core/ZLogger.h"

namespace LumoGame {

template <class TEntity, class TVisual>
BattleCore::IEntityVisual* BulletFactory<TEntity, TVisual>::CreateBulletVisual(int32_t, BattleCore::Entity& entity) {
  auto* bullet = dynamic_cast<TEntity*>(&entity);
  ZLogger::Assert(bullet != nullptr, "bullet visual for an entity of another class");
  if (!bullet) return nullptr;
  std::unique_ptr<TVisual> visual = GameMemPool<TVisual>::Instance().Alloc();
  TVisual& ref = *visual;
  // Moving the unique_ptr into the list leaves the object where it is, so this reference stays
  // good. The view is already listed when Create runs.
  BulletVisualRegistry::Instance().m_live.push_back(std::move(visual));
  ref.Create(*bullet);
  return &ref;
}

template <class TEntity, class TVisual>
void BulletFactory<TEntity, TVisual>::DestroyBulletVisual(int32_t, BattleCore::IEntityVisual* visual) {
  auto* typed = dynamic_cast<TVisual*>(visual);
  ZLogger::Assert(typed != nullptr, "bullet visual of another class");
  auto& live = BulletVisualRegistry::Instance().m_live;
  auto it = std::find_if(live.begin(), live.end(), [&](const auto& v) { return v.get() == typed; });
  // An unknown or already freed view stops here, so nothing enters the pool twice.
  if (!typed || it == live.end()) return;
  // Release empties the list entry first, so the erase below drops a null pointer instead of
  // deleting the view. The downcast holds because the address matched typed.
  std::unique_ptr<TVisual> owned(static_cast<TVisual*>(it->release()));
  live.erase(it);
  GameMemPool<TVisual>::Instance().Free(std::move(owned));
}

BulletVisualRegistry& BulletVisualRegistry::Instance() {
  static BulletVisualRegistry registry;
  return registry;
}

template <class TEntity, class TVisual>
static BulletVisualRegistry::FactoryEntry Entry() {
  return {TEntity::kTypeId, &BulletFactory<TEntity, TVisual>::CreateBulletVisual,
          &BulletFactory<TEntity, TVisual>::DestroyBulletVisual};
}

// A new bullet class gets a view only once it has an entry here.
std::vector<BulletVisualRegistry::FactoryEntry> BulletVisualRegistry::Factories() {
  return {Entry<BattleCore::FlyBullet, FlyBulletVisual>(), Entry<BattleCore::RayBullet, RayBulletVisual>(),
          Entry<BattleCore::ShootPointBullet, ShootPointBulletVisual>(),
          Entry<BattleCore::LightChainBullet, LightChainBulletVisual>()};
}

void BulletVisualRegistry::RegFactories(BattleCore::EntityVisualFactory& factory) {
  for (const FactoryEntry& entry : Factories()) factory.RegVisualFactory(entry.typeId, entry.alloc, entry.free);
}

}  // namespace LumoGame
