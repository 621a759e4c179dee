/*
 * Answers lookups in the shared skeleton data and turns local bone poses into skeleton-space
 * matrices. A change of a bone pose or of the scale only sets `dirty_`; the next world query
 * recomputes the bones in one pass and later queries reuse the result. Attachments are kept as
 * names per slot and resolved against the skins at each query, so a skin change takes effect at
 * once.
 */
#include "Engine/animation/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

// `fmod` leaves a difference within one turn, with its sign, and one correction brings it to
// -180..180. From 350 to 10 the difference is -340, which becomes +20.
float ShortestDelta(float from, float to) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180) {
    delta -= 360;
  } else if (delta < -180) {
    delta += 360;
  }
  return delta;
}

}  // namespace

// `t` is not clamped, and the rotation is not wrapped: halfway from 350 to 10 gives 360, not 0.
BonePose BonePose::Mix(const BonePose& from, const BonePose& to, float t) {
  BonePose out;
  out.position = from.position + (to.position - from.position) * t;
  out.rotation = from.rotation + ShortestDelta(from.rotation, to.rotation) * t;
  out.scale = from.scale + (to.scale - from.scale) * t;
  return out;
}

// Applied to a point, this scales first, then rotates, then moves. With scale (2, 1), rotation 90
// and position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
glm::mat3 BonePose::Matrix() const {
  float r = glm::radians(rotation);
  float c = std::cos(r);
  float s = std::sin(r);
  // Columns: x axis, y axis, translation.
  return glm::mat3(c * scale.x, s * scale.x, 0, -s * scale.y, c * scale.y, 0, position.x, position.y, 1);
}

// One non-zero component is enough for the explicit size to win. Otherwise a region of 200 by 50
// pixels at 100 pixels per unit gives 2 by 0.5; with neither size nor sprite the result is zero.
Vec2 Attachment::Size() const {
  if (size.x != 0 || size.y != 0 || !sprite) {
    return size;
  }
  float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
  return Vec2(static_cast<float>(sprite->region.w), static_cast<float>(sprite->region.h)) / ppu;
}

const Attachment* Skin::Find(int slot, std::string_view name) const {
  if (slot < 0 || slot >= static_cast<int>(slots.size())) {
    return nullptr;
  }
  auto found = slots[slot].find(std::string(name));
  return found == slots[slot].end() ? nullptr : &found->second;
}

// `slot` must not be negative, as the list only grows upwards. An attachment of the same name in
// the slot is replaced.
void Skin::Add(int slot, Attachment attachment) {
  if (slot >= static_cast<int>(slots.size())) {
    slots.resize(slot + 1);
  }
  std::string key = attachment.name;
  slots[slot][key] = std::move(attachment);
}

int SkeletonData::FindBone(std::string_view name) const {
  for (size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].name == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
  for (const Skin& skin : skins) {
    if (skin.name == name) {
      return &skin;
    }
  }
  return nullptr;
}

std::shared_ptr<const AnimationClip> SkeletonData::FindClip(std::string_view name) const {
  auto found = clips.find(std::string(name));
  return found == clips.end() ? nullptr : found->second;
}

std::vector<const Texture*> SkeletonData::Textures() const {
  std::vector<const Texture*> out;
  for (const Skin& skin : skins) {
    for (const auto& slot : skin.slots) {
      for (const auto& [name, attachment] : slot) {
        const Texture* texture = attachment.sprite ? attachment.sprite->texture.get() : nullptr;
        if (texture != nullptr && std::find(out.begin(), out.end(), texture) == out.end()) {
          out.push_back(texture);
        }
      }
    }
  }
  return out;
}

// `data` must not be null. The per-bone and per-slot arrays are sized once here and share their
// indices with the data, so the data's lists must keep their lengths.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  poses_.resize(data_->bones.size());
  slotAttachments_.resize(data_->slots.size());
  slotColors_.resize(data_->slots.size());
  world_.resize(data_->bones.size());
  SetToSetupPose();
}

