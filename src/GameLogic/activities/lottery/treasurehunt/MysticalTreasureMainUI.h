#pragma once

// The treasure hunt's window: nine prize cells round a wheel, the time left, the score and compasses with the
// ways to earn more, the rates, the cost of the next find and the find button. A find walks a highlight round
// the cells to the found one, then shows the prize and marks the cell. Also the rules window and the controller
// that clears the entry's red dot once the window has been seen.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/activities/lottery/CellChanceRuleUI.h"
#include "GameLogic/activities/lottery/WheelSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/Currency.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class CurrencyItem;
class RewardItem;

class TreasureItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TreasureItem";
  void SetValue(const net::CSBootyAwardItem& data, int32_t cellId, bool showBigAward);
  void ShowAwarded(bool show);
  void ShowAwardTips(bool show);
  void SetSelectAlpha();
  int32_t CellId() const { return m_cellId; }
  bool Awarded() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void OnClickAward();

  RewardItem* m_rewardItem = nullptr;
  engine::Node* m_goAwarded = nullptr;
  engine::ui::Image* m_imgSelect = nullptr;
  std::optional<net::CSBootyAwardItem> m_curAwardItem;
  int32_t m_cellId = 0;
  int m_tween = 0;
};

class MysticalTreasureMainUI : public UIWindow {
 public:
  static constexpr const char* kName = "MysticalTreasureMainUI";
  static constexpr int32_t kCellCount = 9;
  static constexpr WheelPace kPace{};

  bool IsFullScreen() const override { return true; }
  bool IsTurning() const { return m_isTurning; }
  int32_t TargetIndex() const { return m_targetIndex; }
  const std::vector<WheelStep>& Steps() const { return m_pieceList; }
  const std::vector<TreasureItem*>& Cells() const { return m_treasureItems; }
  bool FindEnabled() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool RefuseWhileTurning() const;
  void StartCountdown();
  void Tick();
  void DrawTime();
  void OnTreasureDataChanged();
  void OnCurrencyDataChanged(ResDef::CurrencyType type, uint32_t oldVal, uint32_t newVal);
  void OnCostDataChanged();
  void OnTreasureAwardChanged();
  void OnTurntablePrepare();
  void SetWheelTurning();
  void PlayTuringAnimAnimation();
  void SetPosition(int32_t index);
  void OnClickFind();

  engine::ui::Text* m_textCountTime = nullptr;
  engine::ui::Text* m_textTreasureNum = nullptr;
  engine::ui::Text* m_textTreasureScore = nullptr;
  engine::Node* m_btnFindTreasure = nullptr;
  engine::ui::Text* m_textFindNum = nullptr;
  engine::Node* m_tfCurrencyNode = nullptr;
  engine::Node* m_itemCurrency = nullptr;
  engine::ui::Text* m_textTreasureInfo = nullptr;
  engine::ui::Text* m_textInfo = nullptr;
  std::vector<TreasureItem*> m_treasureItems;
  std::vector<CurrencyItem*> m_currencyItems;
  GameTimerPtr m_timer;
  // Whole seconds: a countdown kept in a float loses seconds at present-day times.
  int64_t m_recoverTime = 0;
  std::vector<WheelStep> m_pieceList;
  int32_t m_targetIndex = -1;
  float m_time = 0;
  bool m_isTurning = false;
  size_t m_playIdx = 0;
  bool m_init = false;
};

class MysticalTreasureRuleUI : public CellChanceRuleUI {
 public:
  static constexpr const char* kName = "MysticalTreasureRuleUI";

 protected:
  ResDef::TextDefine IntroText() const override { return ResDef::TextDefine::ID_LABEL_MYSTICAL_TREASURE_INFO_CONTENT; }
  std::vector<CellChance> Cells() const override;
};

class MysticalTreasureMainUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;
};

}  // namespace LumoGame
