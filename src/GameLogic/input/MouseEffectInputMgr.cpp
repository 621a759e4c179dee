/*
 * Replays one preloaded effect at the pointer on each press. Init creates the root and starts
 * loading the effect under it; OnEffectLoaded then raises its sorting order and hides it. Until
 * that has happened, or if either load fails, Update finds no effect and does nothing.
 */
#include "GameLogic/input/MouseEffectInputMgr.h"

#include "Engine/input/Input.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Node.h"
#include "GameLogic/resources/ZResources.h"
#include "GameLogic/ui/UIManager.h"

namespace LumoGame {

void MouseEffectInputMgr::Init(UIManager& mgr) {
  m_mgr = &mgr;
  m_enableModule = true;
  engine::Node* root = ZResources::AllocGameObject(kRootPath, nullptr);
  if (!root) return;
  if (engine::Transform* canvas = mgr.CanvasTrans()) root->GetTransform().SetParent(canvas, false);
  m_curRoot = root;
  // The load may finish after this manager is gone, so the callback holds a Ref and checks it.
  lumo::Ref<MouseEffectInputMgr> self(this);
  ZResources::AllocGameObjectAsync(
      kEffectPath,
      [self](engine::Node* go) {
        if (MouseEffectInputMgr* mgr = self.Get()) mgr->OnEffectLoaded(go);
      },
      &root->GetTransform());
}

void MouseEffectInputMgr::OnEffectLoaded(engine::Node* effectGo) {
  if (!effectGo) return;
  m_cursorClickGo = effectGo;
  UpperSorting(*effectGo);
  effectGo->SetActive(false);
}

void MouseEffectInputMgr::UpperSorting(engine::Node& effectGo) {
  for (engine::Renderer* renderer : effectGo.GetComponentsInChildren<engine::Renderer>(true)) {
    renderer->SetSortingOrder(kTopSortingOrder);
  }
}

void MouseEffectInputMgr::Update() {
  if (m_enableModule) UpdateMouseClick();
}

// Switching the effect off and on again plays it from its start.
void MouseEffectInputMgr::UpdateMouseClick() {
  engine::Node* go = m_cursorClickGo.Get();
  if (!go || !m_mgr || !engine::Input::GetMouseButtonDown(0)) return;
  go->SetActive(false);
  go->SetActive(true);
  engine::Vec3 position;
  // Without a UI position for the press, the effect plays where it last was.
  if (m_mgr->GetMouseDownUiPos(position)) go->GetTransform().SetPosition(position);
}

}  // namespace LumoGame
