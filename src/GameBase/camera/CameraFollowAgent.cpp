/*
 * Turns drags, zoom and obstacles into a camera position around a followed object. HandleInput
 * gathers target angles and distance and eases the angles; LateUpdate places the camera from them,
 * so a frame's input has to come before it. Placement tries the desired distance first, casts
 * lines towards the near plane there and shortens the distance when one is blocked. The distance
 * used and the camera's actual position feed into the next frame. CameraSmooth shares none of this
 * state and eases only x and z.
 */
#include "GameBase/camera/CameraFollowAgent.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "Engine/core/SmoothDamp.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Engine/window/Screen.h"
#include "GameBase/physics/ZPhysics.h"

namespace LumoGame {

using engine::SmoothDamp;

void CameraView::SetCamera(engine::Transform* cameraTrans, engine::Camera* camera) {
  m_cameraTranform = cameraTrans;
  m_gameCamera = camera;
  // The extents belong to one camera, so they are derived again here. With a null camera they keep
  // their old values, but CameraTrans then returns null, which the methods using them check.
  SetViewValue();
}

void CameraView::SetViewValue() {
  if (!m_gameCamera) return;
  // Half the field of view in radians: 60 degrees gives 0.5236, and a near distance of 0.3 then
  // gives a half height of 0.3 * 0.577 = 0.173.
  halfFieldOfView = m_gameCamera->FieldOfView() * 0.5f * 0.017453292f;
  planeAspect = m_gameCamera->Aspect(engine::Screen::Size());
  halfPlaneHeight = m_gameCamera->NearClipPlane() * std::tan(halfFieldOfView);
  halfPlaneWidth = halfPlaneHeight * planeAspect;
}

// Combines the camera's present orientation with the position passed in, so a place can be tested
// before the camera moves there. Without a camera all corners stay at zero.
ClipPlaneVertexes CameraView::GetClipPlaneAt(const engine::Vec3& pos) const {
  ClipPlaneVertexes corners;
  engine::Transform* trans = CameraTrans();
  if (trans == nullptr) return corners;
  engine::Vec3 right = trans->Right() * halfPlaneWidth;
  engine::Vec3 up = trans->Up() * halfPlaneHeight;
  engine::Vec3 ahead = pos + trans->Forward() * NearClip();
  corners.UpperLeft = ahead - right + up;
  corners.UpperRight = ahead + right + up;
  corners.LowerLeft = ahead - right - up;
  corners.LowerRight = ahead + right - up;
  return corners;
}

void CameraFollowAgent::SetFollowActor(engine::Transform* follow) {
  m_followNode = follow ? lumo::Ref<engine::Node>(&follow->GetNode()) : nullptr;
}

void CameraFollowAgent::AddColliderIgnorTag(const std::string& tag) {
  if (std::find(m_ignorTag.begin(), m_ignorTag.end(), tag) == m_ignorTag.end()) m_ignorTag.push_back(tag);
}

void CameraFollowAgent::HandleInput(float xMove, float yMove, float deltaScroll, bool smooth) {
  engine::Transform* cam = m_cameraView.CameraTrans();
  if (cam == nullptr) return;
  m_smooth = smooth;
  engine::Vec3 camPos = cam->Position();
  bool grounded = false;
  if (m_distance > 0.1f) {
    grounded = ZPhysics::LinecastCheck(camPos, camPos - engine::Vec3(0, m_camBottomDistance, 0), m_cameraColliderLayer);
  }
  m_mouseX += xMove;
  // Low means that ground lies within m_camBottomDistance below the camera and the camera is no
  // higher than the look-at point. A positive yMove, which lowers the pitch, is then dropped; a
  // negative one still counts.
  bool low = grounded && camPos.y - CameraLookAtPositon().y <= 0;
  if (!low || yMove < 0) m_mouseY -= yMove;
  m_mouseY = ClampAngle(m_mouseY, m_mouseYMin, m_mouseYMax);
  if (m_smooth) {
    float dt = engine::Time::DeltaTime();
    m_mouseXSmooth = SmoothDamp(m_mouseXSmooth, m_mouseX, m_mouseXVel, m_mouseSmoothingFactor, dt);
    m_mouseYSmooth = SmoothDamp(m_mouseYSmooth, m_mouseY, m_mouseYVel, m_mouseSmoothingFactor, dt);
  } else {
    m_mouseXSmooth = m_mouseX;
    m_mouseYSmooth = m_mouseY;
  }
  // Folds the smoothed yaw and shifts the target by the same amount, which keeps the gap between
  // them: 365 and 370 become 5 and 10. Folding one alone would make the smoothing travel a full
  // turn.
  m_mouseXSmooth = NormalAngle(m_mouseXSmooth, m_mouseX);
  // While low, the target pitch is the lower bound, so leftover smoothing cannot dip beneath it.
  // The target was clamped above, which keeps this bound within m_mouseYMax.
  m_mouseYSmooth = ClampAngle(m_mouseYSmooth, low ? m_mouseY : m_mouseYMin, m_mouseYMax);
  m_desiredDistance = std::clamp(m_desiredDistance - deltaScroll, m_distanceMin, m_distanceMax);
}

// Drops the part of the drag that smoothing has not covered yet: with a target yaw of 90 and a
// smoothed yaw of 70, the target becomes 70.
void CameraFollowAgent::OnPressUp() {
  m_mouseX = m_mouseXSmooth;
  m_mouseY = m_mouseYSmooth;
}

// Turns easing off for the next LateUpdate only, since GetDesiredPosition switches it on again. A
// HandleInput call in between overwrites the flag with its own argument.
void CameraFollowAgent::ResetFollow() {
  m_smooth = false;
  m_distance = m_desiredDistance;
}

float CameraFollowAgent::LateUpdate() {
  if (m_cameraView.CameraTrans() == nullptr) return m_distance;
  engine::Vec3 lookAt = CameraLookAtPositon();
  GetDesiredPosition(lookAt);
  UpdateCameraPosition(lookAt);
  return m_distance;
}

engine::Vec3 CameraFollowAgent::CameraLookAtPositon() const {
  if (!m_followNode) return engine::Vec3(0, 0, 0);
  return m_followNode->GetTransform().Position() + engine::Vec3(0, m_height, 0);
}

// Starts behind the look-at point on the z axis and turns that offset: with both angles zero, a
// look-at point of (0, 2, 0) and distance 5 give (0, 2, -5).
engine::Vec3 CameraFollowAgent::GetCameraPosition(const engine::Vec3& lookAt, float pitch, float yaw,
                                                  float distance) const {
  return lookAt + engine::rotation::Euler(engine::Vec3(pitch, yaw, 0)) * engine::Vec3(0, 0, -distance);
}

float CameraFollowAgent::GetCurrentCamDistance(const engine::Vec3& lookAt) const {
  engine::Transform* cam = m_cameraView.CameraTrans();
  return cam ? glm::length(cam->Position() - lookAt) : 0;
}

bool CameraFollowAgent::IsIgnorColliderTag(const engine::Collider& collider) const {
  return std::find(m_ignorTag.begin(), m_ignorTag.end(), collider.Tag()) != m_ignorTag.end();
}

bool CameraFollowAgent::Counts(const engine::Vec3& start, const engine::Vec3& end, RaycastHit& hit) const {
  // The null test must stay ahead of the tag test, which dereferences the collider.
  return ZPhysics::Linecast(start, end, hit, m_cameraColliderLayer) && hit.collider != nullptr &&
         !IsIgnorColliderTag(*hit.collider);
}

float CameraFollowAgent::CheckCameraClipPlane(const engine::Vec3& from, const engine::Vec3& to) const {
  engine::Transform* cam = m_cameraView.CameraTrans();
  if (cam == nullptr) return -1;
  ClipPlaneVertexes corners = m_cameraView.GetClipPlaneAt(to);
  engine::Vec3 right = cam->Right() * m_cameraView.halfPlaneWidth;
  engine::Vec3 up = cam->Up() * m_cameraView.halfPlaneHeight;
  float result = -1;
  RaycastHit hit;
  if (Counts(from, to, hit)) result = hit.distance - m_cameraView.NearClip();
  // Each corner's hit is moved back onto the centre line before measuring.
  struct Corner {
    engine::Vec3 offset;
    engine::Vec3 end;
    float unset;  // the lower corners only shorten a distance already found
  };
  const Corner list[] = {{-right + up, corners.UpperLeft, 0},
                         {right + up, corners.UpperRight, 0},
                         {-right - up, corners.LowerLeft, -1},
                         {right - up, corners.LowerRight, -1}};
  for (const Corner& corner : list) {
    // Suppose the centre line gave 3.7. An upper corner hit at 3.5 replaces it, one at 4 does not.
    // If nothing was found so far, an upper corner sets the result, but a lower one cannot, as -1
    // is not below -1.
    if (Counts(from + corner.offset, corner.end, hit) && (result < corner.unset || result > hit.distance)) {
      result = glm::length(hit.point - corner.offset - from);
    }
  }
  return result;
}

void CameraFollowAgent::GetDesiredPosition(const engine::Vec3& lookAt) {
  float distance = m_desiredDistance;
  m_desiredPos = GetCameraPosition(lookAt, m_mouseYSmooth, m_mouseXSmooth, distance);
  float hit = CheckCameraClipPlane(lookAt, m_desiredPos);
  bool blocked = hit >= 0;
  if (blocked) distance = std::clamp(hit, m_distanceMin, m_distanceMax);
  // Measured from the real camera position, so easing also takes in how far the followed object
  // moved since the last placement.
  float current = GetCurrentCamDistance(lookAt);
  distance -= m_cameraView.NearClip();
  // A blocked camera takes its shorter distance at once, because easing would leave it behind the
  // obstacle for some frames. Only the way back out is eased.
  if (!blocked && m_smooth) {
    distance = SmoothDamp(current, distance, m_distanceVel, m_camDistanceSpeed, engine::Time::DeltaTime());
  }
  // Taking off the near distance can fall below the minimum: 1.1 less 0.3 is 0.8, which a minimum
  // of 1 lifts back to 1.
  distance = std::clamp(distance, m_distanceMin, m_distanceMax);
  m_desiredPos = GetCameraPosition(lookAt, m_mouseYSmooth, m_mouseXSmooth, distance);
  m_smooth = true;
  m_distance = distance;
}

void CameraFollowAgent::UpdateCameraPosition(const engine::Vec3& lookAt) {
  engine::Transform* cam = m_cameraView.CameraTrans();
  if (cam == nullptr) return;
  cam->SetPosition(m_desiredPos);
  // Almost at the look-at point there is no usable direction to face, so the old orientation
  // stays.
  if (m_distance > 0.05f) cam->LookAt(lookAt);
}

float CameraFollowAgent::NormalAngle(float angle) {
  while (angle > 360 || angle < -360) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
  }
  return angle;
}

