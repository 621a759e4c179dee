/*
 * Measures animating and drawing a crowd of skeletons that share one skeleton, one clip and one
 * controller, all built in code. Each iteration steps the world first, so the animators have
 * advanced, then gathers every renderer into a single draw list and sorts it. The clip name ties
 * the parts together: the controller's state finds its clip by the name under which the skeleton
 * stores it.
 */
#include <benchmark/benchmark.h>

#include "Engine/animation/AnimationClip.h"
#include "Engine/animation/Animator.h"
#include "Engine/animation/SkeletonRenderer.h"
#include "Engine/core/Time.h"
#include "Engine/scene/World.h"

namespace engine {
namespace {

// A chain-and-branches figure of `bones` bones, one slot each, and a walk that keys every bone.
std::shared_ptr<SkeletonData> Figure(int bones) {
  auto data = std::make_shared<SkeletonData>();
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::make_shared<Texture>(64, 64, "figure");
  sprite->region = RectI{0, 0, 64, 64};
  Skin skin{std::string(SkeletonData::kDefaultSkin), {}};
  auto walk = std::make_shared<AnimationClip>();
  walk->name = "walk";
  walk->duration = 1;
  for (int i = 0; i < bones; ++i) {
    // Parents form a binary tree: bone 0 is the root with -1, bones 1 and 2 hang from 0, and bone
    // 19 from 9. A parent thus comes before its children in the list.
    BoneData bone{"b" + std::to_string(i), i == 0 ? -1 : (i - 1) / 2, {}};
    bone.setup.position = Vec2(0.2f, 0.1f * (i % 3));
    data->bones.push_back(bone);
    data->slots.push_back({bone.name, i, "img", colors::White});
    // Slot i sits on bone i, so the same index serves for both; the attachments share one name and
    // are told apart by slot.
    skin.Add(i, Attachment{"img", sprite, {}, Vec2(0.3f, 0.3f)});
    BoneTimeline timeline;
    timeline.bone = i;
    timeline.rotate = {{0, 0}, {0.5f, 20}, {1, 0}};
    timeline.translate = {{0, bone.setup.position}, {1, bone.setup.position + Vec2(0, 0.1f)}};
    walk->bones.push_back(timeline);
  }
  AnimationEvent step;
  step.name = "step";
  step.time = 0.5f;
  walk->events.push_back(step);
  data->skins.push_back(std::move(skin));
  data->clips["walk"] = walk;
  return data;
}

std::shared_ptr<AnimatorController> Controller() {
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters.push_back({"Moving", AnimatorHash("Moving"), AnimatorParameterType::Bool, 1});
  AnimatorLayer base;
  base.name = "Base";
  AnimatorState walkState;
  walkState.name = "walk";
  walkState.hash = AnimatorHash("walk");
  // Must match the key in the skeleton's clips.
  walkState.clip = "walk";
  base.states.push_back(walkState);
  controller->layers.push_back(base);
  return controller;
}

// 100 skeletons of 20 bones, each driven by an animator: one frame of stepping and drawing.
void Skeleton100(benchmark::State& state) {
  World world;
  auto data = Figure(20);
  auto controller = Controller();
  std::vector<SkeletonRenderer*> renderers;
  for (int i = 0; i < 100; ++i) {
    Node& node = world.CreateNode("figure");
    // Integer division lays out a grid of ten by ten: figure 37 stands at (7, 3).
    node.GetTransform().SetPosition(Vec3(i % 10, i / 10, 0));
    auto& renderer = node.AddComponent<SkeletonRenderer>();
    renderer.SetSkeletonData(data);
    node.AddComponent<Animator>().SetController(controller);
    renderers.push_back(&renderer);
  }
  DrawList list;
  DrawContext context{list, Mat4(1), Mat4(1), Vec3(0, 0, -10), glm::ivec2(750, 1334), SortKey()};
  for (auto _ : state) {
    world.Step();
    // The list is reused, so without clearing it each frame would also sort the triangles of the
    // frames before.
    list.Clear();
    for (SkeletonRenderer* renderer : renderers) {
      renderer->Collect(context);
    }
    list.Sort();
    benchmark::DoNotOptimize(list.TriangleCount());
  }
  // 100 figures times 20 bones; change it together with either count.
  state.counters["bones"] = 2000;
}
BENCHMARK(Skeleton100)->Name("Anim/Skeleton100")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
