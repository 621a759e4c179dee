// The role's forms as the pushes leave them, over the sample tables: placeholders for every form, partial pushes
// that activate in place, the fight list a full push empties, and the checks behind the red dots.

#include "GameLogic/growth/bianshen/BianShenData.h"

#include <gtest/gtest.h>

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

class BianShenDataTest : public ::testing::Test {
 protected:
  BianShenDataTest() : player_(CreateCurPlayerData()) {
    player_.UpdateRoleBaseData({.Level = 20, .Gold = 1000}, false);
  }
  ~BianShenDataTest() override { DropCurPlayerData(); }
  BianShenData& Forms() { return player_.BianShenData(); }
  void Hold(std::vector<net::CSItemData> items) { player_.UpdateBagItemData({.IsAll = 1, .ItemData = items}); }
  static net::CSBianShenEntry Golem(uint32_t level, bool worn = false) {
    return {.BianShenType = 1,
            .IsWear = static_cast<uint8_t>(worn ? 1 : 0),
            .Level = level,
            .BianShenSkillList = {{.SkillPos = 1, .Level = 1}, {.SkillPos = 2, .Level = 1}},
            .StarLevel = 1};
  }

  PlayerData& player_;
};

TEST_F(BianShenDataTest, AFullPushListsEveryFormAndAPartialOneActivatesItInPlace) {
  EXPECT_TRUE(Forms().GetBianShenInfos().empty());
  Forms().UpdateBianShenFightData({.FightList = {1}});
  net::CSNotifyBianShenData full{.IsTotal = 1};
  Forms().UpdateBianShenData(&full);
  EXPECT_TRUE(Forms().BianShenFightList().empty());  // until the next fight push
  // One placeholder per base row in file order: the battle sample's dragon, the golem, the ghost.
  const auto& infos = Forms().GetBianShenInfos();
  ASSERT_EQ(infos.size(), 3u);
  EXPECT_EQ(infos[0]->BianShenType(), 3u);
  EXPECT_EQ(infos[1]->BianShenType(), 1u);
  EXPECT_FALSE(infos[1]->IsActive());
  EXPECT_EQ(infos[1]->Level(), 1u);
  EXPECT_EQ(infos[1]->StarLv(), 1u);
  const BianShenInfo* ghost = infos[2].get();

  net::CSNotifyBianShenData partial{.BianShenList = {{.BianShenType = 2, .Level = 1, .StarLevel = 1}}};
  Forms().UpdateBianShenData(&partial);
  ASSERT_EQ(infos.size(), 3u);
  EXPECT_EQ(infos[2].get(), ghost);  // the same info, where it was
  EXPECT_TRUE(ghost->IsActive());
  Forms().UpdateBianShenData(nullptr);  // changes nothing
  EXPECT_TRUE(Forms().GetBianShenInfo(2)->IsActive());

  // A new login's full push fills the same infos anew, which the open form window holds: the golem listed first,
  // the ghost a placeholder again.
  const BianShenInfo* dragon = Forms().GetBianShenInfo(3);
  const BianShenInfo* golem = Forms().GetBianShenInfo(1);
  net::CSNotifyBianShenData again{.IsTotal = 1, .BianShenList = {Golem(2)}};
  Forms().UpdateBianShenData(&again);
  ASSERT_EQ(infos.size(), 3u);
  EXPECT_EQ(infos[0].get(), golem);
  EXPECT_EQ(Forms().GetBianShenInfo(3), dragon);
  EXPECT_EQ(Forms().GetBianShenInfo(2), ghost);
  EXPECT_EQ(golem->Level(), 2u);
  EXPECT_TRUE(golem->IsActive());
  EXPECT_FALSE(ghost->IsActive());
}

TEST_F(BianShenDataTest, SkillLevelsDefaultToOneAndTheChecksFollowTheRole) {
  net::CSNotifyBianShenData push{.IsTotal = 1, .BianShenList = {Golem(1)}};
  Forms().UpdateBianShenData(&push);
  const BianShenInfo* golem = Forms().GetBianShenInfo(1);
  EXPECT_EQ(BianShenData::GetBianShenSkillLv(golem, 1), 1u);
  EXPECT_EQ(BianShenData::GetBianShenSkillLv(golem, 4), 1u);  // not listed
  EXPECT_FALSE(BianShenData::CheckBianShenSkillActive(golem, 4));
  EXPECT_FALSE(BianShenData::CheckSkillCanLvUp(golem, 4));
  EXPECT_EQ(BianShenData::GetBianShenSkillLv(nullptr, 1), 1u);

  // Level 2 needs two tokens and 500 gold; the ghost needs its own token to activate.
  EXPECT_FALSE(BianShenData::CheckBianShenCanLvUp(golem));
  Hold({lumo::test::Goods(1, 40101, 2)});
  EXPECT_TRUE(BianShenData::CheckBianShenCanLvUp(golem));
  EXPECT_FALSE(BianShenData::CheckBianShenCanActive(Forms().GetBianShenInfo(2)));
  Hold({lumo::test::Goods(2, 40102, 1)});
  EXPECT_TRUE(Forms().CheckBianShenCanActive());

  // Two slots, the second opening at level 30: a level-20 role has one, so one worn form fills it.
  EXPECT_EQ(Forms().OpenFightSlotNum(), 1);
  EXPECT_TRUE(Forms().CheckBianShenCanFight(golem));
  net::CSNotifyBianShenData worn{.BianShenList = {Golem(1, true)}};
  Forms().UpdateBianShenData(&worn);
  EXPECT_FALSE(Forms().CheckBianShenCanFight(Forms().GetBianShenInfo(1)));
  player_.SetLevel(30);
  EXPECT_EQ(Forms().OpenFightSlotNum(), 2);
}

// Worn forms first, then active ones, then by type; the stars end at the last row.
TEST_F(BianShenDataTest, TheListSortsWornThenActiveAndTheTopStarCannotRise) {
  net::CSNotifyBianShenData push{.IsTotal = 1, .BianShenList = {{.BianShenType = 2, .Level = 1, .StarLevel = 1}}};
  Forms().UpdateBianShenData(&push);
  BianShenInfoList& list = Forms().GetBianShenInfos();
  BianShenData::SortBianShenUI(list);
  EXPECT_EQ(list[0]->BianShenType(), 2u);
  EXPECT_EQ(list[1]->BianShenType(), 1u);
  EXPECT_EQ(list[2]->BianShenType(), 3u);

  Hold({lumo::test::Goods(2, 40002, 10)});
  EXPECT_TRUE(Forms().GetBianShenInfo(2)->IsMaxStarLv());  // the ghost has one star row
  EXPECT_FALSE(BianShenData::CheckBianShenCanBreak(Forms().GetBianShenInfo(2)));
  net::CSNotifyBianShenData golem{.BianShenList = {{.BianShenType = 1, .Level = 1, .StarLevel = 1}}};
  Forms().UpdateBianShenData(&golem);
  Hold({lumo::test::Goods(3, 40103, 30)});  // the normal item alone pays
  EXPECT_TRUE(BianShenData::CheckBianShenCanBreak(Forms().GetBianShenInfo(1)));
}

}  // namespace
}  // namespace LumoGame
