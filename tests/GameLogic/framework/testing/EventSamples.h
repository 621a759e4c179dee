#pragma once

// What the event windows' sample data shares: the role they are drawn for and reward lists written in place.

#include <initializer_list>
#include <vector>

#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Common.h"

namespace LumoGame::testing {

// "Swift Crane" at level 12 with 800 diamonds and 50 000 gold, holding these items.
inline void FillEventRole(std::vector<net::CSItemData> bag) {
  PlayerData& player = CreateCurPlayerData();
  player.roleName = "Swift Crane";
  player.UpdateRoleBaseData({.Level = 12, .Diamond = 800, .Gold = 50000}, false);
  player.UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = std::move(bag)});
}

inline net::CSBootyAwardList BootyOf(std::initializer_list<net::CSBootyAwardItem> items) {
  net::CSBootyAwardList list;
  list.AwardItem.assign(items);
  return list;
}

}  // namespace LumoGame::testing
