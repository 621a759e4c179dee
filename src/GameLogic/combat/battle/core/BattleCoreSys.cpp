/*
 * Runs one battle session at a time and stands between the presentation and the kernel. InitBattle
 * builds the context, battle, input and step for live, relayed or replayed play; OnUpdate then
 * advances the step before the visual transforms are refreshed, and OnLateUpdate closes the frame
 * for the input. Player actions become commands on m_runtimeInput, which is null in a replay, so
 * they are dropped there. A battle torn down during its own step is set aside and freed once that
 * step has returned.
 */
#include "GameLogic/combat/battle/core/BattleCoreSys.h"

#include <cmath>
#include <numbers>

#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/BattleJobExecutor.h"
#include "BattleCore/kernel/BattleStep.h"
#include "BattleCore/kernel/InputCmdDataSet.h"
#include "BattleCore/kernel/relay/BattleClient.h"
#include "BattleCore/kernel/relay/BattleRelayStep.h"
#include "BattleCore/kernel/relay/RelayFrameDataSet.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "Engine/core/Time.h"
#include "Engine/platform/Platform.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/actor/ZavEntityVisualFactory.h"
#include "GameLogic/combat/battle/core/BattleCoreDriver.h"
#include "GameLogic/combat/battle/core/BattleEvents.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleCheck.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/console/ClientGm.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/foundation/audio/AudioMgr.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"

