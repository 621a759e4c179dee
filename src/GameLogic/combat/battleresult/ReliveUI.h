/*
 * Holds the state behind the relive offer: the seconds left, the price, and two flags that can
 * each stop the clock. Init fills this state and the handlers for clicks, events and ticks act on
 * it.
 */
#pragma once

// The relive offer after the hero falls: a free-relive token, diamonds, or a rewarded advertisement, under a
// countdown. Giving up or letting the countdown run out ends the battle as lost.

#include <cstdint>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

// The fixed underlying type lets the enum be passed by value here without including its
// definition.
enum class AdType : int32_t;

class ReliveUI : public UIWindow {
 public:
  static constexpr const char* kName = "ReliveUI";

  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::NormalType; }
  bool IsFixedUI() const override { return true; }

  // OnCreate does not call this; until it runs there is no price, no countdown value and no timer.
  void Init();
  void OnTimeTick();
  void ReliveOnClick();
  void OnReliveRes();
  void OnClickADRelive();
  void OnAdWatchNotify(AdType adType, int32_t param);
  void OnQuickBuyUIShow() { m_pauseCntDown = true; }
  void OnQuickBuyUIClose() { m_pauseCntDown = false; }

  int32_t TotalCntDown() const { return m_totalCntDown; }
  int32_t CostNum() const { return m_costNum; }
  bool IsCountdownHeld() const { return m_pauseCntDown || m_isWatchingAd; }

 protected:
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void GiveUpFromTop();
  void GiveUp();
  void KillTimer();
  void ShowFreeRelive();
  void ShowCostRelive();

  int32_t m_totalCntDown = 0;
  uint32_t m_freeReliveCnt = 0;
  // Diamonds for the next relive; 0 while the free offer is shown.
  int32_t m_costNum = 0;
  // Kept apart from m_isWatchingAd so that closing the quick-buy window does not release a
  // countdown that an advertisement still holds.
  bool m_pauseCntDown = false;
  bool m_isWatchingAd = false;
  // The handle of the one countdown timer, which Init replaces and KillTimer destroys.
  GameTimerPtr m_timer;

  engine::ui::Text* m_textLeftTime = nullptr;
  engine::ui::Text* m_textLeftCnt = nullptr;
  engine::Node* m_goCost = nullptr;
  engine::ui::Text* m_textReliveCost = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::Node* m_goFree = nullptr;
  engine::ui::Text* m_textLeftFreeCnt = nullptr;
  engine::ui::Image* m_imgMaterialCost = nullptr;
  engine::ui::Text* m_textMaterialCost = nullptr;
  engine::Node* m_btnClose = nullptr;
  engine::Node* m_btnADRelive = nullptr;
  engine::Node* m_textADDesc = nullptr;
};

}  // namespace LumoGame
