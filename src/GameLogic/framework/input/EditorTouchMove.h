#pragma once

// The skill editor's controls: an on-screen move stick (with the keyboard axes and the mouse wheel as well) and a
// drag area that orbits the editor camera, plus the manager of that camera. Only the skill editor runs them.

#include <functional>
#include <memory>
#include <optional>

#include "Engine/scene/Transform.h"
#include "GameLogic/combat/battle/visual/EditorCameraFollow.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/input/InPutSys.h"
#include "Support/Ref.h"

namespace engine {
class Node;
}

namespace LumoGame {

class GameActor;

// The skill editor's move stick; its touch window routes the stick area's pointer events here.
class EditorTouchMove : public IUICtrlMove {
 public:
  EditorTouchMove(engine::Node* background, engine::Node* button);
  ~EditorTouchMove() override;

  void OnPointerDown(int32_t pointerId, const engine::Vec2& localPos);
  void OnPointerUp(int32_t pointerId);
  // A finger's position in the stick area's local units; none once it has lifted.
  using FingerProbe = std::function<std::optional<engine::Vec2>(int32_t)>;
  void SetFingerProbe(FingerProbe probe) { m_probe = std::move(probe); }
  void OnUpdate();
  std::optional<engine::Vec2> TryGetMoveDir() override;

  bool Pressed() const { return m_moveTouchPress; }
  const engine::Vec2& ScreenDir() const { return m_moveScreenDir; }

 private:
  void CheckFinger();
  void Release();
  void UpdateStick();
  void UpdateKeys();
  void UpdateWheel();

  float m_touchMoveBtnDist = 50;
  float m_touchMinForwardMoveDist = 10;
  float m_touchMinBackMoveDist = 10;
  float m_touchMinLeftMoveDist = 10;
  int32_t m_moveTouchFingerId = -1;
  bool m_moveTouchPress = false;
  engine::Vec2 m_moveTouchCenterPos{0};
  engine::Vec3 m_moveTouchInitPos{0};
  engine::Vec2 m_moveScreenDir{0};
  engine::Vec2 m_keyMoveDir{0};
  bool m_keyControl = false;
  float m_keyH = 0;
  float m_keyV = 0;
  lumo::Ref<engine::Node> m_bg;
  lumo::Ref<engine::Node> m_button;
  FingerProbe m_probe;
};

// The skill editor's camera: made when the editor starts, follows each controlled actor as it is created and
// orbits on drags.
class SkillEditorCameraMgr : public BaseLogicSys<SkillEditorCameraMgr> {
 public:
  static constexpr const char* kCameraPath = "Camera/SkillEditorCamera";

  bool OnInit() override;
  void OnLateUpdate() override;
  void OnDestroy() override { m_camera.reset(); }
  void OnActorCreate(GameActor* actor);
  void ProcessCameraDrag(const engine::Vec2& dragAngle);
  EditorGameCamera* CurrCamera() const { return m_camera.get(); }

 private:
  std::unique_ptr<EditorGameCamera> m_camera;
};

// Drags on the screen orbit the editor camera.
class EditorTouchView {
 public:
  void OnDrag(const engine::Vec2& dragAngle) { SkillEditorCameraMgr::Instance().ProcessCameraDrag(dragAngle); }
};

}  // namespace LumoGame
