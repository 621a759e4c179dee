// The team-boss chapters' team panel: the captain's seat wears the wings of each team push, those he changes to and
// none once he takes them off, while the team stands.

#include <gtest/gtest.h>

#include <tuple>

#include "../../FeatureTables.h"
#include "../../framework/ui/UITestSupport.h"
#include "../../windows/WindowTableSupport.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/framework/uimodel/UIActorModel.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/homeroad/home/level/LevelPageMakeTeamUI.h"
#include "GameLogic/modes/teamboss/ExperienceHellUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameLogic/social/teaminvite/InvitePlayerItem.h"
#include "GameProto/net/Level.h"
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
  constexpr uint32_t kDownWings = 821, kCloudWings = 822;
  const std::tuple<uint32_t, uint8_t, uint32_t> pushes[] = {
      {kDownWings, 1, kDownWings}, {kCloudWings, 1, kCloudWings}, {kCloudWings, 0, 0}};
  for (const auto& [wing, worn, shownWing] : pushes) {
    net::CSBattleTeamPlayerEntry captain{.IsWearWing = worn, .IsCaptain = 1, .TeamIndex = 0};
    captain.RoleBaseData.RoleID = 7001;
    captain.RoleBaseData.RoleName = "Iron Willow";
    captain.RoleBaseData.WingID = wing;
    TeamSys::Instance().OnNotifyTeamPlayerData({.LevelID = testing::kWarlordsFirst, .TeamPlayerData = {captain}});
    driver.Step(4);
    ASSERT_TRUE(mgr().CheckWindowValid<ExperienceHellUI>());
    const UIActorWidget* model = window->MakeTeamPanel()->InviteItems()[0]->InviteModel();
    ASSERT_TRUE(model != nullptr && model->UIActor() != nullptr && model->UIActor()->Display() != nullptr);
    EXPECT_EQ(model->UIActor()->Display()->DisplayInfo().Source().m_wingID, shownWing) << wing;
  }
}

}  // namespace
}  // namespace LumoGame
