// The god tree's state from its pushes: the achievement merge of a full and a partial list, the war lists and the
// events they raise, the reset at logout, and the configuration's parameters and default map.

#include <gtest/gtest.h>

#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IGodTreeUI.h"
#include "GameLogic/modes/godtree/GodTreeConfigMgr.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"
#include "GameProto/res/GodTree.h"

namespace LumoGame {
namespace {

// Feeds hand-built server pushes to the single god tree data manager and reads the outcome back
// through its getters. The manager outlives each test, so the fixture resets it by a logout both
// before and after, and a test may rely on starting from an empty state. A listener held for the
// length of one test counts the war list events, which lets a test tell a silent change from an
// announced one. The last tests push nothing and read the configuration tables, so their expected
// numbers change with the table rows.
class GodTreeDataMgrTest : public ::testing::Test {
 protected:
  GodTreeDataMgrTest() {
    // The event registry is shared by the whole process: it is set up only when no entries exist
    // yet, since an earlier test may have done so.
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
    // Runs before the listener is added, so nothing raised by this reset can reach the count.
    Data().OnRoleLogout();
    GameEvent::AddListener(IGodTreeUI_Event::UpdateGodTreeBattleShenJi.Id(), this, &GodTreeDataMgrTest::OnShenJi);
  }
  ~GodTreeDataMgrTest() override {
    // The fixture object dies with its test; a listener left behind would be called on freed
    // memory by the next push that raises the event.
    GameEvent::RemoveListener(IGodTreeUI_Event::UpdateGodTreeBattleShenJi.Id(), this, &GodTreeDataMgrTest::OnShenJi);
    Data().OnRoleLogout();
  }
  static GodTreeDataMgr& Data() { return GodTreeDataMgr::Instance(); }
  // The info is dereferenced unchecked, so the id must be one that has an info.
  static const net::CSGodTreeAchieveEntry& Entry(uint32_t id) { return Data().GetAchieveInfo(id)->AchieveEntry(); }
  void OnShenJi() { ++shenJiEvents; }

