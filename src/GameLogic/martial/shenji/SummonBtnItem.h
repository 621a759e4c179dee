#pragma once

// The battle button that summons the unlocked ShenJi one after another, each once per battle, with a cool-down
// between summons. The counters live in the button, so a new battle window starts from the first ShenJi again.

#include <cstdint>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIEventItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class SummonBtnItem : public UIEventItem<SummonBtnItem> {
 public:
  static constexpr const char* kName = "SummonBtnItem";

  // The button on a battle window's summon anchor: shown while the ShenJi are open outside god-tree battles.
  static SummonBtnItem* CreateOn(UIWindowBase& window, engine::Node& anchor);

  void RefreshUI();
  void UpdateShenJiInfo(uint32_t shenJiId, bool startUse);
  void OnClickBtn();

  int32_t FuncType = 0;
  int32_t Index() const { return m_index; }
  bool IsCooling() const { return m_isCooling; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void RefreshCoolDown();
  void StopTimer();
  void ShowIconOf(uint32_t shenJiId);
  size_t UnlockedCount() const;

  int32_t m_index = 0;
  bool m_isCooling = false;
  double m_lastTime = 0;   // game seconds at which the cool-down ends
  int32_t m_coolTime = 0;  // the whole seconds the label shows next
  GameTimerPtr m_gameTimer;
  engine::ui::Image* m_imgMask = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_textSummon = nullptr;
  engine::Node* m_goCD = nullptr;
  engine::ui::Text* m_textCD = nullptr;
};

}  // namespace LumoGame
