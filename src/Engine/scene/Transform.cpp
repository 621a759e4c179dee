/*
 * Stores a local position, rotation and scale, and derives the world matrix and its inverse from
 * them on demand. The local setters end in MarkDirty, which flags the whole subtree and raises its
 * versions; the next LocalToWorld rebuilds through the dirty parents. World-space setters turn
 * their value into the parent's space and hand it to a local setter. SetParent wraps Detach and
 * Attach with the root list, the pose conversion and the activity update.
 */
#include "Engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "Engine/core/Log.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"

namespace engine {
namespace rotation {
namespace {

constexpr float kDegrees = 57.29577951308232f;

float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) {
    wrapped += 360.0f;
  }
  // Adding 360 to a tiny negative such as -0.000001 rounds to 360.0f, which is outside [0, 360),
  // so it folds to 0.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quat AngleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

Quat Euler(const Vec3& degrees) {
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 ToEuler(const Quat& q) {
  // The rotation matrix R = Ry * Rx * Rz has R[1][2] = -sin(x); glm indexes [column][row].
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y = 0;
  float z = 0;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Within about 0.8 degrees of x = +90 or -90, y and z turn about nearly the same axis and only
    // their combination can be read, so z stays 0 and y carries the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {Wrap360(x * kDegrees), Wrap360(y * kDegrees), Wrap360(z * kDegrees)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  if (glm::length(forward) < 1e-6f) {
    return Quat(1, 0, 0, 0);
  }
  Vec3 z = glm::normalize(forward);
  Vec3 x = glm::cross(up, z);
  // Forward runs along up, so the cross product has no direction. With the default up, forward (0,
  // -1, 0) gets x = (1, 0, 0) and y = (0, 0, 1).
  if (glm::length(x) < 1e-6f) {
    x = Vec3(1, 0, 0);
  }
  x = glm::normalize(x);
  Vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

}  // namespace rotation

namespace {

Mat4 Compose(const Vec3& p, const Quat& r, const Vec3& s) {
  Mat4 m = glm::mat4_cast(r);
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  m[3] = Vec4(p, 1);
  return m;
}

// An inverse that collapses instead of exploding when a scale is zero.
Mat4 SafeInverse(const Mat4& m) {
  float det = glm::determinant(m);
  if (std::abs(det) < 1e-20f) {
    return Mat4(0.0f);
  }
  return glm::inverse(m);
}

}  // namespace

size_t Transform::SiblingIndex() const {
  if (parent_ == nullptr) {
    return node_->GetWorld().RootIndex(*node_);
  }
  auto& siblings = parent_->children_;
  return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(size_t index) {
  if (parent_ == nullptr) {
    node_->GetWorld().SetRootIndex(*node_, index);
    return;
  }
  Node::TouchHierarchy();
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index counts after the removal and is clamped: with A, B, C, moving A to 1 gives B, A, C,
  // and SIZE_MAX means last.
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &ancestor) {
      return true;
    }
  }
  return false;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_ != nullptr) {
    t = t->parent_;
  }
  return *t;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current != nullptr) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty segments are skipped, so a//b and /a/b both read as a/b.
    if (name.empty()) {
      continue;
    }
    current = current->FindChild(name);
  }
  return const_cast<Transform*>(current);
}

// Direct children win over those inside unnamed wrappers, even when the wrapper comes first in the
// list.
const Transform* Transform::FindChild(std::string_view name) const {
  for (const Transform* child : children_) {
    if (!child->node_->IsDestroyed() && child->node_->Name() == name) {
      return child;
    }
  }
  // Children without a name are layout wrappers: their children count as this node's for look-up.
  for (const Transform* child : children_) {
    if (!child->node_->IsDestroyed() && child->node_->Name().empty()) {
      if (const Transform* found = child->FindChild(name)) {
        return found;
      }
    }
  }
  return nullptr;
}

std::string Transform::Path() const {
  std::string path = node_->Name();
  for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
    path = t->node_->Name() + "/" + path;
  }
  return path;
}

// Neither unlinks an old parent nor marks the pose dirty: the transform must be unlinked
// beforehand, and SetParent marks it afterwards.
void Transform::Attach(Transform* parent, size_t index) {
  Node::TouchHierarchy();
  parent_ = parent;
  if (parent != nullptr) {
    auto& siblings = parent->children_;
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
  }
}

