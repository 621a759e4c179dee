// The mount and its souls against the sample mount tables (levels 0 to 30 in three stages of ten, slots 2, 4 and
// 6 by stage): the level and break gates, the skill push and the group counts, the soul limits and what a logout
// leaves.

#include <gtest/gtest.h>

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/horse/HorseCfgMgr.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/soul/SoulCfgMgr.h"
#include "GameLogic/growth/soul/SoulSys.h"
#include "GameLogic/social/team/TeamData.h"

namespace LumoGame {
namespace {

constexpr uint32_t kFodder = 6201;
constexpr uint32_t kCharm = 6202;
constexpr uint32_t kSwiftSoulItem = 6211;
constexpr int32_t kSwiftSoul = 101;
constexpr uint32_t kHoofBook = 6221;

class HorseModelTest : public ::testing::Test {
 protected:
  // Each test starts logged out, whatever mount an earlier test of another suite left.
  void SetUp() override {
    LogOut();
    Role(30, 100000, {});
  }
  void TearDown() override { LogOut(); }
  void LogOut() {
    horse.OnRoleLogout();
    SoulSys::Instance().OnRoleLogout();
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }

  static void Role(uint16_t level, uint32_t gold, std::vector<net::CSItemData> items) {
    PlayerData& player = CreateCurPlayerData();
    player.UpdateRoleBaseData({.Level = level, .Gold = gold}, false);
    player.UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = std::move(items)});
    FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {208, 209, 215, 230}});
  }
  void Mount(uint32_t stage, uint32_t level, uint32_t awake = 0) {
    horse.GetDataMgr().HandleHorseData({.Stage = stage, .Level = level, .FightVal = 100, .AwakeLevel = awake});
  }
  void Skills(std::vector<net::CSHorseSkillEntry> skills) {
    horse.GetDataMgr().HandleSkillData({.SkillList = std::move(skills)});
  }

  HorseSys& horse = HorseSys::Instance();
};

TEST_F(HorseModelTest, BeforeAnyPushTheMountReadsAsLevelZeroOfStageOne) {
  const HorseDataMgr& data = horse.GetDataMgr();
  EXPECT_EQ(data.GetHorseLv(), 0u);
  EXPECT_EQ(data.GetHorseStage(), 1u);
  EXPECT_EQ(data.GetHorseWakeUpLv(), 0u);
  EXPECT_FALSE(data.IsRiding());
  ASSERT_NE(horse.GetCurHorseLvCfg(), nullptr);
  EXPECT_EQ(horse.GetCurHorseStageCfg()->Stage, 1u);
  EXPECT_EQ(horse.GetCurHorseFashionId(), 811u);  // stage 1's default skin
}

TEST_F(HorseModelTest, LevellingStopsAtTheStageEndAndBreakingNeedsTheNextStagesLevels) {
  Role(30, 100000, {lumo::test::Goods(1, kFodder, 50), lumo::test::Goods(2, kCharm, 5)});
  Mount(1, 9);
  EXPECT_TRUE(horse.IsCanLvUp());
  EXPECT_FALSE(horse.IsCanStageUp());  // stage 2 breaks at 10
  Mount(1, 10);
  EXPECT_TRUE(horse.IsStageLimitLvUp());
  EXPECT_FALSE(horse.IsCanLvUp());
  EXPECT_TRUE(horse.IsCanStageUp());
  Mount(3, 30);
  EXPECT_TRUE(horse.IsMaxLv());
  EXPECT_FALSE(horse.IsCanLvUp());
  EXPECT_FALSE(horse.IsCanStageUp());  // no stage 4

  Role(4, 100000, {lumo::test::Goods(1, kFodder, 50), lumo::test::Goods(2, kCharm, 5)});
  Mount(1, 10);
  EXPECT_FALSE(horse.IsCanStageUp());  // stage 2 wants a role of level 5
  EXPECT_TRUE(horse.IsLvLimit(false));
  EXPECT_FALSE(horse.IsLvLimit(true));
}

TEST_F(HorseModelTest, TheSkillPushRebuildsTheSkillsAndTheGroupCounts) {
  Role(30, 100000, {lumo::test::Goods(1, kHoofBook, 1)});
  Mount(2, 11);
  for (int push = 0; push < 2; ++push) Skills({{.SkillID = 1011, .SkillGID = 7}, {.SkillID = 1021, .SkillGID = 8}});
  HorseDataMgr& data = horse.GetDataMgr();
  EXPECT_EQ(data.GetSkillDic().Size(), 2u);
  EXPECT_EQ(data.GetSkillID(8), 1021u);
  EXPECT_FALSE(data.CanActiveSkillByGroup(2));  // one of group 2 may be learnt
  EXPECT_TRUE(data.CanActiveSkillByGroup(1));
  EXPECT_FALSE(data.CanActiveSkillByGroup(9));  // no activation row
  EXPECT_TRUE(horse.CheckBookCanLearn(kHoofBook));
  EXPECT_TRUE(horse.CheckSkillRed());  // 2 of 4 slots, and a book to learn
  Skills({{.SkillID = 1001, .SkillGID = 1}});
  EXPECT_EQ(data.GetSkillDic().Size(), 1u);
  EXPECT_FALSE(horse.CheckBookCanLearn(kHoofBook));  // group 1 is full
}

