/*
 * Turns drag and zoom input into an orbit around the followed actor. Input goes through
 * HandleInput, which updates raw and smoothed angles and the wanted distance but does not move the
 * camera; LateUpdate then places the camera from those values. The ground probe in HandleInput
 * therefore sees the position set by an earlier LateUpdate. EditorGameCamera owns the loaded rig,
 * and the follow reaches its camera through CameraTrans on each call, so replacing the rig needs
 * no rewiring.
 */
#include "GameLogic/combat/battle/visual/EditorCameraFollow.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/SmoothDamp.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "GameBase/physics/ZPhysics.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/effect/EffectSortingHelper.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {
constexpr float kMinCameraDistance = 0.05f;
constexpr float kProbeDistance = 0.1f;
}  // namespace

void EditorCameraFollowBase::SetFollowActor(GameActor* actor) {
  if (m_followActor.Get() != actor) m_followActor = actor;
}

// Zoom changes only m_desiredDistance, so this undoes it by going back to m_distance. With the
// default distance 5 and range 10 to 30, both become 10.
void EditorCameraFollow::ResetFollow() {
  m_distance = std::clamp(m_distance, m_distanceMin, m_distanceMax);
  m_desiredDistance = m_distance;
}

// Needs a followed actor; callers test m_followActor first.
engine::Vec3 EditorCameraFollow::LookAtPoint() const {
  return m_followActor->Position() + engine::Vec3(0, m_height, 0);
}

void EditorCameraFollow::LateUpdate() {
  engine::Transform* cam = m_ownCamera ? m_ownCamera->CameraTrans() : nullptr;
  if (!m_followActor || !cam) return;
  engine::Vec3 lookAt = LookAtPoint();
  engine::Quat orbit = engine::rotation::Euler(engine::Vec3(m_mouseYSmooth, m_mouseXSmooth, 0));
  // The offset points backwards along the orbit's own axis, so a larger pitch lifts the camera; at
  // 90 it is straight above the look-at point.
  m_desiredPos = lookAt + orbit * engine::Vec3(0, 0, -m_desiredDistance);
  cam->SetPosition(m_desiredPos);
  if (m_distance > kMinCameraDistance) cam->LookAt(lookAt);
}

void EditorCameraFollow::ProcessDrag(const engine::Vec2& angle) {
  if (m_followActor) HandleInput(angle.x * m_mouseSpeedX, angle.y * m_mouseSpeedY, 0, m_smooth);
}

void EditorCameraFollow::ProcessZoom(float delta) {
  if (m_followActor) HandleInput(0, 0, delta, m_smooth);
}

