#pragma once

// The endless waves of the role: today's battle counts and best waves as the server last pushed them, the paid
// re-rolls of the running battle's start skills and the wave it entered at; the sweep's unlock and its red dot,
// which lights at most once a server day on this device.

#include <cstdint>
#include <string_view>

#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/model/DataCenterModule.h"

namespace net {
struct CSNotifyWuJingData;
}  // namespace net

namespace ResDef {
struct LevelBaseConfig;
}  // namespace ResDef

namespace LumoGame {

// When the sweep window was last opened with its red dot on, in server seconds; shared by every role of the device.
class EndLessSweepSaveData : public BaseClientData {
 public:
  static constexpr std::string_view kName = "EndLessSweepSaveData";
  static constexpr bool kPerRole = false;

  void Serialize(ClientDataJson& json) const override { json.SetInt("EndLessSweep_LastClickTime", m_lastClickTime); }
  void Deserialize(const ClientDataJson& json) override {
    m_lastClickTime = json.GetInt("EndLessSweep_LastClickTime", 0);
  }

  int32_t m_lastClickTime = 0;
};

class EndlessDataMgr : public DataCenterModule<EndlessDataMgr> {
 public:
  // The endless-mode parameters read here: the ladder of bought battles and the best wave that opens the sweep.
  static constexpr int32_t kParamBuyLadder = 2;
  static constexpr int32_t kParamSweepWave = 7;
  // The server day begins this many seconds after 00:00 UTC.
  static constexpr uint32_t kDayStartOffset = 75600;

  void OnRoleLogout() override;

  // Copies the five counts of the push and raises IXiangYangUI::OnNotifyWuJingData.
  void UpdateData(const net::CSNotifyWuJingData& data);
  // Keeps the count of paid re-rolls and raises IXiangYangUI::OnNotifyEndlessReRandomSkillSuccess.
  void RecordRandomCount(int32_t count);

  // Battles left today; below 1 means none (not clamped).
  int32_t LeftChallengeNum() const { return DailyCanChallengeNum - DailyChallengeNum; }
  static int32_t GetUnlockSweepCount();
  bool EndLessSweepUnlock() const { return HistoryBestWave >= GetUnlockSweepCount(); }
  bool EndLessSweepIsRed() const;
  bool EndLessIsRed() const { return EndLessSweepIsRed(); }
  // Whether a server time lies in the current server day; 0 never does.
  static bool IsToday(int64_t serverSeconds);
  // The wave a sweep counts from: the last saved wave at or before the row of `wave`.
  static int32_t GetCfgCurrEnterWave(int32_t wave);
  // Stores today in the device's sweep record, which puts the red dot out until the next day.
  static void MarkSweepSeen();

  // The endless mode's level: the first level row of the endless chapter, or null.
  static const ResDef::LevelBaseConfig* EndlessLevel();

  int32_t CurrentEnterWave() const { return m_enterWave; }
  void SetCurrentEnterWave(int32_t wave) { m_enterWave = wave; }

  int32_t DailyBuyChallengeNum = 0;
  int32_t DailyChallengeNum = 0;
  int32_t DailyCanChallengeNum = 0;
  int32_t DailyBestWave = 0;
  int32_t HistoryBestWave = 0;
  int32_t RandomSkillCount = 0;

 private:
  int32_t m_enterWave = 0;
};

}  // namespace LumoGame
