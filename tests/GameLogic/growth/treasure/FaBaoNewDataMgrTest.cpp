// The treasure tables and the role's treasure data: lookups over the sample tables, what pushes queue, the record
// cap, the list orders, the checks behind buttons and red points, what a logout leaves, and the older model's worn
// treasures.

#include <gtest/gtest.h>

#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/treasure/FaBaoData.h"
#include "GameLogic/growth/treasure/FaBaoNewConfigMgr.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"
#include "TreasureSamples.h"

namespace LumoGame {
namespace {

using Entry = net::CSFaBaoNewEntry;

class FaBaoNewDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::FillTreasureSamples(); }
  void TearDown() override {
    data.OnRoleLogout();
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }

  static net::CSNotifyFaBaoNewData Change(std::vector<Entry> list) {
    return {.IsAll = 0, .FaBaoList = std::move(list)};
  }
  static std::vector<uint32_t> Ids(const std::vector<Entry>& list) {
    std::vector<uint32_t> ids;
    for (const Entry& e : list) ids.push_back(e.FaBaoID);
    return ids;
  }

  FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  FaBaoNewConfigMgr& cfg = FaBaoNewConfigMgr::Instance();
};

TEST_F(FaBaoNewDataMgrTest, TableLookupsAndDerivedValues) {
  EXPECT_EQ(cfg.GetMaxStar(7641), 3u);
  EXPECT_EQ(cfg.GetMaxLevel(7641), 3u);  // levels 0 to 3: the last can be reached
  EXPECT_EQ(cfg.GetMaxStar(9999), 0u);
  EXPECT_EQ(cfg.GetMaxLevel(9999), 0u);
  EXPECT_EQ(cfg.GetFaBaoUpgradeConfig(7641, 7), nullptr);
  EXPECT_EQ(cfg.GetAllFaBaoCount(0), 4u);  // the hidden relic is not counted
  EXPECT_EQ(cfg.GetAllFaBaoCount(1), 2u);
  EXPECT_EQ(cfg.GetAllFaBaoCount(2), 2u);
  EXPECT_EQ(cfg.GetAllFaBaoCount(3), 0u);
  EXPECT_FLOAT_EQ(cfg.FaBaoIconScale(), 0.9f);
  EXPECT_FLOAT_EQ(cfg.XunBaoEffectInterval(), 0.3f);
  // Blessing 0 takes the first step, one between steps the next, one past them all the greatest.
  for (auto [bless, step] : {std::pair{0u, 50u}, {50u, 50u}, {60u, 100u}, {500u, 200u}}) {
    ASSERT_NE(cfg.GetRebuildConfig(bless), nullptr);
    EXPECT_EQ(cfg.GetRebuildConfig(bless)->Bless, step) << bless;
  }
  std::vector<const ResDef::FaBaoNewBaseConfig*> candidates;
  cfg.GetAllCanRebuildConfigs(candidates);
  ASSERT_EQ(candidates.size(), 3u);  // weight 0 and hidden rows are not candidates
  EXPECT_EQ(candidates[2]->FaBaoID, 7643u);
}

// One push activating two treasures opens the window for the first and keeps the second queued; a push for a
// treasure already active and a full snapshot queue nothing.
TEST_F(FaBaoNewDataMgrTest, ActivationsQueueInMessageOrder) {
  auto push = Change({{.FaBaoID = 7642, .IsActive = 1}, {.FaBaoID = 7643, .IsActive = 1}});
  data.UpdateFaBaoData(&push);
  EXPECT_EQ(data.ActiveFaBaoIdList, std::vector<uint32_t>{7643});
  auto again = Change({{.FaBaoID = 7641, .Star = 2, .IsActive = 1}});
  data.UpdateFaBaoData(&again);
  EXPECT_EQ(data.ActiveFaBaoIdList, std::vector<uint32_t>{7643});
  EXPECT_EQ(data.GetFaBaoNewData(7641)->Star, 2u);
  net::CSNotifyFaBaoNewData all{.IsAll = 1, .FaBaoList = {{.FaBaoID = 7644, .IsActive = 1}}};
  data.UpdateFaBaoData(&all);
  EXPECT_EQ(data.ActiveFaBaoIdList, std::vector<uint32_t>{7643});
  EXPECT_EQ(data.GetFaBaoNewDataList().size(), 1u);
  data.UpdateFaBaoData(nullptr);
}