float EditorCameraFollow::ClampAngle(float angle, float min, float max) {
  while (angle < -360) angle += 360;
  while (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

void EditorCameraFollow::HandleInput(float xMove, float yMove, float deltaScroll, bool smooth) {
  // Remembered because ProcessDrag and ProcessZoom pass m_smooth back in, so the last choice holds
  // for later input.
  m_smooth = smooth;
  engine::Transform* cam = m_ownCamera ? m_ownCamera->CameraTrans() : nullptr;
  if (m_distance > kProbeDistance && cam) {
    engine::Vec3 from = cam->Position();
    // When the probe is skipped, m_camBottom keeps its previous result.
    m_camBottom = ZPhysics::LinecastCheck(from, from - engine::Vec3(0, m_camBottomDistance, 0),
                                          1u << EffectLayerDef::WalkerLayer);
  }
  m_mouseX += xMove;
  float lowerPitch = m_mouseYMin;
  // Ground below counts only while the camera is no higher than the look-at point. With the actor
  // at height 0 and m_height 1.5, a camera at 1.2 can be grounded, one at 1.8 cannot.
  bool grounded = m_camBottom && cam && m_followActor && cam->Position().y <= LookAtPoint().y;
  if (grounded) {
    if (yMove < 0) m_mouseY -= yMove;  // on the ground the camera may only rise
    lowerPitch = m_mouseY;
  } else {
    m_mouseY -= yMove;
  }
  m_mouseY = ClampAngle(m_mouseY, lowerPitch, m_mouseYMax);
  if (smooth) {
    // Smoothing advances only in this call, so a zoom, which passes zero moves, also brings the
    // angles closer to their raw values.
    m_mouseXSmooth =
        engine::SmoothDamp(m_mouseXSmooth, m_mouseX, m_mouseXVel, m_mouseSmoothingFactor, GameTime::deltaTime);
    m_mouseYSmooth =
        engine::SmoothDamp(m_mouseYSmooth, m_mouseY, m_mouseYVel, m_mouseSmoothingFactor, GameTime::deltaTime);
  } else {
    m_mouseXSmooth = m_mouseX;
    m_mouseYSmooth = m_mouseY;
  }
  // The yaw wraps without a jump: the raw yaw moves by the same whole turns.
  while (m_mouseXSmooth < -360) {
    m_mouseXSmooth += 360;
    m_mouseX += 360;
  }
  while (m_mouseXSmooth > 360) {
    m_mouseXSmooth -= 360;
    // A smoothed yaw of 365 with a raw yaw of 380 becomes 5 and 20: the 15 degrees still to glide
    // are unchanged.
    m_mouseX -= 360;
  }
  // On the ground lowerPitch is the raw pitch, so a smoothed pitch lagging at 35 behind a raw 40
  // is lifted to 40 at once.
  m_mouseYSmooth = std::clamp(m_mouseYSmooth, lowerPitch, m_mouseYMax);
  // A positive delta moves closer: 20 with a delta of 3 gives 17, while 11 stops at the minimum of
  // 10.
  m_desiredDistance =
      std::max(std::clamp(m_desiredDistance - deltaScroll, m_distanceMin, m_distanceMax), kMinCameraDistance);
}

EditorGameCamera::EditorGameCamera() : m_follow(*this) {}

// The rig is marked persistent, so no scene change removes it and it has to be destroyed here.
EditorGameCamera::~EditorGameCamera() {
  if (engine::Node* go = m_go.Get()) ZavUtil::SafeDestroy(*go);
}

void EditorGameCamera::InitCamera(const std::string& path) {
  if (path == m_cameraPath) return;
  // Stored before loading, so a repeated call with the same path returns early even if the load
  // failed.
  m_cameraPath = path;
  engine::Node* go = ZResources::AllocGameObject(path, nullptr);
  // Reported without ending the caller: the editor goes on with its follow and no camera of its own.
  if (!go) {
    ZLogger::Warning("load camera path failed: {0}", path);
    return;
  }
  // The previous rig goes only after its replacement has loaded.
  if (engine::Node* old = m_go.Get()) ZavUtil::SafeDestroy(*old);
  m_go = go;
  go->GetWorld().MarkPersistent(*go);
  m_camera = go->GetComponentInChildren<engine::Camera>(true);
  ZLogger::Assert(m_camera.Get() != nullptr, lumo::Format("camera template {0} has no camera", path));
  RefreshFollowActor();
}

void EditorGameCamera::SetFollowActor(GameActor* actor) {
  m_followActor = actor;
  m_follow.SetFollowActor(actor);
}

void EditorGameCamera::RefreshFollowActor() { m_follow.SetFollowActor(m_followActor.Get()); }

void EditorGameCamera::LateUpdate() { m_follow.LateUpdate(); }

void EditorGameCamera::SetEnabled(bool enabled) {
  if (engine::Camera* cam = m_camera.Get()) cam->SetEnabled(enabled);
}

engine::Transform* EditorGameCamera::CameraTrans() const {
  engine::Camera* cam = m_camera.Get();
  return cam ? &cam->GetNode().GetTransform() : nullptr;
}

}  // namespace LumoGame
