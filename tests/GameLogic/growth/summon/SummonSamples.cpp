/*
 * Fills the current player and the SummonDataMgr singleton through their update calls; both
 * outlast the call, so tests clear them with DropCurPlayerData and OnRoleLogout.
 */
#include "SummonSamples.h"

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/summon/SummonDataMgr.h"

namespace LumoGame::testing {

void FillSummonSamples() {
  PlayerData& player = CreateCurPlayerData();
  player.roleName = "Swift Crane";
  // Level 12 opens the fight slot that needs 10 but not the one that needs 20.
  player.UpdateRoleBaseData({.Level = 12, .Gold = 5000}, false);
  player.UpdateBagItemData(net::CSBagData{.IsAll = 1,
                                          .ItemData = {lumo::test::Goods(1, 6101, 3), lumo::test::Goods(2, 6102, 12),
                                                       lumo::test::Goods(3, 6103, 2), lumo::test::Goods(4, 6104, 1)}});
  SummonDataMgr& data = SummonDataMgr::Instance();
  // The total is 520 + 220 = 740. Skill 1 stands at its last level, so its row reads "Max level".
  data.UpdateSummonData(
      {.IsAll = 1,
       .FightVal = 740,
       .SummonList = {{.SummonID = 1,
                       .Level = 3,
                       .AwakeType = 1,
                       .FightVal = 520,
                       .AwakeList = {{.AwakeType = 1, .Level = 2}},
                       .SkillList = {{.SkillType = 1, .Level = 3}, {.SkillType = 2, .Level = 1}}},
                      {.SummonID = 2, .Level = 1, .FightVal = 220, .SkillList = {{.SkillType = 1, .Level = 1}}}}});
  data.UpdateSummonFightData({.FightList = {1}});
  // Level 2 gives 40 attack, part of the expected 280 + 40 + 80 = 400.
  data.UpdateSummonStoveData({.Level = 2, .LingHuo = 250});
}

}  // namespace LumoGame::testing
