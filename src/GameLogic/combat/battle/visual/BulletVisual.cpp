/*
 * Shows the kernel's bullets as scene nodes. CreateBase sets up a transform binder and calls
 * OnCreate, where the subclass starts asynchronous loads; each loaded node is handed to
 * AddBulletGo, which binds it to the entity's movement and lists it for cleanup. Transform events
 * then reach the nodes through the binder, while timers handle delayed showing and the destroy
 * animation. Destroy cancels loads before it releases binder, timers and nodes, so nothing arrives
 * in a view that has been torn down.
 */
#include "GameLogic/combat/battle/visual/BulletVisual.h"

#include <cmath>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/Entity.h"
#include "BattleCore/skills/SkillBulletDisp.h"
#include "BattleCore/skills/bullet/FlyBullet.h"
#include "BattleCore/skills/bullet/RayBullet.h"
#include "BattleCore/skills/bullet/ShootPointBullet.h"
#include "Engine/animation/Animator.h"
#include "Engine/scene/Node.h"
#include "GameBase/script/ZScriptBehaviour.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameBase/util/ZTransform.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/core/BattleCoreDriver.h"
#include "GameLogic/combat/battle/effect/EffectSortingHelper.h"
#include "GameLogic/combat/battle/visual/LineEffectSetup.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

namespace {
constexpr float kShowDelayEpsilon = 0.001f;
constexpr int32_t kAttrSkillRange = 34;  // SkillAttckRangeEnhance
}  // namespace

// ---- base

BulletVisualBase::~BulletVisualBase() {
  if (m_entity) Destroy();
}

// The order matters: the binder reads m_entity, OnCreate may start loads whose nodes need the
// binder, and m_effectVisible must be reset before OnCreate, which may turn it off through
// SetDelayShowTime.
void BulletVisualBase::CreateBase(BattleCore::Bullet& entity) {
  m_entity = &entity;
  m_effectVisible = true;
  CreateTransformBinder();
  m_skillId = entity.m_skillId;
  OnCreate();
}

void BulletVisualBase::OnEntityEvent(int32_t eventId) {
  // Destroy clears m_binder, so later events are dropped.
  if (!m_binder) return;
  if (eventId == BattleCore::BASE_TRANSFROM_CHANGE) {
    m_binder->Sync();
  } else if (eventId == BattleCore::BASE_TRANSFROM_INIT_POS) {
    m_binder->SyncInit();
  }
}

// Keeps an existing binder and only points it at the new entity, so a view that is used again
// needs no new allocation.
void BulletVisualBase::CreateTransformBinder() {
  if (!m_ownBinder) m_ownBinder = std::make_unique<EntityTransformBinder>();
  m_ownBinder->Create(*m_entity->transform, SmoothDeltaTime());
  m_binder = m_ownBinder.get();
}

void BulletVisualBase::AddBulletGo(engine::Node* go) {
  if (!go) return;
  ZavUtil::SetLayer(go, EffectLayerDef::DefaultLayer);
  // A node that arrives during the show delay stays hidden until SetEffectVisible turns it on.
  go->SetActive(m_effectVisible);
  if (m_binder) m_binder->AddTrans(go->GetTransform());
  m_listGo.emplace_back(go);
}

// A failed load passes null through; AddBulletGo discards it.
void BulletVisualBase::OnLineGoLoaded(engine::Node* go) {
  if (go) LineEffectSetup::AddControllers(*go);
  AddBulletGo(go);
}

// The handler is a member pointer, so each subclass can choose what happens on arrival. The
// callback holds a Ref and does nothing if the view is gone, and m_oper lets Destroy cancel loads
// still pending.
void BulletVisualBase::LoadGo(const std::string& path, const engine::Vec3& pos, const engine::Vec3& forward,
                              void (BulletVisualBase::*onLoaded)(engine::Node*)) {
  lumo::Ref<BulletVisualBase> self(this);
  ZResources::AllocGameObjectAsync(
      path,
      [self, onLoaded](engine::Node* go) {
        if (BulletVisualBase* visual = self.Get()) (visual->*onLoaded)(go);
      },
      nullptr, Placement::Facing(pos, forward), m_effectVisible, &m_oper);
}

