/*
 * Runs the load, show and destroy cycle shared by an actor's models, and holds the body model and
 * the factory that picks a class for a model type. CheckDirty asks the derived class for a path,
 * DoCreateModel loads it, and OnLoaded swaps the old object for the new one, which stays hidden
 * until Show. Creation and destruction are reported through the delegates handed to Init, so Init
 * has to come first. m_loadModelOper marks the load in progress and m_curResPath the path in use.
 * The body model builds on these hooks to drive its widget, animation controller, costume effects
 * and mounted state.
 */
#include "GameLogic/combat/battle/actor/ActorModel.h"

#include <algorithm>

#include "GameLogic/combat/battle/actor/ActorAnimator.h"
#include "GameLogic/combat/battle/actor/ActorBattleHooks.h"
#include "GameLogic/combat/battle/actor/ActorBoneOverride.h"
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/ActorEvent.h"
#include "GameLogic/combat/battle/actor/ActorModelLoader.h"
#include "GameLogic/combat/battle/actor/ActorModelParts.h"
#include "GameLogic/combat/battle/actor/ActorModelWidget.h"
#include "GameLogic/combat/battle/actor/ActorSorting.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/actor/GameActorKinds.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/GameLayer.h"

namespace LumoGame {

using namespace ActorModelParts;

// --- ActorModelInterface ---

ActorModelInterface::~ActorModelInterface() = default;

// Keeps plain pointers to the actor, its display root and the display info, so all three must
// outlive the model. Nothing is loaded here: IsDirty starts out true, and the first CheckDirty
// does the loading.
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
  // Last, so that an override of OnInit finds every field above already set.
  OnInit();
}

void ActorModelInterface::CheckDirty() {
  if (!IsDirty) return;
  DoCreateModel(GetModelResPath());
  IsDirty = false;
}