TEST_F(FaBaoNewDataMgrTest, ChangesKeepThirtyRecordsAndSnapshotsKeepAll) {
  net::CSNotifyFaBaoNewRecord full{.IsAll = 1};
  for (uint32_t i = 0; i < 50; ++i) full.RecordList.push_back({.RoleName = "r" + std::to_string(i), .ItemID = i});
  data.UpdateFaBaoRecord(&full);
  EXPECT_EQ(data.FaBaoNewRecordList().size(), 50u);
  full.RecordList.resize(30);
  data.UpdateFaBaoRecord(&full);
  net::CSNotifyFaBaoNewRecord change{.IsAll = 0, .RecordList = {{.ItemID = 100}, {.ItemID = 101}}};
  data.UpdateFaBaoRecord(&change);
  ASSERT_EQ(data.FaBaoNewRecordList().size(), 30u);
  EXPECT_EQ(data.FaBaoNewRecordList().front().ItemID, 2u);
  EXPECT_EQ(data.FaBaoNewRecordList().back().ItemID, 101u);
}

// The next role's first activation must not open a treasure, a list or a counter of the last one.
TEST_F(FaBaoNewDataMgrTest, LogoutForgetsTheRolesTreasuresAndQueue) {
  auto push = Change({{.FaBaoID = 7642, .IsActive = 1}, {.FaBaoID = 7643, .IsActive = 1}});
  data.UpdateFaBaoData(&push);
  data.FaBaoNewDevelopUiList = data.GetFaBaoNewDataList();
  data.SelectBattleFaBaoId = 7641;
  data.OnRoleLogout();
  EXPECT_TRUE(data.GetFaBaoNewDataList().empty());
  EXPECT_TRUE(data.FaBaoNewRecordList().empty());
  EXPECT_TRUE(data.ActiveFaBaoIdList.empty());
  EXPECT_TRUE(data.FaBaoNewDevelopUiList.empty());
  EXPECT_EQ(data.XunBaoEnsureCount(), 0);
  EXPECT_EQ(data.FaBaoFightVal(), 0u);
  EXPECT_EQ(data.SelectBattleFaBaoId, 0u);
}

TEST_F(FaBaoNewDataMgrTest, ListsFilterAndSortAsTheWindowsShowThem) {
  std::vector<Entry> mine{{.FaBaoID = 7642, .Star = 1, .IsActive = 1},
                          {.FaBaoID = 7643, .Star = 1, .IsActive = 1},
                          {.FaBaoID = 7644, .IsActive = 0},
                          {.FaBaoID = 7641, .Star = 1, .IsActive = 1}};
  net::CSNotifyFaBaoNewData all{.IsAll = 1, .FaBaoList = mine, .BattleList = {{.FaBaoID = 7642, .SlotID = 2}}};
  data.UpdateFaBaoData(&all);
  std::vector<Entry> list = mine;
  data.FilterMyFaBao(list, 0);
  data.SortMyFaBao(list);
  // In battle first, then rarity: the legendary gourd before the epic bell.
  EXPECT_EQ(Ids(list), (std::vector<uint32_t>{7642, 7643, 7641}));
  list = mine;
  data.FilterMyFaBao(list, 2);
  EXPECT_EQ(Ids(list), std::vector<uint32_t>{7643});

  net::CSNotifyFaBaoNewData chips{.IsAll = 1,
                                  .FaBaoList = {{.FaBaoID = 7641, .Star = 1, .Quality = 1, .IsActive = 1},
                                                {.FaBaoID = 7642, .ChipCnt = 8},
                                                {.FaBaoID = 7643, .ChipCnt = 12},
                                                {.FaBaoID = 7644, .ChipCnt = 2}}};
  data.UpdateFaBaoData(&chips);
  std::vector<Entry> ready, others;
  data.GetFaBaoSuiPianData(ready, others, 0);
  data.SortFaBaoSuiPian(ready, others);
  EXPECT_EQ(Ids(ready), (std::vector<uint32_t>{7643, 7642}));
  EXPECT_EQ(Ids(others), (std::vector<uint32_t>{7644, 7641}));  // not yet active before active
}

