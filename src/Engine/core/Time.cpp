/*
 * Advances the clocks from one measured duration per frame, and swaps the delta that callbacks see
 * during fixed steps.
 */
#include "Engine/core/Time.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

const auto kStart = std::chrono::steady_clock::now();

}  // namespace

Time::State Time::s_;

double Time::RealtimeSinceStartup() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
}

void Time::BeginFrame(float unscaledSeconds) {
  float clamped = std::clamp(unscaledSeconds, 0.0f, s_.maxDelta);
  s_.unscaledDelta = clamped;
  s_.frameDelta = clamped * s_.timeScale;
  s_.delta = s_.frameDelta;
  s_.unscaledTime += clamped;
  // Takes the uncut length, but never runs backwards.
  s_.unclampedTime += std::max(unscaledSeconds, 0.0f);
  s_.time += s_.frameDelta;
  ++s_.frame;
}

void Time::EnterFixedStep(bool on) {
  s_.inFixed = on;
  // Leaving a fixed step restores the delta that BeginFrame saved.
  s_.delta = on ? s_.fixedDelta : s_.frameDelta;
}

void Time::Reset() { s_ = State{}; }

}  // namespace engine
