/*
 * Runs timed changes of values in a world's Update phase. The factories end in Make, which adds a
 * TweenState to the current world's Tweener with one closure that may capture the start value and
 * one that writes the blended value. Setters reach that state through the handle's weak pointer.
 * Each step Advance handles delay and start, and Apply turns elapsed time into eased progress.
 * Finishing, cancelling, losing the target or failing all just set done; Sweep then frees the
 * state once no step is running.
 */
#include "Engine/tween/Tween.h"

#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"

namespace engine {

// Owned by its Tweener through a shared pointer; Tween handles hold it weakly, so they don't keep
// an ended tween alive.
struct TweenState {
  int id = 0;
  lumo::Ref<const lumo::Tracked> target;
  // Tells a tween made without a target, which runs on, from one whose target is gone, which must
  // end.
  bool hasTarget = false;
  std::function<void()> begin;
  std::function<void(float)> apply;
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::Linear;
  int cycles = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  lumo::Callback<void()> onStart;
  lumo::Callback<void(float)> onUpdate;
  lumo::Callback<void()> onComplete;
  // Counts from the end of the delay, not from creation.
  double elapsed = 0;
  int64_t createdFrame = 0;
  bool started = false;
  bool done = false;
};

namespace {

// The tweens of one world, stepped in its Update phase.
class Tweener : public lumo::Tracked {
 public:
  explicit Tweener(World& world) : world_(&world), worldToken_(world.Token()) {
    world.AddHook(Phase::Update, lumo::Callback<void()>(this, &Tweener::Step));
  }

  static Tweener& Of(World& world) {
    static std::vector<std::unique_ptr<Tweener>> all;
    // Entries of dead worlds go first, so a new world placed at the same address can't be given an
    // old Tweener.
    std::erase_if(all, [](const auto& t) { return !t->worldToken_->alive; });
    for (auto& t : all) {
      if (t->world_ == &world) {
        return *t;
      }
    }
    return *all.emplace_back(std::make_unique<Tweener>(world));
  }
  static Tweener& Current() { return Of(World::Current()); }

  std::shared_ptr<TweenState> Add() {
    auto state = std::make_shared<TweenState>();
    state->id = ++nextId_;
    state->createdFrame = Time::FrameCount();
    byId_[state->id] = state.get();
    tweens_.push_back(state);
    return state;
  }

  // A tween that is done but not yet swept counts as absent.
  TweenState* Find(int id) const {
    auto found = byId_.find(id);
    return found == byId_.end() || found->second->done ? nullptr : found->second;
  }

  void Cancel(int id) {
    if (TweenState* state = Find(id)) {
      // During a step Sweep returns at once, so the flag alone must stop the tween until the step
      // ends.
      state->done = true;
      Sweep();
    }
  }

  void Cancel(const lumo::Tracked& target) {
    for (auto& state : tweens_) {
      if (state->hasTarget && state->target.Identity() == &target) {
        state->done = true;
      }
    }
    Sweep();
  }

  bool IsTweening(const lumo::Tracked& target) const {
    for (const auto& state : tweens_) {
      if (!state->done && state->hasTarget && state->target.Identity() == &target) {
        return true;
      }
    }
    return false;
  }

