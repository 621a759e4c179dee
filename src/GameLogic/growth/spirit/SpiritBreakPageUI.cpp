/*
 * Draws the star-break panel for one spirit and sends the request when its button is pressed. The
 * spirit id arrives through the page's shared data, a selection event or a data push; Refresh(id)
 * resolves it to a SpiritInfo owned by SpiritData and keeps both the id and the pointer. The
 * parameterless Refresh then redraws the gift, attribute rows, materials, button and red point,
 * and the private Show helpers rely on it having tested the pointer for null.
 * SpiritData::CheckSpiritCanBreak decides the grey button and the red point, while the click
 * handler runs its own tests so that it can pick a matching tip.
 */
#include "GameLogic/growth/spirit/SpiritBreakPageUI.h"

#include <any>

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
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/bianshen/BianShenFormText.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"
#include "GameLogic/growth/spirit/SpiritBasePageUI.h"
#include "GameLogic/growth/spirit/SpiritConfigMgr.h"
#include "GameLogic/growth/spirit/SpiritData.h"
#include "GameLogic/growth/spirit/SpiritNetMgr.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Number of rows on the page, and also the bound for indexing AttrList and RoleAttrList, so it
// must not exceed the length of either table array.
constexpr size_t kSpiritBreakAttrCount = 4;
constexpr int32_t kSpiritBreakGoodsKind = 1;  // BootyItemType::BOOTY_ITEM_TYPE_GOODS

const SpiritData* BreakPageSpiritData() {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? nullptr : &player->SpiritData();
}

// The star row supplies only the skill id. The level comes from the player's skill bag, or is 1
// when the skill is not held, so the same star can show different gift texts as the skill grows.
const ResDef::SpiritSkillLvUpConfig* BreakPageGiftRow(const ResDef::SpiritUpStarLvConfig* star) {
  if (star == nullptr) return nullptr;
  return SpiritConfigMgr::Instance().GetSpiritSkillLvUpConfig(static_cast<uint32_t>(star->SkillID));
}

}  // namespace

// Returns what lies between the first and second bar: "ab|cde|f" has bars at 2 and 6, so 6 - 2 - 1
// = 3 characters give "cde". With a single bar the rest of the text is taken, and with none the
// whole text comes back.
std::string SpiritBreakPageUI::GetValFromString(std::string_view str) {
  const size_t first = str.find('|');
  if (first == std::string_view::npos) return std::string(str);
  const size_t second = str.find('|', first + 1);
  return std::string(
      str.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
}

// Drops the bars and keeps everything else in order, so "ab|cde|f" becomes "abcdef".
std::string SpiritBreakPageUI::GetValFromString2(std::string_view str) {
  std::string joined;
  for (char c : str) {
    if (c != '|') joined += c;
  }
  return joined;
}

void SpiritBreakPageUI::ScriptGenerator() {
  Bind(m_textGiftName, "bottomNode/imgGift/m_textGiftName");
  Bind(m_textGiftValue, "bottomNode/imgGift/m_textGiftValue");
  Bind(m_imgGiftArrow, "bottomNode/imgGift/m_imgGiftArrow");
  Bind(m_textGiftChange, "bottomNode/imgGift/m_textGiftChange");
  Bind(m_vlayAttr, "bottomNode/m_vlayAttr");
  Bind(m_itemAttr, "bottomNode/m_vlayAttr/m_itemAttr");
  Bind(m_tfSpecItem, "bottomNode/tfMaterialNode/m_tfSpecItem");
  Bind(m_tfNormalItem, "bottomNode/tfMaterialNode/m_tfNormalItem");
  Bind(m_textSpecMaterialName, "bottomNode/tfMaterialNode/m_tfSpecItem/m_textSpecMaterialName");
  Bind(m_textSpecMaterialNum, "bottomNode/tfMaterialNode/m_tfSpecItem/m_textSpecMaterialName/m_textSpecMaterialNum");
  Bind(m_textNormalMaterialName, "bottomNode/tfMaterialNode/m_tfNormalItem/m_textNormalMaterialName");
  Bind(m_textNormalMaterialNum,
       "bottomNode/tfMaterialNode/m_tfNormalItem/m_textNormalMaterialName/m_textNormalMaterialNum");
  Bind(m_btnBreak, "bottomNode/btnNode/m_btnBreak");
  Bind(m_itemRedBreak, "bottomNode/btnNode/m_btnBreak/m_itemRedBreak");
  Bind(m_textNeedLv, "bottomNode/btnNode/m_textNeedLv");
  OnClick("bottomNode/btnNode/m_btnBreak", &SpiritBreakPageUI::OnClickBreakBtn);
}

void SpiritBreakPageUI::BindMemberProperty() {
  m_itemAttr->SetActive(false);
  m_imgBtnBreak = m_btnBreak->GetComponent<engine::ui::Image>();
  m_materialSpecItem = CreateWidgetByType<EquipItem>(&m_tfSpecItem->GetTransform(), true);
  m_materialNormalItem = CreateWidgetByType<EquipItem>(&m_tfNormalItem->GetTransform(), true);
}

void SpiritBreakPageUI::RegisterEvent() {
  AddUIEvent(ISpiritUI_Event::SetCurSelectSpirit, &SpiritBreakPageUI::OnSelectSpirit);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &SpiritBreakPageUI::OnEquipChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange, &SpiritBreakPageUI::OnGoldChange);
  AddUIEvent(ISpiritUI_Event::SpiritDataChange, &SpiritBreakPageUI::OnSpiritDataChange);
}