// Call this before LoadGo, which passes m_effectVisible on with the request. For example, 0.0005 s
// is within the epsilon and shows the bullet at once, while 0.2 s hides it and starts a timer.
void BulletVisualBase::SetDelayShowTime(float seconds) {
  if (seconds <= kShowDelayEpsilon) {
    m_effectVisible = true;
    return;
  }
  m_effectVisible = false;
  m_setEffectVisibleTimer = GameTimerMgr::Instance().CreateOnceTimer(
      "Bullet SetVisible", seconds, lumo::Callback<void()>(this, &BulletVisualBase::SetEffectVisible));
}

void BulletVisualBase::SetEffectVisible() {
  m_setEffectVisibleTimer = nullptr;
  // Set before the loop so that nodes still loading will appear active on arrival; the loop
  // handles those already here.
  m_effectVisible = true;
  for (auto& go : m_listGo) {
    if (engine::Node* node = go.Get()) ZTransform::SetGoEnable(&node->GetTransform(), true);
  }
}

void BulletVisualBase::SetDestroyAnimTime(float seconds) {
  // With zero or less no timer starts, so no destroy animation is triggered from here.
  if (seconds <= 0) return;
  m_setDestroyAnimTimer = GameTimerMgr::Instance().CreateOnceTimer(
      "Bullet SetDestroyAnimTime", seconds, lumo::Callback<void()>(this, &BulletVisualBase::ShowDestroyAnim));
}

// Only drops the finished timer. An override should call this as well, as the shoot point's does.
void BulletVisualBase::ShowDestroyAnim() { m_setDestroyAnimTimer = nullptr; }

// Loads are cancelled first so that no node joins the list during teardown. OnDestroy runs while
// the nodes still exist, because a subclass may need to detach something from them, and m_entity
// is cleared last to mark the view as destroyed.
void BulletVisualBase::Destroy() {
  m_oper.Cancel();
  if (m_binder) m_binder->Destroy();
  m_binder = nullptr;
  OnDestroy();
  GameTimerMgr::Instance().DestroyTimer(m_setEffectVisibleTimer);
  GameTimerMgr::Instance().DestroyTimer(m_setDestroyAnimTimer);
  for (auto& go : m_listGo) {
    if (engine::Node* node = go.Get()) ZavUtil::SafeDestroy(*node);
  }
  m_listGo.clear();
  m_entity = nullptr;
}

// ---- fly bullet

void FlyBulletVisual::OnCreate() {
  const BattleCore::SkillBulletData& data = m_typed->Data();
  SetDelayShowTime(data.m_delayShowBullet.AsFloat());
  m_oper.Begin();
  engine::Vec3 pos = TsToVec(m_typed->transform->position());
  // With m_keepSelfRot the effect starts facing +z whatever the flight direction.
  engine::Vec3 forward = data.m_keepSelfRot ? engine::Vec3(0, 0, 1) : TsToVec(m_typed->transform->forward());
  // The four slots are independent: an unset one or one with an empty path is skipped, and the
  // others still load.
  for (const auto* effect :
       {&data.m_bulletEffect, &data.m_bulletEffect2, &data.m_bulletEffect3, &data.m_bulletEffect4}) {
    if (*effect && !(*effect)->m_templatePath.empty()) {
      LoadGo((*effect)->m_templatePath, pos, forward,
             static_cast<void (BulletVisualBase::*)(engine::Node*)>(&FlyBulletVisual::OnFlyGoLoaded));
    }
  }
  // The bullet is created in the step that fires it, so the caster's facing now is its facing when fired.
  BattleCore::ActorEntity* caster = m_typed->GetCaster();
  const engine::Vec3 casterForward = caster ? TsToVec(caster->transform->forward()) : engine::Vec3(0, 0, 1);
  m_orieValue = BattleCoreUtil::GetOrientation(engine::rotation::LookRotation(casterForward));
}