  size_t Count() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->done; });
  }

 private:
  void Step() {
    stepping_ = true;
    int64_t frame = Time::FrameCount();
    // Callbacks may add tweens while this runs, which can reallocate the vector, so it goes by
    // index and reads the size anew each time.
    for (size_t i = 0; i < tweens_.size(); ++i) {
      TweenState* state = tweens_[i].get();  // freed only by Sweep, after this loop
      // Tweens made in this frame wait for the next one, including those a callback adds during
      // this loop.
      if (state->done || state->createdFrame >= frame) {
        continue;
      }
      if (!Guarded("tween", [&] { Advance(*state); })) {
        state->done = true;
      }
    }
    stepping_ = false;
    Sweep();
  }

  static bool TargetGone(const TweenState& s) { return s.hasTarget && !s.target; }

  static void Advance(TweenState& s) {
    if (TargetGone(s)) {
      s.done = true;
      return;
    }
    double dt = s.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (s.delay > 0) {
      s.delay -= static_cast<float>(dt);
      if (s.delay > 0) {
        return;
      }
      // Time left over after the delay counts towards the tween: a delay of 0.1 with a step of
      // 0.25 leaves 0.15 to play.
      dt = -s.delay;
      s.delay = 0;
    }
    if (!s.started) {
      s.started = true;
      if (s.begin) {
        // Reads the start value before onStart runs, so changes made by that callback don't alter
        // where the blend starts.
        s.begin();
      }
      s.onStart();
      // Either call may have cancelled the tween or destroyed its target, which apply would then
      // write to.
      if (s.done || TargetGone(s)) {
        s.done = true;
        return;
      }
    }
    s.elapsed += dt;
    Apply(s);
  }

  static void Apply(TweenState& s) {
    bool pingPong = s.loopType == LoopType::PingPong;
    // A leg is one pass over the duration, so a ping-pong cycle has two. With 0 cycles the
    // defaults below stand, and the tween goes straight to its end value and completes.
    double legs = s.cycles < 0 ? std::numeric_limits<double>::infinity() : s.cycles * (pingPong ? 2.0 : 1.0);
    double leg = 0;
    double t = 1;
    bool finished = true;
    if (s.duration > 0 && legs > 0) {
      if (s.cycles < 0) {
        // Two durations rather than one, so that a ping-pong tween keeps its odd and even legs and
        // thus its direction.
        s.elapsed = std::fmod(s.elapsed, s.duration * 2.0);  // endless: keep the clock small
      }
      // With a duration of 0.5 and two ping-pong cycles there are 4 legs. At 0.8 seconds the leg
      // is 1 and t is 0.6; odd legs run back, so the ease gets 0.4.
      leg = std::floor(s.elapsed / s.duration);
      finished = leg >= legs;
      if (finished) {
        // Stays on the last leg with t at 1, so a long frame still lands exactly on the end: the
        // target value for Restart, the start value for ping-pong.
        leg = legs - 1;
      } else {
        t = (s.elapsed - leg * s.duration) / s.duration;
      }
    } else if (legs > 0 && std::isfinite(legs)) {
      leg = legs - 1;
    }
    bool back = pingPong && static_cast<int64_t>(leg) % 2 == 1;
    float eased = Evaluate(s.ease, static_cast<float>(back ? 1 - t : t));
    s.apply(eased);
    s.onUpdate(eased);
    // onUpdate may have cancelled the tween, which must then not complete. Setting done first
    // makes IsTweening false inside onComplete.
    if (finished && !s.done) {
      s.done = true;
      s.onComplete();
    }
  }

  void Sweep() {
    // Erasing here would shift the vector under Step's loop and free states in use; Step sweeps
    // again when it ends.
    if (stepping_) {
      return;
    }
    std::erase_if(tweens_, [this](const auto& s) {
      if (s->done) {
        // byId_ holds bare pointers, so the entry must go before the state is freed.
        byId_.erase(s->id);
      }
      return s->done;
    });
  }

  World* world_;
  std::shared_ptr<lumo::LifeToken> worldToken_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
  std::unordered_map<int, TweenState*> byId_;
  bool stepping_ = false;
  // Shared by the Tweeners of all worlds, so an id from one can't match a tween in another.
  static inline int nextId_ = 0;
};

}  // namespace

Tween Tween::Make(const lumo::Tracked* target, std::function<void()> begin, std::function<void(float)> apply,
                  float seconds) {
  auto state = Tweener::Current().Add();
  state->hasTarget = target != nullptr;
  state->target = target;
  state->begin = std::move(begin);
  state->apply = std::move(apply);
  // Zero, negative and NaN lengths become 0, which finishes in the first step after the delay.
  state->duration = seconds > 0 ? seconds : 0;
  return Tween(state, state->id);
}

Tween Tween::Value(const lumo::Tracked* owner, float from, float to, float seconds,
                   lumo::Callback<void(float)> onValue) {
  return To<float>(owner, from, to, seconds, std::move(onValue));
}

namespace {

// Starts from the node's value when the tween begins, and blends from there.
template <class Get, class Set>
Tween NodeTween(
    Node& node, float seconds, Get get, Set set,
    std::function<Tween(const lumo::Tracked*, std::function<void()>, std::function<void(float)>, float)> make) {
  lumo::Ref<Node> ref(node);
  // Shared between the two closures: begin fills it and apply reads it. Captured by value, each
  // would have its own copy and apply would never see the start value.
  auto from = std::make_shared<decltype(get(node))>();
  return make(
      &node, [ref, from, get] { *from = get(*ref); }, [ref, from, set](float e) { set(*ref, *from, e); }, seconds);
}

}  // namespace