// The flag is set when the reference is handed out, not when it is written. Fetch a new reference
// after a world query, or a later write goes unnoticed and the old matrices stay in use.
BonePose& Skeleton::MutableLocalPose(int bone) {
  dirty_ = true;
  return poses_[bone];
}

void Skeleton::SetScale(Vec2 scale) {
  scale_ = scale;
  dirty_ = true;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (size_t i = 0; i < poses_.size(); ++i) {
    poses_[i] = data_->bones[i].setup;
  }
  dirty_ = true;
}

void Skeleton::SetSlotsToSetupPose() {
  for (size_t i = 0; i < slotAttachments_.size(); ++i) {
    slotAttachments_[i] = data_->slots[i].attachment;
    slotColors_[i] = data_->slots[i].color;
  }
}

// One forward pass is enough because parents come before their children: `world_[parent]` already
// holds this pass's matrix. A bone without a parent takes the skeleton's scale instead.
void Skeleton::UpdateWorld() const {
  glm::mat3 root(scale_.x, 0, 0, 0, scale_.y, 0, 0, 0, 1);
  for (size_t i = 0; i < poses_.size(); ++i) {
    int parent = data_->bones[i].parent;
    const glm::mat3& above = parent >= 0 ? world_[parent] : root;
    world_[i] = above * poses_[i].Matrix();
  }
  dirty_ = false;
}

const glm::mat3& Skeleton::BoneWorld(int bone) const {
  if (dirty_) {
    UpdateWorld();
  }
  return world_[bone];
}

Vec2 Skeleton::BoneWorldPosition(int bone) const { return Vec2(BoneWorld(bone)[2]); }

float Skeleton::BoneWorldRotation(int bone) const {
  const glm::mat3& m = BoneWorld(bone);
  return glm::degrees(std::atan2(m[0][1], m[0][0]));
}

// Column lengths lose the sign, so a mirrored bone, whose determinant is negative, reports it on
// y. A scale of (-1, 1) reads back as (1, -1), which together with the 180 degrees from
// `BoneWorldRotation` describes the same matrix.
Vec2 Skeleton::BoneWorldScale(int bone) const {
  const glm::mat3& m = BoneWorld(bone);
  float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  float sx = glm::length(Vec2(m[0]));
  float sy = glm::length(Vec2(m[1]));
  return Vec2(sx, det < 0 ? -sy : sy);
}

bool Skeleton::SetSkin(std::string_view name) {
  if (name.empty()) {
    skin_ = nullptr;
    return true;
  }
  const Skin* skin = data_->FindSkin(name);
  if (skin == nullptr) {
    return false;
  }
  // This points into the shared data, which `data_` keeps alive as long as the skeleton.
  skin_ = skin;
  return true;
}

float Skeleton::DrawnTop() const {
  const Vec2 unit[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  bool any = false;
  float top = 0;
  for (int slot = 0; slot < SlotCount(); ++slot) {
    const Attachment* attachment = SlotAttachment(slot);
    if (attachment == nullptr || slotColors_[slot].a <= 0) continue;
    const Vec2 pivot = attachment->sprite ? attachment->sprite->pivot : Vec2(0.5f);
    const glm::mat3 place = BoneWorld(data_->slots[slot].bone) * attachment->offset.Matrix();
    // All four corners are tested, since a rotated or mirrored bone can bring any of them to the
    // top.
    for (const Vec2& corner : unit) {
      const float y = (place * glm::vec3((corner - pivot) * attachment->Size(), 1)).y;
      // The first corner is taken as it is. Starting from 0 instead would report 0 for a skeleton
      // drawn wholly below its origin.
      top = any ? std::max(top, y) : y;
      any = true;
    }
  }
  return any ? top : 0;
}

const Attachment* Skeleton::SlotAttachment(int slot) const {
  const std::string& name = slotAttachments_[slot];
  if (name.empty()) {
    return nullptr;
  }
  if (skin_ != nullptr) {
    if (const Attachment* found = skin_->Find(slot, name)) {
      return found;
    }
  }
  const Skin* fallback = data_->FindSkin(SkeletonData::kDefaultSkin);
  return fallback != nullptr ? fallback->Find(slot, name) : nullptr;
}

}  // namespace engine
