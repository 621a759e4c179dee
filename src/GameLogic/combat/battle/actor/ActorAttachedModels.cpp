// The models that hang on the body: weapon, costume, mount, wings and the two treasures.
#include <cmath>

#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/World.h"
#include "GameBase/view/ActorViewAgents.h"
#include "GameLogic/combat/battle/actor/ActorAnimator.h"
#include "GameLogic/combat/battle/actor/ActorBattleHooks.h"
#include "GameLogic/combat/battle/actor/ActorBoneOverride.h"
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/ActorModel.h"
#include "GameLogic/combat/battle/actor/ActorModelParts.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/ui/GameLayer.h"

namespace LumoGame {

using namespace ActorModelParts;

// --- attached models ---

engine::Transform* ActorAttachedModel::AttachParent() {
  // Falls back to the display root when there is no actor, no display or no such point on the
  // body, so a part has somewhere to hang before the body is loaded.
  if (!m_ownActor || !m_ownActor->Display()) return m_transParent;
  engine::Transform* point = m_ownActor->Display()->FindDummyPoint(DummyName());
  return point ? point : m_transParent;
}

void ActorAttachedModel::Reattach() {
  if (!m_go) return;
  engine::Transform* parent = AttachParent();
  // A part already under the right parent is left alone, which preserves the pose its own OnShow
  // gave it. After a move the pose is set anew, because it is relative to the parent.
  if (parent && m_go->GetTransform().Parent() != parent) {
    m_go->GetTransform().SetParent(parent, false);
    m_go->GetTransform().SetLocalPose(engine::Vec3(0), GetModelLocalRotation(), engine::Vec3(1));
  }
}

void ActorAttachedModel::OnModelCreate(ModelType type, engine::Node* obj) {
  // A body that loads after its parts picks them up here, taking them from the display root to its
  // own points.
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
  // Asking for the path also stores the bind point, effect and order, which DummyName, OnShow and
  // OnRefreshShaderParam read later. Without a row the path is empty and the stored values stay as
  // they were.
  m_bindPoint = row->ModelData.DummyPoint;
  m_effectID = row->ModelData.EffectID;
  m_sortingOrder = row->ModelSortingOrder;
  // A UI actor prefers the row's UI file and falls back to the common one when that field is
  // empty.
  if (m_isFromUI && !row->ModelFileUI.empty()) return row->ModelFileUI;
  return row->ModelData.ModelFile;
}

void ActorWeaponModel::OnRefreshShaderParam() {
  // An order of 0 counts as not given and becomes 1; other values, negative ones included, are
  // used as they are.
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
  // Showing needs both the weapon and the body, since the two load separately.
  if (!show || !m_go || !BodyGo()) return;
  engine::Transform& trans = m_go->GetTransform();
  if (engine::Transform* point = DummyPoint(m_bindPoint)) trans.SetParent(point, false);
  const ResDef::WeaponClothModelConfig* row = m_displayInfo->WeaponModelCfg;
  // The pose is local to the parent, so it is set after the parenting; Offset then shifts the
  // weapon along the x axis of its attach point.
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
  // Done after the costume has joined the body's node, so that the body's animator is bound again
  // with the costume under it.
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

// In the UI the mount keeps its upright pose; elsewhere it is turned by StandUp.
engine::Quat ActorHorseModel::GetModelLocalRotation() { return m_isFromUI ? engine::Quat(1, 0, 0, 0) : StandUp(); }

void ActorHorseModel::OnRefreshShaderParam() {
  // Mount -2 and wings -1 come below the weapon's default 1 and the treasures' 2.
  if (m_go) SetRendererOrder(*m_go, -2);
}

const ResDef::ModelHorseConfig* ActorHorseModel::PlacementRow() const {
  const ActorDisplaySource& source = m_displayInfo->Source();
  // Placement depends on body type and mount together. Type 0 has no row, and the callers then
  // leave out the row's placement.
  if (source.m_bodyType == 0) return nullptr;
  return ModelConfigMgr::Instance().GetHorseModelConfig(static_cast<uint32_t>(source.m_bodyType),
                                                        m_displayInfo->HorseResId());
}

void ActorHorseModel::ReleaseBindAgent() {
  ActorBindTransformPool::DestroyBindTranform(m_bindAgent);
  // Clearing the pointer keeps the same agent from being handed back twice, as several paths
  // release it.
  m_bindAgent = nullptr;
}

// The body rides on a holder under the mount point, keeping its size; it faces with the point from now on.
void ActorHorseModel::SeatRider(engine::Transform& point) {
  // The holder is made once and reused by later shows, so repeated calls do not pile up nodes.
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
  // The x scale may be negative when the body faces the other way. Its absolute value is applied
  // to all axes, so -1.2 becomes a uniform 1.2 and the facing is left to the mount point, which
  // OnTransRotChg mirrors.
  const float s = std::fabs(bodyTrans.LocalScale().x);
  bodyTrans.SetParent(&m_mountPlayer->GetTransform(), false);
  bodyTrans.SetLocalPosition(engine::Vec3(0));
  bodyTrans.SetLocalScale(engine::Vec3(s));
  if (ActorModelInterface* main = m_ownActor->Display()->GetModel(ModelType::MainModelType)) main->ResetTransScale();
}

void ActorHorseModel::BindRider(const ResDef::ModelHorseConfig& row) {
  m_modelPosX = row.ModelPosX;
  // The row's ModelPosY goes to the z axis here, whereas ResetUiPos puts the UI value on y.
  m_go->GetTransform().SetLocalPosition(engine::Vec3(row.ModelPosX, 0, row.ModelPosY));
  engine::Transform* rider = DummyPoint(row.BindHorseNode);
  engine::Transform* saddle = DummyPoint("DM_HORSE_ACTOR");
  // Both points are needed for the binding. If one is missing, the mount keeps its position but
  // the rider is not bound and no bone is overridden.
  if (!rider || !saddle) return;
  m_bindAgent->SetBindTransform(rider, saddle);
  SetBoneOverride(row.BindHorseNode);
}

void ActorHorseModel::OnShow(bool show) {
  if (!show || !m_go || !BodyGo()) return;
  // A body without this point is not seated, yet the mount still gets its animator and effects
  // below.
  if (engine::Transform* point = DummyPoint("DM_ACTOR_S_ROOT_HORSE")) {
    SeatRider(*point);
    // The agent of an earlier show goes back to the pool first. The new one must exist before
    // BindRider, which uses it without a check.
    ReleaseBindAgent();
    m_bindAgent = ActorBindTransformPool::CreateBindTransform();
    if (m_modelScale != 0 && ActorBattleHooks::IsInBattle())
      m_go->GetTransform().SetLocalScale(engine::Vec3(m_modelScale));
    if (const ResDef::ModelHorseConfig* row = PlacementRow()) BindRider(*row);
    // Applies the current facing at once, since otherwise the mount point would keep its old one
    // until the next turn.
    OnTransRotChg(m_ownActor->Display()->Orientation());
  }
  if (ActorAnimator* animator = m_ownActor->Animator()) animator->ReBindHorseAnim();
  RecreateFashionEffects();
}

void ActorHorseModel::SetBoneOverride(const std::string& name) {
  engine::Transform* point = DummyPoint(name);
  if (!point) return;
  // Two bones are handled and other names change nothing. The bind bone is given its recorded
  // initial x and y, and is skipped when none was recorded; the root bone is given zero.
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
  // Taking the absolute value first makes repeated calls harmless: with orientation -1, a scale of
  // 1.5 and one of -1.5 both end as -1.5.
  scale.x = static_cast<float>(orientation) * std::fabs(scale.x);
  point->SetLocalScale(scale);
}

void ActorHorseModel::OnModelDestroy(ModelType type) {
  if (type == m_modelType) {
    // When the mount goes, the body returns to the display root at zero with a positive uniform
    // scale, undoing what SeatRider did.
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
    // Here the body goes and the mount stays, so the mount moves under the holder at zero.
    if (m_go && m_mountPlayer) {
      m_go->GetTransform().SetParent(&m_mountPlayer->GetTransform(), false);
      m_go->GetTransform().SetLocalPosition(engine::Vec3(0));
    }
    ResetDummyPoints();
  }
  ReleaseBindAgent();
  ActorModelEffects::DestroyEffect(m_goEffList);
}

void ActorHorseModel::ResetUiPos() {
  const ResDef::ModelHorseConfig* row = PlacementRow();
  if (!row || !m_mountPlayer) return;
  // Replaces the placement from OnShow with the UI values, so it has to run after the mount was
  // seated; without a holder or a row it does nothing.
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
  // Overwrites the scale rather than multiplying it, so calling it again gives the same size.
  if (m_go && row) m_go->GetTransform().SetLocalScale(engine::Vec3(row->UIScale));
}

// --- ActorWingModel ---

std::string ActorWingModel::GetModelResPath() {
  const ResDef::ModelConfig* row = m_displayInfo->WingModelCfg;
  if (!row) return {};
  // The scale and effect are stored for OnShow while the path is looked up.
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
  IsDirty = true;
}

void ActorWingModel::OnModelDestroy(ModelType type) {
  if (type == ModelType::MainModelType) DetachFromBody();
}

void ActorWingModel::OnShow(bool show) {
  if (!show || !m_go || !BodyGo()) return;
  // The wings' animator is bound even if the body has no wing point; only the placement depends on
  // that point.
  if (ActorAnimator* animator = m_ownActor->Animator()) animator->ReBindWingAnim();
  if (engine::Transform* point = DummyPoint("DM_ACTOR_WING")) {
    m_go->GetTransform().SetParent(point, false);
    // A scale of 0 means none was given and becomes 1, as the wings would otherwise shrink to
    // nothing.
    const float scale = m_modelScale != 0 ? m_modelScale : 1.0f;
    m_go->GetTransform().SetLocalPose(engine::Vec3(0), engine::Quat(1, 0, 0, 0), engine::Vec3(scale));
  }
  RecreateFashionEffects();
}

// --- ActorFaBaoModel ---

std::string ActorFaBaoModel::GetModelResPath() {
  // Left and right treasures share this class; m_left selects the row here and the side in OnShow.
  return ModelFileOf(m_left ? m_displayInfo->FaBaoModelCfgLeft : m_displayInfo->FaBaoModelCfgRight);
}

engine::Quat ActorFaBaoModel::GetModelLocalRotation() { return m_isFromUI ? engine::Quat(1, 0, 0, 0) : StandUp(); }

void ActorFaBaoModel::SetModelVisibleByType(bool visible, ModelType type) {
  // The type check lets one treasure be hidden without touching the other parts.
  if (type == m_modelType && m_go) m_go->SetActive(visible);
}

void ActorFaBaoModel::OnModelDestroy(ModelType type) {
  if (type != ModelType::MainModelType || !m_go) return;
  // The effects were created on the treasure's node, so they are removed before it leaves the
  // body.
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
  // A height of 0 counts as not set and becomes -2. With no base row a left treasure is placed at
  // (0.7, -2, 0), which the UI's identity rotation leaves unchanged.
  const float y = base && base->EquipUIPosY != 0 ? base->EquipUIPosY : -2.0f;
  const float z = base ? base->EquipUIPosZ : 0.0f;
  // The placement is given upright; in battle the model space stands up from the ground like the body.
  const engine::Quat standUp = GetModelLocalRotation();
  trans.SetLocalPose(standUp * engine::Vec3(m_left ? 0.7f : -0.75f, y, z), standUp,
                     engine::Vec3(row ? row->UIScale : 1.0f));
  // Effects of an earlier show are removed first, so showing again does not stack them.
  ActorModelEffects::DestroyEffect(m_goFaBaoEffList);
  m_goFaBaoEffList = ActorModelEffects::CreateFaBaoEffect(*m_go, faBaoId, EffectLayer());
  if (!ActorBattleHooks::IsInBattle()) ZavUtil::SetLayer(m_go.Get(), GameLayer::UIShenqiLayer());
}

void ActorFaBaoModel::OnRefreshShaderParam() {
  if (m_go) SetRendererOrder(*m_go, 2);
}

}  // namespace LumoGame
