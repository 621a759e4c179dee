#include "GameLogic/framework/input/MouseEffectInputMgr.h"

#include "Engine/input/Input.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UIRes.h"

namespace LumoGame {

namespace {

// The effect is a rectangle of the UI: its place comes from its anchored position, which a plain move of the node
// would lose at the rectangle's next layout (back to the middle of the screen).
void PlaceMouseEffectAt(engine::Node& effect, const engine::Vec3& world) {
  engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(effect);
  const engine::Transform* parent = effect.GetTransform().Parent();
  const engine::Vec3 local = parent != nullptr ? parent->InverseTransformPoint(world) : world;
  const engine::ui::RectTransform* parentRect = rect.ParentRect();
  const engine::Rect area = parentRect != nullptr ? parentRect->GetRect() : engine::Rect{};
  const engine::Vec2 reference =
      area.Min() +
      engine::Vec2(area.w, area.h) * (rect.AnchorMin() + (rect.AnchorMax() - rect.AnchorMin()) * rect.Pivot());
  rect.SetAnchoredPosition(engine::Vec2(local) - reference);
  rect.GetRect();  // moves the node now, not at the next layout
}

}  // namespace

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
  // A click whose release came in the frame of its press is no longer held, but it went down: it rings too.
  m_mgr->GetMouseDownUiPos(position);
  effect->SetActive(false);
  effect->SetActive(true);
  PlaceMouseEffectAt(*effect, position);
}

}  // namespace LumoGame
