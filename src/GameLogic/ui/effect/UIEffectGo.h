#pragma once

// A handle to an effect shown in a window. It can be placed, scaled, layered, sorted and shown or hidden
// before its object exists (effects may load asynchronously); every wish is applied, in a fixed order, when
// the object arrives.
//
// Handles are owned by `UIEffectHelper`. Hold a `lumo::Ref<UIEffectGo>`: it reads false once the handle is
// destroyed, which is what "equal to null" means for a handle.

#include <memory>
#include <optional>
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
  std::optional<engine::Vec3> m_localPos;
  std::optional<engine::Quat> m_localRot;
  std::optional<engine::Vec3> m_localScale;
  bool m_active = true;
  std::optional<engine::Quat> m_rot;
  std::optional<engine::Vec2> m_anchoredPosition;
  lumo::Ref<UIEffectSortingLayer> m_sortingLayer;
  std::optional<int> m_targetSortingLayer;  // a canvas-relative sorting component to add
  bool m_needRefreshSelfSortingLayer = false;
  std::optional<std::pair<int, int>> m_layer;  // layer, ignored layer
  bool m_checkClipEffect = false;
  bool m_needUIParticleMaskBehaviour = false;
  std::optional<float> m_unscaleUpdateDeltaTime;
  bool m_wrapParent = false;
  lumo::Ref<engine::Node> m_parent;
};

}  // namespace LumoGame
