// The red dots a new role sees at home: made by taps, past its opening story, the role lists every dot it sees, and
// the vault's dot, lit by the free turn a new role has, goes once that turn is spent.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "Engine/scene/Node.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuDataMgr.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"

namespace LumoGame::testing {
namespace {

bool IsRedDot(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("redpoint") != std::string::npos || lower.find("reddot") != std::string::npos ||
         lower.find("rednode") != std::string::npos;
}

void CollectShownDots(const engine::Node& node, const std::string& path, std::vector<std::string>& out) {
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    const engine::Node* child = node.Child(i);
    if (child == nullptr || !child->ActiveInHierarchy()) continue;
    const std::string childPath = path + "/" + child->Name();
    if (IsRedDot(child->Name())) out.push_back(childPath);
    CollectShownDots(*child, childPath, out);
  }
}

// The paths of the red dots the home window shows.
std::vector<std::string> ShownHomeDots() {
  std::vector<std::string> dots;
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  if (home != nullptr) CollectShownDots(*home->gameObject(), "GameMainUI", dots);
  return dots;
}

bool IconDotShown(const char* icon) {
  const engine::Node* node = HomeIcon(icon);
  const engine::Node* dot = node == nullptr ? nullptr : node->FindByName("m_tfRedPoint");
  return dot != nullptr && dot->ActiveInHierarchy();
}

TEST_F(GameTest, ANewRoleListsItsHomeRedDotsAndTheVaultsGoesWithItsFreeTurn) {
  game.Start();
  game.LoginAs("dotted-role", "jade-path", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.WaitForAnswers();
  game.Step(60);
  game.Screenshot("game-new-role-red-dots");
  const std::vector<std::string> dots = ShownHomeDots();
  for (const std::string& dot : dots) std::printf("red dot: %s\n", dot.c_str());

  // The vault offers a free turn: its dot lights, and goes once the turn is spent.
  EXPECT_TRUE(IconDotShown("FUNC_TYPE_338"));
  TapHomeIcon(game, "FUNC_TYPE_338");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<XianJunBaoKuUI>(); }, "the vault");
  game.Step(30);
  const std::string bottom = "XianJunBaoKuUI/m_rectContainer/BottomNode/";
  game.Tap(bottom + "m_toggleJumpAnim");
  game.Tap(bottom + "m_btnPlayOne");
  game.WaitFor([] { return XianJunBaoKuDataMgr::Instance().TotalTurnCnt() == 1; }, "the free turn counted");
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr; }, "the rewards");
  game.Step(90);
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.Step(30);
  game.Tap(bottom + "m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<XianJunBaoKuUI>(); }, "the vault closed");
  game.Step(30);
  EXPECT_FALSE(IconDotShown("FUNC_TYPE_338")) << "the free turn is spent";
  game.Screenshot("game-new-role-red-dots-after");
}

}  // namespace
}  // namespace LumoGame::testing
