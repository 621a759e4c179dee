#pragma once

// The tour window: how long the current idle tour has run (up to its cap), what it has accrued, the role level's
// idle currencies, the fast tour for stamina and the claim of the accrued rewards.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"

namespace net {
struct CSBootyAwardList;
}  // namespace net

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;

class MainTourUI : public UIWindow {
 public:
  static constexpr const char* kName = "MainTourUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }
  void RefreshTourInfo(uint32_t startTime, const net::CSBootyAwardList& rewards);
  int32_t ShownTime() const { return m_time; }
  int32_t QuickTourTiLi() const { return m_quickTourTiLi; }
  bool TimerRunning() const { return m_tourTimer != nullptr; }
  size_t RewardCount() const { return m_rewardList.size(); }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void BindButtons();
  bool ShowCurrency(int32_t type, int32_t num, engine::Node& group, engine::ui::Image& icon, engine::ui::Text& text);
  void ShowTime();
  void OnTourTimer();
  void OnClickTour();
  void OnClickReceive();
  void ShowTip(bool show);

  int32_t m_time = 0;
  int32_t m_timeMax = 0;
  int32_t m_quickTourTiLi = 5;
  GameTimerPtr m_tourTimer;
  std::vector<RewardItemEx*> m_rewardList;

  engine::Node* m_goNull = nullptr;
  engine::Node* m_rectItemRoot = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_goOne = nullptr;
  engine::ui::Image* m_imgIconOne = nullptr;
  engine::ui::Text* m_textOne = nullptr;
  engine::Node* m_goTwo = nullptr;
  engine::ui::Image* m_imgIconTwo = nullptr;
  engine::ui::Text* m_textTwo = nullptr;
  engine::ui::Text* m_textConsume = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_itemTourRedNode = nullptr;
  engine::Node* m_itemReceiveRedNode = nullptr;
  engine::Node* m_btnCloseTip = nullptr;
};

}  // namespace LumoGame
