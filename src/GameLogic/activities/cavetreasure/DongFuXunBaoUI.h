#pragma once

// The cave treasure's main window: the grid of the round's cells, the chosen final prize, the round, the items
// held and the cost of an opening, the progress to the next opening milestone, the time left, and the buttons to
// the secondary windows; and the controller that opens every window of the event.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/widget/reward/RewardItem.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class DongFuXunBaoItem : public RewardItem {
 public:
  static constexpr const char* kName = "DongFuXunBaoItem";

  void SetCell(uint32_t cellId);
  uint32_t CellId() const { return m_cellId; }
  bool IsOpen() const { return m_isOpen; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnClickCell();
  void OnRefereshRewardList(bool play);

  uint32_t m_cellId = 0;
  bool m_isOpen = false;
  engine::Node* m_goEffect = nullptr;
  engine::Node* m_goNotOpen = nullptr;
  engine::Node* m_goBombEffect = nullptr;
  engine::Node* m_goOpenBg = nullptr;
  engine::Node* m_goanimeNode = nullptr;
  engine::Node* m_rectEffect = nullptr;
};

class DongFuXunBaoUI : public UIWindow {
 public:
  static constexpr const char* kName = "DongFuXunBaoUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  const std::vector<DongFuXunBaoItem*>& Cells() const { return m_rewardItemList; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void RefreshCountdown();
  void Tick();
  void RefreshFinalPrize();
  void OnHelp();
  void OnSelectGift();

  std::vector<DongFuXunBaoItem*> m_rewardItemList;
  bool m_isOpenActivity = false;
  // Whole seconds: a countdown kept in a float loses seconds at present-day times.
  int64_t m_recoverTime = 0;
  bool m_inited = false;
  GameTimerPtr m_gameTimer;
  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_tfRewardsContent = nullptr;
  engine::Node* m_itemTotalReward = nullptr;
  engine::ui::Slider* m_sliderProgress = nullptr;
  engine::ui::Text* m_textTotal = nullptr;
  engine::ui::Text* m_textOpenGiftTimes = nullptr;
  engine::ui::Text* m_textTimer = nullptr;
  engine::ui::Text* m_textPropCount = nullptr;
  engine::ui::Text* m_textConsumePerOpen = nullptr;
  engine::ui::Image* m_imgSelectGift = nullptr;
  engine::Node* m_goFianlReward = nullptr;
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goCardType = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::ui::Text* m_textTurningTimes = nullptr;
};

class DongFuXunBaoUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;
};

}  // namespace LumoGame
