/*
 * Shows one spirit's attributes, role bonuses, material cost and buttons, and sends the activate,
 * level-up, wear and take-off requests. The spirit id arrives as the page's shared data or by a
 * selection event; Refresh(id) looks up the info object and Refresh() redraws from it. The click
 * handlers check what they can locally and then only send, so the page changes when a later event
 * makes it refresh. Most drawing helpers read m_spiritInfo without a test and rely on Refresh()
 * having made it.
 */
#include "GameLogic/growth/spirit/SpiritBasePageUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ISpiritUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/ItemShortTip.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"
#include "GameLogic/growth/spirit/SpiritConfigMgr.h"
#include "GameLogic/growth/spirit/SpiritData.h"
#include "GameLogic/growth/spirit/SpiritNetMgr.h"
#include "GameProto/res/Currency.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Both attribute lists are indexed up to this count without a size check, so each must hold at
// least 4 entries; an unused entry has DataType 0.
constexpr size_t kSpiritLevelAttrCount = 4;

void RebuildBasePageLayout(engine::Node* node) {
  if (node != nullptr) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*node));
}

const SpiritData* BasePageSpiritData() {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? nullptr : &player->SpiritData();
}

}  // namespace

void SpiritBasePageUI::ScriptGenerator() {
  Bind(m_vlayRoot, "m_vlayRoot");
  Bind(m_vlayAttr, "m_vlayRoot/m_vlayAttr");
  Bind(m_itemAttr, "m_vlayRoot/m_vlayAttr/m_itemAttr");
  Bind(m_vlayAdd, "m_vlayRoot/m_vlayAdd");
  Bind(m_textMaterial, "m_vlayRoot/imgMaterial/m_textMaterial");
  Bind(m_goMaterialNode, "m_vlayRoot/imgMaterial/m_goMaterialNode");
  Bind(m_textMaterialName, "m_vlayRoot/imgMaterial/m_textMaterialName");
  Bind(m_textMaterialNum, "m_vlayRoot/imgMaterial/m_textMaterialName/m_textMaterialNum");
  Bind(m_imgNeedIcon, "m_vlayRoot/imgMaterial/m_imgNeedIcon");
  Bind(m_textNeedNum, "m_vlayRoot/imgMaterial/m_textNeedNum");
  Bind(m_textGetTipDesc, "m_vlayRoot/imgMaterial/m_textGetTipDesc");
  Bind(m_btnActive, "btnNode/m_btnActive");
  Bind(m_itemRedActive, "btnNode/m_btnActive/m_itemRedActive");
  Bind(m_btnLevelUp, "btnNode/m_btnLevelUp");
  Bind(m_goNotMaxLv, "btnNode/m_btnLevelUp/m_goNotMaxLv");
  Bind(m_goMaxLv, "btnNode/m_btnLevelUp/m_goMaxLv");
  Bind(m_itemRedLevelUp, "btnNode/m_btnLevelUp/m_itemRedLevelUp");
  Bind(m_btnFight, "btnNode/m_btnFight");
  Bind(m_textFight, "btnNode/m_btnFight/m_textFight");
  Bind(m_itemRedFight, "btnNode/m_btnFight/m_itemRedFight");
  OnClick("btnNode/m_btnActive", &SpiritBasePageUI::OnClickActive);
  OnClick("btnNode/m_btnLevelUp", &SpiritBasePageUI::OnClickLevelUp);
  OnClick("btnNode/m_btnFight", &SpiritBasePageUI::OnClickFight);
}

void SpiritBasePageUI::BindMemberProperty() {
  m_transMaterialName = &m_textMaterialName->GetNode();
  // This node is the model handed to AdjustIconNum for both attribute groups. It stays hidden
  // itself, which is why ShowAttrRows sets the visibility of each row.
  m_itemAttr->SetActive(false);
  m_materialItem = CreateWidgetByType<EquipItem>(&m_goMaterialNode->GetTransform(), true);
  if (m_materialItem != nullptr) {
    m_materialItem->BindClickEvent([this](UILoopItemWidget&) {
      // The item id is read at the time of the click, so this one binding serves whichever spirit
      // the page shows by then.
      if (m_spiritInfo != nullptr) EquipItem::SimpleClickFunc(m_spiritInfo->ActiveOrLvUpItemID(), 0, true, 0, true);
    });
  }
}

void SpiritBasePageUI::RegisterEvent() {
  AddUIEvent(ISpiritUI_Event::SetCurSelectSpirit, &SpiritBasePageUI::OnSelectSpirit);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &SpiritBasePageUI::OnEquipChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange, &SpiritBasePageUI::OnGoldChange);
  AddUIEvent(ISpiritUI_Event::SpiritDataChange, &SpiritBasePageUI::OnSpiritDataChange);
}

void SpiritBasePageUI::OnPageShowed(int32_t, int32_t) {
  const std::any* shared = ShareData1();
  if (shared == nullptr) return;
  // The pointer form of any_cast gives null unless the stored type is exactly uint32_t, so an id
  // shared as a signed int would be ignored.
  if (const auto* id = std::any_cast<uint32_t>(shared)) Refresh(*id);
}

