// Friends over loopback as the veteran meets them, by taps: the home friend button opens the friend window on the
// sample friends, the waiting stamina is collected and an application accepted. A brand-new role finds the button too.
// The add-friend window shows what the server last said: a player's level as it stands when the window opens, and
// the count of a friendship that comes while it is open.

#include <gtest/gtest.h>

#include <optional>

#include "Engine/ui/Text.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/friend/AddFriendUI.h"
#include "GameLogic/social/friend/ContactsData.h"
#include "GameLogic/social/friend/FriendMgr.h"
#include "GameLogic/social/friend/FriendNetMsgMgr.h"
#include "GameLogic/social/friend/FriendUI.h"
#include "GameLogic/social/playerinfo/PlayerDetailUI.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

constexpr uint64_t kCloudWalker = 900003;
constexpr uint32_t kVeteransUin = 10001;
constexpr int32_t kWorld = 1;

bool AddFriendsShows(const std::string& text) {
  auto* window = UISys::Mgr().GetWindow<AddFriendUI>();
  if (window == nullptr) return false;
  for (const auto* label : window->gameObject()->GetComponentsInChildren<engine::ui::Text>(false)) {
    if (label->GetText() == text) return true;
  }
  return false;
}

uint32_t RecommendedLevel(uint64_t roleId) {
  for (const auto& contact : FriendMgr::Instance().GetFindData()) {
    if (contact->roleId == roleId) return contact->level;
  }
  return 0;
}

TEST_F(GameTest, TheVeteranCollectsStaminaAndAcceptsAFriendByTaps) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return DataCenterSys::Instance().IsActLoginOver(); }, "the end of loading");
  FriendMgr& friends = FriendMgr::Instance();
  game.WaitFor([&] { return friends.GetFriendCnt() == 2; }, "the friend list");

  game.Step(30);
  game.Screenshot("friend-game-home");
  game.TapText("Friends");  // the home friend button
  game.WaitFor([] { return UISys::Mgr().GetWindow<FriendUI>() != nullptr; }, "the friend window");
  game.WaitForText("FriendUI/m_goMyFriend/friendCnt/m_textFriendCnt", "Friends: 2/100");
  game.Step(10);
  game.Screenshot("friend-game-mine");

  const uint32_t stamina = CurPlayerData()->Stma;
  game.TapText("Stamina");
  game.TapText("X15");  // 3 gifts of 5 from Jade Sparrow
  game.WaitFor([] { return TipShows("Stamina collected."); }, "the collect tip");
  game.WaitFor([&] { return friends.GetFriendData(FriendUITabType::GetTili).empty(); }, "the stamina list emptied");
  game.WaitFor([&] { return CurPlayerData()->Stma == stamina + 15; }, "the stamina paid");
  EXPECT_EQ(friends.todayGetLitiVal, 3u);

  game.TapText("Requests");
  game.WaitFor([&] { return !friends.GetFriendData(FriendUITabType::ApplyList).empty(); }, "the applications");
  // The sample player who applied is nobody at a client: named as a sample, and away.
  const ContactsData& applicant = *friends.GetFriendData(FriendUITabType::ApplyList).front();
  EXPECT_EQ(applicant.roleName, "Cloud Walker (sample)");
  EXPECT_FALSE(applicant.isOnline);
  // At the first frame the tab shows, the row's long name already fits its place.
  game.Screenshot("friend-game-requests");
  game.TapText("Accept");
  game.WaitFor([&] { return friends.IsFriend(kCloudWalker); }, "the new friend");
  EXPECT_TRUE(friends.GetFriendData(FriendUITabType::ApplyList).empty());

  // The shade covers the screen round the dialog, and a tap on it closes the window.
  game.TapNearTheBottomOf("FriendUI");
  game.WaitFor([] { return UISys::Mgr().GetWindow<FriendUI>() == nullptr; },
               "the friend window to close on a tap outside");
}

