#pragma once

// Sprite-sequence animation: a node whose sprite renderer shows one sprite of a named sequence at a time.
//
// A `FrameClip` is a list of sprites shown at a fixed rate; a looping clip starts again after its last frame,
// any other clip stops on it and reports that it finished. `FrameAnimation` puts the current frame on the
// `SpriteRenderer` of its node, adding one when the node has none.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/animation/PhaseHook.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Component.h"

namespace engine {

struct FrameClip {
  std::string name;
  std::vector<SpritePtr> frames;
  float frameRate = 10;  // frames per second
  bool loop = true;

  float Duration() const { return frameRate > 0 ? static_cast<float>(frames.size()) / frameRate : 0; }
  // The frame shown `seconds` after the clip started.
  int FrameAt(double seconds) const;
};

using FrameClipSet = std::unordered_map<std::string, std::shared_ptr<const FrameClip>>;

class FrameAnimation : public Component {
 public:
  void SetClips(FrameClipSet clips) { clips_ = std::move(clips); }
  const FrameClipSet& Clips() const { return clips_; }
  // Starts a clip from its first frame. False, and the current clip going on, for an unknown or empty clip.
  bool Play(std::string_view name);
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  const FrameClip* Current() const { return clip_.get(); }
  int FrameIndex() const { return frame_; }
  // The sprite on show, or null.
  SpritePtr CurrentSprite() const;

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // Called when a clip that does not loop shows its last frame for its full time.
  lumo::Callback<void(const FrameClip&)> onFinished;

  // Moves on by `seconds` times the speed.
  void Advance(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFrame();
  void Show();

  PhaseHook hook_;
  FrameClipSet clips_;
  std::shared_ptr<const FrameClip> clip_;
  double time_ = 0;
  int frame_ = 0;
  float speed_ = 1;
  bool playing_ = false;
};

}  // namespace engine
