/*
 * Fills a world with sample nodes that exercise the engine: sprites, a skeleton with a trail,
 * particles, a turning mesh and text. BuildDemoScene calls one helper per part; each creates its
 * nodes in the world and attaches configured components, and nothing is kept here afterwards. The
 * helpers share no state beyond the world, apart from nested calls that pass a parent transform, a
 * position or the shared disc sprite. Once the scene is built, motion comes from the components'
 * own updates. Sorting layers and orders arrange the overlapping parts.
 */
#include "Desktop/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Engine/animation/AnimationData.h"
#include "Engine/animation/Animator.h"
#include "Engine/animation/BoneFollower.h"
#include "Engine/content/ContentLibrary.h"
#include "Engine/core/Time.h"
#include "Engine/effects/ParticleSystem.h"
#include "Engine/effects/TrailRenderer.h"
#include "Engine/render/Camera.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/render/TextMesh.h"
#include "Engine/scene/World.h"

namespace lumo::desktop {
namespace {

using engine::Color;
using engine::Color32;
using engine::Node;
using engine::Texture;
using engine::Vec3;

// At this scale the 750 by 1334 ground texture covers 7.5 by 13.34 units, the height the camera
// shows.
constexpr float kPixelsPerUnit = 100;
constexpr float kPi = 3.14159265f;

// Ink-wash ground: soft bands and a faint grid.
std::shared_ptr<Texture> Ground(int w, int h) {
  auto t = std::make_shared<Texture>(w, h, "ground");
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float band = 0.5f + 0.5f * std::sin(y * 0.05f + std::sin(x * 0.03f) * 2);
      bool grid = x % 50 == 0 || y % 50 == 0;
      // The value stays between 70 and 118, so neither the cast nor the subtractions below can
      // wrap. At x 0, y 0 the band is 0.5 and the grid adds 18, giving 103 and the colour (93,
      // 103, 78).
      auto v = static_cast<uint8_t>(70 + band * 30 + (grid ? 18 : 0));
      t->SetPixel(x, y, Color32{static_cast<uint8_t>(v - 10), v, static_cast<uint8_t>(v - 25), 255});
    }
  }
  return t;
}

// The demo's sprites come from content/demo/: a white disc tinted into bodies, heads and shadows, a glow and a
// framed panel.
engine::SpritePtr DemoSprite(const char* name) { return engine::ContentLibrary::Default().Sprite(name); }

engine::SpritePtr SpriteOf(std::shared_ptr<Texture> texture) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = texture;
  sprite->region = {0, 0, texture->Width(), texture->Height()};
  sprite->pixelsPerUnit = kPixelsPerUnit;
  return sprite;
}

// Turns its node at a steady rate, to show that frames move.
class Spinner : public engine::Component {
 public:
  explicit Spinner(float degreesPerSecond = 45) : speed_(degreesPerSecond) {}

 protected:
  // Scaling by the frame time keeps the speed the same at different frame rates; at 40 degrees a
  // second a turn takes nine seconds.
  void Update() override { GetTransform().Rotate(Vec3(0, 0, speed_ * engine::Time::DeltaTime())); }

 private:
  float speed_;
};

// Returns the renderer so that callers can go on to set tint, blend or draw mode.
engine::SpriteRenderer& AddSprite(Node& node, engine::SpritePtr sprite, const char* layer, int order) {
  auto& r = node.AddComponent<engine::SpriteRenderer>();
  r.SetSprite(std::move(sprite));
  r.SetSortingLayerName(layer);
  r.SetSortingOrder(order);
  return r;
}

void AddCamera(engine::World& world) {
  Node& node = world.CreateNode("Main Camera");
  node.GetTransform().SetPosition(Vec3(0, 0, -10));
  auto& camera = node.AddComponent<engine::Camera>();
  // The orthographic size is half the visible height, so the view is 13.34 units tall.
  camera.SetOrthographicSize(13.34f / 2);
  camera.SetBackgroundColor(engine::ColorFromRgb(0x1d2a2a));
}

void AddGround(engine::World& world) {
  Node& node = world.CreateNode("Ground");
  AddSprite(node, SpriteOf(Ground(750, 1334)), "MapBackground", 0);
}

