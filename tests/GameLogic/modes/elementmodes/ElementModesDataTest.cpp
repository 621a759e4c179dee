// The custom boss, the element team and the cellar against their sample tables: what the pushes leave, the buff
// choices, the reward order, the card-back clamps, and what a logout leaves behind.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ElementModeSamples.h"
#include "Engine/platform/TempFolder.h"
#include "Engine/storage/KeyValueStore.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/modes/customboss/CustomBossCfgMgr.h"
#include "GameLogic/modes/customboss/CustomBossDataMgr.h"
#include "GameLogic/modes/elementteam/ElementTeamDataMgr.h"
#include "GameLogic/modes/fiveelementcellar/FiveElemCellarConfigMgr.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarDataMgr.h"

namespace LumoGame {
namespace {

// The managers are singletons shared by the tests of one process, so the fixture gives each test a
// store of its own and logs the role out of all three afterwards.
class ElementModesDataTest : public ::testing::Test {
 protected:
  ElementModesDataTest() : folder(engine::testing::MakeTempFolder("lumo-elementmodes")) {
    ClientSaveData::SetStore(std::make_shared<engine::storage::KeyValueStore>(folder / "prefs.sqlite"));
  }
  ~ElementModesDataTest() override {
    // The logouts come first, while the save store is still set. They do not reset the boss chosen
    // with SetCurSelectBossID, so a test that depends on that choice has to set it itself.
    boss.OnRoleLogout();
    cellar.OnRoleLogout();
    team.OnRoleLogout();
    // Lets go of the store before its folder is deleted; some platforms refuse to remove a
    // database file that is still open.
    ClientSaveData::SetStore(nullptr);
    std::filesystem::remove_all(folder);
  }

  // The rows come back in display order, which depends on today's best and the claims held by
  // CustomBossDataMgr, so call this after filling them.
  static std::vector<int32_t> AwardOrder() {
    std::vector<int32_t> order;
    for (const auto* row : CustomBossCfgMgr::Instance().GetAwardConfigs()) order.push_back(row->HardPoint);
    return order;
  }

