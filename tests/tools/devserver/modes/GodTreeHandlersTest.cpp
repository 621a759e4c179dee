// The god tree answers on the veteran's stored role: the war ShenJi only of the role's own, paid skill selections
// up to the day's limit, award tickets up to theirs, a run's ticket count only up to the tickets held, claims only
// of what is done and once, the battle's start block from the running map, its re-run from the server's own block,
// and the pay of a win with its tickets.

#include <gtest/gtest.h>

#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "GameProto/net/GodTree.h"
#include "GameProto/net/LevelFlow.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/modes/GodTreeHandlers.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

using devserver::StoredGodTree;

// This is a level ID. The same number in the achievement tests below is an AchieveID, so changing
// one does not call for changing the other.
constexpr uint32_t kLevel = 9401;
constexpr uint32_t kOwnShenJi = 1;

class GodTreeHandlersTest : public devserver::testing::VeteranHandlerFixture {
 public:
  // Each test starts from an empty god tree and exactly 1000 diamonds, so a test that needs
  // tickets, achievements or a used-up limit has to write them itself through Change.
  GodTreeHandlersTest() {
    Change([](devserver::StoredRole& role) {
      role.diamond = 1000;
      role.godTree = {};
    });
  }
  // Returns a copy of the state at the time of the call, so it has to be called again after each
  // Send to see what the request changed.
  StoredGodTree Tree() const { return Role().godTree; }
  // For tests that call the start and settle functions directly: there is no request behind such a
  // call, so the context gets an empty package.
  devserver::GameContext Context() { return {*connection_, accounts_, none_}; }

 private:
  net::CSPkg none_;
};

TEST_F(GodTreeHandlersTest, OnlyAnOwnShenJiAndAListedSkillAreTaken) {
  Send(net::CSGodTreeSelectShenJiReq{.ShenJiID = 4});  // a ShenJi the veteran does not hold
  EXPECT_EQ(Tree().warShenJi, 0u);
  Send(net::CSGodTreeSelectShenJiReq{.ShenJiID = kOwnShenJi});
  EXPECT_EQ(Tree().warShenJi, kOwnShenJi);
  const uint32_t diamonds = Role().diamond;
  EXPECT_EQ(Tree().warSkill, 6201u) << "a role that chose nothing takes the first skill";
  Send(net::CSGodTreeSelectSkillReq{.SkillID = 4511});  // a skill of the road, not of the god tree
  EXPECT_EQ(Tree().warSkill, 6201u);
  EXPECT_EQ(Role().diamond, diamonds);
}

TEST_F(GodTreeHandlersTest, SkillSelectionsPayEachStepOfTheLadderAndStopAtTheDaysLimit) {
  const uint32_t diamonds = Role().diamond;
  // 6201 is what a role without a choice already reads as, yet selecting it still counts and pays
  // the first step: 10 + 20 + 30 leaves 940 of the 1000 diamonds.
  for (uint32_t skill : {6201u, 6211u, 6231u}) Send(net::CSGodTreeSelectSkillReq{.SkillID = skill});
  EXPECT_EQ(Tree().warSkill, 6231u);
  EXPECT_EQ(Tree().selectSkills, 3);
  EXPECT_EQ(Role().diamond, diamonds - 10 - 20 - 30) << "steps 1 to 3 of ladder 9402";
  // Jumps to the used-up limit. 940 diamonds are left, more than any step paid so far, so the
  // refusal comes from the count and not from the price.
  Change([](devserver::StoredRole& r) { r.godTree.selectSkills = 5; });
  const uint32_t before = Role().diamond;
  Send(net::CSGodTreeSelectSkillReq{.SkillID = 6201});
  EXPECT_EQ(Tree().warSkill, 6231u) << "a selection with none left is refused";
  EXPECT_EQ(Role().diamond, before);
  // Now the other way round: the count is free again, but 5 diamonds do not cover the first step
  // of 10.
  Change([](devserver::StoredRole& r) {
    r.godTree.selectSkills = 0;
    r.diamond = 5;
  });
  Send(net::CSGodTreeSelectSkillReq{.SkillID = 6201});
  EXPECT_EQ(Tree().selectSkills, 0) << "too few diamonds";
}

TEST_F(GodTreeHandlersTest, TicketsAreBoughtUpToTheLimitAndARunUsesNoMoreThanItHolds) {
  const uint32_t diamonds = Role().diamond;
  // The third purchase is refused without a charge: two tickets cost 20 + 40.
  for (int i = 0; i < 3; ++i) Send(net::CSGodTreeBuyAwardTicketReq{});
  EXPECT_EQ(Tree().tickets, 2);
  EXPECT_EQ(Role().diamond, diamonds - 20 - 40);
  // A count above the tickets held is refused whole, not cut down to the 2 that are held, so
  // useTickets stays 0.
  Send(net::CSEnterGodTreeLevelInfoReq{.UseTicketCnt = 3});
  EXPECT_EQ(Tree().useTickets, 0u);
  Send(net::CSEnterGodTreeLevelInfoReq{.UseTicketCnt = 2});
  EXPECT_EQ(Tree().useTickets, 2u);
}

