// The ShenJi windows over the sample ShenJi: the refit order, the tab kept across selections, the arrows, the
// fetter order and the summon button's cool-down.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"
#include "GameLogic/martial/shenji/ShenJiItems.h"
#include "GameLogic/martial/shenji/ShenJiJiBanUI.h"
#include "GameLogic/martial/shenji/ShenJiMainUI.h"
#include "GameLogic/martial/shenji/ShenJiRefitPage.h"
#include "GameLogic/martial/shenji/SummonBtnItem.h"
#include "ShenJiSamples.h"

namespace LumoGame {
namespace {

std::string TextAt(engine::Node& root, std::string_view path) {
  auto* text = engine::tpl::FindNode(root, path).GetComponent<engine::ui::Text>();
  return text == nullptr ? "<none>" : text->GetText();
}

class ShenJiWindowTest : public testing::UITest {
 protected:
  // The samples go in before the window is requested, so that it opens on them. Showing is
  // asynchronous, so some frames must be stepped before the window is fetched.
  ShenJiMainUI& OpenMain() {
    testing::FillShenJiSamples();
    mgr().ShowWindowAsync<ShenJiMainUI>();
    driver.Step(6);
    ShenJiMainUI* window = mgr().GetWindow<ShenJiMainUI>();
    EXPECT_NE(window, nullptr);
    return *window;
  }
  // The data manager and the current player outlive a single test, so both are emptied here;
  // otherwise the next test would start with this one's ShenJi and role.
  void TearDown() override {
    ShenJiDataMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
};

// The title and its help button end before the first currency's picture, and the diamond's "+" stays on the screen.
TEST_F(ShenJiWindowTest, TheTopBarsCurrenciesStandOnTheScreenBesideTheTitle) {
  ShenJiMainUI& window = OpenMain();
  engine::Node& root = *window.gameObject();
  const auto* title = root.FindByName("m_textTitle")->GetComponent<engine::ui::Text>();
  const engine::Rect help = engine::ui::RectTransform::Of(*root.FindByName("m_btnTips")).WorldRect();
  const engine::Rect bar = engine::ui::RectTransform::Of(*root.FindByName("topBar")).WorldRect();
  // The currencies must start to the right of this edge. The title's drawn text always counts; the
  // help button's right end counts when the button overlaps the bar, and otherwise gives 0 and
  // leaves the title to decide.
  const float left =
      std::max(testing::DrawnSpan(*title).second, testing::RectsOverlap(help, bar) ? help.x + help.w : 0.f);
  EXPECT_EQ(testing::CurrencyPicturesOutOfPlace(*root.FindByName("m_tfCurrency"), left), std::vector<std::string>{});
}

TEST_F(ShenJiWindowTest, RefitsSortTheWornFirstThenTheActivatableThenTheActivated) {
  ShenJiMainUI& window = OpenMain();
  window.PageMgr()->SwichPage(static_cast<int32_t>(ShenJiTabType::Refit));
  driver.Step(4);
  auto* page = window.PageMgr()->GetChildPage<ShenJiRefitPage>();
  ASSERT_NE(page, nullptr);
  // The order is read from the scene's children rather than from the page's item list, so it is
  // the order the player sees. Inactive rows are left out because they are not on the screen.
  engine::Transform& rows = *page->gameObject()->GetTransform().Find("ScrollView/Viewport/m_tfContent");
  std::vector<std::string> order;
  for (size_t i = 0; i < rows.ChildCount(); ++i) {
    engine::Node& row = rows.GetChild(i)->GetNode();
    if (row.ActiveSelf()) order.push_back(TextAt(row, "m_textName"));
  }
  // The Thunder Frame is worn, the storm blueprint is in the bag, the Jade Frame is active and worn by nobody.
  EXPECT_EQ(order, (std::vector<std::string>{"Thunder Frame", "Storm Frame", "Jade Frame"}));
  // Each state has its own button: 101 is worn and can be taken off, 102 is active but unworn and
  // can be fitted, and 103 is absent from the push's refit list, so it still offers activation.
  for (ShenJiRefitItem* item : page->RefitItems()) {
    engine::Node& row = *item->gameObject();
    if (item->RefitId() == 101) {
      EXPECT_EQ(TextAt(row, "Bg/BtnLayout/m_btnRefit/m_textRefit"), "Take off");
    }
    if (item->RefitId() == 102) {
      EXPECT_EQ(TextAt(row, "Bg/BtnLayout/m_btnRefit/m_textRefit"), "Refit");
    }
    if (item->RefitId() == 103) {
      EXPECT_TRUE(engine::tpl::FindNode(row, "Bg/BtnLayout/m_btnActive").ActiveSelf());
    }
  }
  driver.Screenshot("shenji-refit-order");
}

TEST_F(ShenJiWindowTest, AnotherShenJiKeepsTheTabAndALockedNeighbourStopsTheArrow) {
  ShenJiMainUI& window = OpenMain();
  window.PageMgr()->SwichPage(static_cast<int32_t>(ShenJiTabType::Stage));
  driver.Step(2);
  // Index 2 is the third item, ShenJi 3, the last one the sample push owns. That puts a locked
  // neighbour on its right and an owned one on its left for the two arrow steps below.
  window.OnClickItem(window.ShenJiItems()[2]);
  driver.Step(2);
  EXPECT_EQ(window.CurTabType(), static_cast<int32_t>(ShenJiTabType::Stage));
  EXPECT_EQ(window.CurShenJiItem()->ShenJiId(), 3u);
  window.OnClickRightBtn();  // the Cloud Kite is locked
  EXPECT_EQ(window.CurShenJiItem()->ShenJiId(), 3u);
  window.OnClickLeftBtn();
  EXPECT_EQ(window.CurShenJiItem()->ShenJiId(), 2u);
  // Fewer than five ShenJi: the row does not scroll and the arrows hide.
  EXPECT_FALSE(driver.Find(PathOf("ShenJiMainUI", "m_tfLayout/UnitLayout/m_btnLeft")).ActiveSelf());
}

TEST_F(ShenJiWindowTest, TheFetterOrderIsTakeableThenSortIdThenIdEvenAtTheTopLevel) {
  testing::FillShenJiSamples();
  ShenJiDataMgr& data = ShenJiDataMgr::Instance();
  struct Case {
    std::vector<net::CsShenJiRefitEntry> refits;
    uint8_t fetterOneLevel;
    std::vector<uint32_t> order;
  };
  // Sort ids: the storm fetter 1, the first fetter 2, the three frames 3.
  const std::vector<Case> cases{
      {{{.RefitID = 101, .StarLevel = 2}, {.RefitID = 102, .StarLevel = 1}}, 1, {2, 1, 3}},
      {{{.RefitID = 101, .StarLevel = 2}, {.RefitID = 102, .StarLevel = 2}}, 1, {1, 2, 3}},
      {{{.RefitID = 101, .StarLevel = 2}, {.RefitID = 102, .StarLevel = 2}}, 2, {2, 1, 3}},
  };
  for (const Case& c : cases) {
    data.HandelShenJiData({.RefitList = c.refits, .FetterList = {{.FetterID = 1, .Level = c.fetterOneLevel}}});
    // The window is shown again after each push, and its list is read after a few frames, so each
    // case checks the order built from its own data.
    mgr().ShowWindowAsync<ShenJiJiBanUI>();
    driver.Step(4);
    ShenJiJiBanUI* window = mgr().GetWindow<ShenJiJiBanUI>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->YuanFenIDList(), c.order);
  }
}

TEST_F(ShenJiWindowTest, TheSummonButtonCountsDownItsCoolDownAndTakesThePressAfterIt) {
  ShenJiMainUI& window = OpenMain();
  SummonBtnItem* button =
      SummonBtnItem::CreateOn(window, driver.Find(PathOf("ShenJiMainUI", "m_tfLayout/m_tfInfoLayout")));
  ASSERT_NE(button, nullptr);
  engine::Node& root = *button->gameObject();
  EXPECT_EQ(TextAt(root, "m_textSummon"), "Summon");
  button->UpdateShenJiInfo(1, true);  // as the battle's order raises it
  // Taken right after the cool-down is raised, so the differences below measure game time from its
  // beginning. The tolerance of a tenth of a second allows for the length of a frame.
  const float start = GameTime::time;
  EXPECT_EQ(TextAt(root, "m_goCD/m_textCD"), "10");
  EXPECT_EQ(button->Index(), 1);
  // Waiting on the label and then checking the clock ties the two together: the text must turn
  // from 10 to 9 about one second in, not merely at some point.
  driver.WaitFor([&] { return TextAt(root, "m_goCD/m_textCD") == "9"; }, 90, "the next second");
  EXPECT_NEAR(GameTime::time - start, 1.0f, 0.1f);
  driver.WaitFor([&] { return !button->IsCooling(); }, 900, "the end of the cool-down");
  EXPECT_NEAR(GameTime::time - start, 10.0f, 0.1f);
  EXPECT_FALSE(engine::tpl::FindNode(root, "m_goCD").ActiveSelf());
  // The last of the three: the button greys and shows no cool-down.
  button->UpdateShenJiInfo(2, true);
  // The second cool-down has to run out first. If it were still going, a hidden m_goCD after the
  // third call would not show that index 3 starts no cool-down.
  driver.WaitFor([&] { return !button->IsCooling(); }, 900, "the second cool-down");
  button->UpdateShenJiInfo(3, true);
  EXPECT_EQ(button->Index(), 3);
  EXPECT_FALSE(engine::tpl::FindNode(root, "m_goCD").ActiveSelf());
}

}  // namespace
}  // namespace LumoGame
