#pragma once

// What a client reports of a battle's end beside its recorded input: each player's run from the kernel's result
// snapshot, as the re-run compares it.

#include <cstdint>

#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "GameLogic/combat/battle/level/BattleCheck.h"
#include "GameProto/net/Battle.h"

namespace devserver::testing {

// `claimMore` adds to the damage each player claims.
inline net::CSBattlePlayerRunCheckData ReportedCheck(const BattleCore::BattleRuntimeCheckSnap& snap,
                                                     int32_t claimMore = 0) {
  net::CSBattlePlayerRunCheckData check{.MonsterCount = snap.m_monsterCount};
  for (int32_t i = 0; i < snap.m_playerCount; ++i) {
    const BattleCore::BattlePlayRuntimeData& run = snap.m_playerData[i];
    net::CSBattlePlayerRunData row{.RoleID = run.m_roleID, .HP = run.m_HP, .MP = run.m_MP.RawValue()};
    LumoGame::BattleCheck::SetStageBootyList(run, row.BootyAwardList);
    row.AutoReliveNum = run.m_autoReliveNum;
    row.TotalReliveNum = run.m_totalReliveNum;
    row.MaxDamageCount = run.m_maxDamageCount;
    row.Damage = run.m_damage + claimMore;
    row.KillMonsterNum = run.m_killMonsterNum;
    check.PlayerRunData.push_back(row);
  }
  return check;
}

}  // namespace devserver::testing
