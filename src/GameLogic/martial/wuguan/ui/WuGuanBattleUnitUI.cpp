#include "GameLogic/martial/wuguan/ui/WuGuanBattleUnitUI.h"

#include <algorithm>
#include <any>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IWuGuanUI.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/text/RichTextItem.h"
#include "GameLogic/martial/wuguan/WuGuanCfgMgr.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/martial/wuguan/WuGuanNetMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kTypeHuFa = 1;
constexpr int32_t kTypeDiZi = 2;

WuGuanDataMgr& Hall() { return WuGuanDataMgr::Instance(); }

void SetTypeFrame(engine::ui::Image& image, int32_t unitType) {
  if (unitType == kTypeHuFa) UICommonCfg::SetSprite(image, "wg_frame_hufa");
  if (unitType == kTypeDiZi) UICommonCfg::SetSprite(image, "wg_frame_dizi");
}

void RaiseUnitInfo(int32_t unitId) {
  if (auto* ui = GameEvent::Get<IWuGuanUI>()) ui->ShowWuGuanUnitInfoUI(unitId, false);
}

}  // namespace

// ---- WuGuanBattleUnitUIUnitItem

void WuGuanBattleUnitUIUnitItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_goLock, "m_goLock");
  Bind(m_goSelect, "m_goSelect");
  Bind(m_goInBattle, "m_goInBattle");
  Bind(m_tfRedPoint, "m_tfRedPoint");
  OnClick("m_btnInfo", &WuGuanBattleUnitUIUnitItem::OnClickInfoBtn);
}

void WuGuanBattleUnitUIUnitItem::BindMemberProperty() {
  m_goSelect->SetActive(false);
  m_goInBattle->SetActive(false);
  m_goLock->SetActive(true);
  AddUIEffect(UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_tfRedPoint->GetTransform()));
  m_tfRedPoint->SetActive(false);
}

void WuGuanBattleUnitUIUnitItem::RefreshUI(const ResDef::WuGuanUnitConfig* cfg) {
  Cfg = cfg;
  if (cfg == nullptr) return;
  m_unitId = static_cast<int32_t>(cfg->UnitID);
  UICommonCfg::SetSprite(*m_imgIcon, cfg->Icon);
  const WuGuanUnitData* unit = Hall().GetWuGuanUnitData(m_unitId);
  if (unit == nullptr) return;
  m_goLock->SetActive(!unit->IsUnLock());
  m_goInBattle->SetActive(unit->IsInBattle());
  m_tfRedPoint->SetActive(!unit->IsUnLock() && Hall().CheckUnitIsCanUnLock(cfg));
}

void WuGuanBattleUnitUIUnitItem::OnClickInfoBtn() { RaiseUnitInfo(m_unitId); }

// ---- WuGuanBattleUnitUIUnitGroupItem

void WuGuanBattleUnitUIUnitGroupItem::ScriptGenerator() {
  engine::Node& proto = Require("m_itemUnit");
  proto.SetActive(false);
  AdjustIconNum(m_unitItems, kUnitsPerRow, &gameObject()->GetTransform(), &proto);
}

WuGuanBattleUnitUIUnitItem* WuGuanBattleUnitUIUnitGroupItem::GetItem(size_t index) const {
  return index < m_unitItems.size() ? m_unitItems[index] : nullptr;
}

void WuGuanBattleUnitUIUnitGroupItem::ShowOrHideItem(size_t index, bool isShow) {
  if (WuGuanBattleUnitUIUnitItem* item = GetItem(index)) item->gameObject()->SetActive(isShow);
}

// ---- WuGuanBattleUnitUISlotItem

void WuGuanBattleUnitUISlotItem::ScriptGenerator() {
  Bind(m_imgBg, "m_imgBg");
  Bind(m_textType, "m_textType");
  Bind(m_goAdd, "m_goAdd");
  Bind(m_goLock, "m_goLock");
  Bind(m_goSelect, "m_goSelect");
  Bind(m_goUnit, "m_goUnit");
  Bind(m_imgUnit, "m_goUnit/m_imgUnit");
  m_goAdd->SetActive(false);
  m_goUnit->SetActive(false);
  m_goSelect->SetActive(false);
  m_goLock->SetActive(true);
  m_textType->SetText("");
}

