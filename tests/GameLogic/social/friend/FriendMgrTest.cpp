// The friend lists as the server's replies leave them, against the sample friend table (a gift of 5 stamina, 20
// collections a day, one gift to each friend): merging, order, removal, red points and the logout.

#include "GameLogic/social/friend/FriendMgr.h"

#include <gtest/gtest.h>

#include "GameLogic/framework/events/IFriendUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/social/friend/FriendCfgMgr.h"

namespace LumoGame {
namespace {

constexpr uint64_t kSelf = 5001;

// The name is built from the id, so a tip about role 2 speaks of "P2". The last argument is the
// number of gifts already sent to this friend.
net::CSOneFriendData Friend(uint64_t roleId, uint8_t online, uint32_t fight, uint32_t level, uint16_t sent = 0) {
  return {.RoleBaseData = {.RoleID = roleId,
                           .WorldID = 1,
                           .RoleName = "P" + std::to_string(roleId),
                           .Level = level,
                           .FightVal = fight},
          .IsOnline = online,
          .SendCnt = sent};
}

net::CSFriendTiLiData Gift(uint64_t roleId, uint16_t waiting) {
  return {.RoleBaseData = {.RoleID = roleId, .RoleName = "P" + std::to_string(roleId)}, .RecvCnt = waiting};
}

// Keeps the last value each red point event carried. Both start false, so a point going out is
// only proved after it was seen lit.
struct RedNotes : lumo::Tracked {
  void Apply(bool show) { apply = show; }
  void TiLi(bool show) { tili = show; }
  bool apply = false, tili = false;
};

// The manager is a singleton, so the destructor logs out to empty its lists before the next test.
class FriendMgrTest : public testing::UITest {
 protected:
  FriendMgrTest() {
    CreateCurPlayerData().roleid = kSelf;
    AddEventListener(IFriendUI_Event::UpdateApplyRedNote, &notes, &RedNotes::Apply);
    AddEventListener(IFriendUI_Event::UpdateGetTiLiRedNote, &notes, &RedNotes::TiLi);
  }
  ~FriendMgrTest() override {
    friends.OnRoleLogout();
    DropCurPlayerData();
  }
  std::vector<uint64_t> Roles(FriendUITabType tab) const {
    std::vector<uint64_t> ids;
    for (const auto& c : friends.GetFriendData(tab)) ids.push_back(c->roleId);
    return ids;
  }

