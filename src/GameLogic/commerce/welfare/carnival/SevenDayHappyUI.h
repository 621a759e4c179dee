/*
 * Declares a window that keeps its selection as a day number and a task id, and the widget classes
 * it lists as buttons, tabs, rows and chests. A configuration change goes back through ShowDayInfo
 * with the stored day, so the selection outlives a refresh. The row order and the bar arithmetic
 * are static functions: they see no window state and work only on what the caller passes. Pointers
 * start null and lists empty, so the accessors have nothing to give until the window has been
 * built.
 */
#pragma once

// The seven-day carnival window: seven day buttons, the selected day's tasks as tabs, the selected task's
// sub-tasks (ordinary tasks with a take button, gifts with a buy button), the bar of completed sub-tasks with its
// chests, and the time left, at whose end the window closes.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/EventCarnival.h"

namespace engine::ui {
// Forward declarations are enough while this header holds only pointers to these types; code that
// calls into them has to include their headers.
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class EquipItem;
class RewardItemEquip;
class UIEffectGo;

// The base takes the item's own class as its parameter, so a click handler can receive the tapped
// button as this type and ask it for Day().
class SevenDayHappyUIDayItem : public UIEventItem<SevenDayHappyUIDayItem> {
 public:
  static constexpr const char* kName = "SevenDayHappyUIDayItem";
  void SetDay(int32_t day);
  void SetSelected(bool selected);
  int32_t Day() const { return m_curDay; }
  // These four accessors return null until the nodes have been bound.
  engine::Node* NoSelect() const { return m_goNoSelect; }
  engine::Node* Select() const { return m_goSelect; }
  engine::Node* Lock() const { return m_goLock; }
  engine::Node* RedNode() const { return m_tfRedNode; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  // Day() reads 0 as long as no day has been stored.
  int32_t m_curDay = 0;
  engine::Node* m_goNoSelect = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::Node* m_goLock = nullptr;
  engine::Node* m_tfRedNode = nullptr;
};

// Adds only a task id to the shared tab; the bindings are inherited, as there is no
// ScriptGenerator of its own here.
class SevenDayHappyUITabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "SevenDayHappyUITabItem";
  void SetTask(int32_t taskID);
  int32_t TaskID() const { return m_taskID; }

 private:
  int32_t m_taskID = 0;
};

class SevenDayHappyUITaskItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SevenDayHappyUITaskItem";
  void SetValue(const net::CSCarnivalSubTaskCfgEntry& cfg);
  void OnClickTake();
  void OnClickBuy();
  uint32_t SubTaskID() const { return m_subTaskID; }

 protected:
  void ScriptGenerator() override;

 private:
  bool DayReached() const;
  void FillRewards(const net::CSBootyAwardList& list);
  void SetGift(const net::CSCarnivalSubTaskCfgEntry& cfg);
  void SetProgress();

  // Empty until a sub-task has been stored, so test it before reading. The entry is held by value
  // and does not depend on the lifetime of the list it came from.
  std::optional<net::CSCarnivalSubTaskCfgEntry> m_cfg;
  bool m_isGift = false;
  // Unsigned here, while the tabs and the window hold task ids as int32_t; a comparison between
  // them needs a cast to avoid mixing signs.
  uint32_t m_taskID = 0;
  uint32_t m_subTaskID = 0;
  uint32_t m_giftID = 0;
  int32_t m_limitBuyCnt = 0;
  std::string m_taskTitle;
  uint32_t m_maxProgress = 0;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_goDontTake = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemAward = nullptr;
  engine::Node* m_goBuyGift = nullptr;
  engine::Node* m_btnBuy = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::Node* m_rectCostInfo = nullptr;
  engine::ui::Text* m_textOldPrice = nullptr;
  engine::ui::Text* m_textLimitBuy = nullptr;
  engine::Node* m_goBuyOver = nullptr;
  engine::Node* m_btnTake = nullptr;
  engine::ui::Text* m_textTake = nullptr;
  engine::Node* m_goAwarded = nullptr;
  std::vector<RewardItemEquip*> m_awards;
};

