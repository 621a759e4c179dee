#pragma once

// Runs one battle on the kernel: live, with a simple bot at the controls, or again from a recording's input.

#include <set>
#include <string>

#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "BattleCore/kernel/BattleStateHash.h"
#include "ReplayFile.h"

namespace BattleCore {
class BattleContext;
}

namespace lumo::replay {

// The start data of a bot battle of a level: players (1 to 4) with the sample sword and pet.
StartData BotStart(uint32_t levelId, uint8_t levelType, int32_t seed, uint32_t frameLimit, int32_t players = 1);

// What the bot saw of a battle it played.
struct BotSummary {
  int32_t kills = 0;
  int32_t bossKills = 0;
  int32_t picks = 0;          // offers answered
  int32_t level = 0;          // the first player's battle level at the end
  int32_t dropped = 0;        // collectibles that appeared
  int32_t collected = 0;      // collectibles that reached a player
  std::set<uint32_t> skills;  // every skill seen running
  std::set<uint32_t> buffs;   // every buff seen held
  std::set<uint32_t> struck;  // every learnt library skill that booked damage
};

// Plays the level with the bot until it ends or the frame limit; throws std::runtime_error when it cannot start.
// With trace set, prints the state of the battle every ten seconds on stderr.
Recording RecordBattle(const StartData& start, BotSummary* summary = nullptr, bool trace = false);

// Runs the recording's input from its start data; throws std::runtime_error when it cannot start or the input
// does not decode.
BattleResult ReplayBattle(const Recording& recording);

// The kernel start data of a recording's start: the bot's builds and the plain mode records of its level type.
BattleCore::StartLevelParam StartParam(const StartData& start, bool record);

// Calls every build's summons beside its player, as the session does after the level has started.
void CallBuildSummons(BattleCore::BattleContext& context);

// The running hash of a battle after one more frame; a run starts from kFirstHash.
inline constexpr uint64_t kFirstHash = BattleCore::kStateHashSeed;
uint64_t StateHash(uint64_t hash, BattleCore::BattleContext& context);

// "kills=N bosses=N picks=N level=N dropped=N collected=N skills=ID,... buffs=ID,... struck=ID,..."
std::string SummaryLine(const BotSummary& summary);

// "frames=N win=0|1 hash=HEX"
std::string ResultLine(const BattleResult& result);

}  // namespace lumo::replay
