/*
 * Drives the clipping, shader switching and sorting of effects shown inside UI panels, with plain
 * sprite renderers standing as the effects. The clipping tests build nested masks, register an
 * effect with a clip manager, set the unscaled clock, prepare the canvas and run the manager's
 * pass, then compare the renderer's clip rectangle with the masks' own screen rectangles. Most use
 * the fixture's manager; the mask behaviour registers with the shared instance instead, so its
 * tests remove their entries before they end. The sorting tests work on layer orders and need no
 * clock.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "GameLogic/framework/ui/effect/EffectOrderRecordBehaviour.h"

#include "../../foundation/audio/FakeResources.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/ui/UiTest.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/ui/effect/UIClipEffectMgr.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"

namespace LumoGame {
namespace {

using engine::RectI;
using engine::ui::RectMask2D;

class UIEffectTest : public engine::ui::testing::UiTest {
 protected:
  // The clock is static and shared by the whole program. A time of 0.07 left behind by one test
  // would otherwise be the starting time of the next.
  UIEffectTest() { GameTime::unscaledTime = 0; }
  ~UIEffectTest() override { GameTime::unscaledTime = 0; }

  // A masked panel of `size` at `pos` (canvas units from the centre).
  engine::Node& Mask(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size) {
    engine::Node& node = Make(name, parent, size);
    engine::ui::RectTransform::Of(node).SetAnchoredPosition(pos);
    node.AddComponent<RectMask2D>();
    return node;
  }
  engine::SpriteRenderer& Effect(engine::Node& parent) {
    engine::Node& node = Make("effect", &parent, {10, 10});
    return node.AddComponent<engine::SpriteRenderer>();
  }
  // Runs the manager's late pass at unscaled time `t`.
  void Late(float t) {
    // Time is set before the pass that depends on it, and the canvas is prepared in between so the
    // mask rectangles are current when the manager works out the clips.
    GameTime::unscaledTime = t;
    canvas->Prepare(true);
    clip.UpdateTime();
  }
  static RectI ScreenOf(engine::Node& mask) { return mask.GetComponent<RectMask2D>()->ScreenClip(); }

  // Separate from the shared instance, so Count() starts from nothing in each test.
  UIClipEffectMgr clip;
};

TEST_F(UIEffectTest, AnEffectIsClippedToTheIntersectionOfItsMasks) {
  engine::Node& outer = Mask("outer", nullptr, {0, 0}, {200, 200});
  engine::Node& inner = Mask("inner", &outer, {50, 0}, {200, 100});
  engine::SpriteRenderer& renderer = Effect(inner);
  engine::Node& loose = Make("loose");
  engine::SpriteRenderer& unmasked = Effect(loose);

  clip.CheckClipEffect(&renderer.GetNode());
  clip.CheckClipEffect(&renderer.GetNode());  // as windows do every frame
  // Three calls leave one entry: the repeated effect is not added twice, and one with no mask
  // above it is not kept.
  clip.CheckClipEffect(&unmasked.GetNode());
  EXPECT_EQ(clip.Count(), 1u);
  Late(0.01f);  // forced once on the first late frame, though nothing moved

  RectI a = ScreenOf(outer), b = ScreenOf(inner);
  // The intersection runs from the larger of the near edges to the smaller of the far ones. In
  // canvas units outer covers x -100 to 100 and inner, centred at 50, covers -50 to 150, so the
  // overlap is -50 to 100; in y inner's -50 to 50 lies within outer.
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  RectI both{x0, y0, std::min(a.x + a.w, b.x + b.w) - x0, std::min(a.y + a.h, b.y + b.h) - y0};
  ASSERT_TRUE(renderer.ClipRect().has_value());
  EXPECT_EQ(*renderer.ClipRect(), both);
  EXPECT_FALSE(unmasked.ClipRect().has_value());

  // Removal must also take the rectangle off the renderer, or the effect would stay cut after
  // leaving the manager.
  clip.RmvScrollRect(&renderer.GetNode());
  EXPECT_FALSE(renderer.ClipRect().has_value());
}

TEST_F(UIEffectTest, AParticleMaskBehaviourCutsTheEffectToTheMasksAbove) {
  engine::Node& panel = Mask("panel", nullptr, {0, 0}, {200, 200});
  engine::SpriteRenderer& renderer = Effect(panel);
  auto& mask = renderer.GetNode().AddComponent<UIParticleMaskBehaviour>();
  EXPECT_EQ(mask.MaskedRendererCount(), 1u);
  // The behaviour registers with the shared instance, so Late(), which runs the fixture's own
  // manager, cannot be used; the same steps are repeated here against Instance().
  GameTime::unscaledTime = 0.01f;
  canvas->Prepare(true);
  UIClipEffectMgr::Instance().UpdateTime();
  ASSERT_TRUE(renderer.ClipRect().has_value());
  EXPECT_EQ(*renderer.ClipRect(), ScreenOf(panel));
  // The shared instance lives on after this test, so its entry is taken out before the node goes.
  UIClipEffectMgr::Instance().RmvScrollRect(&renderer.GetNode());
}

// Shaders by name, counting the look-ups.
class ShaderResources : public testing::FakeResources {
 public:
  std::set<std::string> shaders;
  std::map<std::string, int> lookups;
  std::shared_ptr<ShaderAsset> FindShader(const std::string& name) override {
    // Counted before the answer is known, so a look-up that finds nothing counts as well. The
    // check on the missing variant depends on this.
    ++lookups[name];
    return shaders.contains(name) ? std::make_shared<ShaderAsset>(name) : nullptr;
  }
};

TEST_F(UIEffectTest, AParticleMaskBehaviourSwitchesToTheMaskVariantKeepingTheQueue) {
  auto res = std::make_shared<ShaderResources>();
  res->shaders = {"Particles/Add UI Effect Mask"};
  // Registered before the behaviour is added, because the variants are looked up during
  // AddComponent: no frame runs before the expectations.
  ZResources::RegistImp(res);
  engine::Node& panel = Mask("panel", nullptr, {0, 0}, {200, 200});
  engine::SpriteRenderer& glow = Effect(panel);
  glow.SetSharedMaterial(std::make_shared<engine::Material>("Particles/Add"));
  glow.SetRenderQueue(3100);
  engine::SpriteRenderer& smoke = Effect(panel);
  smoke.SetSharedMaterial(std::make_shared<engine::Material>("Particles/Smoke"));
  engine::SpriteRenderer& again = Effect(panel);
  again.SetSharedMaterial(std::make_shared<engine::Material>("Particles/Smoke"));
  // One behaviour on the panel handles all three effects below it.
  panel.AddComponent<UIParticleMaskBehaviour>();
  EXPECT_EQ(glow.SharedMaterial()->ShaderName(), "Particles/Add UI Effect Mask");
  EXPECT_EQ(glow.RenderQueue(), 3100);
  // Without a variant the material keeps its shader, and the missing variant is looked up once.
  EXPECT_EQ(smoke.SharedMaterial()->ShaderName(), "Particles/Smoke");
  EXPECT_EQ(again.SharedMaterial()->ShaderName(), "Particles/Smoke");
  // The two smoke materials are separate objects with one shader name, so the failed look-up has
  // to be remembered by name and not by material.
  EXPECT_EQ(res->lookups["Particles/Smoke UI Effect Mask"], 1);
  UIClipEffectMgr::Instance().RmvScrollRect(&panel);
  // Takes the fake away again so that later tests do not get their shaders from it.
  ZResources::RegistImp(nullptr);
}

TEST_F(UIEffectTest, DisjointMasksClipEverythingAndMovingTheEffectRecomputes) {
  engine::Node& left = Mask("left", nullptr, {-200, 0}, {100, 100});
  // The position is relative to the left mask: -200 + 400 puts the centre at x 200. This mask
  // covers 150 to 250 and the left one -250 to -150, so they share nothing.
  engine::Node& right = Mask("right", &left, {400, 0}, {100, 100});
  engine::SpriteRenderer& hidden = Effect(right);
  engine::Node& panel = Mask("panel", nullptr, {0, 300}, {100, 100});
  engine::SpriteRenderer& moving = Effect(panel);
  clip.CheckClipEffect(&hidden.GetNode());
  clip.CheckClipEffect(&moving.GetNode());
  Late(0.01f);
  // An empty intersection is a rectangle of zeros and not an absent one. An absent rectangle means
  // unclipped, as for the unmasked effect above, and would show the whole effect.
  EXPECT_EQ(*hidden.ClipRect(), (RectI{0, 0, 0, 0}));
  RectI before = *moving.ClipRect();

  // The panel scrolls: the rectangle follows once the effect has moved, on the next full pass.
  engine::ui::RectTransform::Of(panel).SetAnchoredPosition({0, 100});
  // 0.03 is 0.02 s after the full pass at 0.01, too soon for another.
  Late(0.03f);
  EXPECT_EQ(*moving.ClipRect(), before);  // within 0.05 s of the last full pass
  // 0.07 is 0.06 s after that pass, so the rectangle is worked out afresh.
  Late(0.07f);
  EXPECT_EQ(*moving.ClipRect(), ScreenOf(panel));
  EXPECT_NE(*moving.ClipRect(), before);
}

TEST_F(UIEffectTest, AnEffectInAWindowDrawsAboveItAndBelowATip) {
  const size_t liveBefore = UIEffectHelper::LiveCount();  // what earlier tests of the program left is theirs
  auto window = [&](const std::string& name, int order) -> engine::Node& {
    engine::Node& node = Make(name, nullptr, {750, 1334});
    auto& c = node.AddComponent<engine::ui::Canvas>();
    c.SetOverrideSorting(true);
    c.SetSortingOrder(order);
    node.AddComponent<engine::ui::Image>();
    return node;
  };
  engine::Node& bag = window("BagUI", 2050);
  engine::Node& tip = window("TipUI", 2100);
  engine::SpriteRenderer& glow = Effect(bag);
  glow.SetRenderQueue(3100);

  // Wishes made before the object is there are applied when it arrives; an absolute order is not kept.
  UIEffectGo* go = UIEffectHelper::CreateUIEffectInst("Effect/Glow", &bag.GetTransform(), false, true);
  ASSERT_EQ(go->gameObject(), nullptr);
  // The relative 5 is kept and later added to the window's 2050, giving 2055. The absolute 9 on
  // the next line arrives while there is no object and leaves no trace.
  go->AddUIEffectSortingLayer(5);
  go->AddEffectSortingLayer(9);
  go->SetLocalScale({2, 2, 2});
  go->SetActive(false);
  go->OnEffectObjectCreated(&glow.GetNode());
  EXPECT_EQ(glow.SortingOrder(), 2055);
  EXPECT_EQ(glow.RenderQueue(), 3100);  // already transparent
  EXPECT_EQ(glow.GetNode().GetTransform().LocalScale(), engine::Vec3(2, 2, 2));
  EXPECT_FALSE(glow.GetNode().ActiveSelf());
  go->SetActive(true);

  // Effects and canvases are compared by the same kind of key, layer rank together with order, so
  // the check covers the drawing order and not just the numbers: 2050, then 2055, then 2100.
  auto key = [](const engine::Renderer& r) {
    return engine::SortKey::Of(engine::SortingLayers::Rank(r.SortingLayerId()), r.SortingOrder());
  };
  auto canvasKey = [](engine::Node& n) { return n.GetComponent<engine::ui::Canvas>()->Key(); };
  EXPECT_TRUE(engine::SortKey::Before(canvasKey(bag), key(glow)));
  EXPECT_TRUE(engine::SortKey::Before(key(glow), canvasKey(tip)));

  // The window moves up the stack: its effect follows on the next reset.
  bag.GetComponent<engine::ui::Canvas>()->SetSortingOrder(2200);
  // The offset of 5 is still held by the handle and is applied to the new window order, 2200 + 5,
  // not added to the old 2055.
  go->RefreshSelfSortingLayer();
  EXPECT_EQ(glow.SortingOrder(), 2205);

  // A wrapped object outlives its handle; a destroyed handle reads as null.
  engine::Node& outside = Make("outside");
  UIEffectGo* wrapped = UIEffectHelper::CreateUIEffectGo(outside);
  lumo::Ref<UIEffectGo> ref(go);
  UIEffectHelper::DestroyGoUiEffect(go);
  // A second call for the same handle must change nothing.
  UIEffectHelper::DestroyGoUiEffect(go);
  UIEffectHelper::DestroyGoUiEffect(wrapped);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(glow.GetNode().IsDestroyed());  // the handle's own object goes with it
  EXPECT_FALSE(outside.IsDestroyed());
  // The count is taken after a step and against the starting figure: both handles made here must
  // be gone by then.
  world.Step();
  EXPECT_EQ(UIEffectHelper::LiveCount(), liveBefore);
}

TEST_F(UIEffectTest, EffectSortingLayerSetsAbsoluteOrdersAndAddsToThem) {
  engine::Node& root = Make("root");
  engine::SpriteRenderer& a = Effect(root);
  engine::SpriteRenderer& b = Effect(a.GetNode());
  b.GetNode().SetActive(false);
  auto& sorting = root.AddComponent<EffectSortingLayer>();
  sorting.ResetLayer(40);
  EXPECT_EQ(a.SortingOrder(), 40);
  EXPECT_EQ(b.SortingOrder(), 40);  // inactive ones included
  // AddOrder is static and works on the renderers it is given, without the component. It adds to
  // the present order: 40 + 3 is 43.
  EffectSortingLayer::AddOrder({&a, &b}, 3, "");
  EXPECT_EQ(b.SortingOrder(), 43);
}

}  // namespace
}  // namespace LumoGame
