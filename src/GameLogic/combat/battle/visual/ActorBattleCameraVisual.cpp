/*
 * Ties a kernel camera entity to the battle camera. Init binds the entity's transform and, for the
 * controlled player's camera, registers this view with the camera manager; entity events then
 * drive the binder and the view size. Destroy undoes both and clears the entity, after which the
 * size getters return 0. The static pair at the end lets the kernel create and free these views.
 */
#include "GameLogic/combat/battle/visual/ActorBattleCameraVisual.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/camera/BattleCameraMgr.h"
#include "Engine/scene/Node.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/core/BattleSys.h"

namespace LumoGame {

ActorBattleCameraVisuall::~ActorBattleCameraVisuall() { Destroy(); }

void ActorBattleCameraVisuall::Init(BattleCore::BattleCameraEntity& entity) {
  m_entity = &entity;
  m_binder.Create(*entity.transform, SmoothDeltaTime());
  GameActor* ctrl = ActorManager::Instance().CtrlActor();
  BattleCore::ActorEntity* ctrlEntity = ctrl ? ctrl->BindEntity() : nullptr;
  // Decided once, here. If control passes to another actor later, m_isCtr does not follow.
  m_isCtr = ctrlEntity && ctrlEntity->ActorID() == entity.Box().ActorId;
  if (m_isCtr) BattleSys::Instance().CameraManager().SetControllTarget(this);
}

void ActorBattleCameraVisuall::OnEntityEvent(int32_t eventId) {
  if (!m_entity) return;
  if (eventId == BattleCore::BASE_TRANSFROM_INIT_POS) {
    m_binder.SyncInit();
  } else if (eventId == BattleCore::BASE_TRANSFROM_CHANGE) {
    m_binder.Sync();
  } else if (eventId == BattleCore::ACTOR_CAMERA_VIEW_CHG && m_isCtr) {
    const auto& param = m_entity->EventParam().GetCurrentParam(eventId);
    // A parameter of another type is ignored and the size stays as it was.
    if (const auto* size = std::get_if<BattleCore::FP>(&param))
      BattleSys::Instance().CameraManager().SetOrthographicSize(size->AsFloat());
  }
}

void ActorBattleCameraVisuall::AddTransform(engine::Transform& root) {
  m_cameraGo = &root.GetNode();
  m_binder.AddTrans(root);
}

void ActorBattleCameraVisuall::RmvTransform(engine::Transform& root) {
  m_binder.RmvTrans(root);
  m_cameraGo = nullptr;
}

float ActorBattleCameraVisuall::OrthographicSize() const {
  return m_entity ? m_entity->Box().m_orthographicSize.AsFloat() : 0;
}

float ActorBattleCameraVisuall::InitOrthographicSize() const {
  return m_entity ? m_entity->Box().m_initOrthographicSize.AsFloat() : 0;
}

engine::Transform* ActorBattleCameraVisuall::CameraTrans() const {
  return m_cameraGo ? &m_cameraGo->GetTransform() : nullptr;
}

// Returns an empty optional instead of 0 when there is no target, because 0 is a valid x position.
std::optional<float> ActorBattleCameraVisuall::TargetActorX() const {
  GameActor* target = m_entity ? ActorManager::Instance().GetActorByID(m_entity->Box().ActorId) : nullptr;
  engine::Transform* logic = GameActor::IsNull(target) ? nullptr : target->LogicTrans();
  if (!logic) return std::nullopt;
  return logic->Position().x;
}

float ActorBattleCameraVisuall::GetScreenWidth() const { return m_entity ? m_entity->Box().m_width.AsFloat() : 0; }

// The camera manager lets go of a target that is about to vanish.
void ActorBattleCameraVisuall::Destroy() {
  // Another camera may have become the target since Init, so the manager is cleared only if it
  // still points here. m_isCtr is reset afterwards, so the destructor's second call to Destroy
  // skips this step.
  if (m_isCtr && BattleSys::Instance().GetCameraMgr() &&
      BattleSys::Instance().GetCameraMgr()->GetControllTarget() == this)
    BattleSys::Instance().GetCameraMgr()->SetControllTarget(nullptr);
  m_isCtr = false;
  m_binder.Destroy();
  m_entity = nullptr;
}

BattleCore::IEntityVisual* ActorBattleCameraVisuall::AllocVisual(int32_t, BattleCore::Entity& entity) {
  auto* camera = dynamic_cast<BattleCore::BattleCameraEntity*>(&entity);
  if (!camera) return nullptr;
  auto visual = std::make_unique<ActorBattleCameraVisuall>();
  visual->Init(*camera);
  // Ownership passes to the caller as a raw pointer, and FreeVisual is the matching delete.
  return visual.release();
}

void ActorBattleCameraVisuall::FreeVisual(int32_t, BattleCore::IEntityVisual* visual) {
  // A visual of another class casts to null, and deleting null does nothing.
  delete dynamic_cast<ActorBattleCameraVisuall*>(visual);
}

}  // namespace LumoGame
