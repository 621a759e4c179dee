// The martial-arts page and its windows against the sample martial-art tables (the technique 101 raised with
// gold, 100/200/400 a level; the move 102 learnt from five robe fragments; the collection entry 103 of both): the
// tabs and their features, the move slots' red points, a gold level-up short of gold, a not-learnt art's icon, the
// move-use window's label and the detail window's levels.

#include <gtest/gtest.h>

#include <algorithm>

#include "../../framework/player/PlayerTables.h"
#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/events/IWuXueUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/martial/martialarts/DianCangItem.h"
#include "GameLogic/martial/martialarts/WuXueInfo.h"
#include "GameLogic/martial/martialarts/WuXueItem.h"
#include "GameLogic/martial/martialarts/WuXuePage.h"
#include "GameLogic/martial/martialarts/WuXueWindows.h"
#include "GameLogic/martial/martialarts/widgets/WuXueEquipItem.h"
#include "GameLogic/martial/martialarts/widgets/WuXueTapItem.h"
#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

using Kind = ResDef::WuXueConfigType;

// A bare window whose only job is to carry the page, which is a widget and needs a window to own
// it. The page pointer stays null until the window binds its members.
class WuXuePageHostUI : public UIWindow {
 public:
  // The same name stands in the template and at the head of the tap paths, so the three must
  // change together.
  static constexpr const char* kName = "WuXuePageHostUI";
  WuXuePage* page = nullptr;

 protected:
  void BindMemberProperty() override { page = CreateWidgetByType<WuXuePage>(transform(), true); }
};

// Each test starts with a fresh role of level 12 with 1000 gold and no arts. A test first calls
// Open and Arts to set features and arts, then OpenPage, and may push arts again while the page is
// up.
class WuXuePageTest : public testing::UITest {
 protected:
  void SetUp() override {
    AddTemplatesOnce("template WuXuePageHostUI +Canvas\n", "WuXuePageHost");
    PlayerData& player = CreateCurPlayerData();
    player.UpdateRoleBaseData({.Level = 12, .Gold = 1000}, false);
  }
  void TearDown() override {
    // The feature manager is a singleton, so features opened by one test would still be open in
    // the next without this.
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
  // Plays a full push from the server: the arts and slots go into the role's data first, and only
  // then is the UI told, so that an open page rereads data that is already new. Before a page is
  // open there may be no listener, hence the check on the event interface.
  static void Arts(std::vector<net::CSWuXueEntry> arts, std::vector<net::CSWuXuePosEntry> slots = {}) {
    net::CSNotifyWuXueData data;
    data.IsTotal = 1;
    data.WuXueList = std::move(arts);
    data.WuXuePosData = net::CSWuXuePosData{.WuXuePosList = std::move(slots)};
    CurPlayerData()->WuXueData().UpdateWuXueData(data);
    if (auto* ui = GameEvent::Get<IWuXueUI>()) ui->UpdateWuXueData();
  }
  static void Open(std::vector<uint32_t> features) {
    FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = std::move(features)});
  }
  // The window opens asynchronously, so a few frames are stepped before it is looked up. Null
  // means that it did not come up; tests assert on the result before they use it.
  WuXuePage* OpenPage() {
    mgr().ShowWindowAsync<WuXuePageHostUI>();
    driver.Step(6);
    auto* host = mgr().GetWindow<WuXuePageHostUI>();
    return host == nullptr ? nullptr : host->page;
  }
  // Looks a tab up by its type and not by its index, because the order on the page is the page's
  // own choice. It returns null for a type without a tab; Press dereferences the result, so it
  // takes only types that the page shows.
  WuXueTapItem* Tap(WuXuePage& page, Kind kind) {
    for (WuXueTapItem* tap : page.Taps()) {
      if (tap->GeType() == kind) return tap;
    }
    return nullptr;
  }
  // Taps the tab through the input path, so the page's own check for a closed feature runs. Tests
  // that are not about that check call ShowChooseWuXueType directly.
  void Press(WuXuePage& page, Kind kind) {
    driver.Tap(PathOf("WuXuePageHostUI", "WuXuePage/m_hlayTap/" + Tap(page, kind)->gameObject()->Name()));
    driver.Step(2);
  }
};

TEST_F(WuXuePageTest, ANewPageShowsTheTechniquesAndAClosedMoveTabOnlyTipsItsFeature) {
  // The move is learnt here, so only the closed feature can keep its tab from being chosen.
  Arts({{.WuXueID = 101, .WuXueLevel = 2}, {.WuXueID = 102, .WuXueLevel = 1}});
  WuXuePage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Taps().size(), 4u);
  EXPECT_EQ(page->Taps()[0]->GeType(), Kind::GongFa);
  EXPECT_EQ(page->Taps()[1]->GeType(), Kind::JueXue);
  EXPECT_EQ(page->Taps()[2]->GeType(), Kind::ZhaoShi);
  EXPECT_EQ(page->CurType(), Kind::GongFa);
  ASSERT_FALSE(page->Items().empty());
  EXPECT_EQ(page->Items()[0]->Info()->WuXueID(), 101u);
  Press(*page, Kind::ZhaoShi);
  EXPECT_EQ(page->CurType(), Kind::GongFa) << "feature 311 is closed";
}