// A whole spirit push replaces the info objects: the page looks its spirit up again.
void SpiritBasePageUI::OnSpiritDataChange() {
  if (m_spiritInfo != nullptr) Refresh(m_spiritId);
}

void SpiritBasePageUI::Refresh(uint32_t spiritId) {
  const SpiritData* data = BasePageSpiritData();
  const SpiritInfo* info = data == nullptr ? nullptr : data->GetSpiritInfo(spiritId);
  // Pointer and id are changed together, and only after a successful lookup. An unknown id leaves
  // the page on the spirit it showed before.
  if (info == nullptr) return;
  m_spiritInfo = info;
  m_spiritId = spiritId;
  Refresh();
}

void SpiritBasePageUI::Refresh() {
  if (m_spiritInfo == nullptr) return;
  ShowAttrInfo();
  ShowAddInfo();
  ShowMaterialInfo();
  ShowBtnInfo();
  RefreshRed();
  // The root is laid out last, because the steps above change texts and hide or show nodes inside
  // it.
  RebuildBasePageLayout(m_vlayRoot);
}

void SpiritBasePageUI::ShowAttrInfo() { ShowAttrRows(m_attrItems, m_vlayAttr, false); }

EquipProTipItemParam SpiritAttrRowParam(const ResDef::ResAttrImpactData& entry, const std::string& namePrefix) {
  const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(entry.DataType);
  EquipProTipItemParam param;
  param.m_proName = def == nullptr ? std::string() : namePrefix + def->AttrName + UITextFormatHelper::kLabelColon;
  // A value is a percentage if its definition says so or if its AddType is anything but 1. An
  // entry with AddType 2 is therefore shown as a percentage even when its attribute is normally a
  // plain number.
  param.m_isPercent = (def != nullptr && def->IsShowPercent == 1) || entry.AddType != 1;
  param.m_val = entry.Value;
  param.m_isShowAdd = false;
  return param;
}

// A level that gives the role nothing shows no bonus heading, which would otherwise stand over the cost row.
void SpiritBasePageUI::ShowAddInfo() {
  ShowAttrRows(m_addItems, m_vlayAdd, true);
  const ResDef::SpiritLevelConfig* row = m_spiritInfo->GetSpiritLevelConfig();
  m_vlayAdd->SetActive(row != nullptr && std::any_of(row->RoleAttrList.begin(), row->RoleAttrList.end(),
                                                     [](const auto& entry) { return entry.DataType != 0; }));
}

void SpiritBasePageUI::ShowAttrRows(std::vector<EquipProTipItem*>& rows, engine::Node* group, bool roleList) {
  const ResDef::SpiritLevelConfig* row = m_spiritInfo->GetSpiritLevelConfig();
  // Without a level row the group is cut to zero rows, so nothing remains from the spirit shown
  // before.
  if (row == nullptr) {
    AdjustIconNum(rows, 0, &group->GetTransform(), m_itemAttr);
    return;
  }
  const ResDef::SpiritLevelConfig* next = m_spiritInfo->GetNextSpiritLevelConfig();
  const bool owned = m_spiritInfo->IsActive();
  const auto& list = roleList ? row->RoleAttrList : row->AttrList;
  AdjustIconNum(rows, kSpiritLevelAttrCount, &group->GetTransform(), m_itemAttr);
  for (size_t i = 0; i < kSpiritLevelAttrCount; ++i) {
    const ResDef::ResAttrImpactData& entry = list[i];
    // Four rows are made in any case and the unused ones hidden, which keeps row i matched to
    // entry i.
    rows[i]->gameObject()->SetActive(entry.DataType != 0);
    if (entry.DataType == 0) continue;
    EquipProTipItemParam param = SpiritAttrRowParam(entry, std::string());
    // The change to the next level is shown only for an owned spirit that has a next level. With
    // 100 now and 120 next, the row gets value 100 and change value 120. At the highest level the
    // change value equals the current one and is not shown; for a spirit not yet owned it is 0.
    param.m_change = owned && next != nullptr;
    param.m_isShowChangeVal = owned && next != nullptr;
    param.m_changeVal = !owned ? 0 : entry.Value;
    if (owned && next != nullptr) {
      // The next level's entry is taken by position, not by attribute, so both rows must list
      // their attributes in the same order. An empty next entry keeps the current value.
      const auto& nextEntry = (roleList ? next->RoleAttrList : next->AttrList)[i];
      if (nextEntry.DataType != 0) param.m_changeVal = nextEntry.Value;
    }
    rows[i]->Init(param);
  }
  RebuildBasePageLayout(group);
}

