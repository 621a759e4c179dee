// A hero who rides his mount, as the veteran does, shown in a frame drawn for the hero on foot: the spirit window
// keeps the rider and his mount inside the model's frame, under the spirits' row.

#include <gtest/gtest.h>

#include <algorithm>

#include "../../framework/ui/UITestSupport.h"
#include "../../social/teaminvite/InviteSteps.h"
#include "../spirit/SpiritSamples.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/spirit/SpiritUI.h"

namespace LumoGame {
namespace {

class MountedModelTest : public testing::UITest {
 protected:
  static void Ride() {
    HorseDataMgr& horse = HorseSys::Instance().GetDataMgr();
    horse.HandleHorseData({.Stage = 2, .Level = 11, .FightVal = 1420, .AwakeLevel = 1});
    horse.HandleRidingData({.IsRiding = 1});
    ASSERT_NE(HorseSys::Instance().GetCurHorseFashionId(), 0u);
  }
  // The highest point the models under a node draw in the pose they are shown in (the rider seated on his mount),
  // against the top of the frame they stand in.
  void ExpectInside(engine::Node& models, engine::Node& frame, const char* where) {
    const engine::Rect rect = engine::ui::RectTransform::Of(frame).WorldRect();
    float top = testing::DrawnTopOf(models);
    for (const auto* renderer : models.GetComponentsInChildren<engine::SkeletonRenderer>()) {
      const engine::Skeleton* live = renderer->GetSkeleton();
      if (live != nullptr) top = std::max(top, renderer->SkeletonToWorld({0, live->DrawnTop()}).y);
    }
    EXPECT_LE(top, rect.y + rect.h) << where << ": the rider stands out of the frame";
  }
  void TearDown() override {
    HorseSys::Instance().OnRoleLogout();
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
};

TEST_F(MountedModelTest, TheSpiritWindowKeepsTheRiderInsideItsFrame) {
  testing::FillSpiritSamples();
  Ride();
  mgr().ShowWindowAsync<SpiritUI>();
  driver.Step(30);
  auto* window = mgr().GetWindow<SpiritUI>();
  ASSERT_NE(window, nullptr);
  engine::Node& root = *window->gameObject();
  driver.Screenshot("spirit-mounted");
  ExpectInside(*root.FindByName("m_rectModelNode"), *root.FindByName("m_tfModel"), "spirits");
}

}  // namespace
}  // namespace LumoGame
