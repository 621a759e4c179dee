#include "GameLogic/combat/battle/actor/ActorBattleHooks.h"

#include <cmath>

#include "Engine/render/SortingLayers.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/ActorSorting.h"
#include "GameLogic/combat/battle/actor/GameActorKinds.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

engine::Transform* ActorBattleHooks::ActorRoot() {
  if (s_actorRoot) return &s_actorRoot->GetTransform();
  engine::Node* root = BattleSys::HasInstance() ? BattleSys::Instance().GoActorRoot() : nullptr;
  return root ? &root->GetTransform() : nullptr;
}

engine::Transform* ActorBattleHooks::BattleRoot() {
  if (s_battleRoot) return &s_battleRoot->GetTransform();
  return BattleSys::HasInstance() ? BattleSys::Instance().TransBattleRoot() : nullptr;
}

bool ActorBattleHooks::IsInBattle() {
  return s_inBattle || (BattleSys::HasInstance() && BattleSys::Instance().IsInBattle());
}

engine::Transform* ActorBattleHooks::UiRoot() {
  if (s_uiRoot) return &s_uiRoot->GetTransform();
  return UISys::HasMgr() ? UISys::Mgr().CanvasTrans() : nullptr;
}

engine::Camera* ActorBattleHooks::BattleCamera() {
  if (s_camera) return s_camera.Get();
  return BattleSys::HasInstance() ? BattleSys::Instance().CameraManager().Camera() : nullptr;
}

void BattleSortingLayers::Install() {
  engine::SortingLayers::Set({"MapBackground", "Shadow", "Exp_1", "Exp_2", "Exp_3", "Exp_other", "Actor", "Default"});
}

int32_t ActorSortingHelper::GetBeginOrder(const engine::Vec3& position) {
  engine::Transform* root = ActorBattleHooks::BattleRoot();
  const float rootZ = root ? root->Position().z : 0.0f;
  return static_cast<int32_t>(std::floor((rootZ - position.z) * DefaultInterval));
}

void ActorSortingHelper::InitActorModelSorting(GameActor& actor) {
  const int32_t order = GetBeginOrder(actor.Position());
  InitSetOrderLayer(actor);
  SetOrder(actor, order);
}

void ActorSortingHelper::InitSetOrderLayer(GameActor& actor) {
  if (GameActor::IsNull(&actor) || !actor.Display()) return;
  auto* monster = dynamic_cast<GameMonster*>(&actor);
  // Flying monsters draw over every actor.
  actor.Display()->SetSortingLayerID(
      engine::SortingLayers::IdOf(monster && monster->IsFlyMonster() ? "Default" : "Actor"));
}

void ActorSortingHelper::SetOrder(GameActor& actor, int32_t order) {
  if (!GameActor::IsNull(&actor) && actor.Display()) actor.Display()->SetSortingOrder(order);
}

int32_t ActorSortingHelper::RefreshActorModelSorting(GameActor& actor) {
  const int32_t order = GetBeginOrder(actor.Position());
  SetOrder(actor, order);
  return order;
}

void ActorSortingHelper::HandelOverstep(GameActor& actor) { ActorSortingMgr::Instance().HandelOverstep(actor); }

}  // namespace LumoGame
