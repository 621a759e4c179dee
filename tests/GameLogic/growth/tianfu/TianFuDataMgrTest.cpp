// The talent mirror against the sample talent tables: what each push leaves, the position and bag rules, the
// attributes with the QiHun bonus, and the one-key level-up plan.

#include <gtest/gtest.h>

#include <cmath>

#include "../../framework/player/PlayerTables.h"
#include "BattleCore/actors/ActorAttr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/tianfu/TianFuDataMgr.h"
#include "GameLogic/growth/tianfu/TianFuPageUI.h"
#include "GameProto/net/Account.h"
#include "TianFuSamples.h"

namespace LumoGame {
namespace {

using testing::QiYuan;

// Sample pieces: 101 and 102 are type 1 (two may be worn), 103 and 104 type 2, 105 and 106 type 3. Level costs on
// column 1 are 20 x level, on column 2 (the QiHun) 30 x level.
class TianFuDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data.OnRoleLogout();
    Role(12, 500, 300);
  }
  void TearDown() override {
    data.OnRoleLogout();
    DropCurPlayerData();
  }
  static void Role(uint16_t level, uint32_t qiYuanZhenQi, uint32_t qiHunZhenQi) {
    PlayerData& player = CreateCurPlayerData();
    player.UpdateRoleBaseData({.Level = level, .Diamond = 10000}, false);
    player.UpdateQiYuanZhenQi(qiYuanZhenQi);
    player.UpdateQiHunZhenQi(qiHunZhenQi);
  }
  void QiYuans(std::vector<net::CSQiYuanEntry> list, bool total, std::vector<uint32_t> deleted = {}) {
    data.UpdateQiYuanBagData({.Total = static_cast<uint8_t>(total ? 1 : 0),
                              .QiYuanList = std::move(list),
                              .DelQiYuanList = std::move(deleted)});
  }
  static net::CSQiHunEntry QiHun(uint32_t gid, int32_t pos, std::vector<net::CSAddQiYuanAttrEntry> adds = {}) {
    return {.QiHunID = 201, .QiHunGID = gid, .Level = 1, .EquipPos = pos, .AddQiYuanAttrList = std::move(adds)};
  }
  static std::vector<uint32_t> Gids(const std::vector<TianFuInfoPtr>& list) {
    std::vector<uint32_t> gids;
    for (const auto& info : list) gids.push_back(info->TianFuGID());
    return gids;
  }

  TianFuDataMgr& data = TianFuDataMgr::Instance();
};

TEST_F(TianFuDataMgrTest, PartialPushesMovePiecesAndRecordOnlyNewlyGainedOnes) {
  QiYuans({QiYuan(1, 101, 3, 2), QiYuan(2, 103, 1)}, true);
  EXPECT_TRUE(data.GetRecordBagInfos().empty()) << "a full push gains nothing";

  QiYuans({QiYuan(2, 103, 1, 5)}, false);  // worn into position 5
  EXPECT_EQ(data.GetTianFuInfo(2), nullptr);
  ASSERT_NE(data.GetEquipInfoByPos(5), nullptr);
  EXPECT_EQ(data.GetEquipInfoByPos(5)->TianFuGID(), 2u);

  QiYuans({QiYuan(2, 103, 1), QiYuan(3, 105, 1)}, false);  // 2 taken off, 3 gained
  EXPECT_NE(data.GetTianFuInfo(2), nullptr);
  EXPECT_EQ(data.GetEquipTianFuInfo(2), nullptr);
  EXPECT_EQ(Gids(data.GetRecordBagInfos()), (std::vector<uint32_t>{3}));
  QiYuans({QiYuan(4, 106, 1)}, false);
  EXPECT_EQ(Gids(data.GetRecordBagInfos()), (std::vector<uint32_t>{4, 3})) << "newest first";

  QiYuans({}, false, {3});
  EXPECT_EQ(data.GetQiYuanDataEntry(3), nullptr);
  EXPECT_EQ(data.GetTianFuInfo(3), nullptr);
  EXPECT_NE(data.GetRecordTianFuInfo(3), nullptr) << "the record list keeps deleted pieces";
}

