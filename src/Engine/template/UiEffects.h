#pragma once

// The small motions that UI effect templates are made of: a looping tween of a node's scale, turn, height or
// opacity, and a burst of sparks flung out of a node. Both start when their node becomes active and stop with
// it, so an effect is shown by instantiating its template and hidden by destroying or hiding it.

#include <optional>
#include <string>

#include "Engine/render/Texture.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Node.h"
#include "Engine/tween/Ease.h"

namespace engine::ui {
class Graphic;
}

namespace engine::tpl {

// Plays one tween on its node while active: `pulse` scales, `spin` turns about z (degrees), `bob` moves up
// (canvas units), `fade` sets the opacity of the node's graphic, `fly` moves by `offset` and shrinks. A pulse
// scales the size the node is given, so that an effect placed at a configured scale breathes at that scale.
class UiTweener : public Component {
 public:
  enum class Mode { Pulse, Spin, Bob, Fade, Fly };
  void SetMode(Mode m) { mode_ = m; }
  void SetFrom(float v) { from_ = v; }
  void SetTo(float v) { to_ = v; }
  void SetDuration(float seconds) { duration_ = seconds; }
  void SetDelay(float seconds) { delay_ = seconds; }
  // Cycles; below 0 repeats forever.
  void SetLoops(int loops) { loops_ = loops; }
  void SetPingPong(bool v) { pingPong_ = v; }
  void SetEase(Ease e) { ease_ = e; }
  void SetOffset(Vec2 v) { offset_ = v; }
  int TweenId() const { return tweenId_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(float value);
  void Pulse(float factor);
  void MoveTo(Vec3 position);

  Mode mode_ = Mode::Pulse;
  float from_ = 1, to_ = 1.15f;
  float duration_ = 0.6f;
  float delay_ = 0;
  int loops_ = -1;
  bool pingPong_ = true;
  Ease ease_ = Ease::InOutQuad;
  Vec2 offset_{0, 0};
  Vec3 start_{0, 0, 0};
  Vec2 base_{1, 1};              // the node's scale without the pulse
  std::optional<Vec2> written_;  // the scale the pulse last gave the node
  int tweenId_ = 0;
};

// Flings `count` spark images of `sprite` out of its node every `interval` seconds (once when 0): each flies
// `distance` outward, turning and fading over `lifetime`, and is gone after it.
class UiBurst : public Component {
 public:
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  void SetCount(int n) { count_ = std::max(1, n); }
  void SetDistance(float d) { distance_ = d; }
  void SetSize(float s) { size_ = s; }
  void SetLifetime(float s) { lifetime_ = std::max(0.05f, s); }
  void SetInterval(float s) { interval_ = s; }
  void SetColor(const Color& c) { color_ = c; }
  // Sparks alive now.
  int SparkCount() const;
  void Burst();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  SpritePtr sprite_;
  int count_ = 12;
  float distance_ = 120;
  float size_ = 28;
  float lifetime_ = 0.6f;
  float interval_ = 0;
  Color color_{1, 1, 1, 1};
  int timer_ = 0;
  int bursts_ = 0;
};

}  // namespace engine::tpl