void SpiritBreakPageUI::OnPageShowed(int32_t, int32_t) {
  const std::any* shared = ShareData1();
  if (shared == nullptr) return;
  // The pointer form of any_cast yields null instead of throwing when the shared value is not
  // exactly a uint32_t; the page then keeps what it showed before.
  if (const auto* id = std::any_cast<uint32_t>(shared)) Refresh(*id);
}

// A whole spirit push replaces the info objects: the page looks its spirit up again.
void SpiritBreakPageUI::OnSpiritDataChange() {
  // The old pointer is only compared with null here, as a sign that a spirit was chosen. It must
  // not be dereferenced, because a full push may already have released the object; the saved id
  // finds the new one.
  if (m_spiritInfo != nullptr) Refresh(m_spiritId);
}

void SpiritBreakPageUI::Refresh(uint32_t spiritId) {
  const SpiritData* data = BreakPageSpiritData();
  const SpiritInfo* info = data == nullptr ? nullptr : data->GetSpiritInfo(spiritId);
  // An unknown id or a missing player leaves the current spirit and its display untouched. Pointer
  // and id are replaced together below, so they keep naming the same spirit.
  if (info == nullptr) return;
  m_spiritInfo = info;
  m_spiritId = spiritId;
  Refresh();
}

void SpiritBreakPageUI::Refresh() {
  if (m_spiritInfo == nullptr) return;
  ShowSpecialGiftInfo();
  ShowAttrInfo();
  ShowMaterialInfo();
  ShowBtnInfo();
  RefreshBreakRed();
}

void SpiritBreakPageUI::ShowMaterialInfo() {
  // This method is public and can be called before a spirit is chosen, hence its own null test.
  if (m_spiritInfo == nullptr) return;
  ShowSpecItem();
  ShowNormalItem();
}

void SpiritBreakPageUI::ShowSpecialGiftInfo() {
  const ResDef::SpiritSkillLvUpConfig* gift = BreakPageGiftRow(m_spiritInfo->GetSpiritUpStarLvConfig());
  if (gift == nullptr) return;
  m_textGiftValue->SetText(GetValFromString2(gift->SKillDesc));
  // The arrow and the change text need a gift row for the next star; at the last star, or when
  // that star's skill has no row, both are hidden.
  const ResDef::SpiritSkillLvUpConfig* next = BreakPageGiftRow(m_spiritInfo->GetNextSpiritUpStarLvConfig());
  m_imgGiftArrow->SetActive(next != nullptr);
  m_textGiftChange->GetNode().SetActive(next != nullptr);
  if (next != nullptr) m_textGiftChange->SetText(GetValFromString(next->SKillDesc));
}

// The spirit's own attributes come first; the first empty one starts the role's, which fill the remaining rows.
void SpiritBreakPageUI::ShowAttrInfo() {
  const ResDef::SpiritUpStarLvConfig* star = m_spiritInfo->GetSpiritUpStarLvConfig();
  // Without a star row the list is cut to zero rows; otherwise m_attrItems holds the four entries
  // that the loop below indexes.
  AdjustIconNum(m_attrItems, star == nullptr ? 0 : kSpiritBreakAttrCount, &m_vlayAttr->GetTransform(), m_itemAttr);
  if (star == nullptr) return;
  const ResDef::SpiritUpStarLvConfig* next = m_spiritInfo->GetNextSpiritUpStarLvConfig();
  const bool owned = m_spiritInfo->IsActive();
  size_t firstRole = kSpiritBreakAttrCount;
  for (size_t i = 0; i < kSpiritBreakAttrCount; ++i) {
    const bool role = star->AttrList[i].DataType == 0;
    // Remembers where the role's rows begin, so that their index restarts at 0. With two own
    // attributes, rows 0 and 1 read AttrList[0] and [1], row 2 sets firstRole to 2 and reads
    // RoleAttrList[0], and row 3 reads RoleAttrList[1]. This counts on the own attributes being
    // packed at the front of AttrList; with four of them no role row appears.
    if (role && firstRole == kSpiritBreakAttrCount) firstRole = i;
    const size_t index = role ? i - firstRole : i;
    const ResDef::ResAttrImpactData& entry = role ? star->RoleAttrList[index] : star->AttrList[index];
    m_attrItems[i]->gameObject()->SetActive(entry.DataType != 0);
    if (entry.DataType == 0) continue;
    EquipProTipItemParam param =
        SpiritAttrRowParam(entry, G::R(role ? TextDefine::ID_LABEL_SPIRIT_ROLE : TextDefine::ID_LABEL_SPIRIT_INHERIT));
    // The change is shown just for an active spirit that has a next star row.
    param.m_change = owned && next != nullptr;
    param.m_isShowChangeVal = owned && next != nullptr;
    param.m_changeVal = 0;
    if (owned && next != nullptr) {
      const ResDef::ResAttrImpactData& nextEntry = role ? next->RoleAttrList[index] : next->AttrList[index];
      // The value passed is the next star's total, not the difference: 100 now and 130 next gives
      // 130. An empty next entry repeats the present value.
      param.m_changeVal = nextEntry.DataType != 0 ? nextEntry.Value : entry.Value;
    }
    m_attrItems[i]->Init(param);
  }
  // Rows have just been shown, hidden and refilled, so the layout is rebuilt at once instead of
  // waiting for the next layout pass.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_vlayAttr));
}

