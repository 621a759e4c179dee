/*
 * Builds, sorts and tears down the client-side actor bound to a kernel entity. Create makes the
 * logic and display nodes, adds the display component, lets the subclass fill it in OnCreate, and
 * enters the map only when a body model was resolved. Components live in a list that owns them and
 * in a map keyed by type name for lookup; removed ones move to a second list so that pointers to
 * them stay valid. ResetOrder compares the depth and hero tie recorded at the last sort with the
 * present ones to decide whether to sort again. Destroy unwinds components newest first, then the
 * nodes, and leaves an object that IsNull reports as absent.
 */
#include "GameLogic/combat/battle/actor/GameActor.h"

#include "BattleCore/actors/kinds/PlayerEntity.h"

#include <cmath>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "Engine/scene/World.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/combat/battle/actor/ActorAnimator.h"
#include "GameLogic/combat/battle/actor/ActorBattleHooks.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/ActorModelLoader.h"
#include "GameLogic/combat/battle/actor/ActorSorting.h"
#include "GameLogic/combat/battle/actor/GameActorKinds.h"
#include "GameLogic/combat/battle/level/PlayerArrowCtrl.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

// The static attach points every display object carries.
constexpr const char* kStaticDummyPoints[] = {"DM_ACTOR_S_ROOT", "DM_ACTOR_S_ROOT_HORSE", "DM_ACTOR_S_HEAD",
                                              "DM_ACTOR_S_BREAST"};

void ResetLocal(engine::Transform& transform) {
  transform.SetLocalPose(engine::Vec3(0), engine::Quat(1, 0, 0, 0), engine::Vec3(1));
}

void SetLayerRecursive(engine::Node& node, int layer) {
  node.SetLayer(layer);
  for (size_t i = 0; i < node.ChildCount(); ++i) SetLayerRecursive(*node.Child(i), layer);
}

}  // namespace

GameActor::GameActor() : m_entityEvent(std::make_unique<ActorEntityEventCustom>()) {}

GameActor::~GameActor() = default;

engine::Transform* GameActor::LogicTrans() const { return m_logicGo ? &m_logicGo->GetTransform() : nullptr; }
engine::Transform* GameActor::DisplayRoot() const { return m_displayGo ? &m_displayGo->GetTransform() : nullptr; }
engine::Transform* GameActor::ShadowRoot() const { return m_shadowGo ? &m_shadowGo->GetTransform() : nullptr; }

int32_t GameActor::ActorSide() const { return m_bindEntity ? static_cast<int32_t>(m_bindEntity->Side()) : 0; }

engine::Vec3 GameActor::Position() const {
  engine::Transform* trans = LogicTrans();
  return trans ? trans->Position() : engine::Vec3(0);
}

engine::Vec3 GameActor::Forward() const {
  engine::Transform* trans = LogicTrans();
  return trans ? trans->Forward() : engine::Vec3(0, 0, 1);
}

bool GameActor::IsBoss() const { return m_bindEntity && m_bindEntity->IsBoss(); }
bool GameActor::IsWorldBoss() const { return m_bindEntity && m_bindEntity->IsWorldBoss(); }

// A dynamic_cast of a null entity gives null, so an unbound actor and an entity that is not a
// player take the same path.
const std::vector<BattleCore::SkillDamageCache>* GameActor::GetSkillDamageCaches() const {
  auto* player = dynamic_cast<BattleCore::PlayerEntity*>(m_bindEntity);
  return player ? &player->GetOtherSkillsDamages() : nullptr;
}

// The id doubles as the event's argument, so one handler listening to several events can tell
// which of them fired.
void GameActor::OnEntityEvent(int32_t eventId) { m_entityEvent.SendEvent(eventId, eventId); }

// Looks the bone name up under the display node on each call and keeps nothing, so a point that
// arrives with a later model is found. Gives null without a display or when the point has no name.
engine::Transform* GameActor::GetDummyPoint(BattleCore::DummyPoint point) const {
  engine::Node* display = m_displayGo.Get();
  auto name = BattleCore::AvatarDefine::GetDummyPointName(point);
  if (!display || !name) return nullptr;
  return ZEngineUtil::FindChildByName(&display->GetTransform(), *name);
}

// Reads the entity's transform, while Forward reads the scene node. An actor without an entity
// faces +Z.
engine::Vec3 GameActor::KernelForward() const {
  return m_bindEntity ? TsToVec(m_bindEntity->transform->forward()) : engine::Vec3(0, 0, 1);
}

