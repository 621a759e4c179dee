/*
 * Lists the fate bonds in a recycled loop list and lets the player raise one that is ready.
 * UpdateUI fetches and sorts the ids, then has the list redraw; the list calls back by index, and
 * the cell loads the bond's row at its present level and at the next. The cell's costume slots
 * decide whether the raise button or its disabled twin is shown. Raising only sends a request, and
 * the costume and bond update events bring the window back through UpdateUI. A slot's click leads
 * to the up-star window or to item tips.
 */
#include "GameLogic/growth/costume/FashionYuanFenUI.h"

#include <algorithm>
#include <tuple>

#include "Engine/scene/Node.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/growth/costume/FashionInfo.h"
#include "GameLogic/growth/costume/FashionItemTipsUI.h"
#include "GameLogic/growth/costume/FashionNetMgr.h"
#include "GameLogic/growth/equipment/AttrHelper.h"
#include "GameLogic/growth/equipment/EquipItem.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Also the range of indexes read from a row's UpNeedDemand, so the table must hold at least this
// many entries per row.
constexpr size_t kSlotCount = 4;

// The level is narrowed to eight bits for the table key, so it must stay within 0 to 255. Callers
// treat a null result as no such level.
const ResDef::FashionYuanfenConfig* BondRow(uint32_t id, uint32_t level) {
  return ItemConfigMgr::Instance().GetFashionYuanfenConfig(id, static_cast<uint8_t>(level));
}

uint32_t BondLevel(const PlayerFashionData& fashions, uint32_t id) {
  return fashions.GetFashionYuanFenLv(static_cast<int32_t>(id));
}

// The row's attributes, each through `format` with its name and value, two spaces apart, then put in the text of
// the row's kind.
std::string AttrText(const ResDef::FashionYuanfenConfig& row, const char* format) {
  std::string text;
  for (const ResDef::ResAttrImpactData& attr : row.ImpactData) {
    // A zero DataType marks an unused entry, which is passed over along with attributes that have
    // no display data.
    if (attr.DataType == 0) continue;
    const auto display = AttrHelper::GetAttrDisplayInfo(&attr);
    if (!display) continue;
    // The gap is added only once some text exists, so skipped entries leave no stray spaces: with
    // the first entry unused and two valid ones after it, the result is "A +1  B +2".
    if (!text.empty()) text += "  ";
    text += G::R(format, display->attrName, display->strVal);
  }
  if (row.ImpactType == 3) return G::R(TextDefine::ID_LABEL_FASHION_YUANFEN_TYPE3_ATTR_TIP, text);
  if (row.ImpactType == 2) return G::R(TextDefine::ID_LABEL_FASHION_YUANFEN_TYPE2_ATTR_TIP, text);
  return text;
}

}  // namespace

// ---- FashionYuanFenUIItemEquipItem ----

void FashionYuanFenUIItemEquipItem::ScriptGenerator() {
  Bind(m_textFashionName, "m_textFashionName");
  Bind(m_goStar, "m_goStar");
  Bind(m_textStarNum, "m_goStar/m_textStarNum");
  Bind(m_goNoActive, "m_goNoActive");
  // The icon cell is created under its own node, and UpdateIcon fills it later.
  m_equipItem = CreateWidgetByType<EquipItem>(&Require("m_tfEquipNode").GetTransform(), true);
}

void FashionYuanFenUIItemEquipItem::UpdateIcon(uint32_t id, uint32_t lv, const FashionInfo* info) {
  const ResDef::FashionConfig* row = ItemConfigMgr::Instance().GetFashionConfig(id);
  if (row == nullptr || info == nullptr) return;
  // Kept for the click, which comes later and reads the costume's state at that time, not as it
  // was when the slot was drawn.
  m_info = info;
  if (m_equipItem != nullptr) {
    m_equipItem->RefreshDataByFashionInfo(info);
    m_equipItem->BindClickEvent([this](UILoopItemWidget&) { ClickItem(); });
  }
  m_textFashionName->SetText(row->Name);
  m_goStar->SetActive(info->IsActive());
  m_goNoActive->SetActive(!info->IsActive());
  // Shows the star that is needed, not the one reached: for a need of 3, a costume at star 5 shows
  // "3", and one at star 2 shows the not-enough text with 3 in it.
  m_textStarNum->SetText(info->FashionStar() >= lv ? std::to_string(lv)
                                                   : G::R(TextDefine::ID_LABEL_FASHION_YUANFEN_UNENOUGH_STAR_TIP, lv));
}

// An owned costume opens its up-star window; another shows the tips of the item that activates it.
void FashionYuanFenUIItemEquipItem::ClickItem() {
  if (m_info == nullptr) return;
  if (m_info->IsActive()) {
    if (auto* ui = GameEvent::Get<IFashionUI>()) ui->ShowFashionUpStarUI(m_info->FashionID());
    return;
  }
  auto goods = std::make_shared<GoodsInfo>();
  goods->UpdateData(ItemConfigMgr::Instance().GetFashionItemID(m_info->FashionID()), 1, 1);
  FashionItemTipsUI::Open(goods, 1, false);
}

