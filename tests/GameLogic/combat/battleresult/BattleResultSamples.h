#pragma once

// Sample data of the battle result windows, shared by the all-windows table and the result tests.

#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/Common.h"
#include "GameProto/net/LevelFlow.h"

namespace LumoGame::testing {

inline net::CSFinLevelStatDataEntry KillRow(uint64_t roleId, const char* name, int32_t kills) {
  net::CSFinLevelStatDataEntry row;
  row.RoleID = roleId;
  row.RoleName = name;
  row.BodyType = 1;
  row.Head = 1001;
  row.KillMonsterNum = kills;
  return row;
}

// A won level 1011 of the current player: gold, an item and experience that passes one level.
inline net::CSFinLevelRes SampleWin(bool win = true) {
  PlayerData* player = CurPlayerData();
  net::CSFinLevelRes res;
  res.LevelID = 1011;
  res.IsWin = win ? 1 : 0;
  auto award = [&](int32_t type, int32_t id, int32_t count) {
    res.BootyList.AwardItem.push_back({.AwardItemType = type, .AwardItemID = id, .AwardItemCnt = count});
  };
  award(static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD), 0, 120);
  award(1, 2001, 3);
  award(static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EXP), 0, 150);
  res.PlayerStatDataList.push_back(KillRow(player ? player->roleid : 0, "Swift Crane", 27));
  return res;
}

}  // namespace LumoGame::testing
