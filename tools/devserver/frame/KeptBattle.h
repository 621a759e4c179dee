#pragma once

// A battle of one player that the server started, as the store keeps it among its role's kept states: its start
// (what the re-run of its report starts from, and the enter push a client coming back enters it by), the relives
// and re-rolls paid in it, and, once settled, the answer its report got. It is written in the change that started it
// and spent its stamina or ticket, so that a server started since settles its report as the one that started it.

#include <cstdint>
#include <optional>
#include <string>

#include "GameProto/net/LevelFlow.h"
#include "devserver/frame/BattleRerun.h"

namespace devserver {

struct KeptBattle {
  ServerBattle battle;  // never a co-op battle's: a team's battle is the world's, not one role's
  int32_t reRandNum = 0;
  int32_t reliveNum = 0;
  net::CSNotifyEnterLevel enter;
  std::optional<net::CSFinLevelRes> settled;
};

// The kept battle, or none (a role that has played none keeps an empty object), as the JSON text of its role's kept
// state; and read back, throwing nlohmann's exception for a text that does not read.
std::string KeptBattleText(const std::optional<KeptBattle>& kept);
std::optional<KeptBattle> ReadKeptBattle(const std::string& text);

}  // namespace devserver
