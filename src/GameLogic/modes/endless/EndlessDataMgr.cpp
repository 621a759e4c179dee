/*
 * The counters here are a copy of what the server sent, and each update stores its values before
 * raising its event, so listeners read the new ones. The sweep's red dot combines these counters
 * with a click time saved on the device: MarkSweepSeen writes it and IsToday judges it. Logging
 * out clears the counters but leaves the click time, which is not tied to a role.
 */
#include "GameLogic/modes/endless/EndlessDataMgr.h"

#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IXiangYangUI.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameProto/net/EndlessWave.h"
#include "GameProto/res/FuncOpen.h"

namespace LumoGame {

void EndlessDataMgr::OnRoleLogout() {
  DailyBuyChallengeNum = 0;
  DailyChallengeNum = 0;
  DailyCanChallengeNum = 0;
  DailyBestWave = 0;
  HistoryBestWave = 0;
  RandomSkillCount = 0;
  m_enterWave = 0;
}

void EndlessDataMgr::UpdateData(const net::CSNotifyWuJingData& data) {
  DailyBuyChallengeNum = data.DailyBuyChallengeNum;
  DailyChallengeNum = data.DailyChallengeNum;
  DailyCanChallengeNum = data.DailyCanChallengeNum;
  DailyBestWave = data.DailyBestWave;
  HistoryBestWave = data.HistoryBestWave;
  if (auto* ui = GameEvent::Get<IXiangYangUI>()) ui->OnNotifyWuJingData();
}

void EndlessDataMgr::RecordRandomCount(int32_t count) {
  RandomSkillCount = count;
  if (auto* ui = GameEvent::Get<IXiangYangUI>()) ui->OnNotifyEndlessReRandomSkillSuccess();
}

int32_t EndlessDataMgr::GetUnlockSweepCount() {
  const ResDef::TongRenZhenParamConfig* row = LevelCfgMgr::Instance().GetTongRenZhenParamConfig(kParamSweepWave);
  // Without the parameter row the threshold is 0, which a best wave of 0 already meets, so the
  // sweep then counts as unlocked.
  return row == nullptr ? 0 : row->ParamValue;
}

bool EndlessDataMgr::EndLessSweepIsRed() const {
  if (!EndLessSweepUnlock()) return false;
  if (!FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_WUJING)) return false;
  // A click earlier in the same server day keeps the dot out even while battles are left.
  if (IsToday(ClientSaveData::Instance().GetSaveData<EndLessSweepSaveData>().m_lastClickTime)) return false;
  return LeftChallengeNum() > 0;
}

bool EndlessDataMgr::IsToday(int64_t serverSeconds) {
  // 0 is the saved value before any click. Negative values are stopped too, as the unsigned cast
  // below would turn them into far later times.
  if (serverSeconds <= 0) return false;
  const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
  // The offset of 75600 seconds puts the change of day at 21:00 UTC: 20:00 and 22:00 on one date
  // are different server days, while 22:00 and 01:00 the next morning are the same one.
  return TimeUtil::CalcDiffDay(static_cast<uint32_t>(serverSeconds), now, kDayStartOffset) == 0;
}

// The rows stand in wave order; a wave past the last row starts the walk from the last row.
int32_t EndlessDataMgr::GetCfgCurrEnterWave(int32_t wave) {
  const auto rows = LevelCfgMgr::Instance().GetTongRenBaseConfig().RawList();
  if (rows.empty()) return 0;
  // Waves count from 1 and rows from 0, so wave 8 starts at index 7; waves 0 and 1 both start at
  // the first row. The subtraction is done in 64 bits so that the lowest int32_t cannot overflow.
  int64_t index = wave == 0 ? 0 : static_cast<int64_t>(wave) - 1;
  if (index < 0) return 0;
  if (index >= static_cast<int64_t>(rows.size())) index = static_cast<int64_t>(rows.size()) - 1;
  // If only waves 5 and 10 are marked IsRecord, wave 8 walks back to 5, and wave 3 finds no marked
  // row and gives 0.
  for (int64_t i = index; i >= 0; --i) {
    if (rows[static_cast<size_t>(i)].IsRecord != 0) return rows[static_cast<size_t>(i)].WaveID;
  }
  return 0;
}

void EndlessDataMgr::MarkSweepSeen() {
  auto& save = ClientSaveData::Instance().GetSaveData<EndLessSweepSaveData>();
  save.m_lastClickTime = TimeUtil::GetServerSeconds();
  save.Save();
}

const ResDef::LevelBaseConfig* EndlessDataMgr::EndlessLevel() {
  LevelCfgMgr& cfg = LevelCfgMgr::Instance();
  const int32_t chapter = cfg.XYChapterID();
  // A chapter of 0 means none is configured, so callers must be ready for null.
  return chapter == 0 ? nullptr : cfg.GetLevelBaseCfgByChapterID(chapter);
}

}  // namespace LumoGame
