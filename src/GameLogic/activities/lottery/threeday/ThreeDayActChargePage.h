/*
 * Declares the widgets as a chain in which the page holds rows and each row holds its boxes, plus
 * a select window that holds prize cells. Rows and boxes are filled in two steps, RefreshConfig
 * for what is fixed and RefreshData for what server state changes. Their config sits in optionals,
 * so a data step that comes too early finds them empty and returns. A box and the window share no
 * pointer; dangWei and the box id together name the box a pick belongs to.
 */
#pragma once

// The three-day window's charge tab: the tiers reached by the diamonds charged during the event, each with its
// reward boxes and a claim button. A choice box lets the player pick one of its prizes in the select window
// before claiming; the pick then shows in the box.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/activities/lottery/threeday/ThreeDayDataMgr.h"
#include "GameLogic/framework/commonui/reward/BootyBaseShowData.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEquip;
class RewardItemEx;

// One reward box of a tier. A plain box is complete after RefreshConfig; a choice box also needs
// RefreshData to swap its button for the picked prize.
class ThreeDayActChargeRewardItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ThreeDayActChargeRewardItem";

  void RefreshConfig(const std::optional<ThreeDayActChargeRewardItemInfo>& info, int32_t dangWei);
  void RefreshData();
  // Lights the point of a choice box with nothing picked; only while its tier is claimable.
  void ShowRed();
  engine::Node* Red() const { return m_itemRed; }
  engine::Node* AddButton() const { return m_btnAdd; }
  void OnClickAddBtn();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override;

 private:
  void OnClickIcon();

  engine::Node* m_itemReward = nullptr;
  engine::Node* m_btnAdd = nullptr;
  engine::Node* m_itemRed = nullptr;
  // Can be null after binding, so it is tested before use.
  RewardItemEx* m_reward = nullptr;
  std::optional<ThreeDayActChargeRewardItemInfo> m_info;
  // The item now drawn. It is kept because the icon is given its address and a later click needs
  // it again.
  std::optional<net::CSBootyAwardItem> m_shown;
  // Forms, with the box id, the key under which the pick is looked up and sent.
  int32_t m_dangWei = 0;
};

// One tier with its need, its progress, its boxes and either a claim button or a state text.
class ThreeDayActChargeUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ThreeDayActChargeUIItem";

  void RefreshConfig(const ThreeDayActChargeConfigInfo& info);
  void RefreshData();
  const std::vector<ThreeDayActChargeRewardItem*>& Boxes() const { return m_rewardList; }
  engine::Node* GetButton() const { return m_btnGet; }
  engine::ui::Text* Progress() const { return m_textProcess; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void OnClickGetBtn();

  engine::ui::Text* m_textNeedDiamond = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::Node* m_itemRed = nullptr;
  engine::ui::Text* m_textGetDesc = nullptr;
  engine::ui::Text* m_textProcess = nullptr;
  engine::ui::ScrollRect* m_scrollReward = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemReward = nullptr;
  std::optional<ThreeDayActChargeConfigInfo> m_info;
  std::vector<ThreeDayActChargeRewardItem*> m_rewardList;
  // Charged diamonds at which the tier counts as reached; an equal amount is enough.
  int32_t m_needCnt = 0;
  int32_t m_boxCnt = 0;
};

class ThreeDayActChargePage : public ChildPageBase {
 public:
  static constexpr const char* kName = "ThreeDayActChargePage";

  void RefreshConfig();
  void RefreshData();
  const std::vector<ThreeDayActChargeUIItem*>& Rows() const { return m_itemList; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemChargeItem = nullptr;
  // The tiers in display order; row i is filled from entry i.
  std::vector<ThreeDayActChargeConfigInfo> m_configList;
  std::vector<ThreeDayActChargeUIItem*> m_itemList;
};

// One prize of a choice box in the select window.
class ThreeDayChargeSelectItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ThreeDayChargeSelectItem";

  void RefreshItem(const net::CSThreeDayActItemContentEntry& entry);
  void SetSelect(bool isSelect);
  int32_t GetBootyId() const { return m_bootyId; }
  bool Selected() const;

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickSelectBtn();
  void OnClickPreviewBtn();

  engine::Node* m_tfItemRoot = nullptr;
  engine::ui::Image* m_imgYes = nullptr;
  RewardItemEquip* m_item = nullptr;
  // 0 until an entry is set, and a select click is ignored while it is 0.
  int32_t m_bootyId = 0;
  // Empty until an entry with at least one item arrives; the preview button does nothing before
  // that.
  std::optional<BootyBaseShowData> m_bootyData;
};

// The selection lives only in this window until it is confirmed; the close button sends no
// request.
class ThreeDayChargeSelectUI : public UIWindow {
 public:
  static constexpr const char* kName = "ThreeDayChargeSelectUI";

  void RefreshUI(const std::optional<ThreeDayActChargeRewardItemInfo>& info, int32_t curSelectBootyId, int32_t dangWei);
  // Serves both as the handler of the cell click event and as the last step of RefreshUI, so both
  // paths mark the cells in the same way.
  void RefreshSelectBooty(int32_t curSelectBooty);
  void OnClickSureBtn();
  const std::vector<ThreeDayChargeSelectItem*>& Prizes() const { return m_selectItems; }
  int32_t CurSelectBootyID() const { return m_curSelectBootyID; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_itemGoods = nullptr;
  std::optional<ThreeDayActChargeRewardItemInfo> m_info;
  int32_t m_curSelectBootyID = 0;
  int32_t m_boxId = 0;
  int32_t m_dangWei = 0;
  std::vector<ThreeDayChargeSelectItem*> m_selectItems;
};

}  // namespace LumoGame