  std::filesystem::path folder;
  CustomBossDataMgr& boss = CustomBossDataMgr::Instance();
  FiveElementCellarDataMgr& cellar = FiveElementCellarDataMgr::Instance();
  ElementTeamDataMgr& team = ElementTeamDataMgr::Instance();
};

// Unclaimed before claimed, then reached before out of reach, then by threshold.
TEST_F(ElementModesDataTest, RewardsSortUnclaimedThenReachedThenByThreshold) {
  struct Case {
    uint32_t best;
    std::vector<uint32_t> claimed;
    std::vector<int32_t> order;
    bool canGetAll;
  };
  // With a best of 250 and 100 claimed, 200 is unclaimed and reached, 300 is unclaimed but out of
  // reach, and 100 goes last. Claim-all needs at least one threshold both reached and unclaimed,
  // so a best of 50 and a fully claimed list both refuse it. No logout runs between cases: the
  // second passes only if its empty claim list replaces the first one's claim of 100.
  for (const Case& c : {Case{250, {100}, {200, 300, 100}, true}, Case{50, {}, {100, 200, 300}, false},
                        Case{300, {100, 200, 300}, {100, 200, 300}, false}, Case{300, {200}, {100, 300, 200}, true}}) {
    testing::FillCustomBoss(c.best, c.claimed);
    EXPECT_EQ(AwardOrder(), c.order) << c.best;
    EXPECT_EQ(boss.IsCanGetAll(), c.canGetAll) << c.best;
  }
}

TEST_F(ElementModesDataTest, BuffChoicesAreKeptPerBossOnceEachInTheOrderChosen) {
  boss.AddBossBuff(1, 1103);
  boss.AddBossBuff(1, 1101);
  // A repeated choice is ignored and keeps its first place: 1103 stays ahead of 1101 and does not
  // move to the end.
  boss.AddBossBuff(1, 1103);
  EXPECT_EQ(*boss.GetCurBossSelectBuffs(1), (std::vector<int32_t>{1103, 1101}));
  boss.RemoveBossBuff(1, 1102);  // not chosen: nothing changes
  boss.AddBossALLBuff(2);
  EXPECT_EQ(*boss.GetCurBossSelectBuffs(2), (std::vector<int32_t>{1201, 1202, 1203}));
  boss.RemoveBossAllBuff(2);
  // A boss whose buffs were all removed keeps an empty list, while one never given a buff has none
  // and answers null, as boss 3 does below. Callers have to check the pointer before reading it.
  EXPECT_TRUE(boss.GetCurBossSelectBuffs(2)->empty());
  EXPECT_TRUE(boss.GetBuffIsSelect(1, 1101));
  EXPECT_FALSE(boss.GetBuffIsSelect(3, 1301));
  EXPECT_EQ(boss.GetCurBossSelectBuffs(3), nullptr);
}

TEST_F(ElementModesDataTest, AFullBossPushDropsTheBossesItDoesNotListAndAPartOneMergesThem) {
  boss.HandBossData({.IsTotal = 1, .BossList = {{.BossID = 1, .IsWeak = 1}, {.BossID = 2}}});
  // IsTotal = 0 merges: boss 3 joins and boss 1 stays. The full push after it lists boss 2 alone,
  // so 1 and 3 go and 2 takes its new weak state.
  boss.HandBossData({.IsTotal = 0, .BossList = {{.BossID = 3, .IsWeak = 1}}});
  EXPECT_NE(boss.GetBossData(1), nullptr);
  EXPECT_NE(boss.GetBossData(3), nullptr);
  boss.HandBossData({.IsTotal = 1, .BossList = {{.BossID = 2, .IsWeak = 1}}});
  EXPECT_EQ(boss.GetBossData(1), nullptr);
  EXPECT_EQ(boss.GetBossData(3), nullptr);
  EXPECT_EQ(boss.GetBossData(2)->IsWeak, 1);
}

TEST_F(ElementModesDataTest, ALogoutClearsTheRoleKeepsTheChosenBossAndLightsTheRedNoteAgain) {
  testing::FillCustomBoss(250, {100});
  boss.AddBossBuff(1, 1101);
  boss.HandbattleHistory(testing::CustomBossRecords());
  boss.SetCurSelectBossID(2);
  // Put out first, so that finding it lit afterwards proves that the logout did it.
  boss.ShowRedNote = false;
  boss.OnRoleLogout();
  EXPECT_EQ(boss.BestHardPointToday(), 0);
  EXPECT_FALSE(boss.IsGetAwarded(100));
  EXPECT_EQ(boss.GetBossData(2), nullptr);
  EXPECT_EQ(boss.GetCurBossSelectBuffs(1), nullptr);
  EXPECT_TRUE(boss.GetBossBattleHistory().empty());
  // The chosen boss is the one value here that outlives the role; the best, claims, bosses, buffs
  // and history are all cleared.
  EXPECT_EQ(boss.CurSelectBossID(), 2);
  EXPECT_TRUE(boss.ShowRedNote);
}

// The next role starts on floor 1 with no preview, state, gifts, news or buffs of this one.
TEST_F(ElementModesDataTest, ACellarLogoutLeavesNothingOfTheRole) {
  testing::FillCellar(true, 2);
  // Added directly, so the check for an empty effect list at the end has something to clear.
  cellar.ImpcatMgr().AddAttrImpact(29, 2, 0.2f);
  // Floor 1 is also the state after a logout, so the test first makes sure that the sample's floor
  // 2 arrived.
  ASSERT_EQ(cellar.GetFiveElemInfo().CurLayer(), 2);
  cellar.OnRoleLogout();
  const FiveElementCellarInfo& info = cellar.GetFiveElemInfo();
  EXPECT_EQ(info.CurLayer(), 1);
  EXPECT_FALSE(info.IsStartExplore());
  EXPECT_EQ(info.HeZuiChuCount(), 0);
  EXPECT_EQ(info.CurBossID(), 0);
  EXPECT_TRUE(info.CurBossName().empty());
  EXPECT_TRUE(cellar.FiveElemShowData().ShowEventList.empty());
  EXPECT_TRUE(cellar.FiveElemFloorData().EventList.empty());
  EXPECT_TRUE(cellar.FiveElemShowGiftDataList().empty());
  EXPECT_TRUE(cellar.BroadData().RecordList.empty());
  EXPECT_TRUE(cellar.ImpcatMgr().listEffect().empty());
}

TEST_F(ElementModesDataTest, AGiftPushOfNoGiftsEmptiesTheList) {
  testing::FillCellar(false, 5);
  ASSERT_EQ(cellar.FiveElemShowGiftDataList().size(), 2u);
  // An empty push is a full replacement, not a push without news: the two sample gifts must go.
  cellar.UpdtaFiveElemBuyGiftData({});
  EXPECT_TRUE(cellar.FiveElemShowGiftDataList().empty());
}

// Floors and qualities past the pictures take the last one; below the first, the first.
TEST_F(ElementModesDataTest, CardBacksClampToTheirList) {
  const auto& turned = FiveElemCellarConfigMgr::GetCardBackImgMap(true);
  const auto& faceDown = FiveElemCellarConfigMgr::GetCardBackImgMap(false);
  // Index 3 lies inside the list, while 9 runs past its end and takes the last picture. The index
  // is signed, so -1 below has to reach the first picture and not wrap to a huge position.
  EXPECT_EQ(FiveElemCellarConfigMgr::CardBackAt(turned, 5 - 2), "dk_icon_010");
  EXPECT_EQ(FiveElemCellarConfigMgr::CardBackAt(turned, 0), "dk_icon_004");
  EXPECT_EQ(FiveElemCellarConfigMgr::CardBackAt(turned, 9), "dk_icon_012");
  EXPECT_EQ(FiveElemCellarConfigMgr::CardBackAt(faceDown, 5), "dk_icon_011");
  EXPECT_EQ(FiveElemCellarConfigMgr::CardBackAt(faceDown, -1), "dk_icon_003");
  // These counts come from the sample tables, so a change there has to be matched here.
  EXPECT_EQ(FiveElemCellarConfigMgr::Instance().GetIntParam(ResDef::WuXingDungeonFuncID::WX_DUNGEON_INIT_ITEM_COUNT),
            5);
  EXPECT_EQ(FiveElemCellarConfigMgr::Instance().GetIntParam(ResDef::WuXingDungeonFuncID::WX_DUNGEON_RAND_BOSS_NEED_CNT),
            0);
}

TEST_F(ElementModesDataTest, TheElementTeamKeepsCopiesUntilLogout) {
  net::CSNotifyElementTeamData data{.TodayTowerID = 2, .TowerList = {{.TowerID = 1, .MaxFloor = 3}}};
  team.HandleElementTeamData(data);
  data.TowerList.clear();  // the received record is reused; the copy stays
  EXPECT_EQ(team.TowerEntries().size(), 1u);
  EXPECT_EQ(team.GetTodayTower(), 2);
  // The level follows from TodayTowerID alone: tower 2 has one although the pushed list names just
  // tower 1.
  EXPECT_EQ(team.GetTodayToewrLevelId(), 872);
  // A push replaces the whole record, so its missing list empties the towers. Tower 9 yields no
  // level, which is answered as 0.
  team.HandleElementTeamData({.TodayTowerID = 9});
  EXPECT_TRUE(team.TowerEntries().empty());
  EXPECT_EQ(team.GetTodayToewrLevelId(), 0);
  team.OnRoleLogout();
  // With no record held, the getter answers 0 instead of reading the empty optional, so 0 also
  // means that no tower is known yet.
  EXPECT_EQ(team.GetTodayTower(), 0);
  EXPECT_FALSE(team.Data().has_value());
}

}  // namespace
}  // namespace LumoGame
