/*
 * Builds an actor's look from configuration rows and keeps it in step with the kernel entity.
 * ActorDisplayInfo turns ids into rows and marks the models dirty, and Update then loads the dirty
 * models and shows them all together. Entity events drive SyncPosition, which either snaps the
 * actor or starts a glide that LateUpdate carries out. Model callbacks pass through the component,
 * which informs the other models first and the actor's listeners afterwards. m_allModel holds
 * plain pointers to objects owned by m_actorModels, so the two must change together.
 */
#include "GameLogic/battle/actor/ActorDisplayCmpt.h"

#include <algorithm>
#include <cmath>

#include "BattleCore/actors/ActorEntity.h"
#include "Engine/animation/BoneFollower.h"
#include "Engine/animation/SkeletonRenderer.h"
#include "Engine/scene/World.h"
#include "GameLogic/battle/actor/ActorBattleHooks.h"
#include "GameLogic/battle/actor/ActorConfigs.h"
#include "GameLogic/battle/actor/GameActor.h"
#include "GameLogic/battle/core/BattleCoreDriver.h"
#include "GameLogic/config/ParamConfigMgr.h"
#include "GameLogic/core/GameEvent.h"
#include "GameLogic/core/GameTime.h"
#include "GameLogic/events/IBattleUI.h"

