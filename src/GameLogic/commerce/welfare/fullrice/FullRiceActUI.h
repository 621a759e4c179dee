/*
 * Declares a window built from nested widgets: the window holds the panel and the reward tip, the
 * panel holds the day columns and row boxes, and a column holds its cells and one box of its own.
 * Configuration entries go down this tree through the refresh and init calls, while taps come in
 * through the click handlers of the column, the panel and the window. FullRiceTaskItem serves both
 * as a column's box and as a row box. The tip takes a reward list and a position, so it needs no
 * knowledge of which widget was tapped.
 */
#pragma once

// The rice-full board's window: three day columns of cells with their column boxes, the row boxes, the big award,
// the time left and the total charged; a tap claims what can be claimed and otherwise shows what it pays.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/EventIslandGift.h"

namespace engine::ui {
// Declaring these is enough here because the members are plain pointers; code that calls into them
// needs the full headers.
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class XianJunBaoKuUIBoxTipItem;
class FullRiceActData;
class RewardItemNew;

// A column or row box: its picture, progress of three, red point and got mark.
class FullRiceTaskItem : public UIEventItem<FullRiceTaskItem> {
 public:
  static constexpr const char* kName = "FullRiceTaskItem";
  // Everything shown is passed in, so the box does not look up its own state and the caller must
  // call again when progress or claim state changes.
  void RefreshItem(const std::string& boxIcon, uint32_t current, uint32_t target, bool isRed, bool isRewarded);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgItemBg = nullptr;
  engine::ui::Image* m_imgBox = nullptr;
  engine::Node* m_goGetReward = nullptr;
  engine::ui::Text* m_textProgressTip = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_goAwardHighlight = nullptr;
  engine::Node* m_goRedPoint = nullptr;
  // Kept per box and initially false, so one box's effect state says nothing about another's.
  bool m_effectMade = false;
};

// One reward cell of a day column, set up from its configuration entry.
class FullRiceCellItem : public UIEventItem<FullRiceCellItem> {
 public:
  static constexpr const char* kName = "FullRiceCellItem";
  void Init(const net::CSRiceFullBaseCfgEntry& cell);
  // Claimed, claimable, or neither (grey).
  bool Claimed() const { return m_claimed; }
  bool Claimable() const { return m_claimable; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgCellBg = nullptr;
  RewardItemNew* m_itemReward = nullptr;
  engine::Node* m_goAwardHighlight = nullptr;
  engine::Node* m_goGray = nullptr;
  engine::Node* m_goReceived = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  // Two flags stand for three states. With both false, as in a cell before Init, the cell reports
  // neither claimed nor claimable.
  bool m_claimed = false;
  bool m_claimable = false;
};

// One day column: a list of cells and a single box, all belonging to the day given to RefreshItem.
class FullRiceDayItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FullRiceDayItem";
  void RefreshItem(uint32_t day);
  void OnClickCellItem(const net::CSRiceFullBaseCfgEntry& cell);
  void OnClickSlotTaskItem();
  // Hands out the column's own list by reference, so it must not be used after the column is gone.
  const std::vector<FullRiceCellItem*>& Cells() const { return m_cells; }
  FullRiceTaskItem* SlotTask() const { return m_slotTask; }

 protected:
  void ScriptGenerator() override;

 private:
  // Zero until a day has been set.
  uint32_t m_day = 0;
  engine::ui::Image* m_imgTitle = nullptr;
  engine::ui::Text* m_textDayNo = nullptr;
  engine::Node* m_tfCellRoot = nullptr;
  engine::Node* m_itemCell = nullptr;
  engine::Node* m_tfProgressAwardNode = nullptr;
  engine::Node* m_itemSlotTaskTemp = nullptr;
  std::vector<FullRiceCellItem*> m_cells;
  // Starts as null, so a caller of SlotTask() must allow for a column that has no box yet.
  FullRiceTaskItem* m_slotTask = nullptr;
};

// The board itself: day columns, row boxes and the big award, with a separate refresh step for
// each of these three.
class FullRiceDayPanelWidget : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FullRiceDayPanelWidget";
  void RefreshAll();
  // Takes the box's widget along with its configuration entry, so the handler has the tapped item
  // at hand as well as its data.
  void OnClickDayTaskItem(const net::CSRiceFullCumuCellCfgEntry& box, FullRiceTaskItem& item);
  void OnClickBigAward();
  const std::vector<FullRiceDayItem*>& Days() const { return m_days; }
  const std::vector<FullRiceTaskItem*>& RowBoxes() const { return m_rowBoxes; }

 protected:
  void ScriptGenerator() override;

 private:
  void RefreshDays();
  void RefreshRowBoxes();
  void RefreshBigAward();

  engine::ui::Text* m_textCurDay = nullptr;
  engine::Node* m_tfDayRoot = nullptr;
  engine::Node* m_itemDay = nullptr;
  engine::Node* m_tfDayTaskRoot = nullptr;
  engine::Node* m_itemDayTaskTemp = nullptr;
  engine::Node* m_btnBigAward = nullptr;
  engine::ui::Image* m_imgBigRewardBg = nullptr;
  engine::Node* m_goReceived = nullptr;
  engine::ui::Text* m_textTotalSlotCnt = nullptr;
  engine::Node* m_goAwardHighlight = nullptr;
  engine::Node* m_goBigAwardRed = nullptr;
  // Columns and row boxes are kept in separate lists; a column's own box is reached through that
  // column's SlotTask(), not through m_rowBoxes.
  std::vector<FullRiceDayItem*> m_days;
  std::vector<FullRiceTaskItem*> m_rowBoxes;
  bool m_effectMade = false;
};

// The tip listing a box's or a cell's rewards next to where it was tapped.
class FullRiceBoxInfo : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FullRiceBoxInfo";
  void SetValue(const net::CSBootyAwardList& list, const glm::vec3& position);
  // The panel's x for `count` rewards tapped at local x: kept inside the window.
  static float PanelX(float x, size_t count);
  const std::vector<XianJunBaoKuUIBoxTipItem*>& Lines() const { return m_lines; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goPanel = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemBoxAward = nullptr;
  std::vector<XianJunBaoKuUIBoxTipItem*> m_lines;
};

// The top-level window, which keeps the panel, the tip and the timer for the time left.
class FullRiceActUI : public UIWindow {
 public:
  static constexpr const char* kName = "FullRiceActUI";
  void RefreshAll();
  FullRiceDayPanelWidget* Panel() const { return m_panel; }
  FullRiceBoxInfo* BoxInfo() const { return m_boxInfo; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void RefreshTime();
  void OnTimer();
  void ShowLeftTime();
  // Receives the same pair that FullRiceBoxInfo::SetValue takes: the rewards to list and the place
  // of the tap.
  void OnClickCellItem(const net::CSBootyAwardList& list, glm::vec3 position);
  void OnClickRule();
  void OnClickCharge();

  engine::ui::Text* m_textLeftTime = nullptr;
  engine::ui::Text* m_textTotalChargeCnt = nullptr;
  FullRiceDayPanelWidget* m_panel = nullptr;
  FullRiceBoxInfo* m_boxInfo = nullptr;
  GameTimerPtr m_timer;
  // Signed and 64 bits wide, and zero until a time has been worked out.
  int64_t m_leftTime = 0;
};

}  // namespace LumoGame
