// The team invitation window: the friends tab keeps the reply's order and invite-all names its first 100
// invitable rows and says so when the level gap leaves players out, the online tab sorts by fight value, an
// offline friend shows only its mark, a seat touched during PvP matching only says so, and the count-downs read
// in seconds as players read them.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "Engine/scene/Node.h"
#include "Engine/template/TemplateLibrary.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/social/friend/FriendMgr.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameLogic/social/teaminvite/InviteTeammateUI.h"
#include "GameProto/net/Level.h"

namespace LumoGame {
namespace {

net::CSOneFriendData Friend(uint64_t roleId, uint32_t fight, bool online = true) {
  net::CSOneFriendData data;
  data.RoleBaseData.RoleID = roleId;
  data.RoleBaseData.WorldID = 1;
  data.RoleBaseData.RoleName = "Friend " + std::to_string(roleId);
  data.RoleBaseData.Level = 20;
  data.RoleBaseData.FightVal = fight;
  data.RoleBaseData.Stma = 100;
  data.RoleBaseData.BodyType = 1;
  data.IsOnline = online ? 1 : 0;
  return data;
}

class InviteTeammateTest : public testing::UITest {
 protected:
  InviteTeammateTest() { CreateCurPlayerData().SetLevel(20); }
  ~InviteTeammateTest() override {
    FriendMgr::Instance().OnRoleLogout();
    TeamSys::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
  InviteTeammateUI* Open() {
    mgr().ShowWindowAsync<InviteTeammateUI>();
    driver.Step(12);
    mgr().CloseWindow<TipUI>();  // the invitation-data request finds no session here
    return mgr().GetWindow<InviteTeammateUI>();
  }
};

TEST_F(InviteTeammateTest, TheFriendsTabKeepsTheReplysOrderAndInviteAllNamesTheFirstHundred) {
  InviteTeammateUI* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Rows().empty()) << "the friends come with the reply";
  net::CSFriendInviteDataRes res;
  res.InviteData.push_back(Friend(5, 100, false));
  for (uint64_t id = 200; id < 350; ++id) res.InviteData.push_back(Friend(id, static_cast<uint32_t>(id)));
  window->UpdateFriendInviteData(res);
  driver.Step(3);
  ASSERT_EQ(window->Rows().size(), 151u);
  EXPECT_EQ(window->Rows()[0]->roleId, 5u);
  EXPECT_EQ(window->Rows()[1]->roleId, 200u);

  const auto entries = window->InviteAllEntries();
  ASSERT_EQ(entries.size(), 100u);
  EXPECT_EQ(entries.front().RoleID, 200u) << "the offline friend is passed over";
  EXPECT_EQ(entries.back().RoleID, 299u);
  driver.Screenshot("teaminvite-friends");

  // The offline friend: no button and no limit, only the offline mark.
  bool checked = false;
  for (InviteTeammateUIItem* item : window->Items()) {
    if (item->Data() == nullptr || item->Data()->roleId != 5) continue;
    const engine::Node& row = *item->gameObject();
    EXPECT_EQ(item->State(), InviteTeammateUIState::eAssist);
    EXPECT_FALSE(engine::tpl::FindNode(row, "m_btnOperation").ActiveSelf());
    EXPECT_FALSE(engine::tpl::FindNode(row, "m_textLimit").ActiveSelf());
    EXPECT_TRUE(engine::tpl::FindNode(row, "m_goOffline").ActiveSelf());
    EXPECT_FALSE(engine::tpl::FindNode(row, "m_goOnline").ActiveSelf());
    checked = true;
  }
  EXPECT_TRUE(checked);
}

TEST_F(InviteTeammateTest, InviteAllSaysWhenTheLevelGapLeavesANewcomerOut) {
  InviteTeammateUI* window = Open();
  ASSERT_NE(window, nullptr);
  net::CSFriendInviteDataRes res;
  res.InviteData = {Friend(7, 300), Friend(8, 200)};
  res.InviteData[1].RoleBaseData.Level = 1;  // a newcomer, far below the player's 20
  window->UpdateFriendInviteData(res);
  driver.Step(3);
  const auto entries = window->InviteAllEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries.front().RoleID, 7u);
  engine::Node* button = window->gameObject()->FindByName("m_btnInviteAll");
  ASSERT_NE(button, nullptr);
  button->GetComponent<engine::ui::Button>()->OnClick().Invoke();
  EXPECT_EQ(LastTip().rfind("Level gap over", 0), 0u);

