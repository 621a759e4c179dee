#pragma once

// The comparison of a re-run battle with the result it reported: the client runs it on a replayed record, the
// development server on every finish report. It reads only the kernel and the records, so both build it.

#include <cstdint>
#include <string>

#include "GameProto/net/Battle.h"

namespace BattleCore {
class Battle;
class InputCmdDataSet;
struct BattlePlayRuntimeData;
struct BattleRuntimeCheckSnap;
}  // namespace BattleCore

namespace LumoGame::BattleCheck {

struct CheckOutcome {
  net::CSBattleCheckResult code = net::CSBattleCheckResult::CS_BATTLE_CHECK_OK;
  std::string message;  // the warning of the first difference; empty when the battle matches
};

// Appends one player's rewards to the list, at most 64 entries.
void SetStageBootyList(const BattleCore::BattlePlayRuntimeData& data, net::CSBootyAwardList& bootyList);

// The first difference between a replayed result and the recorded one, in the fixed order: the replayed frame
// against the recorded frame count, then the snapshot against the check data.
CheckOutcome CheckSnap(int64_t frame, const BattleCore::BattleRuntimeCheckSnap& snap, uint32_t recordedFrames,
                       const net::CSBattlePlayerRunCheckData& checkData);

// The same for a replayed battle and its recorded input.
CheckOutcome CheckResult(BattleCore::Battle& battle, const BattleCore::InputCmdDataSet& inputDataSet,
                         const net::CSBattlePlayerRunCheckData& checkData);

}  // namespace LumoGame::BattleCheck
