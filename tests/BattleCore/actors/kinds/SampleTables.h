#pragma once

// The sample battle tables of the actor kinds and their AI, served to every test of this executable: a player
// with a weapon, a pet, a transformation, and melee, ranged and boss monsters whose AI rows reach every task.
// The battle's tables load once per process, so they are installed before the first test runs.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "../../TableFile.h"
#include "FixedMath/FP.h"
#include "ZavProtoBase/PbBuf.h"

namespace BattleCore::test {

// Monster ids of the samples.
inline constexpr uint32_t kPlainMonster = 100;   // no AI, no hatred
inline constexpr uint32_t kMeleeMonster = 101;   // chases its target and strikes
inline constexpr uint32_t kRangedMonster = 102;  // keeps its distance and casts at points and along directions
inline constexpr uint32_t kBossMonster = 103;    // hatred, HP bands, charges
inline constexpr uint32_t kCyclicMonster = 104;  // AI rows that reach themselves
inline constexpr uint32_t kWorldBoss = 105;      // a world boss created without HP
inline constexpr uint32_t kNoTurnMonster = 106;  // never turns while walking
inline constexpr uint32_t kBuffedMonster = 107;  // born with buffs 2 and 4
inline constexpr uint32_t kSamplePet = 1;
inline constexpr uint32_t kSampleWeapon = 5001;
inline constexpr uint32_t kSampleForm = 3;

// Installs the sample tables; called once before the tests.
void InstallSampleTables();

}  // namespace BattleCore::test
