/*
 * Lets the player choose a prize from one box, or one prize for each box in a row of slots, and
 * sends the choice to the server. The two RefreshUI overloads pick the mode, and
 * m_isMultipleSelect then steers both the prize cells and the confirm button. Cells and slots
 * never change the window directly: a click raises an event, the window's handler stores the pick,
 * and the lists are redrawn from that state. A prize id of 0 means nothing chosen throughout.
 */
#include "GameLogic/activities/lottery/carnival/TribalCarnivalSelectUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalDataMgr.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalNetMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ITribalCarnivalUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

ITribalCarnivalUI& SelectEvents() { return *GameEvent::Get<ITribalCarnivalUI>(); }

// Gives the first item of a prize, or null when the index is out of range or the prize has no
// items. With three prizes, 0 to 2 are looked up, while -1 and 3 give null. The pointer leads into
// the box's own data, so it must not be kept longer than that data.
const net::CSBootyAwardItem* FirstAward(const net::CSTCGiftBootyCfgEntry& box, int32_t prize) {
  if (prize < 0 || static_cast<size_t>(prize) >= box.BootyList.size()) return nullptr;
  const auto& items = box.BootyList[static_cast<size_t>(prize)].BootyAwardList.AwardItem;
  return items.empty() ? nullptr : &items.front();
}

}  // namespace

// ---- TribalCarnivalSelectItem ----

void TribalCarnivalSelectItem::ScriptGenerator() {
  Bind(m_tfItemRoot, "m_tfItemRoot");
  Bind(m_imgYes, "m_imgYes");
  m_imgYes->SetActive(false);
  OnClick("m_btnSelect", &TribalCarnivalSelectItem::OnClickSelectBtn);
  OnClick("m_btnPreview", &TribalCarnivalSelectItem::OnClickPreviewBtn);
}

void TribalCarnivalSelectItem::RefreshItem(const net::CSTCGiftBootyAwardCfgEntry& entry, int32_t index,
                                           bool isMultipleSelect, uint32_t bootyId, int32_t displayIndex) {
  m_curDisplayIndex = displayIndex;
  m_isMultipleSelect = isMultipleSelect;
  m_bootyBoxId = bootyId;
  // The icon widget is created on the first fill and reused afterwards, since the same cell is
  // refilled after every pick.
  if (m_item == nullptr) m_item = CreateWidgetByType<RewardItemEquip>(&m_tfItemRoot->GetTransform(), true);
  m_index = index;
  m_goodBootyId = static_cast<uint32_t>(entry.BootyID);
  const auto& items = entry.BootyAwardList.AwardItem;
  // A prize without items, or with a count of 0 or less, is not drawn; its index and id are
  // already stored at this point.
  if (items.empty() || items.front().AwardItemCnt <= 0) return;
  m_bootyData = BootyHelper::GetBaseShowData(items.front());
  if (m_item != nullptr) m_item->RefreshData(*m_bootyData, items.front().AwardItemCnt);
}

void TribalCarnivalSelectItem::SetSelect(bool isSelect) { m_imgYes->SetActive(isSelect); }

// The tick's visibility is itself the selection state; there is no separate flag to keep in step.
bool TribalCarnivalSelectItem::IsSelected() const { return m_imgYes->ActiveSelf(); }

void TribalCarnivalSelectItem::OnClickSelectBtn() {
  if (m_goodBootyId == 0) return;
  if (m_isMultipleSelect) {
    // The box id says which slot gets the pick, while the index names the slot to show next. With
    // three slots, a pick in slot 0 sends 1 and moves on to slot 1; a pick in slot 2 sends 3,
    // which RefreshUI cuts back to 2.
    SelectEvents().RefreshTribalCarnivalSelectUI02(m_curDisplayIndex + 1, m_bootyBoxId, m_goodBootyId, m_index);
  } else {
    SelectEvents().RefreshTribalCarnivalSelectUI(m_goodBootyId, m_index);
  }
}

void TribalCarnivalSelectItem::OnClickPreviewBtn() {
  if (m_bootyData) RewardItemEquip::SimpleClickBootyFunc(*m_bootyData, 0, true, false, true);
}

// ---- TribalCarnivalDisplayItem ----

void TribalCarnivalDisplayItem::ScriptGenerator() {
  Bind(m_itemReward, "Item/m_itemReward");
  Bind(m_btnAdd, "Item/m_btnAdd");
  Bind(m_goSelect, "Item/m_goSelect");
  m_goSelect->SetActive(false);
  m_rewardItem = CreateWidget<RewardItemEx>(m_itemReward, true);
  // The slot handles click and hold itself through the bindings below, so the icon's own button is
  // switched off.
  if (m_rewardItem != nullptr) m_rewardItem->EnableDefaultButton(false);
  m_itemReward->SetActive(false);
  OnClick("Item/m_btnAdd", &TribalCarnivalDisplayItem::OnClickAddBtn);
  BindClickEventEx([](TribalCarnivalDisplayItem& slot) { slot.OnClickIcon(); });
  BindPressEventEx(
      [](TribalCarnivalDisplayItem& slot, bool held) {
        // Only the start of a hold opens the details; the call with held false is ignored.
        if (held) slot.OnPressWakeUpMaterial();
      },
      {}, {}, {}, kPressTime);
}