void WuGuanBattleUnitUISlotItem::RefreshSlot(const WuGuanSlotData& slotData) {
  CurSlotId = slotData.SlotId();
  m_curSlotUnitType = slotData.SlotType;
  m_isUnLock = slotData.IsUnLock();
  m_unitId = slotData.UnitId;
  SetUnitTypeInfo();
  RefreshUI();
}

void WuGuanBattleUnitUISlotItem::SetUnitTypeInfo() {
  m_textType->SetText(WuGuanDataMgr::GetTypeNameByUnitType(m_curSlotUnitType));
  SetTypeFrame(*m_imgBg, m_curSlotUnitType);
}

void WuGuanBattleUnitUISlotItem::RefreshUI() {
  m_goAdd->SetActive(m_isUnLock && m_unitId == 0);
  m_goLock->SetActive(!m_isUnLock);
  m_goUnit->SetActive(m_isUnLock && m_unitId != 0);
  RefreshUnitInfo(m_unitId);
}

void WuGuanBattleUnitUISlotItem::RefreshUnitInfo(int32_t unitId) {
  if (const auto* cfg = WuGuanCfgMgr::Instance().GetWuGuanUnitCfg(static_cast<uint32_t>(unitId)))
    UICommonCfg::SetSprite(*m_imgUnit, cfg->Icon);
}

void WuGuanBattleUnitUISlotItem::SetSelectState(bool isSelect) { m_goSelect->SetActive(isSelect); }

// ---- WuGuanBattleUnitUI

void WuGuanBattleUnitUI::ScriptGenerator() {
  Bind(m_tfTabRoot, "panel/m_tfTabRoot");
  Bind(m_itemTab, "panel/m_itemTab");
  Bind(m_itemRow, "panel/scroll/m_goTemplates/m_itemRow");
  Bind(m_tfSlotRoot, "panel/m_tfSlotRoot");
  Bind(m_itemSlot, "panel/m_itemSlot");
  Bind(m_textTips, "panel/m_textTips");
  Bind(m_btnGoBattle, "panel/buttons/m_btnGoBattle");
  Bind(m_btnChange, "panel/buttons/m_btnChange");
  OnClick("panel/m_btnClose", &WuGuanBattleUnitUI::OnClickCloseBtn);
  OnClick("panel/buttons/m_btnGoBattle", &WuGuanBattleUnitUI::OnClickGoBattleBtn);
  OnClick("panel/buttons/m_btnChange", &WuGuanBattleUnitUI::OnClickChangeUnitBtn);
}

void WuGuanBattleUnitUI::BindMemberProperty() {
  m_loopListView = CreateWidget<UILoopListViewWidget<WuGuanBattleUnitUIUnitGroupItem>>("panel/scroll");
  if (m_loopListView != nullptr && m_loopListView->LoopRectView() != nullptr)
    m_loopListView->LoopRectView()->InitListView(0, {this, &WuGuanBattleUnitUI::OnGetItemByIndex});
}

std::vector<WuGuanBattleUnitUIUnitGroupItem*> WuGuanBattleUnitUI::Rows() const {
  return m_loopListView != nullptr ? m_loopListView->GetItemList() : std::vector<WuGuanBattleUnitUIUnitGroupItem*>{};
}

void WuGuanBattleUnitUI::RegisterEvent() {
  AddUIEvent(IWuGuanUI_Event::UpdateWuGuanData, &WuGuanBattleUnitUI::RefreshUIBySvr);
  AddUIEvent(IWuGuanUI_Event::UpdateGoToBattleUnitList, &WuGuanBattleUnitUI::RefreshUIByQuickBattle);
}

void WuGuanBattleUnitUI::OnCreate() {
  m_textTips->SetActive(false);
  m_itemRow->SetActive(false);
  m_itemSlot->SetActive(false);
  m_itemTab->SetActive(false);
  m_curTab = nullptr;
  Hall().CloneSlotDatasToTempSlotDatalist(Hall().GetMyWuGuanSlotDatas());
  CreateTab();
  RefreshUI();
  ClearSelection();
}

void WuGuanBattleUnitUI::CreateTab() {
  const std::vector<int32_t> types = WuGuanCfgMgr::Instance().GetAllWuGuanUnitType();
  AdjustIconNum(m_tabs, types.size(), &m_tfTabRoot->GetTransform(), m_itemTab);
  for (size_t i = 0; i < types.size(); ++i) {
    SwitchTabItem* tab = m_tabs[i];
    tab->gameObject()->SetActive(true);
    tab->UpdateTabName(WuGuanDataMgr::GetTypeNameByUnitType(types[i]), false);
    tab->BindClickEvent([this](SwitchTabItem& item) { OnClickTab(&item); }, types[i]);
  }
  if (!m_tabs.empty()) OnClickTab(m_tabs.front());
}

