/*
 * Builds one fixed state for tests of the treasure windows. It creates the current player with
 * role data and a bag, empties the treasure manager and fills it from hand-made net messages, and
 * last sets the list of opened functions. The player, the treasure manager and the open list are
 * shared by the whole process, so a test that calls this has to clear all three when it ends.
 */
#include "TreasureSamples.h"

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"

namespace LumoGame::testing {

void FillTreasureSamples() {
  PlayerData& player = CreateCurPlayerData();
  player.roleName = "Swift Crane";
  player.UpdateRoleBaseData({.Level = 30, .Gold = 5000}, false);
  player.UpdateBagItemData(net::CSBagData{
      .IsAll = 1,
      .ItemData = {lumo::test::Goods(1, 7661, 12), lumo::test::Goods(2, 7662, 1), lumo::test::Goods(3, 7663, 6)}});
  FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  // The manager outlives a test, so whatever an earlier one left is dropped before the pushes
  // below.
  data.OnRoleLogout();
  net::CSNotifyFaBaoNewData all{.IsAll = 1,
                                .FaBaoList = {{.FaBaoID = 7641,
                                               .Star = 1,
                                               .Quality = 1,
                                               .ChipCnt = 6,
                                               .IsActive = 1,
                                               .FightVal = 380,
                                               .ResonanceID = 7642},
                                              {.FaBaoID = 7642, .ChipCnt = 8},
                                              {.FaBaoID = 7644, .ChipCnt = 2}},
                                .FaBaoFightVal = 380};
  // The total of 380 is 7641's own value: the other two entries give only chips.
  data.UpdateFaBaoData(&all);
  net::CSNotifyFaBaoNewRecord records{.IsAll = 1,
                                      .RecordList = {{.RoleName = "Wandering sage", .ItemID = 7653, .ItemCnt = 5},
                                                     {.RoleName = "Lin Yue", .ItemID = 7641, .ItemCnt = 1}}};
  data.UpdateFaBaoRecord(&records);
  data.UpdateXunBaoEnsureCount({.PurpleEnsureCnt = 8});
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {2, 393}});
}

}  // namespace LumoGame::testing
