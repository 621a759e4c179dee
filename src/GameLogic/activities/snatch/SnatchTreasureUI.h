#pragma once

// Snatch treasure's main window, in a charge and a spending edition: the prize cells with their rounds, the time
// left, the player's tickets and points, the tickets waiting to be fetched and the prizes to come. Its controller
// opens it, the result window and the record window on their events.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/ActivitySnatchTreasure.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;
class UIEffectGo;

// A round's ticket fill: "put/total" and the slider at their ratio; a total of 1 without a configuration.
void ShowSnatchFill(engine::ui::Text& text, engine::ui::Slider& slider, const net::CSDuoBaoActCellDataEntry& entry,
                    const net::CSDuoBaoActCfgEntry* cfg);

// One prize cell: its prize, rounds left and either the last winner with the countdown to the next round, or the
// current round's fill and the enter button.
class SnatchTreasureItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SnatchTreasureItem";
  void Init(const net::CSDuoBaoActCellDataEntry* entry);
  void Refresh();
  void OnClickEnterSnatchBtn();
  engine::ui::Text* RemainRoundText() const { return m_textRemainRound; }
  engine::Node* NextRoundInfo() const { return m_tfNextRoundInfo; }
  engine::ui::Text* WinnerText() const { return m_textCurGetReward; }
  engine::Node* CurRoundInfo() const { return m_tfCurRoundInfo; }
  bool TimerRunning() const { return !GameTimer::IsNull(m_gameTimer); }

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override { StopTimer(); }

 private:
  void RefreshInfo();
  void RefreshRoundInfo();
  void StartTimer();
  void StopTimer();
  void UpdateTime();

  std::optional<net::CSDuoBaoActCellDataEntry> m_actDataEntry;
  RewardItemEx* m_rewardItem = nullptr;
  engine::Node* m_imgOpenAward = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textRemainRound = nullptr;
  engine::Node* m_tfNextRoundInfo = nullptr;
  engine::ui::Text* m_textCurGetReward = nullptr;
  engine::ui::Text* m_textNextRoundTime = nullptr;
  engine::Node* m_tfCurRoundInfo = nullptr;
  engine::ui::Slider* m_sliderValue = nullptr;
  engine::ui::Text* m_textSlider = nullptr;
  GameTimerPtr m_gameTimer;
  int64_t m_recoverTime = 0;
  bool m_inited = false;
};

class SnatchTreasureUI : public UIWindow {
 public:
  static constexpr const char* kName = "SnatchTreasureUI";
  void Init(int32_t funcType);
  void Refresh();
  bool IsChargeEdition() const;
  const std::vector<SnatchTreasureItem*>& Items() const { return m_snatchTreasureItems; }
  size_t RewardCount() const { return m_rewardItems.size(); }
  engine::ui::Text* TicketText() const { return m_textQuanNum; }
  engine::ui::Text* PointText() const { return m_textSocreNum; }
  engine::ui::Text* TimeText() const { return m_textTime; }
  engine::Node* RedNode() const { return m_tfRedNode; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnDestroy() override;

 private:
  void RefreshSnatchItems();
  void RefreshInfo();
  void RefreshRewardItems();
  void RefreshRedNode();
  void StartTimer();
  void UpdateTime();
  bool ShowTimeLeft();
  void OnClickTip();
  void OnClickAdd();
  void OnClickMyTreasure();

  int32_t m_funcType = 0;
  std::vector<SnatchTreasureItem*> m_snatchTreasureItems;
  std::vector<RewardItemEx*> m_rewardItems;
  GameTimerPtr m_gameTimer;
  int64_t m_recoverTime = 0;
  bool m_inited = false;
  UIEffectGo* m_goRed = nullptr;
  engine::ui::Image* m_imgTitle = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::ui::Text* m_textTips = nullptr;
  engine::Node* m_tfTreasure = nullptr;
  engine::Node* m_itemTreasure = nullptr;
  engine::ui::Image* m_imgQuanIcon = nullptr;
  engine::ui::Text* m_textQuanNum = nullptr;
  engine::ui::Image* m_imgScoreIcon = nullptr;
  engine::ui::Text* m_textSocreNum = nullptr;
  engine::ui::Image* m_imgCurGetIcon = nullptr;
  engine::ui::Text* m_textCurGetNum = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_tfRedNode = nullptr;
};

class SnatchTreasureUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowSnatchTreasureUI(int32_t funcType);
  void ShowTreasureResultUI(const net::CSDuoBaoActInputRes& res);
  void ShowTreasureRecordUI();
};

}  // namespace LumoGame
