#pragma once

// The battle HUD's move stick: one finger on the touch area drags a knob on a base that jumps to where the finger
// went down, with a radius and a dead zone per axis; the keyboard's axes steer as well. The input system polls it
// each frame as its move control.

#include <optional>

#include "Engine/scene/Transform.h"
#include "GameLogic/framework/input/InPutSys.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine {
class Camera;
namespace ui {
struct PointerEventData;
}
}  // namespace engine

namespace LumoGame {

class TouchMove : public UIWindowWidget, public IUICtrlMove {
 public:
  static constexpr const char* kName = "TouchMove";

  std::optional<engine::Vec2> TryGetMoveDir() override;
  const engine::Node* TouchArea() const override { return m_goTouchArea; }
  // Releases the stick, as when a window opens over the battle.
  void BreakMove();

  void OnPointerDown(engine::ui::PointerEventData& data);
  void OnPointerUp(engine::ui::PointerEventData& data);

  bool IsPressed() const { return m_moveTouchPress; }
  int32_t FingerId() const { return m_moveTouchFingerId; }
  const engine::Vec2& ScreenDir() const { return m_moveScreenDir; }
  bool KeyControl() const { return m_keyControl; }

 protected:
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnUpdate() override;
  void OnCreate() override;
  void OnDestroy() override;
  void OnVisible() override;

 private:
  void DoMovePointUp();
  void TrackFinger();
  void UpdateKeys();
  void SetKeyDir(float h, float v);
  bool IsFingerValid(int32_t fingerId) const;
  std::optional<engine::Vec2> FingerLocalPos(int32_t fingerId) const;
  void CaptureInitPos();

  float m_touchMoveBtnDist = 70;
  float m_touchMinForwardMoveDist = 10;
  float m_touchMinBackMoveDist = 10;
  float m_touchMinLeftMoveDist = 10;
  int32_t m_moveTouchFingerId = -1;
  bool m_moveTouchPress = false;
  engine::Camera* m_moveTouchCamera = nullptr;
  engine::Vec2 m_moveTouchCenterPos{0};
  engine::Vec3 m_moveTouchInitPos{0};
  engine::Vec2 m_moveScreenDir{0};
  engine::Vec2 m_keyMoveScreenDir{0};
  bool m_keyControl = false;
  bool m_keyFromHost = false;

  engine::Node* m_goTouchArea = nullptr;
  engine::Node* m_goTouchBg = nullptr;
  engine::Node* m_goTouchBtn = nullptr;
  engine::Node* m_goArrow = nullptr;
  engine::Node* m_imgArrow = nullptr;
};

}  // namespace LumoGame