// An actor: a shadow under it, a body and a head, sorted by how low it stands.
void AddActor(engine::World& world, engine::Transform* parent, const char* name, glm::vec2 at, uint32_t rgb,
              const engine::SpritePtr& disc) {
  Node& actor = world.CreateNode(name, parent);
  actor.GetTransform().SetLocalPosition(Vec3(at, 0));
  // Lower actors stand nearer and get a higher order: y -1.0 gives 10 and y -1.6 gives 16. The
  // factor of ten separates actors whose heights differ by a tenth or so.
  int order = static_cast<int>(std::floor(-at.y * 10));
  Node& shadow = world.CreateNode("shadow", &actor.GetTransform());
  shadow.GetTransform().SetLocalPosition(Vec3(0, -0.45f, 0));
  shadow.GetTransform().SetLocalScale(Vec3(1.1f, 0.35f, 1));
  AddSprite(shadow, disc, "Shadow", 0).SetColor(Color(0, 0, 0, 0.45f));
  Node& body = world.CreateNode("body", &actor.GetTransform());
  body.GetTransform().SetLocalScale(Vec3(0.8f, 1.0f, 1));
  AddSprite(body, disc, "Actor", order).SetColor(engine::ColorFromRgb(rgb));
  Node& head = world.CreateNode("head", &actor.GetTransform());
  head.GetTransform().SetLocalPosition(Vec3(0, 0.55f, 0));
  head.GetTransform().SetLocalScale(Vec3(0.45f, 0.45f, 1));
  // One above the body, so the head covers it.
  AddSprite(head, disc, "Actor", order + 1).SetColor(engine::ColorFromRgb(0xf1d3b3));
}

// A skeleton actor playing its idle through an animator, with a trail behind the sword's tip.
// Its bones, skin and idle are content/demo/anim/swordsman.skeleton; its states swordsman.controller.
void AddSkeletonActor(engine::World& world, engine::Transform* parent, glm::vec2 at) {
  auto& content = engine::ContentLibrary::Default();
  Node& actor = world.CreateNode("swordmaster", parent);
  actor.GetTransform().SetLocalPosition(Vec3(at, 0));
  auto& skeleton = actor.AddComponent<engine::SkeletonRenderer>();
  skeleton.SetSkeletonData(content.Skeleton("demo/swordsman"));
  skeleton.SetSortingLayerName("Actor");
  skeleton.SetSortingOrder(static_cast<int>(std::floor(-at.y * 10)));
  actor.AddComponent<engine::Animator>().SetController(content.Controller("demo/swordsman"));

  // The tip has no parent: the follower places it at the bone, and the trail is left by that
  // movement.
  Node& tip = world.CreateNode("sword tip");
  auto& follower = tip.AddComponent<engine::BoneFollower>();
  follower.SetSkeleton(&skeleton);
  follower.SetBone("tip");
  auto& trail = tip.AddComponent<engine::TrailRenderer>();
  trail.SetTime(0.3f);
  trail.SetMinVertexDistance(0.04f);
  // Narrows from 0.22 to nothing towards its old end, where the colour is fully transparent too.
  trail.SetWidth(0.22f, 0);
  trail.SetColorGradient(engine::Gradient::Between(Color(0.75f, 0.9f, 1, 0.9f), Color(0.3f, 0.6f, 1, 0)));
  trail.SetBlend(engine::BlendMode::Additive);
  trail.SetSortingLayerName("Actor");
  // One above the skeleton, so 26 for the actor at y -2.5.
  trail.SetSortingOrder(skeleton.SortingOrder() + 1);
}

void AddActors(engine::World& world) {
  engine::SpritePtr disc = DemoSprite("demo/disc");
  Node& map = world.CreateNode("Actors");
  AddActor(world, &map.GetTransform(), "swordsman", {-1.6f, -1.0f}, 0x2f6fb0, disc);
  AddActor(world, &map.GetTransform(), "monk", {-0.9f, -1.6f}, 0xc9772a, disc);
  AddActor(world, &map.GetTransform(), "archer", {1.4f, -0.6f}, 0x3f8f4f, disc);
  AddActor(world, &map.GetTransform(), "bandit", {1.0f, -1.3f}, 0x8a2d3b, disc);
  AddSkeletonActor(world, &map.GetTransform(), {1.3f, -2.5f});
}