void WuGuanBattleUnitUI::RefreshUI() {
  OnClickTab(m_curTab);
  RefreshUnitSlotInfo();
  UpdateTabRedPoint();
}

void WuGuanBattleUnitUI::OnClickTab(SwitchTabItem* item) {
  if (item == nullptr || m_isSelectUnitState) return;
  m_curUnitType = std::any_cast<int32_t>(item->EventParam1());
  for (SwitchTabItem* tab : m_tabs) tab->SetState(tab == item);
  m_curTab = item;
  RefreshAndSortUnitData(m_curUnitType);
  m_curSelectUnitCfg = nullptr;
}

void WuGuanBattleUnitUI::OnClickTabBySlotType(int32_t unitType) {
  for (SwitchTabItem* tab : m_tabs) {
    if (std::any_cast<int32_t>(tab->EventParam1()) == unitType) OnClickTab(tab);
  }
}

// Unlocked units first, each group by id.
void WuGuanBattleUnitUI::RefreshAndSortUnitData(int32_t unitType) {
  m_unitDataList = Hall().GetWuGuanUnitDataListByType(unitType);
  std::stable_sort(m_unitDataList.begin(), m_unitDataList.end(), [](const WuGuanUnitData* a, const WuGuanUnitData* b) {
    if (a->IsUnLock() != b->IsUnLock()) return a->IsUnLock();
    return a->UnitId < b->UnitId;
  });
  const size_t perRow = WuGuanBattleUnitUIUnitGroupItem::kUnitsPerRow;
  const size_t rows = (m_unitDataList.size() + perRow - 1) / perRow;
  if (m_loopListView == nullptr || m_loopListView->LoopRectView() == nullptr) return;
  m_loopListView->LoopRectView()->SetListItemCount(static_cast<int>(rows), true);
  m_loopListView->LoopRectView()->RefreshAllShownItem();
}

// Row `index` of the grid: units index × 4 to index × 4 + 3 of the sorted list; positions past its end hide.
engine::Node* WuGuanBattleUnitUI::OnGetItemByIndex(engine::ui::LoopListView& /*listView*/, int index) {
  const size_t perRow = WuGuanBattleUnitUIUnitGroupItem::kUnitsPerRow;
  if (index < 0 || static_cast<size_t>(index) * perRow >= m_unitDataList.size()) return nullptr;
  WuGuanBattleUnitUIUnitGroupItem* row = m_loopListView->CreateItem(*m_itemRow);
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  row->gameObject()->SetActive(true);
  for (size_t pos = 0; pos < perRow; ++pos) {
    const size_t unit = static_cast<size_t>(index) * perRow + pos;
    const bool inside = unit < m_unitDataList.size();
    if (inside) {
      WuGuanBattleUnitUIUnitItem* item = row->GetItem(pos);
      item->RefreshUI(m_unitDataList[unit]->Cfg);
      item->BindClickEvent([this](WuGuanBattleUnitUIUnitItem& tapped) { SelectBattleUnitItem(tapped); });
    }
    row->ShowOrHideItem(pos, inside);
  }
  return row->gameObject();
}

void WuGuanBattleUnitUI::RefreshUnitSlotInfo() {
  const std::vector<WuGuanSlotData>& slots = Hall().TempSlotDatalist;
  AdjustIconNum(m_unitSlotList, slots.size(), &m_tfSlotRoot->GetTransform(), m_itemSlot);
  for (size_t i = 0; i < m_unitSlotList.size(); ++i) {
    WuGuanBattleUnitUISlotItem* item = m_unitSlotList[i];
    item->gameObject()->SetActive(true);
    item->RefreshSlot(slots[i]);
    item->SetSelectState(item == m_curSelectUnitSlotItem);
    item->BindClickEvent([this](WuGuanBattleUnitUISlotItem& tapped) { SelectUnitSlotItem(&tapped); });
  }
}

void WuGuanBattleUnitUI::SelectBattleUnitItem(WuGuanBattleUnitUIUnitItem& item) {
  m_curSelectUnitCfg = item.Cfg;
  if (m_curSelectUnitSlotItem != nullptr && m_curSelectUnitSlotItem->IsUnLock()) {
    SelectUnitGoToBattle();
  } else if (item.Cfg != nullptr) {
    RaiseUnitInfo(static_cast<int32_t>(item.Cfg->UnitID));
  }
}

