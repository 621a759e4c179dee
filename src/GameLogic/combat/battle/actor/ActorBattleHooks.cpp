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
#include "GameProto/res/Monster.h"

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
  InitSetOrderLayer(actor);
  ApplyOrder(actor, GetBeginOrder(actor.Position()));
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
  ApplyOrder(actor, order);
  return order;
}

// Orders step by a tenth of a unit and follow a walker only once it has moved a step, so an actor that walks up to
// the hero often takes her very order, or one in front of it, and its parts then cover hers. At (nearly) equal
// depth the player's own hero draws in front: another actor that stands less than `kHeroTieDepth` lower on the
// plane than she does, and would sort level with her or in front, sorts one step behind her. One clearly lower on
// the plane still draws over her, unless it is a boss whose body covers hers on the screen: a golem drawn 3.4 units
// tall that stands a unit below her, striking or walking up to her from its birth point below, would hide her.
int32_t ActorSortingHelper::TieBrokenOrder(const GameActor& actor, int32_t order) {
  if (!BesideHero(actor)) return order;
  const int32_t heroOrder = ActorManager::Instance().CtrlActor()->Display()->SortingOrder();
  return order >= heroOrder ? heroOrder - 1 : order;
}

bool ActorSortingHelper::BesideHero(const GameActor& actor) {
  const GameActor* hero = ActorManager::Instance().CtrlActor();
  if (actor.IsCtrlActor() || GameActor::IsNull(hero) || hero->Display() == nullptr) return false;
  if (actor.Position().z > hero->Position().z - kHeroTieDepth) return true;
  return actor.IsBoss() && CoversHero(actor, *hero);
}

namespace {

float BodyRadius(const GameActor& actor) {
  const ResDef::ModelConfig* body = actor.Display() ? actor.Display()->DisplayInfo().BodyModelConfig : nullptr;
  return body ? body->CapsuleRadius : 0.0f;
}

}  // namespace

// Lower on the plane, its body rises from its feet past hers and stands across her on the screen.
bool ActorSortingHelper::CoversHero(const GameActor& actor, const GameActor& hero) {
  if (!actor.Display()) return false;
  const engine::Vec3 at = actor.Position();
  const engine::Vec3 her = hero.Position();
  const bool reachesHer = at.z + actor.Display()->GetHpBarHeight() > her.z;
  return reachesHer && std::fabs(at.x - her.x) < BodyRadius(actor) + BodyRadius(hero);
}

void ActorSortingHelper::ApplyOrder(GameActor& actor, int32_t order) {
  if (GameActor::IsNull(&actor) || !actor.Display()) return;
  const int32_t before = actor.Display()->SortingOrder();
  SetOrder(actor, TieBrokenOrder(actor, order));
  if (actor.IsCtrlActor() && actor.Display()->SortingOrder() != before) SortAroundHero();
}

// The hero took a new order: the actors beside her sort again against it.
void ActorSortingHelper::SortAroundHero() {
  for (GameActor* other : ActorManager::Instance().GetAllActor()) {
    if (GameActor::IsNull(other) || other->IsCtrlActor() || !other->Display() || !other->DisplayRoot()) continue;
    SetOrder(*other, TieBrokenOrder(*other, GetBeginOrder(other->Position())));
  }
}

void ActorSortingHelper::HandelOverstep(GameActor& actor) { ActorSortingMgr::Instance().HandelOverstep(actor); }

}  // namespace LumoGame
