/*
 * Moves UI nodes with tweens. UiTweener runs one number between two values while it is enabled,
 * and Apply turns it into a scale, angle, position or alpha according to the mode. UiBurst sends a
 * ring of short-lived image nodes outward, once or at an interval.
 */
#include "Engine/template/UiEffects.h"

#include <cmath>

#include "Engine/scene/World.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"

namespace engine::tpl {

void UiTweener::OnEnable() {
  Node& node = GetNode();
  auto* rect = node.GetComponent<ui::RectTransform>();
  // Read before the first Apply, which may already move the node. Bob and Fly set positions
  // relative to it, so steps do not add up.
  start_ = rect != nullptr ? Vec3(rect->AnchoredPosition(), 0) : node.GetTransform().LocalPosition();
  written_.reset();
  Apply(from_);
  Tween tween = Tween::Value(&node, from_, to_, duration_, {this, [this](float v) { Apply(v); }});
  tween.SetEase(ease_).SetDelay(delay_).SetLoops(loops_, pingPong_ ? LoopType::PingPong : LoopType::Restart);
  tweenId_ = tween.Id();
}

void UiTweener::OnDisable() {
  Tween::Cancel(tweenId_);
  tweenId_ = 0;
  // Puts the pulsed size back to its base; the other modes leave the node as last set.
  if (mode_ == Mode::Pulse) Pulse(1);
}

// A scale that someone else gave the node since the pulse last wrote it is the size to pulse around.
void UiTweener::Pulse(float factor) {
  Transform& t = GetNode().GetTransform();
  const Vec3 scale = t.LocalScale();
  // With a base of 2, a factor of 1.1 writes 2.2. The next call finds 2.2 and keeps the base; if
  // it finds 3, that becomes the base. Without the test the factors would multiply up.
  if (!written_ || Vec2(scale) != *written_) base_ = Vec2(scale);
  written_ = base_ * factor;
  t.SetLocalScale({written_->x, written_->y, scale.z});
}

void UiTweener::MoveTo(Vec3 position) {
  if (auto* rect = GetNode().GetComponent<ui::RectTransform>()) {
    rect->SetAnchoredPosition(Vec2(position));
  } else {
    GetNode().GetTransform().SetLocalPosition(position);
  }
}

void UiTweener::Apply(float value) {
  Transform& t = GetNode().GetTransform();
  switch (mode_) {
    case Mode::Pulse:
      Pulse(value);
      break;
    case Mode::Spin:
      t.SetLocalEulerAngles({0, 0, value});
      break;
    case Mode::Bob:
      MoveTo(start_ + Vec3(0, value, 0));
      break;
    case Mode::Fade:
      if (auto* graphic = GetNode().GetComponent<ui::Graphic>()) {
        graphic->SetAlpha(value);
      }
      break;
    case Mode::Fly: {
      // `value` runs 0 to 1: along the offset on a raised arc, shrinking towards the end.
      float lift = std::sin(value * 3.14159265f) * 0.3f * glm::length(offset_);
      MoveTo(start_ + Vec3(offset_ * value, 0) + Vec3(0, lift, 0));
      float scale = 1 - 0.5f * value;
      t.SetLocalScale({scale, scale, 1});
      break;
    }
  }
}

int UiBurst::SparkCount() const {
  int n = 0;
  for (size_t i = 0; i < GetNode().ChildCount(); ++i) {
    // A spark already destroyed may still be among the children and is not counted.
    n += GetNode().Child(i)->Name() == "spark" && !GetNode().Child(i)->IsDestroyed() ? 1 : 0;
  }
  return n;
}

void UiBurst::Burst() {
  World& world = GetWorld();
  // Each burst turns the ring by 0.37 of the gap between sparks: with 8 sparks, about 17 of 45
  // degrees.
  ++bursts_;
  for (int i = 0; i < count_; ++i) {
    Node& spark = world.CreateNode("spark", &GetNode().GetTransform());
    auto& rect = ui::RectTransform::Of(spark);
    rect.SetSizeDelta({size_, size_});
    auto& image = spark.AddComponent<ui::Image>();
    image.SetSprite(sprite_);
    image.SetColor(color_);
    image.SetRaycastTarget(false);
    // Evenly round the circle, every other spark a little shorter, turned by the burst number.
    float angle = (static_cast<float>(i) + 0.37f * static_cast<float>(bursts_)) * 6.2831853f / count_;
    float reach = distance_ * (i % 2 == 0 ? 1.0f : 0.7f);
    Vec2 to(std::cos(angle) * reach, std::sin(angle) * reach);
    Tween::To<Vec2>(&rect, {0, 0}, to, lifetime_, {&rect, [&rect](Vec2 p) { rect.SetAnchoredPosition(p); }})
        .SetEase(Ease::OutCubic);
    Tween::Scale(spark, {0.3f, 0.3f, 1}, lifetime_).SetEase(Ease::InQuad);
    Tween::Value(&spark, 1, 0, lifetime_, {&image, [&image](float a) { image.SetAlpha(a); }}).SetEase(Ease::InQuad);
    // Same span as the tweens, so a spark goes when it has faded out.
    world.Destroy(spark, lifetime_);
  }
}

void UiBurst::OnEnable() {
  Burst();
  if (interval_ > 0) {
    // Calling OnEnable again bursts and sets the next timer, so `timer_` holds the pending one and
    // cancelling it ends the chain.
    timer_ = Invoke(interval_, [this] { OnEnable(); });
  }
}

void UiBurst::OnDisable() { CancelInvoke(timer_); }

}  // namespace engine::tpl