void WuGuanBattleUnitUI::SelectUnitSlotItem(WuGuanBattleUnitUISlotItem* item) {
  for (WuGuanBattleUnitUISlotItem* slot : m_unitSlotList) slot->SetSelectState(slot == item);
  if (item == nullptr) return;
  m_curSelectUnitSlotItem = item;
  AddUnitToBattleEvent();
}

void WuGuanBattleUnitUI::AddUnitToBattleEvent() {
  SetTipsState(false);
  if (m_curSelectUnitSlotItem->IsUnLock()) {
    HandleSelectSlotEvent(m_curSelectUnitSlotItem->CurSlotId);
  } else {
    HandleSlotUnLockEvent(m_curSelectUnitSlotItem->CurSlotId);
  }
}

void WuGuanBattleUnitUI::HandleSelectSlotEvent(int32_t slotId) {
  const auto* cfg = WuGuanCfgMgr::Instance().GetWuGuanDefenceSlotCfg(static_cast<uint32_t>(slotId));
  if (cfg == nullptr) return;
  OnClickTabBySlotType(cfg->SlotType);
  SetTipsState(true);
}

void WuGuanBattleUnitUI::HandleSlotUnLockEvent(int32_t slotId) {
  if (auto* ui = GameEvent::Get<IWuGuanUI>()) ui->ShowWuGuanBuySlotUI(slotId);
  ClearSelection();
  for (WuGuanBattleUnitUISlotItem* slot : m_unitSlotList) slot->SetSelectState(false);
  SetTipsState(false);
}

void WuGuanBattleUnitUI::SelectUnitGoToBattle() {
  if (m_curSelectUnitSlotItem == nullptr || m_curSelectUnitCfg == nullptr) return;
  const auto unitId = static_cast<int32_t>(m_curSelectUnitCfg->UnitID);
  const WuGuanUnitData* unit = Hall().GetWuGuanUnitData(unitId);
  if (unit == nullptr) return;
  if (!unit->IsUnLock()) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180147);
    return;
  }
  if (unit->UnitType != m_curSelectUnitSlotItem->SlotUnitType()) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180148);
    return;
  }
  if (Hall().CheckUnitInBattleInMySlotDatas(unitId, true)) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180149);
    return;
  }
  for (WuGuanSlotData& slot : Hall().TempSlotDatalist) {
    if (slot.SlotId() == m_curSelectUnitSlotItem->CurSlotId) slot.UnitId = unitId;
  }
  m_haveChangeUnitEvent = true;
  ClearSelection();
  RefreshUnitSlotInfo();
  SetTipsState(false);
}

void WuGuanBattleUnitUI::ClearSelection() {
  m_curSelectUnitCfg = nullptr;
  m_curSelectUnitSlotItem = nullptr;
}

void WuGuanBattleUnitUI::SetTipsState(bool isShow) {
  m_isSelectUnitState = isShow;
  m_textTips->SetActive(isShow);
  m_btnGoBattle->SetActive(!isShow);
  m_btnChange->SetActive(!isShow);
}

void WuGuanBattleUnitUI::UpdateTabRedPoint() {
  for (SwitchTabItem* tab : m_tabs) {
    bool red = false;
    for (const WuGuanUnitData* unit : Hall().GetWuGuanUnitDataListByType(std::any_cast<int32_t>(tab->EventParam1())))
      red = red || Hall().CheckUnitIsCanUnLock(unit->Cfg);
    tab->SetRedNote(red);
  }
}

// A saved empty slot leaves a working unit where it is.
void WuGuanBattleUnitUI::RefreshUIBySvr() {
  const std::vector<WuGuanSlotData> saved = Hall().GetMyWuGuanSlotDatas();
  std::vector<WuGuanSlotData>& working = Hall().TempSlotDatalist;
  for (size_t i = 0; i < working.size() && i < saved.size(); ++i) {
    working[i].SetUnLockState(saved[i].IsUnLock());
    if (saved[i].UnitId != 0) working[i].UnitId = saved[i].UnitId;
  }
  RefreshUI();
}

void WuGuanBattleUnitUI::RefreshUIByQuickBattle() {
  m_haveChangeUnitEvent = true;
  RefreshUI();
}

