#pragma once

// The server's re-run of a reported battle: the kernel plays the recorded input again from the start data and
// the result is compared with what the client reported. Only a battle that comes out the same is paid.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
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

class CoopBattle;
struct RelayRoomRecord;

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
  // The random skills (library ids) the role took from the offer a hell level or a tower floor opens with, while
  // the pick held the battle after its first frame.
  std::vector<uint32_t> startSkills;
  // A co-op battle's shared part, which every member's battle holds; none for a battle of one player.
  std::shared_ptr<CoopBattle> coop;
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
  // The war machines each role built in a god-tree battle.
  std::map<uint64_t, uint32_t> machinesBuilt;
};

// A member of a co-op battle: the ShenJi and the god-tree block that the server's enter push gave its player.
struct CoopMember {
  uint64_t roleId = 0;
  net::CSLevelShenJiData shenJi;
  net::CSBattleGodTreePlayerData godTreePlayer;
};

// A battle of several players over one relay room. It is re-run once, from the start data and the room's own
// frames rather than any member's report: the first report starts the kernel battle and later ones play it on
// as far as they reach, so that every member's claim is checked against the one battle the relay carried.
class CoopBattle {
 public:
  using RoomRecord = std::function<std::optional<RelayRoomRecord>()>;
  using RoomLeave = std::function<void(uint64_t roleId)>;

  // `members` in the battle's player order; `room` reads the relay room's players and frames so far, and `leave`
  // tells the room that a member is done with it.
  CoopBattle(std::vector<CoopMember> members, RoomRecord room, RoomLeave leave = {});
  ~CoopBattle();
  CoopBattle(const CoopBattle&) = delete;
  CoopBattle& operator=(const CoopBattle&) = delete;

  const CoopMember* MemberOf(uint64_t roleId) const;
  // A member's report has been answered: it is done with the relay room, which closes once all of them are.
  void MemberDone(uint64_t roleId) const;
  // The server gave a member the skills of the pick the battle opens with (a tower floor's). The member's client
  // puts them into the relay's frames; the re-run learns them from there only as these very skills, so that no
  // client learns itself others in the battle that pays.
  void TakeStartSkills(uint64_t roleId, std::vector<uint32_t> skills);
  // Plays the battle on to the report's frame count (or its end) and compares it with the report's claim.
  RerunResult Rerun(const ServerBattle& battle, const net::CSBattleLevelStartParam& start, uint32_t recordedFrames,
                    const net::CSBattlePlayerRunCheckData& check);

 private:
  struct Run;
  struct End;
  bool SamePlayers(const net::CSBattleLevelStartParam& start) const;
  // Creates the kernel battle from the first report's start; the failing result when it cannot.
  std::optional<RerunResult> StartRun(const ServerBattle& battle, const net::CSBattleLevelStartParam& start);
  void TakeFrames();

  std::vector<CoopMember> members_;
  RoomRecord room_;
  RoomLeave leave_;
  std::mutex mutex_;                                       // reports of several members may be checked at once
  std::mutex startSkillsMutex_;                            // a confirm is not held up by a re-run under way
  std::map<uint64_t, std::vector<uint32_t>> startSkills_;  // by role
  std::unique_ptr<Run> run_;
  std::unique_ptr<End> end_;  // the battle's end, once the re-run reached it
};

// Makes the calling thread's kernel read the server's tables, from the battle content folder; called by every
// handler before it runs the kernel.
void EnsureBattleTables();
// The built content folder whose tables the server's kernel reads: the build's own unless another is set. A server
// that serves a package of other content re-runs its battles on that content's build, set before the first battle:
// the process keeps the tables it read first.
void UseBattleContent(std::filesystem::path folder);
std::filesystem::path BattleContent();

// The kernel's creation data of one reported player.
std::shared_ptr<BattleCore::PlayerCreateParam> KernelPlayerOf(const net::CSBattleLevelPlayData& data);
// The kernel's start data of a reported battle, with the server's level, seed and type and each player's ShenJi
// and god-tree block as the server gave them.
BattleCore::StartLevelParam KernelStartOf(const ServerBattle& battle, const net::CSBattleLevelStartParam& start);

// Re-runs the report; a report that cannot be re-run gives the failing code that says why.
RerunResult RerunBattle(const ServerBattle& battle, const net::CSBattleLevelStartParam& start,
                        const net::CSBattlePackData& input, const net::CSBattlePlayerRunCheckData& check);

}  // namespace devserver
