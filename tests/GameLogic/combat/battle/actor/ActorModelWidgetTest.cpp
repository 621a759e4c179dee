// The shader widgets of body models: what tint, gray, outline and hit highlight write into the renderer, how the
// two kinds flip with the facing, and how a window's skeleton widget loads its model on a later frame.

#include "GameLogic/combat/battle/actor/ActorModelWidget.h"

#include <gtest/gtest.h>

#include "ActorBattleFixture.h"
#include "Engine/animation/SkeletonRenderer.h"
#include "Engine/render/SpriteRenderer.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/ActorModelLoader.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameProto/res/Monster.h"
#include "GameProto/res/Skill.h"

namespace LumoGame::testing {
namespace {

// Widgets are put over real loaded bodies, and the tests read back from the renderer, the skeleton
// or the node what each call wrote. For a body that is already loaded, Init hands over the node
// and InitShader follows before any effect is set. A window's widget gets only a root from Init
// and loads its own model, which arrives while later presentation frames run. The last test checks
// the same widgets as a battle actor's display sets them up.
constexpr const char* kHeroArt = "battle/art/actors/hero_man";
constexpr const char* kSlimeArt = "battle/art/actors/slime";

// A widget of each kind over a loaded body of its kind.
class ActorModelWidgetTest : public ActorBattleTest {
 protected:
  void SetUp() override {
    skeletonGo = ActorModelLoader::Load(kHeroArt, nullptr);
    spriteGo = ActorModelLoader::Load(kSlimeArt, nullptr);
    ASSERT_NE(skeletonGo, nullptr);
    ASSERT_NE(spriteGo, nullptr);
    // The row is a fixture member declared ahead of the widgets, so the address given to Init
    // stays valid for as long as they live.
    bodyRow.ModelFile = kHeroArt;
    skeleton.Init(&bodyRow, skeletonGo, &skeletonGo->GetTransform());
    frame.Init(nullptr, spriteGo, &spriteGo->GetTransform());
    skeleton.InitShader();
    frame.InitShader();
  }
  void TearDown() override {
    ActorModelLoader::Destroy(*skeletonGo);
    ActorModelLoader::Destroy(*spriteGo);
  }

  engine::Renderer& SkeletonRenderer() { return *skeletonGo->GetComponent<engine::SkeletonRenderer>(); }
  engine::Renderer& SpriteRenderer() { return *spriteGo->GetComponent<engine::SpriteRenderer>(); }
  // A skeleton's facing is kept in its own scale, apart from the scale of the node that carries
  // it.
  float SkeletonScaleX() { return skeletonGo->GetComponent<engine::SkeletonRenderer>()->GetSkeleton()->Scale().x; }