float CameraFollowAgent::NormalAngle(float angle, float& follower) {
  float folded = NormalAngle(angle);
  follower += folded - angle;
  return folded;
}

// Folds before clamping, so 370 with limits -40 and 60 gives 10, not 60.
float CameraFollowAgent::ClampAngle(float angle, float min, float max) {
  return std::clamp(NormalAngle(angle), min, max);
}

void CameraSmooth::SmootFollowCamera(engine::Transform* camera, engine::Transform* follow, float widthLimit) {
  if (camera == nullptr || follow == nullptr) return;
  // The velocities persist between calls, so a NaN left in one would spoil every later position.
  if (std::isnan(m_currVel)) m_currVel = 0;
  if (std::isnan(m_currVelX)) m_currVelX = 0;
  float dt = engine::Time::DeltaTime();
  engine::Vec3 cam = camera->Position();
  engine::Vec3 target = follow->Position();
  // Eases the offset from the target towards zero and caps it: with the default cap of 0.5 the
  // camera is never more than 0.5 from the target in z.
  float dz =
      std::clamp(SmoothDamp(cam.z - target.z, 0, m_currVel, m_smoothTime, dt), -m_maxDeltaDistance, m_maxDeltaDistance);
  float x = 0;
  // A limit of zero pins x to 0. Otherwise the limit must be positive, and it bounds the final x:
  // target 6 with offset 0.3 and limit 5 gives 5.
  if (widthLimit != 0) {
    float dx = std::clamp(SmoothDamp(cam.x - target.x, 0, m_currVelX, m_smoothTime, dt), -m_maxDeltaDistance,
                          m_maxDeltaDistance);
    x = std::clamp(target.x + dx, -widthLimit, widthLimit);
  }
  camera->SetPosition(engine::Vec3(x, cam.y, target.z + dz));
}

}  // namespace LumoGame
