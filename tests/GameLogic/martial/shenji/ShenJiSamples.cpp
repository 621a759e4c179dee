/*
 * Builds the state the ShenJi tests start from: one push of ShenJi, refits and fetters, and a
 * filler that creates the current player with level, attributes and bag before handing that push
 * to the data manager.
 */
#include "ShenJiSamples.h"

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"

namespace LumoGame::testing {

net::CSNotifyShenJiData SampleShenJiPush() {
  // ShenJi 1 names refit 101 and the refit list marks 101 as worn, so change both together; refit
  // 102 leaves IsWear at its default and counts as active but unworn.
  return {.FightVal = 1230,
          .ShenJiList = {{.ShenJiID = 1, .Level = 2, .StarLevel = 1, .RefitID = 101},
                         {.ShenJiID = 2, .Level = 1, .StarLevel = 1},
                         {.ShenJiID = 3, .Level = 1, .StarLevel = 1}},
          .RefitList = {{.RefitID = 101, .StarLevel = 2, .IsWear = 1}, {.RefitID = 102, .StarLevel = 1}},
          .FetterList = {{.FetterID = 1, .Level = 1}}};
}

void FillShenJiSamples() {
  PlayerData& player = CreateCurPlayerData();
  player.roleName = "Swift Crane";
  player.UpdateRoleBaseData({.Level = 30, .Gold = 5000}, false);
  player.SetAttrData({.MaxHP = 12345, .Damage = 150});
  player.UpdateBagItemData(net::CSBagData{
      .IsAll = 1,
      .ItemData = {lumo::test::Goods(1, 9161, 20), lumo::test::Goods(2, 9162, 6), lumo::test::Goods(3, 9165, 1),
                   lumo::test::Goods(4, 9166, 3), lumo::test::Goods(5, 9167, 4)}});
  ShenJiDataMgr::Instance().HandelShenJiData(SampleShenJiPush());
}

}  // namespace LumoGame::testing
