#pragma once

// The skill editor's touch window: the move stick over the touch canvas and the camera drag over the static one.

#include <functional>
#include <memory>

#include "Engine/ui/EventSystem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class EditorTouchMove;
class EditorTouchView;

// Hands the pointer events of one touch area to the editor's controls, in the area's local units.
class EditorTouchArea : public engine::Component,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler,
                        public engine::ui::IDragHandler {
 public:
  std::function<void(int32_t, const engine::Vec2&)> onDown;
  std::function<void(int32_t)> onUp;
  std::function<void(const engine::Vec2&)> onDrag;

  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;

 private:
  engine::Vec2 Local(const engine::ui::PointerEventData& eventData) const;
};

class SkillEditorTouchCtrlUI : public UIWindow {
 public:
  static constexpr const char* kName = "SkillEditorTouchCtrlUI";

  SkillEditorTouchCtrlUI();
  ~SkillEditorTouchCtrlUI() override;

  EditorTouchMove* TouchMove() const { return m_touchMove.get(); }
  bool IsCanClear() const override { return false; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::unique_ptr<EditorTouchMove> m_touchMove;
  std::unique_ptr<EditorTouchView> m_touchView;
};

}  // namespace LumoGame
