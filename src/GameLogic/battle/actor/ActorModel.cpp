/*
 * Loads, places, shows and tears down the separate display models that make up one actor: body,
 * weapon, cloth, mount, wings, treasures, effect, shadow and marks. A dirty model asks its kind
 * for a resource path, loads the node inactive and announces it through the create delegate; Show
 * later activates it and runs the kind's OnShow, which does the placement on the body. The kinds
 * meet at the body's named dummy points, so the create, before-destroy and destroy hooks carry the
 * type of the model that changed, letting the others attach or step aside. They share one
 * ActorDisplayInfo, whose config rows decide file, scale, effect and offsets. Teardown has a fixed
 * order that overrides using m_go depend on.
 */
#include "GameLogic/battle/actor/ActorModel.h"

#include <cmath>

#include <algorithm>
#include "Engine/animation/BoneFollower.h"
#include "Engine/animation/SkeletonRenderer.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/World.h"
#include "GameBase/view/ActorViewAgents.h"

#include "GameLogic/battle/actor/ActorAnimator.h"
#include "GameLogic/battle/actor/ActorBattleHooks.h"
#include "GameLogic/battle/actor/ActorBoneOverride.h"
#include "GameLogic/battle/actor/ActorConfigs.h"
#include "GameLogic/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/battle/actor/ActorEvent.h"
#include "GameLogic/battle/actor/ActorModelLoader.h"
#include "GameLogic/battle/actor/ActorModelWidget.h"
#include "GameLogic/battle/actor/ActorSorting.h"
#include "GameLogic/battle/actor/GameActor.h"
#include "GameLogic/battle/actor/GameActorKinds.h"
#include "GameLogic/battle/level/BattleDisplayCfg.h"
#include "GameLogic/battle/skill/GoDummyPoint.h"
#include "GameLogic/config/ParamConfigMgr.h"
#include "GameLogic/core/GameMemPool.h"
#include "GameLogic/core/GameTime.h"
#include "GameLogic/core/ZavUtil.h"
#include "GameLogic/platform/ZPlatform.h"
#include "GameLogic/player/ItemConfigMgr.h"
#include "GameLogic/ui/GameLayer.h"

namespace LumoGame {

namespace {

void SetLayerRecursive(engine::Node& node, int layer) {
  node.SetLayer(layer);
  for (size_t i = 0; i < node.ChildCount(); ++i) SetLayerRecursive(*node.Child(i), layer);
}

// A missing row gives an empty path, which DoCreateModel takes as the order to remove the current
// model.
std::string ModelFileOf(const ResDef::ModelConfig* row) { return row ? row->ModelFile : std::string(); }

// Within the actor's sorting group: mount, wings, body, weapon, treasure, back to front.
void SetRendererOrder(engine::Node& node, int order) {
  for (auto* renderer : node.GetComponentsInChildren<engine::Renderer>(true)) renderer->SetSortingOrder(order);
}

// A quarter turn about x: the drawing's up axis (0, 1, 0) becomes (0, 0, 1). Hence heights in
// battle placements go into z, while window placements keep them in y.
engine::Quat StandUp() { return engine::rotation::Euler(engine::Vec3(90, 0, 0)); }

// The global parameter of the elite mark's height over the head.
constexpr int32_t kEliteIconHeightParam = 267;

}  // namespace

// --- ActorModelInterface ---

ActorModelInterface::~ActorModelInterface() = default;

// Keeps plain pointers to the actor and the display info, so both must outlive this model. OnInit
// comes last because an override may use the fields set above it. Nothing is loaded here; that
// waits for CheckDirty.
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

// GetModelResPath is more than a getter: several kinds also copy scale, effect id or bind point
// from their row while they are in it. Those copies are therefore refreshed even when the path
// turns out unchanged and nothing is loaded again.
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
  // The path is remembered before the load and kept when the load yields no node, so the same path
  // is not tried again until DestroyModel clears it or another path comes in between.
  if (resPath == m_curResPath) return;
  m_curResPath = resPath;
  IsLoading = true;
  m_loadModelOper = std::make_shared<int>(0);  // voids any earlier pending load of this model
  // The weak pointer tells whether this call is still the current one. DestroyModel resets the
  // shared token and a nested DoCreateModel replaces it; both make the weak pointer expire, and
  // the check after Load then drops the node.
  std::weak_ptr<int> oper = m_loadModelOper;
  engine::Node* obj = ActorModelLoader::Load(resPath, m_transParent);
  if (oper.expired()) {
    // Destroyed or re-pointed while the object was made: it is not ours any more.
    if (obj) ActorModelLoader::Destroy(*obj);
    return;
  }
  OnLoaded(obj, resPath);
}

// Keeps m_modelValid in step with m_go. Change the node through this method, or the flag will
// disagree with it.
void ActorModelInterface::SetModelGo(engine::Node* go) {
  m_go = go;
  m_modelValid = go != nullptr;
}

