/*
 * Lists the fetters with the refits each one needs, and lets the player activate or raise those
 * whose needs are met. RefreshUI sorts the ids and refreshes the loop list, which calls
 * OnGetItemByIndex to fill each row through InitItem. Rows keep only the fetter id and read levels
 * and refit entries from ShenJiDataMgr on each fill. A click just sends a request; the display
 * changes when the UpdateShenJiData event runs RefreshUI again.
 */
#include "GameLogic/martial/shenji/ShenJiJiBanUI.h"

#include <algorithm>
#include <tuple>

#include "Engine/scene/Node.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IShenJiUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"
#include "GameLogic/martial/shenji/ShenJiNetMgr.h"
#include "GameLogic/martial/shenji/ShenJiUIHelpers.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The row of the level to reach next, or the current level's row once there is no higher one. With
// rows 1 to 3, level 2 gives row 3, and so does level 3. Null if neither row exists.
const ResDef::ShenJiFetterConfig* ShownRow(uint32_t id) {
  ShenJiCfgMgr& cfg = ShenJiCfgMgr::Instance();
  const uint32_t level = ShenJiDataMgr::Instance().GetShenJiFetterLv(id);
  const ResDef::ShenJiFetterConfig* next = cfg.GetShenJiFetterConfig(id, level + 1);
  return next != nullptr ? next : cfg.GetShenJiFetterConfig(id, level);
}

}  // namespace

// ---- ShenJiJiBanUIItemEquipItem ----

void ShenJiJiBanUIItemEquipItem::ScriptGenerator() {
  Bind(m_tfEquipNode, "m_tfEquipNode");
  Bind(m_textFashionName, "m_textFashionName");
  Bind(m_goStar, "m_goStar");
  Bind(m_textStarNum, "m_goStar/m_textStarNum");
  Bind(m_goNoActive, "m_goNoActive");
}

// Needs m_tfEquipNode bound; the widget may be null, which UpdateIcon allows for.
void ShenJiJiBanUIItemEquipItem::BindMemberProperty() {
  m_equipItem = CreateWidgetByType<RewardItemEquip>(&m_tfEquipNode->GetTransform(), true);
}

// info is the player's entry for the refit, null when it is not activated, and lv is the star the
// fetter asks for. An unknown refit id returns before anything on the cell changes.
void ShenJiJiBanUIItemEquipItem::UpdateIcon(uint32_t id, uint32_t lv, const net::CsShenJiRefitEntry* info) {
  const ResDef::ShenJiRefitConfig* row = ShenJiCfgMgr::Instance().GetRefitCfg(id);
  if (row == nullptr) return;
  // The cell shows the item that activates the refit, so a fresh GoodsInfo is built from
  // ActiveItemID on each update.
  m_goodsInfo = std::make_shared<GoodsInfo>();
  m_goodsInfo->UpdateData(row->ActiveItemID, 0, 1);
  if (m_equipItem != nullptr) {
    m_equipItem->RefreshData(m_goodsInfo);
    m_equipItem->SetDefalutCB(static_cast<int32_t>(row->ActiveItemID));
  }
  m_textFashionName->SetText(row->RefitName);
  m_goStar->SetActive(info != nullptr && info->StarLevel != 0);
  // Activation is judged by the entry existing, not by its star: an entry at star 0 counts as
  // activated but shows no star.
  m_goNoActive->SetActive(info == nullptr);
  const bool met = info != nullptr && info->StarLevel >= lv;
  // The number is the star required, not the star held. With lv 3, a refit at star 5 shows a plain
  // "3", while one at star 2 shows the not-enough text with 3 in it.
  m_textStarNum->SetText(met ? std::to_string(lv) : G::R(TextDefine::ID_LABEL_FASHION_YUANFEN_UNENOUGH_STAR_TIP, lv));
}

// ---- ShenJiJiBanUIItem ----

void ShenJiJiBanUIItem::ScriptGenerator() {
  Bind(m_textName, "Title/m_textName");
  Bind(m_textAttr, "AttrDesc/m_textAttr");
  Bind(m_textNextAttr, "AttrDesc/m_textNextAttr");
  Bind(m_tfFashionNode, "m_tfFashionNode");
  Bind(m_itemYuanFenFashionItem, "m_goTemplates/m_itemYuanFenFashionItem");
  Bind(m_btnActive, "m_btnActive");
  Bind(m_textActive, "m_btnActive/m_textActive");
  Bind(m_goDontActive, "m_goDontActive");
  Bind(m_textDontActive, "m_goDontActive/m_textDontActive");
  Bind(m_goMaxTip, "m_goMaxTip");
  OnClick("m_btnActive", &ShenJiJiBanUIItem::OnClickActiveBtn);
}

