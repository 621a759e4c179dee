#pragma once

// A particle emitter and its simulation, drawn as camera-facing or flat sprite quads.
//
// The system steps in the frame loop's animation phase by scaled time while its node is active and it is
// enabled; `Simulate` moves it on by any time without restarting, which is how screens that stay up while
// game time is stopped keep their effects alive. Playing, stopping, clearing and simulating take the child
// systems along by default, as an effect is usually several systems under one node.
//
// Emission is deterministic for a given seed: a rate emits floor(rate x time) particles over a loop, and each
// burst emits its count when the loop time reaches it.

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/animation/PhaseHook.h"
#include "Engine/effects/Curves.h"
#include "Engine/render/Renderer.h"

namespace engine {

enum class SimulationSpace : uint8_t {
  Local,  // particles move with the node
  World,  // particles stay where they were emitted
};

enum class ParticleShape : uint8_t {
  Point,   // from the node's origin in every direction
  Circle,  // from a disc in the local x/y plane, outward
  Cone,    // from a disc in the local x/z plane, upward (+y) within `angle` of the axis
  Box,     // from a box of `boxSize`, upward (+y)
};

enum class ParticleRenderMode : uint8_t {
  Billboard,  // quads face the camera
  Flat,       // quads lie in the node's local x/y plane
};

enum class ParticleStopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
  float time = 0;  // seconds into the loop
  int count = 1;
  int cycles = 1;         // how many times it repeats within a loop
  float interval = 0.1f;  // seconds between repeats
};

struct ParticleSettings {
  // Main
  float duration = 5;  // one loop, seconds
  bool looping = true;
  bool prewarm = false;          // a looping system starts as if it had run one loop
  bool playOnAwake = true;       // starts just before its first frame, unless told otherwise by then
  bool useUnscaledTime = false;  // runs on while the game's time scale is 0, as over a paused battle
  MinMaxCurve startLifetime = 5;
  MinMaxCurve startSpeed = 5;
  MinMaxCurve startSize = 1;
  MinMaxCurve startRotation = 0;  // degrees, about the view (billboards) or the local z axis (flat)
  MinMaxGradient startColor;
  float gravityModifier = 0;  // times 9.81 units/s^2, downward in world space
  SimulationSpace simulationSpace = SimulationSpace::Local;
  int maxParticles = 1000;
  uint32_t randomSeed = 0;  // 0 takes a new seed on each play

  // Emission
  bool emissionEnabled = true;
  MinMaxCurve rateOverTime = 10;  // per second, sampled over the loop
  std::vector<ParticleBurst> bursts;

  // Shape
  ParticleShape shape = ParticleShape::Cone;
  float radius = 1;
  float angle = 25;  // cone half-angle, degrees
  Vec3 boxSize{1, 1, 1};

  // Over lifetime: evaluated at the particle's normalized age.
  bool colorOverLifetimeEnabled = false;
  Gradient colorOverLifetime;
  bool sizeOverLifetimeEnabled = false;
  AnimationCurve sizeOverLifetime;

  // Rendering
  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  SpritePtr sprite;  // null: white squares
};

class ParticleSystem : public Renderer {
 public:
  struct Particle {
    Vec3 position;  // in the simulation space
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    Color color = colors::White;
  };

  ParticleSettings& Settings() { return settings_; }
  const ParticleSettings& Settings() const { return settings_; }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Moves the simulation on by `seconds` now, in steps no longer than a frame at 30 per second. With `restart`
  // the systems start over first. A stopped system that still has particles lets them age.
  void Simulate(float seconds, bool withChildren = true, bool restart = false);
  // Adds `count` particles now, whether or not the system plays.
  void Emit(int count);

  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return playing_ && emitting_; }
  bool IsStopped() const { return !playing_ && particles_.empty(); }
  // Playing, or still showing particles; with children, true when any of them is.
  bool IsAlive(bool withChildren = true) const;
  // Switches emission without stopping: live particles play out.
  void SetEmissionEnabled(bool enabled) { settings_.emissionEnabled = enabled; }
  bool EmissionEnabled() const { return settings_.emissionEnabled; }

  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Seconds into the current loop.
  float LoopTime() const { return static_cast<float>(loopTime_); }

  void Collect(DrawContext& context) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<ParticleSystem*> Systems(bool withChildren);
  void OnFrame();
  void PlaySelf();
  void Step(float dt);
  void Emission(float dt);
  void RateBirths(double from, double segment, double duration, std::vector<double>& births);
  void BurstBirths(double from, double to, std::vector<double>& births) const;
  // A particle born at `born` seconds into the loop, `age` seconds ago.
  void EmitOne(float age, double born);
  void Age(float dt);
  static float Random(uint64_t& state);
  Vec3 Gravity() const;

  ParticleSettings settings_;
  PhaseHook hook_;
  std::vector<Particle> particles_;
  double loopTime_ = 0;
  double rateAccumulator_ = 0;
  uint64_t rng_ = 0;          // particles' own draws
  uint64_t emissionRng_ = 0;  // the emission rate's, apart so that stepping does not shift the particles'
  bool playing_ = false;
  bool emitting_ = false;
  bool controlled_ = false;  // played, stopped or simulated by a caller
};

}  // namespace engine
