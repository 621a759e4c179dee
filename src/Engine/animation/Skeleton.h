#pragma once

// A 2D bone skeleton: the shared description (`SkeletonData`) and one posed instance (`Skeleton`).
//
// Bones form a tree; each has a local pose (position, rotation in degrees about z, scale) relative to its
// parent. Slots sit on bones in draw order, back to front, and show one attachment each: a rigid image placed
// relative to its bone. Attachments are found by name in the current skin first and then in the skin named
// "default", so that a skin only lists what it changes (a weapon, wings).

#include <glm/mat3x3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/render/Texture.h"
#include "Engine/scene/Transform.h"

namespace engine {

class AnimationClip;

struct BonePose {
  Vec2 position{0, 0};
  float rotation = 0;  // degrees, counter-clockwise
  Vec2 scale{1, 1};

  // Blends towards `to`; rotation takes the shorter way round.
  static BonePose Mix(const BonePose& from, const BonePose& to, float t);
  glm::mat3 Matrix() const;
};

struct BoneData {
  std::string name;
  int parent = -1;
  BonePose setup;
};

// A rigid image on a bone.
struct Attachment {
  std::string name;
  SpritePtr sprite;
  BonePose offset;  // relative to the bone
  // Size in skeleton units; zero takes the sprite's size over its pixels per unit.
  Vec2 size{0, 0};

  Vec2 Size() const;
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  // shown in the setup pose; empty shows nothing
  Color color = colors::White;
};

struct Skin {
  std::string name;
  // Per slot index: attachments by name.
  std::vector<std::unordered_map<std::string, Attachment>> slots;

  const Attachment* Find(int slot, std::string_view name) const;
  void Add(int slot, Attachment attachment);
};

class SkeletonData {
 public:
  static constexpr std::string_view kDefaultSkin = "default";

  std::vector<BoneData> bones;  // parents before children
  std::vector<SlotData> slots;  // draw order, back to front
  std::vector<Skin> skins;
  std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> clips;

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;
  // The textures the attachments draw from, in order of first use; overrides are given per entry.
  std::vector<const Texture*> Textures() const;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& Data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }
  int BoneCount() const { return static_cast<int>(data_->bones.size()); }
  int SlotCount() const { return static_cast<int>(data_->slots.size()); }
  int FindBone(std::string_view name) const { return data_->FindBone(name); }
  int FindSlot(std::string_view name) const { return data_->FindSlot(name); }

  const BonePose& LocalPose(int bone) const { return poses_[bone]; }
  // Marks the world poses for recomputing.
  BonePose& MutableLocalPose(int bone);
  void SetLocalPose(int bone, const BonePose& pose) { MutableLocalPose(bone) = pose; }

  // A scale on the whole skeleton, applied above the root; a negative x mirrors it.
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();

  // Bone to skeleton space, recomputed on demand after a pose change.
  const glm::mat3& BoneWorld(int bone) const;
  Vec2 BoneWorldPosition(int bone) const;
  float BoneWorldRotation(int bone) const;
  Vec2 BoneWorldScale(int bone) const;

  // False, and the skin unchanged, for an unknown name. An empty name leaves only the default skin.
  bool SetSkin(std::string_view name);
  const Skin* CurrentSkin() const { return skin_; }

  const std::string& AttachmentName(int slot) const { return slotAttachments_[slot]; }
  void SetAttachment(int slot, std::string name) { slotAttachments_[slot] = std::move(name); }
  // The attachment the slot shows, or null.
  const Attachment* SlotAttachment(int slot) const;
  const Color& SlotColor(int slot) const { return slotColors_[slot]; }
  void SetSlotColor(int slot, const Color& color) { slotColors_[slot] = color; }

  // The highest point of the shown attachments in skeleton space (y up), as the current pose draws them; 0
  // when nothing is shown.
  float DrawnTop() const;

 private:
  void UpdateWorld() const;

  std::shared_ptr<const SkeletonData> data_;
  std::vector<BonePose> poses_;
  std::vector<std::string> slotAttachments_;
  std::vector<Color> slotColors_;
  const Skin* skin_ = nullptr;
  Vec2 scale_{1, 1};
  mutable std::vector<glm::mat3> world_;
  mutable bool dirty_ = true;
};

}  // namespace engine