engine::Node& GameActor::CreateLogicObject() { return engine::World::Current().CreateNode("GameActor"); }

engine::Node& GameActor::CreateDisplayObj() {
  engine::Node& display = engine::World::Current().CreateNode("Display");
  for (const char* name : kStaticDummyPoints) {
    engine::Node& point = engine::World::Current().CreateNode(name, &display.GetTransform());
    ResetLocal(point.GetTransform());
  }
  return display;
}

// Only creates the nodes; InitModel parents them. Both creators are virtual, so a subclass may
// supply its own objects here.
void GameActor::BaseInit() {
  m_visible = false;
  m_logicGo = &CreateLogicObject();
  m_displayGo = &CreateDisplayObj();
}

// Builds the tree actor root, logic node, then display and shadow as siblings, so moving the logic
// node carries both.
void GameActor::InitModel() {
  engine::Transform& logic = m_logicGo->GetTransform();
  logic.SetParent(ActorBattleHooks::ActorRoot(), false);
  ResetLocal(logic);
  m_displayGo->GetTransform().SetParent(&logic, false);
  ResetLocal(m_displayGo->GetTransform());
  m_shadowGo = &engine::World::Current().CreateNode("Shadow", &logic);
  ResetLocal(m_shadowGo->GetTransform());
}

// A false result undoes nothing: the nodes and components made so far stay until Destroy. OnCreate
// runs after the display component exists because the subclasses write their model choice into it,
// and EnterMap then reads that choice.
bool GameActor::Create(BattleCore::ActorEntity& entity) {
  m_bindEntity = &entity;
  m_name = entity.GetActorName();
  BaseInit();
  InitModel();
  m_display = AddCmpt<ActorDisplayCmpt>();
  m_isDestroyAlling = false;
  if (!OnCreate(entity)) return false;
  if (ZavPlatform::IsEditorPlatform()) {
    m_logicGo->SetName(lumo::Format("[{0}][{1}][{2}][{3}]", m_actorID, static_cast<int32_t>(GetActorType()),
                                    GetActorConfigId(), m_name));
  } else {
    m_logicGo->SetName("GameActor");
  }
  return EnterMap();
}

// Skips EnterMap, so there is no shadow node, first sort or layer pass. Destroy still passes the
// logic node given here to ActorModelLoader::Destroy.
void GameActor::InitWithoutEntity(engine::Node& logic, engine::Node& display) {
  m_visible = false;
  m_logicGo = &logic;
  m_displayGo = &display;
  m_isDestroyAlling = false;
  m_display = AddCmpt<ActorDisplayCmpt>();
}

bool GameActor::EnterMap() {
  const ActorDisplayInfo& info = m_display->DisplayInfo();
  if (info.BodyModelConfig == nullptr) {
    ZLogger::Warning("get modelfg Failed! BodyModelId:{0} BodyType:{1} cloth:{2} Actor: {3}", info.BodyResId(),
                     info.GetBodyType(), info.Source().m_clothId, m_name);
    return false;
  }
  if (DisplayRoot()) {
    // The depth and the tie are recorded with this first sort, so ResetOrder compares against real
    // values instead of the initial 0 and false.
    ActorSortingHelper::InitActorModelSorting(*this);
    m_lastZ = Position().z;
    m_lastBesideHero = ActorSortingHelper::BesideHero(*this);
  }
  m_display->RefreshStaticDummyPos();
  // Walks only the nodes that exist at this moment, before OnEnterMap lets the subclass add its
  // models.
  SetLayerRecursive(*m_logicGo, ActorLayer::GetActorLayerBySide(ActorSide()));
  OnEnterMap();
  return true;
}

void GameActor::Destroy() {
  SetVisible(false);
  // Runs while the components, nodes and entity pointer are still set, so a subclass can play a
  // leaving effect at the actor's place. It is also reached by an actor whose Create failed, so an
  // override must not assume that OnEnterMap ran.
  OnLeaveMap();
  // From here AddCmpt returns null and RemoveCmpt does nothing, which keeps m_listCmpt unchanged
  // while the loops below walk it.
  m_isDestroyAlling = true;
  // Two passes: every component hears BeforeDestroy before the first is freed, so one may still
  // reach another in its own cleanup.
  for (auto it = m_listCmpt.rbegin(); it != m_listCmpt.rend(); ++it) (*it)->BeforeDestroy();
  for (auto it = m_listCmpt.rbegin(); it != m_listCmpt.rend(); ++it) ActorCmptPool::Instance().FreeCmpt(**it);
  // The component objects stay alive with the actor: a dispatch or timer list of this frame may still hold them.
  m_mapCmpt.clear();
  m_event.DestroyAllEventListener();
  if (m_logicGo) {
    // The arrow is keyed by this actor, so it goes before the actor's nodes do.
    if (GetActorType() == ActorType::eGamePlayer)
      PlayerArrowCtrl::Instance().RemoveArrow(static_cast<GamePlayer*>(this));
    ActorModelLoader::Destroy(*m_logicGo);
    m_logicGo = nullptr;
  }
  m_display = nullptr;
  m_animator = nullptr;
  m_isDestroyed = true;
  m_isDestroyAlling = false;
}

