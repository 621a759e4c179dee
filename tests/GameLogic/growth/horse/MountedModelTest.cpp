// A hero who rides his mount, as the veteran does, shown in a frame drawn for the hero on foot: every window that
// shows him seats him on the mount as the role page does, and the spirit window keeps the rider and his mount inside
// the model's frame, under the spirits' row.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "../../social/teaminvite/InviteSteps.h"
#include "../costume/CostumeSamples.h"
#include "../spirit/SpiritSamples.h"
#include "Engine/animation/Animator.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/combat/battle/actor/ActorAnimator.h"
#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/growth/costume/FashionActiveUI.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/spirit/SpiritUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameProto/net/Bag.h"
#include "GrowthSamples.h"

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
  void TearDown() override { testing::ClearGrowthSamples(); }
};

// The bodies under a window's node that can ride (their animator has the mount's parameter), and whether each of
// them sits: the riding pose played.
std::vector<bool> RidersSeated(engine::Node& root) {
  std::vector<bool> seated;
  for (const engine::Animator* body : root.GetComponentsInChildren<engine::Animator>()) {
    if (!body->GetNode().ActiveInHierarchy() || !body->HasParameter(AnimatorParamDefine::Mount())) continue;
    seated.push_back(body->GetCurrentStateInfo(0).name == "ride");
  }
  return seated;
}

// Each window opens with its samples, and the hero mounts before its first frame.
struct MountedFrame {
  const char* window;
  void (*open)(UIManager& mgr);
};

const MountedFrame kMountedFrames[] = {
    {"GameMainUI",
     [](UIManager& mgr) {
       testing::FillSpiritSamples();
       FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {2, 3, 105, 202, 203}});
       mgr.ShowWindowAsync<GameMainUI>([](GameMainUI* home) { home->JumpPage(BtnRole, 0); });
     }},
    {"SpiritUI",
     [](UIManager& mgr) {
       testing::FillSpiritSamples();
       mgr.ShowWindowAsync<SpiritUI>();
     }},
    {"PillPageHostUI", [](UIManager& mgr) { testing::OpenPillPage(mgr); }},
    {"EquipWakeUpUI",
     [](UIManager&) {
       testing::FillSpiritSamples();
       IEquipUI_Event::ShowWakeUpUI.Send();
     }},
    {"FashionActiveUI",
     [](UIManager& mgr) {
       testing::FillCostumeSamples(false);
       mgr.ShowWindowAsync<FashionActiveUI>([](FashionActiveUI* window) { window->Init(805); });
     }},
};

TEST_F(MountedModelTest, EveryWindowThatShowsTheRiderSeatsHimOnHisMountAsTheRolePageDoes) {
  for (const MountedFrame& frame : kMountedFrames) {
    frame.open(mgr());
    Ride();
    driver.Step(40);  // the home screen's pages slide to the role page
    UIWindow* window = mgr().GetUIWindowByType(frame.window);
    ASSERT_NE(window, nullptr) << frame.window;
    driver.Screenshot(std::string("mounted-") + frame.window);
    const std::vector<bool> seated = RidersSeated(*window->gameObject());
    ASSERT_FALSE(seated.empty()) << frame.window << " shows no rider";
    for (bool sits : seated) EXPECT_TRUE(sits) << frame.window << ": the rider stands on his mount";
    mgr().CloseAllWindow(false);
    driver.Step(2);
  }
}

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
