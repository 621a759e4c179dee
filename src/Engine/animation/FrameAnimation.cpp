/*
 * Steps a node through the sprites of a clip by elapsed time. While the component is enabled, the
 * world's animation phase calls `OnFrame`, which adds the scaled frame time to `time_`; the frame
 * index is worked out afresh from that total and its sprite handed to the renderer. Time stands
 * still until `Play` has accepted a clip.
 */
#include "Engine/animation/FrameAnimation.h"

#include <cmath>

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/Node.h"

namespace engine {

// At 10 frames per second, 0.57 s gives index 5; with four frames a looping clip shows 5 % 4 = 1
// and any other clip stays on 3.
int FrameClip::FrameAt(double seconds) const {
  if (frames.empty()) {
    return 0;
  }
  auto count = static_cast<int64_t>(frames.size());
  auto index = static_cast<int64_t>(std::floor(std::max(seconds, 0.0) * frameRate));
  return static_cast<int>(loop ? index % count : std::min(index, count - 1));
}

void FrameAnimation::OnEnable() {
  hook_.Attach(GetWorld(), Phase::Animation, lumo::Callback<void()>(this, &FrameAnimation::OnFrame));
}

void FrameAnimation::OnDisable() { hook_.Detach(); }

void FrameAnimation::OnFrame() { Advance(engine::Time::DeltaTime()); }

bool FrameAnimation::Play(std::string_view name) {
  auto found = clips_.find(std::string(name));
  if (found == clips_.end() || !found->second || found->second->frames.empty()) {
    return false;
  }
  clip_ = found->second;
  time_ = 0;
  frame_ = 0;
  playing_ = true;
  Show();
  return true;
}

SpritePtr FrameAnimation::CurrentSprite() const {
  return clip_ && frame_ < static_cast<int>(clip_->frames.size()) ? clip_->frames[frame_] : nullptr;
}

void FrameAnimation::Advance(float seconds) {
  if (!playing_ || !clip_) {
    return;
  }
  time_ += std::max(seconds * speed_, 0.0f);
  frame_ = clip_->FrameAt(time_);
  Show();
  if (!clip_->loop && time_ >= clip_->Duration()) {
    playing_ = false;
    // A handler may call `Play` and replace `clip_`, so this copy keeps the finished clip alive
    // during the call. `playing_` is cleared first, so that a clip started there goes on playing.
    std::shared_ptr<const FrameClip> finished = clip_;
    Guarded("frame animation finished", [&] { onFinished(*finished); });
  }
}

void FrameAnimation::Show() {
  SpritePtr sprite = CurrentSprite();
  auto& renderer = GetNode().GetOrAddComponent<SpriteRenderer>();
  if (renderer.GetSprite() != sprite) {
    renderer.SetSprite(std::move(sprite));
  }
}

}  // namespace engine
