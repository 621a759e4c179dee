// The team-boss chapters' team panel: the captain's seat wears the wings of each team push, those he changes to and
// none once he takes them off, while the team stands. The window's buttons alone, as the captain and as a member:
// its own, and none of another mode's.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../../FeatureTables.h"
#include "../../framework/ui/UITestSupport.h"
#include "../../social/teaminvite/SeatLooks.h"
#include "../../windows/WindowTableSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Selectable.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/homeroad/home/level/LevelPageMakeTeamUI.h"
#include "GameLogic/modes/elementteam/ElementTeamDataMgr.h"
#include "GameLogic/modes/teamboss/ExperiencHellDataMgr.h"
#include "GameLogic/modes/teamboss/ExperienceHellUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "TeamBossSamples.h"

namespace LumoGame {
namespace {

class ExperienceHellUITest : public testing::UITest {
 protected:
  ~ExperienceHellUITest() override {
    TeamSys::Instance().OnRoleLogout();
    SelectChapterDataMgr::Instance().OnRoleLogout();
    ExperiencHellDataMgr::Instance().OnRoleLogout();
    ElementTeamDataMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }

  // The buttons the window shows in its own rows (the container's, the bottom row's and the teammate's), by name.
  static std::set<std::string> ShownButtons(ExperienceHellUI& window) {
    std::set<std::string> shown;
    engine::Node* container = window.gameObject()->FindByName("m_rectContainer");
    for (const char* row : {"m_rectContainer", "m_goBottom", "m_goTeammate"}) {
      engine::Node* parent = row == std::string("m_rectContainer") ? container : container->FindByName(row);
      for (size_t i = 0; i < parent->ChildCount(); ++i) {
        const engine::Node* child = parent->Child(i);
        if (child->ActiveInHierarchy() && child->GetComponent<engine::ui::Button>() != nullptr)
          shown.insert(child->Name());
      }
    }
    return shown;
  }
};

// A team push of the player and one other: the player leads it, or the other does.
net::CSNotifyTeamPlayerData TeamOfTwo(bool selfCaptain) {
  if (!selfCaptain) return testing::TeamPushOf(testing::CaptainWearing(0, false), testing::kWarlordsFirst);
  net::CSBattleTeamPlayerEntry self{.IsCaptain = 1, .TeamIndex = 0};
  self.RoleBaseData.RoleID = CurPlayerData()->roleid;
  self.RoleBaseData.RoleName = CurPlayerData()->roleName;
  net::CSBattleTeamPlayerEntry mate{.TeamIndex = 1};
  mate.RoleBaseData.RoleID = 7002;
  mate.RoleBaseData.RoleName = "Mira";
  return {.LevelID = testing::kWarlordsFirst, .TeamPlayerData = {self, mate}};
}

// Alone and as the captain the window offers the fight; a member urges or leaves. Today's element tower is known,
// and its start stays where its own entry is: a tap beside the fight button starts nothing.
TEST_F(ExperienceHellUITest, TheWindowShowsItsOwnButtonsAloneAsTheCaptainAndAsAMember) {
  test::LoadBuiltLevelTables();
  window_table::SampleRole();
  testing::FillTeamBossProgress(2, true);
  ElementTeamDataMgr::Instance().HandleElementTeamData({.TodayTowerID = 1});
  ASSERT_NE(ElementTeamDataMgr::Instance().GetTodayTowerFirstLevel(), 0u);
  ExperienceHellUI::Show(testing::kWarlordsFirst);
  driver.Step(30);
  auto* window = mgr().GetWindow<ExperienceHellUI>();
  ASSERT_NE(window, nullptr);
  const std::set<std::string> leading = {"m_btnClose", "m_btnRight", "m_btnEnter", "m_btnRank", "m_btnRule"};
  const std::set<std::string> following = {"m_btnClose", "m_btnRight", "m_btnRank",
                                           "m_btnRule",  "m_btnUrge",  "m_btnLeave"};
  EXPECT_EQ(ShownButtons(*window), leading) << "alone";

  TeamSys::Instance().OnNotifyTeamPlayerData(TeamOfTwo(true));
  driver.Step(4);
  ASSERT_TRUE(TeamSys::Instance().IsSelfCaptain());
  EXPECT_EQ(ShownButtons(*window), leading) << "the captain";
  LastTip();           // the team's own requests, sent to no session, are refused with a tip
  TapAt({646, 1238});  // the bottom right corner, beside the fight button
  EXPECT_EQ(LastTip(), "") << "a tap beside the fight button sent a request";
  EXPECT_TRUE(mgr().CheckWindowValid<ExperienceHellUI>());

  TeamSys::Instance().OnNotifyTeamPlayerData(TeamOfTwo(false));
  driver.Step(4);
  ASSERT_FALSE(TeamSys::Instance().IsSelfCaptain());
  EXPECT_EQ(ShownButtons(*window), following) << "a member";
}

TEST_F(ExperienceHellUITest, TheCaptainsSeatWearsTheWingsOfTheTeamsLatestPush) {
  test::LoadBuiltLevelTables();
  window_table::SampleRole();
  testing::FillTeamBossProgress(2, true);
  ExperienceHellUI::Show(testing::kWarlordsFirst);
  driver.Step(30);
  auto* window = mgr().GetWindow<ExperienceHellUI>();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->MakeTeamPanel(), nullptr);
  ASSERT_FALSE(window->MakeTeamPanel()->InviteItems().empty());
  const auto step = [this] {
    driver.Step(4);
    ASSERT_TRUE(mgr().CheckWindowValid<ExperienceHellUI>());
  };
  testing::ExpectTheCaptainsSeatToFollowHisWings(*window->MakeTeamPanel(), testing::kWarlordsFirst, step);
  testing::ExpectTheLongestNamesWholeOnTheCaptainsSeat(*window->MakeTeamPanel(), testing::kWarlordsFirst, step);
}

}  // namespace
}  // namespace LumoGame