void WuGuanBattleUnitUI::QuitSelectUnit() {
  ClearSelection();
  SetTipsState(false);
}

void WuGuanBattleUnitUI::CloseToEvent() {
  UISys::Mgr().ShowWindowAsync<WuGuanUnitChangeUI>([this](WuGuanUnitChangeUI* dialog) {
    if (dialog != nullptr) dialog->SetCallBack({this, &WuGuanBattleUnitUI::Close});
  });
}

void WuGuanBattleUnitUI::OnClickCloseBtn() {
  if (m_haveChangeUnitEvent) {
    CloseToEvent();
  } else {
    Close();
  }
}

void WuGuanBattleUnitUI::OnClickGoBattleBtn() { Hall().SetUnitListByEasyShuttle(); }

void WuGuanBattleUnitUI::OnClickChangeUnitBtn() {
  if (Hall().TotalWuGuanChangeUnitCnt > 0) {
    if (auto* ui = GameEvent::Get<IWuGuanUI>()) ui->ShowWuGuanUnitChangeUI();
  } else {
    UIManager::ShowTipMsg(TextDefine::LabelId21180338);
  }
}

// ---- WuGuanUnitChangeUI

void WuGuanUnitChangeUI::ScriptGenerator() {
  Bind(m_textLine1, "panel/m_textLine1");
  Bind(m_textLine2, "panel/m_textLine2");
  Bind(m_textLine3, "panel/m_textLine3");
  OnClick("panel/m_btnClose", &WuGuanUnitChangeUI::CloseUI);
  OnClick("panel/buttons/m_btnCancel", &WuGuanUnitChangeUI::CloseUI);
  OnClick("panel/buttons/m_btnUse", &WuGuanUnitChangeUI::OnClickUseBtn);
}

void WuGuanUnitChangeUI::OnCreate() {
  m_textLine1->SetText(G::R(TextDefine::LabelId21180193));
  m_textLine2->SetText(G::R(TextDefine::LabelId21180194, Hall().TotalWuGuanChangeUnitCnt,
                            WuGuanCfgMgr::Instance().GetIntParam(ResDef::WuGuanFuncID::TodayModifyBattleListCnt)));
  m_textLine3->SetText(G::R(TextDefine::LabelId21180195));
}

void WuGuanUnitChangeUI::CloseUI() {
  Close();
  m_action();
}

// The dialog stays open until the answer: a saved line-up closes it and the editor.
void WuGuanUnitChangeUI::OnClickUseBtn() { Hall().SetUnitListGoToBattle(); }

// ---- WuGuanBuySlotUI

void WuGuanBuySlotUI::ScriptGenerator() {
  Bind(m_textDesc, "panel/m_textDesc");
  Bind(m_goCost, "panel/m_goCost");
  Bind(m_imgCost, "panel/m_goCost/m_imgCost");
  Bind(m_textCost, "panel/m_goCost/m_textCost");
  OnClick("panel/m_btnClose", &WuGuanBuySlotUI::Close);
  OnClick("panel/buttons/m_btnCancel", &WuGuanBuySlotUI::Close);
  OnClick("panel/buttons/m_btnUse", &WuGuanBuySlotUI::OnClickUseBtn);
}

void WuGuanBuySlotUI::RefreshUI(int32_t slotId) {
  const auto* cfg = WuGuanCfgMgr::Instance().GetWuGuanDefenceSlotCfg(static_cast<uint32_t>(slotId));
  if (cfg == nullptr) return;
  m_slotId = static_cast<int32_t>(cfg->SlotID);
  // The condition and the price, with the currency's icon, wrapped at the label's width.
  RichTextItem::ShowOnLabel(*m_textDesc, Hall().GetSlotUnLockDesc(cfg));
  const bool priced = !Hall().CheckSlotIsCanUnLock(cfg);
  m_goCost->SetActive(priced);
  if (!priced) return;
  if (const auto* currency = ItemConfigMgr::Instance().GetCurrencyTypeCfg(static_cast<uint32_t>(cfg->CurrencyType)))
    UICommonCfg::SetSprite(*m_imgCost, currency->Icon);
  m_textCost->SetText(std::to_string(cfg->CurrencyCnt));
}

void WuGuanBuySlotUI::OnClickUseBtn() {
  WuGuanNetMgr::Instance().WuGuanUnlockSlotReq(static_cast<uint32_t>(m_slotId));
  Close();
}

}  // namespace LumoGame
