/*
 * Implements a handle that accepts settings whether or not its object exists. Most setters store
 * the value with a flag and also apply it at once if the object is there. OnEffectObjectCreated
 * later replays what was stored through RefreshEffectObject. Destroy cancels a pending load,
 * undoes the sorting and clipping, and releases the object unless it was bound from outside.
 */
#include "GameLogic/framework/ui/effect/UIEffectGo.h"

#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/framework/ui/effect/EffectOrderRecordBehaviour.h"

#include "Engine/scene/World.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/ui/UIRes.h"
#include "GameLogic/framework/ui/effect/UIClipEffectMgr.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"

namespace LumoGame {

namespace {

// Sets the layer on a whole subtree. A node on `ignorLayer` keeps its layer, but its children are
// still visited and may change. An `ignorLayer` of 0 means no exception, so nodes on layer 0
// cannot be spared.
void SetLayerExcept(engine::Node& node, int layer, int ignorLayer) {
  if (ignorLayer == 0 || node.Layer() != ignorLayer) node.SetLayer(layer);
  for (engine::Transform* child : node.GetTransform().Children()) SetLayerExcept(child->GetNode(), layer, ignorLayer);
}

}  // namespace

void UIEffectGo::SetActive(bool val) {
  m_active = val;
  if (m_go) m_go->SetActive(val);
}

void UIEffectGo::SetLocalScale(const engine::Vec3& scale) {
  m_hasLocalScale = true;
  m_localScale = scale;
  if (m_go) m_go->GetTransform().SetLocalScale(scale);
}

void UIEffectGo::SetLocalPosition(const engine::Vec3& pos) {
  m_hasLocalPos = true;
  m_localPos = pos;
  if (m_go) m_go->GetTransform().SetLocalPosition(pos);
}

void UIEffectGo::SetLocalRotation(const engine::Quat& rot) {
  m_hasLocalRot = true;
  m_localRot = rot;
  if (m_go) m_go->GetTransform().SetLocalRotation(rot);
}

void UIEffectGo::SetRotation(const engine::Quat& rot) {
  m_hasRot = true;
  m_rot = rot;
  if (m_go) m_go->GetTransform().SetRotation(rot);
}

void UIEffectGo::SetAnchoredPosition(engine::Vec2 pos) {
  m_hasAnchoredPosition = true;
  m_anchoredPosition = pos;
  if (!m_go) return;
  // Without a RectTransform the wish has no effect on the object, though anchoredPosition() still
  // reports it.
  if (auto* rect = m_go->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition(pos);
}

void UIEffectGo::SetLayer(int layer, int ignorLayer) {
  m_hasLayer = true;
  m_layer = layer;
  m_ignorLayer = ignorLayer;
  if (m_go) SetLayerExcept(*m_go, layer, ignorLayer);
}

void UIEffectGo::AddUIEffectSortingLayer(int sortLayer) {
  m_needAddUISortingLayer = true;
  m_targetSortingLayer = sortLayer;
  if (m_go) ApplySortingRequest();
}

// Needs a live object, which both callers make sure of. It clears its own flag, so a later
// RefreshEffectObject does not repeat the request, while the transform and layer wishes are
// applied again every time.
void UIEffectGo::ApplySortingRequest() {
  auto& sorting = m_go->GetOrAddComponent<UIEffectSortingLayer>();
  sorting.ClearCacheCanvas();
  sorting.SetSortOrder(m_targetSortingLayer);
  sorting.ResetLayer();
  m_needAddUISortingLayer = false;
}

void UIEffectGo::RefreshSelfSortingLayer() {
  m_needRefreshSelfSortingLayer = true;
  if (!m_go) return;
  // Replaces whatever BindSortingLayer had set, with null if the object has no such component of
  // its own.
  m_sortingLayer = m_go->GetComponent<UIEffectSortingLayer>();
  if (m_sortingLayer) m_sortingLayer->ResetLayer();
  m_needRefreshSelfSortingLayer = false;
}

void UIEffectGo::CheckClipEffect() {
  // This flag stays set, because Destroy reads it to know whether the effect has to be taken out
  // of the clip manager.
  m_checkClipEffect = true;
  if (m_go) UIClipEffectMgr::Instance().CheckClipEffect(m_go.Get());
}

void UIEffectGo::AddUIParticleMaskBehaviour() {
  m_needUIParticleMaskBehaviour = true;
  if (m_go) m_go->GetOrAddComponent<UIParticleMaskBehaviour>();
}

void UIEffectGo::UnscaleUpdate(float delta) {
  m_hasUnscaelUpdate = true;
  // Only the latest delta is kept while there is no object: calls with 0.1 and then 0.2 move the
  // effect on by 0.2 when it arrives.
  m_unscaleUpdateDeltaTime = delta;
  if (m_go) ZEngineUtil::UnscaleUpdate(m_go.Get(), delta);
}

void UIEffectGo::BindSortingLayer(UIEffectSortingLayer* sortingLayer) {
  m_sortingLayer = sortingLayer;
  ResetSortLayer();
}

void UIEffectGo::AddEffectSortingLayer(int sortLayer) {
  // Only for an object that is there: nothing is remembered for later.
  if (m_go) m_go->GetOrAddComponent<EffectSortingLayer>().ResetLayer(sortLayer, false);
}

void UIEffectGo::ResetSortLayer() {
  if (m_sortingLayer && m_go) m_sortingLayer->ResetLayer();
}

engine::Transform* UIEffectGo::WrapParent() const {
  return m_wrapParent && m_parent ? &m_parent->GetTransform() : nullptr;
}

engine::Node* UIEffectGo::WrapParentGo() const { return m_wrapParent ? m_parent.Get() : nullptr; }

void UIEffectGo::SetWrapParent(engine::Transform* parent, bool isWrapParent) {
  // The parent is remembered even when it is not a wrapper, but WrapParentGo then gives null, so
  // Destroy leaves that node alone.
  m_parent = parent != nullptr ? &parent->GetNode() : nullptr;
  m_wrapParent = isWrapParent;
}

// Applies nothing by itself. Wishes made before this call wait for RefreshEffectObject, while
// those made after it act on the object directly.
void UIEffectGo::BindOuterGo(engine::Node& go) {
  m_isBindOuterGo = true;
  m_go = &go;
}

void UIEffectGo::OnEffectObjectCreated(engine::Node* go) {
  m_go = go;
  // A null object leaves the handle alive but empty, so setters keep storing and callers need not
  // treat it as destroyed.
  if (go == nullptr) return;
  UISpriteHelper::Instance().SetGray(*go, false);
  RefreshEffectObject();
  ResetSortLayer();
}

// Position, rotation and scale are written even when nothing was wished: (0, 0, 0), identity and
// (1, 1, 1) replace what the object came with. The order matters where wishes overlap: the world
// rotation overrides the local one, and the anchored position comes after the local position.
void UIEffectGo::RefreshEffectObject() {
  engine::Transform& t = m_go->GetTransform();
  t.SetLocalPosition(m_hasLocalPos ? m_localPos : engine::Vec3(0, 0, 0));
  t.SetLocalRotation(m_hasLocalRot ? m_localRot : engine::Quat(1, 0, 0, 0));
  t.SetLocalScale(m_hasLocalScale ? m_localScale : engine::Vec3(1, 1, 1));
  if (m_hasRot) t.SetRotation(m_rot);
  if (m_hasAnchoredPosition) {
    if (auto* rect = m_go->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition(m_anchoredPosition);
  }
  if (m_needAddUISortingLayer) ApplySortingRequest();
  if (m_needRefreshSelfSortingLayer) RefreshSelfSortingLayer();
  if (m_needUIParticleMaskBehaviour) m_go->GetOrAddComponent<UIParticleMaskBehaviour>();
  if (m_hasUnscaelUpdate) ZEngineUtil::UnscaleUpdate(m_go.Get(), m_unscaleUpdateDeltaTime);
  if (m_hasLayer) SetLayerExcept(*m_go, m_layer, m_ignorLayer);
  if (m_checkClipEffect) UIClipEffectMgr::Instance().CheckClipEffect(m_go.Get());
  // Comes last, so a hidden effect that is to be shown has its place, sorting and layer before it
  // turns active.
  m_go->SetActive(m_active);
}

void UIEffectGo::Destroy() {
  // Cancelled before the repeat check, so an answer still under way is refused by the loading
  // callback, which compares the token.
  m_oper.Cancel();
  if (m_destroy) return;
  m_destroy = true;
  Expire();
  if (engine::Node* go = m_go.Get()) {
    // The sorting components are taken off first, and also from a bound outer object, which lives
    // on after the handle.
    if (auto* sorting = go->GetComponent<EffectSortingLayer>()) go->GetWorld().Destroy(*sorting);
    if (auto* sorting = go->GetComponent<UIEffectSortingLayer>()) go->GetWorld().Destroy(*sorting);
    // Has to run before the release, since the manager finds its entry by the node's instance id.
    if (m_checkClipEffect) UIClipEffectMgr::Instance().RmvScrollRect(go);
    if (!m_isBindOuterGo) {
      UIRes::Release(*go);
      m_go.Reset();
    }
  }
  // The wrapper goes last, after the effect has been released. It is destroyed for bound outer
  // objects too, if one was set.
  if (engine::Node* wrapper = WrapParentGo()) {
    ZavUtil::SafeDestroy(*wrapper);
    m_parent.Reset();
  }
}

}  // namespace LumoGame
