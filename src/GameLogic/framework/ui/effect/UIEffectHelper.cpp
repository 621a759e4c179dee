/*
 * Creates effect handles, loads their objects and frees them in two steps. The creation functions
 * obtain their handle from NewHandle, which stores it in a static list that is the sole owner.
 * Loading is synchronous or, in WebGL mode, asynchronous, in which case the caller gets a handle
 * that is still empty. Destroying a handle acts at once on its object, but the handle's memory is
 * freed by a callback queued on the world. Raw pointers should therefore be checked with IsAlive.
 */
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"

#include <algorithm>

#include "Engine/scene/World.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/ui/UIBase.h"
#include "GameLogic/framework/ui/UIRes.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"

namespace LumoGame {

namespace {

// Windows destroy the effects in their lists through the helper.
void InstallDestroyer() {
  // The static's initialiser runs once, on the first handle made; later calls only pass over it.
  static bool installed = [] {
    UIWindowBase::SetEffectDestroyer([](UIEffectGo* go) { UIEffectHelper::DestroyGoUiEffect(go); });
    return true;
  }();
  (void)installed;
}

}  // namespace

UIEffectGo& UIEffectHelper::NewHandle() {
  InstallDestroyer();
  s_handles.push_back(std::make_unique<UIEffectGo>());
  // The reference survives growth of the list, because the vector moves the unique_ptrs and not
  // the handles.
  return *s_handles.back();
}

UIEffectGo* UIEffectHelper::CreateUIEffectGoById(uint32_t effectId, engine::Transform* parent,
                                                 UIEffectSortingLayer* bindSortingLayer, bool forceSync) {
  const ResDef::CommonEffectConfig* row = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(effectId);
  if (row == nullptr) return nullptr;
  if (parent != nullptr) {
    // A sorting layer on the parent node itself wins over the one the caller passed.
    if (auto* own = parent->GetNode().GetComponent<UIEffectSortingLayer>()) bindSortingLayer = own;
  }
  UIEffectGo* go = CreateUIEffectGo(std::string(row->EffectPath), parent, bindSortingLayer, forceSync);
  // Works for both ways of loading: the scale is applied now if the object is there, and otherwise
  // stored until it arrives.
  if (IsAlive(go)) go->SetLocalScale(engine::Vec3(row->Scale));
  return go;
}

UIEffectGo* UIEffectHelper::CreateUIEffectGo(const std::string& path, engine::Transform* parent,
                                             UIEffectSortingLayer* bindSortingLayer, bool forceSync) {
  UIEffectGo* go = CreateUIEffectInst(path, parent, false, forceSync);
  if (bindSortingLayer != nullptr && IsAlive(go)) go->BindSortingLayer(bindSortingLayer);
  return go;
}

UIEffectGo* UIEffectHelper::CreateUIEffectGo(engine::Node& effectGo, UIEffectSortingLayer* bindSortingLayer) {
  UIEffectGo& go = NewHandle();
  go.BindOuterGo(effectGo);
  // The layer is only reset, not bound to the handle, so a later ResetSortLayer on the handle does
  // not reach it through this argument.
  if (bindSortingLayer != nullptr) bindSortingLayer->ResetLayer();
  return &go;
}

UIEffectGo* UIEffectHelper::CreateUIEffectInst(const std::string& effectPath, engine::Transform* parent,
                                               bool isWrapParent, bool forceSync) {
  UIEffectGo& go = NewHandle();
  go.SetWrapParent(parent, isWrapParent);
  const std::string& path = LocalizationManager::Instance().TransPath(effectPath);
  Placement origin;
  if (forceSync || !ZPlatform::IsWebGLMode()) {
    go.OnEffectObjectCreated(UIRes::Alloc(path, parent));
    return &go;
  }
  // The handle's token drops an answer that arrives after the handle was destroyed.
  lumo::Ref<UIEffectGo> ref(go);
  // Read before the request starts. Destroy cancels the token, so this id no longer matches if the
  // handle is destroyed in the meantime.
  uint32_t operId = go.AyncOper().CurrOperId();
  ZResources::AllocGameObjectAsync(
      path,
      [ref, operId](engine::Node* node) {
        // The Ref is tested first, because it must not be followed once the handle has expired.
        if (ref && ref->AyncOper().IsCurrOperValid(operId)) {
          ref->OnEffectObjectCreated(node);
        } else if (node != nullptr) {
          // No handle will take this object, so it is destroyed here or it would stay in the scene
          // without an owner.
          ZResources::DestroyObject(*node);
        }
      },
      parent, origin, true);
  return &go;
}

bool UIEffectHelper::IsAlive(const UIEffectGo* go) {
  // Only handles held here are looked at: a caller may keep a pointer to one freed since.
  if (go == nullptr) return false;
  // Compares addresses only. `go` is followed after the search has found it, so a stale pointer is
  // not read.
  auto it = std::find_if(s_handles.begin(), s_handles.end(), [go](const auto& h) { return h.get() == go; });
  return it != s_handles.end() && !go->IsDestroyed();
}

size_t UIEffectHelper::LiveCount() {
  // Handles already destroyed but waiting to be freed are left out. Each IsAlive call searches the
  // list again, so the cost grows with the square of its length.
  return static_cast<size_t>(
      std::count_if(s_handles.begin(), s_handles.end(), [](const auto& h) { return IsAlive(h.get()); }));
}

void UIEffectHelper::DestroyGoUiEffect(UIEffectGo* go) {
  // A window may still list a handle that was destroyed and freed since: only handles held here are touched.
  auto it = std::find_if(s_handles.begin(), s_handles.end(), [go](const auto& h) { return h.get() == go; });
  if (it == s_handles.end() || (*it)->IsDestroyed()) return;
  go->Destroy();
  // One callback serves a whole batch: three handles destroyed before it runs queue it once, and
  // it frees all three. Until then their memory stays valid for code still using the pointer.
  if (!s_freeQueued) {
    s_freeQueued = true;
    engine::World::Current().After(0, [] { FreeDestroyed(); });
  }
}

void UIEffectHelper::FreeDestroyed() {
  // Lets the next destroyed handle queue a new callback; if this stayed true, later ones would
  // never be freed.
  s_freeQueued = false;
  std::erase_if(s_handles, [](const auto& h) { return h->IsDestroyed(); });
}

}  // namespace LumoGame