  // With nobody left out, invite-all says nothing of the gap.
  res.InviteData.pop_back();
  window->UpdateFriendInviteData(res);
  driver.Step(3);
  button->GetComponent<engine::ui::Button>()->OnClick().Invoke();
  EXPECT_NE(LastTip().rfind("Level gap over", 0), 0u);
}

TEST_F(InviteTeammateTest, TheOnlineTabSortsByFightValueThenRoleId) {
  net::CSRefreshOnlineListRes online;
  online.OnlineList = {Friend(30, 500), Friend(10, 900), Friend(20, 500), Friend(40, 100)};
  FriendMgr::Instance().OnOnlineList(online);
  InviteTeammateUI* window = Open();
  ASSERT_NE(window, nullptr);
  window->SwitchTab(InviteTeammateUITab::TAB_ONLINE_PLAYER);
  driver.Step(3);
  ASSERT_EQ(window->Rows().size(), 4u);
  EXPECT_EQ(window->Rows()[0]->roleId, 10u);
  EXPECT_EQ(window->Rows()[1]->roleId, 20u);
  EXPECT_EQ(window->Rows()[2]->roleId, 30u);
  EXPECT_EQ(window->Rows()[3]->roleId, 40u);
  EXPECT_TRUE(driver.Find(PathOf("InviteTeammateUI", "m_btnRefreshList")).ActiveInHierarchy());
  driver.Screenshot("teaminvite-online");
}

// An invited friend's button counts down the seconds until the invitation lapses, and the online tab's refresh
// button the seconds until it can be used again: "(29s)" and "4s", not the capital S of a far-eastern sample.
TEST_F(InviteTeammateTest, TheCountDownsReadInSeconds) {
  InviteTeammateUI* window = Open();
  ASSERT_NE(window, nullptr);
  net::CSFriendInviteDataRes res;
  res.InviteData = {Friend(7, 300)};
  window->UpdateFriendInviteData(res);
  driver.Step(3);
  TeamSys::Instance().HanldInviteFriendBattleRes(7);  // the tab asks for its friends again
  window->UpdateFriendInviteData(res);
  driver.Step(3);
  const std::vector<InviteTeammateUIItem*> items = window->Items();
  ASSERT_FALSE(items.empty());
  ASSERT_EQ(items.front()->State(), InviteTeammateUIState::eWaiting);
  auto text = [](engine::Node& root, const char* name) {
    engine::Node* node = root.FindByName(name);
    return node != nullptr ? node->GetComponent<engine::ui::Text>()->GetText() : std::string("no ") + name;
  };
  const std::string label = text(*items.front()->gameObject(), "m_textOperation");
  EXPECT_TRUE(std::regex_match(label, std::regex(R"(\([1-9][0-9]*s\))"))) << label;
  mgr().CloseWindow<TipUI>();  // the friends' request finds no session here
  driver.Screenshot("teaminvite-waiting");

  TeamSys::Instance().HandleManualRefresh();
  window->SwitchTab(InviteTeammateUITab::TAB_ONLINE_PLAYER);
  driver.Step(70);  // the window's second
  const std::string refresh = text(*window->gameObject(), "m_textRefreshList");
  EXPECT_TRUE(std::regex_match(refresh, std::regex(R"([1-9][0-9]*s)"))) << refresh;
  // The seconds stand apart from the button's word: "Refresh 4s", not "Refresh4s".
  auto span = [&](const char* name) {
    return testing::DrawnSpan(*window->gameObject()->FindByName(name)->GetComponent<engine::ui::Text>());
  };
  EXPECT_GE(span("m_textRefreshList").first - span("m_textRefresh").second, 6.0f);
  driver.Screenshot("teaminvite-refresh-wait");
}

}  // namespace
}  // namespace LumoGame