void Transform::Detach() {
  if (parent_ != nullptr) {
    Node::TouchHierarchy();
    std::erase(parent_->children_, this);
    parent_ = nullptr;
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) {
    return;
  }
  // IsChildOf also counts a transform as its own child, so this refuses both itself and its
  // descendants. A loop would make the walks up parent_ endless.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Log::Errorf("SetParent: {0} cannot become a child of its own descendant {1}", Path(), parent->Path());
    return;
  }
  // The world matrix and the activity depend on the old parent, so they are read before the links
  // change.
  Mat4 world = LocalToWorld();
  bool wasActive = node_->ActiveInHierarchy();
  World& w = node_->GetWorld();
  if (parent_ == nullptr) {
    w.RemoveRoot(*node_);
  }
  Detach();
  if (parent == nullptr) {
    w.AddRoot(*node_);
  } else {
    Attach(parent, SIZE_MAX);
  }
  if (worldPositionStays) {
    // With an unrotated parent at x = 4 and scale 2, a world x of 10 becomes local (10 - 4) / 2 =
    // 3.
    Mat4 local = parent == nullptr ? world : SafeInverse(parent->LocalToWorld()) * world;
    glm::vec3 scale(glm::length(Vec3(local[0])), glm::length(Vec3(local[1])), glm::length(Vec3(local[2])));
    // A quaternion cannot hold a mirror, so the flip goes on x whichever axis had it: scale (1,
    // -2, 1) comes back as (-1, 2, 1) with a half turn about z.
    if (glm::determinant(glm::mat3(local)) < 0) {
      scale.x = -scale.x;
    }
    // A column of zero length has no direction, so the plain axis stands in and avoids dividing by
    // zero.
    glm::mat3 rot(scale.x != 0 ? Vec3(local[0]) / scale.x : Vec3(1, 0, 0),
                  scale.y != 0 ? Vec3(local[1]) / scale.y : Vec3(0, 1, 0),
                  scale.z != 0 ? Vec3(local[2]) / scale.z : Vec3(0, 0, 1));
    localPosition_ = Vec3(local[3]);
    localRotation_ = glm::normalize(glm::quat_cast(rot));
    localScale_ = scale;
  }
  MarkDirty();
  node_->HierarchyActiveChanged(wasActive);
}

void Transform::SetLocalPosition(const Vec3& p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quat& q) {
  localRotation_ = glm::normalize(q);
  MarkDirty();
}

void Transform::SetLocalScale(const Vec3& s) {
  localScale_ = s;
  MarkDirty();
}

void Transform::SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  localPosition_ = position;
  localRotation_ = glm::normalize(rotation);
  localScale_ = scale;
  MarkDirty();
}

const Mat4& Transform::LocalToWorld() const {
  // Checking this flag is enough: a rebuild leaves the ancestors clean too, and a change to an
  // ancestor flags its whole subtree.
  if (dirty_) {
    Mat4 local = Compose(localPosition_, localRotation_, localScale_);
    world_ = parent_ == nullptr ? local : parent_->LocalToWorld() * local;
    dirty_ = false;
  }
  return world_;
}

Mat4 Transform::WorldToLocal() const {
  // LocalToWorld can clear dirty_ without touching the inverse, so the inverse needs its own flag.
  if (inverseDirty_ || dirty_) {
    inverse_ = SafeInverse(LocalToWorld());
    inverseDirty_ = false;
  }
  return inverse_;
}

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }

void Transform::SetPosition(const Vec3& p) {
  SetLocalPosition(parent_ == nullptr ? p : parent_->InverseTransformPoint(p));
}

// Multiplies the rotations up the chain instead of reading the matrix, so scale and mirroring do
// not disturb the result.
Quat Transform::Rotation() const {
  Quat q = localRotation_;
  for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
    q = t->localRotation_ * q;
  }
  return q;
}

void Transform::SetRotation(const Quat& q) {
  SetLocalRotation(parent_ == nullptr ? q : glm::inverse(parent_->Rotation()) * q);
}

// Column lengths carry no sign, so the signs are multiplied along the chain: -2 under -1.5 gives
// +3. A zero sign counts as 1 so that it does not wipe out a length.
Vec3 Transform::LossyScale() const {
  const Mat4& m = LocalToWorld();
  Vec3 s(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])));
  Vec3 sign = glm::sign(localScale_);
  for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
    sign *= glm::sign(t->localScale_);
  }
  return s * Vec3(sign.x == 0 ? 1 : sign.x, sign.y == 0 ? 1 : sign.y, sign.z == 0 ? 1 : sign.z);
}

Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(LocalToWorld() * Vec4(p, 1)); }
Vec3 Transform::InverseTransformPoint(const Vec3& p) const { return Vec3(WorldToLocal() * Vec4(p, 1)); }
Vec3 Transform::TransformDirection(const Vec3& d) const { return Rotation() * d; }
Vec3 Transform::InverseTransformDirection(const Vec3& d) const { return glm::inverse(Rotation()) * d; }

void Transform::Translate(const Vec3& delta, bool worldSpace) {
  SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vec3& eulerDegrees, bool worldSpace) {
  Quat r = rotation::Euler(eulerDegrees);
  // Multiplying on the left turns about world axes, on the right about the transform's own.
  if (worldSpace) {
    SetRotation(r * Rotation());
  } else {
    SetLocalRotation(localRotation_ * r);
  }
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
  SetRotation(rotation::LookRotation(worldTarget - Position(), worldUp));
}

uint64_t Transform::Version() const { return version_; }

void Transform::MarkDirty() {
  dirty_ = true;
  inverseDirty_ = true;
  ++version_;
  // Does not stop at a child that is already dirty, since its version must still grow.
  for (Transform* child : children_) {
    child->MarkDirty();
  }
}

}  // namespace engine
