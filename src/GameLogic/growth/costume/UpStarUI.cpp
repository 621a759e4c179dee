/*
 * Draws an up-star step purely from a stored parameter set. Both Init forms end in UpdataUI, which
 * replaces the stored set and then redraws the blocks from it. In live mode the window also keeps
 * the data handle, and its event or the player's equipment-change event makes it fetch a new set;
 * in fixed mode those refreshes do nothing. The button runs the action carried in the set, and the
 * star effect waits for the result event. While the window exists, the models of the costume and
 * horse windows are hidden.
 */
#include "GameLogic/growth/costume/UpStarUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZEventDispatcher.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/events/IHorseUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/growth/costume/FashionStarNode.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"

namespace LumoGame {

namespace {

constexpr float kStarSpacing = 5;

// Tells both features, because this window serves either one; an interface that is not available
// is skipped.
void ShowModels(bool isShow) {
  if (auto* fashion = GameEvent::Get<IFashionUI>()) fashion->ShowFashionUIModel(isShow);
  if (auto* horse = GameEvent::Get<IHorseUI>()) horse->ShowHorseUIModel(isShow);
}

}  // namespace

// ---- UpStarUICostItem ----

void UpStarUICostItem::ScriptGenerator() {
  Bind(m_textMaterialNum, "m_textMaterialNum");
  // The cell lies under the count text.
  m_equipItem = CreateWidgetByType<EquipItem>(transform(), true);
  if (m_equipItem != nullptr) m_equipItem->transform()->SetSiblingIndex(0);
}

// Fills the cell anew on each refresh, so the held count follows the bag. The item id is stored
// because the click handler reads the member when it runs.
void UpStarUICostItem::SetIcon(int32_t bootyItemType, uint32_t itemId, uint32_t needCount) {
  m_itemId = itemId;
  if (m_equipItem != nullptr) {
    m_equipItem->RefreshDataByItemId(itemId, 0, bootyItemType);
    m_equipItem->BindClickEvent([this](UILoopItemWidget&) {
      auto info = std::make_shared<GoodsInfo>();
      info->UpdateData(m_itemId, 0, 0);
      EquipItem::CommonClickFunc(info, 0, true, false, false, true, false);
    });
  }
  const PlayerData* player = CurPlayerData();
  // Without a player the held count is 0, so the cell shows "0/5" for a need of 5.
  const uint32_t owned = player == nullptr ? 0 : player->GetItemNum(itemId);
  m_textMaterialNum->SetText(std::to_string(owned) + "/" + std::to_string(needCount));
  // Holding exactly the needed count is enough: 4/5 is red, 5/5 is not.
  m_textMaterialNum->SetColor(owned < needCount ? UICommonCfg::GetRedColor() : engine::ColorFromRgb(0x3fbf5a));
}

// ---- UpStarUI ----

void UpStarUI::ScriptGenerator() {
  OnClick("m_btnClose", &UpStarUI::Close);
  OnClick("m_btnUpStar", &UpStarUI::OnClickUpStar);
  Bind(m_btnUpStar, "m_btnUpStar");
  Bind(m_textName, "m_tfStarNode/m_textName");
  Bind(m_textMaxStar, "m_textMaxStar");
  Bind(m_goPro, "m_goPro");
  Bind(m_textProTitle, "m_textProTitle");
  Bind(m_vlayPro, "m_vlayPro");
  Bind(m_itemPro, "m_itemPro");
  Bind(m_goDes, "m_goDes");
  Bind(m_textDesTitle, "m_textDesTitle");
  Bind(m_textDes, "m_textDes");
  Bind(m_goMaterial, "m_goMaterial");
  Bind(m_textMaterialTitle, "m_textMaterialTitle");
  Bind(m_goOtherCost, "m_goOtherCost");
  Bind(m_costItem1, "m_itemCost1");
  Bind(m_costItem2, "m_itemCost2");
  m_fashionItem = CreateWidgetByType<EquipItem>(&Require("m_tfStarNode/m_tfItem").GetTransform(), true);
  m_fashionStarNode = CreateWidgetByType<FashionStarNode>(&Require("m_tfStarNode/m_tfStar").GetTransform(), true);
}

void UpStarUI::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &UpStarUI::OnUpdateEvent);
  AddUIEvent(IFashionUI_Event::UpQualityFashionResult, &UpStarUI::OnUpQualityResult);
}

void UpStarUI::OnCreate() {
  m_itemPro->SetActive(false);
  // Paired with OnDestroy, which shows the models again; a change to one needs the same change to
  // the other.
  ShowModels(false);
}

void UpStarUI::OnDestroy() { ShowModels(true); }

void UpStarUI::Init(const UpStarParam* param) {
  if (param == nullptr) {
    Close();
    return;
  }
  UpdataUI(*param);
}

void UpStarUI::Init(const UpStarDataHanlde& dataHanlde) {
  // A handle without a function is ignored and leaves the window and any earlier handle as they
  // were, so OnUpdateEvent can call the stored function without testing it.
  if (!dataHanlde.GetDataFunc) return;
  const ZEventHandler<> handler(this, &UpStarUI::OnUpdateEvent);
  // Binding a second handle first drops the listener of the old one. Otherwise the old event would
  // still refresh the window, and binding the same event again would register it twice.
  if (m_dataHanlde && m_dataHanlde->RefrshEventType != 0) {
    ZEventDispatcher::RemoveListener(m_dataHanlde->RefrshEventType, handler);
  }
  m_dataHanlde = dataHanlde;
  // With event 0 nothing is subscribed, yet the handle is still asked once below and again on an
  // equipment change.
  if (dataHanlde.RefrshEventType != 0) AddUIEvent(dataHanlde.RefrshEventType, handler);
  OnUpdateEvent();
}

