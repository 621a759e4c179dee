/*
 * Puts one fixed role into the shared player, open-function and pet data, through the same updates
 * that server messages use. Bag and pets go in as full pushes, so each call sets them as a whole.
 * Nothing is undone here: a test clears the shared data itself.
 */
#include "PetSamples.h"

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/pet/ChongWuDataMgr.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"

namespace LumoGame::testing {

void FillPetSamples() {
  PlayerData* player = CurPlayerData();
  // A player that exists already is kept and only updated.
  if (player == nullptr) player = &CreateCurPlayerData();
  player->UpdateRoleBaseData({.Level = 30, .Diamond = 500, .Gold = 50000}, false);
  player->UpdateBagItemData(net::CSBagData{
      .IsAll = 1,
      .ItemData = {lumo::test::Goods(1, 7202, 9), lumo::test::Goods(2, 7204, 20), lumo::test::Goods(3, 7212, 1)}});
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {204, 206, 381}});
  // Skin 5 is owned at star 3 but not worn, so a test that needs a worn skin pushes one itself.
  ChongWuDataMgr::Instance().Update({.IsAll = 1,
                                     .PetList = {{.PetID = 1,
                                                  .Quality = 1,
                                                  .Level = 30,
                                                  .HuanHuaID = 0,
                                                  .HuanHuaList = {5},
                                                  .FightVal = 1200,
                                                  .HuanHuaDataList = {{.HuanHuaID = 5, .Level = 3}}}},
                                     .BattleList = {1, 0}});
}

}  // namespace LumoGame::testing