void SpiritBasePageUI::ShowMaterialInfo() {
  const uint32_t itemId = m_spiritInfo->ActiveOrLvUpItemID();
  const uint32_t need = m_spiritInfo->ActiveOrLvUpItemNum();
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(itemId));
  const std::string name = goods == nullptr ? std::string() : goods->Name;
  m_textMaterialName->SetText(name.empty() ? std::string() : name + UITextFormatHelper::kLabelColon);
  // The count text is a child of the name node, so that node is laid out again as soon as the name
  // changes.
  RebuildBasePageLayout(m_transMaterialName);
  const uint32_t held = ActorHelper::GetItemNum(itemId);
  // Holding exactly the needed number is enough: 5 of 5 uses the "enough" text, 3 of 5 the other.
  m_textMaterialNum->SetText(
      G::R(held >= need ? TextDefine::ID_LABEL_WUXUE_ITEM_ENOUGH_RGB : TextDefine::ID_LABEL_WUXUE_ITEM_NOT_ENOUGH_RGB,
           held, need));
  if (m_materialItem != nullptr) m_materialItem->RefreshDataByItemId(itemId, 0, 0);
  // The name, the count and the item icon are already updated here; the money cost and the source
  // hint below keep their earlier content.
  if (goods == nullptr) {
    ZLogger::EditorFatal("spiritInfo levelUp Fatal.can not find goodsConfig, itemID is {0}, please check", itemId);
    return;
  }
  m_textNeedNum->SetText(std::to_string(m_spiritInfo->LvUpItemMoneyNum()));
  UICommonCfg::SetSprite(*m_imgNeedIcon,
                         UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(m_spiritInfo->LvUpItemMoneyType())));
  m_textGetTipDesc->SetText(m_spiritInfo->GetSpiritGetTipDesc());
}

void SpiritBasePageUI::ShowBtnInfo() {
  // Ownership splits the controls in two: an owned spirit shows the money cost, level-up and fight
  // buttons, any other the activate button and the hint on where to get it.
  const bool owned = m_spiritInfo->IsActive();
  m_textNeedNum->GetNode().SetActive(owned);
  m_imgNeedIcon->GetNode().SetActive(owned);
  m_btnLevelUp->SetActive(owned);
  m_btnFight->SetActive(owned);
  m_btnActive->SetActive(!owned);
  m_textGetTipDesc->GetNode().SetActive(!owned);
  m_textFight->SetText(G::R(m_spiritInfo->IsWear() ? TextDefine::ID_LABEL_UNLOAD : TextDefine::ID_LABEL_PET_FIGHT));
}

void SpiritBasePageUI::RefreshRed() {
  const SpiritData* data = BasePageSpiritData();
  m_itemRedFight->SetActive(data != nullptr && data->CheckSpiritCanFight(m_spiritInfo));
  // The dot uses the same item test as OnClickActive, so when it is lit a click gets past that
  // check.
  m_itemRedActive->SetActive(!m_spiritInfo->IsActive() && m_spiritInfo->CheckActiveOrLvUpNeedItem());
  m_itemRedLevelUp->SetActive(SpiritData::CheckSpiritCanLvUp(m_spiritInfo));
}

void SpiritBasePageUI::OnClickActive() {
  if (m_spiritInfo == nullptr) return;
  if (!m_spiritInfo->CheckActiveOrLvUpNeedItem()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_FIREWORKS_ITEM_NOT_ENOUGH);
    return;
  }
  SpiritNetMgr::Instance().ActivateSpiritReq(m_spiritId);
}

// The highest level is not checked here: the server refuses it.
void SpiritBasePageUI::OnClickLevelUp() {
  if (m_spiritInfo == nullptr) return;
  // The checks run in the order player level, item, currency, and the first that fails ends the
  // click. The request goes out only when all of them pass.
  if (!m_spiritInfo->CheckLvUpNeedLv()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_TIANFU_LV_NOT_ENOUGH);
    return;
  }
  const ResDef::SpiritLevelConfig* row = m_spiritInfo->GetSpiritLevelConfig();
  if (row == nullptr) return;
  if (!ActorHelper::CheckItemEnough(row->NeedItemID, row->NeedItemCnt, true, false)) {
    ShowItemShortTip(row->NeedItemID);
    return;
  }
  if (!ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(m_spiritInfo->LvUpItemMoneyType()),
                                        m_spiritInfo->LvUpItemMoneyNum(), true)) {
    return;
  }
  SpiritNetMgr::Instance().SpiritUpLvReq(m_spiritId);
}

void SpiritBasePageUI::OnClickFight() {
  if (m_spiritInfo == nullptr) return;
  // Taking off is handled before the count test. Otherwise, with every fighting place filled, a
  // worn spirit would only bring up the tip and could not be taken off here.
  if (m_spiritInfo->IsWear()) {
    SpiritNetMgr::Instance().UnWearSpiritReq(m_spiritId);
    return;
  }
  const SpiritData* data = BasePageSpiritData();
  // The limit is reached when the fighting count equals the maximum: with a maximum of 1, one
  // fighting spirit already blocks another. Without player data the test is skipped and the
  // request is still sent.
  if (data != nullptr && data->GetFightingSpiritNum() >= SpiritInfo::MaxFightSpiritCnt()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_SPIRIT_UNWEAR_OTHER_SPIRIT);
    return;
  }
  SpiritNetMgr::Instance().WearSpiritReq(m_spiritId);
}

}  // namespace LumoGame
