// The co-op team panel: alone its own item sits in seat 0 without the captain mark and only the configured invite
// seat shows; in a team as a member the own item moves to its seat, and as captain it keeps seat 0 with the mark.
// The own seat shows the player's model above the window, on foot without a mount.

#include "GameLogic/homeroad/home/level/LevelPageMakeTeamUI.h"

#include <gtest/gtest.h>

#include "Engine/animation/Animator.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorAnimator.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/uimodel/UIActorModel.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/social/team/TeamSys.h"

namespace LumoGame {
namespace {

// Each test gets a host window built from the template text below, with the team panel made as a
// widget on the window's row node. The tests push team data into TeamSys or change the current
// player, have the panel refresh, then read its state and the node tree. The player, the save
// data, the team and the chosen chapter are process-wide, so the fixture sets up the role before
// the panel exists and its destructor undoes that after each test.
constexpr uint64_t kSelf = 5001;
constexpr uint64_t kFriend = 7002;

// Indentation nests the nodes, and the tests find them by these names. Both invite seats and the
// captain marks start hidden, so one that is active in a test was shown by the panel.
constexpr const char* kTemplates = R"(
template TeamPanelHostUI +Canvas
  m_itemMakeTeam row
    SelfIcon w=170 h=200
      m_teamItem stack
        m_rectSelfModel w=10 h=10
        m_textSelfName "Hero" small
        m_imgSelfCaptain w=10 h=10 hidden +Image
    m_btnInvite_1 w=170 h=200 hidden
      m_teamItem stack
        m_rectInviteModel w=10 h=10 hidden
        m_goAddImage w=10 h=10
        m_textInviteState "Invite" small
        m_textCountDown "" small hidden
        m_goNamePlate hidden
          m_textName "Mate" small
        m_imgFriCaptain w=10 h=10 hidden +Image
        m_tfInviteHead w=10 h=10
    m_btnInvite_2 w=170 h=200 hidden
      m_teamItem stack
        m_rectInviteModel w=10 h=10 hidden
        m_goAddImage w=10 h=10
        m_textInviteState "Invite" small
        m_textCountDown "" small hidden
        m_goNamePlate hidden
          m_textName "Mate" small
        m_imgFriCaptain w=10 h=10 hidden +Image
        m_tfInviteHead w=10 h=10
)";

class TeamPanelHostUI : public UIWindow {
 public:
  // Spelled as the template in kTemplates is named; change both together.
  static constexpr const char* kName = "TeamPanelHostUI";
};

// Fills only the fields these tests need. Seats count from 0 and captain is 1 or 0, so
// Member(kSelf, 0, 1) is the player as a plain member in the second seat.
net::CSBattleTeamPlayerEntry Member(uint64_t roleId, uint8_t captain, int32_t seat) {
  net::CSBattleTeamPlayerEntry entry;
  entry.RoleBaseData.RoleID = roleId;
  entry.IsCaptain = captain;
  entry.TeamIndex = seat;
  return entry;
}

class LevelPageMakeTeamUITest : public testing::UITest {
 protected:
  LevelPageMakeTeamUITest() {
    // The constructor runs for every test, so the templates are registered once under this key.
    AddTemplatesOnce(kTemplates, "LevelPageMakeTeamUITest");
    ClientSaveData::Instance().SetRoleId(kSelf);
    // The player must exist, with the same role id as the save data, before the panel is created
    // below.
    PlayerData& player = CreateCurPlayerData();
    player.roleid = kSelf;
    player.roleName = "Lan Yue";
    player.BodyType = 1;
    auto* host = mgr().ShowWindow<TeamPanelHostUI>();
    panel = host->CreateWidget<LevelPageMakeTeamUI>(&host->Require("m_itemMakeTeam"), true);
    driver.Step(2);
  }
  ~LevelPageMakeTeamUITest() override {
    // A push without members ends the team, so the next test starts alone.
    TeamSys::Instance().OnNotifyTeamPlayerData({});
    SelectChapterDataMgr::Instance().OnRoleLogout();  // the team's level change chose a level
    DropCurPlayerData();
    ClientSaveData::Instance().SetRoleId(std::nullopt);
  }
  // The panel moves the own item between seat nodes, so its parent's name tells the seat:
  // "SelfIcon" for seat 0, "m_btnInvite_1" for seat 1.
  std::string SeatOfSelf() const { return panel->SelfItem()->Parent()->Name(); }
  // Looked up under the own item, so it works in whichever seat the item sits. It reads the mark's
  // own flag, not whether its parents are visible.
  bool CaptainMarkShown() const {
    return panel->SelfItem()->GetTransform().Find("m_imgSelfCaptain")->GetNode().ActiveSelf();
  }

