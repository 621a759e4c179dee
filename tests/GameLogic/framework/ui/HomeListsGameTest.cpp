// The home screen's lists as a player meets them in a window: on each page, every list longer than its view
// follows a mouse drag and the wheel, sent as the window system sends them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../homeroad/road/DesktopInput.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/UiCommon.h"
#include "Engine/window/Screen.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "ListScrollProbe.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kBottom = "GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/";
constexpr const char* kPages = "TopLayout/m_rectInfo/m_scrollPageView/Viewport/m_rectContent/";

struct HomePage {
  const char* button;
  const char* page;
};

// Where the node is drawn, in window pixels (y down).
glm::vec2 DrawnAt(const engine::Node& node) {
  for (engine::ui::Canvas* canvas : engine::ui::Canvas::SortingCanvases()) canvas->Prepare(true);
  const glm::vec2 centre = engine::ui::RectTransform::Of(const_cast<engine::Node&>(node)).WorldRect().Center();
  return {centre.x, static_cast<float>(engine::ui::UiScreen::Size().y) - centre.y};
}

engine::Node* PageNode(const char* page) {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  engine::Transform* found =
      home != nullptr ? home->gameObject()->GetTransform().Find(std::string(kPages) + page) : nullptr;
  return found != nullptr ? &found->GetNode() : nullptr;
}

// Taps the page's bottom button and waits until the page rests in the middle of the window.
void ShowPage(Game& game, const std::string& button, const char* page, float middle) {
  game.Tap(std::string(kBottom) + button);
  game.WaitFor(
      [&] {
        engine::Node* node = PageNode(page);
        return node != nullptr && std::abs(DrawnAt(*node).x - middle) < 1;
      },
      "the page to come to rest");
  game.Step(30);
}

std::vector<std::string> HomeListFaults(Game& game, DesktopInput& mouse, glm::vec2 screen) {
  ListScrollHost host{[&game] { game.Step(); }, &DrawnAt, screen};
  host.drag = [&mouse](glm::vec2 from, glm::vec2 to, int steps) { mouse.Drag(from, to, steps); };
  host.wheel = [&game, &mouse](glm::vec2 at, float notches) {
    mouse.MoveTo(at);
    game.WaitForAnswers();
    mouse.Wheel(at, notches);
  };
  host.settle = [&game] { game.WaitForAnswers(); };
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  if (home == nullptr || home->gameObject() == nullptr) return {"no home window"};
  return ListsThatDoNotScroll(*home->gameObject(), host);
}

void ProbeTheHomePages(Game& game, DesktopInput& mouse, glm::vec2 screen) {
  for (const HomePage& page :
       {HomePage{"m_imgShopBg/m_btnShop", "ShopPage"}, HomePage{"m_imgEquipBg/m_btnEquip", "EquipPage"},
        HomePage{"m_imgChallengeBg/m_btnChallenge", "MainLevelPage"}}) {
    ShowPage(game, page.button, page.page, screen.x / 2);
    EXPECT_GT(LongListCount(*PageNode(page.page), screen, &DrawnAt), 0u) << page.page << " has a long list";
    for (const std::string& fault : HomeListFaults(game, mouse, screen)) ADD_FAILURE() << page.page << ": " << fault;
  }
}

// The veteran's bag is longer than its view. The login waits for its last answers, which open the home's pages: a
// page's button tapped before them is refused as not open yet.
void EnterAsTheVeteran(Game& game) { EnterHomeAsVeteran(game); }

TEST_F(GameTest, TheHomePagesListsFollowAMouseDragAndTheWheel) {
  DesktopInput mouse(game);
  EnterAsTheVeteran(game);
  ProbeTheHomePages(game, mouse, {750, 1334});
}

// Forty notches of the wheel over the role page's middle leave the page where it is: the strip of pages is placed
// by the home window, and the wheel moves only a list under the pointer.
TEST_F(GameTest, TheWheelOverTheRolePageLeavesThePageInPlace) {
  DesktopInput mouse(game);
  EnterAsTheVeteran(game);
  ShowPage(game, "m_imgEquipBg/m_btnEquip", "EquipPage", 375);
  const glm::vec2 middle{375, 667};
  mouse.MoveTo(middle);
  for (int i = 0; i < 40; ++i) mouse.Wheel(middle, -1);
  game.Step(30);
  game.Screenshot("home-role-after-wheel");
  EXPECT_NEAR(DrawnAt(*PageNode("EquipPage")).x, 375, 1) << "the role page stays in view";
}

// A window that the display shrinks, as on a screen lower than the phone's shape.
TEST_F(GameTest, TheHomePagesListsFollowTheMouseInAShrunkWindow) {
  DesktopInput mouse(game);
  EnterAsTheVeteran(game);
  const glm::vec2 shrunk{518, 921};
  engine::Screen::Set(shrunk, 96);
  engine::ui::UiScreen::SetSize(shrunk);
  game.Step(2);
  ProbeTheHomePages(game, mouse, shrunk);
  engine::Screen::Set({750, 1334}, 96);
  engine::ui::UiScreen::SetSize({750, 1334});
}

// A new role's shop: its groups are drawn one under another, as the column lays them.
TEST_F(GameTest, ANewRolesShopDrawsItsGroupsOneUnderAnother) {
  game.Start();
  game.LoginAs("shopper", "short-list", "Loopback", "Mei");
  game.SkipOpeningStoryAndBattle();
  ShowPage(game, "m_imgShopBg/m_btnShop", "ShopPage", 375);
  engine::Transform* view = PageNode("ShopPage")->GetTransform().Find("m_scrollItem");
  ASSERT_NE(view, nullptr);
  auto* scroll = view->GetNode().GetComponent<engine::ui::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  game.Screenshot("home-shop-new-role");
  float above = -1e9f;
  int groups = 0;
  for (const engine::Transform* group : scroll->Content()->GetNode().GetTransform().Children()) {
    if (!group->GetNode().ActiveSelf()) continue;
    ++groups;
    const float y = DrawnAt(group->GetNode()).y;
    EXPECT_GT(y, above + 100) << group->GetNode().Name() << " is drawn over the group above it";
    above = y;
  }
  EXPECT_GE(groups, 3);
}

}  // namespace
}  // namespace LumoGame::testing