void ActorModelInterface::OnLoaded(engine::Node* obj, const std::string& path) {
  IsLoading = false;
  // The old model stays up until its replacement has been loaded. DestroyModel also empties
  // m_curResPath, which is why the path is written again after this call and not before it.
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
  // The pose is local, so it has to follow SetParent. Scale starts at 1 here; a scale from the
  // config row is applied later, in the OnShow of the kinds that have one.
  trans.SetLocalPose(engine::Vec3(0), GetModelLocalRotation(), engine::Vec3(1));
  RefreshShaderParam();
  // Comes last so that listeners find a node that is already parented, layered and posed, though
  // still inactive.
  if (m_OnModelCreateDelegate) m_OnModelCreateDelegate(m_modelType, obj);
}

engine::Transform* ActorModelInterface::AttachParent() { return m_transParent; }

// The before-delegate runs while m_go is still set, the last time a kind can reach into its own
// node. m_go is cleared before the node is destroyed and before the second delegate, so a hook
// that calls DestroyModel again finds nothing left to destroy, and an OnModelDestroy for the
// model's own type must not count on m_go. Clearing the path at the end lets the same file be
// loaded again.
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

// The node is activated before OnShow, so a kind can still switch itself off there, as the shadow
// and the elite mark do. The show event goes out even then. With show false OnShow runs too, and
// each override has to check the flag itself.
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

// An empty name gives null without a search, so an unset bind point in a config row is harmless to
// pass in.
engine::Transform* ActorModelInterface::DummyPoint(const std::string& name) const {
  ActorDisplayCmpt* display = m_ownActor ? m_ownActor->Display() : nullptr;
  return display && !name.empty() ? display->FindDummyPoint(name) : nullptr;
}

// Decided by the display info's own IsShowInUI and not by m_isFromUI, which was handed to Init;
// the two are separate flags. Without an actor the layer of side 0 is used.
int ActorModelInterface::EffectLayer() const {
  if (m_displayInfo->IsShowInUI) return GameLayer::UILayer();
  return ActorLayer::GetActorLayerBySide(m_ownActor ? m_ownActor->ActorSide() : 0);
}

// The old effects go first, so repeated shows do not pile them up. An effect id of 0 therefore
// just clears the list.
void ActorModelInterface::RecreateFashionEffects() {
  ActorModelEffects::DestroyEffect(m_goEffList);
  if (m_effectID == 0 || !m_go) return;
  m_goEffList =
      ActorModelEffects::CreateFashionKindEffectByEffID(*m_go, m_effectID, EffectLayer(), !m_displayInfo->IsShowInUI);
}

// Tells a point listed at (0, 0) from one that is not listed at all; GetDummyPointInitPos returns
// zero for both. Ask here first where the difference matters.
bool ActorModelInterface::HasInitPos(const std::string& point) const {
  const ResDef::ModelConfig* row = m_displayInfo->BodyModelConfig;
  if (!row) return false;
  return std::any_of(row->DummyPoint.begin(), row->DummyPoint.end(),
                     [&](const auto& data) { return data.DummyPointName == point; });
}

engine::Vec3 ActorModelInterface::GetDummyPointInitPos(const std::string& point) const {
  const ResDef::ModelConfig* row = m_displayInfo->BodyModelConfig;
  if (!row) return engine::Vec3(0);
  for (const auto& data : row->DummyPoint) {
    if (data.DummyPointName == point) return engine::Vec3(data.PosX, data.PosY, 0);
  }
  return engine::Vec3(0);
}

// Writes the root and bind points back to their start positions with the last argument true; the
// mount's SetBoneOverride writes the same positions with false. A bind point missing from the body
// row is left alone, since its start position is unknown.
void ActorModelInterface::ResetDummyPoints() {
  if (engine::Transform* root = DummyPoint("DM_ACTOR_ROOT")) ActorBoneOverride::Set(*root, engine::Vec2(0), true);
  engine::Transform* bind = DummyPoint("DM_ACTOR_BIND");
  if (bind && HasInitPos("DM_ACTOR_BIND")) {
    const engine::Vec3 pos = GetDummyPointInitPos("DM_ACTOR_BIND");
    ActorBoneOverride::Set(*bind, engine::Vec2(pos.x, pos.y), true);
  }
}

// Takes an attached model off a body that is going away: effects removed, node back on the display
// root and hidden. The next OnShow puts it on the new body and creates the effects anew.
void ActorModelInterface::DetachFromBody() {
  ActorModelEffects::DestroyEffect(m_goEffList);
  if (!m_go || !m_transParent) return;
  m_go->GetTransform().SetParent(m_transParent, false);
  m_go->SetActive(false);
}

// --- ActorMainModel ---

ActorMainModel::ActorMainModel() = default;
ActorMainModel::~ActorMainModel() = default;

// Also stores scale and effect id for the coming OnShow. Without a row both keep their old values,
// but the empty path removes the model, so they are not used.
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