  LevelPageMakeTeamUI* panel = nullptr;
};

TEST_F(LevelPageMakeTeamUITest, AloneTheOwnItemSitsInSeatZeroAndOneInviteSeatShows) {
  EXPECT_EQ(panel->State(), static_cast<int32_t>(TeamUIState::NotWaiting));
  // Counts the own seat and both invite seats, the hidden one included.
  EXPECT_EQ(panel->SeatCount(), 3u);
  EXPECT_EQ(SeatOfSelf(), "SelfIcon");
  EXPECT_FALSE(CaptainMarkShown());
  EXPECT_TRUE(panel->gameObject()->GetTransform().Find("m_btnInvite_1")->GetNode().ActiveSelf());
  EXPECT_FALSE(panel->gameObject()->GetTransform().Find("m_btnInvite_2")->GetNode().ActiveSelf());
}

// Back from a god-tree battle the god tree's chapter type is still chosen when the level page is made again; the own
// seat still names the player, and follows a new name.
TEST_F(LevelPageMakeTeamUITest, TheOwnSeatNamesThePlayerWhicheverChapterTypeIsChosen) {
  SelectChapterDataMgr::Instance().CurChapterType = 8;
  CurPlayerData()->roleName = "Mei Lan";
  // The panel was built with "Lan Yue", so finding "Mei Lan" below shows that the refresh reads
  // the player again.
  panel->RefreshSelfName();
  const auto* name =
      panel->SelfItem()->GetTransform().Find("m_textSelfName")->GetNode().GetComponent<engine::ui::Text>();
  ASSERT_NE(name, nullptr);
  EXPECT_NE(name->GetText().find("Mei Lan"), std::string::npos) << name->GetText();
}

TEST_F(LevelPageMakeTeamUITest, AMemberSitsInItsSeatAndACaptainInSeatZeroWithTheMark) {
  TeamSys::Instance().OnNotifyTeamPlayerData(
      {.LevelID = 1011, .TeamPlayerData = {Member(kSelf, 0, 1), Member(kFriend, 1, 0)}});
  panel->OnTeamInfoChange();
  EXPECT_EQ(panel->State(), static_cast<int32_t>(TeamUIState::haveTeam));
  EXPECT_EQ(SeatOfSelf(), "m_btnInvite_1");
  EXPECT_FALSE(CaptainMarkShown());
  // Swaps seats and captaincy in the same team: the own item has to come back from m_btnInvite_1
  // to SelfIcon, and the mark has to turn on.
  TeamSys::Instance().OnNotifyTeamPlayerData(
      {.LevelID = 1011, .TeamPlayerData = {Member(kSelf, 1, 0), Member(kFriend, 0, 1)}});
  panel->OnTeamInfoChange();
  EXPECT_EQ(SeatOfSelf(), "SelfIcon");
  EXPECT_TRUE(CaptainMarkShown());
}

TEST_F(LevelPageMakeTeamUITest, TheOwnSeatShowsThePlayersModelAboveTheWindowOnFoot) {
  UIActorWidget* model = panel->SelfModel();
  ASSERT_NE(model, nullptr);
  driver.Step(3);
  ASSERT_NE(model->UIActor(), nullptr);
  // Matches the body type 1 that the fixture gave the player.
  EXPECT_EQ(model->UIActor()->Display()->DisplayInfo().GetBodyType(), 1);
  EXPECT_NE(model->GetModelGo(ModelType::MainModelType), nullptr);
  ASSERT_NE(model->SortingGroup(), nullptr);
  // The order is relative to the window's, so the model stays above it wherever the window is in
  // the stack.
  EXPECT_EQ(model->SortingGroup()->SortingOrder(), panel->OwnerWindow()->SortingOrder() + 5);
  engine::Animator* body = model->UIActor()->Animator()->MainAnimator();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->GetBool(AnimatorParamDefine::Mount()));
}

}  // namespace
}  // namespace LumoGame
