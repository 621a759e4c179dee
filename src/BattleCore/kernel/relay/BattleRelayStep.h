#pragma once

// Stepping a relay battle: frames run when the relay's frame has arrived, paced so that frames that arrive in
// bursts run at an even rate, and fast while the client catches up after a gap. Local input goes to the relay
// instead of the battle.

#include <cstdint>

#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/BattleStep.h"
#include "GameProto/battle/FrameCmd.h"

namespace BattleCore {

class BattleClient;
class RelayFrameDataSet;

// Decides when the next relay frame may run. Times are the host's real time in seconds.
class RelaySmoothTimeFrame {
 public:
  static constexpr int32_t WindowReduceStep = 1;
  static constexpr int32_t WindowReduceMaxSeq = 2;

  void BindSource(int32_t fps, RelayFrameDataSet* queue);
  void ResetWindow();
  bool CanRunNextFrame(uint32_t frameId, int32_t engineFrameCount, bool& windowReduced);
  int32_t SmoothWindowCount() const { return m_windowCount; }
  float NextRunFrameTime() const { return m_nextRunFrameTime; }
  int32_t MaxWindowCount() const { return m_maxWindowCount; }

 private:
  void CheckRefreshWindowCount(float now, int32_t queueLength, bool& expanded, bool& reduced);

  float m_frameDeltaTime = 0;
  float m_maxTimePreciseDelta = 0.1f;
  float m_windowReduceDurTime = 0.2f;
  int32_t m_maxWindowCount = 5;
  int32_t m_windowCount = 1;
  float m_nextRunFrameTime = 0;
  int32_t m_engineFrameCount = -1;
  float m_startStatDeltaFrameTime = 0;
  int32_t m_minFrameCountInQueue = 0;
  int32_t m_maxFrameCountInQueue = 0;
  int32_t m_seqDecFrameCount = 0;
  RelayFrameDataSet* m_source = nullptr;
};

class BattleRelayStep : public BattleStep {
 public:
  static constexpr int32_t MaxRunFrameOnTraceReady = 50;

  void BindSource(BattleClient* client, RelayFrameDataSet* queue);
  void OnInit() override;
  void UpdateStep() override;
  int32_t RealFps() const override;
  int32_t SmoothWindowCount() const { return m_smoothFrame.SmoothWindowCount(); }

 private:
  bool CanRunNext(int32_t pass, int32_t engineFrame);

  RelayFrameDataSet* m_relaySource = nullptr;
  BattleClient* m_client = nullptr;
  RelaySmoothTimeFrame m_smoothFrame;
  bool m_traceReady = false;
};

// Feeds the relay's frames to the battle and sends local commands to the relay.
class BattleRelayInput : public BattleRuntimeInput {
 public:
  BattleRelayInput();

  void BindSource(BattleClient* client, RelayFrameDataSet* queue);
  void CollectInput(uint32_t frameId) override;
  void AfterRunCmd(uint32_t frameId) override;
  void AddInputCmd(const BattleFrameCmd& command, ActorEntity* actor) override;
  void LateUpdate() override;

 private:
  ActorEntity* FindPlayerEntity(uint8_t playerId) const;

  BattleClient* m_client = nullptr;
  RelayFrameDataSet* m_source = nullptr;
  BattleFrameCmd m_moveCmd;
  BattleFrameCmd m_stopMoveCmd;
};

}  // namespace BattleCore
