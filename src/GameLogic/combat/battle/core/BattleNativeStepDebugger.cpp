/*
 * Runs a second battle beside the live one and checks that both stay in step. Init turns the live
 * battle's start data into its record and back, and starts the second battle from that copy with
 * the same seed and frame rate. StepNext then hands it the live battle's serialized input frame by
 * frame, and JobStep runs its frame jobs and compares the two states. Both return at once until
 * Init has succeeded.
 */
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleDebugerCheck.h"
#include "BattleCore/kernel/BattleJobExecutor.h"
#include "BattleCore/kernel/ZavObjectCompare.h"
#include "GameLogic/combat/battle/core/BattleCoreDriver.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleHelper.h"
#include "GameLogic/framework/core/ZLogger.h"

namespace LumoGame {

using namespace BattleCore;

BattleNativeStepDebugger::BattleNativeStepDebugger() = default;

BattleNativeStepDebugger::~BattleNativeStepDebugger() {
  if (m_debugBattle) BattleCoreMgr::DestroyBattle(m_debugBattle);
}

void BattleNativeStepDebugger::Init(Battle& battle) {
  BattleCoreSys& core = BattleCoreSys::Instance();
  net::CSBattleLevelStartParam record;
  if (!core.FillCsInputData(record)) return;
  std::shared_ptr<StartLevelParam> copy = BattleHelper::CreateBattleParam(record);
  copy->m_needRecordInputSet = true;
  // The copy must carry the same start data: compared in the record's form, field by field.
  net::CSBattleLevelStartParam again;
  // The seed and frame rate written here come from the driver's context, not from the copy, so the
  // comparison tests the remaining start data.
  core.ConvertInputParamToCsParam(*copy, again);
  std::string error;
  if (!ZavObjectCompare::Compare(record, again, error)) {
    ZLogger::EditorFatal("start param copy failed: {0}, err:{1}", record.kName, error);
    return;
  }
  copy->m_needRecordInputSet = false;
  m_debugContext = BattleCoreMgr::CreateContext(battle.Context().fps, record.RandomSeed);
  m_debugContext->IsSupportJob = battle.Context().IsSupportJob;
  m_debugContext->isStepDebugBattle = true;
  m_debugContext->SetJobExecutor(std::make_shared<InlineJobExecutor>());
  Battle* shadow = BattleCoreMgr::CreateBattle(*m_debugContext);
  if (!shadow) return;
  m_stepInput = std::make_unique<BattleStepInput>();
  m_step = std::make_unique<BattleStep>();
  m_startParam = copy;
  if (!shadow->StartLevel(*m_startParam, *m_stepInput, *m_step)) {
    ZLogger::EditorFatal("StartLevel failed");
    BattleCoreMgr::DestroyBattle(shadow);
    return;
  }
  // Set last, so that a failed Init leaves the pointer null: the other methods stay idle and the
  // destructor has nothing to destroy.
  m_debugBattle = shadow;
}

void BattleNativeStepDebugger::StepNext(Battle& mainBattle, uint32_t frameId) {
  if (m_stepLastFrame || !m_debugBattle) return;
  // The call that first sees the finish still goes on to step its frame; later calls stop at the
  // top.
  if (mainBattle.Context().IsBattleFinish) m_stepLastFrame = true;
  PbWriteBuf writer(m_stepInputBuff.data(), static_cast<int32_t>(m_stepInputBuff.size()));
  if (mainBattle.InputSet().GetCurrStepSerilizeData(frameId, writer) != 0) return;
  // Frames are taken strictly in sequence: with 41 as the current frame only 42 is accepted, and a
  // repeat or a gap is skipped.
  if (frameId != m_step->CurrFrameId() + 1) return;
  auto used = writer.used();
  PbReadBuf reader(used.data(), static_cast<int32_t>(used.size()));
  m_stepInput->SetFrameInputData(&reader);
  m_step->StepNext();
}

void BattleNativeStepDebugger::JobStep(Battle& mainBattle) {
  if (!m_debugBattle) return;
  m_step->SchedureFrameJob(false);
  const auto result = BattleDebugerCheck::CheckBattleSync(mainBattle, *m_debugBattle);
  if (result == BattleDebugerCheckResult::CheckOK) return;
  // The record is saved on the first mismatch only, while the error below is logged on each one.
  if (!m_haveSaveRecord) {
    m_haveSaveRecord = true;
    BattleCoreSys::Instance().SaveCurBattleRecord();
  }
  ZLogger::EditorFatal("check battle failed: {0}", static_cast<int32_t>(result));
}

}  // namespace LumoGame
