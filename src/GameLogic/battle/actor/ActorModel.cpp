#include "GameLogic/battle/actor/ActorModel.h"

#include <cmath>

#include "Engine/animation/BoneFollower.h"
#include "Engine/animation/SkeletonRenderer.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/World.h"
#include "GameLogic/battle/actor/ActorAnimator.h"
#include "GameLogic/battle/actor/ActorBattleHooks.h"
#include "GameLogic/battle/actor/ActorConfigs.h"
#include "GameLogic/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/battle/actor/ActorEvent.h"
#include "GameLogic/battle/actor/ActorModelLoader.h"
#include "GameLogic/battle/actor/GameActor.h"
#include "GameLogic/battle/skill/GoDummyPoint.h"
#include "GameLogic/core/GameMemPool.h"
#include "GameLogic/core/GameTime.h"
#include "GameLogic/core/ZavUtil.h"
#include "GameLogic/ui/GameLayer.h"

namespace LumoGame {

namespace {

void SetLayerRecursive(engine::Node& node, int layer) {
  node.SetLayer(layer);
  for (size_t i = 0; i < node.ChildCount(); ++i) SetLayerRecursive(*node.Child(i), layer);
}

std::string ModelFileOf(const ResDef::ModelConfig* row) { return row ? row->ModelFile : std::string(); }

// Within the actor's sorting group: mount, wings, body, weapon, treasure, back to front.
void SetRendererOrder(engine::Node& node, int order) {
  for (auto* renderer : node.GetComponentsInChildren<engine::Renderer>(true)) renderer->SetSortingOrder(order);
}

// Skeletons mirror through their own scale, so what rides on their bones mirrors with them; sprite bodies mirror
// through the object's x scale.
void ApplyFacing(engine::Node& obj, int32_t orientation) {
  if (auto* skeleton = obj.GetComponent<engine::SkeletonRenderer>()) {
    if (engine::Skeleton* posed = skeleton->GetSkeleton())
      posed->SetScale(engine::Vec2(static_cast<float>(orientation), 1.0f));
    return;
  }
  engine::Transform& trans = obj.GetTransform();
  engine::Vec3 scale = trans.LocalScale();
  scale.x = std::fabs(scale.x) * static_cast<float>(orientation);
  trans.SetLocalScale(scale);
}

engine::Quat StandUp() { return engine::rotation::Euler(engine::Vec3(90, 0, 0)); }

}  // namespace

// --- ActorModelInterface ---

ActorModelInterface::~ActorModelInterface() = default;

void ActorModelInterface::Init(GameActor& ownActor, ModelType type, ActorDisplayInfo& info,
                               OnModelCreateDelegate onCreate, OnModelDestroyDelegate onDestroy,
                               OnBeforeModelDestroyDelegate onBeforeDestroy, bool showInUi) {
  m_ownActor = &ownActor;
  m_goParent = ownActor.LogicObj();
  m_transParent = ownActor.DisplayRoot();
  m_displayInfo = &info;
  m_OnModelCreateDelegate = std::move(onCreate);
  m_OnModelDestroyDelegate = std::move(onDestroy);
  m_OnBeforeModelDestroyDelegate = std::move(onBeforeDestroy);
  m_modelType = type;
  m_isFromUI = showInUi;
  OnInit();
}

void ActorModelInterface::CheckDirty() {
  if (!IsDirty) return;
  DoCreateModel(GetModelResPath());
  IsDirty = false;
}

void ActorModelInterface::DoCreateModel(const std::string& resPath) {
  if (resPath.empty()) {
    DestroyModel();
    return;
  }
  if (resPath == m_curResPath) return;
  m_curResPath = resPath;
  IsLoading = true;
  m_loadModelOper = std::make_shared<int>(0);  // voids any earlier pending load of this model
  std::weak_ptr<int> oper = m_loadModelOper;
  engine::Node* obj = ActorModelLoader::Load(resPath, m_transParent);
  if (oper.expired()) {
    // Destroyed or re-pointed while the object was made: it is not ours any more.
    if (obj) ActorModelLoader::Destroy(*obj);
    return;
  }
  OnLoaded(obj, resPath);
}

void ActorModelInterface::SetModelGo(engine::Node* go) {
  m_go = go;
  m_modelValid = go != nullptr;
}

void ActorModelInterface::OnLoaded(engine::Node* obj, const std::string& path) {
  IsLoading = false;
  DestroyModel();
  m_curResPath = path;
  if (!obj) return;
  ZLogger::Assert(m_transParent != nullptr, "invalid state actor is {0} state is {1}",
                  m_ownActor ? m_ownActor->GetActorName() : std::string(), m_ownActor && m_ownActor->IsDestroyed());
  obj->SetActive(false);  // shown with the others once every model of the actor has loaded
  SetModelGo(obj);
  if (engine::Transform* parent = AttachParent()) obj->GetTransform().SetParent(parent, false);
  if (m_goParent) SetLayerRecursive(*obj, m_goParent->Layer());
  engine::Transform& trans = obj->GetTransform();
  trans.SetLocalPose(engine::Vec3(0), GetModelLocalRotation(), engine::Vec3(1));
  RefreshShaderParam();
  if (m_OnModelCreateDelegate) m_OnModelCreateDelegate(m_modelType, obj);
}

engine::Transform* ActorModelInterface::AttachParent() { return m_transParent; }

void ActorModelInterface::DestroyModel() {
  m_loadModelOper.reset();
  IsLoading = false;
  if (m_go) {
    if (m_OnBeforeModelDestroyDelegate) m_OnBeforeModelDestroyDelegate(m_modelType);
    engine::Node* obj = m_go.Get();
    SetModelGo(nullptr);
    ActorModelLoader::Destroy(*obj);
    if (m_OnModelDestroyDelegate) m_OnModelDestroyDelegate(m_modelType);
  }
  m_curResPath.clear();
}

void ActorModelInterface::Destroy() {
  DestroyModel();
  OnDestroy();
}

void ActorModelInterface::Show(bool show) {
  if (!m_go) return;
  m_go->SetActive(show);
  OnShow(show);
  if (show && m_ownActor) ActorEventHelper::SendModelShow(*m_ownActor, m_modelType);
}

// --- ActorMainModel ---

std::string ActorMainModel::GetModelResPath() { return ModelFileOf(m_displayInfo->BodyModelConfig); }

engine::Quat ActorMainModel::GetModelLocalRotation() {
  // Battle models stand up from the x/z ground plane; windows show them as drawn.
  return m_isFromUI ? engine::Quat(1, 0, 0, 0) : engine::rotation::Euler(engine::Vec3(90, 0, 0));
}

void ActorMainModel::ResetTransScale() {
  if (!m_go) return;
  const ResDef::ModelConfig* row = m_displayInfo->BodyModelConfig;
  const float scale = row && row->ModelScale > 0 ? row->ModelScale : 1.0f;
  engine::Transform& trans = m_go->GetTransform();
  const float sign = trans.LocalScale().x < 0 ? -1.0f : 1.0f;
  trans.SetLocalScale(engine::Vec3(scale * sign, scale, scale));
}

void ActorMainModel::OnModelCreate(ModelType type, engine::Node* obj) {
  ActorDisplayCmpt* display = m_ownActor ? m_ownActor->Display() : nullptr;
  if (!m_go || !display) return;
  if (type == ModelType::MainModelType && obj == m_go.Get()) {
    ResetTransScale();
    OnTransRotChg(display->Orientation());
    if (display->GetModelGo(ModelType::HorseModelType)) Mount(true);
  } else if (type == ModelType::HorseModelType) {
    Mount(true);
  }
}

void ActorMainModel::OnBeforeModelDestroy(ModelType type) {
  if (type == ModelType::HorseModelType && m_go) Mount(false);
}

// The rider sits on the saddle bone of the mount, or stands on the ground without one.
void ActorMainModel::Mount(bool on) {
  ActorDisplayCmpt* display = m_ownActor->Display();
  engine::Transform* saddle = on ? display->FindDummyPoint("DM_ACTOR_BIND") : nullptr;
  engine::Transform& trans = m_go->GetTransform();
  const engine::Vec3 scale = trans.LocalScale();
  if (saddle) {
    trans.SetParent(saddle, false);
    trans.SetLocalPose(engine::Vec3(0), engine::Quat(1, 0, 0, 0), scale);
  } else {
    trans.SetParent(m_transParent, false);
    trans.SetLocalPose(engine::Vec3(0), GetModelLocalRotation(), scale);
  }
  if (ActorAnimator* animator = m_ownActor->Animator()) {
    animator->SetBool(AnimatorParamDefine::Mount(), saddle != nullptr);
    animator->SetInteger(AnimatorParamDefine::MountIndex(),
                         saddle ? static_cast<int32_t>(m_displayInfo->MountIndex) : 0);
  }
}

void ActorMainModel::OnTransRotChg(int32_t orientation) {
  if (m_go) ApplyFacing(*m_go, orientation);
}

void ActorMainModel::OnRefreshShaderParam() {
  if (m_go) SetRendererOrder(*m_go, 0);
}

void ActorMainModel::SetActorColor(const engine::Color& color) {
  if (!m_go) return;
  for (auto* renderer : m_go->GetComponentsInChildren<engine::Renderer>(true)) renderer->SetTint(color);
}

// --- attached models ---

engine::Transform* ActorAttachedModel::AttachParent() {
  if (!m_ownActor || !m_ownActor->Display()) return m_transParent;
  engine::Transform* point = m_ownActor->Display()->FindDummyPoint(DummyName());
  return point ? point : m_transParent;
}

void ActorAttachedModel::Reattach() {
  if (!m_go) return;
  engine::Transform* parent = AttachParent();
  if (parent && m_go->GetTransform().Parent() != parent) {
    m_go->GetTransform().SetParent(parent, false);
    m_go->GetTransform().SetLocalPose(engine::Vec3(0), GetModelLocalRotation(), engine::Vec3(1));
  }
}

void ActorAttachedModel::OnModelCreate(ModelType type, engine::Node* obj) {
  if (type == ModelType::MainModelType) Reattach();
}

void ActorAttachedModel::OnBeforeModelDestroy(ModelType type) {
  // The body's attach points go with it: wait on the display root until the next body.
  if (type == ModelType::MainModelType && m_go && m_transParent) m_go->GetTransform().SetParent(m_transParent, false);
}

std::string ActorWeaponModel::GetModelResPath() {
  const ResDef::WeaponClothModelConfig* row = m_displayInfo->WeaponModelCfg;
  if (!row) return {};
  if (m_isFromUI && !row->ModelFileUI.empty()) return row->ModelFileUI;
  return row->ModelData.ModelFile;
}

void ActorWeaponModel::OnRefreshShaderParam() {
  const ResDef::WeaponClothModelConfig* row = m_displayInfo->WeaponModelCfg;
  if (m_go) SetRendererOrder(*m_go, row && row->ModelSortingOrder != 0 ? row->ModelSortingOrder : 1);
}

std::string ActorWeaponModel::DummyName() {
  const ResDef::WeaponClothModelConfig* row = m_displayInfo->WeaponModelCfg;
  return row && !row->ModelData.DummyPoint.empty() ? row->ModelData.DummyPoint : "DM_ACTOR_R_WEAPON";
}

std::string ActorClothModel::GetModelResPath() {
  const ResDef::WeaponClothModelConfig* row = m_displayInfo->ClothModelCfg;
  return row ? row->ModelData.ModelFile : std::string();
}

std::string ActorHorseModel::GetModelResPath() { return ModelFileOf(m_displayInfo->HorseModelConfig); }

engine::Quat ActorHorseModel::GetModelLocalRotation() { return m_isFromUI ? engine::Quat(1, 0, 0, 0) : StandUp(); }

void ActorHorseModel::OnTransRotChg(int32_t orientation) {
  if (m_go) ApplyFacing(*m_go, orientation);
}

void ActorHorseModel::OnRefreshShaderParam() {
  if (m_go) SetRendererOrder(*m_go, -2);
}

void ActorHorseModel::OnModelCreate(ModelType type, engine::Node* obj) {
  ActorAttachedModel::OnModelCreate(type, obj);
  if (obj == m_go.Get() && m_ownActor && m_ownActor->Display()) OnTransRotChg(m_ownActor->Display()->Orientation());
}

void ActorWingModel::OnRefreshShaderParam() {
  if (m_go) SetRendererOrder(*m_go, -1);
}

std::string ActorWingModel::GetModelResPath() { return ModelFileOf(m_displayInfo->WingModelCfg); }

std::string ActorFaBaoModel::GetModelResPath() {
  return ModelFileOf(m_left ? m_displayInfo->FaBaoModelCfgLeft : m_displayInfo->FaBaoModelCfgRight);
}

engine::Quat ActorFaBaoModel::GetModelLocalRotation() { return StandUp(); }

void ActorFaBaoModel::OnModelCreate(ModelType type, engine::Node* obj) {
  ActorAttachedModel::OnModelCreate(type, obj);
  // The two treasures float above the head, one on each side.
  if (obj == m_go.Get()) m_go->GetTransform().SetLocalPosition(engine::Vec3(m_left ? -0.55f : 0.55f, 0, 0.3f));
}

void ActorFaBaoModel::OnRefreshShaderParam() {
  if (m_go) SetRendererOrder(*m_go, 2);
}

// --- ActorEffectModel ---

namespace {

// Seconds between two restarts of an actor effect without a row.
constexpr float kDefaultEffectInterval = 8.0f;

}  // namespace

ActorEffectModel::~ActorEffectModel() {
  GameTimerMgr::Instance().DestroyTimer(m_effectGapShowTimer);
  ReleaseTrails();
}

std::string ActorEffectModel::GetModelResPath() {
  const ResDef::ActorEffectConfig* row = m_displayInfo->EffectCfg;
  return row ? row->Path : std::string();
}

float ActorEffectModel::RefreshInterval() const {
  const ResDef::ActorEffectConfig* row = m_displayInfo->EffectCfg;
  return row ? row->EffectGapTime + row->EffectPlayTime : kDefaultEffectInterval;
}

void ActorEffectModel::OnShow(bool show) {
  const ResDef::ActorEffectConfig* row = m_displayInfo->EffectCfg;
  ActorDisplayCmpt* display = m_ownActor ? m_ownActor->Display() : nullptr;
  if (!show || !m_go || !row || !display || !display->MainModel()) return;
  engine::Transform* point = EffectUtil::GetDummyPointTransform(m_ownActor, row->Dummy);
  if (!point) point = display->FindDummyPoint(row->Dummy);
  if (!point) return;
  m_go->GetTransform().SetParent(point, true);
  ReleaseTrails();
  for (auto* trail : m_go->GetComponentsInChildren<engine::TrailRenderer>(true)) {
    auto data = GameMemPool<TrailRendererData>::Instance().Alloc();
    data->Comp = trail;
    data->OriginalWidth = trail->WidthMultiplier();
    m_trailRendererList.push_back(std::move(data));
  }
  m_lastScale = 0;
  CheckTrailWidth();
  GameTimerMgr::Instance().DestroyTimer(m_effectGapShowTimer);
  m_lastRefreshTime = GameTime::time;
  GameTimerMgr::Instance().CreateLoopFrameTimer(m_effectGapShowTimer, "ActorEffectModel",
                                                {this, &ActorEffectModel::OnEffectUpdate});
  if (!ActorBattleHooks::IsInBattle()) ZavUtil::SetLayer(m_go.Get(), GameLayer::UIShenqiLayer());
}

void ActorEffectModel::OnEffectUpdate() {
  if (!m_go || !m_effectVisible) return;
  if (GameTime::time - m_lastRefreshTime > RefreshInterval()) {
    // Off and on again: the particles start over.
    m_go->SetActive(false);
    m_go->SetActive(true);
    m_lastRefreshTime = GameTime::time;
  }
  CheckTrailWidth();
}

void ActorEffectModel::CheckTrailWidth() {
  if (!m_go) return;
  const float scale = m_go->GetTransform().LossyScale().x;
  if (scale == m_lastScale) return;
  m_lastScale = scale;
  for (auto& data : m_trailRendererList) {
    if (data->Comp) data->Comp->SetWidthMultiplier(scale * data->OriginalWidth);
  }
}

void ActorEffectModel::ReleaseTrails() {
  for (auto& data : m_trailRendererList) {
    if (data->Comp) data->Comp->SetWidthMultiplier(data->OriginalWidth);
    GameMemPool<TrailRendererData>::Instance().Free(std::move(data));
  }
  m_trailRendererList.clear();
}

void ActorEffectModel::OnVisibleChg(bool visible) {
  m_effectVisible = visible;
  if (m_go) m_go->SetActive(visible);
}

void ActorEffectModel::OnBeforeModelDestroy(ModelType type) {
  if (type == m_modelType) ReleaseTrails();
}

void ActorEffectModel::OnModelDestroy(ModelType type) {
  // The effect rides on the body: it goes with it and comes back only once marked dirty again.
  if (type == ModelType::MainModelType) DestroyModel();
  GameTimerMgr::Instance().DestroyTimer(m_effectGapShowTimer);
}

engine::Transform* ActorShadowModel::AttachParent() {
  engine::Transform* root = m_ownActor ? m_ownActor->ShadowRoot() : nullptr;
  return root ? root : m_transParent;
}

engine::Quat ActorShadowModel::GetModelLocalRotation() { return StandUp(); }

void ActorShadowModel::OnRefreshShaderParam() {
  if (!m_go) return;
  const ResDef::ModelConfig* body = m_displayInfo->BodyModelConfig;
  const float scale = body && body->ShadowScale > 0 ? body->ShadowScale : 1.0f;
  m_go->GetTransform().SetLocalScale(engine::Vec3(scale));
  for (auto* renderer : m_go->GetComponentsInChildren<engine::Renderer>(true)) renderer->SetSortingLayerName("Shadow");
}

engine::Quat ActorEliteSignModel::GetModelLocalRotation() { return StandUp(); }
engine::Quat ActorOrientationModel::GetModelLocalRotation() { return StandUp(); }

void ActorOrientationModel::OnTransRotChg(int32_t orientation) {
  if (m_go) ApplyFacing(*m_go, orientation);
}

void ActorOrientationModel::OnModelCreate(ModelType type, engine::Node* obj) {
  ActorAttachedModel::OnModelCreate(type, obj);
  if (obj == m_go.Get() && m_ownActor && m_ownActor->Display()) OnTransRotChg(m_ownActor->Display()->Orientation());
}

// --- factory ---

std::unique_ptr<ActorModelInterface> ActorModelFactory::Create(GameActor& ownActor, ModelType modelType,
                                                               ActorDisplayInfo& info, OnModelCreateDelegate onCreate,
                                                               OnModelDestroyDelegate onDestroy,
                                                               OnBeforeModelDestroyDelegate onBeforeDestroy,
                                                               bool showInUi) {
  std::unique_ptr<ActorModelInterface> model;
  switch (modelType) {
    case ModelType::MainModelType:
      model = std::make_unique<ActorMainModel>();
      break;
    case ModelType::WeaponModelType:
      model = std::make_unique<ActorWeaponModel>();
      break;
    case ModelType::ClothModelType:
      model = std::make_unique<ActorClothModel>();
      break;
    case ModelType::HorseModelType:
      model = std::make_unique<ActorHorseModel>();
      break;
    case ModelType::EffectModelType:
      model = std::make_unique<ActorEffectModel>();
      break;
    case ModelType::WingModelType:
      model = std::make_unique<ActorWingModel>();
      break;
    case ModelType::FaBaoModelTypeLeft:
      model = std::make_unique<ActorFaBaoModel>(true);
      break;
    case ModelType::FaBaoModelTypeRight:
      model = std::make_unique<ActorFaBaoModel>(false);
      break;
    case ModelType::ShadowPlayerEffectType:
      model = std::make_unique<ActorShadowPlayerModel>();
      break;
    case ModelType::OrientationModelType:
      model = std::make_unique<ActorOrientationModel>();
      break;
    case ModelType::ActorShadowModelType:
      model = std::make_unique<ActorShadowModel>();
      break;
    case ModelType::ActorEliteSignType:
      model = std::make_unique<ActorEliteSignModel>();
      break;
    default:
      return nullptr;
  }
  model->Init(ownActor, modelType, info, std::move(onCreate), std::move(onDestroy), std::move(onBeforeDestroy),
              showInUi);
  return model;
}

}  // namespace LumoGame
