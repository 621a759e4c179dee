#pragma once

// The secret realm's page in the battle screen: the wave number with the countdown to the next wave or the boss
// warning, the monsters left, the score and the timed tips. Made in every battle, shown in the secret realm.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace BattleCore {
struct LevelMonsterWaveParam;
}  // namespace BattleCore

namespace ResDef {
struct LevelWaveConfig;
}  // namespace ResDef

namespace engine {
class Node;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace LumoGame {

enum class MiJingTipsType : int32_t;

class BattleMiJingPage : public UIWindowWidget {
 public:
  static constexpr const char* kName = "BattleMiJingPage";

  void ShowMonsterWaveInfo(const BattleCore::LevelMonsterWaveParam& param);
  // The wave as ShowMonsterWaveInfo draws it, with the seconds its countdown starts from.
  void ShowWave(const BattleCore::LevelMonsterWaveParam& param, float countDown);
  void ShowScore(int32_t score);
  void ShowRemainMonster(int32_t count);
  void SetMjJingTipst(MiJingTipsType kind);
  static std::string GetMiJingTips(MiJingTipsType kind);
  static void RefreshRect(engine::ui::RectTransform& rect);
  // The countdown as the page writes it: the seconds in their shortest form and the seconds' unit.
  static std::string CountDownText(float seconds);
  // The seconds from the wave clock's `runTime` to the next wave of the level that starts on the clock, to a tenth,
  // 0 when none is left.
  static float SecondsToNextWave(uint32_t levelId, float runTime);
  static float SecondsToNextWave(const std::vector<const ResDef::LevelWaveConfig*>& rows, float runTime);

  float CountDown() const { return m_countDown; }
  bool CountDownRunning() const { return !GameTimer::IsNull(m_cdTimer); }
  bool TipsShown() const;
  int32_t Score() const { return m_score; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnMonsterWaveInfo(const BattleCore::LevelMonsterWaveParam& param);
  void TickCountDown();
  void HideTips();

  float m_countDown = 0;
  int32_t m_score = 0;
  GameTimerPtr m_cdTimer;
  GameTimerPtr m_curGameTimer;

  engine::Node* m_goWaveNode = nullptr;
  engine::ui::RectTransform* m_waveInfoRectTf = nullptr;
  engine::ui::Text* m_textWaveCount = nullptr;
  engine::Node* m_goCountDownTitle = nullptr;
  engine::ui::Text* m_textCountDown = nullptr;
  engine::ui::Text* m_textBossCome = nullptr;
  engine::Node* m_goRemainMonster = nullptr;
  engine::ui::Text* m_textRemainMonster = nullptr;
  engine::Node* m_goTips = nullptr;
  engine::ui::Text* m_textTips = nullptr;
  engine::Node* m_goSocre = nullptr;
  engine::ui::RectTransform* m_ScoreRectTf = nullptr;
  engine::ui::Text* m_textScore = nullptr;
};

}  // namespace LumoGame
