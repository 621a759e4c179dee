#pragma once

// The engine's built content as resources: sprites of an atlas, skeletons and frame clips. In a bundle an atlas
// is its index (entry type "AtlasIndex", named by the atlas's group) and its pages ("AtlasPage", named
// "<group>/atlas-<n>.png"); each sprite is an entry of type "Sprite" whose bytes name its atlas's group. Without
// bundles they come from the built content folder by resource path ("ui/panel").

#include <memory>

#include "Engine/animation/FrameAnimation.h"
#include "Engine/render/Texture.h"
#include "ZavGameLib/resources/ResourceAsset.h"

namespace engine {
class SkeletonData;
}  // namespace engine

namespace ZavGame {

namespace AssetEntryType {
inline constexpr const char* kSprite = "Sprite";
inline constexpr const char* kAtlasIndex = "AtlasIndex";
inline constexpr const char* kAtlasPage = "AtlasPage";
inline constexpr const char* kSkeleton = "Skeleton";
inline constexpr const char* kFrameClips = "FrameClips";
}  // namespace AssetEntryType

class SpriteAsset : public ResourceAsset {
 public:
  explicit SpriteAsset(engine::SpritePtr sprite) : m_sprite(std::move(sprite)) {}
  const engine::SpritePtr& Sprite() const { return m_sprite; }

 private:
  engine::SpritePtr m_sprite;
};

class SkeletonAsset : public ResourceAsset {
 public:
  explicit SkeletonAsset(std::shared_ptr<engine::SkeletonData> data) : m_data(std::move(data)) {}
  const std::shared_ptr<engine::SkeletonData>& Data() const { return m_data; }

 private:
  std::shared_ptr<engine::SkeletonData> m_data;
};

class FrameClipsAsset : public ResourceAsset {
 public:
  explicit FrameClipsAsset(std::shared_ptr<const engine::FrameClipSet> clips) : m_clips(std::move(clips)) {}
  const std::shared_ptr<const engine::FrameClipSet>& Clips() const { return m_clips; }

 private:
  std::shared_ptr<const engine::FrameClipSet> m_clips;
};

// Sprites by the name that templates and animation texts give: "panel" is the theme's ("ui/panel"), "home/x"
// names its group. Through the resource layer, so from bundles when the game uses them.
engine::SpritePtr FindContentSprite(std::string_view name);

// Adds the content kinds to a kind registry.
void RegisterContentKinds(AssetKinds& kinds);

}  // namespace ZavGame
