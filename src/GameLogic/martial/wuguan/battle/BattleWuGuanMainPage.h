#pragma once

// The battle HUD's page in a ladder battle: the row of the rival's waves with the one being fought marked, the
// kill count and the time left.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class WuGuanZhengBaWaveItem;

class BattleWuGuanMainPage : public UIWindowWidget {
 public:
  static constexpr const char* kName = "BattleWuGuanMainPage";

  void InitWaveInfo();
  void RefreshWaveInfo(int32_t curWave);
  void RefreshKillMonsterNum(uint64_t count);
  void RefreshTime();

  const std::vector<WuGuanZhengBaWaveItem*>& Waves() const { return m_waveItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::vector<WuGuanZhengBaWaveItem*> m_waveItems;
  GameTimerPtr m_gameTimer;
  engine::Node* m_tfWaveLayout = nullptr;
  engine::Node* m_itemWave = nullptr;
  engine::ui::Text* m_textKillNum = nullptr;
  engine::Node* m_goTime = nullptr;
  engine::ui::Text* m_textTimeTips = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_goProcess = nullptr;
};

}  // namespace LumoGame
