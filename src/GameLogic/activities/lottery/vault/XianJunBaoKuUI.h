/*
 * Declares a window that creates a wheel page, which in turn creates one widget per cell; the
 * pages and bound nodes are held as raw pointers that start null. Control goes down by direct
 * calls, such as SetJumpAnim and SetSelectAnim, while turn results and data changes arrive as
 * events. The page holds the state of a running turn, and the window reads it through IsTurning
 * before it asks for another.
 */
#pragma once

// The vault's window: the wheel page with its cells and luck bar, the weekly boxes, the turn buttons with the
// free turn and its countdown, the weekly reset, everybody's recent wins, the skip toggle, the rules and the
// exchange shop. A turn walks a highlight round the cells to the first cell hit, then shows the rewards.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/activities/lottery/WheelSteps.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameProto/net/ActivityXianJunVault.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

namespace LumoGame {

class XianJunBaoKuCumuPage;
class XianJunBaoKuUIBoxTip;

// A cell of the wheel: its first reward, the quality frame and the highlight of a step.
class XianJunBaoKuWheelItem : public RewardItemNew {
 public:
  static constexpr const char* kName = "XianJunBaoKuWheelItem";
  void SetValue(const net::CSXianJunActCfgEntry& entry);
  void SetSelectAnim();
  // The server names hit cells by this id; the page translates it into a list position before
  // animating.
  uint32_t CellId() const { return m_CellId; }

 protected:
  void BindMemberProperty() override;
  void OnCreate() override;

 private:
  void OnClickCell();

  // A copy, since a click hands out a pointer to its first award.
  net::CSXianJunActCfgEntry m_curEntry;
  uint32_t m_CellId = 0;
  engine::ui::Image* m_imgSelect = nullptr;
  engine::Node* m_tfEffectNode = nullptr;
  engine::Node* m_tfQuailtyEffectNode = nullptr;
  bool m_qualityEffectMade = false;
  // Tween ids kept so that a new highlight can cancel the one still running on this cell.
  int m_selectTween = 0;
  int m_effectTween = 0;
};

// One line of the recent wins, made of the winner's name and the first award's item name. It hides
// itself when either part is missing.
class XianJunBaoKuUIRecordItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "XianJunBaoKuUIRecordItem";
  void SetValue(const net::CSGlobalXianJunActDataEntry& entry);
  const engine::ui::Text* RecordText() const { return m_textRecord; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textRecord = nullptr;
  engine::ui::Text* m_textGoodsName = nullptr;
};

// Plays one turn at a time. SetTargetList stores the result and picks the stop, StartAnim builds
// the steps, OnUpdate plays them and SetAwardUI shows the rewards. With animation skipped or no
// cells it goes straight to the rewards, and hiding the page ends the turn early with the rewards
// still shown.
class XianJunBaoKuWheelPage : public UIWindowWidget {
 public:
  static constexpr const char* kName = "XianJunBaoKuWheelPage";
  // Pacing passed to BuildWheelSteps. The resulting waits are compared with summed frame times, so
  // a wait shorter than a frame still takes a whole frame.
  static constexpr WheelPace kPace{
      .fastWait = 0.01f, .slowGrowth = 0.005f, .stopWait = 0.12f, .fastPasses = 3, .slowLaps = 1, .stopBeats = 4};

