#pragma once

// The view of a player's kernel camera entity. Only the controlled player's camera moves the battle camera: its
// root glides after the entity like any bound view, and the kernel's view-size changes resize it.

#include <cstdint>

#include "BattleCore/kernel/EntityVisual.h"
#include "GameLogic/combat/battle/level/ScrollSceneSys.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"
#include "Support/Ref.h"

namespace BattleCore {
class BattleCameraEntity;
}

namespace LumoGame {

class ActorBattleCameraVisuall : public BattleCore::IEntityVisual,
                                 public ICameraControllTarget,
                                 public IScrollSceneCamera {
 public:
  ~ActorBattleCameraVisuall() override;

  void Init(BattleCore::BattleCameraEntity& entity);
  void OnEntityEvent(int32_t eventId) override;
  void AddTransform(engine::Transform& root) override;
  void RmvTransform(engine::Transform& root) override;
  float OrthographicSize() const override;
  float InitOrthographicSize() const override;
  void Destroy();

  float GetScreenWidth() const override;
  engine::Transform* CameraTrans() const override;
  std::optional<float> TargetActorX() const override;
  bool IsCtrl() const { return m_isCtr; }

  static BattleCore::IEntityVisual* AllocVisual(int32_t typeId, BattleCore::Entity& entity);
  static void FreeVisual(int32_t typeId, BattleCore::IEntityVisual* visual);

 private:
  BattleCore::BattleCameraEntity* m_entity = nullptr;
  EntityTransformBinder m_binder;
  lumo::Ref<engine::Node> m_cameraGo;
  bool m_isCtr = false;
};

}  // namespace LumoGame