TEST_F(FaBaoNewDataMgrTest, ChecksBehindButtonsAndRedPoints) {
  EXPECT_TRUE(data.CanActive(7642));
  EXPECT_FALSE(data.CanActive(7644));  // two chips of six
  EXPECT_FALSE(data.CanActive(7643));  // no entry
  EXPECT_TRUE(data.CanLvUp(7641));     // 500 gold and two ore
  EXPECT_TRUE(data.CanStarUp(7641));   // 800 gold and five chips of six
  EXPECT_FALSE(data.CanLvUp(7642));
  EXPECT_TRUE(data.IsSuiPianRedShow());
  EXPECT_TRUE(data.IsBattleRedShow());
  EXPECT_TRUE(data.SlotIsOpen(3));
  EXPECT_FALSE(data.SlotIsOpen(4));  // level 60
  auto last = Change({{.FaBaoID = 7641, .Star = 3, .Quality = 3, .ChipCnt = 99, .IsActive = 1}});
  data.UpdateFaBaoData(&last);
  EXPECT_FALSE(data.CanStarUp(7641));
  EXPECT_FALSE(data.CanLvUp(7641));
  net::CSNotifyFaBaoNewData slotted{.IsAll = 0, .BattleList = {{.FaBaoID = 7641, .SlotID = 1}}};
  data.UpdateFaBaoData(&slotted);
  EXPECT_FALSE(data.IsBattleRedShow());                   // the only initiative treasure is in battle
  EXPECT_EQ(data.GetCurFaBaoSuitConfig(1)->SuitStar, 1);  // no suit entry: the first star's row
}

TEST_F(FaBaoNewDataMgrTest, ActiveAttributesSumByKind) {
  auto push = Change({{.FaBaoID = 7642, .Quality = 1, .IsActive = 1}});
  data.UpdateFaBaoData(&push);
  const auto attrs = data.GetActiveFaBaoAttrList();
  ASSERT_NE(attrs->GetOneTypeData(1), nullptr);
  EXPECT_FLOAT_EQ(attrs->GetOneTypeData(1)->m_value, 500.0f);  // 300 health of the bell and 200 of the mirror
}

TEST(FaBaoDataTest, WornTreasuresAndPlaceholders) {
  FaBaoData own;
  net::CSNotifyFaBaoData none{.IsTotal = 1};
  own.UpdateFaBaoData(&none);
  EXPECT_EQ(own.GetFightingFaBaoIDLeft(), 0u);
  EXPECT_FALSE(own.GetFaBaoInfos().empty());  // a placeholder per table row
  net::CSNotifyFaBaoData worn{.IsTotal = 0, .FaBaoList = {{.FaBaoType = 9001, .IsWear = 1, .Level = 2}}};
  own.UpdateFaBaoData(&worn);
  EXPECT_EQ(own.GetFightingFaBaoIDLeft(), 9001u);
  EXPECT_EQ(own.GetFightingFaBaoIDRight(), 0u);
  EXPECT_EQ(own.GetFaBaoInfos().size(), 1u);  // the placeholder became the real treasure
  FaBaoData other;
  net::CSFaBaoData viewed{.FaBaoList = {{.FaBaoType = 5, .IsWear = 1}, {.FaBaoType = 3, .IsWear = 1}}};
  other.UpdateFaBaoData(&viewed);
  EXPECT_EQ(other.GetFightingFaBaoIDLeft(), 5u);
  EXPECT_EQ(other.GetFightingFaBaoIDRight(), 3u);
  net::CSNotifyFaBaoSpiritBagData souls{
      .IsTotal = 0, .FaBaoSpiritList = {{.GID = 4, .FaBaoSpiritID = 1}}, .DelFaBaoSpiritGidList = {4}};
  own.UpdateFaBaoHunLingBagData(&souls);
  EXPECT_EQ(own.GetFaBaoHunLingInfo(4), nullptr);  // deletions run after updates
}

}  // namespace
}  // namespace LumoGame