TEST_F(TianFuDataMgrTest, AFullQiYuanPushResetsAllWhileAFullQiHunPushReplacesOnlyTheQiHunPart) {
  QiYuans({QiYuan(1, 101, 3, 2)}, true);
  data.UpdateQiHunBagData({.Total = 1, .QiHunList = {QiHun(7, 1), QiHun(8, 0)}});
  data.UpdateCollectData({.CurQiYuanPos = 3, .CurBDiamondQiYuanPos = 7});
  ASSERT_FALSE(data.AttrImpactMgr().listEffect().empty());

  // The second full QiHun push lists only piece 8: piece 7 is gone from both lists, nothing is doubled.
  data.UpdateQiHunBagData({.Total = 1, .QiHunList = {QiHun(8, 1)}});
  EXPECT_EQ(data.GetQiHunDataEntry(7), nullptr);
  EXPECT_EQ(data.GetTianFuInfo(7), nullptr);
  EXPECT_EQ(data.GetEquipTianFuInfo(7), nullptr);
  EXPECT_EQ(data.GetEquipInfoByPos(1)->TianFuGID(), 8u);
  EXPECT_EQ(data.GetEquipInfos().size(), 2u);

  QiYuans({}, true);
  EXPECT_TRUE(data.GetEquipInfos().empty());
  EXPECT_TRUE(data.GetAllBagInfos().empty());
  EXPECT_EQ(data.GetQiHunDataEntry(8), nullptr);
  ASSERT_NE(data.GetCollectData(), nullptr);
  EXPECT_EQ(data.GetCollectData()->CurQiYuanPos, 0u);
  EXPECT_TRUE(data.AttrImpactMgr().listEffect().empty()) << "a removed set leaves no sum behind";
}

TEST_F(TianFuDataMgrTest, PositionsFillFromTheLowestFreeOpenOneWithinTheTypeLimit) {
  // Positions 6 to 9 open at level 10; the role is 8.
  Role(8, 0, 0);
  QiYuans({QiYuan(1, 105, 1, 2), QiYuan(2, 106, 1, 3), QiYuan(3, 105, 1, 5), QiYuan(4, 105, 1)}, true);
  EXPECT_EQ(data.GetRandomCanEquipPos(3), 4u);
  QiYuans({QiYuan(5, 106, 1, 4)}, false);
  EXPECT_EQ(data.GetRandomCanEquipPos(3), 0u) << "four of type 3 are worn";
  EXPECT_EQ(data.GetRandomCanEquipPos(2), 0u) << "position 6 is not open yet";
  EXPECT_TRUE(data.CheckEquipPosIsMax());
  EXPECT_TRUE(data.GetTianFuInfo(4)->IsMaxEquipNum());
  EXPECT_FALSE(data.CheckOpen(6));
  EXPECT_TRUE(data.CheckOpen(5));
}

TEST_F(TianFuDataMgrTest, TheBagIsFullAt256PiecesOfAKindCountingWornOnes) {
  std::vector<net::CSQiYuanEntry> list;
  for (uint32_t gid = 1; gid <= 255; ++gid) list.push_back(QiYuan(gid, 101, 1, gid == 1 ? 2 : 0));
  QiYuans(list, true);
  EXPECT_FALSE(data.IsBagFull());
  QiYuans({QiYuan(256, 101, 1)}, false);
  EXPECT_TRUE(data.IsBagFull());
}

TEST_F(TianFuDataMgrTest, AWornQiHunRaisesTheQiYuanOfItsTypesAndOneInTheBagDoesNot) {
  QiYuans({QiYuan(1, 105, 2, 2)}, true);
  const float plain = data.GetEquipInfoByPos(2)->Attrs().at(0).value;
  data.UpdateQiHunBagData(
      {.Total = 1,
       .QiHunList = {QiHun(7, 0, {{.QiYuanType = 3, .AddAttrRate = 0.1f}, {.QiYuanType = 3, .AddAttrRate = 0.05f}})}});
  EXPECT_FLOAT_EQ(data.GetEquipInfoByPos(2)->Attrs().at(0).value, plain);
  data.UpdateQiHunBagData(
      {.QiHunList = {QiHun(7, 1, {{.QiYuanType = 3, .AddAttrRate = 0.1f}, {.QiYuanType = 3, .AddAttrRate = 0.05f}})}});
  EXPECT_NEAR(data.GetEquipInfoByPos(2)->Attrs().at(0).value, plain * 1.15f, 1e-3);
}