  ResDef::ModelConfig bodyRow;
  engine::Node* skeletonGo = nullptr;
  engine::Node* spriteGo = nullptr;
  ActorSkeletonWidget skeleton;
  ActorFrameAnimationWidget frame;
};

TEST_F(ActorModelWidgetTest, BothKindsDrawTintGrayOutlineAndHighlight) {
  struct Case {
    ActorBaseModelWidget* widget;
    engine::Renderer* renderer;
  };
  // Both kinds go through the base class with the same calls and the same expected values, so a
  // difference between their shader paths shows up here.
  for (Case c : {Case{&skeleton, &SkeletonRenderer()}, Case{&frame, &SpriteRenderer()}}) {
    c.widget->SetActorColor(engine::Color(1, 0.5f, 0.25f, 1));
    c.widget->SetGray(true);
    c.widget->EnableOutLine(3, "FF0000");
    c.widget->EnableHighLight(engine::Color(255, 0, 51, 255), 0.8f);
    EXPECT_EQ(c.renderer->Tint(), engine::Color(1, 0.5f, 0.25f, 1));
    const engine::DrawEffects& fx = c.renderer->Effects();
    EXPECT_TRUE(fx.grey);
    EXPECT_EQ(fx.outline, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(fx.outlineWidth, 3);
    EXPECT_FLOAT_EQ(fx.highlight, 0.8f);
    // The blue part was given as 51, and 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(c.widget->HighLightColor().b, 0.2f);  // the highlight colour is given in 0 to 255
    // The material keeps the values, so a widget that reads them back sees the same state.
    EXPECT_FLOAT_EQ(c.renderer->MaterialInstance().GetVector("_OutlineWidth")->x, 3);

    // The argument is the share of the way to go: 0.8 * (1 - 0.5) = 0.4.
    c.widget->UpdateHighLight(0.5f);  // half way toward 0
    EXPECT_FLOAT_EQ(c.renderer->Effects().highlight, 0.4f);
    c.widget->DisableHighLight();
    c.widget->DisableOutLine();
    c.widget->SetGray(false);
    // Equality with a default DrawEffects covers every effect at once, so a width or highlight
    // left behind by one of the three calls fails it. The tint is read separately and is not reset
    // here.
    EXPECT_EQ(c.renderer->Effects(), engine::DrawEffects());
  }
}

TEST_F(ActorModelWidgetTest, AFadedHighlightIsLeftAlone) {
  skeleton.EnableHighLight(engine::Color(255), 0.05f);
  // A step of 1 would take the highlight all the way to 0 if it were applied; the value staying at
  // 0.05 shows that the update skips a highlight this weak, while 0.8 in the test above is still
  // faded.
  skeleton.UpdateHighLight(1);
  EXPECT_FLOAT_EQ(SkeletonRenderer().Effects().highlight, 0.05f);
  frame.EnableHighLight(engine::Color(255), 0.05f);
  frame.UpdateHighLight(1);
  EXPECT_FLOAT_EQ(SpriteRenderer().Effects().highlight, 0.05f);
}

TEST_F(ActorModelWidgetTest, SkeletonsMirrorThroughTheSkeletonAndSpritesThroughTheirScale) {
  // A direction of 0 names no side, so the skeleton keeps the scale it has.
  skeleton.SetForward(0);  // only remembered
  EXPECT_EQ(SkeletonScaleX(), 1);
  skeleton.SetForward(-1);
  EXPECT_EQ(SkeletonScaleX(), -1);
  skeleton.OnTransRotChg(1);
  EXPECT_EQ(SkeletonScaleX(), 1);
  // The node must keep its scale, because mirroring it as well as the skeleton would turn the body
  // back round.
  EXPECT_EQ(skeletonGo->GetTransform().LocalScale().x, 1);

  // A scale other than 1 shows that the flip changes just the sign of x: (2, 2, 2) becomes (-2, 2,
  // 2) and then (2, 2, 2) again, so the size set by others survives.
  spriteGo->GetTransform().SetLocalScale(engine::Vec3(2));
  frame.OnTransRotChg(-1);
  EXPECT_EQ(spriteGo->GetTransform().LocalScale(), engine::Vec3(-2, 2, 2));
  frame.OnTransRotChg(1);
  EXPECT_EQ(spriteGo->GetTransform().LocalScale(), engine::Vec3(2));
}

TEST_F(ActorModelWidgetTest, AWidgetWithoutARendererChangesNothing) {
  // This body was loaded by the fixture. Releasing parts the widget from its renderer but leaves
  // the node alive, which the check below reads and TearDown destroys.
  frame.ReleaseModel();
  frame.SetGray(true);
  frame.EnableOutLine(2, "00FF00");
  EXPECT_EQ(SpriteRenderer().Effects(), engine::DrawEffects());
  // This widget never had Init, so the calls find no renderer; they must return without writing
  // even to the property block.
  ActorSkeletonWidget bare;
  bare.SetGray(true);
  bare.EnableHighLight(engine::Color(255), 1);
  bare.OnDestroy();
  EXPECT_FALSE(bare.PropertyBlock().Has("_GrayPhase"));
}

// A window's own skeleton widget.
class WindowSkeletonWidgetTest : public ActorBattleTest {
 protected:
  // The world owns the root node, and the fixture keeps a reference to it. The widget gets no
  // model here, only the place to hang one.
  WindowSkeletonWidgetTest() : root(world.CreateNode("UIModelRoot")) { widget.Init(&root.GetTransform()); }

  // Two presentation frames: no battle runs for a window.
  void Wait() {
    PresentationFrame(0.033f);
    PresentationFrame(0.033f);
  }

  engine::Node& root;
  ActorSkeletonWidget widget;
};

TEST_F(WindowSkeletonWidgetTest, TheModelArrivesOnALaterFrameAndALaterLoadReplacesAPendingOne) {
  ResDef::SkeletonModelConfig row;
  row.ModelFile = kHeroArt;
  int firstCalls = 0;
  int secondCalls = 0;
  widget.AsyncCreateModel(&row, [&] { ++firstCalls; });
  EXPECT_EQ(widget.SkeletonModel(), nullptr);
  // No frame runs between the two calls, so the first load is still pending and is replaced
  // together with its callback.
  widget.AsyncCreateModel(&row, [&] { ++secondCalls; });
  Wait();
  EXPECT_EQ(firstCalls, 0);
  EXPECT_EQ(secondCalls, 1);
  ASSERT_NE(widget.SkeletonModel(), nullptr);
  EXPECT_EQ(widget.SkeletonModel()->GetTransform().Parent(), &root.GetTransform());
  // One child means that the replaced load did not leave a second model under the root.
  EXPECT_EQ(root.GetTransform().ChildCount(), 1u);

  // Releasing destroys the model; a load cancelled by the widget's end never arrives.
  widget.ReleaseModel();
  EXPECT_EQ(widget.SkeletonModel(), nullptr);
  // The load is requested and the widget ended without a frame in between, so the frames that
  // follow must neither call back nor add a child.
  widget.AsyncCreateModel(&row, [&] { ++secondCalls; });
  widget.OnDestroy();
  Wait();
  EXPECT_EQ(secondCalls, 1);
  EXPECT_EQ(root.GetTransform().ChildCount(), 0u);
}

TEST_F(WindowSkeletonWidgetTest, AnEmptyPathOrNoRootLoadsNothing) {
  ResDef::SkeletonModelConfig empty;
  int calls = 0;
  // Three requests are refused, each for its own reason: a row with an empty path, no row, and
  // below a good row on a widget without a root. The callback stays silent too, so a caller can't
  // wait for it in these cases.
  widget.AsyncCreateModel(&empty, [&] { ++calls; });
  widget.AsyncCreateModel(nullptr, [&] { ++calls; });
  ActorSkeletonWidget rootless;
  ResDef::SkeletonModelConfig row;
  row.ModelFile = kHeroArt;
  rootless.AsyncCreateModel(&row, [&] { ++calls; });
  Wait();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(rootless.IsSyncCreate());
}

// The body model of a battle actor wears the widget of its kind.
TEST_F(ActorBattleTest, BodiesWearTheWidgetOfTheirKindAndBossesTheirOutline) {
  BattleCore::ActorEntity* golem = nullptr;
  BattleCore::ActorEntity* slime = nullptr;
  StartBattle([&](ScriptedLevel& l) {
    golem = l.AddMonster(103, Pos(2, 0));
    slime = l.AddMonster(101, Pos(-2, 0));
  });
  // The actors need a few frames before their bodies are there to be inspected.
  Frames(3);
  auto body = [&](BattleCore::ActorEntity* entity) {
    // The cast is unchecked and relies on the main slot holding an ActorMainModel.
    return static_cast<ActorMainModel*>(actors.GetActorByEntity(entity)->Display()->GetModel(ModelType::MainModelType));
  };
  EXPECT_NE(dynamic_cast<ActorSkeletonWidget*>(body(golem)->Widget()), nullptr);
  EXPECT_NE(dynamic_cast<ActorFrameAnimationWidget*>(body(slime)->Widget()), nullptr);
  engine::Node* golemGo = actors.GetActorByEntity(golem)->Display()->MainModel();
  const engine::DrawEffects& fx = golemGo->GetComponent<engine::SkeletonRenderer>()->Effects();
  EXPECT_EQ(fx.outlineWidth, 3);
  // Both colours are compared in 32-bit form, so small float differences do not matter.
  EXPECT_EQ(engine::ToColor32(fx.outline), engine::ToColor32(engine::ColorFromRgb(0xFFC850)));
  engine::Node* slimeGo = actors.GetActorByEntity(slime)->Display()->MainModel();
  // An ordinary monster keeps width 0, so the outline above belongs to the boss and not to every
  // body.
  EXPECT_EQ(slimeGo->GetComponent<engine::SpriteRenderer>()->Effects().outlineWidth, 0);

  // A hit flash reaches the body's renderer through the display.
  actors.GetActorByEntity(slime)->Display()->EnableHighLight(engine::Color(255), 0.9f);
  // No frame runs after the call, so the strength has not begun to fade and can be compared
  // exactly.
  EXPECT_FLOAT_EQ(slimeGo->GetComponent<engine::SpriteRenderer>()->Effects().highlight, 0.9f);
}

}  // namespace
}  // namespace LumoGame::testing
