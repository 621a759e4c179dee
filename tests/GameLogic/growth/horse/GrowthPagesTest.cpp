// The mount's skill page over the sample mount (stage 2 of the sample tables: four slots of at most six, three
// skills learnt): the learnt rows, the open row and the locked rows with the stage that opens them, what taps on
// them do, the removal's question and an upgrade past the top; the wing's level page at its gates; and the wing's
// skin rows, which keep their places while the page stays shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../framework/player/PlayerTables.h"
#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/events/IHorseUI.h"
#include "GameLogic/framework/events/IWingUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/growth/horse/HorseCfgMgr.h"
#include "GameLogic/growth/horse/HorseMainUI.h"
#include "GameLogic/growth/horse/HorseSkillWindows.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/soul/SoulSys.h"
#include "GameLogic/growth/wing/WingDataMgr.h"
#include "GameLogic/growth/wing/WingMainUI.h"
#include "GameProto/net/Account.h"
#include "GrowthSamples.h"

namespace LumoGame {
namespace {

// The shown names under a node, with their heights on the screen.
void CollectNames(engine::Node& node, std::vector<std::pair<float, std::string>>& rows) {
  if (!node.ActiveSelf()) return;
  if (node.Name() == "m_textName") {
    rows.emplace_back(-engine::ui::RectTransform::Of(node).WorldRect().Min().y,
                      node.GetComponent<engine::ui::Text>()->GetText());
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) CollectNames(*node.Child(i), rows);
}

class GrowthPagesTest : public testing::UITest {
 protected:
  void SetUp() override {
    testing::FillGrowthSamples();
    GameEvent::Get<IHorseUI>()->ShowHorseMainUI(EnumHorseMainUITabType::TYPE_STONE);
    driver.Step(12);
    ASSERT_NE(mgr().GetWindow<HorseMainUI>(), nullptr);
  }
  void TearDown() override { testing::ClearGrowthSamples(); }

