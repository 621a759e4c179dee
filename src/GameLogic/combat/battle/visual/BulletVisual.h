#pragma once

// The view of a kernel bullet: a pooled object that loads the bullet's effect templates, keeps them bound to the
// kernel transform so that they glide after it, and frees them when the kernel frees the bullet. One subclass per
// kernel bullet kind decides what is loaded and how it is placed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BattleCore/kernel/EntityVisual.h"
#include "Engine/scene/Transform.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"
#include "GameLogic/combat/battle/visual/LineRenderTransformBinder.h"
#include "GameLogic/framework/core/GameMemPool.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "Support/Ref.h"
#include "ZavGameLib/base/BTimerTick.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine
namespace BattleCore {
class Bullet;
class FlyBullet;
class RayBullet;
class ShootPointBullet;
class SkillEffectInfo;
}  // namespace BattleCore

namespace LumoGame {

class ILocalTrailRender;

// The shared part of every bullet view; `Entity()` is the kernel bullet, null while pooled.
class BulletVisualBase : public BattleCore::IEntityVisual, public IMemPoolObject, public lumo::Tracked {
 public:
  ~BulletVisualBase() override;

  void OnEntityEvent(int32_t eventId) override;
  void InitFromPool() override {}
  void Destroy() override;

  void SetDelayShowTime(float seconds);
  void SetDestroyAnimTime(float seconds);
  void AddBulletGo(engine::Node* go);
  void OnBulletGoLoaded(engine::Node* go) { AddBulletGo(go); }
  void OnLineGoLoaded(engine::Node* go);
  size_t GetListGoCnt() const { return m_listGo.size(); }
  bool EffectVisible() const { return m_effectVisible; }
  const std::vector<lumo::Ref<engine::Node>>& ListGo() const { return m_listGo; }
  IEntityTransformBinder* Binder() const { return m_binder; }
  uint32_t SkillId() const { return m_skillId; }

 protected:
  void CreateBase(BattleCore::Bullet& entity);
  virtual void CreateTransformBinder();
  virtual void ShowDestroyAnim();
  virtual void OnCreate() {}
  virtual void OnDestroy() {}
  // Instantiates a template with no parent at a pose, through the shared cancel token.
  void LoadGo(const std::string& path, const engine::Vec3& pos, const engine::Vec3& forward,
              void (BulletVisualBase::*onLoaded)(engine::Node*));
  void SetEffectVisible();

  BattleCore::Bullet* m_entity = nullptr;
  uint32_t m_skillId = 0;
  BAsyncOper m_oper;
  std::vector<lumo::Ref<engine::Node>> m_listGo;
  IEntityTransformBinder* m_binder = nullptr;
  std::unique_ptr<EntityTransformBinder> m_ownBinder;
  bool m_effectVisible = true;
  GameTimerPtr m_setEffectVisibleTimer;
  GameTimerPtr m_setDestroyAnimTimer;
};

template <class T>
class BulletVisual : public BulletVisualBase {
 public:
  void Create(T& entity) {
    m_typed = &entity;
    CreateBase(entity);
  }
  T* Entity() const { return m_typed; }
  void Destroy() override {
    BulletVisualBase::Destroy();
    m_typed = nullptr;
  }

 protected:
  T* m_typed = nullptr;
};

class FlyBulletVisual : public BulletVisual<BattleCore::FlyBullet> {
 public:
  float OrieValue() const { return m_orieValue; }

 protected:
  void OnCreate() override;
  void CreateTransformBinder() override;

 private:
  void OnFlyGoLoaded(engine::Node* go);
  void OnTransRotChg(const engine::Quat& rotation);

  lumo::Ref<engine::Node> m_go;
  float m_orieValue = 1;
};

class RayBulletVisual : public BulletVisual<BattleCore::RayBullet> {
 public:
  const LineRenderTransformBinder& LineBinder() const { return m_lineRenderBinder; }

 protected:
  void OnCreate() override;
  void CreateTransformBinder() override;
  void OnDestroy() override;

 private:
  LineRenderTransformBinder m_lineRenderBinder;
};

// Shoot points fire in large numbers, so monsters' ones are capped by a global parameter; bosses' and players'
// are always shown.
class ShootPointEffectNumCtrl {
 public:
  static ShootPointEffectNumCtrl& Instance();
  void AddCnt() { ++m_cnt; }
  void FreeCnt() { --m_cnt; }
  bool CheckCnt() const;
  int32_t Count() const { return m_cnt; }

 private:
  int32_t m_cnt = 0;
};

class ShootPointBulletVisual : public BulletVisual<BattleCore::ShootPointBullet> {
 public:
  void LoadEffect(const BattleCore::SkillEffectInfo& info, bool forceCreate);
  float GetAttrUpdateVal(float value) const { return m_curSkillNotEffectByAttr ? 0.f : value; }
  bool CheckCurSkillIsNotEffectByAttr() const { return m_curSkillNotEffectByAttr; }
  void SetLocalTrailRenderAncho(engine::Transform* trans);

 protected:
  void OnCreate() override;
  void ShowDestroyAnim() override;
  void OnDestroy() override;

 private:
  void OnShootGoLoaded(engine::Node* go);
  engine::Vec3 EffectScale() const;

  bool m_isLocalTrailEffect = false;
  ILocalTrailRender* m_localTrailRender = nullptr;
  bool m_trailRenderValid = false;
  lumo::Ref<engine::Node> m_bindActorTrans;
  std::vector<lumo::Ref<engine::Animator>> DestroyAnimators;
  const BattleCore::SkillEffectInfo* m_info = nullptr;
  bool m_curSkillNotEffectByAttr = false;
  bool m_counted = false;
};

// Makes and frees bullet views for the entity visual factory.
template <class TEntity, class TVisual>
class BulletFactory {
 public:
  static BattleCore::IEntityVisual* CreateBulletVisual(int32_t typeId, BattleCore::Entity& entity);
  static void DestroyBulletVisual(int32_t typeId, BattleCore::IEntityVisual* visual);
};

// Every live bullet view, owned here between the factory's create and free.
class BulletVisualRegistry {
 public:
  static BulletVisualRegistry& Instance();
  struct FactoryEntry {
    int32_t typeId;
    BattleCore::AllocVisual alloc;
    BattleCore::FreeVisual free;
  };
  // The four bullet kinds in registration order: fly, ray, shoot point, chain.
  static std::vector<FactoryEntry> Factories();
  void RegFactories(BattleCore::EntityVisualFactory& factory);
  size_t LiveCount() const { return m_live.size(); }

  template <class TEntity, class TVisual>
  friend class BulletFactory;

 private:
  std::vector<std::unique_ptr<BulletVisualBase>> m_live;
};

}  // namespace LumoGame
