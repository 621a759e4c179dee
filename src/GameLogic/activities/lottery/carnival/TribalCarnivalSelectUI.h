/*
 * One window serves both modes: the two-argument RefreshUI takes a single box, the longer one a
 * list of boxes with the slot to work on and the pick it already has. TribalCarnivalSelectItem is
 * a prize in the list and TribalCarnivalDisplayItem a slot of the top row. The window keeps the
 * current mode, slot and pick, while each slot also carries its own box, prize and index, so picks
 * for several boxes can stand side by side.
 */
#pragma once

// Picks the prize of a gift pack's choice boxes: of one box (single mode), or of several boxes one after the
// other, the slot row above showing each box's pick (multiple mode). Confirming sends each pick; the window
// closes once the server accepts one.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/ActivityTribalCarnival.h"

namespace LumoGame {

// Pointers to these two are all the header holds, so a forward declaration is enough;
// BootyBaseShowData sits in an optional by value and needs its full definition.
class RewardItemEquip;
class RewardItemEx;

// A prize of the box being chosen.
class TribalCarnivalSelectItem : public UIEventItem<TribalCarnivalSelectItem> {
 public:
  static constexpr const char* kName = "TribalCarnivalSelectItem";

  void RefreshItem(const net::CSTCGiftBootyAwardCfgEntry& entry, int32_t index, bool isMultipleSelect, uint32_t bootyId,
                   int32_t displayIndex);
  void SetSelect(bool isSelect);
  void OnClickSelectBtn();
  void OnClickPreviewBtn();
  uint32_t GoodBootyID() const { return m_goodBootyId; }
  int32_t Index() const { return m_index; }
  // No flag in this class records the choice, so the answer has to be worked out rather than read
  // from a member.
  bool IsSelected() const;

 protected:
  void ScriptGenerator() override;

 private:
  // The prize's own id, as opposed to m_bootyBoxId, which is the box it is chosen from.
  uint32_t m_goodBootyId = 0;
  int32_t m_index = -1;
  uint32_t m_bootyBoxId = 0;
  bool m_isMultipleSelect = false;
  int32_t m_curDisplayIndex = 0;
  // Empty until a prize's show data has been filled in.
  std::optional<BootyBaseShowData> m_bootyData;
  RewardItemEquip* m_item = nullptr;
  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_imgYes = nullptr;
};

// A box slot of multiple mode.
class TribalCarnivalDisplayItem : public UIEventItem<TribalCarnivalDisplayItem> {
 public:
  static constexpr const char* kName = "TribalCarnivalDisplayItem";
  static constexpr float kPressTime = 0.5f;

  void RefreshItem(int32_t itemIndex, uint32_t bootyId, uint32_t selectBootyId, uint32_t selectGoodBootyID,
                   int32_t selectAwardIndex);
  void SetSelectActive(int32_t curDisplayIndex);
  void OnClickAddBtn() {}
  uint32_t CurBootyBoxId() const { return m_curBootyId; }
  uint32_t CurGoodBootyId() const { return m_goodBootyId; }
  int32_t CurAwardIndex() const { return m_curAwardIndex; }

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickIcon();
  void OnPressWakeUpMaterial();

  // This is the id of the slot's box, as CurBootyBoxId() returns it; the prize picked from that
  // box is m_goodBootyId.
  uint32_t m_curBootyId = 0;
  uint32_t m_goodBootyId = 0;
  int32_t m_curAwardIndex = 0;
  int32_t m_curDisplayIndex = 0;
  std::optional<net::CSBootyAwardItem> m_award;
  RewardItemEx* m_rewardItem = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_btnAdd = nullptr;
  engine::Node* m_goSelect = nullptr;
};

class TribalCarnivalSelectUI : public UIWindow {
 public:
  static constexpr const char* kName = "TribalCarnivalSelectUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void RefreshUI(uint32_t giftId, uint32_t bootyId);
  // `bootyIds` null: the boxes kept from the first call.
  void RefreshUI(uint32_t giftId, const std::vector<uint32_t>* bootyIds, int32_t displayIndex, uint32_t selectBootyId,
                 uint32_t selectGoodBootyID, int32_t selectAwardIndex);
  // A goods id and an index identify a pick when there is one box; the multiple form below also
  // needs the slot and the box.
  void RefreshSingleForUI(uint32_t goodsID, int32_t index);
  void RefreshMultipleForUI(int32_t displayIndex, uint32_t bootyId, uint32_t goodBootyID, int32_t index);
  void OnClickSureBtn();
  bool IsMultipleSelect() const { return m_isMultipleSelect; }
  int32_t CurDisplayIndex() const { return m_curDisplayIndex; }
  uint32_t CurSelectGoodsID() const { return m_curSelectGoodsID; }
  // Returns the window's own vector, not a copy, so a kept reference sees later refills and must
  // not outlive the window.
  const std::vector<TribalCarnivalSelectItem*>& SelectItems() const { return m_selectItems; }
  const std::vector<TribalCarnivalDisplayItem*>& DisplayItems() const { return m_displayItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void FillPrizes(uint32_t bootyId, int32_t slot);

  uint32_t m_giftId = 0;
  uint32_t m_bootyId = 0;
  bool m_isMultipleSelect = false;
  uint32_t m_curSelectGoodsID = 0;
  // Starts at -1, which is no valid position, so that 0 can stand for the first prize.
  int32_t m_curIndex = -1;
  // Held by value, so a later RefreshUI with null ids still has the boxes after the caller's
  // vector is gone.
  std::vector<uint32_t> m_multipleBootyIds;
  int32_t m_canSelectCnt = 0;
  int32_t m_curDisplayIndex = -1;
  std::vector<TribalCarnivalSelectItem*> m_selectItems;
  std::vector<TribalCarnivalDisplayItem*> m_displayItems;
  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_itemGoods = nullptr;
  engine::Node* m_goTop = nullptr;
  engine::Node* m_tfAwardRoot = nullptr;
  engine::Node* m_itemAward = nullptr;
};

}  // namespace LumoGame