void SpiritBreakPageUI::ShowSpecItem() {
  ShowItem(m_materialSpecItem, m_textSpecMaterialName, m_textSpecMaterialNum, m_spiritInfo->BreakSpecItemID(),
           m_spiritInfo->BreakSpecItemNum());
}

void SpiritBreakPageUI::ShowNormalItem() {
  ShowItem(m_materialNormalItem, m_textNormalMaterialName, m_textNormalMaterialNum, m_spiritInfo->BreakNormalItemID(),
           m_spiritInfo->BreakNormalItemNum());
}

void SpiritBreakPageUI::ShowItem(EquipItem* cell, engine::ui::Text* name, engine::ui::Text* num, uint32_t itemId,
                                 uint32_t need) {
  // Both texts are set before the cell is tested, so name and count still appear when the widget
  // could not be created.
  name->SetText(GoodsName(itemId));
  num->SetText(HeldOfNeeded(itemId, need));
  if (cell == nullptr) return;
  cell->RefreshDataByItemId(itemId, 0, kSpiritBreakGoodsKind);
  if (ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(itemId)) == nullptr) {
    ZLogger::EditorFatal("spiritInfo levelUp Fatal.can not find goodsConfig, itemID is {0}, please check", itemId);
    return;
  }
  // The item id is captured by value because the click comes long after this call has returned.
  cell->BindClickEvent([itemId](UILoopItemWidget&) { EquipItem::SimpleClickFunc(itemId, 0, true, 0, true); });
}

void SpiritBreakPageUI::ShowBtnInfo() {
  // Grey also covers missing materials, so a spirit of sufficient level can show a grey button.
  // The button and the level hint exclude each other: with a need of 20, level 19 shows the hint
  // and level 20 the button.
  if (m_imgBtnBreak != nullptr) UISpriteHelper::SetGray(*m_imgBtnBreak, !SpiritData::CheckSpiritCanBreak(m_spiritInfo));
  const uint32_t need = m_spiritInfo->BreakNeedLevel();
  const bool reached = m_spiritInfo->Level() >= need;
  m_btnBreak->SetActive(reached);
  m_textNeedLv->GetNode().SetActive(!reached);
  if (!reached) m_textNeedLv->SetText(G::R(TextDefine::ID_LABEL_SPIRIT_NEED_LV_TO_BREAK, need));
}

void SpiritBreakPageUI::RefreshBreakRed() { m_itemRedBreak->SetActive(SpiritData::CheckSpiritCanBreak(m_spiritInfo)); }

// Either material alone pays for the break; the special one goes first when enough of it is held.
void SpiritBreakPageUI::OnClickBreakBtn() {
  if (m_spiritInfo == nullptr || !m_spiritInfo->IsActive()) return;
  const SpiritInfo& info = *m_spiritInfo;
  const ResDef::SpiritUpStarLvConfig* star = info.GetSpiritUpStarLvConfig();
  const bool special = ActorHelper::GetItemNum(info.BreakSpecItemID()) >= info.BreakSpecItemNum();
  const bool normal = ActorHelper::GetItemNum(info.BreakNormalItemID()) >= info.BreakNormalItemNum();
  // The order decides which tip the player sees: too low a level comes first, then the maximum
  // star, then missing materials. A missing star row skips the level test.
  if (star != nullptr && info.Level() < star->MinSpiritLv) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_BIANSHEN_LV_NOT_ENOUGH_TO_BREAK);
  } else if (info.IsMaxStarLv()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_SPIRIT_MAX_STAR_LV);
  } else if (special || normal) {
    // Only the id of the paying material is sent. Holding 3 of 5 special and 10 of 10 normal items
    // sends the normal id; holding enough of both sends the special one.
    SpiritNetMgr::Instance().SpiritUpStarReq(m_spiritId, special ? info.BreakSpecItemID() : info.BreakNormalItemID());
  } else {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_BIANSHEN_ITEM_NOT_ENOUGH_TO_BREAK);
  }
}

}  // namespace LumoGame