TEST_F(GodTreeHandlersTest, AnAchievementIsClaimedOnceOnlyWhenDoneAndALevelOnlyWhenReached) {
  const uint32_t diamonds = Role().diamond;
  Send(net::CSGetGodTreeAcheveAwardReq{.IsGetAll = 0, .AchieveID = 9401});
  EXPECT_EQ(Role().diamond, diamonds) << "not done";
  // Progress and points are separate fields, so both are set. The 10 points are enough for level 1
  // and short of the 30 for level 2.
  Change([](devserver::StoredRole& r) {
    r.godTree.achieves[9401] = {.progress = 1};
    r.godTree.achieves[9402] = {.progress = 5};
    r.godTree.achieveVal = 10;
  });
  Send(net::CSGetGodTreeAcheveAwardReq{.IsGetAll = 1, .AchieveID = 0});
  EXPECT_TRUE(Tree().achieves.at(9401).drawn);
  EXPECT_TRUE(Tree().achieves.at(9402).drawn);
  EXPECT_EQ(Role().diamond, diamonds + 30);
  Send(net::CSGetGodTreeAcheveAwardReq{.IsGetAll = 0, .AchieveID = 9401});
  EXPECT_EQ(Role().diamond, diamonds + 30) << "claimed already";
  Send(net::CSGetGodTreeAcheveLevelAwardReq{.Level = 2});
  EXPECT_TRUE(Tree().claimedLevels.empty()) << "level 2 needs 30";
  const uint32_t gold = Role().gold;
  Send(net::CSGetGodTreeAcheveLevelAwardReq{.Level = 1});
  Send(net::CSGetGodTreeAcheveLevelAwardReq{.Level = 1});
  EXPECT_EQ(Tree().claimedLevels, std::vector<uint32_t>{1});
  EXPECT_EQ(Role().gold, gold + 5000);
}

TEST_F(GodTreeHandlersTest, TheBattleStartsWithTheRunningMapsRowAndIsReRunFromTheServersBlock) {
  devserver::GameContext context = Context();
  net::CSNotifyEnterLevel push;
  // 0 means no refusal, not that a god-tree battle was set up: for another mode's level the call
  // succeeds and leaves the push without a god-tree block.
  EXPECT_EQ(devserver::StartGodTreeBattle(context, 1011, 1, push), 0) << "not a god-tree level";
  EXPECT_EQ(push.HasGodTree, 0);
  EXPECT_NE(devserver::StartGodTreeBattle(context, kLevel, 4, push), 0) << "no such difficulty";
  ASSERT_EQ(devserver::StartGodTreeBattle(context, kLevel, 2, push), 0);
  EXPECT_EQ(push.HasGodTree, 1);
  EXPECT_FLOAT_EQ(push.GodTreeData.HPRatio, 1.5f);
  EXPECT_EQ(push.GodTreeData.PlanID, 1u);

  // Must come before GodTreePlayerOf below, which builds the battle's player block from the role
  // as it is stored at that moment.
  Change([](devserver::StoredRole& r) {
    r.godTree.warShenJi = kOwnShenJi;
    r.godTree.warSkill = 6211;
  });
  devserver::ServerBattle battle{.levelId = kLevel, .levelType = 8, .roleId = Role().roleId};
  battle.godTree = push.GodTreeData;
  battle.godTreePlayer = devserver::GodTreePlayerOf(Role());
  net::CSBattleLevelStartParam report;
  net::CSBattleLevelPlayData player;
  player.BaseData.RoleID = Role().roleId;
  player.GodTreePlayerData.ShenJiList.push_back({.ShenJiID = 3});  // what a changed report would claim
  report.PlayerData.push_back(player);
  // The report names ShenJi 3 and the battle's own block ShenJi 1. A single entry with ID 1 in the
  // result shows that the server's block replaces the reported one and is not merged with it.
  const BattleCore::StartLevelParam start = devserver::KernelStartOf(battle, report);
  ASSERT_NE(start.m_godTreeParam, nullptr);
  EXPECT_EQ(start.m_godTreeParam->ShenJiLibraryID, 40u);
  const auto& own = start.m_playerCreateParam.at(0)->GodTreeData;
  ASSERT_EQ(own.ShenJiList.size(), 1u);
  EXPECT_EQ(own.ShenJiList[0].ShenJiID, kOwnShenJi);
  ASSERT_EQ(own.SkillList.size(), 1u);
}

TEST_F(GodTreeHandlersTest, AWinPaysItsDifficultyOnceAndAgainForEachTicketALossPaysNothing) {
  Change([](devserver::StoredRole& r) {
    r.godTree.tickets = 2;
    r.godTree.useTickets = 1;
  });
  devserver::GameContext context = Context();
  devserver::ServerBattle battle{.levelId = kLevel, .difficulty = 2};
  // Settling changes this local copy, which the test never stores, so every check below reads role
  // and not Role().
  devserver::StoredRole role = Role();
  const uint32_t gold = role.gold;
  net::CSFinLevelRes lost;
  // A loss adds to the counting achievements but leaves the chosen ticket count alone: the win
  // below still pays for one ticket.
  devserver::SettleGodTreeBattle(context, role, battle, 7, 2, false, lost);
  EXPECT_EQ(role.gold, gold);
  EXPECT_EQ(role.godTree.tickets, 2);
  EXPECT_EQ(role.godTree.achieves.at(9403).progress, 7) << "the foes count all the same";
  EXPECT_EQ(role.godTree.achieves.at(9402).progress, 2) << "and so do the war machines built";
  net::CSFinLevelRes won;
  // The win pays 3000 gold for itself and 3000 for its one ticket, takes that ticket (2 to 1) and
  // clears the choice. War machines add up over both battles: 2 + 1 = 3.
  devserver::SettleGodTreeBattle(context, role, battle, 3, 1, true, won);
  EXPECT_EQ(role.gold, gold + 2 * 3000) << "difficulty 2, once and once for the ticket";
  EXPECT_EQ(role.godTree.tickets, 1);
  EXPECT_EQ(role.godTree.useTickets, 0u);
  EXPECT_EQ(role.godTree.achieveVal, 10u);
  EXPECT_EQ(role.godTree.achieves.at(9401).progress, 1);
  EXPECT_EQ(role.godTree.achieves.at(9402).progress, 3);
  EXPECT_EQ(won.BootyList.AwardItem.size(), 4u);
}

}  // namespace
