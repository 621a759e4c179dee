/*
 * Moves, turns, scales and measures transforms through static functions that keep no state between
 * calls. A null transform, node, mesh or camera makes a setter do nothing and a getter return a
 * plain default: zero angles, minScale or an empty path. The mesh functions edit the vertices in
 * place and then mark the mesh changed. The binding and plate functions work from the poses as
 * they stand at the call, so they belong after the frame's movement.
 */
#include "GameBase/util/ZTransform.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "Engine/window/Screen.h"
#include "GameBase/physics/ZPhysics.h"

namespace LumoGame {

void ZTransform::ResetLocalPosScaleRot(engine::Transform* transform) {
  // Quaternions take w first, so (1, 0, 0, 0) is the identity rotation.
  if (transform) transform->SetLocalPose(engine::Vec3(0), engine::Quat(1, 0, 0, 0), engine::Vec3(1));
}

void ZTransform::ResetLocalPosScale(engine::Transform* transform) {
  if (transform == nullptr) return;
  transform->SetLocalPosition(engine::Vec3(0));
  transform->SetLocalScale(engine::Vec3(1));
}

void ZTransform::ResetLocalRotation(engine::Transform* transform) {
  if (transform) transform->SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

void ZTransform::SetLocalScale(engine::Transform* transform, float x, float y, float z) {
  if (transform) transform->SetLocalScale(engine::Vec3(x, y, z));
}

void ZTransform::SetLocalScale(engine::Node* node, float x, float y, float z) {
  if (node) SetLocalScale(&node->GetTransform(), x, y, z);
}

void ZTransform::SetLocalPosition(engine::Transform* transform, float x, float y, float z) {
  if (transform) transform->SetLocalPosition(engine::Vec3(x, y, z));
}

void ZTransform::SetPosition(engine::Transform* transform, float x, float y, float z) {
  if (transform) transform->SetPosition(engine::Vec3(x, y, z));
}

void ZTransform::SetPosition(engine::Transform* transform, const engine::Transform* source) {
  if (transform && source) transform->SetPosition(source->Position());
}

void ZTransform::SetForward(engine::Transform* transform, float x, float y, float z) {
  engine::Vec3 forward(x, y, z);
  // A zero vector has no direction to look along, so the old rotation stays.
  if (transform && glm::length(forward) > 0) transform->SetRotation(engine::rotation::LookRotation(forward));
}

void ZTransform::SetRotation(engine::Transform* transform, const engine::Transform* source) {
  if (transform && source) transform->SetRotation(source->Rotation());
}

void ZTransform::SetLocalRotation(engine::Transform* transform, const engine::Transform* source) {
  if (transform && source) transform->SetLocalRotation(source->LocalRotation());
}

engine::Vec3 ZTransform::GetTransformEular(const engine::Transform* transform) {
  return transform ? transform->EulerAngles() : engine::Vec3(0);
}

std::pair<float, float> ZTransform::GetTransformEularRotation(const engine::Transform* transform) {
  // The angles come in degrees and null gives zero angles, so a null transform yields {0, 1}; a
  // yaw of 90 yields about {1, 0}.
  float yaw = glm::radians(GetTransformEular(transform).y);
  return {std::sin(yaw), std::cos(yaw)};
}

engine::Vec3 ZTransform::GetXZForward(const engine::Vec3& pos1, const engine::Vec3& pos2) {
  // Points from pos2 to pos1 and is not normalized: (5, 2, 7) and (1, 9, 4) give (4, 0, 3).
  return {pos1.x - pos2.x, 0, pos1.z - pos2.z};
}

engine::Vec3 ZTransform::Lerp(const engine::Vec3& startPos, const engine::Vec3& endPos, float lerp) {
  return startPos + (endPos - startPos) * lerp;
}

bool ZTransform::CompareVectorDegree(const engine::Vec3& first, const engine::Vec3& second, float degree) {
  // A zero vector cannot be normalized; it counts as not apart.
  if (glm::length(first) <= 0 || glm::length(second) <= 0) return false;
  // The cosine falls as the angle grows from 0 to pi, hence the "less than". At right angles the
  // dot product is 0, below cos(0.5) = 0.88, so the result is true.
  return glm::dot(glm::normalize(first), glm::normalize(second)) < std::cos(degree);
}

void ZTransform::SetGoEnable(engine::Transform* transform, bool active) {
  if (transform) transform->GetNode().SetActive(active);
}

void ZTransform::UpdateVertexOnGround(engine::Mesh* mesh, const engine::Transform* rootTrans, uint32_t groundLayer) {
  if (mesh == nullptr || rootTrans == nullptr) return;
  engine::Vec3 root = rootTrans->Position();
  // Only the root's position enters, so x and z count as offsets along the world axes. The old y
  // is overwritten, not added to, so a repeated call does not pile up height.
  for (engine::Vec3& v : mesh->positions) {
    engine::Vec3 ground;
    float height =
        ZPhysics::CastPositionOntoGround(root.x + v.x, 0, root.z + v.z, ground, groundLayer) ? ground.y : root.y;
    // Back to a height relative to the root: root at 2 and ground at 3.5 give 1.62. Where the cast
    // finds no ground the root's own height stands in, giving 0.12.
    v.y = height - root.y + 0.12f;
  }
  mesh->MarkChanged();
}

void ZTransform::UpdateVertexScale(engine::Mesh* mesh, float scale) {
  // Dividing by the scale makes up for the same scale on the transform: x = 3 at scale 2 becomes
  // 1.5. Heights keep their value. The division is applied to the current vertices, so each
  // further call shrinks them again.
  if (mesh == nullptr || scale == 0) return;
  for (engine::Vec3& v : mesh->positions) {
    v.x /= scale;
    v.z /= scale;
  }
  mesh->MarkChanged();
}

void ZTransform::BindTransformEx(engine::Transform* tranActorBind, const engine::Transform* transHorseBind) {
  if (tranActorBind == nullptr || transHorseBind == nullptr || tranActorBind->Parent() == nullptr) return;
  // Position only; the bind point keeps its own rotation, unlike in BindTransform, which moves and
  // turns the parent.
  tranActorBind->SetPosition(transHorseBind->Position());
}

void ZTransform::BindTransform(engine::Transform* tranActorBind, const engine::Transform* transHorseBind) {
  if (tranActorBind == nullptr || transHorseBind == nullptr || tranActorBind->Parent() == nullptr) return;
  engine::Transform* parent = tranActorBind->Parent();
  parent->SetPosition(transHorseBind->Position() - tranActorBind->LocalPosition());
  parent->SetRotation(transHorseBind->Rotation());
  // Must follow SetRotation, which replaces the whole rotation and would wipe out this quarter
  // turn.
  parent->Rotate(engine::Vec3(90, 0, 0));
}

float ZTransform::CalUIScale(const engine::Camera* camera, const engine::Transform* cameraTrans,
                             const engine::Transform* rectTrans, float minScale) {
  if (camera == nullptr || cameraTrans == nullptr || rectTrans == nullptr) return minScale;
  glm::ivec2 screen = engine::Screen::Size();
  // Half the plate's width in real pixels: a viewport 1080 high gives 1080 / 540 * 100 * 0.5 =
  // 100.
  float half = static_cast<float>(camera->PixelRect(screen).h) / 540.0f * 100.0f * 0.5f;
  engine::Vec3 s = camera->WorldToScreenPoint(rectTrans->Position(), screen);
  // Depth is measured along the camera's forward axis, not as the straight distance, so that both
  // screen points below lie in the plate's own depth plane.
  float depth = glm::dot(glm::normalize(cameraTrans->Forward()), rectTrans->Position() - cameraTrans->Position());
  engine::Vec3 a = camera->ScreenToWorldPoint(engine::Vec3(s.x - half, s.y, depth), screen);
  engine::Vec3 b = camera->ScreenToWorldPoint(engine::Vec3(s.x + half, s.y, depth), screen);
  // The world distance between the points is the width the plate should have; over its 100 units
  // this gives the scale, so 2.5 becomes 0.025. Despite its name minScale is the upper limit.
  return std::min(minScale, glm::length(b - a) / 100.0f);
}

std::string ComponentPathHelper::GetChildPath(const engine::Transform* rootTransform,
                                              const engine::Transform* childTransform) {
  if (rootTransform == nullptr || childTransform == nullptr || childTransform == rootTransform) return "";
  std::string path = childTransform->GetNode().Name();
  // Climbs from the child and puts each parent's name in front, so Eye under Head under Body gives
  // "Body/Head/Eye". Reaching the top without meeting the root means the child lies elsewhere.
  // Siblings with equal names give equal paths.
  for (const engine::Transform* at = childTransform; at->Parent() != nullptr; at = at->Parent()) {
    if (at->Parent() == rootTransform) return path;
    path = at->Parent()->GetNode().Name() + "/" + path;
  }
  return "";
}

}  // namespace LumoGame