// ---- FashionYuanFenUIItem ----

void FashionYuanFenUIItem::ScriptGenerator() {
  Bind(m_tfFashionNode, "m_tfFashionNode");
  Bind(m_itemYuanFenFashionItem, "m_tfFashionNode/m_itemYuanFenFashionItem");
  Bind(m_textName, "Title/m_textName");
  Bind(m_textAttr, "AttrDesc/m_textAttr");
  Bind(m_textNextAttr, "AttrDesc/m_textNextAttr");
  Bind(m_btnActive, "m_btnActive");
  Bind(m_textActive, "m_btnActive/m_textActive");
  Bind(m_tfRedNode, "m_btnActive/m_tfRedNode");
  Bind(m_goDontActive, "m_goDontActive");
  Bind(m_textDontActive, "m_goDontActive/m_textDontActive");
  Bind(m_goMaxTip, "m_goMaxTip");
  OnClick("m_btnActive", &FashionYuanFenUIItem::OnClickActive);
  // This node is the template that ShowSlots has copied into slots, so it stays hidden itself.
  m_itemYuanFenFashionItem->SetActive(false);
  if (auto* effect =
          UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_tfRedNode->GetTransform())) {
    AddUIEffect(effect);
  }
}

// Redraws the whole cell for a bond. Cells are reused while scrolling, so each node's visibility
// is set both ways here instead of relying on its former state. At level 2, for example, the
// current row is level 2 and the next is level 3.
void FashionYuanFenUIItem::InitItem(uint32_t id) {
  m_yuanfenID = id;
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  const uint32_t lv = BondLevel(player->FashionData(), id);
  const ResDef::FashionYuanfenConfig* current = BondRow(id, lv);
  const ResDef::FashionYuanfenConfig* next = BondRow(id, lv + 1);
  // The next level's row gives the name and the needed costumes; at the top level the current row
  // stands in, so the cell still has both.
  const ResDef::FashionYuanfenConfig* shown = next != nullptr ? next : current;
  m_textName->SetText(shown == nullptr ? std::string() : shown->Name);
  m_textAttr->GetNode().SetActive(current != nullptr);
  if (current != nullptr) {
    m_textAttr->SetText(G::R(TextDefine::ID_LABEL_FASHION_YUANFEN_CUR_ATTR_TIP, AttrText(*current, "{0} +{1}")));
  }
  m_textNextAttr->GetNode().SetActive(next != nullptr);
  if (next != nullptr) {
    const std::string attrs = AttrText(*next, "{0} <color=#2fa023>+{1}</color>");
    // From level 1 up the text speaks of the next level, while at level 0 it speaks of activation.
    m_textNextAttr->SetText(
        G::R(lv > 0 ? TextDefine::ID_LABEL_FASHION_YUANFEN_NEXT_ATTR_TIP : TextDefine::ID_LABEL_FASHION_ACTIVE_ATTR_TIP,
             attrs));
  }
  // Starts true because ShowSlots can only clear it; without a row to show there is nothing to
  // fulfil, and it stays false.
  bool ready = shown != nullptr;
  if (shown != nullptr) ShowSlots(*shown, ready);
  // Of the top-level tip, the disabled button and the active button, exactly one is shown: no next
  // row gives the tip, and otherwise ready picks the button.
  m_goMaxTip->SetActive(next == nullptr);
  m_goDontActive->SetActive(next != nullptr && !ready);
  m_btnActive->SetActive(next != nullptr && ready);
  m_tfRedNode->SetActive(next != nullptr && ready);
  const std::string label = G::R(current != nullptr ? TextDefine::ID_LABEL_FASHION_YUANFEN_BTN_NAME_UPLV
                                                    : TextDefine::ID_LABEL_FASHION_YUANFEN_BTN_NAME_ACTIVE);
  // Both buttons get the same label, since either may be the one on show.
  m_textActive->SetText(label);
  m_textDontActive->SetText(label);
}