// The load is guarded by a token: m_loadModelOper owns it and a weak pointer watches it.
// DestroyModel resets the owner and a nested DoCreateModel replaces it, so either one expires the
// weak pointer and the result is thrown away.
void ActorModelInterface::DoCreateModel(const std::string& resPath) {
  if (resPath.empty()) {
    DestroyModel();
    return;
  }
  if (resPath == m_curResPath) return;
  // Recorded before the load, so a request for the same path made while it runs returns at the
  // check above.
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

// Takes over a finished load. The previous object goes even when obj is null, so a failed load
// leaves the actor without this model.
void ActorModelInterface::OnLoaded(engine::Node* obj, const std::string& path) {
  IsLoading = false;
  DestroyModel();
  // DestroyModel has just cleared the path, so it is set again. This also happens for a failed
  // load: asking for the same path again does nothing until DestroyModel clears it or another path
  // is requested.
  m_curResPath = path;
  if (!obj) return;
  ZLogger::Assert(m_transParent != nullptr, "invalid state actor is {0} state is {1}",
                  m_ownActor ? m_ownActor->GetActorName() : std::string(), m_ownActor && m_ownActor->IsDestroyed());
  obj->SetActive(false);  // shown with the others once every model of the actor has loaded
  SetModelGo(obj);
  // With no attach parent the object stays under the display root, where the loader put it.
  if (engine::Transform* parent = AttachParent()) obj->GetTransform().SetParent(parent, false);
  if (m_goParent) SetLayerRecursive(*obj, m_goParent->Layer());
  engine::Transform& trans = obj->GetTransform();
  // The pose is local, so it is set once the final parent is known. Scale starts at 1 here; a
  // model with its own scale applies it later, in OnShow.
  trans.SetLocalPose(engine::Vec3(0), GetModelLocalRotation(), engine::Vec3(1));
  RefreshShaderParam();
  // Called last, so the listener gets an object that already has its parent, layer, pose and
  // sorting.
  if (m_OnModelCreateDelegate) m_OnModelCreateDelegate(m_modelType, obj);
}

engine::Transform* ActorModelInterface::AttachParent() { return m_transParent; }

// Also serves as cancel: dropping the token voids a load in progress even when there is no object
// yet. The delegates run only if an object existed.
void ActorModelInterface::DestroyModel() {
  m_loadModelOper.reset();
  IsLoading = false;
  if (m_go) {
    // Runs while m_go is still set, so listeners can move their own objects off this one before it
    // is destroyed.
    if (m_OnBeforeModelDestroyDelegate) m_OnBeforeModelDestroyDelegate(m_modelType);
    engine::Node* obj = m_go.Get();
    // Cleared before the object is destroyed, so the destroy delegate below already sees this
    // model as having none.
    SetModelGo(nullptr);
    ActorModelLoader::Destroy(*obj);
    if (m_OnModelDestroyDelegate) m_OnModelDestroyDelegate(m_modelType);
  }
  // Without this, DoCreateModel would take the same path for one still in use and not load it
  // again.
  m_curResPath.clear();
}

void ActorModelInterface::Destroy() {
  DestroyModel();
  OnDestroy();
}

// Does nothing while no object is loaded, and the request is not remembered. The show event is
// sent after OnShow, and only for showing, not for hiding.
void ActorModelInterface::Show(bool show) {
  if (!m_go) return;
  m_go->SetActive(show);
  OnShow(show);
  if (show && m_ownActor) ActorEventHelper::SendModelShow(*m_ownActor, m_modelType);
}

// --- shared steps of the kinds ---

engine::Node* ActorModelInterface::BodyGo() const {
  ActorDisplayCmpt* display = m_ownActor ? m_ownActor->Display() : nullptr;
  return display ? display->MainModel() : nullptr;
}

engine::Transform* ActorModelInterface::DummyPoint(const std::string& name) const {
  ActorDisplayCmpt* display = m_ownActor ? m_ownActor->Display() : nullptr;
  return display && !name.empty() ? display->FindDummyPoint(name) : nullptr;
}

int ActorModelInterface::EffectLayer() const {
  if (m_displayInfo->IsShowInUI) return GameLayer::UILayer();
  return ActorLayer::GetActorLayerBySide(m_ownActor ? m_ownActor->ActorSide() : 0);
}

// Old effects are destroyed first, so repeated shows do not pile up copies. With effect id 0 or no
// object the list simply ends up empty.
void ActorModelInterface::RecreateFashionEffects() {
  ActorModelEffects::DestroyEffect(m_goEffList);
  if (m_effectID == 0 || !m_go) return;
  m_goEffList =
      ActorModelEffects::CreateFashionKindEffectByEffID(*m_go, m_effectID, EffectLayer(), !m_displayInfo->IsShowInUI);
}

bool ActorModelInterface::HasInitPos(const std::string& point) const {
  const ResDef::ModelConfig* row = m_displayInfo->BodyModelConfig;
  if (!row) return false;
  return std::any_of(row->DummyPoint.begin(), row->DummyPoint.end(),
                     [&](const auto& data) { return data.DummyPointName == point; });
}

// The first row entry with the name wins. Zero can mean either a point listed at the origin or one
// not listed at all; HasInitPos tells the two apart.
engine::Vec3 ActorModelInterface::GetDummyPointInitPos(const std::string& point) const {
  const ResDef::ModelConfig* row = m_displayInfo->BodyModelConfig;
  if (!row) return engine::Vec3(0);
  for (const auto& data : row->DummyPoint) {
    if (data.DummyPointName == point) return engine::Vec3(data.PosX, data.PosY, 0);
  }
  return engine::Vec3(0);
}

void ActorModelInterface::ResetDummyPoints() {
  if (engine::Transform* root = DummyPoint("DM_ACTOR_ROOT")) ActorBoneOverride::Set(*root, engine::Vec2(0), true);
  engine::Transform* bind = DummyPoint("DM_ACTOR_BIND");
  // An unlisted bind point is left alone, since the lookup would return zero for it and move it to
  // the origin.
  if (bind && HasInitPos("DM_ACTOR_BIND")) {
    const engine::Vec3 pos = GetDummyPointInitPos("DM_ACTOR_BIND");
    ActorBoneOverride::Set(*bind, engine::Vec2(pos.x, pos.y), true);
  }
}

// The effects are destroyed rather than kept with the hidden object; the model's next show has to
// create them again.
void ActorModelInterface::DetachFromBody() {
  ActorModelEffects::DestroyEffect(m_goEffList);
  if (!m_go || !m_transParent) return;
  m_go->GetTransform().SetParent(m_transParent, false);
  m_go->SetActive(false);
}

// --- ActorMainModel ---

ActorMainModel::ActorMainModel() = default;
// Defined here because the header only forward-declares the widget class, and the unique_ptr needs
// the full type to delete it.
ActorMainModel::~ActorMainModel() = default;

// More than a getter: it also records the row's scale and effect id, which OnShow reads later.
// Without a body row it returns an empty path, which makes DoCreateModel destroy the body, and the
// two recorded values stay as they were.
std::string ActorMainModel::GetModelResPath() {
  const ResDef::ModelConfig* row = m_displayInfo->BodyModelConfig;
  if (!row) return {};
  m_modelScale = row->ModelScale;
  m_effectID = row->SelfEffectID;
  return row->ModelFile;
}

engine::Quat ActorMainModel::GetModelLocalRotation() {
  // Battle models stand up from the x/z ground plane; windows show them as drawn.
  return m_isFromUI ? engine::Quat(1, 0, 0, 0) : StandUp();
}

void ActorMainModel::ResetTransScale() {
  if (m_actorModelWidget) m_actorModelWidget->OnTransRotChg(1);
}

// ShowType 1 gives a skeleton widget, any other value a frame animation widget. Without a body row
// none is made, and a later call tries again.
void ActorMainModel::CreateWidget() {
  const ResDef::ModelConfig* row = m_displayInfo->BodyModelConfig;
  if (!row || m_actorModelWidget) return;
  // The kind is chosen once: a body of the other kind later keeps this widget.
  if (row->ShowType == 1) {
    m_actorModelWidget = std::make_unique<ActorSkeletonWidget>();
  } else {
    m_actorModelWidget = std::make_unique<ActorFrameAnimationWidget>();
  }
}

void ActorMainModel::OnModelCreate(ModelType type, engine::Node* obj) {
  // Reacts only to this body's own current object; the creation of other model types is ignored.
  if (type != ModelType::MainModelType || obj != m_go.Get()) return;
  CreateWidget();
  CheckAnimator();
  if (!m_actorModelWidget) return;
  // An existing widget is bound again to each new body object, and its grey, outline, colour and
  // highlight states are reset, so nothing set on the previous body carries over.
  m_actorModelWidget->Init(m_displayInfo->BodyModelConfig, m_go.Get(), Trans());
  m_actorModelWidget->InitShader();
  m_actorModelWidget->SetGray(false);
  InitActorOutLine();
  m_actorModelWidget->SetActorColor(engine::colors::White);
  m_actorModelWidget->DisableHighLight();
  // The new object starts at its default rotation, so the actor's present orientation is applied
  // at once.
  if (ActorDisplayCmpt* display = m_ownActor->Display()) OnTransRotChg(display->Orientation());
}

// The row is looked up by body and weapon type, and an unknown weapon counts as type 0. Window
// actors use UIAnimPath except on WebGL, where they share AnimPath with battle. Body type 0 or a
// missing row gives an empty path, which CheckAnimator takes as nothing to change.
std::string ActorMainModel::GetAnimatorPath() const {
  const ActorDisplaySource& source = m_displayInfo->Source();
  if (source.m_bodyType == 0) return {};
  const ResDef::EquipConfig* equip = ActorConfigs::GetEquipConfig(source.m_weaponID);
  const uint32_t weaponType = equip ? static_cast<uint32_t>(equip->WeaponType) : 0;
  const ResDef::RoleWeaponAnimPathConfig* row =
      ItemConfigMgr::Instance().GetWeaponConfig(m_displayInfo->BodyResId(), weaponType);
  if (!row) return {};
  return m_isFromUI && !ZPlatform::IsWebGLMode() ? row->UIAnimPath : row->AnimPath;
}

void ActorMainModel::CheckAnimator() {
  if (!m_go) return;
  const std::string path = GetAnimatorPath();
  if (path.empty() || path == m_currAnimPath) return;
  m_currAnimPath = path;
  if (ZPlatform::IsWebGLMode() && m_isFromUI) {
    // Only this branch loads in the background. IsLoading goes up again after OnLoaded lowered it,
    // so the body counts as loading until its controller arrives, and the mount state is set only
    // then.
    IsLoading = true;
    m_animLoadOper.Begin();
    ModelConfigMgr::SetGoAnimator(m_ownActor, m_go.Get(), path, &m_animLoadOper, true,
                                  [this](std::shared_ptr<const engine::AnimatorController>) {
                                    IsLoading = false;
                                    CheckHorseAnimator();
                                  });
    return;
  }
  ModelConfigMgr::SetGoAnimator(m_ownActor, m_go.Get(), path, nullptr, false, nullptr);
  CheckHorseAnimator();
}

// Only monsters get an outline from their config. A width of 0 turns it off, while a missing row
// leaves the outline as it is.
void ActorMainModel::InitActorOutLine() {
  auto* monster = dynamic_cast<GameMonster*>(m_ownActor);
  if (!monster || !m_actorModelWidget) return;
  const ResDef::MonsterCfg* row = ActorConfigs::GetMonsterCfg(monster->GetActorConfigId());
  if (!row) return;
  if (row->OutLineWidth != 0) {
    m_actorModelWidget->EnableOutLine(row->OutLineWidth, row->OutLineColor);
  } else {
    m_actorModelWidget->DisableOutLine();
  }
}

// Applies to players and window actors only. A mounted one gets weight 1 on both the mount and
// horse layers, an unmounted one 0, so the same call also undoes the riding state.
void ActorMainModel::CheckHorseAnimator() {
  const ActorType kind = m_ownActor->GetActorType();
  if (kind != ActorType::eGamePlayer && kind != ActorType::eUIActor) return;
  ActorAnimator* animator = m_ownActor->Animator();
  if (!animator) return;
  const bool mounted = m_displayInfo->HorseResId() != 0;
  const int32_t weight = mounted ? 1 : 0;
  animator->SetLayerWeight(static_cast<int32_t>(ActorAnimLayer::MountLayer), weight);
  animator->SetLayerWeight(static_cast<int32_t>(ActorAnimLayer::HorseLayer), weight);
  animator->SetBool(AnimatorParamDefine::Mount(), mounted);
  if (mounted) CheckHorseIndex();
}

void ActorMainModel::CheckHorseIndex() {
  if (ActorAnimator* animator = m_ownActor->Animator())
    animator->SetInteger(AnimatorParamDefine::MountIndex(), static_cast<int32_t>(m_displayInfo->MountIndex));
}

void ActorMainModel::OnShow(bool show) {
  CheckHorseIndex();
  if (!show || !m_go) return;
  // OnLoaded left the scale at 1, so a row scale of 1 needs no work and 0 counts as not set. A row
  // scale of 1.5 makes the body one and a half times as large, in battle only.
  if (m_modelScale != 0 && m_modelScale != 1 && ActorBattleHooks::IsInBattle())
    m_go->GetTransform().SetLocalScale(engine::Vec3(m_modelScale));
  RecreateFashionEffects();
  const ActorType kind = m_ownActor->GetActorType();
  if (kind == ActorType::eGamePlayer || kind == ActorType::eUIActor) ResetDummyPoints();
}

void ActorMainModel::OnModelDestroy(ModelType type) {
  if (m_actorModelWidget) {
    m_actorModelWidget->DisableHighLight();
    m_actorModelWidget->DisableOutLine();
  }
  ActorModelEffects::DestroyEffect(m_goEffList);
  if (type == m_modelType) {
    // A controller still loading was meant for the destroyed body. Forgetting the path as well
    // lets the next body receive its controller even when the path is the same.
    m_animLoadOper.Cancel();
    m_currAnimPath.clear();
  }
  // Another weapon kind may move with another set of clips.
  if (type == ModelType::WeaponModelType) CheckAnimator();
}

void ActorMainModel::OnTransRotChg(int32_t orientation) {
  if (!m_go || !m_actorModelWidget || m_ownActor->IsWorldBoss()) return;
  // A rider turns with the mount's point instead.
  if (m_displayInfo->IsMount()) return;
  m_actorModelWidget->OnTransRotChg(static_cast<float>(orientation));
}

void ActorMainModel::OnRefreshShaderParam() {
  if (m_go) SetRendererOrder(*m_go, 0);
}

void ActorMainModel::DisableHighLight() {
  if (m_actorModelWidget) m_actorModelWidget->DisableHighLight();
}

void ActorMainModel::UpdateHighLight(float phase) {
  if (m_actorModelWidget) m_actorModelWidget->UpdateHighLight(phase);
}

// Like the other colour calls, this is dropped while no widget exists and is not replayed when the
// body loads.
void ActorMainModel::EnableHighLight(const engine::Color& color, float phase) {
  if (m_actorModelWidget) m_actorModelWidget->EnableHighLight(color, phase);
}

void ActorMainModel::SetActorColor(const engine::Color& color) {
  if (m_actorModelWidget) m_actorModelWidget->SetActorColor(color);
}

// --- factory ---

std::unique_ptr<ActorModelInterface> ActorModelFactory::Create(GameActor& ownActor, ModelType modelType,
                                                               ActorDisplayInfo& info, OnModelCreateDelegate onCreate,
                                                               OnModelDestroyDelegate onDestroy,
                                                               OnBeforeModelDestroyDelegate onBeforeDestroy,
                                                               bool showInUi) {
  // FaBaoModelTypeLeft and FaBaoModelTypeRight share one class, told apart by the constructor
  // flag.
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
  // Runs on the finished object, so the OnInit call inside it reaches the derived class.
  model->Init(ownActor, modelType, info, std::move(onCreate), std::move(onDestroy), std::move(onBeforeDestroy),
              showInUi);
  return model;
}

}  // namespace LumoGame
