#include "GameLogic/input/MouseEffectInputMgr.h"

#include "Engine/input/Input.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Node.h"
#include "GameLogic/core/ZavPlatform.h"
#include "GameLogic/ui/UIManager.h"
#include "GameLogic/ui/UIRes.h"

namespace LumoGame {

void MouseEffectInputMgr::Init(UIManager& mgr) {
  m_enableModule = true;
  m_mgr = &mgr;
  engine::Node* root = UIRes::Alloc(kRootPath, nullptr);
  if (root == nullptr) return;
  if (engine::Transform* canvas = mgr.CanvasTrans()) root->GetTransform().SetParent(canvas, false);
  m_curRootTra = root;
  OnEffectLoaded(UIRes::Alloc(kEffectPath, &root->GetTransform()));
}

void MouseEffectInputMgr::OnEffectLoaded(engine::Node* effectGo) {
  m_cursorClickGo = effectGo;
  if (effectGo == nullptr) return;
  UpperSorting(*effectGo);
  // It plays only when a press restarts it.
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

bool MouseEffectInputMgr::PressedThisFrame() {
  if (ZavPlatform::IsPcOrEditorPlatform()) return engine::Input::GetMouseButtonDown(0);
  return engine::Input::TouchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

void MouseEffectInputMgr::UpdateMouseClick() {
  engine::Node* effect = m_cursorClickGo.Get();
  if (effect == nullptr || m_mgr == nullptr || !PressedThisFrame()) return;
  engine::Vec3 position{0, 0, 0};
  if (!m_mgr->GetMouseDownUiPos(position)) return;
  effect->SetActive(false);
  effect->SetActive(true);
  effect->GetTransform().SetPosition(position);
}

}  // namespace LumoGame
