#pragma once

// Owns the kernel battle from level start to level exit: creates its context, stepping and input (local play,
// relay play, replay), steps it each engine frame, turns the player's controls into frame commands of the
// controlled actor, samples the relay latency, and fills the finish report.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleCore/kernel/BattleTypes.h"
#include "Engine/scene/Transform.h"
#include "GameLogic/combat/battle/core/BattleParam.h"
#include "GameLogic/combat/battle/core/BattleSession.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/Battle.h"
#include "GameProto/net/LevelFlow.h"

namespace BattleCore {
class ActorEntity;
class Battle;
class BattleClient;
class BattleContext;
class BattleRuntimeInput;
class BattleStat;
class BattleStep;
class BattleInput;
class InputCmdDataSet;
class RelayFrameDataSet;
struct PlayerSummonData;
struct SkillData;
struct StartLevelParam;
}  // namespace BattleCore

namespace BattleCore {
class EntityVisualFactory;
}

namespace LumoGame {

// In BattleCoreDriver.h, which the battle kernel's command and stepping headers come with: the sources that use
// them include it.
class BattleCoreDriver;
class BattleNativeStepDebugger;

class BattleCoreSys : public BaseLogicSys<BattleCoreSys> {
 public:
  BattleCoreSys();
  ~BattleCoreSys() override;

  bool OnInit() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  // Creates the kernel battle of a level; false when the context, the battle or the level start fails.
  bool InitBattle(const BattleCore::StartLevelParam& param, const BattleParam& battleParam, bool stepDebug,
                  const RelayBattleStartParam* relayParam, const VisitStartParam* visitParam);
  void DestroyBattle();
  void RefreshFps(bool slowMode);
  void SetCurrBattle(BattleCore::Battle* battle, std::shared_ptr<BattleCore::StartLevelParam> param);
  void ClearVisitRunCheckData();
  void FixedUpdateBattle();
  void CheckStatusAudio();

  // Controls of the controlled actor.
  void SetRuntimeInput(bool touch, std::optional<engine::Vec2> dir);
  void UseSkill(uint32_t skillID);
  void UseBianShen(uint32_t bianShenType);
  void RelivePlayer(uint32_t reliveType);
  void UpdateWorldBossHP(uint32_t bossID, int32_t currHP, int32_t hpCount);
  void SelectRandomSkill(uint32_t gid, int32_t skillId);
  void SelectBoxSkill(uint32_t gid);
  void ReSelectRandomSkill(int32_t rollCnt);
  void ReSetWaveStartPlay(uint32_t resetWave);
  void TeammateFinLevel(uint64_t roleID);
  void ReRandomSkill(uint32_t gid);
  void ActorOperateOrder(uint32_t operateID, uint32_t operateType, float param1, float param2, float param3);
  void SendBattleGm(const std::string& line);
  // The skills the player took from the pick its battle opens with, as a command of the controlled actor: in a
  // relay battle it reaches every client's kernel, and the server's re-run, through the relay's frames.
  void LearnStartSkills(const std::vector<uint32_t>& skills);
  // Whether the kernel has run the controlled actor's start pick.
  bool HasTakenStartSkills() const;

  // Reads.
  BattleCore::ActorEntity* GetCurrCtrlEntity() const;
  bool IsCurrBattleFinish() const;
  float GetBattleTime() const;
  uint32_t GetRemainTime() const;
  const std::vector<BattleCore::SkillData>* GetPlayerSkillParams() const;
  static uint16_t GetDegree100(engine::Vec2 dir);
  static bool IsFloatEqual(float a, float b);
  BattleCore::Battle* GetCurrBattle() const { return m_currBattle; }
  const BattleCore::StartLevelParam* GetStartParam() const { return m_currStartParam.get(); }
  BattleCore::BattleStep* GetBattleStep() const { return m_battleStep.get(); }
  BattleCoreDriver& Driver() { return *m_driver; }
  BattleCore::BattleContext* Context() const { return m_context.get(); }
  void SetSession(IBattleSession* session) { m_session = session; }
  // Registers the client's visuals in every new battle's visual factory; none runs the battle headless.
  using VisualInstaller = std::function<void(BattleCore::EntityVisualFactory&)>;
  void SetVisualInstaller(VisualInstaller installer) { m_visualInstaller = std::move(installer); }
  bool IsStepping() const { return m_stepping; }