TEST_F(WuXuePageTest, OneLearntMoveLightsBothSlotsUntilItIsInstalledLeft) {
  Open({311});
  Arts({{.WuXueID = 101, .WuXueLevel = 2}, {.WuXueID = 102, .WuXueLevel = 1}});
  WuXuePage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  page->ShowChooseWuXueType(Kind::ZhaoShi);
  // With one learnt move and both slots empty, the move could go into either slot, so both light
  // up.
  EXPECT_TRUE(page->SelectRed(true));
  EXPECT_TRUE(page->SelectRed(false));

  GameEvent::Get<IWuXueUI>()->ShowWuXueZhaoShiUseUI(net::WuXueInstallPos::WUXUE_INSTALL_POS_LEFT);
  driver.Step(6);
  auto* use = mgr().GetWindow<WuXueZhaoShiUseUI>();
  ASSERT_NE(use, nullptr);
  // Only the move 102 is offered; the technique 101 is learnt too but is of another type.
  ASSERT_EQ(use->Items().size(), 1u);
  EXPECT_EQ(use->ButtonText(), "Wear") << "an empty slot";
  use->Close();
  driver.Step(2);

  // Pos 1 is the left slot. Pushing the same arts with the slot filled changes nothing but the
  // installation, so the red points below can only go out because of it.
  Arts({{.WuXueID = 101, .WuXueLevel = 2}, {.WuXueID = 102, .WuXueLevel = 1}}, {{.Pos = 1, .WuXueID = 102}});
  driver.Step(1);
  EXPECT_FALSE(page->SelectRed(true)) << "the left slot holds the move";
  EXPECT_FALSE(page->SelectRed(false)) << "no move is left for the right slot";
  // The window is opened again for the same slot: it now holds the listed move, so the same button
  // offers to take it off.
  GameEvent::Get<IWuXueUI>()->ShowWuXueZhaoShiUseUI(net::WuXueInstallPos::WUXUE_INSTALL_POS_LEFT);
  driver.Step(6);
  EXPECT_EQ(mgr().GetWindow<WuXueZhaoShiUseUI>()->ButtonText(), "Take off");
}

TEST_F(WuXuePageTest, AGoldLevelUpShortOfGoldShowsTheCostInRedAndSendsNothing) {
  // Replaces the 1000 gold of the set-up. Rising from level 2 costs 200, so 150 is short by 50,
  // while the role level stays at 12 and is not what stops it.
  CurPlayerData()->UpdateRoleBaseData({.Level = 12, .Gold = 150}, false);
  Arts({{.WuXueID = 101, .WuXueLevel = 2}});
  WuXuePage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(page->Items().empty());
  WuXueItem& row = *page->Items()[0];
  // The cost is coloured by markup inside the string, so the check compares the tags along with
  // the number.
  EXPECT_EQ(row.Require("m_textCost").GetComponent<engine::ui::Text>()->GetText(), "<color=#FF0000>200</color>");
  row.OnClickLevelUpBtn();
  // The row waits only after a request has gone out, so not waiting shows that the click stopped
  // at the gold check.
  EXPECT_FALSE(row.WaitingLevelUp());
}

TEST_F(WuXuePageTest, ANotLearntArtsIconTipsInsteadOfOpeningItsDetail) {
  Open({311});
  // The move 102 is left out of the push, yet the page still lists it as a row that is not active.
  Arts({{.WuXueID = 101, .WuXueLevel = 2}});
  WuXuePage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  page->ShowChooseWuXueType(Kind::ZhaoShi);
  // Moves are listed apart from techniques: their rows come from JueJiItems, not from Items.
  ASSERT_FALSE(page->JueJiItems().empty());
  WuXueItem& row = *page->JueJiItems()[0];
  ASSERT_FALSE(row.Info()->IsActive());
  EXPECT_TRUE(row.EquipItem()->Require("m_imgZhaoShiIconLock").ActiveSelf());
  // Calls the icon's handler directly; for an art that is not active it ends in a tip, and no
  // detail window is created.
  row.ShowWuXueDetailUI();
  std::string tip = LastTip();
  // The tip may be broken over lines to fit its box, so breaks become spaces and the check does
  // not depend on where they fall.
  std::replace(tip.begin(), tip.end(), '\n', ' ');
  EXPECT_EQ(tip, "You have not learnt that art yet.");
  EXPECT_EQ(mgr().GetWindow<WuXueDetailUI>(), nullptr);
}

