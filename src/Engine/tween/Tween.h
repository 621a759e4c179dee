#pragma once

// Tweens: a value, a node's position, scale or rotation, or anything with a setter, moved from one value to
// another over a duration, with an ease, a delay, loops and callbacks.
//
//   int id = Tween::MoveLocal(node, {0, 40, 0}, 0.5f).SetEase(Ease::OutCubic).SetPingPong().Id();
//   Tween::To<Color>(this, from, to, 0.3f, {this, &Badge::SetColor}).OnComplete({this, &Badge::Hide});
//   Tween::Cancel(id);
//
// Configure a tween on the line that makes it and keep its id; the `Tween` value itself is only a handle.
// A tween starts counting in the frame after it is made, in the Update phase. A tween whose target (the node,
// or the owner given) is destroyed ends quietly, without its completion. Callbacks are skipped once their owner
// is gone; an exception in one ends that tween only.

#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "Engine/scene/Transform.h"
#include "Engine/tween/Ease.h"
#include "Support/Callback.h"

namespace engine {

class Node;
struct TweenState;

enum class LoopType {
  Restart,   // each cycle plays from the start to the end
  PingPong,  // each cycle goes to the end and back again
};

class Tween {
 public:
  // A float from `from` to `to`, passed to `onValue` every step. `owner` (may be null) is the target that
  // Cancel(object) finds and whose death ends the tween.
  static Tween Value(const lumo::Tracked* owner, float from, float to, float seconds,
                     lumo::Callback<void(float)> onValue);
  // The same for any value that glm::mix blends: float, Vec2, Vec3, Vec4 and Color.
  template <class T>
  static Tween To(const lumo::Tracked* owner, T from, T to, float seconds, lumo::Callback<void(T)> set) {
    return Make(owner, nullptr, [from, to, set = std::move(set)](float e) { set(glm::mix(from, to, e)); }, seconds);
  }

  // Node tweens start from the node's value when they start (after the delay).
  static Tween Move(Node& node, const Vec3& worldPosition, float seconds);
  static Tween MoveLocal(Node& node, const Vec3& localPosition, float seconds);
  static Tween MoveLocalX(Node& node, float x, float seconds) { return MoveLocalAxis(node, 0, x, seconds); }
  static Tween MoveLocalY(Node& node, float y, float seconds) { return MoveLocalAxis(node, 1, y, seconds); }
  static Tween MoveLocalZ(Node& node, float z, float seconds) { return MoveLocalAxis(node, 2, z, seconds); }
  static Tween Scale(Node& node, const Vec3& localScale, float seconds);
  // Local Euler angles, blended as numbers: from 0 to 720 about y turns twice.
  static Tween RotateLocal(Node& node, const Vec3& eulerDegrees, float seconds);
  // Turns by `degrees` about an axis in the node's local space.
  static Tween RotateAround(Node& node, const Vec3& localAxis, float degrees, float seconds);

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // `cycles` plays (Restart) or round trips (PingPong); below 0 repeats forever.
  Tween& SetLoops(int cycles, LoopType type = LoopType::Restart);
  Tween& SetPingPong(int roundTrips = -1) { return SetLoops(roundTrips, LoopType::PingPong); }
  // Runs on unscaled time, ignoring the time scale.
  Tween& SetUnscaled(bool unscaled = true);
  // When the delay is over and the tween begins.
  Tween& OnStart(lumo::Callback<void()> call);
  // Every step, with the eased progress (0 to 1, or beyond for back and elastic eases).
  Tween& OnUpdate(lumo::Callback<void(float)> call);
  // Once, after the last cycle; never for a cancelled tween or an endless one.
  Tween& OnComplete(lumo::Callback<void()> call);

  // Unique for the life of the process; 0 for a tween that could not be made.
  int Id() const { return id_; }

  static void Cancel(int id);
  // Cancels every tween whose target is `target`.
  static void Cancel(const lumo::Tracked& target);
  static bool IsTweening(int id);
  static bool IsTweening(const lumo::Tracked& target);
  // Running tweens of the current world.
  static size_t Count();

 private:
  static Tween Make(const lumo::Tracked* target, std::function<void()> begin, std::function<void(float)> apply,
                    float seconds);
  static Tween MoveLocalAxis(Node& node, int axis, float value, float seconds);
  Tween(std::weak_ptr<TweenState> state, int id) : state_(std::move(state)), id_(id) {}
  template <class Fn>
  Tween& Change(Fn&& fn);

  std::weak_ptr<TweenState> state_;
  int id_ = 0;
};

}  // namespace engine
