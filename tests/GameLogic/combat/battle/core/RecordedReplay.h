#pragma once

// Starts a battle the replay tool recorded in the game's kernel driver, in visit mode, with its summons called.

#include <memory>

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/InputCmdDataSet.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleParam.h"
#include "ZavProtoBase/PbBuf.h"
#include "replay/ReplayRun.h"

namespace LumoGame::testing {

// The visit parameters must outlive the battle: the driver reads the recorded input from them as it steps.
inline bool StartRecordedReplay(BattleCoreSys& core, const lumo::replay::Recording& recording,
                                std::shared_ptr<VisitStartParam>& visit) {
  visit = std::make_shared<VisitStartParam>();
  visit->visitCmdSet = std::make_shared<BattleCore::InputCmdDataSet>();
  visit->Fps = 30;
  PbReadBuf reader(recording.input.data(), static_cast<int32_t>(recording.input.size()));
  if (!visit->visitCmdSet->FromSerilizeData(reader)) return false;
  const BattleCore::StartLevelParam start = lumo::replay::StartParam(recording.start, false);
  if (!core.InitBattle(start, BattleParam(recording.start.seed, recording.start.levelType), false, nullptr,
                       visit.get()))
    return false;
  lumo::replay::CallBuildSummons(*core.Context());
  return true;
}

}  // namespace LumoGame::testing