// Turns the widget to face forward directly. Going through OnTransRotChg would not work for a
// rider, because that method returns early while mounted.
void ActorMainModel::ResetTransScale() {
  if (m_actorModelWidget) m_actorModelWidget->OnTransRotChg(1);
}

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

// Runs for the models of other types as well, so both the type and the node are checked. The
// widget must exist before it is initialised with the new node. Gray, outline, colour and
// highlight are all set again because the widget outlives the body and may carry the state of the
// previous one. Facing comes last, once the widget knows its node.
void ActorMainModel::OnModelCreate(ModelType type, engine::Node* obj) {
  if (type != ModelType::MainModelType || obj != m_go.Get()) return;
  CreateWidget();
  CheckAnimator();
  if (!m_actorModelWidget) return;
  m_actorModelWidget->Init(m_displayInfo->BodyModelConfig, m_go.Get(), Trans());
  m_actorModelWidget->InitShader();
  m_actorModelWidget->SetGray(false);
  InitActorOutLine();
  m_actorModelWidget->SetActorColor(engine::colors::White);
  m_actorModelWidget->DisableHighLight();
  if (ActorDisplayCmpt* display = m_ownActor->Display()) OnTransRotChg(display->Orientation());
}

// The clip set depends on body and weapon type together, with weapon type 0 for an actor whose
// weapon has no equip row. Windows have clips of their own except in WebGL mode, where they use
// the battle path. An empty result means there is nothing to change.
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
  // Remembered before the controller is set, so later calls with the same weapon type return
  // early. OnModelDestroy clears it with the body; otherwise a new body with the same path would
  // get no controller.
  m_currAnimPath = path;
  if (ZPlatform::IsWebGLMode() && m_isFromUI) {
    // Raised again after OnLoaded lowered it: in this mode the model counts as loading until the
    // controller has arrived too. The mount layers are set from the callback, since they belong to
    // the new controller. The callback holds a plain this pointer, and OnModelDestroy cancels the
    // operation when the body goes.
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

// Applies to monsters with a config row; other actors keep the outline state they have. A width of
// 0 in the row means no outline.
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

// Players and window actors carry the mount layers; other kinds are skipped. The weights are all
// or nothing, 1 when a mount id is set and 0 otherwise, and they follow the display info, not
// whether the mount model has been loaded yet.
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
  // A scale of 0 counts as not set, since applying it would make the body vanish, and 1 is what
  // OnLoaded has already put there. Outside battle the row's scale is not applied.
  if (m_modelScale != 0 && m_modelScale != 1 && ActorBattleHooks::IsInBattle())
    m_go->GetTransform().SetLocalScale(engine::Vec3(m_modelScale));
  RecreateFashionEffects();
  const ActorType kind = m_ownActor->GetActorType();
  if (kind == ActorType::eGamePlayer || kind == ActorType::eUIActor) ResetDummyPoints();
}

