// The mount's skill page over the sample mount (stage 2 of the sample tables: four slots of at most six, three
// skills learnt): the learnt rows, the open row and the locked rows with the stage that opens them, what taps on
// them do, the removal's question and an upgrade past the top; and the wing's level page at its gates.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IHorseUI.h"
#include "GameLogic/framework/events/IWingUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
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

class GrowthPagesTest : public testing::UITest {
 protected:
  void SetUp() override {
    testing::FillGrowthSamples();
    GameEvent::Get<IHorseUI>()->ShowHorseMainUI(EnumHorseMainUITabType::TYPE_STONE);
    driver.Step(12);
    ASSERT_NE(mgr().GetWindow<HorseMainUI>(), nullptr);
  }
  void TearDown() override {
    HorseSys::Instance().OnRoleLogout();
    SoulSys::Instance().OnRoleLogout();
    WingDataMgr::Instance().OnRoleLogout();
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }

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

}  // namespace
}  // namespace LumoGame
