/*
 * Simulates particles in small time steps and turns the live ones into sprite quads. Each enabled
 * system hooks the animation phase, and a frame runs through Simulate into Step, which ages the
 * existing particles and then, while the system emits, places births along the loop clock and
 * creates them. Two random streams derived from one seed keep the draws for the emission rate
 * apart from the particles' own. Play, Stop and Simulate also set a flag that Start reads, so a
 * caller's choice made before the first frame wins over playOnAwake.
 */
#include "Engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kMaxStep = 1.0f / 30;
constexpr float kGravity = 9.81f;
// Keeps sums of many small steps from missing a whole particle by a rounding error.
constexpr double kCountSlack = 1e-6;

// Advances by a fixed odd amount from a fixed start, so successive plays get different seeds, in
// the same sequence on every run.
uint64_t NextAutoSeed() {
  static uint64_t counter = 0x9E3779B97F4A7C15ull;
  counter += 0x9E3779B97F4A7C15ull;
  return counter;
}

// At 90 degrees right becomes up and up becomes minus right. outUp is written before the return
// value reads the inputs, so it must not refer to either of them.
Vec3 RotateInPlane(const Vec3& right, const Vec3& up, float degrees, Vec3& outUp) {
  float r = glm::radians(degrees);
  float c = std::cos(r);
  float s = std::sin(r);
  outUp = up * c - right * s;
  return right * c + up * s;
}

}  // namespace

void ParticleSystem::Start() {
  // Just before the first frame, so that settings made after the component was added count; a system that
  // was played, stopped or simulated by then is left as it was told.
  if (settings_.playOnAwake && !controlled_) {
    PlaySelf();
  }
}

void ParticleSystem::OnEnable() {
  hook_.Attach(GetWorld(), Phase::Animation, lumo::Callback<void()>(this, &ParticleSystem::OnFrame));
}

void ParticleSystem::OnDisable() { hook_.Detach(); }

void ParticleSystem::OnFrame() {
  // Children are left out because each enabled system has its own hook; including them would
  // advance them twice a frame.
  Simulate(settings_.useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime(), false);
}

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) {
  if (!withChildren) {
    return {this};
  }
  return GetNode().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Systems(withChildren)) {
    system->controlled_ = true;
    system->PlaySelf();
  }
}

void ParticleSystem::PlaySelf() {
  if (IsEmitting()) {
    return;
  }
  bool fresh = !playing_;
  playing_ = true;
  emitting_ = true;
  if (fresh) {
    loopTime_ = 0;
    rateAccumulator_ = 0;
    rng_ = settings_.randomSeed != 0 ? settings_.randomSeed : NextAutoSeed();
    emissionRng_ = rng_ ^ 0xD1B54A32D192ED03ull;
    if (settings_.prewarm && settings_.looping) {
      // Needs the flags and seeds set above, since Step emits nothing for a system that is not
      // playing.
      Simulate(settings_.duration, false);
    }
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  for (ParticleSystem* system : Systems(withChildren)) {
    // Keeps Start from playing a system that was stopped before its first frame.
    system->controlled_ = true;
    // Live particles stay and go on ageing, because Step calls Age whether or not the system
    // plays.
    system->playing_ = false;
    system->emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
      system->particles_.clear();
    }
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Systems(withChildren)) {
    system->particles_.clear();
  }
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  for (ParticleSystem* system : Systems(withChildren)) {
    system->controlled_ = true;
    if (restart) {
      // The flags must drop first: PlaySelf returns early for an emitting system and resets the
      // clock and seeds only for one that was not playing.
      system->playing_ = false;
      system->emitting_ = false;
      system->particles_.clear();
      system->PlaySelf();
    }
    // Tested after the restart, so zero seconds can serve just to start over; it also keeps the
    // step count above 0 for the division below.
    if (seconds <= 0) {
      continue;
    }
    // Equal steps rather than full ones and a remainder: 0.05 s gives ceil(1.5) = 2 steps of 0.025
    // s.
    int steps = static_cast<int>(std::ceil(seconds / kMaxStep));
    float dt = seconds / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
      system->Step(dt);
    }
  }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  auto alive = [](const ParticleSystem& s) { return s.playing_ || !s.particles_.empty(); };
  if (!withChildren) {
    return alive(*this);
  }
  auto all = GetNode().GetComponentsInChildren<ParticleSystem>(true);
  return std::any_of(all.begin(), all.end(), [&](const ParticleSystem* s) { return alive(*s); });
}

void ParticleSystem::Step(float dt) {
  // Ageing comes first because new particles are created with their age at the end of this step;
  // the other order would count that time twice.
  Age(dt);
  if (IsEmitting()) {
    Emission(dt);
  }
}