TEST_F(WuXuePageTest, ACollectionEntryWaitsForItsArtsAndTheDetailShowsBothLevels) {
  Open({311, 321});
  // The sample entry is listed once it is held; its collect list still lacks the move.
  Arts({{.WuXueID = 101, .WuXueLevel = 2}, {.WuXueID = 103, .WuXueLevel = 1}});
  WuXuePage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  page->ShowChooseWuXueType(Kind::DianCang);
  ASSERT_EQ(page->DianCangItems().size(), 1u);
  DianCangItem& entry = *page->DianCangItems()[0];
  EXPECT_FALSE(entry.CanActive());
  // Two items for five configured ids, since the empty ones get no item: the first stands for 101,
  // which is held, the second for 102, which is not.
  ASSERT_EQ(entry.SkillItems().size(), 2u);
  EXPECT_TRUE(entry.SkillItems()[0]->LevelShown());
  EXPECT_FALSE(entry.SkillItems()[1]->LevelShown());
  // The handler checks the collect list itself and does not rely on the button being hidden or
  // disabled.
  entry.OnClickActiveBtn();
  EXPECT_FALSE(entry.WaitingActive()) << "nothing is sent while an art is missing";
  // The entry's name and description stand beside its picture, not over it.
  for (engine::ui::Canvas* canvas : engine::ui::Canvas::SortingCanvases()) canvas->Prepare(true);
  auto rectOf = [&entry](const char* name) {
    return engine::ui::RectTransform::Of(*entry.gameObject()->FindByName(name)).WorldRect();
  };
  for (const char* text : {"m_textName", "m_textDesc"}) {
    EXPECT_FALSE(testing::RectsOverlap(rectOf(text), rectOf("m_btnZhaoshi"))) << text;
  }

  // The id alone selects the art here; the info passed with it is a default one. The window still
  // shows the role's own level 2 of 101, whose effect is 60, beside 90 for level 3.
  GameEvent::Get<IWuXueUI>()->ShowWuXueDetailUI(101, WuXueInfo{});
  driver.Step(6);
  auto* detail = mgr().GetWindow<WuXueDetailUI>();
  ASSERT_NE(detail, nullptr);
  // Level 3 is the highest level of 101, so at level 2 there is still one to show; at level 3
  // there would be no next row.
  EXPECT_TRUE(detail->NextShown());
  EXPECT_NE(detail->CurEffect().find("60"), std::string::npos) << detail->CurEffect();
  EXPECT_NE(detail->NextEffect().find("90"), std::string::npos) << detail->NextEffect();
}

// A technique not learnt yet offers "Learn" and says where it is taught: its name, the button and the source stand
// apart, and the source's lines end inside the row.
TEST_F(WuXuePageTest, ANotLearntTechniquesNameLearnButtonAndSourceStandApartInsideItsRow) {
  // An empty full push: the role holds nothing, and the page still lists the technique from the
  // config tables.
  Arts({});
  WuXuePage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(page->Items().empty());
  WuXueItem& row = *page->Items()[0];
  ASSERT_FALSE(row.Info()->IsActive());
  driver.Step(2);
  driver.Screenshot("martialarts-page-not-learnt");
  // Rects are read only after the canvases have been prepared, so that they belong to the texts
  // and buttons now shown and not to an earlier layout.
  for (engine::ui::Canvas* canvas : engine::ui::Canvas::SortingCanvases()) canvas->Prepare(true);
  auto rectOf = [&row](const char* name) {
    return engine::ui::RectTransform::Of(*row.gameObject()->FindByName(name)).WorldRect();
  };
  auto textOf = [&row](const char* name) {
    return row.gameObject()->FindByName(name)->GetComponent<engine::ui::Text>();
  };
  const engine::Rect rowRect = engine::ui::RectTransform::Of(*row.gameObject()).WorldRect();
  const engine::Rect learn = rectOf("m_btnActive");
  const engine::ui::Text* from = textOf("m_textFrom");
  ASSERT_TRUE(row.Require("m_btnActive").ActiveSelf());
  ASSERT_TRUE(from->GetNode().ActiveSelf());
  EXPECT_EQ(from->GetText(), "Taught by the sect.");
  // Measures the glyphs as drawn and not the text's box, because a box may be wider than its name
  // and reach under the button without any letter touching it.
  const auto [nameLeft, nameRight] = testing::DrawnSpan(*textOf("m_textProName"));
  EXPECT_LT(nameRight, learn.x) << "the name ends before the button";
  EXPECT_TRUE(testing::TextFitsItsRect(*from)) << "the source in its box";
  const engine::Rect fromRect = rectOf("m_textFrom");
  // Compares right edges: for a row that ends at 640, the source's box must end at 624 or before.
  EXPECT_GE(rowRect.x + rowRect.w - (fromRect.x + fromRect.w), 16.0f) << "a margin at the row's edge";
  EXPECT_FALSE(testing::RectsOverlap(fromRect, learn)) << "the source under the button";
}

}  // namespace
}  // namespace LumoGame