// Pine Runner was level 3 when the veteran logged in and is 16 when he opens "Add friends": the row says 16. A
// friendship that comes while the window is open (as an acceptance does, by the server's push of the list) counts.
TEST_F(GameTest, AddFriendsShowsTheLevelsAndTheFriendCountThatTheServerLastSaid) {
  game.Start();
  devserver::AccountStore& accounts = game.Server().Accounts();
  const uint32_t uin = accounts.Authenticate("pine", "pine-runner")->uin;
  std::optional<devserver::StoredRole> pine = accounts.CreateRole(uin, kWorld, "Pine Runner", 1);
  ASSERT_TRUE(pine.has_value());
  pine->level = 3;
  accounts.UpdateRole(uin, *pine);
  LoginVeteranByTaps(game);
  game.WaitForServer([&] { return RecommendedLevel(pine->roleId) == 3; }, "the login's recommendations");

  pine->level = 16;
  accounts.UpdateRole(uin, *pine);
  game.TapText("Friends");  // the home friend button
  game.WaitFor([] { return UISys::Mgr().GetWindow<FriendUI>() != nullptr; }, "the friend window");
  game.TapText("Add friend");
  game.WaitFor([] { return UISys::Mgr().GetWindow<AddFriendUI>() != nullptr; }, "the add-friend window");
  game.WaitForServer([] { return AddFriendsShows("Lv.16"); }, "Pine Runner's level as it stands");
  EXPECT_FALSE(AddFriendsShows("Lv.3"));
  EXPECT_TRUE(AddFriendsShows("Friends: 2/100"));

  std::optional<devserver::StoredRole> veteran = accounts.RoleOf(kVeteransUin, kWorld);
  ASSERT_TRUE(veteran.has_value());
  veteran->friends.friends.push_back(pine->roleId);
  accounts.UpdateRole(kVeteransUin, *veteran);
  FriendNetMsgMgr::Instance().FriendDataReq();  // the server answers with the push an acceptance sends
  game.WaitForServer([] { return FriendMgr::Instance().GetFriendCnt() == 3; }, "the new friend");
  game.Step(2);
  EXPECT_TRUE(AddFriendsShows("Friends: 3/100"));
  game.Step(10);
  game.Screenshot("friend-game-add-friends-as-they-stand");
}

// A search for a name nobody has says so, and the recommended players it was made over leave the list: no row stands
// under a name it does not match.
TEST_F(GameTest, AFriendSearchThatFindsNobodySaysSoAndEmptiesTheList) {
  game.Start();
  LoginVeteranByTaps(game);
  game.TapText("Friends");  // the home friend button
  game.WaitFor([] { return UISys::Mgr().GetWindow<FriendUI>() != nullptr; }, "the friend window");
  game.TapText("Add friend");
  game.WaitFor([] { return UISys::Mgr().GetWindow<AddFriendUI>() != nullptr; }, "the add-friend window");
  game.WaitFor([] { return UISys::Mgr().GetWindow<AddFriendUI>()->RowCount() > 0; }, "the recommended players");

  game.Type("AddFriendUI/m_inputName", "Nobody Here");
  game.Tap("AddFriendUI/m_btnFind");
  game.WaitFor([] { return TipShows("No such player."); }, "the search's tip");
  game.WaitFor([] { return UISys::Mgr().GetWindow<AddFriendUI>()->RowCount() == 0; }, "the list emptied");
  game.Step(10);
  game.Screenshot("friend-game-search-finds-nobody");
}

// A brand-new role finds the friend button at home once the story is skipped, and another
// player's detail asks him to be a friend.
TEST_F(GameTest, ANewRoleFindsTheFriendButtonAtHomeAndAsksAPlayerToBeAFriend) {
  game.Start();
  game.LoginAs("befriender", "jade-path", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.WaitForAnswers();
  game.Step(60);
  OpenADetailFromTheLevelBoard(game, "Iron Willow (sample)");
  game.Tap("PlayerDetailUI/BtnNode/m_rectBtnRoot/m_btnAddFriend");
  game.WaitFor([] { return TipShows("Friend request sent."); }, "the application tip");
  game.Screenshot("friend-game-new-role-asks");
  game.Tap("PlayerDetailUI/title/m_btnClose");
  game.Tap("PlayerRankUI/m_btnClose");
  game.Step(10);
  game.TapText("Friends");  // the home friend button
  game.WaitFor([] { return UISys::Mgr().GetWindow<FriendUI>() != nullptr; }, "the friend window");
}

}  // namespace
}  // namespace LumoGame::testing
