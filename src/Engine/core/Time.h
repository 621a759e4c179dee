#pragma once

// The engine's clocks, advanced once a frame by the loop.
//
// Scaled time stops at time scale 0; unscaled time does not; real time is the wall clock since start, even on
// a stepped clock. Fixed-step time moves in steps of `FixedDeltaTime` within the frame's scaled time.

#include <cstdint>

namespace engine {

class Time {
 public:
  static float DeltaTime() { return s_.delta; }
  static float UnscaledDeltaTime() { return s_.unscaledDelta; }
  static double TimeSinceStart() { return s_.time; }
  static double UnscaledTime() { return s_.unscaledTime; }
  // Unscaled time with every frame counted at its whole length, however long: the clock input events are timed
  // on, so that a stall does not bring two moments it separated closer together.
  static double UnclampedTime() { return s_.unclampedTime; }
  static double RealtimeSinceStartup();
  static int64_t FrameCount() { return s_.frame; }
  static float FixedDeltaTime() { return s_.fixedDelta; }
  static void SetFixedDeltaTime(float seconds) { s_.fixedDelta = seconds > 0 ? seconds : s_.fixedDelta; }
  static float TimeScale() { return s_.timeScale; }
  static void SetTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
  // Frames per second the loop paces to; 0 or less runs unpaced.
  static int TargetFrameRate() { return s_.targetFrameRate; }
  static void SetTargetFrameRate(int fps) { s_.targetFrameRate = fps; }
  // The longest frame the scaled clocks take; a longer stall is cut to this.
  static float MaximumDeltaTime() { return s_.maxDelta; }
  static void SetMaximumDeltaTime(float seconds) { s_.maxDelta = seconds; }
  // True inside fixed-step callbacks, where DeltaTime() is the fixed step.
  static bool InFixedStep() { return s_.inFixed; }

  // For the loop: starts a frame that took `unscaledSeconds`.
  static void BeginFrame(float unscaledSeconds);
  static void EnterFixedStep(bool on);
  static void Reset();

 private:
  struct State {
    float delta = 0;
    float unscaledDelta = 0;
    float frameDelta = 0;
    double time = 0;
    double unscaledTime = 0;
    double unclampedTime = 0;
    int64_t frame = 0;
    float fixedDelta = 0.02f;
    float timeScale = 1;
    int targetFrameRate = 60;
    float maxDelta = 1.0f / 3;
    bool inFixed = false;
  };
  static State s_;
};

}  // namespace engine
