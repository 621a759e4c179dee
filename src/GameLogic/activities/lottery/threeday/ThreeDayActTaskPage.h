#pragma once

// The three-day window's first tab: the jigsaw board (nine grids lit with grid items, seven connect cells at the
// ends of the rows, under the columns and in the corner), the layer and the held grid items, and below it one
// tab per task type over the task list, where finished tasks are claimed and unfinished ones may be completed at
// once for currency.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "GameLogic/activities/lottery/threeday/ThreeDayDataMgr.h"
#include "GameLogic/framework/commonui/reward/BootyBaseShowData.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;

// One held-count cell: an item's icon and how many the player holds.
class ThreeDayConnectShowNumItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ThreeDayConnectShowNumItem";

  void InitItem(int32_t itemId);
  void RefreshData();
  int32_t ItemID() const { return m_itemID; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textItemNum = nullptr;
  engine::ui::Image* m_imgItemIcon = nullptr;
  int32_t m_itemID = 0;
};

enum class ThreeDayCellType : int32_t { Grid = 0, Connect = 1, Corner = 2 };

// One of the board's sixteen cells, placed by its index: rows and columns 0 to 2 are grids 1 to 9, the fourth
// column holds connect cells 1 to 3, the fourth row connect cells 4 to 6 and the corner connect cell 7.
class ThreeDayTaskLianXianItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ThreeDayTaskLianXianItem";

  void RefreshConfig(int32_t index);
  void RefreshData();
  void RefreshGridLightState();
  ThreeDayCellType Type() const { return m_type; }
  int32_t Position() const { return m_position; }
  engine::Node* Tips() const { return m_goTips; }
  engine::Node* Red() const { return m_itemRed; }
  engine::Node* HasGetAward() const { return m_goHasGetAward; }
  engine::ui::Image* Icon() const { return m_imgIcon; }
  engine::ui::Image* State() const { return m_imgState; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override;

 private:
  void RefreshItemData();
  void RefreshBootyData();
  void OnClickIconBtn();
  void OnClickItemIconBtn();
  void OnClickBootyIconBtn();
  void SetIconSize(float side);
  const char* LineSprite(bool reached) const;

  engine::ui::Image* m_imgState = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::RectTransform* m_rectImgIcon = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::Node* m_goHasGetAward = nullptr;
  engine::Node* m_goTips = nullptr;
  engine::Node* m_itemRed = nullptr;
  int32_t m_index = 0;
  ThreeDayCellType m_type = ThreeDayCellType::Grid;
  int32_t m_position = 0;
  const net::CSThreeDayActJigsawConfigEntry* m_jigsawConfig = nullptr;
  const net::CSThreeDayActConnectConfigEntry* m_connectConfig = nullptr;
  // The configuration the entries above belong to, kept while the cell shows them.
  ThreeDayConfigPtr m_configOwner;
  std::optional<BootyBaseShowData> m_baseShowData;
};

class ThreeDayActTaskTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "ThreeDayActTaskTabItem";
};

// One task: its text, progress, rewards and the claim or quick-completion button.
class ThreeDayActTaskItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ThreeDayActTaskItem";

  void Refresh(ThreeDayActTaskConfigInfo& value);
  void RefreshData();
  const ThreeDayActTaskConfigInfo* Info() const { return m_info; }
  bool CanGetAward() const { return m_canGetAward; }
  bool CanQuickGetAward() const { return m_canQuickGetAward; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void OnClickGetBtn();
  void OnClickQuickReachBtn();

  engine::Node* m_btnGet = nullptr;
  engine::Node* m_itemRed = nullptr;
  engine::ui::Text* m_textGetDesc = nullptr;
  engine::Node* m_btnQuickReach = nullptr;
  engine::ui::Text* m_textTaskDesc = nullptr;
  engine::ui::Slider* m_sliderProcess = nullptr;
  engine::ui::Text* m_textProcess = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemReward = nullptr;
  ThreeDayActTaskConfigInfo* m_info = nullptr;
  // The shared list the row's info lives in, kept while the row shows it.
  std::shared_ptr<ThreeDayTaskList> m_list;
  std::vector<RewardItemEx*> m_rewardItemList;
  bool m_canGetAward = false;
  bool m_canQuickGetAward = false;

  friend class ThreeDayActTaskListPage;
};

// The task list of the selected task type; one page serves every type's tab.
class ThreeDayActTaskListPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "ThreeDayActTaskListPage";

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  void RefreshConfig();
  void RefreshData();
  int32_t CurType() const { return m_curType; }
  const std::vector<ThreeDayActTaskItem*>& Rows() const { return m_rows; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemTask = nullptr;
  std::vector<ThreeDayActTaskItem*> m_rows;
  int32_t m_curType = 0;
};

class ThreeDayActTaskPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "ThreeDayActTaskPage";
  static constexpr int32_t TOTAL_LIAN_XIAN_ITEM_NUM = 16;

  void RefreshData();
  const std::vector<ThreeDayTaskLianXianItem*>& Cells() const { return m_lianXianItem; }
  const std::vector<ThreeDayConnectShowNumItem*>& Counts() const { return m_connectShowNumItem; }
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshLianXianLightState();
  void InitUI();

  engine::ui::Image* m_imgTopBg = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_tfAcitivityNode = nullptr;
  engine::Node* m_tfLianXianContent = nullptr;
  engine::ui::Text* m_textLayer = nullptr;
  engine::Node* m_tfShowItemNumContent = nullptr;
  engine::Node* m_itemItemNum = nullptr;
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  std::vector<ThreeDayTaskLianXianItem*> m_lianXianItem;
  std::vector<ThreeDayConnectShowNumItem*> m_connectShowNumItem;
};

}  // namespace LumoGame
