#pragma once

// Shows what the relay connection of a multi-player battle is doing: nothing while the battle runs in step, an
// overlay while others are not ready, the loading window while catching up, a waiting indicator while readying
// again, and dialogs when the client is offline or the relay has finished the room. One small controller per state
// opens and closes its own prompt.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "BattleCore/kernel/relay/BattleClient.h"
#include "GameLogic/framework/ui/UISys.h"
#include "Support/Ref.h"

namespace LumoGame {

enum class RelayBattleUICtrlStatus : int32_t {
  RelayUiIdle = 0,
  RelayWaitOtherReady = 1,
  RelayTraceReady = 2,
  RelayOffline = 3,
  RelayOfflineAutoConnect = 4,
  RelayTryReady = 5,
  RelayBattleFinish = 6,
  RelayUiStatusCount = 7,
};

class IRelayBattleUIStatusCtrl {
 public:
  virtual ~IRelayBattleUIStatusCtrl() = default;
  virtual void OnEnter(const BattleCore::BattleClient& client) = 0;
  virtual void OnLeave() = 0;
  virtual void Update() {}
};

// The give-up of a relay battle: the level is finished as given up.
using RelayGiveUpAction = std::function<void()>;

class RelayBattleUIWaitOtherReady : public IRelayBattleUIStatusCtrl {
 public:
  void OnEnter(const BattleCore::BattleClient& client) override;
  void OnLeave() override;
};

class RelayBattleUITraceReady : public IRelayBattleUIStatusCtrl, public lumo::Tracked {
 public:
  void OnEnter(const BattleCore::BattleClient& client) override;
  void OnLeave() override;
  void Update() override;

 private:
  const BattleCore::BattleClient* m_client = nullptr;
  uint32_t m_startRunFrame = 0;
};

class RelayBattleUIOffline : public IRelayBattleUIStatusCtrl, public lumo::Tracked {
 public:
  explicit RelayBattleUIOffline(RelayGiveUpAction giveUp) : m_giveUp(std::move(giveUp)) {}
  void OnEnter(const BattleCore::BattleClient& client) override;
  void OnLeave() override;

 private:
  void Retry();

  RelayGiveUpAction m_giveUp;
  BattleCore::BattleClient* m_client = nullptr;
};

class RelayBattleUIOfflineAutoConnect : public IRelayBattleUIStatusCtrl {
 public:
  void OnEnter(const BattleCore::BattleClient& client) override;
  void OnLeave() override;
};

class RelayBattleUITryReady : public IRelayBattleUIStatusCtrl {
 public:
  void OnEnter(const BattleCore::BattleClient& client) override;
  void OnLeave() override;
};

class RelayBattleUIFinish : public IRelayBattleUIStatusCtrl {
 public:
  explicit RelayBattleUIFinish(RelayGiveUpAction giveUp) : m_giveUp(std::move(giveUp)) {}
  void OnEnter(const BattleCore::BattleClient& client) override;
  void OnLeave() override;

 private:
  RelayGiveUpAction m_giveUp;
};

class RelayBattleUIController : public IUiController {
 public:
  // The give-up of the dialogs; by default the session stops the battle as given up.
  explicit RelayBattleUIController(RelayGiveUpAction giveUp = {});
  ~RelayBattleUIController() override;

  void RegUIMessage() override;
  void OnUpdateRelayUI(const BattleCore::BattleClient& client);
  void OnReset();

  static RelayBattleUICtrlStatus GetDesiredStatus(const BattleCore::BattleClient& client);
  void SwitchStatus(RelayBattleUICtrlStatus status, const BattleCore::BattleClient& client);
  RelayBattleUICtrlStatus CurrStatus() const { return m_currStatus; }

 private:
  static constexpr size_t kCount = static_cast<size_t>(RelayBattleUICtrlStatus::RelayUiStatusCount);

  RelayGiveUpAction m_giveUp;
  bool m_registered = false;
  std::array<std::unique_ptr<IRelayBattleUIStatusCtrl>, kCount> m_registerCtrl;
  RelayBattleUICtrlStatus m_currStatus = RelayBattleUICtrlStatus::RelayUiIdle;
  IRelayBattleUIStatusCtrl* m_currCtrl = nullptr;
};

}  // namespace LumoGame
