/*
 * Fills the current player with fixed spirit data through the update methods of PlayerData and
 * SpiritData. An existing player is reused and a missing one is created; nothing here drops it, so
 * that stays with the test. The skill sample runs the plain one first and then adds bag items, two
 * skill slots and a skill in the bag.
 */
#include "SpiritSamples.h"

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/spirit/SpiritData.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Spirit.h"

namespace LumoGame::testing {

void FillSpiritSamples() {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) player = &CreateCurPlayerData();
  // Star attributes are shares of these two values, so the expected figures depend on them: 750
  // damage is 15 % of 5000, and 80 health is 10 % of 800.
  player->UpdateShowAttrData(
      {.AttrItem = {{.AttrID = 2, .Value = 5000}, {.AttrID = 1, .Value = 800}}});  // damage, health
  SpiritData& spirits = player->SpiritData();
  spirits.UpdateSpiritData({.IsAll = 1,
                            .SpiritList = {{.SpiritID = 1, .IsWear = 1, .Level = 2, .StarLevel = 2},
                                           {.SpiritID = 2, .IsWear = 0, .Level = 1, .StarLevel = 1}}});
  spirits.UpdateSpiritFormatDAta(
      {.IsAll = 1, .FormatList = {{.FormatID = 1, .SpiritIdList = {2, 3}}, {.FormatID = 2, .SpiritIdList = {1}}}});
}

void FillSpiritSkillSamples() {
  FillSpiritSamples();
  PlayerData& player = *CurPlayerData();
  player.UpdateBagItemData(
      net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 7101, 3), lumo::test::Goods(2, 7102, 6)}});
  SpiritData& spirits = player.SpiritData();
  spirits.UpdateSpiritSkillSlotDAta({.IsAll = 1,
                                     .SlotList = {{.SkillSlot = 1, .State = 2, .Skill = {.SkillID = 101, .Level = 1}},
                                                  {.SkillSlot = 2, .State = 0, .UnlockProgress = 30}}});
  spirits.UpdateSpiritSkillBagDAta({.IsAll = 1, .SkillList = {{.SkillID = 102, .Level = 1}}});
}

}  // namespace LumoGame::testing
