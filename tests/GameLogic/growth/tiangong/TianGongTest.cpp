// TianGong against the sample TianGong tables: what the push leaves, the checks behind the buttons, and the
// window's arrows, level-up tip and red points.

#include <gtest/gtest.h>

#include "../../framework/player/PlayerTables.h"
#include "../../framework/ui/UITestSupport.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/growth/tiangong/TianGongData.h"
#include "GameLogic/growth/tiangong/TianGongUI.h"
#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

// Five sample TianGong; level n of each needs a role of level 5 x (n - 1) and costs n essence (9510).
constexpr uint32_t kEssence = 9510;

// Call this before reading CurPlayerData(), as the tests do: it creates the player whose TianGong
// data they then fill. The essence count is the whole sample bag, so a test picks whether the item
// or the role's level holds a level-up back.
PlayerData& Role(uint16_t level, uint32_t essence) {
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = level, .Diamond = 0, .Gold = 100000}, false);
  player.UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, kEssence, essence)}});
  return player;
}

net::CSTianGongEntry Entry(uint32_t id, uint32_t level, bool worn = false, uint32_t star = 0) {
  return {.TianGongType = id, .IsWear = static_cast<uint8_t>(worn ? 1 : 0), .Level = level, .StarLv = star};
}

class TianGongDataTest : public ::testing::Test {
 protected:
  void TearDown() override { DropCurPlayerData(); }
};

// The list is the pushed entries followed by the remaining table rows, so its size stays five
// whatever is pushed. After the push of type 3 the order is 3 and then the inactive types, with
// type 1 in second place.
TEST_F(TianGongDataTest, PushedEntriesComeFirstAndEveryOtherTypeRowFollowsInactive) {
  Role(20, 10);
  TianGongData& data = CurPlayerData()->TianGongData();
  data.UpdateTianGongData({.IsTotal = 1});
  ASSERT_EQ(data.GetTianGongInfos().size(), 5u);
  EXPECT_FALSE(data.GetTianGongInfos()[0].IsActive());
  EXPECT_EQ(data.GetTianGongInfos()[0].Level(), 1u);

  data.UpdateTianGongData({.IsTotal = 1, .TianGongList = {Entry(3, 2, true)}, .LianXieList = {{1, 1}}, .FightVal = 9});
  ASSERT_EQ(data.GetTianGongInfos().size(), 5u);
  EXPECT_EQ(data.GetTianGongInfos()[0].TianGongID(), 3u);
  // The index counts from 1: the worn type 3 is element 0 of the list and its index is 1.
  EXPECT_EQ(data.GetFightingTianGongIndex(), 1u);
  EXPECT_TRUE(data.CheckTianGongCanLianXieActive());
  // A partial push without links empties them.
  data.UpdateTianGongData({.TianGongList = {Entry(1, 1)}});
  EXPECT_EQ(data.GetTianGongInfos()[1].TianGongID(), 1u);
  EXPECT_TRUE(data.GetTianGongInfos()[1].IsActive()) << "an inactive entry becomes active where it stands";
  EXPECT_FALSE(data.CheckTianGongCanLianXieActive());
}

// The role's level is checked against the row of the level the entry has now, not the next one.
// Entry 1 at level 2 needs 5 x (2 - 1) = 5, which a role of 9 has; the next level's row would ask
// for 10 and fail. Ten essence covers both entries' costs of 2 and 3, so only the role's level
// separates them.
TEST_F(TianGongDataTest, LevellingNeedsTheRolesLevelTheItemAndTheGoldOfTheCurrentRow) {
  Role(9, 10);
  TianGongData& data = CurPlayerData()->TianGongData();
  data.UpdateTianGongData({.IsTotal = 1, .TianGongList = {Entry(1, 2), Entry(2, 3, true)}});
  EXPECT_TRUE(data.CheckTianGongCanLvUp(data.GetTianGongInfo(1)));   // level 2 needs a role of 5
  EXPECT_FALSE(data.CheckTianGongCanLvUp(data.GetTianGongInfo(2)));  // level 3 needs 10
  EXPECT_FALSE(data.CheckTianGongCanFight(data.GetTianGongInfo(1))) << "one is worn already";
  // An entry not yet active asks for its own activation item, 9503 for type 3, instead of the
  // essence that levelling takes, and for no money. The pointer is read only before the next total
  // push; afterwards entries are looked up again.
  const TianGongInfo* inactive = data.GetTianGongInfo(3);
  EXPECT_EQ(inactive->ActiveOrLvUpItemID(), 9503u);
  EXPECT_EQ(inactive->LvUpItemMoneyType(), 2u);
  EXPECT_EQ(inactive->LvUpItemMoneyNum(), 0u);
  // Level 10 is the last level of the sample table, so nothing is left to level up to.
  data.UpdateTianGongData({.IsTotal = 1, .TianGongList = {Entry(1, 10)}});
  EXPECT_TRUE(data.GetTianGongInfo(1)->IsMaxLv());
  EXPECT_FALSE(data.CheckTianGongCanLvUp(data.GetTianGongInfo(1)));
}

class TianGongWindowTest : public testing::UITest {
 protected:
  void TearDown() override { DropCurPlayerData(); }
};

TEST_F(TianGongWindowTest, TheArrowsWrapAndOpeningStartsFromTheWornEntrysPlace) {
  Role(20, 10);
  TianGongData& data = CurPlayerData()->TianGongData();
  // The pushed entries lead the list, so it starts 2, 4 and the three inactive types follow. The
  // worn type 4 therefore stands in place 2, which keeps its id and its place from being mistaken
  // for each other.
  data.UpdateTianGongData({.IsTotal = 1, .TianGongList = {Entry(2, 1), Entry(4, 1, true)}});
  mgr().ShowWindowAsync<TianGongUI>();
  driver.Step(6);
  TianGongUI* window = mgr().GetWindow<TianGongUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->CurTianGongID(), 4u);
  EXPECT_EQ(window->CurTianGongIdx(), 2u) << "the worn entry's place in the list, not its id";
  window->OnClickRight();
  EXPECT_EQ(window->CurTianGongIdx(), 3u);
  // Three more steps from place 3 go through 4 and 5 and wrap to 1.
  window->OnClickRight();
  window->OnClickRight();
  window->OnClickRight();
  EXPECT_EQ(window->CurTianGongIdx(), 1u) << "right from 5 goes to 1";
  window->OnClickLeft();
  EXPECT_EQ(window->CurTianGongIdx(), 5u) << "left from 1 goes to 5";
}

TEST_F(TianGongWindowTest, LevellingBelowTheNeededRoleLevelShowsItsTip) {
  // One level short of the 5 that level 2 asks for, with ten essence against a cost of two, so the
  // role's level is what stops the level-up.
  Role(4, 10);
  TianGongData& data = CurPlayerData()->TianGongData();
  data.UpdateTianGongData({.IsTotal = 1, .TianGongList = {Entry(1, 2, true)}});
  mgr().ShowWindowAsync<TianGongUI>();
  driver.Step(6);
  // The tap goes through the real button, so the page's path and its click handler are covered
  // along with the check.
  driver.Tap(
      PathOf("TianGongUI", "m_rectContainer/pageArea/m_tfScrollViewRoot/TianGongBasePageUI/m_goBtns/m_btnLevelUp"));
  driver.Step(3);
  EXPECT_TRUE(testing::TipShows("Reach role level 5 first."));
}

}  // namespace
}  // namespace LumoGame
