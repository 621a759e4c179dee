/*
 * Sets up the current player for wardrobe tests by applying role, bag, costume and open-function
 * data in turn.
 */
#include "CostumeSamples.h"

#include <vector>

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameProto/net/Account.h"

namespace LumoGame::testing {

void FillCostumeSamples(bool weaponTabs) {
  PlayerData& player = CreateCurPlayerData();
  player.roleName = "Swift Crane";
  // Costume icons depend on the body type: 1 and 2 each have their own, and another value gives an
  // empty icon name.
  player.UpdateRoleBaseData({.BodyType = 1, .Level = 20, .Diamond = 100, .Gold = 5000}, false);
  player.UpdateBagItemData(
      net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 3001, 2), lumo::test::Goods(2, 3006, 1)}});
  player.FashionData().UpdateFashionData(
      {.FashionList = {{.FashionID = 801, .IsWear = 1, .StarLevel = 1}, {.FashionID = 805, .StarLevel = 7}}});
  // The first three are opened on every call; 239 joins them only when the caller wants the weapon
  // tabs.
  std::vector<uint32_t> open{2, 202, 225};
  if (weaponTabs) open.push_back(239);
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = open});
}

}  // namespace LumoGame::testing
