// The team-boss chapters' team panel: the captain's seat wears the wings of each team push, those he changes to and
// none once he takes them off, while the team stands.

#include <gtest/gtest.h>

#include "../../FeatureTables.h"
#include "../../framework/ui/UITestSupport.h"
#include "../../social/teaminvite/SeatLooks.h"
#include "../../windows/WindowTableSupport.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/homeroad/home/level/LevelPageMakeTeamUI.h"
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
  }
};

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
