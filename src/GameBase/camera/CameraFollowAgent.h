#pragma once

// Places a perspective camera relative to a followed object. `CameraFollowAgent` is a third-person orbit camera:
// drags turn it around the look-at point, zoom changes its distance, and walls met by the near-plane rectangle
// pull it in. `CameraSmooth` is a light follow that keeps the camera's own height and orientation.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/render/Camera.h"
#include "GameBase/physics/ZPhysics.h"
#include "Support/Ref.h"

namespace LumoGame {

struct ClipPlaneVertexes {
  engine::Vec3 UpperLeft{0, 0, 0};
  engine::Vec3 UpperRight{0, 0, 0};
  engine::Vec3 LowerLeft{0, 0, 0};
  engine::Vec3 LowerRight{0, 0, 0};
};

class CameraView {
 public:
  void SetCamera(engine::Transform* cameraTrans, engine::Camera* camera);
  // Derives the near-plane extents; call again after changing the field of view, aspect or near distance.
  void SetViewValue();
  ClipPlaneVertexes GetClipPlaneAt(const engine::Vec3& pos) const;

  engine::Camera* Camera() const { return m_gameCamera.Get(); }
  engine::Transform* CameraTrans() const { return m_gameCamera ? m_cameraTranform : nullptr; }
  float NearClip() const { return m_gameCamera ? m_gameCamera->NearClipPlane() : 0; }

  float halfFieldOfView = 0;
  float planeAspect = 0;
  float halfPlaneHeight = 0;
  float halfPlaneWidth = 0;

 private:
  lumo::Ref<engine::Camera> m_gameCamera;
  engine::Transform* m_cameraTranform = nullptr;
};

class CameraFollowAgent {
 public:
  float m_desiredDistance = 0;
  float m_distanceMin = 0;
  float m_distanceMax = 0;
  float m_mouseSmoothingFactor = 0;
  float m_camDistanceSpeed = 0;
  float m_camBottomDistance = 0;
  float m_mouseYMin = 0;
  float m_mouseYMax = 0;
  float m_height = 0;
  uint32_t m_cameraColliderLayer = 0;

  void SetFollowActor(engine::Transform* follow);
  void SetCamera(engine::Transform* cameraTrans, engine::Camera* camera) {
    m_cameraView.SetCamera(cameraTrans, camera);
  }
  void AddColliderIgnorTag(const std::string& tag);
  // One frame of player input: yaw and pitch changes in degrees, zoom in world units.
  void HandleInput(float xMove, float yMove, float deltaScroll, bool smooth);
  void OnPressUp();
  void ResetFollow();
  // Places the camera for this frame and returns the distance used.
  float LateUpdate();

  engine::Vec3 CameraLookAtPositon() const;
  engine::Vec3 GetCameraPosition(const engine::Vec3& lookAt, float pitch, float yaw, float distance) const;
  float GetCurrentCamDistance(const engine::Vec3& lookAt) const;
  // -1 when nothing blocks, else the distance from `from` at which the camera must stand.
  float CheckCameraClipPlane(const engine::Vec3& from, const engine::Vec3& to) const;
  bool IsIgnorColliderTag(const engine::Collider& collider) const;
  void GetDesiredPosition(const engine::Vec3& lookAt);
  void UpdateCameraPosition(const engine::Vec3& lookAt);

  static float NormalAngle(float angle);
  static float NormalAngle(float angle, float& follower);
  static float ClampAngle(float angle, float min, float max);

  const CameraView& View() const { return m_cameraView; }
  float Distance() const { return m_distance; }
  float MouseX() const { return m_mouseX; }
  float MouseY() const { return m_mouseY; }
  float MouseXSmooth() const { return m_mouseXSmooth; }
  float MouseYSmooth() const { return m_mouseYSmooth; }

 private:
  bool Counts(const engine::Vec3& start, const engine::Vec3& end, RaycastHit& hit) const;

  CameraView m_cameraView;
  lumo::Ref<engine::Node> m_followNode;
  float m_distance = 0;
  engine::Vec3 m_desiredPos{0, 0, 0};
  float m_distanceVel = 0;
  float m_mouseX = 0;
  float m_mouseY = 0;
  float m_mouseXSmooth = 0;
  float m_mouseYSmooth = 0;
  float m_mouseXVel = 0;
  float m_mouseYVel = 0;
  bool m_smooth = true;
  std::vector<std::string> m_ignorTag;
};

class CameraSmooth {
 public:
  float m_smoothTime = 0.2f;
  float m_maxDeltaDistance = 0.5f;

  void SmootFollowCamera(engine::Transform* camera, engine::Transform* follow, float widthLimit);

 private:
  float m_currVel = 0;
  float m_currVelX = 0;
};

}  // namespace LumoGame