TEST_F(TianFuDataMgrTest, TheOneKeyPlanSpreadsTheBudgetLevelByLevelAndStopsBelowTheRolesLevel) {
  // Levels 2 -> 3 cost 40 each on column 1; a budget of 100 raises both pieces once and leaves 20.
  Role(12, 100, 0);
  QiYuans({QiYuan(1, 101, 2, 2), QiYuan(2, 103, 2, 3)}, true);
  data.BuildUpLvPlan();
  EXPECT_EQ(data.NeedQiYuanCnt(), 80u);
  ASSERT_EQ(data.UpLvQiYuanDatas().size(), 2u);
  EXPECT_EQ(data.UpLvQiYuanDatas()[0].m_upLvTimes, 1u);
  EXPECT_EQ(data.UpLvQiYuanDatas()[1].m_upLvTimes, 1u);

  // A piece at level 9 with the role at 10 gains one level and no more; at level 10 it is at the top.
  Role(10, 100000, 0);
  QiYuans({QiYuan(1, 101, 9, 2)}, true);
  data.BuildUpLvPlan();
  ASSERT_EQ(data.UpLvQiYuanDatas().size(), 1u);
  EXPECT_EQ(data.UpLvQiYuanDatas()[0].m_upLvTimes, 1u);
  QiYuans({QiYuan(1, 101, 10, 2)}, true);
  EXPECT_TRUE(data.GetEquipInfoByPos(2)->IsMaxLv());
  EXPECT_FALSE(data.CheckCanUpLv(data.GetEquipInfoByPos(2)));

  // Without a worn QiHun the QiHun part is empty even after an earlier plan had levels.
  Role(12, 0, 1000);
  data.UpdateQiHunBagData({.Total = 1, .QiHunList = {QiHun(7, 1)}});
  EXPECT_GT(data.BuildUpLvPlan(), 0u);
  data.UpdateQiHunBagData({.Total = 1, .QiHunList = {QiHun(7, 0)}});
  EXPECT_EQ(data.BuildUpLvPlan(), 0u);
  EXPECT_EQ(data.UpLvQiHunData().m_upLvTimes, 0u);
}

TEST_F(TianFuDataMgrTest, RefiningByQualityTakesUnwornQiYuanQualityByQualityUpTo64) {
  std::vector<net::CSQiYuanEntry> list;
  uint32_t gid = 1;
  for (int i = 0; i < 50; ++i) list.push_back(QiYuan(gid++, 101, 1));  // quality 2
  for (int i = 0; i < 30; ++i) list.push_back(QiYuan(gid++, 105, 1));  // quality 3
  list.push_back(QiYuan(gid++, 103, 1, 2));                            // worn, quality 2
  QiYuans(list, true);
  const std::vector<uint32_t> chosen = TianFuPageUI::SelectByQuality({2, 3});
  ASSERT_EQ(chosen.size(), 64u);
  EXPECT_EQ(chosen[49], 50u);
  EXPECT_EQ(chosen[50], 51u) << "the first quality-3 piece follows the fifty of quality 2";
  EXPECT_EQ(chosen.back(), 64u);
}

TEST_F(TianFuDataMgrTest, LevelCostAndRefineReturnFollowTheCumulativeColumn) {
  QiYuans({QiYuan(1, 101, 3)}, true);
  const TianFuInfo* piece = data.GetTianFuInfo(1);
  EXPECT_EQ(piece->GetUpLevelNeedNum(), 60u);  // 20 x 3
  EXPECT_EQ(piece->GetTiLianGetNum(), 30u);    // half of the 60 that reaching level 3 cost
  QiYuans({QiYuan(1, 101, 30)}, true);
  EXPECT_EQ(data.GetTianFuInfo(1)->GetUpLevelNeedNum(), 0u) << "the cost table's last level";
}

}  // namespace
}  // namespace LumoGame