namespace LumoGame {

bool ActorDisplayInfo::IsBattleMount() const { return ActorBattleHooks::IsInBattle() && IsMount(); }

namespace {

// The first three values are keys for ParamConfigMgr::GetIntParam, which yields the actual model
// or cloth id. The last one is compared with BodyType.
constexpr int32_t kMaleDefaultBodyID = 14;
constexpr int32_t kFemaleDefaultBodyID = 15;
constexpr int32_t kDefaultClothID = 16;
constexpr int32_t kRoleBodyFemale = 2;

size_t Slot(ModelType type) { return static_cast<size_t>(type); }

engine::Vec3 ToVec3(const BattleCore::TSVector& v) { return {v.x.AsFloat(), v.y.AsFloat(), v.z.AsFloat()}; }

uint32_t EquipModelOf(uint32_t itemId) {
  const ResDef::EquipConfig* row = ActorConfigs::GetEquipConfig(itemId);
  return row ? row->EquipModelID : 0;
}

const ResDef::ModelConfig* ModelOfFaBao(uint32_t faBaoId) {
  const ResDef::FaBaoBaseConfig* row = ActorConfigs::GetFaBaoBaseConfig(faBaoId);
  return row ? ActorConfigs::GetModelConfig(row->ModelID) : nullptr;
}

}  // namespace

// --- ActorDisplayInfo ---

void ActorDisplayInfo::SetPlayerDisplay(int32_t bodyType, uint32_t clothId, uint32_t weaponId, uint32_t horseId,
                                        uint32_t suitStar, uint32_t wingId, uint32_t leftFaBao, uint32_t rightFaBao) {
  BodyType = bodyType;
  ClothId = clothId;
  WeaponId = weaponId;
  HorseId = horseId;
  SuitStar = suitStar;
  WingId = wingId;
  LeftFaBaoId = leftFaBao;
  RightFaBaoId = rightFaBao;
  Resolve(true);
}

void ActorDisplayInfo::SetMonsterDisplay(uint32_t modelId) {
  BodyType = 0;
  // Clearing the ids keeps equipment from an earlier player display from being resolved again
  // below.
  ClothId = WeaponId = HorseId = SuitStar = WingId = LeftFaBaoId = RightFaBaoId = 0;
  BodyModelId = modelId;
  Resolve(false);
}

// With player set, the body model comes from the parameters by body type. Otherwise the
// BodyModelId set by the caller stands.
void ActorDisplayInfo::Resolve(bool player) {
  auto& params = ParamConfigMgr::Instance();
  if (player) {
    // TODO(growth): a costume whose fashion row has WithModel replaces the whole body.
    BodyModelId = static_cast<uint32_t>(
        params.GetIntParam(BodyType == kRoleBodyFemale ? kFemaleDefaultBodyID : kMaleDefaultBodyID));
  }
  BodyModelCfg = ActorConfigs::GetModelConfig(BodyModelId);
  WeaponCfg = ActorConfigs::GetWeaponModelConfig(EquipModelOf(WeaponId));
  uint32_t cloth = EquipModelOf(ClothId);
  // Zero means no cloth row was found or the row names no model, and the default cloth takes its
  // place.
  if (cloth == 0) cloth = static_cast<uint32_t>(params.GetIntParam(kDefaultClothID));
  ClothCfg = ActorConfigs::GetWeaponModelConfig(ActorConfigs::GetPlayerModelId(BodyType, cloth));
  const ResDef::HorseFashionExConfig* horse = ActorConfigs::GetHorseFashionExCfg(HorseId);
  HorseModelCfg = horse ? ActorConfigs::GetModelConfig(horse->ModelID) : nullptr;
  // HorseModelCfg can be set only if the horse row was found, so this one test also covers the
  // horse pointer.
  MountIndex = HorseModelCfg ? horse->MountIndex : 0;
  const ResDef::WingFashionExConfig* wing = ActorConfigs::GetWingFashionExCfg(WingId);
  WingModelCfg = wing ? ActorConfigs::GetModelConfig(wing->ModelID) : nullptr;
  LeftFaBaoCfg = ModelOfFaBao(LeftFaBaoId);
  RightFaBaoCfg = ModelOfFaBao(RightFaBaoId);
  if (m_owner) {
    // Counting starts at 1 because slot 0 never holds a model. Types without a model are skipped
    // inside SetModelDirty.
    for (int32_t type = 1; type < static_cast<int32_t>(ModelType::MaxModelType); ++type)
      m_owner->SetModelDirty(static_cast<ModelType>(type));
  }
}

// --- ActorDisplayCmpt ---

void ActorDisplayCmpt::Awake() {
  // Set ahead of the early return, so an actor without an entity still has its models marked dirty
  // when its display changes.
  m_displayInfo.SetOwner(this);
  GameActor* actor = OwnActor();
  if (!actor || !actor->BindEntity()) return;
  BattleCore::ActorEntity& entity = *actor->BindEntity();
  const bool player = entity.ActorType() == BattleCore::ActorEntityType::eGamePlayer;
  // Views glide toward the kernel's positions over one and a half steps of the running battle (players), or three.
  const float smooth = BattleCoreUtil::SmoothDeltaTime();
  m_smoothTime = player ? smooth : smooth * 2;
  // The body stands at the near edge of the entity's walking circle.
  const engine::Vec3 feet(0, 0, -entity.ConfigData().RuntimeWalkRadius.AsFloat());
  // The offset goes on the display and shadow roots, while SyncPosition writes the entity's own
  // position to LogicTrans. With a walk radius of 0.5 both roots get a local z of -0.5.
  if (actor->DisplayRoot()) actor->DisplayRoot()->SetLocalPosition(feet);
  if (actor->ShadowRoot()) actor->ShadowRoot()->SetLocalPosition(feet);
  AddEntityEventListener(BattleCore::ACTOR_SELF_ACTIVE,
                         lumo::Callback<void(int32_t)>(this, &ActorDisplayCmpt::OnSelfActive));
  AddEntityEventListener(BattleCore::BASE_TRANSFROM_CHANGE,
                         lumo::Callback<void(int32_t)>(this, &ActorDisplayCmpt::OnEntityTransformChange));
  AddEntityEventListener(BattleCore::BASE_TRANSFROM_INIT_POS,
                         lumo::Callback<void(int32_t)>(this, &ActorDisplayCmpt::OnEntityInitPos));
  for (int32_t hudEvent : {BattleCore::PLAYER_ENTITY_MP_CHG, BattleCore::PLAYER_ENTITY_ZHAOSHI_CHG,
                           BattleCore::ACTOR_COLLECT_GOLD, BattleCore::ACTOR_COLLECT_KUANGSHI}) {
    AddEntityEventListener(hudEvent, lumo::Callback<void(int32_t)>(this, &ActorDisplayCmpt::OnHudEvent));
  }
  // The first placement is immediate, so the actor does not glide in from wherever its transform
  // was created.
  SyncPosition(true);
}

engine::Vec3 ActorDisplayCmpt::EntityPosition() const {
  // OwnActor is not const because it may clear its cached pointer, hence the cast. Without an
  // entity the result is the origin.
  GameActor* actor = const_cast<ActorDisplayCmpt*>(this)->OwnActor();
  if (!actor || !actor->BindEntity() || !actor->BindEntity()->transform) return engine::Vec3(0);
  return ToVec3(actor->BindEntity()->transform->position());
}

void ActorDisplayCmpt::SyncPosition(bool immediate) {
  GameActor* actor = OwnActor();
  if (!actor || !actor->LogicTrans()) return;
  m_targetPos = EntityPosition();
  // A smooth time of zero must snap, since LateUpdate divides by it.
  if (immediate || m_smoothTime <= 0) {
    m_smoothing = false;
    actor->LogicTrans()->SetPosition(m_targetPos);
  } else {
    // The glide starts from the displayed position, not from the old target. If the actor is shown
    // at x 1.5 on its way to 3 and the target becomes 6, it moves from 1.5 to 6 over a full smooth
    // time, without a jump.
    m_fromPos = actor->LogicTrans()->Position();
    m_smoothElapsed = 0;
    m_smoothing = true;
    RequestLoopLateUpdate();
  }
  ApplyEntityRotation(immediate);
  // Draw order follows position, so it is refreshed after each move, but only in battle and once
  // the body exists.
  if (ActorBattleHooks::IsInBattle() && m_mainModel) actor->ResetOrder();
}

void ActorDisplayCmpt::LateUpdate() {
  // The late timer keeps running after a glide ends, and this test makes those frames cost almost
  // nothing.
  if (!m_smoothing) return;
  GameActor* actor = OwnActor();
  if (!actor || !actor->LogicTrans()) return;
  m_smoothElapsed += GameTime::deltaTime;
  // The clamp stops a long frame from overshooting. With a smooth time of 0.1 and 0.05 elapsed, t
  // is 0.5, so a move from 2 to 4 shows 3.
  const float t = std::clamp(m_smoothElapsed / m_smoothTime, 0.0f, 1.0f);
  actor->LogicTrans()->SetPosition(m_fromPos + (m_targetPos - m_fromPos) * t);
  if (t >= 1) m_smoothing = false;
  if (ActorBattleHooks::IsInBattle() && m_mainModel) actor->ResetOrder();
}

void ActorDisplayCmpt::ApplyEntityRotation(bool force) {
  GameActor* actor = OwnActor();
  if (!actor || !actor->BindEntity() || !actor->BindEntity()->transform) return;
  const engine::Vec3 forward = ToVec3(actor->BindEntity()->transform->forward());
  // A direction with no ground component has no yaw, so the last facing is kept.
  if (forward.x == 0 && forward.z == 0) return;
  // Yaw is measured from +z toward +x and brought into 0 to 360. A forward of (1, 0, 0) gives 90
  // and orientation -1, while (-1, 0, 0) gives -90, then 270, and orientation 1.
  float yaw = std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f;
  if (yaw < 0) yaw += 360.0f;
  // Facing left when the yaw lies in (180, 360].
  const int32_t orientation = yaw > 180.0f && yaw <= 360.0f ? 1 : -1;
  // Turning within one side sends nothing: going from yaw 30 to 90 stays at -1. Listeners of
  // RefreshOrientation therefore get a new yaw on a change of side or a forced sync, not on every
  // turn.
  if (orientation == m_orientation && !force) return;
  m_orientation = orientation;
  for (ActorModelInterface* model : m_allModel) model->OnTransRotChg(orientation);
  ActorEventHelper::RefreshOrientation(*actor, engine::rotation::Euler(engine::Vec3(0, yaw, 0)));
}

void ActorDisplayCmpt::OnEntityTransformChange(int32_t) { SyncPosition(false); }
void ActorDisplayCmpt::OnEntityInitPos(int32_t) { SyncPosition(true); }

void ActorDisplayCmpt::OnHudEvent(int32_t eventId) {
  GameActor* actor = OwnActor();
  IBattleUI* ui = GameEvent::Get<IBattleUI>();
  // Each actor's component subscribes to these events, and this test lets only the controlled one
  // reach the HUD.
  if (!actor || !actor->IsCtrlActor() || !actor->BindEntity() || !ui) return;
  const auto& param = actor->BindEntity()->EventParam().GetCurrentParam(eventId);
  switch (eventId) {
    case BattleCore::PLAYER_ENTITY_MP_CHG:
      return ui->MainPlayerMPChg();
    case BattleCore::PLAYER_ENTITY_ZHAOSHI_CHG:
      return ui->MainPlayerZhaoShiChg();
    case BattleCore::ACTOR_COLLECT_GOLD:
      // get_if yields null unless the stored type matches exactly, so gold must be sent as
      // uint64_t and ore as int64_t. Any other type leaves the HUD unchanged.
      if (const auto* gold = std::get_if<uint64_t>(&param)) ui->RefreshCollectGoldNum(*gold);
      return;
    case BattleCore::ACTOR_COLLECT_KUANGSHI:
      if (const auto* ore = std::get_if<int64_t>(&param)) ui->RefreshCollectKuangShiNum(*ore);
      return;
    default:
      return;
  }
}

void ActorDisplayCmpt::OnSelfActive(int32_t) {
  GameActor* actor = OwnActor();
  if (!actor || !actor->BindEntity()) return;
  const bool active = actor->BindEntity()->ActiveSelf();
  for (ActorModelInterface* model : m_allModel) model->Enable(active);
  if (actor->LogicObj()) actor->LogicObj()->SetActive(active);
}

ActorModelInterface* ActorDisplayCmpt::AddModel(ModelType type, bool showInUi) {
  const size_t slot = Slot(type);
  if (slot == 0 || slot >= m_actorModels.size()) return nullptr;
  // A second call for the same type returns the existing model, and its showInUi argument has no
  // effect.
  if (m_actorModels[slot]) return m_actorModels[slot].get();
  GameActor* actor = OwnActor();
  if (!actor) return nullptr;
  auto model = ActorModelFactory::Create(
      *actor, type, m_displayInfo, [this](ModelType t, engine::Node* obj) { OnModelCreated(t, obj); },
      [this](ModelType t) { OnModelDestroyed(t); }, [this](ModelType t) { OnBeforeModelDestroy(t); }, showInUi);
  if (!model) return nullptr;
  ActorModelInterface* raw = model.get();
  m_actorModels[slot] = std::move(model);
  m_allModel.push_back(raw);
  // Loading does not begin here. The model is marked dirty and the next Update resolves it.
  raw->IsDirty = true;
  m_modelDirty = true;
  RequestLoopUpdate();
  return raw;
}

void ActorDisplayCmpt::RemoveModel(ModelType type) {
  const size_t slot = Slot(type);
  if (slot == 0 || slot >= m_actorModels.size() || !m_actorModels[slot]) return;
  ActorModelInterface* model = m_actorModels[slot].get();
  // The object is destroyed while the model is still listed, so the destruction callbacks reach
  // this model too. The plain pointer must leave m_allModel before the slot is reset, which
  // deletes the model.
  model->DestroyModel();
  model->OnDestroy();
  m_allModel.erase(std::remove(m_allModel.begin(), m_allModel.end(), model), m_allModel.end());
  m_actorModels[slot].reset();
}

ActorModelInterface* ActorDisplayCmpt::GetModel(ModelType type) const {
  const size_t slot = Slot(type);
  return slot < m_actorModels.size() ? m_actorModels[slot].get() : nullptr;
}

engine::Node* ActorDisplayCmpt::GetModelObj(ModelType type) const {
  ActorModelInterface* model = GetModel(type);
  return model ? model->Object() : nullptr;
}

void ActorDisplayCmpt::SetModelDirty(ModelType type) {
  ActorModelInterface* model = GetModel(type);
  if (!model) return;
  // IsDirty marks the one model, while m_modelDirty makes Update run a loading pass. The loop is
  // requested again because Update stops itself when idle.
  model->IsDirty = true;
  m_modelDirty = true;
  RequestLoopUpdate();
}

// The loading state machine: every dirty model resolves its path; while any loads, all stay hidden; once none
// does, all show together.
void ActorDisplayCmpt::Update() {
  const bool wasLoading = m_isLoading;
  if (m_modelDirty) {
    m_modelDirty = false;
    // The loop walks a copy, because a callback during loading may add a model to m_allModel and
    // invalidate its iterators.
    for (ActorModelInterface* model : std::vector<ActorModelInterface*>(m_allModel)) model->LoadModel();
    // Set even if nothing turns out to need loading, so that this pass gets beyond the idle test
    // below and shows the models it has just hidden.
    m_isLoading = true;
    for (ActorModelInterface* model : m_allModel) model->Show(false);
  }
  if (!m_isLoading) {
    StopLoopUpdate();
    return;
  }
  m_isLoading = std::any_of(m_allModel.begin(), m_allModel.end(), [](auto* model) { return model->IsLoading; });
  GameActor* actor = OwnActor();
  if (m_isLoading) {
    // True is sent on entering the loading state and false on leaving it. If loading spans three
    // updates, the first sends true and the third sends false. If everything is ready within the
    // first pass, neither is sent, and models marked dirty in the middle of a load do not cause a
    // second true.
    if (!wasLoading && actor) actor->Event().SendEvent(static_cast<int32_t>(ActorEventType::ModelLoadStateChg), true);
    return;
  }
  for (ActorModelInterface* model : std::vector<ActorModelInterface*>(m_allModel)) model->Show(true);
  StopLoopUpdate();
  if (wasLoading && actor) actor->Event().SendEvent(static_cast<int32_t>(ActorEventType::ModelLoadStateChg), false);
}

void ActorDisplayCmpt::OnModelCreated(ModelType type, engine::Node* obj) {
  // The other models hear of the new object before the actor's listeners do. For the body,
  // m_mainModel and the attach points are also set first, so listeners of the created event find
  // them ready.
  for (ActorModelInterface* model : std::vector<ActorModelInterface*>(m_allModel)) model->OnModelCreate(type, obj);
  GameActor* actor = OwnActor();
  if (type == ModelType::MainModelType) {
    m_mainModel = obj;
    RefreshStaticDummyPos();
    if (actor) actor->ResetOrder();
  }
  if (actor) ActorEventHelper::SendModelCreated(*actor, type);
}

void ActorDisplayCmpt::OnBeforeModelDestroy(ModelType type) {
  for (ActorModelInterface* model : m_allModel) model->OnBeforeModelDestroy(type);
}

void ActorDisplayCmpt::OnModelDestroyed(ModelType type) {
  // Cleared first, so that MainModel() is already null for the models and listeners told below.
  if (type == ModelType::MainModelType) m_mainModel = nullptr;
  for (ActorModelInterface* model : m_allModel) model->OnModelDestroy(type);
  if (GameActor* actor = OwnActor()) ActorEventHelper::SendModelDestroy(*actor, type);
}

void ActorDisplayCmpt::OnVisibleChg(bool visible) {
  for (ActorModelInterface* model : m_allModel) model->OnVisibleChg(visible);
  // No model's IsDirty is set here. The flag only brings on another pass of Update, which calls
  // LoadModel on each model and then shows them together.
  m_modelDirty = true;
  RequestLoopUpdate();
}

void ActorDisplayCmpt::OnVisibleChgToModel(ModelType type, bool show) {
  if (ActorModelInterface* model = GetModel(type)) model->OnVisibleChg(show);
}

float ActorDisplayCmpt::GetHpBarHeight() const {
  return m_displayInfo.BodyModelCfg ? m_displayInfo.BodyModelCfg->CapsuleHeight : 0.0f;
}

void ActorDisplayCmpt::RefreshStaticDummyPos() {
  GameActor* actor = OwnActor();
  if (!actor || !actor->DisplayRoot()) return;
  const ResDef::ModelConfig* body = m_displayInfo.BodyModelCfg;
  const float h = body ? body->CapsuleHeight : 0.0f;
  // Battle models stand up from the ground plane toward +z, as the camera sees them.
  const std::pair<const char*, float> points[] = {
      {"DM_ACTOR_S_ROOT", 0}, {"DM_ACTOR_S_ROOT_HORSE", 0}, {"DM_ACTOR_S_BREAST", h * 0.5f}, {"DM_ACTOR_S_HEAD", h}};
  for (const auto& [name, height] : points) {
    if (engine::Transform* point = actor->DisplayRoot()->Find(name))
      point->SetLocalPose(engine::Vec3(0, 0, height), engine::Quat(1, 0, 0, 0), engine::Vec3(1));
  }
}

engine::Transform* ActorDisplayCmpt::FindDummyPoint(const std::string& name) const {
  GameActor* actor = const_cast<ActorDisplayCmpt*>(this)->OwnActor();
  if (!actor || !actor->DisplayRoot()) return nullptr;
  // Direct names under the display root win over bones, so a bone that shares a static point's
  // name is not reached.
  if (engine::Transform* point = actor->DisplayRoot()->Find(name)) return point;
  return FindBonePoint(name);
}

// An attach point on a bone of the body (or of the mount): a node under the display root that follows the bone.
engine::Transform* ActorDisplayCmpt::FindBonePoint(const std::string& name) const {
  GameActor* actor = const_cast<ActorDisplayCmpt*>(this)->OwnActor();
  // The body is searched before the mount, so a bone name found in both resolves to the body. The
  // caller has already checked the actor and its display root.
  for (ModelType type : {ModelType::MainModelType, ModelType::HorseModelType}) {
    engine::Node* obj = GetModelObj(type);
    auto* skeleton = obj ? obj->GetComponent<engine::SkeletonRenderer>() : nullptr;
    if (!skeleton || !skeleton->BoneWorldPosition(name)) continue;
    const std::string pointName = "Bone_" + name;
    if (engine::Transform* existing = actor->DisplayRoot()->Find(pointName)) {
      auto* follower = existing->GetNode().GetComponent<engine::BoneFollower>();
      // A point is reused only while it follows the current skeleton. After a model is replaced,
      // the old point still has the right name but the wrong target.
      if (follower && follower->Target() == skeleton) return existing;
      // Removal must be immediate, because a node with the same name is created under the same
      // parent just below.
      engine::World::Current().DestroyImmediate(existing->GetNode());
    }
    engine::Node& point = engine::World::Current().CreateNode(pointName, actor->DisplayRoot());
    auto& follower = point.AddComponent<engine::BoneFollower>();
    follower.followScale = true;
    follower.keepZ = false;
    follower.SetSkeleton(skeleton);
    follower.SetBone(name);
    // Places the point on the bone at once, so the caller can read a valid position from the
    // returned transform.
    follower.Follow();
    return &point.GetTransform();
  }
  return nullptr;
}

engine::SortingGroup& ActorDisplayCmpt::EnsureSortingGroup() {
  // Callers must make sure that the actor and its display root exist. A newly obtained group
  // receives the remembered layer and order, including values set before there was a root to hold
  // it.
  if (!m_sortingGroup) {
    GameActor* actor = OwnActor();
    m_sortingGroup = &actor->DisplayRoot()->GetNode().GetOrAddComponent<engine::SortingGroup>();
    m_sortingGroup->SetSortingLayerId(m_sortingLayerID);
    m_sortingGroup->SetSortingOrder(m_sortingOrder);
  }
  return *m_sortingGroup;
}

void ActorDisplayCmpt::SetSortingLayerID(int32_t layerId) {
  // The group is tested as well because the stored layer starts at 0. A first call with layer 0
  // must still create the group instead of being dropped as unchanged.
  if (m_sortingGroup && layerId == m_sortingLayerID) return;
  m_sortingLayerID = layerId;
  if (OwnActor() && OwnActor()->DisplayRoot()) EnsureSortingGroup().SetSortingLayerId(layerId);
}

void ActorDisplayCmpt::SetSortingOrder(int32_t order) {
  if (m_sortingGroup && order == m_sortingOrder) return;
  m_sortingOrder = order;
  if (OwnActor() && OwnActor()->DisplayRoot()) EnsureSortingGroup().SetSortingOrder(order);
}

void ActorDisplayCmpt::OnDestroy() {
  // Every model hears of each destruction, so all stay alive until the last object is gone.
  for (auto& slot : m_actorModels) {
    if (!slot) continue;
    slot->DestroyModel();
    slot->OnDestroy();
  }
  // The plain pointers go before their owners are reset below, so m_allModel never holds a deleted
  // model.
  m_allModel.clear();
  for (auto& slot : m_actorModels) slot.reset();
  m_smoothing = false;
}

}  // namespace LumoGame