void ShenJiJiBanUIItem::OnCreate() {
  m_itemYuanFenFashionItem->SetActive(false);
  // The red point sits under the active button, so it appears and disappears with the button and
  // InitItem need not switch it.
  m_red = ShenJiRedPoint(*this, Require("m_btnActive/m_tfRedNode"), true);
}

// The id is stored before any early return because the click handler sends it. The rest compares
// the current level's row with the next one's: either may be null, and each null hides its own
// part of the row.
void ShenJiJiBanUIItem::InitItem(uint32_t id) {
  m_yuanfenID = id;
  if (CurPlayerData() == nullptr) return;
  ShenJiCfgMgr& cfg = ShenJiCfgMgr::Instance();
  const ShenJiDataMgr& mgr = ShenJiDataMgr::Instance();
  const uint32_t level = mgr.GetShenJiFetterLv(id);
  const ResDef::ShenJiFetterConfig* cur = cfg.GetShenJiFetterConfig(id, level);
  const ResDef::ShenJiFetterConfig* next = cfg.GetShenJiFetterConfig(id, level + 1);
  // The same choice as in ShownRow, so the name and needs drawn here belong to the row the list
  // was sorted by.
  const ResDef::ShenJiFetterConfig* shown = next != nullptr ? next : cur;
  if (shown != nullptr) m_textName->SetText(shown->FetterName);
  if (cur != nullptr)
    m_textAttr->SetText(
        G::R(TextDefine::ID_LABEL_FASHION_YUANFEN_CUR_ATTR_TIP, ShenJiAttrText(cur->FetterAttr, "{0}{1}")));
  if (next != nullptr) {
    // At level 0 the next attributes are those gained by activating the fetter, hence the
    // different title.
    const auto title =
        level == 0 ? TextDefine::ID_LABEL_FASHION_ACTIVE_ATTR_TIP : TextDefine::ID_LABEL_FASHION_YUANFEN_NEXT_ATTR_TIP;
    m_textNextAttr->SetText(G::R(title, ShenJiAttrText(next->FetterAttr, "{0}<color=#2fa023>{1}</color>")));
  }
  m_textAttr->GetNode().SetActive(cur != nullptr);
  m_textNextAttr->GetNode().SetActive(next != nullptr);
  // Starts true and is cleared by the cell callback below, so the buttons can be set only after
  // FillList has run. With no needs at all it stays true.
  bool met = true;
  // A missing row gives zero cells, which keeps the callback from dereferencing a null shown.
  const size_t cells = shown == nullptr ? 0 : shown->NeedUpLvInfo.size();
  FillList(m_itemList, cells, &m_tfFashionNode->GetTransform(), m_itemYuanFenFashionItem,
           [&](ShenJiJiBanUIItemEquipItem& cell, size_t i) {
             const ResDef::ShenJiFetterUpLvInfo& need = shown->NeedUpLvInfo[i];
             // A need with refit id 0 is an empty slot: its cell is hidden and it does not count
             // against met.
             cell.Show(need.RefitID != 0);
             const net::CsShenJiRefitEntry* entry = mgr.GetRefitEntry(need.RefitID);
             cell.UpdateIcon(need.RefitID, need.RefitStar, entry);
             // Every real need must pass. A refit at star 2 fails a need of star 3, and a refit
             // without an entry fails whatever star is asked.
             if (need.RefitID != 0 && (entry == nullptr || entry->StarLevel < need.RefitStar)) met = false;
           });
  // Exactly one of the three is active: the max tip without a next row, otherwise the button or
  // its inactive twin depending on met.
  m_goMaxTip->SetActive(next == nullptr);
  m_goDontActive->SetActive(next != nullptr && !met);
  m_btnActive->SetActive(next != nullptr && met);
  // Both twins carry the same label, chosen by whether a current row exists: raise if so, activate
  // if not.
  const auto label = cur != nullptr ? TextDefine::ID_LABEL_FASHION_YUANFEN_BTN_NAME_UPLV
                                    : TextDefine::ID_LABEL_FASHION_YUANFEN_BTN_NAME_ACTIVE;
  m_textActive->SetText(G::R(label));
  m_textDontActive->SetText(G::R(label));
}

