// The suit's effect and the marks drawn with the body: ground shadow, elite mark, facing arrow, shadow player.
#include <cmath>

#include "GameLogic/combat/battle/actor/ActorBattleHooks.h"
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/ActorModel.h"
#include "GameLogic/combat/battle/actor/ActorModelParts.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/skill/GoDummyPoint.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameMemPool.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/ui/GameLayer.h"

namespace LumoGame {

using namespace ActorModelParts;

// --- ActorEffectModel ---

namespace {

// Seconds between two restarts of an actor effect without a row.
constexpr float kDefaultEffectInterval = 8.0f;

// The global parameter of the elite mark's height over the head.
constexpr int32_t kEliteIconHeightParam = 267;

}  // namespace

// The loop timer calls OnEffectUpdate on this object, so it must be stopped before the object
// goes. ReleaseTrails then gives the pooled trail records back.
ActorEffectModel::~ActorEffectModel() {
  GameTimerMgr::Instance().DestroyTimer(m_effectGapShowTimer);
  ReleaseTrails();
}

// An empty path stands for a suit without an effect row.
std::string ActorEffectModel::GetModelResPath() {
  const ResDef::ActorEffectConfig* row = m_displayInfo->EffectCfg;
  return row ? row->Path : std::string();
}

// One cycle is the pause plus the play time: a row with a gap of 3 and a play time of 2 restarts
// the effect every 5 seconds.
float ActorEffectModel::RefreshInterval() const {
  const ResDef::ActorEffectConfig* row = m_displayInfo->EffectCfg;
  return row ? row->EffectGapTime + row->EffectPlayTime : kDefaultEffectInterval;
}

// Hangs the effect on its bind point, records the trail widths and starts the timer that keeps
// restarting it. Nothing changes when the model, the row, the main body or the bind point is
// missing, so a later call can still attach it.
void ActorEffectModel::OnShow(bool show) {
  const ResDef::ActorEffectConfig* row = m_displayInfo->EffectCfg;
  ActorDisplayCmpt* display = m_ownActor ? m_ownActor->Display() : nullptr;
  if (!show || !m_go || !row || !display || !display->MainModel()) return;
  // The actor-wide lookup goes first; the display component's own search is the fallback.
  engine::Transform* point = EffectUtil::GetDummyPointTransform(m_ownActor, row->Dummy);
  if (!point) point = display->FindDummyPoint(row->Dummy);
  if (!point) return;
  // Parenting comes before CheckTrailWidth, because the world scale read there depends on the new
  // parent.
  m_go->GetTransform().SetParent(point, true);
  // Records of an earlier show must go first. This also puts the widths back, so the loop below
  // reads unscaled values: a trail of width 0.5 at scale 2 stands at 1.0, and taking that as its
  // original would double it again.
  ReleaseTrails();
  for (auto* trail : m_go->GetComponentsInChildren<engine::TrailRenderer>(true)) {
    auto data = GameMemPool<TrailRendererData>::Instance().Alloc();
    data->Comp = trail;
    data->OriginalWidth = trail->WidthMultiplier();
    m_trailRendererList.push_back(std::move(data));
  }
  // Forgetting the last scale makes the check below apply the widths to the newly collected
  // trails, even if the scale is the same as at the previous show.
  m_lastScale = 0;
  CheckTrailWidth();
  // OnShow can run again while the timer is alive, so the old one is dropped before a new one is
  // made.
  GameTimerMgr::Instance().DestroyTimer(m_effectGapShowTimer);
  m_lastRefreshTime = GameTime::time;
  GameTimerMgr::Instance().CreateLoopFrameTimer(m_effectGapShowTimer, "ActorEffectModel",
                                                {this, &ActorEffectModel::OnEffectUpdate});
  if (!ActorBattleHooks::IsInBattle()) ZavUtil::SetLayer(m_go.Get(), GameLayer::UIShenqiLayer());
}

// Runs from the loop timer. The visibility test matters because the restart ends with
// SetActive(true), which would bring a hidden effect back.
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

// Keeps trail widths in step with the world scale, taken from x alone. Widths are computed from
// the stored original and not from the current value, so repeated changes do not add up: an
// original of 0.5 gives 1.0 at scale 2 and 0.5 again at scale 1.
void ActorEffectModel::CheckTrailWidth() {
  if (!m_go) return;
  const float scale = m_go->GetTransform().LossyScale().x;
  if (scale == m_lastScale) return;
  m_lastScale = scale;
  for (auto& data : m_trailRendererList) {
    if (data->Comp) data->Comp->SetWidthMultiplier(scale * data->OriginalWidth);
  }
}

// Each width is restored before its record is handed to the pool, since the record is the one
// place the original is kept. The list is cleared at the end because its pointers have been moved
// out.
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

// Reacts to its own model type alone; the teardown of another model leaves the trail records in
// place.
void ActorEffectModel::OnBeforeModelDestroy(ModelType type) {
  if (type == m_modelType) ReleaseTrails();
}

void ActorEffectModel::OnModelDestroy(ModelType type) {
  // The effect rides on the body: it goes with it and comes back only once marked dirty again.
  if (type == ModelType::MainModelType) DestroyModel();
  GameTimerMgr::Instance().DestroyTimer(m_effectGapShowTimer);
}

// The actor's shadow root is preferred; without an actor or a root the shadow stays under the
// general parent.
engine::Transform* ActorShadowModel::AttachParent() {
  engine::Transform* root = m_ownActor ? m_ownActor->ShadowRoot() : nullptr;
  return root ? root : m_transParent;
}

engine::Quat ActorShadowModel::GetModelLocalRotation() { return StandUp(); }

void ActorShadowModel::OnRefreshShaderParam() {
  if (!m_go) return;
  for (auto* renderer : m_go->GetComponentsInChildren<engine::Renderer>(true)) renderer->SetSortingLayerName("Shadow");
}

// Places the shadow from the body's config row and then mirrors it for the current facing. A row
// with IsShowShadow at 0 switches the node off, so the other path has to switch it on again
// explicitly.
void ActorShadowModel::OnShow(bool show) {
  engine::Node* body = BodyGo();
  const ResDef::ModelConfig* bodyRow = m_displayInfo->BodyModelConfig;
  if (!show || !body || !m_go || !bodyRow) return;
  if (bodyRow->IsShowShadow == 0) {
    m_go->SetActive(false);
    return;
  }
  m_go->SetActive(true);
  engine::Transform* root = m_ownActor->ShadowRoot();
  if (!root) return;
  m_go->GetTransform().SetParent(root, false);
  SetLayerRecursive(*m_go, body->Layer());
  // On a battle mount the offset, height and scale come from the horse's row, while the decision
  // to show a shadow stays with the body's row.
  const ResDef::ModelConfig* row = m_displayInfo->IsBattleMount() ? m_displayInfo->HorseModelConfig : bodyRow;
  // The unmirrored position is kept, because OnTransRotChg derives each later position from it.
  m_initLocalPos = engine::Vec3(row->ShadowOffsetX, 0, row->ShadowHeight);
  m_go->GetTransform().SetLocalPose(m_initLocalPos, GetModelLocalRotation(), engine::Vec3(row->ShadowScale));
  OnTransRotChg(m_ownActor->Display()->Orientation());
}

// Mirrors the shadow in x; orientation is a sign, 1 or -1. With an offset of 0.3 and a scale of
// 1.2, facing -1 gives -0.3 and -1.2. The absolute value makes a repeated call harmless: a second
// -1 still gives -1.2 instead of flipping back.
void ActorShadowModel::OnTransRotChg(int32_t orientation) {
  if (!m_go) return;
  engine::Transform& trans = m_go->GetTransform();
  const float o = static_cast<float>(orientation);
  engine::Vec3 scale = trans.LocalScale();
  scale.x = o * std::fabs(scale.x);
  trans.SetLocalScale(scale);
  trans.SetLocalPosition(engine::Vec3(o * m_initLocalPos.x, m_initLocalPos.y, m_initLocalPos.z));
}

engine::Quat ActorEliteSignModel::GetModelLocalRotation() { return StandUp(); }

// Shown only for actors whose monster row asks for the icon; an actor without such a row has its
// mark switched off.
void ActorEliteSignModel::OnShow(bool show) {
  if (!show || !BodyGo() || !m_go) return;
  const ResDef::MonsterCfg* row = ActorConfigs::GetMonsterCfg(m_ownActor->GetActorConfigId());
  if (!row || row->ShowEliteIcon == 0) {
    m_go->SetActive(false);
    return;
  }
  m_go->SetActive(true);
  engine::Transform* point = DummyPoint("DM_ACTOR_S_HEAD");
  if (!point) return;
  engine::Transform& trans = m_go->GetTransform();
  // Read before the parent changes, so x and y keep the values from the old parent; only z is
  // replaced, by the configured height.
  const engine::Vec3 local = trans.LocalPosition();
  trans.SetParent(point, false);
  m_initLocalPos = engine::Vec3(local.x, local.y, ParamConfigMgr::Instance().GetFloatParam(kEliteIconHeightParam));
  trans.SetLocalPose(m_initLocalPos, GetModelLocalRotation(), engine::Vec3(1));
}

// The mark is not mirrored: whatever the facing, it returns to the position stored by OnShow.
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

// Sets the arrow up in two levels: the child sits m_radius along z inside the model, and the model
// sits m_playerHeight along z under the root point. The facing is applied last, because
// SetLocalPose resets the scale to 1 and would wipe out the mirroring.
void ActorOrientationModel::OnShow(bool show) {
  engine::Node* body = BodyGo();
  engine::Transform* point = DummyPoint("DM_ACTOR_S_ROOT");
  if (!show || !body || !m_go || !point) return;
  // The child is looked up once and remembered; a model without it is left as it was.
  if (!m_orientationTrans) {
    engine::Transform* arrow = m_go->GetTransform().Find("Orientation");
    if (!arrow) return;
    m_orientationTrans = &arrow->GetNode();
  }
  m_orientationTrans->GetTransform().SetLocalPosition(engine::Vec3(0, 0, m_radius));
  m_go->GetTransform().SetParent(point, false);
  SetLayerRecursive(*m_go, body->Layer());
  m_go->GetTransform().SetLocalPose(engine::Vec3(0, 0, m_playerHeight), GetModelLocalRotation(), engine::Vec3(1));
  OnTransRotChg(m_ownActor->Display()->Orientation());
}

void ActorShadowPlayerModel::SetModelVisibleByType(bool visible, ModelType type) {
  if (type == m_modelType && m_go) m_go->SetActive(visible);
}

// Only hides the node; it is not destroyed here, and SetModelVisibleByType can turn it on again.
void ActorShadowPlayerModel::OnModelDestroy(ModelType type) {
  if (type == m_modelType && m_go) m_go->SetActive(false);
}

}  // namespace LumoGame
