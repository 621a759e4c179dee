/*
 * Sets up the current player for form tests by applying role, bag, form and open-function data
 * directly, with no server involved.
 */
#include "FormSamples.h"

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/bianshen/BianShenData.h"
#include "GameProto/net/Account.h"

namespace LumoGame::testing {

void FillFormSamples() {
  PlayerData& player = CreateCurPlayerData();
  player.roleName = "Swift Crane";
  player.UpdateRoleBaseData({.Level = 20, .Gold = 5000}, false);
  player.UpdateBagItemData(
      net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 40101, 2), lumo::test::Goods(2, 40001, 4)}});
  // A total push also lists the forms it leaves out, as inactive placeholders, so naming only the
  // golem still gives three forms.
  net::CSNotifyBianShenData forms{
      .IsTotal = 1,
      .BianShenList = {{.BianShenType = 1,
                        .IsWear = 1,
                        .Level = 1,
                        .BianShenSkillList = {{.SkillPos = 1, .Level = 1}, {.SkillPos = 2, .Level = 1}},
                        .StarLevel = 1}}};
  player.BianShenData().UpdateBianShenData(&forms);
  // Must follow the total push above, which empties the fight list.
  player.BianShenData().UpdateBianShenFightData({.FightList = {1}});
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {2, 226}});
}

}  // namespace LumoGame::testing