void TribalCarnivalDisplayItem::RefreshItem(int32_t itemIndex, uint32_t bootyId, uint32_t selectBootyId,
                                            uint32_t selectGoodBootyID, int32_t selectAwardIndex) {
  m_curBootyId = bootyId;
  m_curDisplayIndex = itemIndex;
  // The window passes each pick to every slot, and this test lets only the slot of the matching
  // box take it. The others return here and keep their earlier pick. Box ids in the row therefore
  // have to differ for a pick to land in one slot alone.
  if (bootyId != selectBootyId) return;
  m_goodBootyId = selectGoodBootyID;
  m_curAwardIndex = selectAwardIndex;
  const auto* box = CarnivalData().GetTribalCarnivalGiftBootyData(static_cast<int32_t>(bootyId));
  const auto* award = box == nullptr ? nullptr : FirstAward(*box, selectAwardIndex);
  if (award == nullptr) return;
  // Kept for the hold handler, which does nothing until a pick has been shown.
  m_award = *award;
  m_itemReward->SetActive(true);
  if (m_rewardItem != nullptr) {
    m_rewardItem->InitItem(award, false);
    m_rewardItem->ShowNum(award->AwardItemCnt, true);
  }
  // Once filled, the slot is reopened by clicking its icon in place of the add button.
  m_btnAdd->SetActive(false);
}

void TribalCarnivalDisplayItem::SetSelectActive(int32_t curDisplayIndex) {
  // Every slot is given the same current index, so lighting one slot also turns off the one lit
  // before.
  m_goSelect->SetActive(curDisplayIndex == m_curDisplayIndex);
}

// Goes back to this slot with its pick.
void TribalCarnivalDisplayItem::OnClickIcon() {
  if (m_goodBootyId == 0) return;
  // Sends its own index without adding 1, so this slot becomes current instead of the next. The
  // stored prize id goes along and puts the tick back in the prize list.
  SelectEvents().RefreshTribalCarnivalSelectUI02(m_curDisplayIndex, m_curBootyId, m_goodBootyId, m_curAwardIndex);
}

void TribalCarnivalDisplayItem::OnPressWakeUpMaterial() {
  if (m_award) RewardItemEquip::ClickItemFunc(nullptr, &*m_award, 0, true);
}

// ---- TribalCarnivalSelectUI ----

void TribalCarnivalSelectUI::ScriptGenerator() {
  Bind(m_tfItemRoot, "Bg/Nomal/m_tfItemRoot");
  Bind(m_itemGoods, "Bg/Nomal/m_tfItemRoot/m_itemGoods");
  Bind(m_goTop, "Bg/m_goTop");
  Bind(m_tfAwardRoot, "Bg/m_goTop/m_tfAwardRoot");
  Bind(m_itemAward, "Bg/m_goTop/m_tfAwardRoot/m_itemAward");
  // Both nodes serve as templates for the lists filled later, so the originals stay hidden.
  m_itemGoods->SetActive(false);
  m_itemAward->SetActive(false);
  OnClick("Bg/m_btnClose", &TribalCarnivalSelectUI::Close);
  OnClick("Bg/m_btnSure", &TribalCarnivalSelectUI::OnClickSureBtn);
}

void TribalCarnivalSelectUI::RegisterEvent() {
  AddUIEvent(ITribalCarnivalUI_Event::RefreshTribalCarnivalSelectUI, &TribalCarnivalSelectUI::RefreshSingleForUI);
  AddUIEvent(ITribalCarnivalUI_Event::RefreshTribalCarnivalSelectUI02, &TribalCarnivalSelectUI::RefreshMultipleForUI);
  AddUIEvent(ITribalCarnivalUI_Event::OnTribalCarnivalSelectUIClose, &TribalCarnivalSelectUI::Close);
}

void TribalCarnivalSelectUI::FillPrizes(uint32_t bootyId, int32_t slot) {
  const auto* box = CarnivalData().GetTribalCarnivalGiftBootyData(static_cast<int32_t>(bootyId));
  // An unknown box leaves the list as it was drawn before.
  if (box == nullptr) return;
  FillList(m_selectItems, box->BootyList.size(), &m_tfItemRoot->GetTransform(), m_itemGoods,
           [&](TribalCarnivalSelectItem& cell, size_t i) {
             cell.RefreshItem(box->BootyList[i], static_cast<int32_t>(i), m_isMultipleSelect, bootyId, slot);
             // Has to follow RefreshItem, which gives the cell its prize id. The test against 0
             // keeps a cell with id 0 from being ticked while nothing is chosen.
             cell.SetSelect(m_curSelectGoodsID != 0 && m_curSelectGoodsID == cell.GoodBootyID());
           });
}