  void SetTargetList(const net::CSXianJunActTurnRes& res);
  // Holds until the next turn result, when SetTargetList takes the value from the data manager
  // again.
  void SetJumpAnim(bool value) { m_isJumpAnima = value; }
  bool IsTurning() const { return m_isTurning; }
  // A position in Cells(), not a cell id.
  int32_t TargetIndex() const { return m_targetIndex; }
  const std::vector<WheelStep>& Steps() const { return m_pieceList; }
  const std::vector<XianJunBaoKuWheelItem*>& Cells() const { return m_LuckWheelItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnUpdate() override;
  void OnCreate() override;
  void OnHidden() override;

 private:
  void Refresh();
  void RefreshLuck();
  void StartAnim();
  void SetAwardUI();
  void Highlight(int32_t index);

  engine::ui::Text* m_textXianYunValue = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Slider* m_sliderProgress = nullptr;
  engine::Node* m_tfItemNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  // Kept in slot order; m_targetIndex and each step's index point into this list.
  std::vector<XianJunBaoKuWheelItem*> m_LuckWheelItems;
  bool m_isJumpAnima = false;
  // Present while a turn's rewards are still to be shown, and emptied just before the popup so
  // they appear once.
  std::optional<net::CSXianJunActTurnRes> m_curTurnResult;
  std::vector<uint32_t> m_hitCellList;
  std::vector<WheelStep> m_pieceList;
  int32_t m_targetIndex = 0;
  // Time since the last step was played, not since the turn began.
  float m_time = 0;
  bool m_isTurning = false;
  // The next step to play; reaching the size of m_pieceList ends the turn.
  size_t m_playIdx = 0;
};

// Owns the turn buttons, countdowns, record list and skip toggle around the wheel page, and writes
// the skip choice to the save when destroyed.
class XianJunBaoKuUI : public UIWindow {
 public:
  static constexpr const char* kName = "XianJunBaoKuUI";
  bool IsFullScreen() const override { return true; }

  XianJunBaoKuWheelPage* WheelPage() const { return m_wheelPage; }
  XianJunBaoKuCumuPage* CumuPage() const { return m_cumuPage; }
  XianJunBaoKuUIBoxTip* BoxTip() const { return m_boxTipPage; }
  const std::vector<XianJunBaoKuUIRecordItem*>& Records() const { return m_recordItemList; }
  bool IsFree() const { return m_isFree; }
  // Also false when the close node has no button component.
  bool CloseInteractable() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void RefreshButton();
  void RefreshFreeTrunInfo();
  void UpdateCumuTip();
  void RefreshRecord();
  void SetUITime();
  void UpdateTime();
  void UpdateLastTimeShow();
  void OnDataChange();
  void OnSetCloseBtnOn(bool isOn);
  void ShowBoxTip(const net::CSBootyAwardList& list, float posX);
  void OnClickPlayOne();
  void OnClickPlayTen();
  void OnToggleJumpAnim(bool isOn);
  void OnClickChange();
  void OnClickTip();

  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_tfRecordNode = nullptr;
  engine::Node* m_itemRecord = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_btnClose = nullptr;
  engine::Node* m_goFree_One = nullptr;
  engine::Node* m_tfOneFreeRedNode = nullptr;
  engine::Node* m_goCost_One = nullptr;
  engine::ui::Text* m_textCost_One = nullptr;
  engine::ui::Image* m_imgCostIcon_One = nullptr;
  engine::ui::Text* m_textFreeTime_One = nullptr;
  engine::ui::Text* m_textPlayTenNum = nullptr;
  engine::ui::Text* m_textCost_Ten = nullptr;
  engine::ui::Image* m_imgCostIcon_Ten = nullptr;
  engine::ui::Toggle* m_toggleJumpAnim = nullptr;
  engine::ui::Text* m_textCumuTip = nullptr;
  XianJunBaoKuWheelPage* m_wheelPage = nullptr;
  XianJunBaoKuCumuPage* m_cumuPage = nullptr;
  XianJunBaoKuUIBoxTip* m_boxTipPage = nullptr;
  std::vector<XianJunBaoKuUIRecordItem*> m_recordItemList;
  // Ticks once a second to redraw both countdowns, and is killed when the weekly time runs out or
  // the window is destroyed.
  GameTimerPtr m_gameTimer;
  bool m_isJumpAnim = false;
  // The state last drawn; a click on the single turn asks the data manager anew.
  bool m_isFree = false;
  // Whole seconds: a countdown kept in a float loses seconds at present-day times.
  int64_t m_freeInterval = 0;
  // Seconds to the weekly reset; zero or less shows the end text.
  int64_t m_clearCumuCntTime = 0;
};

}  // namespace LumoGame
