// The invitations window once its last invitation is refused: it stays open and says that none is left.

#include <gtest/gtest.h>

#include "../../framework/ui/UITestSupport.h"
#include "../../modes/teamboss/TeamBossSamples.h"
#include "Engine/scene/Node.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/social/team/TeamInviteInfoUI.h"
#include "GameLogic/social/team/TeamSys.h"

namespace LumoGame {
namespace {

// Drives one open window from one listed invitation to none and back to one, checking the same
// text node at each stage. The fixture supplies a current player and empties TeamSys before and
// after each test, because both outlive the fixture object and would carry over.
class TeamInviteInfoWindowTest : public testing::UITest {
 protected:
  TeamInviteInfoWindowTest() {
    CreateCurPlayerData().roleid = 5001;
    TeamSys::Instance().ClearData();
  }
  ~TeamInviteInfoWindowTest() override {
    TeamSys::Instance().ClearData();
    DropCurPlayerData();
  }
};

TEST_F(TeamInviteInfoWindowTest, RefusingTheLastInvitationLeavesALineThatNoneIsLeft) {
  // Added before the window opens, so the list holds exactly one row and refusing it empties the
  // list.
  testing::AddInvite(900001, "Jade Lotus", testing::kWarlordsFirst);
  auto* window = Open<TeamInviteInfoUI>();
  ASSERT_NE(window, nullptr);
  const engine::Node* none = window->gameObject()->FindByName("m_textNoInvite");
  ASSERT_NE(none, nullptr);
  ASSERT_EQ(window->Items().size(), 1u);
  EXPECT_FALSE(none->ActiveSelf()) << "an invitation is listed";

  TapAt(driver.WindowPoint(*window->Items().front()->gameObject()->FindByName("m_btnRefuse")));
  driver.Step(3);
  ASSERT_TRUE(UISys::Mgr().CheckWindowValid<TeamInviteInfoUI>()) << "a refusal leaves the window open";
  EXPECT_TRUE(TeamSys::Instance().GetAllInviteList().empty());
  EXPECT_TRUE(none->ActiveSelf()) << "no invitation left";
  driver.Screenshot("team-invite-none");

  // The window is not reopened here: the line must hide again on the window still showing, within
  // three frames.
  testing::AddInvite(900002, "Iron Crane", testing::kWarlordsFirst);
  driver.Step(3);
  EXPECT_FALSE(none->ActiveSelf()) << "a new invitation";
}

}  // namespace
}  // namespace LumoGame