void TribalCarnivalSelectUI::RefreshUI(uint32_t giftId, uint32_t bootyId) {
  m_giftId = giftId;
  m_bootyId = bootyId;
  m_isMultipleSelect = false;
  m_goTop->SetActive(false);
  FillPrizes(bootyId, 0);
}

void TribalCarnivalSelectUI::RefreshUI(uint32_t giftId, const std::vector<uint32_t>* bootyIds, int32_t displayIndex,
                                       uint32_t selectBootyId, uint32_t selectGoodBootyID, int32_t selectAwardIndex) {
  m_giftId = giftId;
  // A null list means "use the one already stored", so it is accepted only after a first call has
  // supplied the boxes.
  if (bootyIds == nullptr && m_multipleBootyIds.empty()) return;
  // The first non-empty list stays for as long as it is held; a list passed later does not replace
  // it.
  if (m_multipleBootyIds.empty() && bootyIds != nullptr) m_multipleBootyIds = *bootyIds;
  if (m_canSelectCnt < 1) m_canSelectCnt = static_cast<int32_t>(m_multipleBootyIds.size());
  // Holds the index to the last slot: with three boxes, 3 becomes 2. An empty list gives -1, which
  // the return below catches before it is used.
  m_curDisplayIndex = std::min(displayIndex, static_cast<int32_t>(m_multipleBootyIds.size()) - 1);
  if (m_multipleBootyIds.empty()) return;
  m_isMultipleSelect = true;
  m_goTop->SetActive(true);
  AdjustIconNum(m_displayItems, static_cast<size_t>(m_canSelectCnt), &m_tfAwardRoot->GetTransform(), m_itemAward);
  for (size_t i = 0; i < m_displayItems.size() && i < m_multipleBootyIds.size(); ++i) {
    m_displayItems[i]->RefreshItem(static_cast<int32_t>(i), m_multipleBootyIds[i], selectBootyId, selectGoodBootyID,
                                   selectAwardIndex);
    m_displayItems[i]->SetSelectActive(m_curDisplayIndex);
  }
  // Shows the prizes of the slot that is now current, so after a pick the list already belongs to
  // the next box. The lower bound of 0 covers a negative index from the caller.
  FillPrizes(m_multipleBootyIds[static_cast<size_t>(std::max(0, m_curDisplayIndex))], m_curDisplayIndex);
}

void TribalCarnivalSelectUI::RefreshSingleForUI(uint32_t goodsID, int32_t index) {
  if (CarnivalData().GetTribalCarnivalGiftBootyData(static_cast<int32_t>(m_bootyId)) == nullptr) return;
  m_curSelectGoodsID = goodsID;
  m_curIndex = index;
  // Refills the whole list, because the tick is recomputed cell by cell and must also leave the
  // prize chosen before.
  FillPrizes(m_bootyId, 0);
}

// The pick lands in the current slot and the next slot, the last one at most, becomes current.
void TribalCarnivalSelectUI::RefreshMultipleForUI(int32_t displayIndex, uint32_t bootyId, uint32_t goodBootyID,
                                                  int32_t index) {
  // Stored before RefreshUI, since FillPrizes reads it there to place the tick.
  m_curSelectGoodsID = goodBootyID;
  RefreshUI(m_giftId, nullptr, displayIndex, bootyId, goodBootyID, index);
}

void TribalCarnivalSelectUI::OnClickSureBtn() {
  auto& net = TribalCarnivalNetMgr::Instance();
  if (m_isMultipleSelect) {
    for (const TribalCarnivalDisplayItem* slot : m_displayItems) {
      if (slot->CurGoodBootyId() == 0) {
        UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_TRIBAL_CARNIVAL_CHOOSE_GOOD);
        return;
      }
      net.TribalCarnivalSetBootyBoxReq(static_cast<int32_t>(m_giftId), static_cast<int32_t>(slot->CurBootyBoxId()),
                                       static_cast<int32_t>(slot->CurGoodBootyId()));
      SelectEvents().SendSelectGoodToRefresh(m_giftId, slot->CurBootyBoxId(), slot->CurAwardIndex());
    }
    // Returns without closing: in this mode the window stays until a server reply raises
    // OnTribalCarnivalSelectUIClose.
    return;
  }
  if (CarnivalData().GetTribalCarnivalGiftBootyData(static_cast<int32_t>(m_bootyId)) == nullptr) return;
  if (m_curSelectGoodsID == 0) {
    UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_TRIBAL_CARNIVAL_CHOOSE_GOOD);
    return;
  }
  net.TribalCarnivalSetBootyBoxReq(static_cast<int32_t>(m_giftId), static_cast<int32_t>(m_bootyId),
                                   static_cast<int32_t>(m_curSelectGoodsID));
  // Raised right after sending, without waiting for the reply, and carries the prize's index in
  // the box where the request carries its id.
  SelectEvents().SendSelectGoodToRefresh(m_giftId, m_bootyId, m_curIndex);
  Close();
}

}  // namespace LumoGame