  FriendMgr& friends = FriendMgr::Instance();
  RedNotes notes;
};

TEST_F(FriendMgrTest, FriendsSortOnlineFirstThenByFightAndLevelAndPartialRepliesMerge) {
  friends.OnFriendData(
      {.IsAll = 1,
       .SendTotalCnt = 4,
       .GetTiLiVal = 2,
       .FriendData = {Friend(1, 0, 900, 30), Friend(2, 1, 100, 10), Friend(3, 1, 100, 20), Friend(4, 1, 500, 5)}});
  // Role 1 has the highest fight value, 900, but is offline and comes last. Roles 2 and 3 tie at
  // 100, so level 20 goes before level 10.
  EXPECT_EQ(Roles(FriendUITabType::MyFriend), (std::vector<uint64_t>{4, 3, 2, 1}));
  // The address of role 4's entry, held to show that a partial reply leaves the entries it does
  // not name in place.
  const ContactsData* kept = friends.GetFriendData(FriendUITabType::MyFriend)[0].get();

  // A known friend is replaced in place, a new one added and sorted; the counters follow the reply.
  friends.OnFriendData(
      {.IsAll = 0, .SendTotalCnt = 7, .GetTiLiVal = 3, .FriendData = {Friend(1, 1, 950, 30), Friend(5, 0, 1, 1)}});
  // Role 1 is now online with 950 and moves to the front; the new role 5 is offline and goes to
  // the end.
  EXPECT_EQ(Roles(FriendUITabType::MyFriend), (std::vector<uint64_t>{1, 4, 3, 2, 5}));
  EXPECT_EQ(friends.GetFriendData(FriendUITabType::MyFriend)[1].get(), kept);
  // The reply's counter replaces the old one: 4 and then 7 gives 7, not 11.
  EXPECT_EQ(friends.todaySendCount, 7u);
  EXPECT_EQ(friends.todayGetLitiVal, 3u);
  EXPECT_TRUE(friends.IsFriend(5));
  EXPECT_FALSE(friends.IsFriend(6));
}

TEST_F(FriendMgrTest, AStaminaEntryAlreadyListedIsUpdatedAndACollectOfNoRoleChangesNothing) {
  friends.OnTiLiList({.IsAll = 1, .FriendList = {Gift(1, 3), Gift(2, 1)}});
  // The fewer waiting gifts come first: 1 before 3 here, and 3 before 5 after the update below.
  EXPECT_EQ(Roles(FriendUITabType::GetTili), (std::vector<uint64_t>{2, 1}));
  const ContactsData* second = friends.GetFriendData(FriendUITabType::GetTili)[0].get();
  friends.OnTiLiList({.IsAll = 0, .FriendList = {Gift(2, 5)}});
  ASSERT_EQ(Roles(FriendUITabType::GetTili), (std::vector<uint64_t>{1, 2}));
  EXPECT_EQ(friends.GetFriendData(FriendUITabType::GetTili)[1].get(), second);
  // The waiting count, sent as RecvCnt, is kept in the entry's sendCnt.
  EXPECT_EQ(second->sendCnt, 5);

  // Role 0 names nobody: the tip is shown, but both entries stay. Naming role 1 below removes that
  // entry.
  friends.OnTiLiGot(0);
  EXPECT_EQ(LastTip(), "Stamina collected.");
  EXPECT_EQ(Roles(FriendUITabType::GetTili).size(), 2u);
  friends.OnTiLiGot(1);
  EXPECT_EQ(Roles(FriendUITabType::GetTili), (std::vector<uint64_t>{2}));
}

TEST_F(FriendMgrTest, TheStaminaPointGoesOutAtTheDailyLimitAndApplicationsLightTheirs) {
  friends.OnTiLiList({.IsAll = 1, .FriendList = {Gift(1, 1)}});
  EXPECT_TRUE(notes.tili);
  // The collected count reaches the daily limit, so the point goes out although role 1's gift is
  // still waiting.
  friends.OnFriendData({.IsAll = 1, .GetTiLiVal = static_cast<uint16_t>(FriendCfgMgr::Instance().GetMaxGetTiLi())});
  EXPECT_FALSE(notes.tili);
  EXPECT_FALSE(friends.CheckAllRedNote(false));

  friends.OnApplyList({.IsAll = 1, .ApplyList = {Friend(8, 1, 1, 1)}});
  EXPECT_TRUE(notes.apply);
  // Role 8 was the one application, so handling it puts the point out.
  friends.OnApplyProcessed(8);
  EXPECT_FALSE(notes.apply);
}

TEST_F(FriendMgrTest, RemovalsRecommendationsAndTheLogout) {
  friends.OnFriendData({.IsAll = 1, .FriendData = {Friend(1, 1, 1, 1, 1), Friend(2, 1, 1, 1)}});
  // Role 1 has had its gift and role 2 has not, which leaves one.
  EXPECT_EQ(friends.CanSendTiLiCnt(), 1u);  // one gift to each friend a day
  friends.OnFriendDel({.IsPassive = 1, .DelFriendID = 9});
  EXPECT_EQ(LastTip(), "");  // not a friend: no tip
  friends.OnFriendDel({.IsPassive = 1, .DelFriendID = 2});
  EXPECT_EQ(LastTip(), "P2 removed you.");
  EXPECT_EQ(Roles(FriendUITabType::MyFriend), (std::vector<uint64_t>{1}));

  // The player's own role is among the recommendations and must be left out, so one of the two
  // remains.
  friends.OnRecommend({.RecommendFriendList = {Friend(kSelf, 1, 1, 1), Friend(3, 1, 1, 1)}});
  ASSERT_EQ(friends.GetFindData().size(), 1u);
  EXPECT_EQ(friends.GetFindData()[0]->roleId, 3u);
  friends.OnOnlineList({.OnlineList = {Friend(4, 1, 1, 1)}});
  EXPECT_EQ(Roles(FriendUITabType::OnlinePlayer), (std::vector<uint64_t>{4}));
  friends.OnBlackList({.BlackList = {Friend(6, 0, 1, 1)}});
  EXPECT_TRUE(friends.IsInBlackList(6));

  // The manager outlives the role, so lists and counters must be emptied here or the next role
  // would see them.
  friends.OnRoleLogout();
  for (auto tab : {FriendUITabType::MyFriend, FriendUITabType::BlankFriend, FriendUITabType::OnlinePlayer}) {
    EXPECT_TRUE(friends.GetFriendData(tab).empty());
  }
  EXPECT_TRUE(friends.GetFindData().empty());
  EXPECT_EQ(friends.todaySendCount, 0u);
}

}  // namespace
}  // namespace LumoGame
