// Friends over loopback as the veteran meets them, by taps: the home friend button opens the friend window on the
// sample friends, the waiting stamina is collected and an application accepted. A brand-new role finds the button too.

#include <gtest/gtest.h>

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
#include "GameLogic/social/friend/FriendUI.h"
#include "GameLogic/social/playerinfo/PlayerDetailUI.h"

namespace LumoGame::testing {
namespace {

constexpr uint64_t kCloudWalker = 900003;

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