// Builds a new binder each time, unlike the base, because m_keepSelfRot decides its class and may
// differ from the previous bullet's. The rotation callback feeds OnTransRotChg.
void FlyBulletVisual::CreateTransformBinder() {
  if (m_typed->Data().m_keepSelfRot) {
    m_ownBinder = std::make_unique<BullectEntityTransformBinder>();
  } else {
    m_ownBinder = std::make_unique<EntityTransformBinder>();
  }
  m_ownBinder->Create(*m_typed->transform, SmoothDeltaTime(),
                      EntityTransformBinder::RotChanged(this, &FlyBulletVisual::OnTransRotChg));
  m_binder = m_ownBinder.get();
}

void FlyBulletVisual::OnFlyGoLoaded(engine::Node* go) {
  if (go) m_go = go;
  AddBulletGo(go);
}

void FlyBulletVisual::OnTransRotChg(const engine::Quat&) {
  engine::Node* go = m_go.Get();
  if (!m_typed || !m_typed->Data().m_isSameCasterForward || !go) return;
  engine::Vec3 scale = go->GetTransform().LocalScale();
  // Taking the absolute value first makes repeated calls harmless. With m_orieValue at -1, a scale
  // of 2 becomes -2 and stays -2 on the next rotation instead of flipping back.
  scale.x = m_orieValue * std::abs(scale.x);
  go->GetTransform().SetLocalScale(scale);
}

// ---- ray bullet

void RayBulletVisual::OnCreate() {
  m_oper.Begin();
  const auto& effect = m_typed->Data().m_bulletEffect;
  if (!effect || effect->m_templatePath.empty()) return;
  LoadGo(effect->m_templatePath, TsToVec(m_typed->transform->position()), TsToVec(m_typed->transform->forward()),
         &BulletVisualBase::OnLineGoLoaded);
}

// Uses a member binder in place of m_ownBinder. Pointing m_binder at it is enough for the base's
// event handling and AddBulletGo to work unchanged.
void RayBulletVisual::CreateTransformBinder() {
  m_lineRenderBinder.Create(*m_typed->transform, SmoothDeltaTime());
  m_binder = &m_lineRenderBinder;
}

void RayBulletVisual::OnDestroy() { m_lineRenderBinder.Destroy(); }

// ---- shoot point

ShootPointEffectNumCtrl& ShootPointEffectNumCtrl::Instance() {
  static ShootPointEffectNumCtrl ctrl;
  return ctrl;
}

// A cap of -1 means no limit. With a cap of 30, the check passes at 29 live effects and fails at
// 30.
bool ShootPointEffectNumCtrl::CheckCnt() const {
  int32_t cap = ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::ShootPointEffectMaxNum));
  return cap == -1 || m_cnt < cap;
}

void ShootPointBulletVisual::OnCreate() {
  // May be null. The delays then fall back to 0 and no effect is loaded, so the methods that read
  // m_info on arrival never run without it.
  m_info = m_typed->ElemData().m_effectInfo.get();
  m_isLocalTrailEffect = m_info && m_info->m_isLocalTrailEffect;
  SetDelayShowTime(m_info ? m_info->m_delayShowTime.AsFloat() : 0);
  SetDestroyAnimTime(m_info ? m_info->m_showDestroyAnimTime.AsFloat() : 0);
  m_curSkillNotEffectByAttr = m_typed->SkillNotEffectByAttr();
  // The bound actor's view anchors a local trail, so the trail moves with the actor.
  GameActor* bound = ActorManager::Instance().GetActorByEntity(m_typed->BindActor());
  m_bindActorTrans = !GameActor::IsNull(bound) ? bound->LogicObj() : nullptr;
  BattleCore::ActorEntity* caster = m_typed->GetCaster();
  // Effects of bosses and player actors skip the cap, so a crowded fight can't hide them.
  bool force = caster && (caster->IsBoss() || caster->ActorType() == BattleCore::ActorEntityType::eGamePlayer);
  if (m_info) LoadEffect(*m_info, force);
}

