#pragma once

// A node's place in the hierarchy and in space.
//
// Space is left-handed with y up and z forward. Euler angles are degrees, applied z first, then x, then y,
// so that pitching by +90 degrees about x turns forward (0, 0, 1) to straight down: a look rotation down
// gives Euler (90, 0, 0). Scales may be negative or zero; a zero scale makes the inverse matrices zero
// rather than infinite, so points simply collapse.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine {

class Node;

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace rotation {
// Rotation from Euler angles in degrees (z, then x, then y).
Quat Euler(const Vec3& degrees);
// Euler angles in degrees, each in [0, 360).
Vec3 ToEuler(const Quat& q);
// The rotation whose forward is `forward` and whose up is as close to `up` as it can be. Looking straight
// along `up` keeps the world's right as the right.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
Quat AngleAxis(float degrees, const Vec3& axis);
}  // namespace rotation

class Transform {
 public:
  explicit Transform(Node& node) : node_(&node) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Node& GetNode() const { return *node_; }

  // Hierarchy
  Transform* Parent() const { return parent_; }
  // Moves under `parent` (null: to the scene root). With `worldPositionStays` the world pose is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t ChildCount() const { return children_.size(); }
  Transform* GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  const std::vector<Transform*>& Children() const { return children_; }
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }
  bool IsChildOf(const Transform& ancestor) const;
  Transform& Root();
  // The descendant at a relative path of child names joined by "/", or null. An empty path is this transform.
  // Children with an empty name are looked through, so layout wrappers never change a path.
  Transform* Find(std::string_view path) const;
  // The full path from the root, for messages: "Canvas/Dialog/m_btnClose".
  std::string Path() const;

  // Local pose
  const Vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p);
  const Quat& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q);
  Vec3 LocalEulerAngles() const { return rotation::ToEuler(localRotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(rotation::Euler(degrees)); }
  const Vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s);
  void SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale);

  // World pose
  Vec3 Position() const;
  void SetPosition(const Vec3& p);
  Quat Rotation() const;
  void SetRotation(const Quat& q);
  Vec3 EulerAngles() const { return rotation::ToEuler(Rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(rotation::Euler(degrees)); }
  // The world scale as far as a matrix can say it (exact without skew).
  Vec3 LossyScale() const;

  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(const Vec3& p) const;
  Vec3 InverseTransformPoint(const Vec3& p) const;
  Vec3 TransformDirection(const Vec3& d) const;
  Vec3 InverseTransformDirection(const Vec3& d) const;
  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }

  void Translate(const Vec3& delta, bool worldSpace = false);
  void Rotate(const Vec3& eulerDegrees, bool worldSpace = false);
  void LookAt(const Vec3& worldTarget, const Vec3& worldUp = Vec3(0, 1, 0));

  // Grows on every change of this transform or an ancestor; renderers compare it to skip work.
  uint64_t Version() const;

 private:
  const Transform* FindChild(std::string_view name) const;
  friend class Node;
  friend class World;

  void Attach(Transform* parent, size_t index);
  void Detach();
  void MarkDirty();

  Node* node_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  mutable Mat4 world_{1};
  mutable bool dirty_ = true;
  // The inverse of `world_`, kept until the transform or an ancestor changes: pointer hits test every graphic
  // under the pointer against it.
  mutable Mat4 inverse_{1};
  mutable bool inverseDirty_ = true;
  uint64_t version_ = 0;
};

}  // namespace engine
