/*
 * Connects the touch areas of the skill editor's window to the move stick and the camera drag.
 * Pointer events reach an EditorTouchArea, which passes them on through whichever callbacks are
 * set, and OnCreate sets those callbacks. The stick is also driven once per window update.
 */
#include "GameLogic/combat/battle/editor/SkillEditorTouchCtrlUI.h"

#include "Engine/ui/RectTransform.h"
#include "GameLogic/combat/battle/editor/SkillEditorPreview.h"
#include "GameLogic/framework/input/EditorTouchMove.h"

namespace LumoGame {

// Only the area's position is subtracted: a pointer at (300, 200) over an area at (100, 50) gives
// (200, 150).
engine::Vec2 EditorTouchArea::Local(const engine::ui::PointerEventData& eventData) const {
  const engine::Vec3 at = GetNode().GetTransform().Position();
  return {eventData.position.x - at.x, eventData.position.y - at.y};
}

void EditorTouchArea::OnPointerDown(engine::ui::PointerEventData& eventData) {
  if (onDown) onDown(eventData.pointerId, Local(eventData));
}

void EditorTouchArea::OnPointerUp(engine::ui::PointerEventData& eventData) {
  if (onUp) onUp(eventData.pointerId);
}

void EditorTouchArea::OnDrag(engine::ui::PointerEventData& eventData) {
  if (onDrag) onDrag(eventData.delta);
}

// Constructor and destructor are defined here because the header only forward-declares the types
// held by unique_ptr, and deleting them needs the full types.
SkillEditorTouchCtrlUI::SkillEditorTouchCtrlUI() = default;

SkillEditorTouchCtrlUI::~SkillEditorTouchCtrlUI() = default;

void SkillEditorTouchCtrlUI::OnCreate() {
  engine::Node& touch = Require("ContentAnchorNode/TouchCanvas");
  engine::Node& view = Require("ContentAnchorNode/StaticCanvas");
  m_touchMove =
      std::make_unique<EditorTouchMove>(&Require("ContentAnchorNode/TouchCanvas/TouchMove/TouchBG"),
                                        &Require("ContentAnchorNode/TouchCanvas/TouchMove/TouchBG/TouchButton"));
  m_touchView = std::make_unique<EditorTouchView>();
  auto& stick = touch.GetOrAddComponent<EditorTouchArea>();
  EditorTouchMove* move = m_touchMove.get();
  // The callbacks hold raw pointers to objects the window owns, so they may only fire while the
  // window keeps them.
  stick.onDown = [move](int32_t id, const engine::Vec2& at) { move->OnPointerDown(id, at); };
  stick.onUp = [move](int32_t id) { move->OnPointerUp(id); };
  auto& drag = view.GetOrAddComponent<EditorTouchArea>();
  EditorTouchView* orbit = m_touchView.get();
  drag.onDrag = [orbit](const engine::Vec2& delta) { orbit->OnDrag(delta); };
  // The play buttons live as long as the editor's window.
  gameObject()->GetOrAddComponent<SkillPreviewBehaviour>();
}

void SkillEditorTouchCtrlUI::OnUpdate() {
  if (m_touchMove) m_touchMove->OnUpdate();
}

}  // namespace LumoGame
