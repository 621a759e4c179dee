#pragma once

// The small records a battle start hands from the session to the level manager and the kernel driver.

#include <cstdint>
#include <memory>

#include "BattleCore/kernel/BattleTypes.h"
#include "GameProto/net/Battle.h"

namespace BattleCore {
class BattleClient;
class InputCmdDataSet;
class RelayFrameDataSet;
}  // namespace BattleCore

namespace LumoGame {

// The seed and the kind of level logic of one battle.
struct BattleParam {
  BattleParam() = default;
  BattleParam(int32_t seed, int32_t type) : randSeed(seed), levelType(type) {}

  int32_t randSeed = 0;
  int32_t levelType = static_cast<int32_t>(BattleCore::LevelLogicType::NormalLevelType);
};

// What a replay brings into the kernel driver: the recorded commands, the recorded result and its frame rate.
struct VisitStartParam {
  std::shared_ptr<BattleCore::InputCmdDataSet> visitCmdSet;
  net::CSBattlePlayerRunCheckData runCheckData;
  int32_t Fps = 0;
};

// The connected relay of a multi-player battle, handed over by the relay manager once the room took the player in.
struct RelayBattleStartParam {
  BattleCore::BattleClient* m_client = nullptr;
  BattleCore::RelayFrameDataSet* m_relaySource = nullptr;
  bool m_slowMode = false;
};

}  // namespace LumoGame
