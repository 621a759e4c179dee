#pragma once

// The shared parents of the battle HUD's short-lived objects (floating numbers, edge arrows): one instance of a
// root template on the UI canvas, made on first use and again once it has been destroyed.

#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "Support/Ref.h"

namespace LumoGame {

inline engine::Node* HudCanvasRoot(lumo::Ref<engine::Node>& slot, const char* path) {
  if (slot.Get() != nullptr) return slot.Get();
  engine::Transform* canvas = UISys::HasMgr() && UISys::Mgr().RootCanvas() != nullptr
                                  ? &UISys::Mgr().RootCanvas()->GetNode().GetTransform()
                                  : nullptr;
  engine::Node* root = ZResources::AllocGameObject(path, canvas);
  if (root == nullptr) return nullptr;
  if (auto* rect = root->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  root->GetTransform().SetLocalPosition(engine::Vec3(0));
  root->GetTransform().SetLocalScale(engine::Vec3(1));
  slot = root;
  return root;
}

}  // namespace LumoGame
