/*
 * Keeps one reward package selected and reports its id when the player confirms. InitUI takes the
 * package list and the callback, sizes the row of cells to the list and draws it. A click on a
 * cell does not change the cell itself: the id goes out through ISuperMonthCardUI, and the window,
 * which listens for UpdatePropSelectUI, redraws the ticks in RefreshUI.
 */
#include "GameLogic/framework/commonui/choose/PropSelectUI.h"

#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ISuperMonthCardUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

// ---- One package ----

void PropSelectItem::ScriptGenerator() {
  Bind(m_tfItemRoot, "m_tfItemRoot");
  Bind(m_imgYes, "m_imgYes");
  OnClick("m_btnSelect", &PropSelectItem::OnClickSelect);
  OnClick("m_btnPreview", &PropSelectItem::OnClickPreview);
}

void PropSelectItem::OnCreate() { m_imgYes->SetActive(false); }

void PropSelectItem::Refresh(const PropSelectData& data, uint32_t selected) {
  m_bootyID = data.BootyID;
  m_imgYes->SetActive(m_bootyID == selected);
  // The reward cell is built on the first refresh and reused afterwards, so repeated selection
  // changes do not stack widgets under the root.
  if (m_item == nullptr) m_item = CreateWidgetByType<RewardItemEquip>(&m_tfItemRoot->GetTransform(), true);
  if (data.BootyList.AwardItem.empty()) return;
  m_bootyData = BootyHelper::GetBaseShowData(data.BootyList.AwardItem.front());
  m_item->RefreshData(*m_bootyData, m_bootyData->Num);
}

bool PropSelectItem::IsTicked() const { return m_imgYes->ActiveSelf(); }

void PropSelectItem::OnClickSelect() {
  if (auto* card = GameEvent::Get<ISuperMonthCardUI>()) card->UpdatePropSelectUI(m_bootyID);
}

void PropSelectItem::OnClickPreview() {
  // The preview shows the award that Refresh stored; with none stored, the click does nothing.
  if (m_bootyData) RewardItemEquip::SimpleClickBootyFunc(*m_bootyData, 0, true, false, true);
}

// ---- The window ----

void PropSelectUI::ScriptGenerator() {
  OnClick("Bg/m_btnClose", &PropSelectUI::Close);
  OnClick("Bg/m_btnSure", &PropSelectUI::OnClickSure);
  Bind(m_tfItemRoot, "Bg/Nomal/m_tfItemRoot");
  Bind(m_itemGoods, "Bg/Nomal/m_tfItemRoot/m_itemGoods");
}

void PropSelectUI::RegisterEvent() {
  AddUIEvent(ISuperMonthCardUI_Event::UpdatePropSelectUI, &PropSelectUI::RefreshUI);
}

void PropSelectUI::OnCreate() { m_itemGoods->SetActive(false); }

void PropSelectUI::InitUI(uint32_t curSelectBootyId, std::shared_ptr<const std::vector<PropSelectData>> awardLst,
                          std::shared_ptr<PropSelectParam> onSureParam) {
  // A null or empty list leaves the list, callback and selection as they were.
  if (awardLst == nullptr || awardLst->empty()) return;
  m_awardLst = std::move(awardLst);
  m_onSureParam = std::move(onSureParam);
  AdjustIconNum(m_selectItems, m_awardLst->size(), &m_tfItemRoot->GetTransform(), m_itemGoods);
  RefreshUI(curSelectBootyId);
}

void PropSelectUI::RefreshUI(uint32_t bootyId) {
  m_curSelectBootyID = bootyId;
  if (m_awardLst == nullptr) return;
  // Bounded by both sizes, so a cell without a package, or a package without a cell, is skipped.
  for (size_t i = 0; i < m_selectItems.size() && i < m_awardLst->size(); ++i) {
    m_selectItems[i]->Refresh((*m_awardLst)[i], bootyId);
  }
}

void PropSelectUI::OnClickSure() {
  // Id 0 means nothing is picked: the player gets a tip and the window stays open.
  if (m_curSelectBootyID == 0) {
    UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_TRIBAL_CARNIVAL_CHOOSE_GOOD);
    return;
  }
  if (m_onSureParam != nullptr) m_onSureParam->OnSureCB(m_curSelectBootyID);
  Close();
}

}  // namespace LumoGame