void ParticleSystem::Emission(float dt) {
  double duration = std::max(settings_.duration, 0.01f);
  double remaining = dt;
  std::vector<double> births;
  while (remaining > 0) {
    double from = loopTime_;
    // A step that crosses the loop's end is cut there. With a duration of 5, a clock at 4.99 and
    // dt 0.03, the segments are 0.01 up to 5 and then 0.02 from 0; a birth at 4.995 gets age 0.005
    // + 0.02 = 0.025.
    double segment = std::min(remaining, duration - from);
    double to = from + segment;
    if (settings_.emissionEnabled) {
      births.clear();
      RateBirths(from, segment, duration, births);
      BurstBirths(from, to, births);
      // In birth order, so that the particles and their random draws come out the same however the time is cut.
      std::stable_sort(births.begin(), births.end());
      double tail = remaining - segment;  // ages are measured to the end of the whole step
      for (double born : births) {
        born = std::clamp(born, from, to);
        EmitOne(static_cast<float>(to - born + tail), born);
      }
    }
    remaining -= segment;
    loopTime_ = to;
    // The tiny tolerance (1e-9 s) ends the loop even when rounding leaves the clock just short. A
    // system that does not loop stops here and drops the rest of the step.
    if (to >= duration - kCountSlack * 1e-3) {
      if (!settings_.looping) {
        playing_ = false;
        emitting_ = false;
        return;
      }
      loopTime_ = 0;
    }
  }
}

void ParticleSystem::RateBirths(double from, double segment, double duration, std::vector<double>& births) {
  // Sampled once per segment, at its start. The draw happens even when the rate turns out to be 0.
  float rate = settings_.rateOverTime.Evaluate(static_cast<float>(from / duration), Random(emissionRng_));
  if (rate <= 0) {
    return;
  }
  // The n-th particle is born when the running count reaches n.
  double before = rateAccumulator_;
  rateAccumulator_ += rate * segment;
  int count = static_cast<int>(std::floor(rateAccumulator_ + kCountSlack));
  for (int n = 1; n <= count; ++n) {
    // With 0.75 carried over, a rate of 10 and a 0.05 s segment, the count reaches 1.25: one birth
    // at from + 0.25 / 10, and 0.25 is carried on.
    births.push_back(from + (n - before) / rate);
  }
  rateAccumulator_ -= count;
}

void ParticleSystem::BurstBirths(double from, double to, std::vector<double>& births) const {
  for (const ParticleBurst& burst : settings_.bursts) {
    for (int k = 0; k < std::max(burst.cycles, 1); ++k) {
      double at = burst.time + k * static_cast<double>(burst.interval);
      // The window is half open and both ends shift by the same slack, so neighbouring segments
      // share no burst and skip none. A repeat that falls on or after the loop's end does not
      // fire.
      if (at >= from - kCountSlack && at < to - kCountSlack) {
        births.insert(births.end(), std::max(burst.count, 0), at);
      }
    }
  }
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    EmitOne(0, loopTime_);
  }
}

void ParticleSystem::EmitOne(float age, double born) {
  // Returns before any draw, so a birth refused by the cap leaves the random sequence where it
  // was.
  if (static_cast<int>(particles_.size()) >= settings_.maxParticles) {
    return;
  }
  const ParticleSettings& s = settings_;
  float t = static_cast<float>(born / std::max(s.duration, 0.01f));
  Vec3 position(0);
  Vec3 direction(0, 1, 0);
  float theta = Random(rng_) * glm::two_pi<float>();
  // The square root spreads points evenly over a disc's area; a plain draw would crowd them at the
  // centre.
  float spread = std::sqrt(Random(rng_));
  switch (s.shape) {
    case ParticleShape::Point: {
      // A uniform z with a uniform angle gives directions spread evenly over the sphere.
      float z = Random(rng_) * 2 - 1;
      float ring = std::sqrt(std::max(0.0f, 1 - z * z));
      direction = Vec3(ring * std::cos(theta), ring * std::sin(theta), z);
      break;
    }
    case ParticleShape::Circle:
      direction = Vec3(std::cos(theta), std::sin(theta), 0);
      position = direction * (s.radius * spread);
      break;
    case ParticleShape::Cone: {
      position = Vec3(std::cos(theta), 0, std::sin(theta)) * (s.radius * spread);
      // Reusing the spread makes particles lean more the further out they start: half-way out with
      // an angle of 25 tilts by 12.5 degrees. With no radius all start at one point, so the tilt
      // gets its own draw.
      float tilt = glm::radians(s.angle) * (s.radius > 0 ? spread : Random(rng_));
      direction = Vec3(std::cos(theta) * std::sin(tilt), std::cos(tilt), std::sin(theta) * std::sin(tilt));
      break;
    }
    case ParticleShape::Box: {
      // One draw a statement: argument order is not fixed, and the draws must be.
      float x = Random(rng_);
      float y = Random(rng_);
      float z = Random(rng_);
      position = (Vec3(x, y, z) - 0.5f) * s.boxSize;
      break;
    }
  }
  Particle p;
  // The floor keeps the division by lifetime in Collect finite.
  p.lifetime = std::max(s.startLifetime.Evaluate(t, Random(rng_)), 1e-4f);
  float speed = s.startSpeed.Evaluate(t, Random(rng_));
  p.size = s.startSize.Evaluate(t, Random(rng_));
  p.rotation = s.startRotation.Evaluate(t, Random(rng_));
  p.color = s.startColor.Evaluate(t, Random(rng_));
  if (s.simulationSpace == SimulationSpace::World) {
    const Transform& transform = GetTransform();
    position = transform.TransformPoint(position);
    // Normalized so that the speed drawn above is the speed in world units.
    direction = glm::normalize(transform.TransformDirection(direction));
  }
  p.position = position;
  p.velocity = direction * speed;
  // Already dead by the end of the step. Tested after all the draws, so the next particle's values
  // do not depend on it.
  if (age >= p.lifetime) {
    return;
  }
  // Born part-way through the step: catch up on the time it has already lived.
  p.age = age;
  // Position goes first, because it needs the velocity at birth; this is the same formula as in
  // Age.
  p.position += p.velocity * age + Gravity() * (0.5f * age * age);
  p.velocity += Gravity() * age;
  particles_.push_back(p);
}

