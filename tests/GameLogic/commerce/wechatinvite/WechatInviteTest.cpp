// The mini-game edition's share tasks and group buying through their pushes: merging the progress, the share
// cards by id and by kind, the red points, the launch query of a group-buy card, and what a logout leaves.

#include <gtest/gtest.h>

#include "GameLogic/commerce/groupbuy/WeChatGroupBuyDataMgr.h"
#include "GameLogic/commerce/wechatinvite/WXShareMgr.h"
#include "GameLogic/commerce/wechatinvite/WechatInviteDataMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"

namespace LumoGame {
namespace {

// Hands pushes directly to two singleton managers, one for sharing and inviting and one for group
// buying, and checks what they derive from them. An invite push with IsAll set replaces the
// progress, while one without it leaves alone the lists it brings empty; a group push touches the
// members only when HavePlayerData is set. The two sides meet in WXShareMgr::Query, which joins
// the current player's role id with the group's captain. Each test therefore depends on the order
// of its pushes.
class WechatInviteTest : public ::testing::Test {
 protected:
  // The managers and the current player are global, so progress, captain or role id left here
  // would reach the next test.
  void TearDown() override {
    WechatInviteNetMgr::Instance().OnRoleLogout();
    WeChatGroupBuyNetMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
  WechatInviteDataMgr& invite = WechatInviteDataMgr::Instance();
  WeChatGroupBuyDataMgr& group = WeChatGroupBuyDataMgr::Instance();
};

TEST_F(WechatInviteTest, APartialProgressPushKeepsTheListsItLeavesEmpty) {
  invite.UpdateData({.IsAll = 1,
                     .TodayShareCount = 2,
                     .InvitePlayerList = {{.MaxChapter = 3}, {.MaxChapter = 5}},
                     .InviteRewardList = {1}});
  // This push brings no players and no invite claims, so both must survive from the first one,
  // while the share count moves from 2 to 3.
  invite.UpdateData({.IsAll = 0, .TodayShareCount = 3, .DailyTaskRewardList = {1}});
  EXPECT_EQ(invite.TodayShareCount, 3u);
  EXPECT_TRUE(invite.CheckInviteRewardHasTake(1)) << "an invite-claim count of 0 keeps the claims";
  EXPECT_TRUE(invite.CheckDailyTaskHasTake(1));
  EXPECT_EQ(invite.GetInvitePlayerCount(), 2u);
  // The same empty lists now clear the claims and players, because IsAll is 1.
  invite.UpdateData({.IsAll = 1, .TodayShareCount = 0});
  EXPECT_FALSE(invite.CheckInviteRewardHasTake(1));
  EXPECT_EQ(invite.GetInvitePlayerCount(), 0u);
}

TEST_F(WechatInviteTest, TheRedPointsCountTiersReachedAndNotClaimed) {
  net::CSNotifyWechatInviteCfg cfg;
  cfg.ParamCfgList = {
      {.ParamID = 2, .ParamValue = 1}, {.ParamID = 4, .ParamValue = 0}, {.ParamID = 9, .ParamValue = 7}};
  // Tiers at 1, 3 and 5 shares. With three shares the first two are reached, and with only 1
  // claimed, tier 3 is due.
  for (int32_t shares : {1, 3, 5}) cfg.DailyTaskCfgList.push_back({.ShareCount = shares});
  // This tier needs two invited players who have each reached chapter 5.
  cfg.FinChapterCfgList = {{.ReachNum = 2, .ChapterID = 5}};
  // Both cards share id 7 but differ in kind: the lookup by id keeps the second, while the lookup
  // by kind still finds each.
  cfg.ShowCfgList = {{.ID = 7, .Type = 1, .Desc = "first"}, {.ID = 7, .Type = 8, .Desc = "second"}};
  invite.UpdateCfg(cfg);
  EXPECT_TRUE(invite.IsShowDailyTask);
  EXPECT_FALSE(invite.IsShowFinChapterTask);
  EXPECT_EQ(invite.ShowCfg(7)->Desc, "second") << "the later card of an id wins";
  // The random pick is predictable because each kind has just one card.
  EXPECT_EQ(invite.GetRandomInviteShowCfg(WXShellType::TYPE_ACTIVITYSHELL)->Desc, "first");
  EXPECT_EQ(invite.GetRandomInviteShowCfg(WXShellType::TYPE_GROUP_BUY)->Desc, "second");
  EXPECT_FALSE(invite.GetRandomInviteShowCfg(WXShellType::TYPE_WING).has_value());

  invite.UpdateData({.IsAll = 1,
                     .TodayShareCount = 3,
                     .InvitePlayerList = {{.MaxChapter = 5}, {.MaxChapter = 4}},
                     .DailyTaskRewardList = {1}});
  EXPECT_TRUE(invite.ShowDailyTaskRed()) << "tier 3 is reached and not claimed";
  EXPECT_FALSE(invite.ShowFinChapterTaskRed()) << "one invited player reached chapter 5";
  // Chapters 5 and 6 both meet the tier, giving the two players it needs; 5 and 4 gave only one.
  invite.UpdateData({.IsAll = 0, .InvitePlayerList = {{.MaxChapter = 5}, {.MaxChapter = 6}}});
  EXPECT_TRUE(invite.ShowFinChapterTaskRed()) << "a chapter beyond the tier's counts";
  // Tiers 1 and 3 are now claimed and no push has brought five shares, so nothing is due.
  invite.UpdateData({.IsAll = 0, .DailyTaskRewardList = {1, 3}});
  EXPECT_FALSE(invite.ShowDailyTaskRed());
}

TEST_F(WechatInviteTest, AGroupBuyCardNamesTheCaptainAfterTheInviter) {
  // The queries below take the inviter's id from the current player, so it must exist first.
  CreateCurPlayerData().roleid = 501;
  // rfind from position 0 is a prefix test. The timer's value is not fixed, so only the text
  // before and after it is compared.
  EXPECT_EQ(WXShareMgr::Query(WXShellType::TYPE_WING).rfind("type=4&timer=", 0), 0u);
  EXPECT_TRUE(WXShareMgr::Query(WXShellType::TYPE_WING).ends_with("&inviter_roleid=501"));
  EXPECT_TRUE(WXShareMgr::Query(WXShellType::TYPE_GROUP_BUY).ends_with("&inviter_roleid=501&inviter_svrid=501"))
      << "no captain yet: the role itself";
  group.UpdateData({.CaptainRoleID = 777});
  EXPECT_TRUE(WXShareMgr::Query(WXShellType::TYPE_GROUP_BUY).ends_with("&inviter_roleid=501&inviter_svrid=777"));
}

TEST_F(WechatInviteTest, AGroupRewardWaitsForEnoughMembersAndAPushWithoutMembersKeepsThem) {
  net::CSNotifyGroupBuyingCfg cfg;
  cfg.ParamCfgList.push_back(
      {.ParamID = static_cast<uint32_t>(net::GroupBuyingParam::GROUP_BUYING_PARAM_NEED_PERSON_CNT), .ParamValue = 3});
  group.UpdateCfg(cfg);
  // Bought, but with two members of the three needed, so no reward yet.
  group.UpdateData({.IsBuy = 1, .CaptainRoleID = 1, .HavePlayerData = 1, .PlayerList = {{.RoleID = 1}, {.RoleID = 2}}});
  EXPECT_FALSE(group.CheckCanReceiveReward());
  group.UpdateData({.IsBuy = 1, .CaptainRoleID = 1, .HavePlayerData = 0});
  EXPECT_TRUE(group.CheckRoleInGroup(2)) << "no member data: the members stay";
  group.UpdateData({.IsBuy = 1, .HavePlayerData = 1, .PlayerList = {{.RoleID = 1}, {.RoleID = 2}, {.RoleID = 3}}});
  EXPECT_TRUE(group.CheckCanReceiveReward());
  EXPECT_EQ(group.GetGroupBuyDataList().size(), 3u);
  // The group still has its three members, as this push sets no HavePlayerData; the claim already
  // made is what ends the reward.
  group.UpdateData({.IsBuy = 1, .IsReceive = 1});
  EXPECT_FALSE(group.CheckCanReceiveReward());

  // TearDown logs out once more after this, so a logout has to bear being repeated.
  WeChatGroupBuyNetMgr::Instance().OnRoleLogout();
  EXPECT_EQ(group.GetParamCfgEntry(3), nullptr);
  EXPECT_FALSE(group.CheckRoleInGroup(1));
  EXPECT_EQ(group.CaptainRoleId(), 0u);
}

}  // namespace
}  // namespace LumoGame