Tween Tween::Move(Node& node, const Vec3& to, float seconds) {
  return NodeTween(
      node, seconds, [](Node& n) { return n.GetTransform().Position(); },
      [to](Node& n, const Vec3& from, float e) { n.GetTransform().SetPosition(glm::mix(from, to, e)); }, &Tween::Make);
}

Tween Tween::MoveLocal(Node& node, const Vec3& to, float seconds) {
  return NodeTween(
      node, seconds, [](Node& n) { return n.GetTransform().LocalPosition(); },
      [to](Node& n, const Vec3& from, float e) { n.GetTransform().SetLocalPosition(glm::mix(from, to, e)); },
      &Tween::Make);
}

Tween Tween::MoveLocalAxis(Node& node, int axis, float value, float seconds) {
  return NodeTween(
      node, seconds, [axis](Node& n) { return n.GetTransform().LocalPosition()[axis]; },
      [axis, value](Node& n, float from, float e) {
        // Reads the position anew each step and changes one component, so tweens on the other axes
        // can run at the same time.
        Vec3 p = n.GetTransform().LocalPosition();
        p[axis] = glm::mix(from, value, e);
        n.GetTransform().SetLocalPosition(p);
      },
      &Tween::Make);
}

Tween Tween::Scale(Node& node, const Vec3& to, float seconds) {
  return NodeTween(
      node, seconds, [](Node& n) { return n.GetTransform().LocalScale(); },
      [to](Node& n, const Vec3& from, float e) { n.GetTransform().SetLocalScale(glm::mix(from, to, e)); },
      &Tween::Make);
}

Tween Tween::RotateLocal(Node& node, const Vec3& to, float seconds) {
  return NodeTween(
      node, seconds, [](Node& n) { return n.GetTransform().LocalEulerAngles(); },
      [to](Node& n, const Vec3& from, float e) { n.GetTransform().SetLocalEulerAngles(glm::mix(from, to, e)); },
      &Tween::Make);
}

Tween Tween::RotateAround(Node& node, const Vec3& axis, float degrees, float seconds) {
  // A zero axis can't be normalized, so it falls back to z.
  Vec3 unit = glm::length(axis) > 0 ? glm::normalize(axis) : Vec3(0, 0, 1);
  return NodeTween(
      node, seconds, [](Node& n) { return n.GetTransform().LocalRotation(); },
      [unit, degrees](Node& n, const Quat& from, float e) {
        // Turns from the stored start rotation rather than the last step's, so errors don't add
        // up. The right-hand factor makes the axis local to that start rotation.
        n.GetTransform().SetLocalRotation(from * rotation::AngleAxis(degrees * e, unit));
      },
      &Tween::Make);
}

template <class Fn>
Tween& Tween::Change(Fn&& fn) {
  // Once the tween has been swept the pointer is empty and the setter does nothing, though
  // chaining still works.
  if (auto state = state_.lock()) {
    fn(*state);
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  return Change([ease](TweenState& s) { s.ease = ease; });
}
Tween& Tween::SetDelay(float seconds) {
  return Change([seconds](TweenState& s) { s.delay = seconds > 0 ? seconds : 0; });
}
Tween& Tween::SetLoops(int cycles, LoopType type) {
  return Change([cycles, type](TweenState& s) {
    s.cycles = cycles;
    s.loopType = type;
  });
}
Tween& Tween::SetUnscaled(bool unscaled) {
  return Change([unscaled](TweenState& s) { s.unscaled = unscaled; });
}
Tween& Tween::OnStart(lumo::Callback<void()> call) {
  // Capturing by reference is fine because Change runs the function before it returns.
  return Change([&call](TweenState& s) { s.onStart = std::move(call); });
}
Tween& Tween::OnUpdate(lumo::Callback<void(float)> call) {
  return Change([&call](TweenState& s) { s.onUpdate = std::move(call); });
}
Tween& Tween::OnComplete(lumo::Callback<void()> call) {
  return Change([&call](TweenState& s) { s.onComplete = std::move(call); });
}

// This and the calls below look only in the current world; tweens of other worlds are neither
// found nor counted.
void Tween::Cancel(int id) { Tweener::Current().Cancel(id); }
void Tween::Cancel(const lumo::Tracked& target) { Tweener::Current().Cancel(target); }
bool Tween::IsTweening(int id) { return Tweener::Current().Find(id) != nullptr; }
bool Tween::IsTweening(const lumo::Tracked& target) { return Tweener::Current().IsTweening(target); }
size_t Tween::Count() { return Tweener::Current().Count(); }

}  // namespace engine