void UpStarUI::OnUpdateEvent() {
  // In fixed mode there is no handle, so the equipment event leaves the shown set as it is.
  if (!m_dataHanlde) return;
  UpdataUI(m_dataHanlde->GetDataFunc());
}

void UpStarUI::UpdataUI(const UpStarParam& param) {
  // The copy must come first, since the refresh methods below take their data from the member and
  // not from the argument.
  m_starParam = param;
  RefreshFashionItem();
  RefreshTitle();
  RefreshStar();
  RefreshAttr();
  RefreshMaterial();
  RefreshDes();
  RefreshBtnState();
}

void UpStarUI::RefreshFashionItem() {
  if (m_fashionItem != nullptr) m_fashionItem->RefreshDataByFashionInfo(m_starParam.m_fashionInfo);
}

void UpStarUI::RefreshTitle() {
  m_textName->SetText(m_starParam.m_textTitleName);
  m_textMaxStar->SetText(m_starParam.m_textMaxStar);
}

void UpStarUI::RefreshStar() {
  if (m_fashionStarNode == nullptr) return;
  UICommonCfg::SetFashionStar(m_starParam.m_curStarCnt, m_starParam.m_defaultStarCnt, *m_fashionStarNode, kStarSpacing);
}

void UpStarUI::RefreshAttr() {
  const auto& attrs = m_starParam.m_attrImpactDatas;
  if (attrs.empty()) {
    m_goPro->SetActive(false);
    return;
  }
  m_goPro->SetActive(true);
  m_textProTitle->SetText(m_starParam.m_textProTitle);
  // Brings the rows to one per attribute, which the loop relies on when it uses the row index to
  // read attrs.
  AdjustIconNum(m_proItems, attrs.size(), &m_vlayPro->GetTransform(), m_itemPro);
  for (size_t i = 0; i < m_proItems.size(); ++i) {
    const ResDef::ResAttrImpactData& attr = attrs[i];
    // Unused entries and values not above zero hide their row; the row is kept so that indexes
    // still match the attributes.
    if (attr.DataType == 0 || !(attr.Value > 0)) {
      m_proItems[i]->gameObject()->SetActive(false);
      continue;
    }
    m_proItems[i]->gameObject()->SetActive(true);
    const ResDef::AttrDataConfig* row = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(attr.DataType);
    std::string name = row == nullptr ? std::string() : row->AttrName;
    if (!name.empty()) name += UITextFormatHelper::kLabelColon;
    const auto& next = m_starParam.m_nextAttrImpactDatas;
    // Now and next values are paired by position. If the next set is shorter, as when no next row
    // was found, the missing value counts as 0.
    const float nextValue = i < next.size() ? next[i].Value : 0.0f;
    // A value is shown as a percentage if its attribute's row says so or if its AddType is
    // anything but 1, so a missing row leaves the decision to AddType.
    const bool percent = (row != nullptr && row->IsShowPercent == 1) || attr.AddType != 1;
    // At the last star there is nothing to rise to, so the line is built without its change part.
    const bool change = !m_starParam.m_isMaxStar;
    EquipProTipItemParam line(name, change, percent, false, change, false, true, attr.Value, nextValue, 0, false, true,
                              false);
    line.m_isRightArrow = true;
    m_proItems[i]->Init(line);
  }
}

void UpStarUI::RefreshMaterial() {
  // Item id 0 means the step has no cost, and the whole block is hidden, second item included.
  if (m_starParam.m_materialItemID == 0) {
    m_goMaterial->SetActive(false);
    return;
  }
  m_goMaterial->SetActive(true);
  m_textMaterialTitle->SetText(m_starParam.m_textMaterialTitle);
  const int32_t booty = m_starParam.m_materialBootyItemType;
  m_costItem1->SetIcon(booty, m_starParam.m_materialItemID, m_starParam.m_materialNeedItemCnt);
  m_costItem2->SetIcon(booty, m_starParam.m_materialItemID2, m_starParam.m_materialNeedItemCnt2);
  // The second cell is filled even for id 0; hiding its node keeps it from view when the step
  // needs one item.
  m_goOtherCost->SetActive(m_starParam.m_materialItemID2 != 0);
}

void UpStarUI::RefreshDes() {
  const bool shown = !m_starParam.m_textDes.empty();
  m_goDes->SetActive(shown);
  if (!shown) return;
  m_textDesTitle->SetText(m_starParam.m_textDesTitle);
  m_textDes->SetText(m_starParam.m_textDes);
}

// The button and the last-star text exclude each other, both driven by the same flag.
void UpStarUI::RefreshBtnState() {
  m_btnUpStar->SetActive(!m_starParam.m_isMaxStar);
  m_textMaxStar->GetNode().SetActive(m_starParam.m_isMaxStar);
}

void UpStarUI::OnClickUpStar() {
  // The action is optional: a set built without one leaves the button with no effect.
  if (m_starParam.BtnCB) m_starParam.BtnCB();
}

void UpStarUI::OnUpQualityResult(uint32_t /*fashionId*/, bool success) {
  // Only switches on the star effect. The new star and counts come separately, through the refresh
  // events, and a failed result changes nothing.
  if (success && m_fashionStarNode != nullptr) m_fashionStarNode->SetShowEff(true);
}

}  // namespace LumoGame