void GameActor::AddToLists(std::unique_ptr<ActorCmpt> cmpt, const std::string& name) {
  m_mapCmpt[name] = cmpt.get();
  m_listCmpt.push_back(std::move(cmpt));
}

ActorCmpt* GameActor::FindCmpt(const std::string& name) const {
  auto it = m_mapCmpt.find(name);
  return it == m_mapCmpt.end() ? nullptr : it->second;
}

void GameActor::RemoveCmptByName(const std::string& name) {
  // A component that removes another from its BeforeDestroy would otherwise erase from the list
  // Destroy is iterating.
  if (m_isDestroyAlling) return;
  ActorCmpt* cmpt = FindCmpt(name);
  if (!cmpt) return;
  cmpt->BeforeDestroy();
  // Listeners are dropped from both dispatchers by owner, since a component may have subscribed to
  // the actor's events and to the entity's.
  m_event.RemoveAllListenerByOwner(cmpt);
  m_entityEvent.RemoveAllListenerByOwner(cmpt);
  m_mapCmpt.erase(name);
  // The object itself stays with the actor until it goes: callers in this frame may still reach it.
  for (auto it = m_listCmpt.begin(); it != m_listCmpt.end(); ++it) {
    // The map holds a plain pointer, so the owning entry has to be found by address. Moving it to
    // m_removedCmpt before erasing keeps cmpt valid for the lines after the loop.
    if (it->get() != cmpt) continue;
    m_removedCmpt.push_back(std::move(*it));
    m_listCmpt.erase(it);
    break;
  }
  ActorCmptPool::Instance().FreeCmpt(*cmpt);
  if (cmpt == m_animator) m_animator = nullptr;
}

// Tells the display only about a change. The flag starts false, so hiding an actor that was never
// shown sends nothing.
void GameActor::SetVisible(bool visible) {
  if (m_visible == visible) return;
  m_visible = visible;
  if (m_display) m_display->OnVisibleChg(visible);
}

// Passes the value on without recording it, so a later SetVisible still compares with its own last
// value.
void GameActor::OnVisibleChg(bool visible) {
  if (m_display) m_display->OnVisibleChg(visible);
}

void GameActor::SetModelShow(ModelType modelType, bool show) {
  if (m_display) m_display->OnVisibleChgToModel(modelType, show);
}

void GameActor::ResetOrder() {
  if (!ActorBattleHooks::IsInBattle() || !DisplayRoot() || !m_display) return;
  // A world boss sorts by depth as every actor does: with its group off, its parts drew over a hero standing in
  // front of it.
  const float z = Position().z;
  // She moved: a boss she walks in front of, or out from behind, sorts again.
  if (IsCtrlActor()) ResortOthersBesideHero();
  // A walker that comes within the hero's tie, or leaves it, sorts at once, however little it moved.
  const bool besideHero = ActorSortingHelper::BesideHero(*this);
  if (std::fabs(z - m_lastZ) < ActorSortingHelper::DefaultIntervalZ && besideHero == m_lastBesideHero) return;
  // Recorded first, so the renumbering that an overflow starts finds this actor already sorted.
  m_lastZ = z;
  m_lastBesideHero = besideHero;
  // A result at or past the manager's limit means the order numbers have run out, and the overflow
  // handling renumbers them.
  if (ActorSortingHelper::RefreshActorModelSorting(*this) >= ActorSortingMgr::Instance().MaxSortOrderLimit())
    ActorSortingHelper::HandelOverstep(*this);
}

void GameActor::ResortOthersBesideHero() {
  for (GameActor* other : ActorManager::Instance().GetAllActor()) {
    if (GameActor::IsNull(other) || other == this) continue;
    // The changed tie is itself what lets the other actor past the distance check in ResetOrder,
    // even if it has not moved at all.
    if (ActorSortingHelper::BesideHero(*other) != other->m_lastBesideHero) other->ResetOrder();
  }
}

}  // namespace LumoGame