  bool IsVisitMode() const { return m_isVisitMode; }
  bool IsInRelayBattle() const { return m_currBattle && m_currRelaySource; }
  int32_t BattleFps() const;
  BattleCore::BattleStat* BattleStat() const;
  int32_t DelayFrameCount() const;
  int32_t FrameCountInQueue() const;
  int32_t SmoothWindowCount() const;
  // The frames the relay battle holds back to run its bursts evenly, in milliseconds; 0 outside relay battles.
  int32_t BattlePing() const;
  int32_t ClientStatus() const;
  bool IsTraceReadyStatus() const;
  int32_t AveragePing() const { return m_pingCnt > 0 ? m_sumPing / m_pingCnt : 0; }
  uint32_t PauseTime() const { return m_pauseTime; }
  void SetPauseTime(uint32_t seconds) { m_pauseTime = seconds; }
  bool ReprotPing() const { return m_reportPing; }
  bool HasCheckVisitResult() const { return m_hasCheckVisitResult; }
  int32_t VisitCheckResult() const { return m_visitCheckResult; }

  // The finish report.
  static void BattleResult(int32_t reason, bool& isFin, bool& isWin);
  bool ConvertInputParamToCsParam(const BattleCore::StartLevelParam& start, net::CSBattleLevelStartParam& cs) const;
  static void ConvertSummonInputParamToCsParam(const BattleCore::PlayerSummonData& data, net::CSLevelSummonData& cs);
  bool FillCsInputData(net::CSBattleLevelStartParam& csParam) const;
  bool FillCSLevelStartParam(net::CSBattleLevelStartParam& csParam, net::CSBattlePackData& csInputData,
                             net::CSBattlePlayerRunCheckData& checkData, int32_t& totalMoveFrame) const;
  std::optional<std::string> SaveCurBattleRecord();
  std::optional<std::string> SaveRecordFile(const net::CSLevelFinStageClientData& clientData);
  static bool DebugDecode(const uint8_t* bytes, int32_t length);

  // Developer console.
  void ShowGmText(const std::string& text);
  void OnStepDebugCall(uint32_t frameId);
  void OnStepJobCall();

 private:
  void SendCmd(bool needAlive, bool needRunning,
               const std::function<void(BattleCore::BattleRuntimeInput&, BattleCore::ActorEntity*)>& send);
  void CheckVisitResult();
  void SetUpStepping(const RelayBattleStartParam* relayParam, const VisitStartParam* visitParam);
  void RetireBattle();
  void SampleLatency();
  void ResetLatency();

  // What a battle destroyed in the middle of its own step leaves until the step returns.
  struct Retired;

  std::unique_ptr<BattleCoreDriver> m_driver;
  IBattleSession* m_session = nullptr;
  VisualInstaller m_visualInstaller;
  bool m_stepping = false;
  std::vector<std::unique_ptr<Retired>> m_retired;
  std::unique_ptr<BattleCore::BattleContext> m_context;
  std::unique_ptr<BattleCore::BattleInput> m_input;
  BattleCore::BattleRuntimeInput* m_runtimeInput = nullptr;
  std::unique_ptr<BattleCore::BattleStep> m_battleStep;
  BattleCore::Battle* m_currBattle = nullptr;
  BattleCore::RelayFrameDataSet* m_currRelaySource = nullptr;
  std::shared_ptr<BattleCore::StartLevelParam> m_currStartParam;
  std::unique_ptr<BattleNativeStepDebugger> m_nativeDebugger;
  BattleCore::BattleClient* m_currClient = nullptr;
  bool m_isVisitMode = false;
  net::CSBattlePlayerRunCheckData m_visitCheckData;
  bool m_hasCheckVisitResult = false;
  int32_t m_visitCheckResult = -1;
  int32_t m_visitTotalRunFrameCount = 0;
  std::shared_ptr<BattleCore::InputCmdDataSet> m_visitCmdSet;
  bool m_lastIsTraceReadyStatus = false;
  float m_lastPingTime = 0;
  int32_t m_pingCnt = 0;
  int32_t m_sumPing = 0;
  int32_t m_pingGap = 5;
  bool m_reportPing = false;
  uint32_t m_pauseTime = 0;
};

}  // namespace LumoGame
