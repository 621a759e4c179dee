#pragma once

// What the diamond and the personal DIY gift windows share: a gift row's title, limit, cost and its pick, buy and
// free buttons under "BtnNode"; and a window's countdown to the end of its activity.

#include <cstdint>
#include <string>
#include <string_view>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

enum class WelfareActivity : int32_t;

class DiyGiftRowBase : public UIWindowWidget {
 public:
  virtual void OnClickSelectBtn() = 0;
  virtual void OnClickBuyBtn() = 0;
  virtual void OnClickFreeBtn() = 0;

 protected:
  // Binds the row's title, its box prototype at `giftPath`, and the button group with its clicks.
  void BindGiftRow(std::string_view giftPath);

  uint32_t m_giftId = 0;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_itemGift = nullptr;
  engine::ui::Text* m_textLimitCount = nullptr;
  engine::Node* m_btnSelect = nullptr;
  engine::Node* m_btnBuy = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::Node* m_btnFree = nullptr;
  engine::Node* m_imgAD = nullptr;
  engine::Node* m_tfFreeRed = nullptr;
};

class DiyGiftWindowBase : public UIWindow {
 protected:
  void OnDestroy() override { StopTimer(); }
  // Shows the time left of the activity, lowered each second by the timer of this name, or its end text.
  void StartActivityCountdown(WelfareActivity activity, const char* timerName);
  virtual std::string FormatTimeLeft(int64_t seconds) const = 0;

  engine::ui::Text* m_textTime = nullptr;

 private:
  void ShowTimeLeft();
  void UpdateTime();
  void StopTimer();

  GameTimerPtr m_gameTimer;
  int64_t m_recoverTime = 0;
};

}  // namespace LumoGame