// Fills the four costume slots; the bond is ready when every needed costume is owned at its star.
void FashionYuanFenUIItem::ShowSlots(const ResDef::FashionYuanfenConfig& shown, bool& ready) {
  // Relies on InitItem having found a player, as the player is used here without a test. The slot
  // list is brought to the fixed count on each call, which lets a recycled cell keep its slots.
  AdjustIconNum(m_itemList, kSlotCount, &m_tfFashionNode->GetTransform(), m_itemYuanFenFashionItem);
  const PlayerFashionData& fashions = CurPlayerData()->FashionData();
  for (size_t i = 0; i < m_itemList.size(); ++i) {
    const ResDef::FashionYuanfenDemandInfo& demand = shown.UpNeedDemand[i];
    // Bonds with fewer costumes have id 0 in the spare entries; those slots are hidden and do not
    // count against readiness.
    m_itemList[i]->gameObject()->SetActive(demand.FashionID != 0);
    if (demand.FashionID == 0) continue;
    const FashionInfo* info = fashions.GetFashionInfoByFashionId(demand.FashionID);
    m_itemList[i]->UpdateIcon(demand.FashionID, demand.FashionLevel, info);
    // One failing costume is enough: with a need of star 3, a missing costume, one not owned or
    // one at star 2 each clears the flag, and later slots cannot set it again.
    if (info == nullptr || !info->IsActive() || info->FashionStar() < demand.FashionLevel) ready = false;
  }
}

void FashionYuanFenUIItem::OnClickActive() {
  // The level is not raised locally; the cell changes when the bond data event triggers UpdateUI.
  FashionNetMgr::Instance().ReqFashionYuanFenUpLv(static_cast<int32_t>(m_yuanfenID));
}

// ---- FashionYuanFenUI ----

void FashionYuanFenUI::ScriptGenerator() {
  Bind(m_textYuanFenCnt, "bkg/YuanFenCntNode/textTf/m_textYuanFenCnt");
  Bind(m_textFightVal, "bkg/FightValNode/textTf/m_textFightVal");
  Bind(m_itemTask, "bkg/m_goScrollRect/Mask/m_itemTask");
  Bind(m_loopListViewWidget, "bkg/m_goScrollRect");
  OnClick("bkg/m_btnClose", &FashionYuanFenUI::Close);
}

void FashionYuanFenUI::RegisterEvent() {
  AddUIEvent(IFashionUI_Event::UpdateFashionData, &FashionYuanFenUI::UpdateUI);
  AddUIEvent(IFashionUI_Event::UpdateFashionYuanFenData, &FashionYuanFenUI::UpdateUI);
}

void FashionYuanFenUI::OnCreate() {
  // The node is the template for the list's cells and is never shown itself.
  m_itemTask->SetActive(false);
  // The list starts with no items, as the ids are not loaded yet; UpdateUI then sets the real
  // count.
  m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &FashionYuanFenUI::OnGetItemByIndex});
  UpdateUI();
}

void FashionYuanFenUI::UpdateUI() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  m_yuanfenIDList = ItemConfigMgr::Instance().GetYuanFenIDList();
  // Sorting comes before the list is told its count, because OnGetItemByIndex reads this vector
  // when the view asks for cells.
  std::stable_sort(m_yuanfenIDList.begin(), m_yuanfenIDList.end(), &FashionYuanFenUI::SortYuanFenList);
  engine::ui::LoopListView* view = m_loopListViewWidget->LoopRectView();
  view->SetListItemCount(static_cast<int>(m_yuanfenIDList.size()), true);
  // The number of bonds may be unchanged after a level rise, so the visible cells are refreshed
  // explicitly to pick up new levels and order.
  view->RefreshAllShownItem();
  m_textYuanFenCnt->SetText(std::to_string(player->FashionData().GetFashionYuanFenDicCnt()));
  m_textFightVal->SetText(std::to_string(player->FashionData().GetYuanFenFightVal()));
}

engine::Node* FashionYuanFenUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  // Null tells the list there is no cell for this index, which also covers an empty id list.
  if (index < 0 || static_cast<size_t>(index) >= m_yuanfenIDList.size()) return nullptr;
  FashionYuanFenUIItem* item = m_loopListViewWidget->CreateItem(*m_itemTask);
  if (item == nullptr) return nullptr;
  item->UpdateItem(index);
  item->InitItem(m_yuanfenIDList[static_cast<size_t>(index)]);
  return item->gameObject();
}

// The order keys: readiness, then a next level before none, then the next level's sort number, then the id. Telling
// a bond at its top level apart keeps the order a strict one when such bonds meet the others.
bool FashionYuanFenUI::SortYuanFenList(uint32_t a, uint32_t b) {
  // The player is fetched on each comparison because the function is static; without one, plain id
  // order still gives a valid sort.
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return a < b;
  const PlayerFashionData& fashions = player->FashionData();
  auto key = [&](uint32_t id) {
    const ResDef::FashionYuanfenConfig* next = BondRow(id, BondLevel(fashions, id) + 1);
    const bool ready = fashions.CheckYuanFenElemRed(static_cast<int32_t>(id));
    // The tuple compares left to right and false sorts before true, hence the negated readiness.
    // Among bonds not ready, one whose next row has SortID 5 gives (true, false, 5, id) and
    // precedes a top-level one with (true, true, 0, id), although 0 is less than 5.
    return std::tuple(!ready, next == nullptr, next == nullptr ? 0u : next->SortID,
                      next == nullptr ? id : next->YuanfenID);
  };
  return key(a) < key(b);
}

}  // namespace LumoGame
