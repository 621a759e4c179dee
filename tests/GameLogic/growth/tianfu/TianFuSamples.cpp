/*
 * Creates the current player and feeds it, and the TianFuDataMgr singleton, fixed net messages
 * through their update methods. The player must come first, since its level, bag and true qi
 * updates go to that object. The talent pieces live in the singleton, so they don't go away with
 * the player: a test that calls this has to log the manager out as well as drop the player.
 */
#include "TianFuSamples.h"

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/tianfu/TianFuDataMgr.h"

namespace LumoGame::testing {

// The gid comes before the table id and both are uint32_t, so swapped arguments would still
// compile. QiYuan(11, 101, 5, 2) is piece 11 of row 101, level 5, worn in position 2.
net::CSQiYuanEntry QiYuan(uint32_t gid, uint32_t id, uint32_t level, uint8_t pos) {
  return {.QiYuanID = id, .QiYuanGID = gid, .Level = level, .EquipPos = pos};
}

void FillTianFuSamples() {
  PlayerData& player = CreateCurPlayerData();
  player.roleName = "Swift Crane";
  player.UpdateRoleBaseData({.Level = 12, .Diamond = 5000, .Gold = 5000}, false);
  player.UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 6601, 25)}});
  player.UpdateQiYuanZhenQi(500);
  player.UpdateQiHunZhenQi(300);
  TianFuDataMgr& data = TianFuDataMgr::Instance();
  data.UpdateQiYuanBagData({.Total = 1,
                            .QiYuanList = {QiYuan(11, 101, 5, 2), QiYuan(12, 103, 3, 3), QiYuan(13, 102, 2),
                                           QiYuan(14, 104, 1), QiYuan(15, 105, 1), QiYuan(16, 106, 1)}});
  // Expected values depend on these rates: the worn QiHun's 0.05 for type 3 is the 1.05 in the
  // tips test's armour of 393.
  data.UpdateQiHunBagData(
      {.Total = 1,
       .QiHunList = {{.QiHunID = 201,
                      .QiHunGID = 21,
                      .Level = 4,
                      .EquipPos = 1,
                      .AddQiYuanAttrList = {{.QiYuanType = 1, .AddAttrRate = 0.1f, .Quality = 4},
                                            {.QiYuanType = 3, .AddAttrRate = 0.05f, .Quality = 3}}},
                     {.QiHunID = 202,
                      .QiHunGID = 22,
                      .Level = 1,
                      .AddQiYuanAttrList = {{.QiYuanType = 2, .AddAttrRate = 0.08f, .Quality = 5}}}}});
  data.UpdateCollectData({.CurQiYuanPos = 3, .CurBDiamondQiYuanPos = 7});
}

}  // namespace LumoGame::testing