TEST_F(HorseModelTest, ALogoutLeavesNoMountNoRidingAndNoSkills) {
  Mount(2, 15, 1);
  horse.GetDataMgr().HandleRidingData({.IsRiding = 1});
  Skills({{.SkillID = 1001, .SkillGID = 1}});
  horse.OnRoleLogout();
  const HorseDataMgr& data = horse.GetDataMgr();
  EXPECT_EQ(data.GetHorseLv(), 0u);
  EXPECT_FALSE(data.IsRiding());
  EXPECT_EQ(data.GetSkillDic().Size(), 0u);
  EXPECT_TRUE(data.CanActiveSkillByGroup(1));
}

TEST_F(HorseModelTest, TheDerivedTablesAnswerSlotsBooksAndTheChart) {
  HorseCfgMgr& cfg = HorseCfgMgr::Instance();
  EXPECT_EQ(cfg.MaxLearnSkillNum(), 6);
  EXPECT_EQ(cfg.GetMinLevelLearnSkillNum(4), 2u);
  EXPECT_EQ(cfg.GetMinLevelLearnSkillNum(5), 0u);  // no stage has exactly five
  EXPECT_EQ(cfg.GetSkillIDByBook(kHoofBook), 1001u);
  EXPECT_EQ(cfg.GetHorseSkillItemId(3, 1), kHoofBook);
  EXPECT_EQ(cfg.GetCompoundNeedItemNum(cfg.GetHorseGroupID(kHoofBook)), 3u);
  ASSERT_NE(cfg.GetDisplayConfigsByWakeUpLevel(2), nullptr);
  EXPECT_EQ(cfg.GetDisplayConfigsByWakeUpLevel(2)->size(), 2u);
  EXPECT_EQ(cfg.GetDisplayConfigsByWakeUpLevel(2)->front()->AwakeLevel, 2u);
  EXPECT_EQ(cfg.GetDisplayConfigsByWakeUpLevel(9), nullptr);
}

TEST_F(HorseModelTest, ASoulsLimitFollowsTheMountsLevelRange) {
  Role(30, 100000, {lumo::test::Goods(1, kSwiftSoulItem, 3)});
  SoulSys& souls = SoulSys::Instance();
  souls.GetDataMgr().OnNotifySoulData(
      {.IsTotal = 1, .SoulList = {{.SoulID = kSwiftSoul, .SoulType = 1, .UsedItemCnt = 5}}});
  const ResDef::SoulBaseConfig* row = SoulCfgMgr::Instance().GetSoulBaseCfg(kSwiftSoul);
  ASSERT_NE(row, nullptr);
  Mount(1, 10);
  EXPECT_TRUE(souls.IsCntLimit(kSwiftSoul));  // [1,10] allows 5
  Mount(2, 11);
  EXPECT_FALSE(souls.IsCntLimit(kSwiftSoul));  // [11,20] allows 8
  EXPECT_TRUE(souls.CheckSoulCanUp(row));
  EXPECT_TRUE(horse.CheckSoulPageRedPoint());
  Mount(3, 31);
  EXPECT_TRUE(souls.IsCntLimit(kSwiftSoul));  // no range holds 31
  EXPECT_FALSE(horse.CheckSoulPageRedPoint());
  EXPECT_TRUE(souls.IsCntLimit(999));  // no row: full

  // A merge push changes only the souls it names; a full push with none empties them all.
  souls.GetDataMgr().OnNotifySoulData({.IsTotal = 0, .SoulList = {{.SoulID = 102, .SoulType = 1, .UsedItemCnt = 1}}});
  EXPECT_EQ(souls.GetDataMgr().GetSoulUsedItemCnt(kSwiftSoul), 5);
  souls.GetDataMgr().OnNotifySoulData({.IsTotal = 1});
  EXPECT_EQ(souls.GetDataMgr().GetSoulUsedItemCnt(kSwiftSoul), 0);
}

TEST_F(HorseModelTest, AnAwakenedSoulsLimitIsItsAwakeningRows) {
  SoulSys& souls = SoulSys::Instance();
  souls.GetDataMgr().OnNotifySoulData({.IsTotal = 1, .SoulList = {{.SoulID = 103, .SoulType = 1, .UsedItemCnt = 4}}});
  Mount(2, 15, 1);  // awakening 1 allows 4
  EXPECT_TRUE(souls.IsCntLimit(103));
  Mount(2, 15, 2);  // awakening 2 allows 6
  EXPECT_FALSE(souls.IsCntLimit(103));
}

// Another player's model (a teammate in the team panel) wears a mount and wings only when the player does, its own
// look when it has one, and the first stage's look otherwise.
TEST(TeammateLookTest, AMountAndWingsShowOnlyWhenWornWithTheFirstStagesLookForNone) {
  const struct {
    bool wearHorse, wearWing;
    uint32_t horseId, wingId, shownHorse, shownWing;
  } cases[] = {
      {false, false, 815, 825, 0, 0},
      {true, true, 815, 825, 815, 825},
      {true, true, 0, 0, 811, 821},  // stage 1's HorseFashionID and WingFashionID
      {false, true, 0, 0, 0, 821},
  };
  for (const auto& c : cases) {
    TeammateData mate{.HorseID = c.horseId, .WingID = c.wingId, .IsWearWing = c.wearWing, .IsWearHorse = c.wearHorse};
    EXPECT_EQ(mate.ShownHorseId(), c.shownHorse) << c.wearHorse << " " << c.horseId;
    EXPECT_EQ(mate.ShownWingId(), c.shownWing) << c.wearWing << " " << c.wingId;
  }
}

}  // namespace
}  // namespace LumoGame
