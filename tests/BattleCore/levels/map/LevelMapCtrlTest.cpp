#include "BattleCore/levels/map/LevelMapCtrl.h"

#include <gtest/gtest.h>

#include "../LevelTestSupport.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"
#include "BattleCore/kernel/grid/PhyWorld.h"

namespace BattleCore::test {
namespace {

constexpr uint32_t kLevel = 9300;  // pieces of 30 by 30, a left border at x = -40
constexpr uint32_t kNoGroupLevel = 9301;
constexpr uint32_t kBoxedLevel = 9302;  // a border on every side, 10 round the centre
constexpr uint32_t kPlainItem = 3001;

LevelBaseConfig Level(uint32_t id, uint32_t group) {
  LevelBaseConfig row{.LevelID = id, .MapGroupID = group, .BaseMapWidth = FP(30), .BaseMapHeight = FP(30)};
  row.MapBorderParam = {FP(-40), FP::Zero, FP::Zero, FP::Zero};
  return row;
}

LevelBaseConfig Boxed() {
  LevelBaseConfig row = Level(kBoxedLevel, 31);
  row.MapBorderParam = {FP(-10), FP(10), FP(10), FP(-10)};
  return row;
}

const bool kRows =
    AddLevelRows(std::vector{Level(kLevel, 31), Level(kNoGroupLevel, 99), Boxed()}) &&
    AddLevelRows(std::vector{MapConfig{.MapID = 1, .LevelCfgPath = "maps/test/a"},
                             MapConfig{.MapID = 2, .LevelCfgPath = "maps/test/b"}}) &&
    AddLevelRows(std::vector{MapGroupConfig{31, 1, 1}, MapGroupConfig{31, 1, 2}}) &&
    AddLevelRows(std::vector{MapItemCfg{.ItemID = kPlainItem, .Width = FP(1), .Height = FP(1), .Type = 1}}) &&
    AddLevelMap("maps/test/a", {ObstacleData{.m_Id = kPlainItem, .m_Position = TSVector2(FP(2), FP(3))}}) &&
    AddLevelMap("maps/test/b", {ObstacleData{.m_Id = kPlainItem, .m_Position = TSVector2(FP(4), FP(5))}});

TSVector At(int32_t x) { return TSVector(FP(x), FP::Zero, FP::Zero); }

bool HitsWall(LevelTestBattle& h) {
  PhyHitInfo hit;
  const int32_t mask = static_cast<int32_t>(LayerBit(BattleLayer::BounderLayer()));
  return h.context->world->Raycast(TSVector2(FP(-30), FP::Zero), FP::Zero, TSVector2(FP(-1), FP::Zero), FP(20), mask,
                                   hit, 0);
}

TEST(LevelMapCtrlTest, PiecesEnterAndLeaveThePlayersViewAndKeepTheirDraw) {
  LevelTestBattle h(kLevel);
  LevelMapCtrl& map = *h.logic->map;
  PlayerEntity& player = *h.logic->players[0];
  h.Step(2);
  ASSERT_EQ(map.MapDataCount(), 1u);  // (±8, ±12) around the origin is piece (0, 0)
  auto& view = map.GetViewMapDatas(player.ActorID());
  ASSERT_EQ(view.size(), 1u);
  const uint32_t firstMap = view[0]->MapId;
  ASSERT_NE(view[0]->LevelData, nullptr);
  EXPECT_EQ(h.logic->items->Items().size(), 1u);  // the piece's obstacle
  EXPECT_GE(h.Visuals(EntityTypeDefine::EntityLevelMapCtrl)[0]->Count(LEVEL_MAP_CTRL_VIEW_CHANGE), 1);
  EXPECT_FALSE(HitsWall(h));
  player.SetPosition(At(-20));
  h.Step();
  EXPECT_EQ(view.size(), 2u);
  EXPECT_TRUE(HitsWall(h));  // piece (-1, 0) holds the left border
  player.SetPosition(At(210));
  h.Step();
  EXPECT_EQ(view.size(), 1u);
  EXPECT_EQ(map.MapDataCount(), 3u);
  EXPECT_FALSE(HitsWall(h));
  EXPECT_EQ(h.logic->items->Items().size(), 1u);  // only the far piece's obstacle is left
  player.SetPosition(At(0));
  h.Step();
  EXPECT_EQ(map.MapDataCount(), 3u);  // no new draw for a place seen before
  EXPECT_EQ(map.GetMapDataByMapIdxPos(0, 0)->MapId, firstMap);
}

// The actor grid of a map bordered on every side is laid out over it at the start: walking to every corner leaves
// it as it is, and only a player beyond the border widens it.
TEST(LevelMapCtrlTest, ABorderedMapLaysTheActorGridOutOverItAtTheStart) {
  LevelTestBattle h(kBoxedLevel);
  const auto windowCells = [&h] { return h.context->levelMapGrid2dMgr->Data().ActorCells().WindowCells(); };
  const size_t laidOut = windowCells();
  EXPECT_GE(laidOut, 41u * 41u);  // 20 by 20 in cells of 0.5
  PlayerEntity& player = *h.logic->players[0];
  for (const auto& [x, z] : {std::pair{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}) {
    player.SetPosition(TSVector(FP(x), FP::Zero, FP(z)));
    h.Step();
    EXPECT_EQ(windowCells(), laidOut) << x << "," << z;
  }
  player.SetPosition(At(60));
  h.Step();
  EXPECT_GT(windowCells(), laidOut);

  LevelTestBattle open(kLevel);  // bordered on one side only: the grid grows with the crowd
  EXPECT_LT(open.context->levelMapGrid2dMgr->Data().ActorCells().WindowCells(), laidOut);
}

TEST(LevelMapCtrlTest, ASharedPieceStaysWhileAnyPlayerSeesIt) {
  LevelTestBattle h(kLevel, {LevelTestPlayer{}, LevelTestPlayer{}});
  h.Step();
  OneMapData* piece = h.logic->map->GetMapDataByMapIdxPos(0, 0);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->IndexNum, 2u);
  h.logic->players[0]->SetPosition(At(210));
  h.Step();
  EXPECT_EQ(piece->IndexNum, 1u);
  EXPECT_EQ(h.logic->items->Items().size(), 2u);  // its obstacle stays, and the far piece has one
  h.logic->players[1]->SetPosition(At(210));
  h.Step();
  EXPECT_EQ(piece->IndexNum, 0u);
  EXPECT_EQ(h.logic->items->Items().size(), 1u);
}

TEST(LevelMapCtrlTest, PieceIndicesAndKeys) {
  LevelTestBattle h(kLevel);
  LevelMapCtrl& map = *h.logic->map;
  EXPECT_EQ(map.GetMapIdxPos(TSVector2(FP(15), FP(14))), TSVector2(FP(1), FP::Zero));  // halfway goes outwards
  EXPECT_EQ(map.GetMapIdxPos(TSVector2(FP(-15), FP(-46))), TSVector2(FP(-1), FP(-2)));
  EXPECT_EQ(OneMapData::Make64Key(-1, 0), 0xFFFFFFFF00000000ull);
  EXPECT_EQ(OneMapData::Make64Key(0, -1), 0x00000000FFFFFFFFull);
  EXPECT_EQ(map.GetRangeConfig(), map.CREATE_MAP_DIS);
  EXPECT_EQ(map.GetMapLimitPos(TSVector2::zero, 1, true), map.CREATE_MAP_DIS);  // no camera: the reach
}

TEST(LevelMapCtrlTest, ALevelWithoutItsMapGroupHasNoGround) {
  LevelTestBattle h(kNoGroupLevel);
  EXPECT_FALSE(h.logic->map->Init(kNoGroupLevel));
  h.Step(3);
  EXPECT_EQ(h.logic->map->MapDataCount(), 0u);
  EXPECT_FALSE(h.logic->map->Init(4242));  // no level row
}

}  // namespace
}  // namespace BattleCore::test