// Called with the type of the model that went, which need not be the body. For the body's own type
// the pending controller load is cancelled and the path forgotten, so the next body sets its
// controller from scratch.
void ActorMainModel::OnModelDestroy(ModelType type) {
  if (m_actorModelWidget) {
    m_actorModelWidget->DisableHighLight();
    m_actorModelWidget->DisableOutLine();
  }
  ActorModelEffects::DestroyEffect(m_goEffList);
  if (type == m_modelType) {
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

void ActorMainModel::EnableHighLight(const engine::Color& color, float phase) {
  if (m_actorModelWidget) m_actorModelWidget->EnableHighLight(color, phase);
}

void ActorMainModel::SetActorColor(const engine::Color& color) {
  if (m_actorModelWidget) m_actorModelWidget->SetActorColor(color);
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
  // An unchanged parent is left alone, which keeps any offset or scale that OnShow has given the
  // model. After a real move the local pose is reset, as the old one was relative to another
  // parent.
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

// --- ActorWeaponModel ---

std::string ActorWeaponModel::GetModelResPath() {
  const ResDef::WeaponClothModelConfig* row = m_displayInfo->WeaponModelCfg;
  if (!row) return {};
  m_bindPoint = row->ModelData.DummyPoint;
  m_effectID = row->ModelData.EffectID;
  m_sortingOrder = row->ModelSortingOrder;
  if (m_isFromUI && !row->ModelFileUI.empty()) return row->ModelFileUI;
  return row->ModelData.ModelFile;
}

void ActorWeaponModel::OnRefreshShaderParam() {
  // An order of 0 in the row counts as not set and becomes 1, one above the body's 0.
  if (m_go) SetRendererOrder(*m_go, m_sortingOrder != 0 ? m_sortingOrder : 1);
}

std::string ActorWeaponModel::DummyName() {
  return !m_bindPoint.empty() ? m_bindPoint : std::string("DM_ACTOR_R_WEAPON");
}

engine::Quat ActorWeaponModel::GetModelLocalRotation() { return engine::rotation::Euler(engine::Vec3(0, 0, -90)); }

void ActorWeaponModel::OnModelDestroy(ModelType type) {
  if (type == ModelType::MainModelType) DetachFromBody();
}

void ActorWeaponModel::OnShow(bool show) {
  if (!show || !m_go || !BodyGo()) return;
  engine::Transform& trans = m_go->GetTransform();
  // With no bind point in the row this finds nothing, and the weapon stays where AttachParent put
  // it, on the right-hand point of DummyName or on the display root.
  if (engine::Transform* point = DummyPoint(m_bindPoint)) trans.SetParent(point, false);
  const ResDef::WeaponClothModelConfig* row = m_displayInfo->WeaponModelCfg;
  // The row's offset shifts the weapon along the x axis of its attach point. For example, an
  // offset of 0.2 gives the local position (0.2, 0, 0).
  trans.SetLocalPose(engine::Vec3(row ? row->Offset : 0.0f, 0, 0), GetModelLocalRotation(), engine::Vec3(1));
  if (auto* sprite = m_go->GetComponentInChildren<engine::SpriteRenderer>(true))
    sprite->SetSortingOrder(m_sortingOrder);
  RecreateFashionEffects();
}

// --- ActorClothModel ---

std::string ActorClothModel::GetModelResPath() {
  const ResDef::WeaponClothModelConfig* row = m_displayInfo->ClothModelCfg;
  if (!row) return {};
  m_effectID = row->ModelData.EffectID;
  return row->ModelData.ModelFile;
}

void ActorClothModel::OnModelDestroy(ModelType type) {
  if (type == ModelType::MainModelType) DetachFromBody();
}

void ActorClothModel::OnShow(bool show) {
  engine::Node* body = BodyGo();
  if (!show || !m_go || !body) return;
  m_go->GetTransform().SetParent(&body->GetTransform(), true);
  // Must follow SetParent, so that the animator is bound again with the cloth already inside the
  // body's hierarchy.
  if (ActorAnimator* animator = m_ownActor->Animator()) animator->ReBind();
  RecreateFashionEffects();
}

// --- ActorHorseModel ---

ActorHorseModel::~ActorHorseModel() { ReleaseBindAgent(); }

std::string ActorHorseModel::GetModelResPath() {
  const ResDef::ModelConfig* row = m_displayInfo->HorseModelConfig;
  if (!row) return {};
  m_modelScale = row->ModelScale;
  m_effectID = row->SelfEffectID;
  return row->ModelFile;
}

engine::Quat ActorHorseModel::GetModelLocalRotation() { return m_isFromUI ? engine::Quat(1, 0, 0, 0) : StandUp(); }

void ActorHorseModel::OnRefreshShaderParam() {
  if (m_go) SetRendererOrder(*m_go, -2);
}

// Placement depends on the pair of body type and mount, because the same mount seats different
// bodies differently. Null when the body type is 0, and callers then skip the placement.
const ResDef::ModelHorseConfig* ActorHorseModel::PlacementRow() const {
  const ActorDisplaySource& source = m_displayInfo->Source();
  if (source.m_bodyType == 0) return nullptr;
  return ModelConfigMgr::Instance().GetHorseModelConfig(static_cast<uint32_t>(source.m_bodyType),
                                                        m_displayInfo->HorseResId());
}

// The pointer is cleared at once because this runs from OnShow, from OnModelDestroy and from the
// destructor; a stale pointer would be handed back to the pool twice.
void ActorHorseModel::ReleaseBindAgent() {
  ActorBindTransformPool::DestroyBindTranform(m_bindAgent);
  m_bindAgent = nullptr;
}

// The body rides on a holder under the mount point, keeping its size; it faces with the point from now on.
void ActorHorseModel::SeatRider(engine::Transform& point) {
  // The holder is made once and used again on later shows. It stands beside the mount model under
  // the same point, so mirroring that point turns mount and rider together.
  if (!m_mountPlayer) {
    engine::Node& holder = engine::World::Current().CreateNode("Player", &point);
    holder.SetLayer(point.GetNode().Layer());
    holder.GetTransform().SetLocalPose(engine::Vec3(0), engine::Quat(1, 0, 0, 0), engine::Vec3(1));
    m_mountPlayer = &holder;
  }
  m_go->GetTransform().SetParent(&point, false);
  m_go->GetTransform().SetLocalPosition(engine::Vec3(0));
  engine::Node* body = BodyGo();
  engine::Transform& bodyTrans = body->GetTransform();
  // Read before the move, and without its sign, because from here on the point does the mirroring.
  // A body at x scale -1.2 ends up at 1.2 on all three axes; keeping the minus would mirror it
  // twice and make it face backwards.
  const float s = std::fabs(bodyTrans.LocalScale().x);
  bodyTrans.SetParent(&m_mountPlayer->GetTransform(), false);
  bodyTrans.SetLocalPosition(engine::Vec3(0));
  bodyTrans.SetLocalScale(engine::Vec3(s));
  // Clears the facing that the body's widget still holds, for the same reason.
  if (ActorModelInterface* main = m_ownActor->Display()->GetModel(ModelType::MainModelType)) main->ResetTransScale();
}

// Needs m_bindAgent, which OnShow creates just before. The mount's offset lies in the x/z plane,
// so the row's Y goes into z. If either point is missing, the offset still applies but rider and
// saddle are not tied and no bone is overridden.
void ActorHorseModel::BindRider(const ResDef::ModelHorseConfig& row) {
  m_modelPosX = row.ModelPosX;
  m_go->GetTransform().SetLocalPosition(engine::Vec3(row.ModelPosX, 0, row.ModelPosY));
  engine::Transform* rider = DummyPoint(row.BindHorseNode);
  engine::Transform* saddle = DummyPoint("DM_HORSE_ACTOR");
  if (!rider || !saddle) return;
  m_bindAgent->SetBindTransform(rider, saddle);
  SetBoneOverride(row.BindHorseNode);
}

void ActorHorseModel::OnShow(bool show) {
  if (!show || !m_go || !BodyGo()) return;
  // Without this point on the body the rider is not seated at all, yet the mount animation is
  // still bound again and the effects are still created.
  if (engine::Transform* point = DummyPoint("DM_ACTOR_S_ROOT_HORSE")) {
    SeatRider(*point);
    ReleaseBindAgent();
    m_bindAgent = ActorBindTransformPool::CreateBindTransform();
    if (m_modelScale != 0 && ActorBattleHooks::IsInBattle())
      m_go->GetTransform().SetLocalScale(engine::Vec3(m_modelScale));
    if (const ResDef::ModelHorseConfig* row = PlacementRow()) BindRider(*row);
    OnTransRotChg(m_ownActor->Display()->Orientation());
  }
  if (ActorAnimator* animator = m_ownActor->Animator()) animator->ReBindHorseAnim();
  RecreateFashionEffects();
}

// Acts on the two body points it knows by name and ignores others. The bind point needs a listed
// start position, whereas the root is held at zero.
void ActorHorseModel::SetBoneOverride(const std::string& name) {
  engine::Transform* point = DummyPoint(name);
  if (!point) return;
  if (name == "DM_ACTOR_BIND") {
    if (!HasInitPos(name)) return;
    const engine::Vec3 pos = GetDummyPointInitPos(name);
    ActorBoneOverride::Set(*point, engine::Vec2(pos.x, pos.y), false);
  } else if (name == "DM_ACTOR_ROOT") {
    ActorBoneOverride::Set(*point, engine::Vec2(0), false);
  }
}

void ActorHorseModel::OnTransRotChg(int32_t orientation) {
  engine::Transform* point = DummyPoint("DM_ACTOR_S_ROOT_HORSE");
  if (!point) return;
  engine::Vec3 scale = point->LocalScale();
  // Orientation works as a sign. With x at -1.5 and orientation -1 the result is -1.5 again;
  // without fabs a second call would flip it back to 1.5.
  scale.x = static_cast<float>(orientation) * std::fabs(scale.x);
  point->SetLocalScale(scale);
}

void ActorHorseModel::OnModelDestroy(ModelType type) {
  if (type == m_modelType) {
    // The body has to leave the holder and return to the display root. Position and size are set
    // again afterwards, as SetParent is followed by a new local frame; the size is kept without
    // its sign, as in SeatRider.
    if (engine::Node* body = BodyGo()) {
      engine::Transform& bodyTrans = body->GetTransform();
      const float s = std::fabs(bodyTrans.LocalScale().x);
      bodyTrans.SetParent(m_transParent, false);
      bodyTrans.SetLocalPosition(engine::Vec3(0));
      bodyTrans.SetLocalScale(engine::Vec3(s));
    }
    if (engine::Transform* point = DummyPoint("DM_ACTOR_S_ROOT_HORSE")) {
      // The dismounted body faces by itself again.
      engine::Vec3 scale = point->LocalScale();
      point->SetLocalScale(engine::Vec3(std::fabs(scale.x), scale.y, scale.z));
    }
    ResetDummyPoints();
  } else if (type == ModelType::MainModelType) {
    // The body is going but the mount stays, so the mount is parked under its own holder until the
    // next OnShow seats the new body.
    if (m_go && m_mountPlayer) {
      m_go->GetTransform().SetParent(&m_mountPlayer->GetTransform(), false);
      m_go->GetTransform().SetLocalPosition(engine::Vec3(0));
    }
    ResetDummyPoints();
  }
  ReleaseBindAgent();
  ActorModelEffects::DestroyEffect(m_goEffList);
}

// Window counterpart of BindRider: windows are drawn in the x/y plane, so the row's Y goes into y
// here and not into z. Holder and body return to the origin and the body to scale 1. It does
// nothing before the first SeatRider, as there is no holder yet.
void ActorHorseModel::ResetUiPos() {
  const ResDef::ModelHorseConfig* row = PlacementRow();
  if (!row || !m_mountPlayer) return;
  m_modelPosX = row->UIModelPosX;
  m_mountPlayer->GetTransform().SetLocalPosition(engine::Vec3(0));
  if (m_go) m_go->GetTransform().SetLocalPosition(engine::Vec3(row->UIModelPosX, row->UIModelPosY, 0));
  if (engine::Node* body = BodyGo()) {
    body->GetTransform().SetLocalPosition(engine::Vec3(0));
    body->GetTransform().SetLocalScale(engine::Vec3(1));
  }
}

void ActorHorseModel::ResetUiScale() {
  const ResDef::ModelConfig* row = m_displayInfo->HorseModelConfig;
  if (m_go && row) m_go->GetTransform().SetLocalScale(engine::Vec3(row->UIScale));
}

// --- ActorWingModel ---

std::string ActorWingModel::GetModelResPath() {
  const ResDef::ModelConfig* row = m_displayInfo->WingModelCfg;
  if (!row) return {};
  m_modelScale = row->ModelScale;
  m_effectID = row->SelfEffectID;
  return row->ModelFile;
}

void ActorWingModel::OnRefreshShaderParam() {
  if (m_go) SetRendererOrder(*m_go, -1);
}

void ActorWingModel::OnVisibleChg(bool visible) {
  if (!m_go) return;
  m_go->SetActive(visible);
  // The mark makes the next CheckDirty read the wing row again; with the same path DoCreateModel
  // returns without a new load.
  IsDirty = true;
}

void ActorWingModel::OnModelDestroy(ModelType type) {
  if (type == ModelType::MainModelType) DetachFromBody();
}

void ActorWingModel::OnShow(bool show) {
  if (!show || !m_go || !BodyGo()) return;
  if (ActorAnimator* animator = m_ownActor->Animator()) animator->ReBindWingAnim();
  if (engine::Transform* point = DummyPoint("DM_ACTOR_WING")) {
    m_go->GetTransform().SetParent(point, false);
    // A scale of 0 counts as not set and becomes 1. Unlike body and mount, the wings take the
    // row's scale outside battle too.
    const float scale = m_modelScale != 0 ? m_modelScale : 1.0f;
    m_go->GetTransform().SetLocalPose(engine::Vec3(0), engine::Quat(1, 0, 0, 0), engine::Vec3(scale));
  }
  RecreateFashionEffects();
}

// --- ActorFaBaoModel ---

std::string ActorFaBaoModel::GetModelResPath() {
  return ModelFileOf(m_left ? m_displayInfo->FaBaoModelCfgLeft : m_displayInfo->FaBaoModelCfgRight);
}

engine::Quat ActorFaBaoModel::GetModelLocalRotation() { return m_isFromUI ? engine::Quat(1, 0, 0, 0) : StandUp(); }

void ActorFaBaoModel::SetModelVisibleByType(bool visible, ModelType type) {
  if (type == m_modelType && m_go) m_go->SetActive(visible);
}

// Treasure effects are kept in a list of their own, which DetachFromBody does not touch, so they
// have to be destroyed here first.
void ActorFaBaoModel::OnModelDestroy(ModelType type) {
  if (type != ModelType::MainModelType || !m_go) return;
  ActorModelEffects::DestroyEffect(m_goFaBaoEffList);
  DetachFromBody();
}

void ActorFaBaoModel::OnShow(bool show) {
  engine::Transform* point = DummyPoint("DM_ACTOR_S_HEAD");
  if (!show || !m_go || !BodyGo() || !point) return;
  engine::Transform& trans = m_go->GetTransform();
  trans.SetParent(point, false);
  const uint32_t faBaoId = m_left ? m_displayInfo->FaBaoResIDLeft() : m_displayInfo->FaBaoResIDRight();
  const ResDef::ModelConfig* row = m_left ? m_displayInfo->FaBaoModelCfgLeft : m_displayInfo->FaBaoModelCfgRight;
  const ResDef::FaBaoBaseConfig* base = ActorConfigs::GetFaBaoBaseConfig(faBaoId);
  // A Y of 0 counts as not set and becomes -2, while Z is used as it is.
  const float y = base && base->EquipUIPosY != 0 ? base->EquipUIPosY : -2.0f;
  const float z = base ? base->EquipUIPosZ : 0.0f;
  // The placement is given upright; in battle the model space stands up from the ground like the body.
  const engine::Quat standUp = GetModelLocalRotation();
  // The offset is turned together with the model. For the left treasure with default values, (0.7,
  // -2, 0) stays as it is in a window and becomes (0.7, 0, -2) in battle. The right one sits at x
  // -0.75.
  trans.SetLocalPose(standUp * engine::Vec3(m_left ? 0.7f : -0.75f, y, z), standUp,
                     engine::Vec3(row ? row->UIScale : 1.0f));
  ActorModelEffects::DestroyEffect(m_goFaBaoEffList);
  m_goFaBaoEffList = ActorModelEffects::CreateFaBaoEffect(*m_go, faBaoId, EffectLayer());
  // Outside battle this replaces the layer copied from the parent in OnLoaded. It comes after the
  // effects are created.
  if (!ActorBattleHooks::IsInBattle()) ZavUtil::SetLayer(m_go.Get(), GameLayer::UIShenqiLayer());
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
  // The timer calls back into this object through a plain pointer, so it must end before the
  // object does.
  GameTimerMgr::Instance().DestroyTimer(m_effectGapShowTimer);
  ReleaseTrails();
}

std::string ActorEffectModel::GetModelResPath() {
  const ResDef::ActorEffectConfig* row = m_displayInfo->EffectCfg;
  return row ? row->Path : std::string();
}

// One full cycle is playing time plus pause: 2 seconds of play and a gap of 3 restart the effect
// every 5 seconds.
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
  // Puts the original widths back before they are recorded again. Otherwise a trail of width 0.2
  // at scale 1.5 would be recorded as 0.3 on the second show and grow to 0.45.
  ReleaseTrails();
  for (auto* trail : m_go->GetComponentsInChildren<engine::TrailRenderer>(true)) {
    auto data = GameMemPool<TrailRendererData>::Instance().Alloc();
    data->Comp = trail;
    data->OriginalWidth = trail->WidthMultiplier();
    m_trailRendererList.push_back(std::move(data));
  }
  // Forces the next check to write the widths, because CheckTrailWidth returns early while the
  // scale equals the last one seen.
  m_lastScale = 0;
  CheckTrailWidth();
  GameTimerMgr::Instance().DestroyTimer(m_effectGapShowTimer);
  m_lastRefreshTime = GameTime::time;
  GameTimerMgr::Instance().CreateLoopFrameTimer(m_effectGapShowTimer, "ActorEffectModel",
                                                {this, &ActorEffectModel::OnEffectUpdate});
  if (!ActorBattleHooks::IsInBattle()) ZavUtil::SetLayer(m_go.Get(), GameLayer::UIShenqiLayer());
}

void ActorEffectModel::OnEffectUpdate() {
  // The visibility check matters for the restart below: switching the node off and on would bring
  // back an effect that OnVisibleChg has hidden.
  if (!m_go || !m_effectVisible) return;
  if (GameTime::time - m_lastRefreshTime > RefreshInterval()) {
    // Off and on again: the particles start over.
    m_go->SetActive(false);
    m_go->SetActive(true);
    m_lastRefreshTime = GameTime::time;
  }
  CheckTrailWidth();
}

// Trail widths are made to follow the node's world scale in x: an original width of 0.2 at scale
// 1.5 is written as 0.3. The original is kept apart, so each update starts from it and errors do
// not add up.
void ActorEffectModel::CheckTrailWidth() {
  if (!m_go) return;
  const float scale = m_go->GetTransform().LossyScale().x;
  if (scale == m_lastScale) return;
  m_lastScale = scale;
  for (auto& data : m_trailRendererList) {
    if (data->Comp) data->Comp->SetWidthMultiplier(scale * data->OriginalWidth);
  }
}

// A trail may be gone by now, so each one is checked before its width is written; its record goes
// back to the pool in either case.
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

// Done before the destruction, while the trail components still exist and can get their widths
// back.
void ActorEffectModel::OnBeforeModelDestroy(ModelType type) {
  if (type == m_modelType) ReleaseTrails();
}

void ActorEffectModel::OnModelDestroy(ModelType type) {
  // The effect rides on the body: it goes with it and comes back only once marked dirty again.
  if (type == ModelType::MainModelType) DestroyModel();
  GameTimerMgr::Instance().DestroyTimer(m_effectGapShowTimer);
}

// The shadow hangs from the actor's shadow root and not from a body point; the display root stands
// in when there is none.
engine::Transform* ActorShadowModel::AttachParent() {
  engine::Transform* root = m_ownActor ? m_ownActor->ShadowRoot() : nullptr;
  return root ? root : m_transParent;
}

engine::Quat ActorShadowModel::GetModelLocalRotation() { return StandUp(); }

void ActorShadowModel::OnRefreshShaderParam() {
  if (!m_go) return;
  for (auto* renderer : m_go->GetComponentsInChildren<engine::Renderer>(true)) renderer->SetSortingLayerName("Shadow");
}

void ActorShadowModel::OnShow(bool show) {
  engine::Node* body = BodyGo();
  const ResDef::ModelConfig* bodyRow = m_displayInfo->BodyModelConfig;
  if (!show || !body || !m_go || !bodyRow) return;
  // Show has just activated the node, so a body that casts no shadow has to switch it off again
  // here.
  if (bodyRow->IsShowShadow == 0) {
    m_go->SetActive(false);
    return;
  }
  m_go->SetActive(true);
  engine::Transform* root = m_ownActor->ShadowRoot();
  if (!root) return;
  m_go->GetTransform().SetParent(root, false);
  SetLayerRecursive(*m_go, body->Layer());
  // In battle a mounted actor takes the shadow size and offset of the mount, though whether a
  // shadow appears is still decided by the body's row.
  const ResDef::ModelConfig* row = m_displayInfo->IsBattleMount() ? m_displayInfo->HorseModelConfig : bodyRow;
  // Stored unmirrored, so that OnTransRotChg can work out the side from it each time. It must be
  // set before that call below.
  m_initLocalPos = engine::Vec3(row->ShadowOffsetX, 0, row->ShadowHeight);
  m_go->GetTransform().SetLocalPose(m_initLocalPos, GetModelLocalRotation(), engine::Vec3(row->ShadowScale));
  OnTransRotChg(m_ownActor->Display()->Orientation());
}

void ActorShadowModel::OnTransRotChg(int32_t orientation) {
  if (!m_go) return;
  engine::Transform& trans = m_go->GetTransform();
  const float o = static_cast<float>(orientation);
  engine::Vec3 scale = trans.LocalScale();
  scale.x = o * std::fabs(scale.x);
  trans.SetLocalScale(scale);
  // The offset changes sides with the facing: x 0.3 becomes -0.3 at orientation -1 and returns to
  // 0.3 at 1. Depth and height are unaffected.
  trans.SetLocalPosition(engine::Vec3(o * m_initLocalPos.x, m_initLocalPos.y, m_initLocalPos.z));
}

engine::Quat ActorEliteSignModel::GetModelLocalRotation() { return StandUp(); }

void ActorEliteSignModel::OnShow(bool show) {
  if (!show || !BodyGo() || !m_go) return;
  const ResDef::MonsterCfg* row = ActorConfigs::GetMonsterCfg(m_ownActor->GetActorConfigId());
  // Actors without a monster row, or whose row does not ask for the mark, switch it off again
  // after Show has activated it.
  if (!row || row->ShowEliteIcon == 0) {
    m_go->SetActive(false);
    return;
  }
  m_go->SetActive(true);
  engine::Transform* point = DummyPoint("DM_ACTOR_S_HEAD");
  if (!point) return;
  engine::Transform& trans = m_go->GetTransform();
  // Read before the move to the head point; x and y are kept, and z is replaced by the configured
  // height.
  const engine::Vec3 local = trans.LocalPosition();
  trans.SetParent(point, false);
  m_initLocalPos = engine::Vec3(local.x, local.y, ParamConfigMgr::Instance().GetFloatParam(kEliteIconHeightParam));
  trans.SetLocalPose(m_initLocalPos, GetModelLocalRotation(), engine::Vec3(1));
}

// Orientation is ignored on purpose of the pose: the mark is put back at its stored position and
// is not mirrored.
void ActorEliteSignModel::OnTransRotChg(int32_t orientation) {
  if (m_go) m_go->GetTransform().SetLocalPosition(m_initLocalPos);
}

engine::Quat ActorOrientationModel::GetModelLocalRotation() { return StandUp(); }

void ActorOrientationModel::OnTransRotChg(int32_t orientation) {
  // The logic object turns only at its first placement; the arrow points the way the actor faces by its x scale.
  if (!m_go) return;
  engine::Transform& trans = m_go->GetTransform();
  engine::Vec3 scale = trans.LocalScale();
  scale.x = static_cast<float>(orientation) * std::fabs(scale.x);
  trans.SetLocalScale(scale);
}

void ActorOrientationModel::OnShow(bool show) {
  engine::Node* body = BodyGo();
  engine::Transform* point = DummyPoint("DM_ACTOR_S_ROOT");
  if (!show || !body || !m_go || !point) return;
  // The arrow child is looked up once and then kept. If the model has no child of that name, it
  // stays where OnLoaded put it.
  if (!m_orientationTrans) {
    engine::Transform* arrow = m_go->GetTransform().Find("Orientation");
    if (!arrow) return;
    m_orientationTrans = &arrow->GetNode();
  }
  // The arrow stands m_radius away from the model's centre, while the whole model is raised by
  // m_playerHeight below.
  m_orientationTrans->GetTransform().SetLocalPosition(engine::Vec3(0, 0, m_radius));
  m_go->GetTransform().SetParent(point, false);
  SetLayerRecursive(*m_go, body->Layer());
  m_go->GetTransform().SetLocalPose(engine::Vec3(0, 0, m_playerHeight), GetModelLocalRotation(), engine::Vec3(1));
  // Needed after SetLocalPose, which has just reset the scale to 1 and with it the mirroring.
  OnTransRotChg(m_ownActor->Display()->Orientation());
}

void ActorShadowPlayerModel::SetModelVisibleByType(bool visible, ModelType type) {
  if (type == m_modelType && m_go) m_go->SetActive(visible);
}

void ActorShadowPlayerModel::OnModelDestroy(ModelType type) {
  if (type == m_modelType && m_go) m_go->SetActive(false);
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
  // Init is a separate step after construction because it calls the virtual OnInit, which would
  // not reach the kind's override from the base constructor.
  model->Init(ownActor, modelType, info, std::move(onCreate), std::move(onDestroy), std::move(onBeforeDestroy),
              showInUi);
  return model;
}

}  // namespace LumoGame
