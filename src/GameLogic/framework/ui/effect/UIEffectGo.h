#pragma once

// A handle to an effect shown in a window. It can be placed, scaled, layered, sorted and shown or hidden
// before its object exists (effects may load asynchronously); every wish is applied, in a fixed order, when
// the object arrives.
//
// Handles are owned by `UIEffectHelper`. Hold a `lumo::Ref<UIEffectGo>`: it reads false once the handle is
// destroyed, which is what "equal to null" means for a handle.

#include <memory>
#include <string>

#include "Engine/scene/Node.h"
#include "Support/Ref.h"
#include "ZavGameLib/base/BTimerTick.h"

namespace LumoGame {

class UIEffectSortingLayer;

class UIEffectGo : public lumo::Tracked {
 public:
  UIEffectGo() = default;

  void SetActive(bool val);
  // The wished transform, as stored for the object (or applied to it).
  const engine::Vec3& localScale() const { return m_localScale; }
  const engine::Vec3& localPosition() const { return m_localPos; }
  const engine::Quat& localRotation() const { return m_localRot; }
  const engine::Quat& rotation() const { return m_rot; }
  engine::Vec2 anchoredPosition() const { return m_anchoredPosition; }
  void SetLocalScale(const engine::Vec3& scale);
  void SetLocalPosition(const engine::Vec3& pos);
  void SetLocalRotation(const engine::Quat& rot);
  void SetRotation(const engine::Quat& rot);
  void SetAnchoredPosition(engine::Vec2 pos);
  void SetLayer(int layer, int ignorLayer = 0);
  void AddUIEffectSortingLayer(int sortLayer = 0);
  void RefreshSelfSortingLayer();
  void CheckClipEffect();
  void AddUIParticleMaskBehaviour();
  // Moves the effect's animators and particles on by `delta` seconds of unscaled time.
  void UnscaleUpdate(float delta);
  void BindSortingLayer(UIEffectSortingLayer* sortingLayer);
  void AddEffectSortingLayer(int sortLayer = 0);
  void ResetSortLayer();

  void Destroy();
  bool IsDestroyed() const { return m_destroy; }
  // The resource layer's cancel token (not the window's load counter of the same name).
  const ::BAsyncOper& AyncOper() const { return m_oper; }
  engine::Node* gameObject() const { return m_go.Get(); }
  engine::Transform* WrapParent() const;
  engine::Node* WrapParentGo() const;
  void SetWrapParent(engine::Transform* parent, bool isWrapParent);

  void OnEffectObjectCreated(engine::Node* go);
  void RefreshEffectObject();

  // The objects made elsewhere are wrapped, not owned.
  void BindOuterGo(engine::Node& go);

 private:
  void ApplySortingRequest();

  ::BAsyncOper m_oper;
  bool m_isBindOuterGo = false;
  lumo::Ref<engine::Node> m_go;
  bool m_destroy = false;
  bool m_hasLocalPos = false;
  bool m_hasLocalRot = false;
  bool m_hasLocalScale = false;
  engine::Vec3 m_localPos{0, 0, 0};
  engine::Quat m_localRot{1, 0, 0, 0};
  engine::Vec3 m_localScale{1, 1, 1};
  bool m_active = true;
  bool m_hasRot = false;
  engine::Quat m_rot{1, 0, 0, 0};
  bool m_hasAnchoredPosition = false;
  engine::Vec2 m_anchoredPosition{0, 0};
  lumo::Ref<UIEffectSortingLayer> m_sortingLayer;
  // A canvas-relative sorting component to add, with its offset.
  bool m_needAddUISortingLayer = false;
  int m_targetSortingLayer = 0;
  bool m_needRefreshSelfSortingLayer = false;
  bool m_needUIParticleMaskBehaviour = false;
  bool m_hasUnscaelUpdate = false;
  float m_unscaleUpdateDeltaTime = 0;
  bool m_hasLayer = false;
  int m_layer = 0;
  int m_ignorLayer = 0;
  bool m_checkClipEffect = false;
  bool m_wrapParent = false;
  lumo::Ref<engine::Node> m_parent;
};

}  // namespace LumoGame
