#pragma once

// The diamond return's window: the diamonds consumed and returned, the ratio of the current tier and what the
// next one needs, the feedback award with its rule, its take button and red point, the time left, the rules and
// the feedback exchange shop.

#include <cstdint>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class EquipItem;

class XianYuHuiKuiUI : public UIWindow {
 public:
  static constexpr const char* kName = "XianYuHuiKuiUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool RedShown() const;
  const engine::ui::Text* ChargeTip() const { return m_textChargeTip; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void UpdateUI();
  void UpdateLastTime();
  void DrawTime();
  void Tick();

  engine::ui::Text* m_textTopTip = nullptr;
  engine::ui::Text* m_textLastTime = nullptr;
  engine::ui::Text* m_textCurValue = nullptr;
  engine::ui::Image* m_imgCurValueIcon = nullptr;
  engine::ui::Text* m_textReturnTitle = nullptr;
  engine::ui::Text* m_textRewardValue = nullptr;
  engine::ui::Image* m_imgRewardValueIcon = nullptr;
  engine::ui::Text* m_textChargeTip = nullptr;
  engine::Node* m_tfItemNode = nullptr;
  engine::ui::Text* m_textTakeTip = nullptr;
  engine::Node* m_tfRedNode = nullptr;
  EquipItem* m_iconItem = nullptr;
  GameTimerPtr m_gameTimer;
  // Whole seconds, never below 0.
  int64_t m_recoverTime = 0;
};

}  // namespace LumoGame
