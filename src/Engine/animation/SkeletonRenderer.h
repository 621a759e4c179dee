#pragma once

// Components that pose and draw a skeleton on a node.
//
// `SkeletonRenderer` owns one `Skeleton` made from shared data and draws each slot's attachment as a quad, in
// slot order, in the node's x/y plane. `SkeletonAnimation` adds numbered tracks of clips: each track samples
// its clip over the tracks below it, so a higher track replaces only what it keys.

#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>

#include "Engine/animation/AnimationClip.h"
#include "Engine/animation/PhaseHook.h"
#include "Engine/render/Renderer.h"

namespace engine {

class SkeletonRenderer : public Renderer {
 public:
  const std::shared_ptr<const SkeletonData>& Data() const { return data_; }
  // Sets the data and builds a new skeleton in its setup pose.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  // Builds the skeleton when there is none yet (or always, with `overwrite`).
  void Initialize(bool overwrite = false);
  // Null until there is data.
  Skeleton* GetSkeleton() { return skeleton_ ? &*skeleton_ : nullptr; }
  const Skeleton* GetSkeleton() const { return skeleton_ ? &*skeleton_ : nullptr; }
  // The skin given to every skeleton this renderer builds.
  void SetInitialSkin(std::string name) { initialSkin_ = std::move(name); }

  // Draws attachments of `original` with `replacement` instead; a later call for the same texture replaces it.
  void SetTextureOverride(const Texture* original, std::shared_ptr<Texture> replacement);
  void ClearTextureOverrides() { overrides_.clear(); }
  size_t TextureOverrideCount() const { return overrides_.size(); }

  // A bone's position in world space, or nothing for an unknown bone or no skeleton.
  std::optional<Vec3> BoneWorldPosition(std::string_view bone) const;
  // A point of skeleton space in world space.
  Vec3 SkeletonToWorld(Vec2 point) const;

  void Collect(DrawContext& context) override;

 private:
  const Texture* Drawn(const Texture* texture) const;

  std::shared_ptr<const SkeletonData> data_;
  std::optional<Skeleton> skeleton_;
  std::string initialSkin_;
  std::unordered_map<const Texture*, std::shared_ptr<Texture>> overrides_;
};

class SkeletonAnimation : public SkeletonRenderer {
 public:
  using EventListener = lumo::Callback<void(const AnimationEvent&)>;

  // Plays a clip of the data on a track at once. False, with a warning, for an unknown clip.
  bool SetAnimation(int track, std::string_view clip, bool loop);
  // Queues a clip to start once the track's current clip has played its length and then `delay` seconds.
  bool AddAnimation(int track, std::string_view clip, bool loop, float delay = 0);
  void ClearTrack(int track);
  void ClearTracks();
  // The clip playing on a track, or null.
  const AnimationClip* Current(int track) const;
  int TrackCount() const { return static_cast<int>(tracks_.size()); }

  // The current-animation setting: a different name plays it on track 0 with `Loop()`; the same name leaves
  // the playing clip alone; an empty name clears track 0.
  const std::string& AnimationName() const { return animationName_; }
  void SetAnimationName(std::string_view name);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }

  int AddEventListener(EventListener listener);
  void RemoveEventListener(int id);

  // Moves every track on by `seconds` (times the time scale), poses the skeleton and sends events.
  void Advance(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Entry {
    std::shared_ptr<const AnimationClip> clip;
    ClipCursor cursor;
    float delay = 0;
  };
  struct Track {
    std::optional<Entry> current;
    std::deque<Entry> queue;
  };

  void OnFrame();
  std::optional<Entry> MakeEntry(std::string_view clip, bool loop, float delay);
  Track& TrackAt(int track);

  PhaseHook hook_;
  std::vector<Track> tracks_;
  std::string animationName_;
  bool loop_ = true;
  float timeScale_ = 1;
  AnimationEventListeners listeners_;
  SkeletonPose pose_;
};

}  // namespace engine
