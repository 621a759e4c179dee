/*
 * Runs camera entities inside a test battle and checks the box each one keeps: its size from the
 * player's screen, how it trails the actor, how the level boundary holds it and how it zooms. The
 * tests with a boundary go through Follow, which fills the boundary, starts the camera manager
 * with it and then adds a box for the actor. Step then advances the battle by one frame, and the
 * result is read from Box(). Zoom events reach battle.log through the recording visuals that the
 * fixture registers for camera entities.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleCore/actors/ActorTestSupport.h"
#include "BattleCore/kernel/camera/BattleCameraMgr.h"
#include "BattleCore/kernel/grid/BoundaryBoxData.h"

namespace BattleCore {
namespace {

FP D(const char* text) { return FP::ParseOrThrow(text); }

class BattleCameraTest : public ::testing::Test {
 protected:
  BattleCameraTest() {
    battle.context->visualFactory.RegVisualFactory(
        static_cast<int32_t>(EntityTypeDefine::EntityBattleCamera),
        [this](int32_t, Entity& entity) -> IEntityVisual* {
          // The fixture owns the visuals and the battle gets a raw pointer, so the release
          // callback below has nothing to free.
          visuals.push_back(std::make_unique<test::RecordingVisual>(entity, battle.log));
          return visuals.back().get();
        },
        [](int32_t, IEntityVisual*) {});
  }
  BattleCameraMgr& Cameras() { return *battle.battle->CameraMgr; }
  // The border reads left, right, up, down, and zero means no limit on that side. It is copied
  // into a member because InitBoundaryBox takes a pointer and the caller's vector ends with the
  // call.
  BattleCameraEntity& Follow(ActorEntity* actor, std::vector<FP> border) {
    m_border = border;
    bound.InitBoundaryBox(&m_border, TSVector::zero);
    Cameras().Start(nullptr, &bound);
    Cameras().AddCameraBox(actor);
    return *Cameras().GetBattleCameraEntity(actor->ActorID());
  }
  void Step() { battle.Step(++m_frame); }
  uint32_t Frame() const { return m_frame; }

  // Declared first, so it is destroyed last: the visuals were given battle.log and must go before
  // it.
  test::ActorBattle battle;
  std::vector<std::unique_ptr<test::RecordingVisual>> visuals;
  BoundaryBoxData bound;

 private:
  std::vector<FP> m_border;
  uint32_t m_frame = 0;
};

// A phone relatively taller than the design screen keeps the design width and shows more height; a build without a
// screen size shows the design screen.
TEST_F(BattleCameraTest, TheBoxFollowsTheShapeOfThePlayersScreen) {
  struct Case {
    int32_t width, height;
    FP boxHeight;
  };
  // The height is the design width times the screen's ratio: 7.5 × 2340 / 1080 = 16.25, while 750
  // × 1334 has the design shape and gives 13.34.
  const Case cases[] = {
      {750, 1334, BattleCameraMgr::DesignHeight},
      {1080, 2340, D("16.25")},
      {0, 0, BattleCameraMgr::DesignHeight},
  };
  uint64_t role = 0;
  for (const Case& c : cases) {
    auto build = std::make_shared<PlayerCreateParam>();
    build->roleId = ++role;
    build->HP = 100;
    build->ScreenData.m_screenWidth = c.width;
    build->ScreenData.m_screenHeight = c.height;
    ActorEntity* player = battle.Mgr().CreateActorEntity(
        ActorEntityCreateData::CreatePlayerCreateData(*battle.context, build, ActorEntitySide::SideAtk), true);
    Cameras().AddCameraBox(player);
    const CameraBox& box = Cameras().GetBattleCameraEntity(player->ActorID())->Box();
    EXPECT_LT(FP::Abs(box.m_initWidth - BattleCameraMgr::DesignWidth), D("0.001")) << c.width;
    EXPECT_LT(FP::Abs(box.m_initHeight - c.boxHeight), D("0.001")) << c.width;
  }
}

TEST_F(BattleCameraTest, TrailsARunnerByAtMostHalfAUnitAndConvergesOnAStill) {
  PlayerEntity* player = battle.Player();
  BattleCameraEntity& camera = Follow(player, {FP::Zero, FP::Zero, FP::Zero, FP::Zero});
  EXPECT_EQ(camera.Box().m_initWidth, BattleCameraMgr::DesignWidth);
  FP worst;
  for (int i = 1; i <= 60; ++i) {
    // The player moves before the step, so the lag measured afterwards is what remains once the
    // camera has reacted. Sixty moves of 0.2 end at x = 12.
    player->SetPosition(TSVector(FP(i) * D("0.2"), FP::Zero, FP::Zero));
    Step();
    worst = FP::Max(worst, player->Position().x - camera.Box().CameraPos().x);
  }
  EXPECT_EQ(worst, FP::EN1 * FP(5));  // the largest lag, 5 tenths
  for (int i = 0; i < 120; ++i) Step();
  EXPECT_LT(FP::Abs(player->Position().x - camera.Box().CameraPos().x), D("0.01"));
}

TEST_F(BattleCameraTest, ABoxWiderThanItsBoundaryIsHeldAtZero) {
  PlayerEntity* player = battle.Player();
  // The boundary is 4 wide and the box 7.5, so no x keeps the box inside. The player's x of 1 is
  // therefore ignored, while z is free to follow.
  BattleCameraEntity& camera = Follow(player, {D("-2"), D("2"), FP::Zero, FP::Zero});
  player->SetPosition(TSVector(D("1"), FP::Zero, D("3")));
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_EQ(camera.Box().CameraPos().x, FP::Zero);
  EXPECT_GT(camera.Box().CameraPos().z, D("2.5"));  // no limit on z
  // The maximum corner lies exactly on the edge, so the flag alone decides whether it counts as
  // inside.
  EXPECT_TRUE(camera.CheckPosInBox(camera.Box().GetMaxPos(), true));
  EXPECT_FALSE(camera.CheckPosInBox(camera.Box().GetMaxPos(), false));
}

TEST_F(BattleCameraTest, AViewChangeRampsHoldsAndReturns) {
  PlayerEntity* player = battle.Player();
  // Wide enough to leave the zoom unclipped: at 1.5 the box is 11.25 by about 20, well within 200
  // by 200.
  BattleCameraEntity& camera = Follow(player, {D("-100"), D("100"), D("100"), D("-100")});
  battle.log.lines.clear();
  ViewChangeConfig cfg{
      .ViewChgID = 1, .ViewChgValue = D("1.5"), .ChgTime = D("1"), .KeepTime = D("2"), .RevertTime = D("1")};
  Cameras().ChangeLevelView(&cfg);
  FP peak;
  std::vector<FP> sizes;
  // The change lasts 1 + 2 + 1 seconds. At 30 frames a second the 150 steps cover five, so the End
  // state is reached before the checks.
  while (Frame() < 30 * 5) {
    Step();
    peak = FP::Max(peak, camera.Box().m_orthographicSize);
    sizes.push_back(camera.Box().m_orthographicSize);
  }
  EXPECT_EQ(peak, BattleCameraMgr::DesignOrthographicSize * D("1.5"));
  EXPECT_EQ(camera.ViewChgState(), ViewChgStateType::End);
  // The change ends on its last ramp value, a hair above the rest size: nothing is applied at the end.
  EXPECT_GT(camera.Box().m_orthographicSize, BattleCameraMgr::DesignOrthographicSize);
  EXPECT_LT(camera.Box().m_orthographicSize, BattleCameraMgr::DesignOrthographicSize + D("0.001"));
  // One zoom event for each frame whose size changed, and none while holding.
  size_t changes = 0;
  FP previous = BattleCameraMgr::DesignOrthographicSize;
  // Starting from the rest size makes a change on the very first frame count too.
  for (FP size : sizes) changes += size != previous ? 1 : 0, previous = size;
  auto ids = battle.log.IdsOf("");
  EXPECT_EQ(static_cast<size_t>(std::count(ids.begin(), ids.end(), EntityVisualEvent::ACTOR_CAMERA_VIEW_CHG)), changes);
  // Two ramps of one second change the size on about 60 frames. The bounds would fail if one ramp
  // were missing or if the hold also sent events.
  EXPECT_GT(changes, 30u);
  EXPECT_LT(changes, 30u * 3);
}

TEST_F(BattleCameraTest, TheHeightLimitReplacesTheWidthLimit) {
  PlayerEntity* player = battle.Player();
  BattleCameraEntity& camera = Follow(player, {D("-5"), D("5"), D("7"), D("-7")});
  // Requested 2: the width limit alone gives 10 / 7.5; the height limit gives 14 / 13.34 and stands.
  EXPECT_EQ(camera.Box().CalViewVal(D("2")), D("14") / BattleCameraMgr::DesignHeight);
  // A request below the limit of about 1.049 comes back unchanged, so the limit only ever lowers a
  // zoom.
  EXPECT_EQ(camera.Box().CalViewVal(FP::One), FP::One);
}

}  // namespace
}  // namespace BattleCore
