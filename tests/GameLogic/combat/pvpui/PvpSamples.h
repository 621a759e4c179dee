#pragma once

// Sample arena data as the server pushes it: reward tables, a standing part-way through a season, a three-server
// area, a battle record, a match team and a battle's end.

#include <cstdint>

#include "GameProto/net/Pvp.h"
#include "GameProto/net/PvpMatch.h"

namespace LumoGame::testing {

net::CSPvpNotifyAwardCfg PvpSampleAwardCfg();
// Third division (best fourth), three battles and four kills today, twelve in the season; the first daily goal
// and the first division reward claimed.
net::CSPvpNotifyAwardData PvpSampleAwardData();
net::CSPvpNotifyAreaInfo PvpSampleArea();
net::CSPvpNotifyStatisticData PvpSampleStatistics();
// Three players, the first being `selfRoleId`, the second confirmed.
net::CSPvpNotifyMatchSucc PvpSampleMatch(uint64_t selfRoleId);
net::CSPvpNotifyEnterBattle PvpSampleEnterBattle(uint64_t selfRoleId);
// The end of that battle: the player second.
net::CSPvpBattleFinRes PvpSampleBattleFin(uint64_t selfRoleId);
// Feeds the reward tables, the standing, the area and the record to the data manager.
void FillPvpSampleStanding();

}  // namespace LumoGame::testing
