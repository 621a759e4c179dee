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
}  // namespace BattleCore

namespace LumoGame::BattleCheck {

struct CheckOutcome {
  net::CSBattleCheckResult code = net::CSBattleCheckResult::CS_BATTLE_CHECK_OK;
  std::string message;  // the warning of the first difference; empty when the battle matches
};

// Appends one player's rewards to the list, at most 64 entries.
void SetStageBootyList(const BattleCore::BattlePlayRuntimeData& data, net::CSBootyAwardList& bootyList);

// The first difference between the replayed battle and the recorded check data, in the fixed order.
CheckOutcome CheckResult(BattleCore::Battle& battle, const BattleCore::InputCmdDataSet& inputDataSet,
                         const net::CSBattlePlayerRunCheckData& checkData);

}  // namespace LumoGame::BattleCheck
