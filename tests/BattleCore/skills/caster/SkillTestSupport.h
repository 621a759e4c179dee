#pragma once

// The skill rows and timelines of the caster and handle tests, served to the process-wide skill tables before the
// first test runs (the tables load once per process), and a battle with a player and monsters to cast among.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorTestSupport.h"
#include "BattleCore/actors/PlayerEntity.h"
#include "BattleCore/kernel/IBattleCoreDriver.h"
#include "BattleCore/skills/SkillDispData.h"
#include "BattleCore/skills/caster/SkillCaster.h"

namespace BattleCore::test {

// Skill ids, each with a display of the same number unless noted.
enum TestSkill : uint32_t {
  kPlain = 1001,        // a 1 s animation; costs 10 MP, 10 s cooldown
  kFree = 1002,         // the same display; no cost, 10 s cooldown
  kTimeline = 1003,     // animation 1 s; a sound at 0.5-0.5; an effect started by the animation's end
  kNearest = 1004,      // aims at the nearest enemy
  kRotate = 1005,       // turns toward the nearest enemy at 180 degrees a second for 2 s
  kJump = 1006,         // jumps to the nearest enemy over 1 s with gravity 8
  kSummon = 1007,       // calls two melee monsters within 1
  kAttach = 1008,       // attached: a sound that runs until stopped; costs 5 MP, 3 s cooldown
  kBadElement = 1009,   // a forward dash without speed (left out) beside its animation
  kBuff = 1010,         // adds buff 2 to the caster at 0
  kRandom = 1011,       // a random enemy
  kLeastHp = 1012,      // the enemy with least HP
  kMain = 1013,         // a 0.6 s animation; a sound at skill time 1.0
  kNoDisplay = 1014,    // its display does not exist
  kWaiting = 1015,      // animation 1 s and a sound that never starts
  kAttachNoCd = 1016,   // attached, no cost and no cooldown
  kLightChain = 1017,   // a chain at the nearest enemy, then two more 0.1 s apart
  kDashForward = 1018,  // dashes ahead at 6 a second for 0.5 s
  kDashBack = 1019,     // dashes backwards at 6 a second for 0.5 s
};

// Treasures: the first at star 2 plays kAttachNoCd and adds buff 2 (5 s); the resonance at star 1 adds buff 5;
// the third at star 3 adds one stack of buff 4 (+10 Damage, for ever).
inline constexpr uint32_t kTreasure = 40;
inline constexpr uint32_t kResonance = 41;
inline constexpr uint32_t kDamageTreasure = 42;
inline constexpr uint32_t kTreasureEffect = 940;
inline constexpr uint32_t kResonanceEffect = 941;
inline constexpr uint32_t kDamageTreasureEffect = 942;

// Installs the rows and displays; the first call does the work. Returns the host that serves them.
IBattleCoreDriver& InstallSkillTables();

// A kernel battle with the skill tables, a player on the attacking side and the caster at hand.
// The host stays registered for the battle's life, so that the layers of casts resolve as in a game.
struct SkillBattle {
  SkillBattle();

  // Steps one frame.
  void Step() { world.Step(++frame); }
  // Steps until the battle time reaches t.
  void RunTo(FP t) {
    while (world.context->time < t) Step();
  }
  ActorEntity* MonsterAt(const TSVector& pos);
  void GiveMp(FP mp, FP maxMp = FP(100));

  // Registers the skill host and puts the previous one back after the battle is gone.
  struct HostScope {
    HostScope();
    ~HostScope();
    HostScope(const HostScope&) = delete;
    HostScope& operator=(const HostScope&) = delete;
    IBattleCoreDriver* previous;
  } host;
  ActorBattle world{true};
  PlayerEntity* player = nullptr;
  SkillCaster* caster = nullptr;
  uint32_t frame = 0;
};

}  // namespace BattleCore::test
