#pragma once

// What the relay manager needs of the battle session, apart from the manager itself, so that the session's
// header needs neither the manager nor the relay client.

#include <cstdint>
#include <memory>

namespace LumoGame {

struct BattleParam;
struct RelayBattleStartParam;

class IRelayBattleSession {
 public:
  virtual ~IRelayBattleSession() = default;
  virtual void EnterLevelFromRelay(uint32_t battleSeq, uint32_t levelID, const BattleParam& battleParam,
                                   bool isAutoFinish, std::shared_ptr<RelayBattleStartParam> relayParam) = 0;
  virtual void CancelLevelByRelay(uint32_t battleSeq) = 0;
  // The finish-level answer has come: the battle only waits to be left.
  virtual bool IsWaitingExitHome() const = 0;
  virtual uint64_t RelayRoleId() const = 0;
};

}  // namespace LumoGame