  static std::string PagePath(const std::string& node) {
    return PathOf("HorseMainUI", "m_rectContainer/m_rectPageRoot/m_itemStonePage/" + node);
  }
  // The shown rows of the list, in order.
  std::vector<engine::Node*> ShownRows(const char* name) {
    engine::Node& list = driver.Find(PagePath("ScrollRect/Viewport/m_rectItemParent"));
    std::vector<engine::Node*> rows;
    for (size_t i = 0; i < list.ChildCount(); ++i) {
      engine::Node* row = list.Child(i);
      if (row->ActiveSelf() && row->Name() == name) rows.push_back(row);
    }
    return rows;
  }
  static std::string Tip(engine::Node& row) {
    return row.Find("m_textTip")->GetComponent<engine::ui::Text>()->GetText();
  }
  // The wing's skin rows shown, top to bottom, by their names.
  std::vector<std::string> SkinRows() {
    std::vector<std::pair<float, std::string>> rows;
    CollectNames(driver.Find(PathOf("WingMainUI", "m_rectContainer/m_rectPageRoot/m_itemFashionPage")), rows);
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> names;
    for (auto& [y, text] : rows) names.push_back(text);
    return names;
  }
  // Scrolls the list to its end and taps the row where it is drawn.
  void TapRow(engine::Node& row) {
    driver.Find(PagePath("ScrollRect")).GetComponent<engine::ui::ScrollRect>()->SetVerticalNormalizedPosition(0);
    driver.Step(3);
    TapAt(driver.WindowPoint(row));
    driver.Step(6);
  }
};

TEST_F(GrowthPagesTest, ThreeLearntOneOpenAndTwoLockedRowsNamingTheStageOfTheirSlot) {
  ASSERT_EQ(HorseCfgMgr::Instance().MaxLearnSkillNum(), 6);
  EXPECT_EQ(ShownRows("m_itemSkillItem").size(), 3u);
  const std::vector<engine::Node*> free = ShownRows("m_itemNoSkillItem");
  ASSERT_EQ(free.size(), 3u);
  EXPECT_EQ(Tip(*free[0]), "Tap to learn a skill");
  EXPECT_TRUE(free[0]->Find("imgRange/m_goLearnSkill")->ActiveSelf());
  for (size_t i : {1u, 2u}) {
    EXPECT_EQ(Tip(*free[i]), "Opens at stage 3") << "slots 5 and 6 open with the third stage";
    EXPECT_TRUE(free[i]->Find("imgRange/m_goLock")->ActiveSelf());
  }

  // A locked row ignores a tap; the open one offers the books.
  TapRow(*free[2]);
  EXPECT_EQ(mgr().GetWindow<HorseSkillSelectItemUI>(), nullptr);
  TapRow(*free[0]);
  EXPECT_NE(mgr().GetWindow<HorseSkillSelectItemUI>(), nullptr);
}

TEST_F(GrowthPagesTest, RemovingAsksUnderItsTitleAndAnUpgradePastTheTopSaysSo) {
  const std::vector<engine::Node*> learnt = ShownRows("m_itemSkillItem");
  ASSERT_EQ(learnt.size(), 3u);
  // The second row is Wind step (1011), whose upgrade row names no next skill.
  TapAt(driver.WindowPoint(*learnt[1]->Find("m_rectBtnNode/m_btnUpLevel")));
  std::string tip = LastTip();
  std::replace(tip.begin(), tip.end(), '\n', ' ');  // the tip wraps at a space
  EXPECT_EQ(tip, "This skill is at its highest level.");
  EXPECT_EQ(mgr().GetWindow<HorseSkillUpLevelPage>(), nullptr);

  TapAt(driver.WindowPoint(*learnt[0]->Find("m_rectBtnNode/m_btnOff")));
  driver.Step(6);
  ASSERT_NE(mgr().GetWindow<ButtonTipTitleConfirmUI>(), nullptr);
  EXPECT_EQ(driver.Find(PathOf("ButtonTipTitleConfirmUI", "bkg/titleBkg/m_textTitle"))
                .GetComponent<engine::ui::Text>()
                ->GetText(),
            "Remove the skill");
}

// The wing's level page of a role below the stage's role level: a tap says so and sends nothing; at the top
// level the page shows no cost.
TEST_F(GrowthPagesTest, TheWingsLevelUpWaitsForTheRolesLevelAndTheTopShowsNoCost) {
  mgr().CloseWindow<HorseMainUI>();
  CurPlayerData()->UpdateRoleBaseData({.Level = 11, .Gold = 50000}, false);  // stage 2 wants 12
  GameEvent::Get<IWingUI>()->ShowWingMainUI(EnumWingMainUITabType::TYPE_BASE_INFO);
  driver.Step(12);
  const std::string page = "m_rectContainer/m_rectPageRoot/m_itemBasePage/";
  driver.Tap(PathOf("WingMainUI", page + "m_rectBtnLayout/m_btnUpLv"));
  std::string tip = LastTip();
  std::replace(tip.begin(), tip.end(), '\n', ' ');
  EXPECT_EQ(tip, "Raise your own level first.");
  EXPECT_EQ(WingDataMgr::Instance().CurWingLevel(), 12u);
  EXPECT_TRUE(driver.Find(PathOf("WingMainUI", page + "m_goCostNode")).ActiveSelf());

  WingDataMgr::Instance().HandWingData({.Stage = 3, .Level = 30, .FightVal = 900});
  driver.Step(6);
  EXPECT_FALSE(driver.Find(PathOf("WingMainUI", page + "m_goCostNode")).ActiveSelf());
}

void SetWingSkins(std::vector<net::CSFashionEntry> skins) {
  CurPlayerData()->FashionData().UpdateFashionData({.FashionList = std::move(skins)});
  GameEvent::Get<IFashionUI>()->UpdateFashionData();
}

// Activating the second skin sorts it first; the rows stay where they were while the page is shown, so the next tap
// at the same spot is on the same skin, and the window opened again lists the skins sorted.
TEST_F(GrowthPagesTest, AnActivatedWingSkinKeepsItsRowWhileThePageIsShown) {
  mgr().CloseWindow<HorseMainUI>();
  driver.Step(3);
  // A role that holds no wing skin and the items that activate the down wings and the cloud wings: both rows offer
  // "Activate", as on the veteran's page.
  DropCurPlayerData();
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.BodyType = 1, .Level = 30, .Gold = 50000}, false);
  player.UpdateBagItemData(
      net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 6302, 1), lumo::test::Goods(2, 6303, 1)}});
  SetWingSkins({});
  GameEvent::Get<IWingUI>()->ShowWingMainUI(EnumWingMainUITabType::TYPE_FASHION);
  driver.Step(12);
  const std::vector<std::string> before = SkinRows();
  ASSERT_EQ(before, (std::vector<std::string>{"Down wings", "Cloud wings"}));

  SetWingSkins({{.FashionID = 822, .IsWear = 0}});
  driver.Step(6);
  EXPECT_EQ(SkinRows(), before) << "the activated skin keeps its row";

  mgr().CloseWindow<WingMainUI>();
  driver.Step(3);
  GameEvent::Get<IWingUI>()->ShowWingMainUI(EnumWingMainUITabType::TYPE_FASHION);
  driver.Step(12);
  EXPECT_EQ(SkinRows(), (std::vector<std::string>{"Cloud wings", "Down wings"})) << "sorted once opened again";
}

// The skill book compound's result has no button: a tap anywhere, on the dialog or beside it, closes it.
TEST_F(GrowthPagesTest, TheBookCompoundResultClosesOnATapAnywhere) {
  for (const char* at : {"corner", "name"}) {
    SCOPED_TRACE(at);
    GameEvent::Get<IHorseUI>()->ShowComposeResultUI(false, 6223);
    driver.Step(12);
    auto* result = mgr().GetWindow<HorseSkillCompoundResultUI>();
    ASSERT_NE(result, nullptr);
    TapAt(at == std::string_view("corner") ? glm::vec2{20, 20}
                                           : driver.WindowPoint(result->Require("m_textSkillName")));
    driver.Step(10);
    EXPECT_EQ(mgr().GetWindow<HorseSkillCompoundResultUI>(), nullptr);
  }
}

}  // namespace
}  // namespace LumoGame
