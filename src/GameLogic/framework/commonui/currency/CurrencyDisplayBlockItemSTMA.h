#pragma once

// The stamina entry: the entry with a count-down to the next recovered point while stamina is below its cap.

#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlockItem.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/core/TimeUtil.h"

namespace LumoGame {

class CurrencyDisplayBlockItemSTMA : public CurrencyDisplayBlockItem {
 public:
  static constexpr const char* kTimerName = "CurrencyDisplayBlockItemSTMA";

  void SetRecoverTime(uint32_t recoverTime);
  uint32_t RecoverTime() const { return m_recoverTime; }
  bool IsCounting() const { return !GameTimer::IsNull(m_gameTimer); }
  engine::ui::Text* TimeText() const { return m_textTime; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Tick();
  void StopTimer();

  engine::ui::Text* m_textTime = nullptr;
  uint32_t m_recoverTime = 0;
  GameTimerPtr m_gameTimer;
  bool m_inited = false;
  DateFormatParam m_dateParam;
};

}  // namespace LumoGame
