#pragma once

// The skill editor's free orbit camera: a camera loaded from a template that circles the test actor, turned by
// drags and zoomed by the wheel. Only the skill editor, which runs inside the engine editor, makes one.

#include <string>

#include "Engine/scene/Transform.h"
#include "Support/Ref.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace LumoGame {

class GameActor;
class EditorGameCamera;

class EditorCameraFollowBase {
 public:
  virtual ~EditorCameraFollowBase() = default;
  virtual void LateUpdate() {}
  virtual void ResetFollow() {}
  virtual void ProcessDrag(const engine::Vec2& /*angle*/) {}
  virtual void ProcessZoom(float /*delta*/) {}
  void SetFollowActor(GameActor* actor);
  GameActor* FollowActor() const { return m_followActor.Get(); }

 protected:
  EditorGameCamera* m_ownCamera = nullptr;
  lumo::Ref<GameActor> m_followActor;
};

class EditorCameraFollow : public EditorCameraFollowBase {
 public:
  explicit EditorCameraFollow(EditorGameCamera& owner) { m_ownCamera = &owner; }

  void LateUpdate() override;
  void ResetFollow() override;
  void ProcessDrag(const engine::Vec2& angle) override;
  void ProcessZoom(float delta) override;
  void HandleInput(float xMove, float yMove, float deltaScroll, bool smooth);
  // Folds an angle into [-360, 360] by steps of 360, then clamps it.
  static float ClampAngle(float angle, float min, float max);

  float Distance() const { return m_distance; }
  float DesiredDistance() const { return m_desiredDistance; }
  float Yaw() const { return m_mouseXSmooth; }
  float Pitch() const { return m_mouseYSmooth; }

 private:
  engine::Vec3 LookAtPoint() const;

  float m_distance = 5;
  float m_distanceMin = 10;
  float m_distanceMax = 30;
  float m_mouseSpeedX = 0.4f;
  float m_mouseSpeedY = 0.24f;
  float m_mouseSmoothingFactor = 0.02f;
  float m_camBottomDistance = 0.5f;
  float m_mouseYMin = 90;
  float m_mouseYMax = 90;
  float m_height = 1.5f;
  float m_mouseYSmooth = 90;
  engine::Vec3 m_desiredPos{0};
  float m_desiredDistance = 5;
  float m_mouseX = 0;
  float m_mouseXSmooth = 0;
  float m_mouseXVel = 0;
  float m_mouseY = 0;
  float m_mouseYVel = 0;
  bool m_camBottom = false;
  bool m_smooth = true;
};

class EditorGameCamera {
 public:
  EditorGameCamera();
  ~EditorGameCamera();

  // Loads the camera template once per path; the camera is the first one on it or its children, and the rig
  // survives scene loads. A failed load leaves the camera invalid.
  void InitCamera(const std::string& path);
  void SetFollowActor(GameActor* actor);
  // Hands the stored actor to the follow again, as after a new template.
  void RefreshFollowActor();
  void LateUpdate();
  bool IsValid() const { return m_camera.Get() != nullptr; }
  void SetEnabled(bool enabled);
  engine::Camera* OwnCamera() const { return m_camera.Get(); }
  engine::Transform* CameraTrans() const;
  EditorCameraFollow& FollowCtrl() { return m_follow; }

 private:
  lumo::Ref<engine::Camera> m_camera;
  std::string m_cameraPath;
  EditorCameraFollow m_follow;
  lumo::Ref<engine::Node> m_go;
  lumo::Ref<GameActor> m_followActor;
};

}  // namespace LumoGame