// The button shows only when the requirements are met; nothing else is tested.
void ShenJiJiBanUIItem::OnClickActiveBtn() { ShenJiNetMgr::Instance().ShenJiFetterUpLvReq(m_yuanfenID); }

// ---- ShenJiJiBanUI ----

void ShenJiJiBanUI::ScriptGenerator() {
  Bind(m_textYuanFenCnt, "bkg/YuanFenCntNode/textTf/m_textYuanFenCnt");
  Bind(m_textFightVal, "bkg/FightValNode/textTf/m_textFightVal");
  Bind(m_itemTask, "bkg/m_goScrollRect/m_goTemplates/m_itemTask");
  OnClick("bkg/m_btnClose", &ShenJiJiBanUI::Close);
}

// The list starts with no items and only learns its callback here; RefreshUI, first called from
// OnCreate, supplies the count.
void ShenJiJiBanUI::BindMemberProperty() {
  m_list = CreateWidget<UILoopListViewWidget<ShenJiJiBanUIItem>>("bkg/m_goScrollRect");
  if (m_list != nullptr && m_list->LoopRectView() != nullptr)
    m_list->LoopRectView()->InitListView(0, {this, &ShenJiJiBanUI::OnGetItemByIndex});
  m_itemTask->SetActive(false);
}

void ShenJiJiBanUI::OnCreate() { RefreshUI(); }

void ShenJiJiBanUI::RegisterEvent() { AddUIEvent(IShenJiUI_Event::UpdateShenJiData, &ShenJiJiBanUI::RefreshUI); }

// Orders by red point first, then SortID, then id, which settles ties so that the order is stable
// between refreshes. A red fetter with SortID 9 has key (0, 9) and precedes a plain one with
// SortID 1 and key (1, 1). A missing row counts as SortID 0.
bool ShenJiJiBanUI::SortYuanFenList(uint32_t a, uint32_t b) {
  const ShenJiDataMgr& mgr = ShenJiDataMgr::Instance();
  auto key = [&](uint32_t id) {
    const ResDef::ShenJiFetterConfig* shown = ShownRow(id);
    return std::make_tuple(mgr.CheckYuanFenElemRed(id) ? 0 : 1, shown == nullptr ? 0u : shown->SortID, id);
  };
  return key(a) < key(b);
}

// Without player data or an id list it returns early and the window keeps what it shows.
void ShenJiJiBanUI::RefreshUI() {
  if (CurPlayerData() == nullptr) return;
  auto ids = ShenJiCfgMgr::Instance().GetFetterIDList();
  if (!ids) return;
  m_yuanfenIDList = std::move(*ids);
  // Sorted before the list is touched, because OnGetItemByIndex turns a list index straight into a
  // position in this vector.
  std::sort(m_yuanfenIDList.begin(), m_yuanfenIDList.end(), &ShenJiJiBanUI::SortYuanFenList);
  if (m_list != nullptr && m_list->LoopRectView() != nullptr) {
    m_list->LoopRectView()->SetListItemCount(static_cast<int>(m_yuanfenIDList.size()), true);
    // Rows already on screen must be filled again even when the count is unchanged, as their
    // levels, needs or order may differ.
    m_list->LoopRectView()->RefreshAllShownItem();
  }
  const ShenJiDataMgr& mgr = ShenJiDataMgr::Instance();
  m_textYuanFenCnt->SetText(std::to_string(mgr.GetYuanFenCount()));
  m_textFightVal->SetText(std::to_string(mgr.GetYuanFenFightVal()));
}

// Returns null for an index outside the id list, or if no row could be created.
engine::Node* ShenJiJiBanUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  if (m_list == nullptr || index < 0 || static_cast<size_t>(index) >= m_yuanfenIDList.size()) return nullptr;
  ShenJiJiBanUIItem* row = m_list->CreateItem(*m_itemTask);
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  row->InitItem(m_yuanfenIDList[static_cast<size_t>(index)]);
  // The template is inactive, so the row is switched on explicitly, after its content is set.
  row->gameObject()->SetActive(true);
  return row->gameObject();
}

}  // namespace LumoGame