  int shenJiEvents = 0;
};

TEST_F(GodTreeDataMgrTest, EveryAchievementRowHasAnInfoThatStartsAtZero) {
  const auto infos = Data().GetGodTreeAchieveInfos();
  ASSERT_EQ(infos.size(), GodTreeConfigMgr::Instance().GodTreeAchieveConfigs().size());
  // Without this an empty table would match an empty list and the loop below would check nothing.
  ASSERT_FALSE(infos.empty());
  for (const GodTreeAchieveInfo* info : infos) {
    EXPECT_EQ(info->AchieveEntry().AchieveID, info->BaseConfig().ID);
    EXPECT_EQ(info->AchieveEntry().Progress, 0);
    EXPECT_FALSE(info->HaveDrawn());
  }
}

TEST_F(GodTreeDataMgrTest, AFullListResetsWhatItLeavesOutAndAPartialListChangesOnlyWhatItNames) {
  // The entry 9999 is never looked up afterwards; it only has to leave the merge of 9401 and 9402
  // undisturbed.
  Data().UpdateGodTreeAchieveData({.bIsAll = 1,
                                   .AchieveList = {{.AchieveID = 9401, .Progress = 1},
                                                   {.AchieveID = 9402, .Progress = 3, .IsGetAward = 1},
                                                   {.AchieveID = 9999, .Progress = 7}},
                                   .AchieveVal = 15,
                                   .AchieveLevel = 1});
  EXPECT_TRUE(Data().GetAchieveInfo(9401)->IsDone());
  EXPECT_TRUE(Data().GetAchieveInfo(9402)->HaveDrawn());
  EXPECT_FALSE(Data().GetAchieveInfo(9402)->IsDone()) << "a drawn reward is not claimable";
  // True because 9401 is done and not yet drawn; 9402 alone would not count, its reward being
  // taken.
  EXPECT_TRUE(Data().IsQuickGetAward());
  EXPECT_EQ(Data().AchieveVal(), 15u);

  Data().UpdateGodTreeAchieveData({.bIsAll = 0, .AchieveList = {{.AchieveID = 9403, .Progress = 20}}});
  EXPECT_EQ(Entry(9403).Progress, 20);
  EXPECT_EQ(Entry(9401).Progress, 1) << "a partial list leaves the others";

  // A full list that names nothing resets everything: 9401 falls from 1 to 0, 9403 from 20 to 0,
  // and 9402 loses its drawn mark too.
  Data().UpdateGodTreeAchieveData({.bIsAll = 1});
  for (uint32_t id : {9401u, 9402u, 9403u}) {
    EXPECT_EQ(Entry(id).Progress, 0) << id;
    EXPECT_EQ(Entry(id).IsGetAward, 0) << id;
  }
  EXPECT_FALSE(Data().IsQuickGetAward());
}

TEST_F(GodTreeDataMgrTest, ARepeatedIdInAFullListServesOneAchievementAndEachKeepsItsOwnCopy) {
  net::CSGodTreeAchieveData push{
      .bIsAll = 1, .AchieveList = {{.AchieveID = 9402, .Progress = 2}, {.AchieveID = 9402, .Progress = 4}}};
  Data().UpdateGodTreeAchieveData(push);
  EXPECT_EQ(Entry(9402).Progress, 2) << "the first match is taken";
  // Had the manager kept a reference into the push, 9402 would now read 9 instead of 2.
  push.AchieveList[0].Progress = 9;  // the package is reused by the session
  EXPECT_EQ(Entry(9402).Progress, 2);
}

TEST_F(GodTreeDataMgrTest, AchievementsSortUndrawnFirstThenClaimableThenBySortNumber) {
  // 9402 and 9404 are left out of this full list, so both stay open at zero progress and stand for
  // the unfinished case.
  Data().UpdateGodTreeAchieveData(
      {.bIsAll = 1,
       .AchieveList = {{.AchieveID = 9401, .Progress = 1, .IsGetAward = 1}, {.AchieveID = 9403, .Progress = 20000}}});
  const GodTreeAchieveInfo& drawn = *Data().GetAchieveInfo(9401);
  const GodTreeAchieveInfo& claimable = *Data().GetAchieveInfo(9403);
  const GodTreeAchieveInfo& open = *Data().GetAchieveInfo(9402);
  EXPECT_GT(drawn.CompareTo(open), 0);
  EXPECT_LT(claimable.CompareTo(open), 0);
  // Both are open and undrawn, so their state ties and only the sort number decides.
  EXPECT_LT(open.CompareTo(*Data().GetAchieveInfo(9404)), 0) << "SortNO 2 before 4";
  EXPECT_EQ(open.CompareTo(open), 0);
}

TEST_F(GodTreeDataMgrTest, AnEmptyWarListEmptiesTheChoiceButRaisesNothing) {
  EXPECT_EQ(Data().GetCurWarSkillId(), 0u);
  // The first entry is the current choice, so the answer is 2, neither the smallest id nor the
  // last one.
  Data().UpdataGodTreeBattleShenJiData({.ShenJiData = {{.ShenJiID = 2}, {.ShenJiID = 1}}});
  EXPECT_EQ(Data().GetCurWarShenJiId(), 2u);
  EXPECT_EQ(shenJiEvents, 1);
  // The id drops back to 0 while the count stays at 1: listeners are not told that the choice was
  // emptied.
  Data().UpdataGodTreeBattleShenJiData({});
  EXPECT_EQ(Data().GetCurWarShenJiId(), 0u);
  EXPECT_EQ(shenJiEvents, 1);
}

TEST_F(GodTreeDataMgrTest, ALogoutLeavesNothingOfTheRoleNotEvenItsAchievements) {
  // Each push sets values other than the defaults, so that a field the logout forgets shows up
  // below.
  Data().UpdataGodTreeInfo({.CurActMapID = 1, .CurActShenJiLibraryID = 1});
  Data().UpdataGodTreeData({.SelectSkillCnt = 2, .BuyAwardTicketCnt = 3});
  Data().UpdataGodTreeBattleSkillData({.SkillData = {{.SkillID = 6211}}});
  Data().UpdateGodTreeAchieveLevelAwardData({.AchieveLevelAwardData = {{.AchieveLevel = 1, .IsGetAward = 1}}});
  Data().UpdateGodTreeAchieveData(
      {.bIsAll = 1, .AchieveList = {{.AchieveID = 9401, .Progress = 1, .IsGetAward = 1}}, .AchieveVal = 30});
  // Proves that the pushes took hold; otherwise the checks after the logout could pass on a state
  // that was never filled.
  ASSERT_TRUE(Data().GodTreeIsStart());
  Data().OnRoleLogout();
  EXPECT_FALSE(Data().GodTreeIsStart());
  EXPECT_EQ(Data().BuyAwardTicketCnt(), 0);
  EXPECT_EQ(Data().SelectSkillCnt(), 0);
  EXPECT_EQ(Data().GetCurWarSkillId(), 0u);
  EXPECT_EQ(Data().AchieveVal(), 0u);
  EXPECT_EQ(Data().GetAchieveLevelAwardEntryByLevel(1), nullptr);
  // The info itself survives the logout and is only zeroed, unlike the level award entry above,
  // which is gone.
  EXPECT_FALSE(Data().GetAchieveInfo(9401)->HaveDrawn());
  EXPECT_EQ(Entry(9401).Progress, 0);
}

TEST_F(GodTreeDataMgrTest, TheParametersAndTheDefaultMapComeFromTheTables) {
  auto& cfg = GodTreeConfigMgr::Instance();
  EXPECT_EQ(cfg.GetIntParam(ResDef::GodTreeFuncID::DAILYSELECTSKILLCNT), 5);
  EXPECT_EQ(cfg.GetIntParam(ResDef::GodTreeFuncID::AWARDTICKETITEMID), 94001);
  EXPECT_EQ(cfg.GetFloatParam(99), 0.0f) << "an id without a row";
  const auto* rows = cfg.GetMapBaseConfigsDefault();
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ(rows->front()->MapID, 1u);
  // A map without rows gives null rather than an empty list, so callers must test the pointer
  // before using it.
  EXPECT_EQ(cfg.GetMapBaseConfigsByMapId(7), nullptr);
  ASSERT_NE(cfg.GetGodTreeSkillConfigs(), nullptr);
  EXPECT_EQ(cfg.GetGodTreeSkillConfigs()->size(), 3u);
}

// The tickets a run uses are the ones bought (the count the server keeps); a ticket item won into the bag would
// promise to double a run and never be counted.
TEST_F(GodTreeDataMgrTest, NoDifficultyPaysTheAwardTicketItem) {
  auto& cfg = GodTreeConfigMgr::Instance();
  const int32_t ticket = cfg.GetIntParam(ResDef::GodTreeFuncID::AWARDTICKETITEMID);
  // The maps are listed by hand: another map's rewards are checked only once its id is added here.
  for (const uint32_t mapId : {1u, 2u}) {
    const auto* rows = cfg.GetMapBaseConfigsByMapId(mapId);
    ASSERT_NE(rows, nullptr) << "map " << mapId;
    for (const ResDef::GodTreeMapBaseConfig* row : *rows) {
      const auto* booty = BootyConfigMgr::Instance().GetBootyConfigByBootyID(row->BootyID);
      ASSERT_NE(booty, nullptr) << "booty " << row->BootyID;
      // An award matches only by type and id together; the number 94001 under an item type other
      // than 1 would pass.
      for (const ResDef::BootyConfig* award : *booty)
        EXPECT_FALSE(award->ItemType == 1 && award->ItemID == ticket)
            << "map " << mapId << " difficulty " << row->Difficult << " pays the award ticket item";
    }
  }
}

}  // namespace
}  // namespace LumoGame