// Sparks rising from the glow and fading from gold to ember.
void AddSparks(engine::World& world, Vec3 at) {
  Node& node = world.CreateNode("Sparks");
  node.GetTransform().SetPosition(at - Vec3(0, 0.6f, 0));
  auto& sparks = node.AddComponent<engine::ParticleSystem>();
  auto& s = sparks.Settings();
  s.shape = engine::ParticleShape::Cone;
  s.radius = 0.9f;
  s.angle = 20;
  // With lifetimes averaging 1.7 seconds, 30 a second keeps about 51 sparks alive.
  s.rateOverTime = 30;
  s.startLifetime = engine::MinMaxCurve::Range(1.2f, 2.2f);
  s.startSpeed = engine::MinMaxCurve::Range(0.5f, 1.3f);
  s.startSize = engine::MinMaxCurve::Range(0.06f, 0.16f);
  s.gravityModifier = -0.03f;
  // Starts with sparks already in the air instead of an empty emitter.
  s.prewarm = true;
  s.colorOverLifetimeEnabled = true;
  // The first list sets colour and the second opacity: a spark living two seconds is fully visible
  // after 0.3 seconds and gone at the end.
  s.colorOverLifetime =
      engine::Gradient({{0, Color(1, 0.95f, 0.6f, 1)}, {1, Color(1, 0.45f, 0.1f, 1)}}, {{0, 0}, {0.15f, 1}, {1, 0}});
  s.sizeOverLifetimeEnabled = true;
  s.sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0.4f);
  s.sprite = DemoSprite("demo/disc");
  sparks.SetBlend(engine::BlendMode::Additive);
  sparks.SetSortingOrder(1);
}

void AddGlow(engine::World& world) {
  Node& glow = world.CreateNode("Glow");
  glow.GetTransform().SetPosition(Vec3(0, 1.2f, 0));
  glow.GetTransform().SetLocalScale(Vec3(3, 3, 1));
  auto& r = AddSprite(glow, DemoSprite("demo/glow"), "Default", 0);
  r.SetColor(Color(1.0f, 0.75f, 0.3f, 0.8f));
  r.SetBlend(engine::BlendMode::Additive);
  // The sparks take their place from the glow's position, so it must be set first.
  AddSparks(world, glow.GetTransform().Position());
}

// A fan mesh that turns: the shape skill ranges use.
void AddFan(engine::World& world) {
  Node& node = world.CreateNode("Fan");
  node.GetTransform().SetPosition(Vec3(0, -3.6f, 0));
  auto mesh = std::make_shared<engine::Mesh>();
  const int segments = 24;
  mesh->positions.push_back({0, 0, 0});
  mesh->colors.push_back({255, 230, 140, 200});
  // 24 segments need 25 rim points, hence the inclusive bound.
  for (int i = 0; i <= segments; ++i) {
    // Runs from 60 degrees at i 0 to 120 at i 24, a 60 degree fan centred on straight up.
    float a = (-30 + 60.0f * i / segments) * kPi / 180 + kPi / 2;
    mesh->positions.push_back({std::cos(a) * 1.6f, std::sin(a) * 1.6f, 0});
    mesh->colors.push_back({255, 140, 60, 40});
  }
  for (uint32_t i = 1; i <= segments; ++i) {
    // Vertex 0 is the tip and the rim takes 1 to 25, so the last triangle is 0, 24, 25.
    mesh->triangles.insert(mesh->triangles.end(), {0, i, i + 1});
  }
  auto& r = node.AddComponent<engine::MeshRenderer>();
  r.SetMesh(mesh);
  r.SetSortingLayerName("Shadow");
  r.SetSortingOrder(1);
  node.AddComponent<Spinner>(40.0f);
}

engine::TextMesh& AddText(engine::World& world, engine::Transform* parent, const char* text, glm::vec2 at, int size,
                          uint32_t rgb) {
  Node& node = world.CreateNode("Text", parent);
  // Relative to the parent: the title at 0.55 in a panel at 4.4 ends up at 4.95.
  node.GetTransform().SetLocalPosition(Vec3(at, 0));
  auto& t = node.AddComponent<engine::TextMesh>();
  t.SetText(text);
  t.SetFontSize(size);
  t.SetColor(engine::ColorFromRgb(rgb));
  t.SetSortingOrder(10);
  return t;
}

void AddPanel(engine::World& world) {
  Node& panel = world.CreateNode("Panel");
  panel.GetTransform().SetPosition(Vec3(0, 4.4f, 0));
  auto& r = AddSprite(panel, DemoSprite("demo/panel"), "Default", 5);
  // Sliced drawing stretches the middle and keeps the frame's corners undistorted at this size.
  r.SetDrawMode(engine::SpriteDrawMode::Sliced);
  r.SetSize({6.2f, 2.6f});
  AddText(world, &panel.GetTransform(), "Lumo", {0, 0.55f}, 72, 0xf6e7c1);
  AddText(world, &panel.GetTransform(), "江湖路远 · 武林风云 ⚔️🐉", {0, -0.45f}, 36, 0xffffff);
  AddText(world, &panel.GetTransform(), "engine demo", {0, -1.0f}, 24, 0xd6aa50);
}

}  // namespace

void BuildDemoScene(engine::World& world) {
  AddCamera(world);
  AddGround(world);
  AddActors(world);
  AddFan(world);
  AddGlow(world);
  AddPanel(world);
}

}  // namespace lumo::desktop
