#include "Engine/animation/FrameAnimation.h"

#include <cmath>

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"

namespace engine {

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
  if (!clip_->loop && time_ >= clip_->Duration()) {
    playing_ = false;
    std::shared_ptr<const FrameClip> finished = clip_;
    Guarded("frame animation finished", [&] { onFinished(*finished); });
  }
}

void FrameAnimation::Collect(DrawContext& context) {
  SpritePtr sprite = CurrentSprite();
  if (!sprite) {
    return;
  }
  float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
  Vec2 size = Vec2(static_cast<float>(sprite->region.w), static_cast<float>(sprite->region.h)) / ppu;
  Vec2 pivot = sprite->pivot;
  const Transform& transform = GetTransform();
  std::array<Vec3, 4> corners;
  const Vec2 unit[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    Vec2 local = (unit[i] - pivot) * size;
    if (flipX_) {
      local.x = -local.x;
    }
    corners[i] = transform.TransformPoint(Vec3(local, 0));
  }
  context.list.AddQuad(KeyFor(context), StateFor(sprite->texture.get()), corners, sprite->UvRect(), Tinted());
}

}  // namespace engine