namespace LumoGame {

using namespace BattleCore;

namespace {

constexpr int32_t kTipBattleFinished = 20040024;
constexpr int32_t kTipBianShenFinished = 20690010;
constexpr int32_t kTipAlreadyBianShen = 20690015;
constexpr uint32_t kOperateCreateShenJi = 4;

}  // namespace

// Owns the context, input, step, start parameters and debugger of a battle that was dropped during
// its own step. Members are destroyed in reverse order, so the context goes last.
struct BattleCoreSys::Retired {
  std::unique_ptr<BattleContext> context;
  std::unique_ptr<BattleInput> input;
  std::unique_ptr<BattleStep> step;
  std::shared_ptr<StartLevelParam> startParam;
  std::unique_ptr<BattleNativeStepDebugger> debugger;
  std::shared_ptr<InputCmdDataSet> visitCmdSet;
};

// Defined here because Retired is only complete in this file, and the list that owns such objects
// needs the full type.
BattleCoreSys::BattleCoreSys() = default;

BattleCoreSys::~BattleCoreSys() { DestroyBattle(); }

bool BattleCoreSys::OnInit() {
  m_driver = std::make_unique<BattleCoreDriver>();
  m_driver->OnShowGmText = [this](const std::string& text) { ShowGmText(text); };
  m_driver->OnFatal = [this] {
    // Only PC and editor builds write the record of the battle that failed.
    if (ZavPlatform::IsPcOrEditorPlatform()) SaveCurBattleRecord();
  };
  // The kernel gets a plain pointer; m_driver keeps the ownership and has to live as long as the
  // kernel may call it.
  BattleCoreMgr::RegDriver(m_driver.get());
  RefreshFps(false);
  ZavEntityVisualFactory::Init();
  m_visualInstaller = &ZavEntityVisualFactory::ApplyEntityVisualFactoru;
  return true;
}

// Rate and interval are process-wide and have to change together: 30 frames give about 0.033 s, 15
// give about 0.067 s.
void BattleCoreSys::RefreshFps(bool slowMode) {
  BattleCoreUtil::FixedFps = slowMode ? 15 : 30;
  BattleCoreUtil::FixedDeltaTime = 1.0f / static_cast<float>(BattleCoreUtil::FixedFps);
}

// Replaces any running battle. The order matters: the frame rate is set before the context is
// created from it, the visual factory is filled before a battle exists, and input and step are
// ready before StartLevel receives them. If both a usable relay parameter and a visit parameter
// are given, the relay decides the stepping.
bool BattleCoreSys::InitBattle(const StartLevelParam& param, const BattleParam& battleParam, bool stepDebug,
                               const RelayBattleStartParam* relayParam, const VisitStartParam* visitParam) {
  DestroyBattle();
  m_pauseTime = 0;
  BattleSys::Instance().LogicVisual().Init(visitParam != nullptr);
  // The session works on its own copy, so the caller's parameters may go away, and input recording
  // is switched on whatever the caller asked for.
  auto start = std::make_shared<StartLevelParam>(param);
  start->m_needRecordInputSet = true;
  // A relay parameter that lacks its client or its source does not count as a relay battle.
  const bool relay = relayParam && relayParam->m_client && relayParam->m_relaySource;
  // A replay recorded at 15 frames per second is run at 15 again; one at 16 or more runs at 30.
  RefreshFps(relay ? relayParam->m_slowMode : (visitParam && visitParam->Fps < 16));
  m_context = BattleCoreMgr::CreateContext(BattleCoreUtil::FixedFps, battleParam.randSeed);
  if (m_visualInstaller) m_visualInstaller(m_context->visualFactory);
  // The web build runs without job support.
  m_context->IsSupportJob = !engine::platform::Flags().web;
  // The presentation reads transforms right after a step, so the frame job runs inline.
  m_context->SetJobExecutor(std::make_shared<InlineJobExecutor>());
  Battle* battle = BattleCoreMgr::CreateBattle(*m_context);
  if (!battle) {
    m_context.reset();
    return false;
  }
  // Published before StartLevel, so code reached from the level start already finds the current
  // battle.
  m_currBattle = battle;
  m_currStartParam = start;
  BattleCoreUtil::CurrBattle = battle;
  SetUpStepping(relay ? relayParam : nullptr, visitParam);
  if (!battle->StartLevel(*start, *m_input, *m_battleStep)) return false;
  if (stepDebug) {
    m_nativeDebugger = std::make_unique<BattleNativeStepDebugger>();
    m_nativeDebugger->Init(*battle);
    // The hooks go through the two members below, which check the debugger and the battle on each
    // call, so a hook that fires after a teardown does nothing.
    m_battleStep->SetLateStepAction([this](uint32_t frameId) { OnStepDebugCall(frameId); },
                                    [this] { OnStepJobCall(); });
  }
  if (relay) {
    // Readiness is reported only once the level has started; a failed start returns before this.
    relayParam->m_client->SendReadyBattleData(0);
    m_currClient = relayParam->m_client;
  }
  ResetLatency();
  m_reportPing = BaseConfigInfo::localAreaType == LocalAreaType::TW;
  return true;
}

// Picks a matching pair of step and input. m_runtimeInput is a plain alias into m_input, taken
// before the pointer is moved, and it has to be cleared whenever m_input goes.
void BattleCoreSys::SetUpStepping(const RelayBattleStartParam* relayParam, const VisitStartParam* visitParam) {
  if (relayParam) {
    auto step = std::make_unique<BattleRelayStep>();
    auto input = std::make_unique<BattleRelayInput>();
    // Step and input share the same client and source, so they work on the same frame stream.
    step->BindSource(relayParam->m_client, relayParam->m_relaySource);
    input->BindSource(relayParam->m_client, relayParam->m_relaySource);
    m_runtimeInput = input.get();
    m_input = std::move(input);
    m_battleStep = std::move(step);
    m_currRelaySource = relayParam->m_relaySource;
  } else if (visitParam) {
    auto step = std::make_unique<BattleVisitStep>();
    auto input = std::make_unique<BattleSimulateInput>();
    step->BindSource(visitParam->visitCmdSet.get());
    input->BindRelayData(visitParam->visitCmdSet.get());
    // A replay takes its commands from the recorded set, and the null alias makes the control
    // methods drop live ones.
    m_runtimeInput = nullptr;
    m_input = std::move(input);
    m_battleStep = std::move(step);
    m_isVisitMode = true;
    m_visitCheckData = visitParam->runCheckData;
    m_visitCmdSet = visitParam->visitCmdSet;
    // Without a command set the total is 0, so the result check fires after the first step and
    // reports invalid input.
    m_visitTotalRunFrameCount = static_cast<int32_t>(m_visitCmdSet ? m_visitCmdSet->TotalRunFrameCount() : 0);
  } else {
    auto input = std::make_unique<BattleRuntimeInput>();
    m_runtimeInput = input.get();
    m_input = std::move(input);
    m_battleStep = std::make_unique<BattleStep>();
  }
}

void BattleCoreSys::ClearVisitRunCheckData() {
  m_isVisitMode = false;
  m_visitCheckData = {};
  m_visitCmdSet.reset();
  m_hasCheckVisitResult = false;
  // -1 stands for no result yet; CheckVisitResult replaces it with the check's code.
  m_visitCheckResult = -1;
  m_visitTotalRunFrameCount = 0;
}

void BattleCoreSys::DestroyBattle() {
  ClearVisitRunCheckData();
  if (m_currBattle) {
    if (m_stepping) {
      // A visual of this battle asked for it in the middle of its own step: the kernel objects stay alive until
      // the step returns, and the session sees no battle from now on.
      RetireBattle();
    } else {
      // The battle is destroyed while its context still exists, since the context holds it.
      BattleCoreMgr::DestroyBattle(m_currBattle);
      m_context.reset();
      m_nativeDebugger.reset();
      m_input.reset();
      m_battleStep.reset();
      m_currStartParam.reset();
    }
  }
  // From here on the cleanup also runs when there was no battle. The pointers being cleared own
  // nothing; they would otherwise outlive what they point to.
  m_currBattle = nullptr;
  BattleCoreUtil::CurrBattle = nullptr;
  m_currClient = nullptr;
  m_currRelaySource = nullptr;
  m_runtimeInput = nullptr;
  ResetLatency();
  m_reportPing = false;
}

// Only ownership moves; the objects keep their addresses, so the step that is still running goes
// on undisturbed. The retired battles form a list because one step may end a battle, start another
// and end that one too.
void BattleCoreSys::RetireBattle() {
  auto retired = std::make_unique<Retired>();
  retired->context = std::move(m_context);
  retired->input = std::move(m_input);
  retired->step = std::move(m_battleStep);
  retired->startParam = std::move(m_currStartParam);
  retired->debugger = std::move(m_nativeDebugger);
  m_retired.push_back(std::move(retired));
}

// Stores a battle without taking ownership, and keeps the shared pointer equal to the session's
// own so that Raycast works on the same battle.
void BattleCoreSys::SetCurrBattle(Battle* battle, std::shared_ptr<StartLevelParam> param) {
  m_currBattle = battle;
  m_currStartParam = std::move(param);
  BattleCoreUtil::CurrBattle = battle;
}

void BattleCoreSys::ResetLatency() {
  m_lastPingTime = 0;
  m_pingCnt = 0;
  m_sumPing = 0;
}

void BattleCoreSys::OnUpdate() {
  // Runs even without a battle: when a teardown clears the client, this is where the sound effects
  // return to the saved setting.
  CheckStatusAudio();
  if (!m_currBattle) return;
  FixedUpdateBattle();
  EntityTransformBinderPool::Instance().Update();
  // The battle is tested again because the step above may have ended it.
  if (m_currBattle && m_session && m_session->IsMulti()) SampleLatency();
}

void BattleCoreSys::FixedUpdateBattle() {
  // While this is set, DestroyBattle retires the battle instead of freeing it. Without it, a
  // visual that ends the battle would delete the step whose code is still running.
  m_stepping = true;
  m_battleStep->UpdateStep();
  m_stepping = false;
  // The step has returned, so the retired battles can go. A new battle may already be in place by
  // now; its replay check waits until it has made a step of its own.
  if (!m_retired.empty()) {
    for (auto& retired : m_retired) BattleCoreMgr::DestroyBattle(retired->context->battle.get());
    m_retired.clear();
    return;
  }
  if (m_isVisitMode) CheckVisitResult();
}

// Judges a replay once, when the battle has finished or the recorded length is reached: with 900
// recorded frames that is at frame 900 at the latest.
void BattleCoreSys::CheckVisitResult() {
  if (m_hasCheckVisitResult || !m_currBattle) return;
  const bool atEnd =
      m_context->IsBattleFinish || static_cast<int32_t>(m_battleStep->CurrFrameId()) >= m_visitTotalRunFrameCount;
  if (!atEnd) return;
  m_hasCheckVisitResult = true;
  const net::CSBattleCheckResult code =
      m_visitCmdSet ? BattleCheck::CheckResult(*m_currBattle, *m_visitCmdSet, m_visitCheckData).code
                    : net::CSBattleCheckResult::CS_BATTLE_CHECK_INPUT_INVALID;
  m_visitCheckResult = static_cast<int32_t>(code);
  ZLogger::Warning("check result ret: {0}", m_visitCheckResult);
}

// Adds one reading to the running sum whenever more than m_pingGap seconds have passed since the
// last. Sum and count are reset together, so an average stays consistent.
void BattleCoreSys::SampleLatency() {
  if (!m_reportPing) return;
  const float now = static_cast<float>(engine::Time::TimeSinceStart());
  if (now - m_lastPingTime <= static_cast<float>(m_pingGap)) return;
  m_lastPingTime = now;
  m_sumPing += BattlePing();
  m_pingCnt += 1;
}

void BattleCoreSys::CheckStatusAudio() {
  const bool traceReady = m_currClient && m_currClient->IsTraceReady();
  // Only a change of state goes further, so the settings are not read and the audio not switched
  // on each frame.
  if (traceReady == m_lastIsTraceReadyStatus) return;
  m_lastIsTraceReadyStatus = traceReady;
  const std::vector<int32_t>& settings = ClientSaveData::Instance().GetSaveData<SystemSaveData>().settingParams;
  // Effects are off while the client's trace is ready. Otherwise the third saved setting decides,
  // and a list too short to hold it counts as off.
  const bool effectsOff = traceReady || settings.size() < 3 || settings[2] < 1;
  AudioMgr& audio = AudioSys::GameMgr();
  audio.SetSoundEffectState(!effectsOff);
  audio.StopOrStartAllUIEffect(effectsOff);
}

void BattleCoreSys::OnLateUpdate() {
  if (m_runtimeInput) m_runtimeInput->LateUpdate();
  if (m_session) m_session->OnAfterCoreUpdate();
}

// ---- controls

ActorEntity* BattleCoreSys::GetCurrCtrlEntity() const {
  if (!m_currBattle) return nullptr;
  const GameActor* actor = ActorManager::Instance().CtrlActor();
  return actor ? actor->BindEntity() : nullptr;
}

// No battle counts as finished; that test comes first and keeps the context from being read when
// there is none.
bool BattleCoreSys::IsCurrBattleFinish() const { return !m_currBattle || m_context->IsBattleFinish; }

// The shared gate for commands. It calls send at most once and before returning, so callers can
// capture a local flag by reference and learn from it whether the command went out. A refused
// command is dropped without a message.
void BattleCoreSys::SendCmd(bool needAlive, bool needRunning,
                            const std::function<void(BattleRuntimeInput&, ActorEntity*)>& send) {
  if (!m_currBattle) return;
  if (needRunning && m_context->IsBattleFinish) return;
  ActorEntity* entity = GetCurrCtrlEntity();
  if (!entity || (needAlive && entity->IsDied()) || !m_runtimeInput) return;
  send(*m_runtimeInput, entity);
}

// Heading in hundredths of a degree, counter-clockwise from +x: right is 0, up 9000, left 18000,
// and down comes out as -90, is wrapped to 270 and gives 27000. The largest value is 36000, which
// fits 16 bits; fractions are cut off, not rounded.
uint16_t BattleCoreSys::GetDegree100(engine::Vec2 dir) {
  double angle = std::atan2(static_cast<double>(dir.y), static_cast<double>(dir.x)) * 180 / std::numbers::pi;
  if (angle > 360) angle -= 360;
  if (angle < 0) angle += 360;
  return static_cast<uint16_t>(static_cast<int32_t>(angle * 100));
}

// The tolerance is absolute, so it suits values of ordinary size.
bool BattleCoreSys::IsFloatEqual(float a, float b) { return std::fabs(a - b) <= 0.0001f; }

void BattleCoreSys::SetRuntimeInput(bool touch, std::optional<engine::Vec2> dir) {
  if (!m_currBattle || !m_runtimeInput) return;
  ActorEntity* entity = GetCurrCtrlEntity();
  if (!entity) return;
  // A release, or a touch without a direction, sends heading 0; the touch flag tells it apart from
  // a real heading to the right.
  const uint16_t degree = touch && dir ? GetDegree100(*dir) : 0;
  m_runtimeInput->SetInputMoveCmd(entity, touch, degree);
}

void BattleCoreSys::UseSkill(uint32_t skillID) {
  if (!m_currBattle) return;
  // A finished battle answers with a tip, while a dead or missing actor is ignored silently.
  if (m_context->IsBattleFinish) {
    UIManager::ShowTipMsg(kTipBattleFinished);
    return;
  }
  ActorEntity* entity = GetCurrCtrlEntity();
  if (!entity || entity->IsDied() || !m_runtimeInput) return;
  m_runtimeInput->SendSkillCmd(entity, skillID);
  // The skill is queued unless the session reports that one is on show; without a session it is
  // queued as well.
  if (!(m_session && m_session->IsOnShowJueJi())) BattleEvents::AddQueueJueJiSkillId(skillID);
}

void BattleCoreSys::UseBianShen(uint32_t bianShenType) {
  if (!m_currBattle) return;
  ActorEntity* entity = GetCurrCtrlEntity();
  // Tested before the end of the battle, so an actor already in this state gets this tip even when
  // the battle is over.
  if (entity && entity->IsBianShenState()) {
    UIManager::ShowTipMsg(kTipAlreadyBianShen);
    return;
  }
  if (m_context->IsBattleFinish) {
    UIManager::ShowTipMsg(kTipBianShenFinished);
    return;
  }
  if (!entity || entity->IsDied() || !m_runtimeInput) return;
  m_runtimeInput->SendBianShenCmd(entity, bianShenType);
}

void BattleCoreSys::RelivePlayer(uint32_t reliveType) {
  // Neither check is wanted here: a revival is meant for a dead actor and is let through even
  // after the battle has finished.
  SendCmd(false, false, [&](BattleRuntimeInput& in, ActorEntity* e) { in.SendReliveCmd(e, reliveType); });
}

void BattleCoreSys::UpdateWorldBossHP(uint32_t bossID, int32_t currHP, int32_t hpCount) {
  // Needs no controlled actor, so it does not go through SendCmd.
  if (m_currBattle && m_runtimeInput) m_runtimeInput->SendUpdateBossHPCmd(bossID, currHP, hpCount);
}

void BattleCoreSys::SelectRandomSkill(uint32_t gid, int32_t skillId) {
  bool sent = false;
  SendCmd(false, true, [&](BattleRuntimeInput& in, ActorEntity* e) {
    in.SendSelectRandomSkillCmd(e, gid, skillId);
    sent = true;
  });
  // The event follows only a command that really went out, so listeners do not react to a refused
  // choice.
  if (sent) BattleEvents::OnSendRandomSkillCmd(gid, skillId);
}

void BattleCoreSys::SelectBoxSkill(uint32_t gid) {
  bool sent = false;
  SendCmd(false, true, [&](BattleRuntimeInput& in, ActorEntity* e) {
    in.SendSelectBoxSkillCmd(e, gid, 0);
    sent = true;
  });
  if (sent) BattleEvents::OnSendBoxSkillCmd(gid);
}

void BattleCoreSys::ReSelectRandomSkill(int32_t rollCnt) {
  SendCmd(false, true, [&](BattleRuntimeInput& in, ActorEntity* e) { in.ReSelectRandomSkillCmd(e, rollCnt); });
}

void BattleCoreSys::ReSetWaveStartPlay(uint32_t resetWave) {
  SendCmd(false, true, [&](BattleRuntimeInput& in, ActorEntity* e) { in.ReSetWaveStartPlayCmd(e, resetWave); });
}

void BattleCoreSys::TeammateFinLevel(uint64_t roleID) {
  SendCmd(false, true, [&](BattleRuntimeInput& in, ActorEntity* e) { in.TeammateFinLevelCmd(e, roleID); });
}

void BattleCoreSys::ReRandomSkill(uint32_t gid) {
  bool sent = false;
  SendCmd(false, true, [&](BattleRuntimeInput& in, ActorEntity* e) {
    in.SendReRandomSkill(e, gid);
    sent = true;
  });
  if (!sent) return;
  BattleEvents::OnSendReRandomSkillCmd(gid);
  // The event carries the count before this roll: the first one sends 0 and leaves the counter at
  // 1.
  BattleEvents::SendReRandomSkill(WuGuanDataMgr::Instance().CurrReRandomSkillCnt++);
}

void BattleCoreSys::LearnStartSkills(const std::vector<uint32_t>& skills) {
  SendCmd(false, true, [&](BattleRuntimeInput& in, ActorEntity* e) { in.SendLearnStartSkillCmd(e, skills); });
}

bool BattleCoreSys::HasTakenStartSkills() const {
  const ActorEntity* entity = GetCurrCtrlEntity();
  const BattleLevelLogic* logic = m_currBattle ? m_currBattle->Logic() : nullptr;
  // False also when there is no controlled actor, battle or level logic, so false does not prove
  // that the skills are still to be taken.
  return entity && logic && logic->HasTakenStartSkills(BattleLevelLogic::RoleIdOf(*entity));
}

void BattleCoreSys::ActorOperateOrder(uint32_t operateID, uint32_t operateType, float param1, float param2,
                                      float param3) {
  bool sent = false;
  SendCmd(false, true, [&](BattleRuntimeInput& in, ActorEntity* e) {
    // The floats become fixed-point values before they enter the command.
    in.SendActorOperateOrderCmd(e, operateID, operateType, FP::FromFloat(param1), FP::FromFloat(param2),
                                FP::FromFloat(param3));
    sent = true;
  });
  if (sent && operateType == kOperateCreateShenJi) BattleEvents::SendCreateShenJiInBattle(operateID, true);
}

void BattleCoreSys::SendBattleGm(const std::string& line) {
  // Goes out without a controlled actor too, in which case the entity passed is null.
  if (m_currBattle && m_runtimeInput) m_runtimeInput->SendGmCmd(line, GetCurrCtrlEntity());
}

// ---- reads

float BattleCoreSys::GetBattleTime() const { return m_currBattle ? m_currBattle->TimeFloat() : 0; }

uint32_t BattleCoreSys::GetRemainTime() const {
  // 0 stands both for no time left and for no battle or level logic.
  if (!m_currBattle || !m_currBattle->Logic()) return 0;
  return static_cast<uint32_t>(m_currBattle->Logic()->GetCurRemainTime());
}

const std::vector<SkillData>* BattleCoreSys::GetPlayerSkillParams() const {
  if (!m_currBattle) return nullptr;
  const ActorEntity* ctrl = GetCurrCtrlEntity();
  if (!ctrl) return nullptr;
  const BattleRuntimeCheckSnap& snap = m_currBattle->GetCurrSnap();
  // Only the first m_playerCount entries are looked at. The pointer returned belongs to the
  // snapshot's data, so it should be read at once and not kept.
  for (int32_t i = 0; i < snap.m_playerCount; ++i) {
    const BattlePlayRuntimeData& player = snap.m_playerData[static_cast<size_t>(i)];
    if (player.m_actorID == ctrl->ActorID()) return player.m_levelSkillParam.get();
  }
  return nullptr;
}

int32_t BattleCoreSys::BattleFps() const { return m_currBattle ? m_battleStep->RealFps() : 0; }

BattleCore::BattleStat* BattleCoreSys::BattleStat() const { return m_context ? m_context->battleStat : nullptr; }

int32_t BattleCoreSys::DelayFrameCount() const {
  if (!m_currRelaySource || !m_battleStep) return 0;
  // Both ids are made signed before the subtraction: server frame 100 against local 97 gives 3,
  // and a local frame 102 gives -2 instead of a huge unsigned number.
  return static_cast<int32_t>(m_currRelaySource->SvrFrameId) - static_cast<int32_t>(m_battleStep->CurrFrameId());
}

int32_t BattleCoreSys::FrameCountInQueue() const {
  return m_currRelaySource ? m_currRelaySource->FrameCountInQueue() : 0;
}

int32_t BattleCoreSys::SmoothWindowCount() const {
  // The cast gives null for a live or replay step and for no step at all, so those report 0.
  auto* relayStep = dynamic_cast<BattleRelayStep*>(m_battleStep.get());
  return relayStep && m_currRelaySource ? relayStep->SmoothWindowCount() : 0;
}

// The relay's latency as the battle feels it: the frames held back to run the relay's bursts evenly, at the frame
// interval. Counted in whole frames and milliseconds, not through the float interval.
int32_t BattleCoreSys::BattlePing() const {
  const int32_t fps = BattleCoreUtil::FixedFps;
  // Multiplying before dividing keeps the precision: 3 frames give 100 ms at 30 frames per second
  // and 200 ms at 15.
  return fps > 0 ? SmoothWindowCount() * 1000 / fps : 0;
}

int32_t BattleCoreSys::ClientStatus() const { return m_currClient ? static_cast<int32_t>(m_currClient->Status()) : 0; }

bool BattleCoreSys::IsTraceReadyStatus() const { return m_currClient && m_currClient->IsTraceReady(); }

void BattleCoreSys::BattleResult(int32_t reason, bool& isFin, bool& isWin) {
  switch (static_cast<BattleEndReason>(reason)) {
    case BattleEndReason::Reason_TimeOver:
      isFin = true, isWin = false;
      break;
    case BattleEndReason::Reason_KillAllMonster:
      isFin = true, isWin = true;
      break;
    case BattleEndReason::Reason_Player_Dead:
    case BattleEndReason::Reason_Player_Quit:
    case BattleEndReason::Reason_Player_GiveUp:
      // Death, quitting and giving up do not count as finishing the level.
      isFin = false, isWin = false;
      break;
    // Other reasons leave both outputs untouched, so the caller has to set them beforehand.
    default:
      break;
  }
}

// ---- developer console

void BattleCoreSys::ShowGmText(const std::string& text) { ClientGm::Instance().ShowText(text); }

void BattleCoreSys::OnStepDebugCall(uint32_t frameId) {
  // After a teardown within the step both pointers are null, and the late call from the old step
  // ends here.
  if (m_nativeDebugger && m_currBattle) m_nativeDebugger->StepNext(*m_currBattle, frameId);
}

void BattleCoreSys::OnStepJobCall() {
  if (m_nativeDebugger && m_currBattle) m_nativeDebugger->JobStep(*m_currBattle);
}

}  // namespace LumoGame