// A forced effect ignores the cap but is still counted, so it uses up room for unforced ones.
void ShootPointBulletVisual::LoadEffect(const BattleCore::SkillEffectInfo& info, bool forceCreate) {
  ShootPointEffectNumCtrl& ctrl = ShootPointEffectNumCtrl::Instance();
  if (!forceCreate && !ctrl.CheckCnt()) {
    ZLogger::EditorWarning("ShootPointEffectNum Max!");
    return;
  }
  // Leaves before the count is raised, so an effect without a path takes no slot.
  if (info.m_templatePath.empty()) return;
  m_oper.Begin();
  engine::Vec3 p = TsToVec(m_typed->transform->position());
  // Folds height into depth and puts the effect on the ground plane: a bullet at (2, 1, 5) gets
  // its effect at (2, 0, 6).
  LoadGo(info.m_templatePath, engine::Vec3(p.x, 0, p.y + p.z), TsToVec(m_typed->transform->forward()),
         static_cast<void (BulletVisualBase::*)(engine::Node*)>(&ShootPointBulletVisual::OnShootGoLoaded));
  ctrl.AddCnt();
  // Counted when requested, not when loaded, so a burst of pending loads can't overshoot the cap.
  // The flag makes OnDestroy give back exactly the slot taken here.
  m_counted = true;
}

// Each scale value goes through the skill's range attribute, and the result is then multiplied by
// the caster's range factor. With a processed whole scale of 2 and an attribute value of 0.25, the
// effect gets 2 * 1.25 = 2.5 on all axes.
engine::Vec3 ShootPointBulletVisual::EffectScale() const {
  float range = 1 + GetAttrUpdateVal(m_typed->CasterAttr(kAttrSkillRange).AsFloat());
  auto processed = [&](BattleCore::FP v) { return m_typed->ProcessSkillAttr(v, kAttrSkillRange).AsFloat(); };
  engine::Vec3 base;
  if (m_info->m_scaleType != BattleCore::ScaleType::SCALE_WHOLE) {
    base = engine::Vec3(processed(m_info->m_scaleX), processed(m_info->m_scaleY), processed(m_info->m_scaleZ));
  } else {
    base = engine::Vec3(processed(m_info->m_scale));
  }
  return base * range;
}

void ShootPointBulletVisual::OnShootGoLoaded(engine::Node* go) {
  if (!go || !m_typed) return;
  AddBulletGo(go);
  DestroyAnimators.clear();
  for (engine::Animator* animator : go->GetComponentsInChildren<engine::Animator>(true)) {
    DestroyAnimators.emplace_back(animator);
  }
  go->GetTransform().SetLocalScale(EffectScale());
  if (m_isLocalTrailEffect) {
    m_localTrailRender = ZScriptBehaviour::GetLocalTrailRender(go, true);
    m_trailRenderValid = m_localTrailRender != nullptr;
    // OnCreate has stored the bound actor's node before any load begins. Without such a node the
    // trail keeps its own anchor.
    if (engine::Node* anchor = m_bindActorTrans.Get()) SetLocalTrailRenderAncho(&anchor->GetTransform());
  }
  EffectSortingHelper::RefreshEffectOrder(go, m_info->m_sortlayer);
}

void ShootPointBulletVisual::SetLocalTrailRenderAncho(engine::Transform* trans) {
  if (m_trailRenderValid && m_localTrailRender) m_localTrailRender->SetAnchorTransform(trans);
}

void ShootPointBulletVisual::ShowDestroyAnim() {
  BulletVisualBase::ShowDestroyAnim();
  // The list is filled when the node arrives, so if the timer fires before that, nothing is
  // animated.
  for (auto& animator : DestroyAnimators) {
    if (engine::Animator* a = animator.Get()) a->SetBool("Destroy", true);
  }
}

void ShootPointBulletVisual::OnDestroy() {
  // Resetting the flag after freeing keeps the shared count right if this runs again or the view
  // is reused.
  if (m_counted) ShootPointEffectNumCtrl::Instance().FreeCnt();
  m_counted = false;
  // Releases the anchor while the trail's node still exists; the base destroys the nodes just
  // after this returns.
  if (m_trailRenderValid) SetLocalTrailRenderAncho(nullptr);
  m_localTrailRender = nullptr;
  m_trailRenderValid = false;
  m_isLocalTrailEffect = false;
  DestroyAnimators.clear();
  m_bindActorTrans = nullptr;
}

}  // namespace LumoGame