void ParticleSystem::Age(float dt) {
  Vec3 gravity = Gravity();
  for (Particle& p : particles_) {
    p.age += dt;
    // Exact for a constant pull, so that the step length does not change the path.
    p.position += p.velocity * dt + gravity * (0.5f * dt * dt);
    p.velocity += gravity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

Vec3 ParticleSystem::Gravity() const {
  if (settings_.gravityModifier == 0) {
    return Vec3(0);
  }
  Vec3 down(0, -kGravity * settings_.gravityModifier, 0);
  if (settings_.simulationSpace == SimulationSpace::Local) {
    // Local particles are stored in the node's axes, so world down is turned into them, anew on
    // each call in case the node has rotated.
    down = GetTransform().InverseTransformDirection(down);
  }
  return down;
}

float ParticleSystem::Random(uint64_t& state) {
  // splitmix64: small, fast, and the same on every machine.
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 24 bits fit a float exactly, so the result is at least 0 and below 1.
  return static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
}

void ParticleSystem::Collect(DrawContext& context) {
  if (particles_.empty()) {
    return;
  }
  const ParticleSettings& s = settings_;
  const Transform& transform = GetTransform();
  bool local = s.simulationSpace == SimulationSpace::Local;
  Vec3 right;
  Vec3 up;
  if (s.renderMode == ParticleRenderMode::Billboard) {
    // The rows of the view matrix's rotation are the camera's right and up axes in world space.
    right = Vec3(context.view[0][0], context.view[1][0], context.view[2][0]);
    up = Vec3(context.view[0][1], context.view[1][1], context.view[2][1]);
  } else {
    right = transform.TransformDirection(Vec3(1, 0, 0));
    up = transform.TransformDirection(Vec3(0, 1, 0));
  }
  float aspect = 1;
  glm::vec4 uv(0, 0, 1, 1);
  if (s.sprite && s.sprite->region.h > 0) {
    aspect = static_cast<float>(s.sprite->region.w) / static_cast<float>(s.sprite->region.h);
    uv = s.sprite->UvRect();
  }
  // Kept from call to call: a big system would otherwise allocate its whole mesh each frame.
  static thread_local std::vector<Vertex> vertices;
  static thread_local std::vector<uint32_t> indices;
  vertices.clear();
  indices.clear();
  vertices.reserve(particles_.size() * 4);
  indices.reserve(particles_.size() * 6);
  const Mat4& toWorld = transform.LocalToWorld();
  for (const Particle& p : particles_) {
    float t = p.age / p.lifetime;
    float size = p.size * (s.sizeOverLifetimeEnabled ? s.sizeOverLifetime.Evaluate(t) : 1);
    Color color = p.color * (s.colorOverLifetimeEnabled ? s.colorOverLifetime.Evaluate(t) : colors::White);
    // Only the centre goes through the node's matrix, so on billboards the node's scale spreads
    // the particles without enlarging their quads.
    Vec3 center = local ? Vec3(toWorld * Vec4(p.position, 1)) : p.position;
    Vec3 dx = right;
    Vec3 dy = up;
    if (p.rotation != 0) {
      dx = RotateInPlane(right, up, p.rotation, dy);
    }
    // Size is the quad's full height; the sprite's aspect widens it, so a 64 x 32 region at size 1
    // draws 2 wide and 1 high.
    dx *= 0.5f * size * aspect;
    dy *= 0.5f * size;
    Color32 c = Tinted(color);
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({center - dx - dy, {uv.x, uv.w}, c});
    vertices.push_back({center + dx - dy, {uv.z, uv.w}, c});
    vertices.push_back({center + dx + dy, {uv.z, uv.y}, c});
    vertices.push_back({center - dx + dy, {uv.x, uv.y}, c});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  context.list.Add(KeyFor(context), StateFor(s.sprite ? s.sprite->texture.get() : nullptr), vertices, indices);
}

}  // namespace engine