class SevenDayHappyUITaskRewardItem : public UIEventItem<SevenDayHappyUITaskRewardItem> {
 public:
  static constexpr const char* kName = "SevenDayHappyUITaskRewardItem";
  void SetValue(int32_t taskCnt, size_t index);
  // Takes no arguments, so it relies on the chest having been filled before.
  void UpdateTakedState();
  int32_t TaskCnt() const { return m_taskCnt; }
  engine::Node* Received() const { return m_goReceived; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  int32_t m_taskCnt = 0;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textValue = nullptr;
  engine::Node* m_tfEffectNode = nullptr;
  engine::Node* m_goReceived = nullptr;
  UIEffectGo* m_effect = nullptr;
};

class SevenDayHappyUITaskCntAwardShowPage : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SevenDayHappyUITaskCntAwardShowPage";
  void ShowBootyList(const net::CSBootyAwardList& rewards);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_tfContent = nullptr;
  std::vector<EquipItem*> m_items;
  // Award items held by value, independent of any message they were copied from. A pointer to an
  // element becomes invalid when the vector reallocates or is cleared.
  std::vector<net::CSBootyAwardItem> m_shown;
};

class SevenDayHappyUI : public UIWindow {
 public:
  static constexpr const char* kName = "SevenDayHappyUI";
  // A size_t like the list sizes it is compared with, whereas the day numbers themselves are
  // int32_t.
  static constexpr size_t kDays = 7;

  void UpdateDayItem();
  void OnClickDayItem(int32_t day);
  // Also the path taken after a configuration change, so it must accept the day that is already
  // selected and show it afresh.
  void ShowDayInfo(int32_t day);
  void OnClickTabItem(int32_t taskID);
  void ShowTaskInfo(int32_t taskID);
  void UpdateTaskCntAwardCfg();
  void UpdateTaskCntAwardData();
  void OnclickTaskCntReward(int32_t count, const net::CSBootyAwardList& rewards, size_t chest);
  void SetTimeText();
  // The rows of one task in their order: untaken first, then complete ones, then by sub-task id.
  static void SortSubTasks(std::vector<net::CSCarnivalSubTaskCfgEntry>& list);
  // Chest k of n along the bar.
  static float ChestX(size_t k, size_t n);
  // The bar for `completed` over the chests' counts, on a bar `width` wide.
  static float BarValue(int32_t completed, const std::vector<int32_t>& counts, float width);

  int32_t CurSelectDay() const { return m_curSelectDay; }
  int32_t CurSelectTaskID() const { return m_curSelectTaskID; }
  // The lists are returned by reference: a caller sees the window's own vectors, which change with
  // it, and needs a copy to keep an earlier state.
  const std::vector<SevenDayHappyUIDayItem*>& DayItems() const { return m_dayItems; }
  const std::vector<SevenDayHappyUITabItem*>& Tabs() const { return m_tabs; }
  const std::vector<SevenDayHappyUITaskItem*>& Rows() const { return m_rows; }
  const std::vector<SevenDayHappyUITaskRewardItem*>& Chests() const { return m_chests; }
  SevenDayHappyUITaskCntAwardShowPage* ShowPage() const { return m_showPage; }
  engine::ui::Slider* Bar() const { return m_sliderTask; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;
  bool IsSpecialAlphaUI() const override { return true; }
  bool NeedBlur() const override { return true; }

 private:
  void OnDataChange();
  // Stays on the selected day instead of jumping to another. If the configuration changes before
  // any day is selected, this passes 0.
  void OnCfgChange() { ShowDayInfo(m_curSelectDay); }
  void Tick();
  void OnClickHelp();

  // The selection is kept as numbers rather than pointers into the lists below, so it keeps its
  // meaning when those lists are refilled.
  int32_t m_curSelectDay = 0;
  int32_t m_curSelectTaskID = 0;
  // Signed, so a time that has already run out can go below zero instead of wrapping to a huge
  // value.
  int64_t m_recoverTime = 0;
  // A starting width. BarValue is static and cannot read this member, so the width has to be
  // handed to it.
  float m_sliderWidth = 470;
  // Has the element type that BarValue expects for the chests' counts.
  std::vector<int32_t> m_taskCntList;
  std::vector<SevenDayHappyUIDayItem*> m_dayItems;
  std::vector<SevenDayHappyUITabItem*> m_tabs;
  std::vector<SevenDayHappyUITaskItem*> m_rows;
  std::vector<SevenDayHappyUITaskRewardItem*> m_chests;
  SevenDayHappyUITaskCntAwardShowPage* m_showPage = nullptr;
  engine::ui::Text* m_textLeftTime = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_itemTab = nullptr;
  engine::Node* m_tfItemNode = nullptr;
  engine::Node* m_itemSevenDay = nullptr;
  engine::ui::Slider* m_sliderTask = nullptr;
  engine::ui::Text* m_textTaskCnt = nullptr;
  engine::Node* m_tfTaskRewardNode = nullptr;
  engine::Node* m_itemTaskReward = nullptr;
  // A timer that calls back into the window has to be stopped before the window is gone, or its
  // callback would run on a destroyed object.
  GameTimerPtr m_timer;
};

}  // namespace LumoGame
