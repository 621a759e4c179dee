#pragma once

// The server's re-run of a reported battle: the kernel plays the recorded input again from the start data and
// the result is compared with what the client reported. Only a battle that comes out the same is paid.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameProto/net/Battle.h"

namespace BattleCore {
struct StartLevelParam;
struct PlayerCreateParam;
}  // namespace BattleCore

namespace devserver {

// What the server itself knows of a battle it started; the report cannot change it.
struct ServerBattle {
  uint64_t battleGid = 0;
  uint32_t levelId = 0;
  int32_t seed = 0;
  uint8_t levelType = 0;
  uint64_t roleId = 0;
  // The role's ShenJi as the start answer carried them: what the re-run lets a summon order spawn.
  net::CSLevelShenJiData shenJi;
  // The mode blocks the enter push carried: where an endless battle starts, the world boss it fights.
  std::optional<net::CSBattleLevelWuJingData> wuJing;
  std::optional<net::CSBattleLevelWorldBossData> worldBoss;
  // The ranked boss's place challenged: the boss and the rank.
  std::optional<std::pair<uint32_t, uint32_t>> rankedPlace;
  // The martial hall's rival and its defending line-up.
  std::optional<net::CSBattleLevelWuGuanData> wuGuan;
  std::optional<net::CSBattleLevelMysticalGrottoData> mysticalGrotto;  // the grotto's tier, buffs and skills
  // The god tree's ratios, library and bed plan, and the role's war skill and ShenJi in it; the difficulty asked.
  std::optional<net::CSBattleGodTreeData> godTree;
  net::CSBattleGodTreePlayerData godTreePlayer;
  int32_t difficulty = 0;
  // The random skills (library ids) the role took from a hell level's offer, while the pick held the battle after
  // its first frame.
  std::vector<uint32_t> hellSkills;
};

struct RerunResult {
  net::CSBattleCheckResult code = net::CSBattleCheckResult::CS_BATTLE_CHECK_OK;
  std::string message;
  bool win = false;
  // The kernel ended the battle within the recorded frames, and whether it ended it by playing it out (all
  // monsters killed, or the time ran out) rather than with the hero fallen.
  bool ended = false;
  bool playedOut = false;
  uint32_t frames = 0;
};

// Makes the calling thread's kernel read the server's tables, from the build's content folder; called by every
// handler before it runs the kernel.
void EnsureBattleTables();

// The kernel's creation data of one reported player.
std::shared_ptr<BattleCore::PlayerCreateParam> KernelPlayerOf(const net::CSBattleLevelPlayData& data);
// The kernel's start data of a reported battle, with the server's level, seed and type and the role's ShenJi.
BattleCore::StartLevelParam KernelStartOf(const ServerBattle& battle, const net::CSBattleLevelStartParam& start);

// Re-runs the report; a report that cannot be re-run gives the failing code that says why.
RerunResult RerunBattle(const ServerBattle& battle, const net::CSBattleLevelStartParam& start,
                        const net::CSBattlePackData& input, const net::CSBattlePlayerRunCheckData& check);

}  // namespace devserver
