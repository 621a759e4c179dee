/*
 * Runs the wing window: a header with name, fight value and model, and four pages for level and
 * stage, soul, costume and awakening. Tabs and pages sit in two maps under the same tab type, and
 * SwitchTab moves both together once the function check passes. Data events mark a page dirty or
 * refresh the header, while button clicks test the conditions and send a request through
 * WingNetMgr or SoulNetMsgMgr; the screen then changes when the pushed data raises its event. A
 * costume being tried on is held by the window and overrides the worn skin in the name and model
 * until it is taken off.
 */
#include "GameLogic/growth/wing/WingMainUI.h"
#include "GameLogic/growth/horse/HorseUIHelpers.h"

#include <any>

#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/events/ISoulLogic.h"
#include "GameLogic/framework/events/IWingUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/costume/FashionStarNode.h"
#include "GameLogic/growth/equipment/EquipPropertyDetailUI.h"
#include "GameLogic/growth/horse/MatchNodeItem.h"
#include "GameLogic/growth/soul/SoulCfgMgr.h"
#include "GameLogic/growth/soul/SoulNetMsgMgr.h"
#include "GameLogic/growth/soul/SoulSys.h"
#include "GameLogic/growth/wing/WingCfgMgr.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/Realm.h"
#include "GameProto/res/Wing.h"

namespace LumoGame {

using ResDef::TextDefine;
using Tab = EnumWingMainUITabType;

namespace {

constexpr uint32_t kCurrencyShowMask = 24;
constexpr uint32_t kFuncYuanFen = 225;
// Used for the break point and the star row, whereas WingDataMgr reads stage limits from the
// BreakLevel and Stage columns. The tables have to keep ten levels to a stage, or the break button
// and the stars would disagree with those checks.
constexpr uint32_t kLevelsPerStage = 10;

// True on the last level of the current stage while a further level exists. Level 10 in stage 1
// matches 10 * 1 and is a break point; after the break the stage is 2, 10 no longer equals 20, and
// levelling goes on.
bool AtBreakPoint() {
  const WingDataMgr& wing = WingDataMgr::Instance();
  return wing.GetNextWingLvCfg() != nullptr && wing.CurWingLevel() == kLevelsPerStage * wing.CurWingStage();
}

}  // namespace

// ---- WingMainUIBaseInfoPage ----

void WingMainUIBaseInfoPage::ScriptGenerator() {
  Bind(m_textLv, "m_textLv");
  Bind(m_textLvExtra, "m_textLvExtra");
  Bind(m_tfAttrContent, "m_tfAttrContent");
  Bind(m_itemAttr1, "m_itemAttr1");
  Bind(m_goCostNode, "m_goCostNode");
  Bind(m_rectBtnLayout, "m_rectBtnLayout");
  Bind(m_btnRideOn, "m_btnRideOn");
  Bind(m_btnRideOff, "m_btnRideOff");
  Bind(m_btnUpLv, "m_btnUpLv");
  Bind(m_btnBreak, "m_btnBreak");
  Bind(m_goUpLvRedPoint, "m_goUpLvRedPoint");
  Bind(m_goBreakRedPoint, "m_goBreakRedPoint");
  OnClick("m_btnRideOn", [] { WingNetMgr::Instance().SendWingEquipReq(); });
  OnClick("m_btnRideOff", [] { WingNetMgr::Instance().SendWingEquipUnloadReq(); });
  OnClick("m_btnUpLv", &WingMainUIBaseInfoPage::OnClickLvUp);
  OnClick("m_btnBreak", &WingMainUIBaseInfoPage::OnClickBreak);
  // The row pattern stays hidden; UpdateBaseInfo hands it to ShowNextAttrRows together with the
  // list of rows.
  m_itemAttr1->SetActive(false);
  m_cost = CreateWidget<GrowthCostBlock>(m_goCostNode);
  GetCurrentWingAttr();
  AddRedPoint(*this, m_goUpLvRedPoint);
  AddRedPoint(*this, m_goBreakRedPoint);
  m_fashionStarNode = CreateWidgetByType<FashionStarNode>(&Require("m_goStarNode").GetTransform());
}

void WingMainUIBaseInfoPage::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerCurrencyChange, &WingMainUIBaseInfoPage::OnCurrencyChange);
  AddUIEvent(IWingUI_Event::OnWingDataChange, &WingMainUIBaseInfoPage::MakeDirty);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange, &WingMainUIBaseInfoPage::MakeDirty);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &WingMainUIBaseInfoPage::MakeDirty);
  // Wearing or taking off the wing changes just the two ride buttons, so this event skips the full
  // refresh.
  AddUIEvent(IWingUI_Event::OnWingStateChange, &WingMainUIBaseInfoPage::UpdateRideState);
}

// Fits the three-argument event to MakeDirty. The currency type is ignored, so a change in any
// currency marks the page.
void WingMainUIBaseInfoPage::OnCurrencyChange(ResDef::CurrencyType, uint32_t, uint32_t) { MakeDirty(); }

// The wing's attributes are the level row and the stage row merged. If either row is missing the
// result stays empty, not half filled.
void WingMainUIBaseInfoPage::GetCurrentWingAttr() {
  m_currentAttrDict.Clear();
  const WingDataMgr& wing = WingDataMgr::Instance();
  const ResDef::WingLevelConfig* level = wing.GetCurWingLvCfg();
  const ResDef::WingStageConfig* stage = wing.GetCurWingStageCfg();
  if (level != nullptr && stage != nullptr) m_currentAttrDict = MergeAttrs(level->AttrList, stage->AttrList);
}

// Previews one step, which moves either the stage or the level but not both. At level 10 of stage
// 1 a break merges level 10 with stage 2; at level 7 a level-up merges level 8 with stage 1.
void WingMainUIBaseInfoPage::GetNextWingAttr(bool isBreakUp) {
  m_nextAttrDict.Clear();
  const WingDataMgr& wing = WingDataMgr::Instance();
  const ResDef::WingLevelConfig* level = isBreakUp ? wing.GetCurWingLvCfg() : wing.GetNextWingLvCfg();
  // At the top level there is no next row, so the current one stands in and the preview equals the
  // present values.
  if (level == nullptr) level = wing.GetCurWingLvCfg();
  const ResDef::WingStageConfig* stage = isBreakUp ? wing.GetNextWingStageCfg() : wing.GetCurWingStageCfg();
  // A break into a stage without a row has nothing to preview.
  if (level == nullptr || stage == nullptr) return;
  m_nextAttrDict = MergeAttrs(level->AttrList, stage->AttrList);
}

// Redraws the whole page from the current rows. If the level or stage row is missing it returns
// before touching anything, and the page keeps what it showed.
void WingMainUIBaseInfoPage::UpdateBaseInfo() {
  const WingDataMgr& wing = WingDataMgr::Instance();
  const ResDef::WingLevelConfig* level = wing.GetCurWingLvCfg();
  const ResDef::WingStageConfig* stage = wing.GetCurWingStageCfg();
  if (level == nullptr || stage == nullptr) return;
  const ResDef::WingLevelConfig* next = wing.GetNextWingLvCfg();
  m_textLv->SetText(stage->StageName);
  m_textLvExtra->SetText(level->LevelName);
  // Taken once, so that the preview, the price and the choice of button agree on whether the next
  // step is a break.
  const bool breakPoint = AtBreakPoint();
  // Both sets of attributes have to be filled before ShowNextAttrRows compares them.
  GetCurrentWingAttr();
  GetNextWingAttr(breakPoint);
  ShowNextAttrRows(*this, m_attrItemList, *m_tfAttrContent, m_itemAttr1, m_currentAttrDict, m_nextAttrDict);
  m_goCostNode->SetActive(next != nullptr);
  if (breakPoint) {
    // A break is paid from the stage row, an ordinary level-up from the level row.
    m_cost->Show(stage->CostItemID, stage->CostItemCnt, stage->CostMoneyType, stage->CostMoneyCnt);
  } else {
    m_cost->Show(level->CostItemID, level->CostItemCnt, level->CostMoneyType, level->CostMoneyCnt);
  }
  UpdateRideState();
  // At most one of the two buttons shows. Without a next level both are hidden, as is the cost
  // block.
  m_btnUpLv->SetActive(next != nullptr && !breakPoint);
  m_btnBreak->SetActive(next != nullptr && breakPoint);
  // Runs after the ride, level-up and break buttons have been switched, because the layout depends
  // on which of them are active.
  RebuildLayoutNow(m_rectBtnLayout);
  m_goUpLvRedPoint->SetActive(wing.IsCanLvUp());
  m_goBreakRedPoint->SetActive(wing.IsCanStageUp());
  m_fashionStarNode->SetScale(0.9f);
  m_fashionStarNode->SetSpacing(-1);
  // Stars lit are the levels gained inside the current stage. Level 13 in stage 2 gives 13 + 10 -
  // 20 = 3, level 10 in stage 1 gives 10, and the same level right after the break to stage 2
  // gives 0. The sum is done in signed 64 bits, so a level below the stage's start goes negative
  // instead of wrapping round.
  const int64_t lit = static_cast<int64_t>(wing.CurWingLevel()) + kLevelsPerStage -
                      static_cast<int64_t>(kLevelsPerStage * wing.CurWingStage());
  m_fashionStarNode->SetStar(static_cast<int32_t>(lit), static_cast<int32_t>(kLevelsPerStage));
}

void WingMainUIBaseInfoPage::UpdateRideState() {
  const bool worn = WingDataMgr::Instance().IsWearWing();
  m_btnRideOn->SetActive(!worn);
  m_btnRideOff->SetActive(worn);
}

// The first condition that fails decides the reply: a player short of both items and role level is
// told only about the items. The order of the branches is therefore visible to the player.
void WingMainUIBaseInfoPage::OnClickLvUp() {
  const WingDataMgr& wing = WingDataMgr::Instance();
  const ResDef::WingLevelConfig* level = wing.GetCurWingLvCfg();
  if (level == nullptr) return;
  if (!ActorHelper::CheckItemEnough(level->CostItemID, level->CostItemCnt, true, false)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WING_UPLEVEL_ITEM_ENOUGH_TIP);
  } else if (!ActorHelper::CheckCurrencyEnough(CurrencyOf(level->CostMoneyType), level->CostMoneyCnt, true)) {
    // No tip of its own: CheckCurrencyEnough was already called with showTip set.
    return;
  } else if (wing.IsLvLimit(true)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WING_UPLEVEL_ROLE_LEVEL_ENOUGH_TIP);
  } else if (wing.IsMaxLv()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WING_UPLEVEL_MAX_LEVEL_TIP);
  } else {
    WingNetMgr::Instance().SendWingLevelUpReq();
  }
}

// The button tests the current stage's role level, as it always has; its red point tests the next stage's.
void WingMainUIBaseInfoPage::OnClickBreak() {
  const WingDataMgr& wing = WingDataMgr::Instance();
  const ResDef::WingStageConfig* stage = wing.GetCurWingStageCfg();
  if (stage == nullptr) return;
  // Role level comes first here, while OnClickLvUp starts with the items, so the same shortages
  // can give a different tip on the two buttons.
  if (wing.IsLvLimit(true)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WING_UPLEVEL_ROLE_LEVEL_ENOUGH_TIP);
  } else if (wing.IsWingLvLimitStage()) {
    // Ends the click without a tip when the wing is below the next stage's BreakLevel.
    return;
  } else if (!ActorHelper::CheckItemEnough(stage->CostItemID, stage->CostItemCnt, true, false)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WING_UPLEVEL_ITEM_ENOUGH_TIP);
  } else if (!ActorHelper::CheckCurrencyEnough(CurrencyOf(stage->CostMoneyType), stage->CostMoneyCnt, true)) {
    return;
  } else if (wing.IsMaxLv()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WING_UPLEVEL_MAX_LEVEL_TIP);
  } else {
    WingNetMgr::Instance().SendWingStageUpReq();
  }
}

// ---- WingMainUISoulPage ----

void WingMainUISoulPageItem::UpdateUI(const ResDef::SoulBaseConfig* baseCfg, const net::CSSoulEntry* svrData) {
  if (baseCfg == nullptr) return;
  SoulSys& souls = SoulSys::Instance();
  // A soul without server data is shown at level 1. The u suffix gives both branches of the
  // conditional an unsigned type.
  m_textLevel->SetText(G::R(TextDefine::ID_LABEL_WING_SOUL_LV_TIP, svrData == nullptr ? 1u : svrData->Level));
  Fill(*baseCfg, souls.GetDataMgr().GetSoulUsedItemCnt(baseCfg->SoulID), souls.GetSoulLimit(*baseCfg),
       TextDefine::ID_TIPS_WING_ADD);
}

// Separate from UpdateUI so that RefreshLayout can lay out rows again that are already filled.
void WingMainUISoulPageItem::ForceBuildLayout() { RebuildLayoutNow(gameObject()); }

void WingMainUISoulPage::ScriptGenerator() {
  Bind(m_itemSoul, "m_itemSoul");
  // One request covers every wing soul; the server gets the kind, not a list of items.
  OnClick("m_btnUpAll", [] { SoulNetMsgMgr::Instance().SoulUseAllReq(kSoulWing); });
  m_itemSoul->SetActive(false);
  m_loopListViewWidget = CreateWidget<WingSoulList>(&Require("m_goScrollRect"));
  // The list starts empty, since m_dataCache is not filled until RefreshWhenDirty sets the real
  // count.
  m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &WingMainUISoulPage::OnGetItemByIndex});
}

void WingMainUISoulPage::RegisterEvent() {
  AddUIEvent(ISoulLogic_Event::OnSoulDataChange, &WingMainUISoulPage::MakeDirty);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange, &WingMainUISoulPage::MakeDirty);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &WingMainUISoulPage::MakeDirty);
}

// The cache has to be replaced before the count is set, because OnGetItemByIndex reads it for each
// row the list asks for. The final refresh reaches rows already on screen, whose level may have
// changed while the count did not.
void WingMainUISoulPage::RefreshWhenDirty() {
  m_dataCache = SoulCfgMgr::Instance().GetSoulBaseCfgs(kSoulWing);
  engine::ui::LoopListView* view = m_loopListViewWidget->LoopRectView();
  view->SetListItemCount(static_cast<int>(m_dataCache.size()), false);
  view->RefreshAllShownItem();
}

// Supplies one row to the list on demand. An index outside the cache gives null, as does a row
// that could not be created.
engine::Node* WingMainUISoulPage::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_dataCache.size()) return nullptr;
  WingMainUISoulPageItem* item = m_loopListViewWidget->CreateItem(*m_itemSoul);
  if (item == nullptr) return nullptr;
  const ResDef::SoulBaseConfig* soul = m_dataCache[static_cast<size_t>(index)];
  item->UpdateItem(index);
  // GetSoulData may have nothing for this soul; UpdateUI accepts null and falls back to level 1.
  item->UpdateUI(soul, SoulSys::Instance().GetDataMgr().GetSoulData(soul->SoulID));
  // The two ids travel with the row as event parameters, so the handler captures nothing.
  // std::any_cast needs the exact stored type: SoulID and ItemID must both be int32_t, or the
  // click would throw std::bad_any_cast.
  item->BindClickEvent(
      [](UILoopItemWidget& row) {
        SoulPageItem::OnClickSoul(std::any_cast<int32_t>(row.EventParam1()), std::any_cast<int32_t>(row.EventParam2()));
      },
      soul->SoulID, soul->ItemID);
  return item->gameObject();
}

// Called from OnClickTab after the page has been switched, and works on the rows that exist at
// that moment.
void WingMainUISoulPage::RefreshLayout() {
  for (WingMainUISoulPageItem* item : m_loopListViewWidget->GetItemList()) item->ForceBuildLayout();
}

// ---- WingMainUIFashionPage ----

void WingMainUIFashionPage::ScriptGenerator() { m_list.BindTryOn(*this, m_ownerUI); }

void WingMainUIFashionPage::RegisterEvent() {
  AddUIEvent(IFashionUI_Event::UpdateFashionData, &WingMainUIFashionPage::MakeDirty);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &WingMainUIFashionPage::MakeDirty);
}

// Skipped without a player, whose costume data the list is about; the page then keeps its last
// contents.
void WingMainUIFashionPage::RefreshWhenDirty() {
  if (CurPlayerData() != nullptr) m_list.Refresh(FashionType::WingFashionType);
}

// The window is handed over so that the list can deal with a costume still being tried on when the
// page goes away.
void WingMainUIFashionPage::OnHidden() {
  WingMainUIPageBase::OnHidden();
  m_list.OnPageHidden(m_ownerUI);
}

// ---- WingMainUIWakeUpPage ----

void WingMainUIWakeUpPage::ScriptGenerator() {
  m_block.Bind(*this);
  OnClick("m_btnPropIcon", &WingMainUIWakeUpPage::OnClickPropIconBtn);
  OnClick("m_btnWakeUp", &WingMainUIWakeUpPage::OnClickWakeUpBtn);
}

void WingMainUIWakeUpPage::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerCurrencyChange, &WingMainUIWakeUpPage::OnCurrencyChange);
  AddUIEvent(IWingUI_Event::OnWingDataChange, &WingMainUIWakeUpPage::MakeDirty);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &WingMainUIWakeUpPage::MakeDirty);
}

void WingMainUIWakeUpPage::OnCurrencyChange(ResDef::CurrencyType, uint32_t, uint32_t) { MakeDirty(); }

// Shows the current awakening row beside the next one, which is null at the top level, and then
// the chart page holding the current level. A level without a row leaves the page as it was.
void WingMainUIWakeUpPage::RefreshWhenDirty() {
  WingCfgMgr& cfg = WingCfgMgr::Instance();
  const uint32_t level = WingDataMgr::Instance().CurWingWakeUpLv();
  const ResDef::WingAwakeConfig* current = cfg.GetWingWakeUpCfg(level);
  if (current == nullptr) return;
  m_block.ShowRow(*current, cfg.GetWingWakeUpCfg(level + 1));
  RefreshRed();
  // The page pointer is null when no chart node has this level. The lambda picks the wing's
  // version of the node refresh, which keeps the shared block free of wing types.
  m_block.ShowChart(
      cfg.GetDisplayConfigsByWakeUpLevel(level),
      [](MatchNodeItem& node, const auto* row, const auto* nextRow) { node.RefreshNodeWithWing(row, nextRow); });
}

// Uses the same check as the tab's red point, so the button and the tab agree.
void WingMainUIWakeUpPage::RefreshRed() { m_block.ShowRed(WingDataMgr::Instance().CheckWakeUpPageRedPoint()); }

void WingMainUIWakeUpPage::OnClickWakeUpBtn() {
  const WingDataMgr& wing = WingDataMgr::Instance();
  const ResDef::WingAwakeConfig* current = wing.GetCurWingWakeUpCfg();
  // The row is dereferenced from here on, so CanAwaken has to return false for a null one.
  if (!m_block.CanAwaken(current)) return;
  // The wing level is tested last, after CanAwaken has passed. MinLevel comes from the current
  // row, the one that also holds the price.
  if (wing.CurWingLevel() >= current->MinLevel) {
    WingNetMgr::Instance().WingAwakeLevelUpReq();
  } else if (const auto* need = WingCfgMgr::Instance().GetWingLevelCfgByLv(current->MinLevel)) {
    // Names the required level as the player sees it, by stage and level name, since MinLevel
    // counts through all stages. If MinLevel has no row, no tip appears.
    UIManager::ShowTipMsg(static_cast<int32_t>(TextDefine::ID_TIPS_WING_LV_NOT_ENOUGH_TO_WAKEUP),
                          {std::to_string(need->Stage), need->LevelName});
  }
}

void WingMainUIWakeUpPage::OnHidden() {
  WingMainUIPageBase::OnHidden();
  // Ends a try-on so that the header returns to the worn skin when the player leaves this page.
  if (m_ownerUI != nullptr) m_ownerUI->TakeOffFashion();
}

// ---- WingMainUI ----

void WingMainUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_rectModelNode, "m_rectModelNode");
  Bind(m_goTopInfo, "m_goTopInfo");
  Bind(m_textName, "m_textName");
  Bind(m_textPower, "m_textPower");
  Bind(m_btnYuanFen, "m_btnYuanFen");
  Bind(m_btnTaoZhuang, "m_btnTaoZhuang");
  Bind(m_textTaoZhuang, "m_textTaoZhuang");
  Bind(m_tfRedNode, "m_tfRedNode");
  // Shared by the detail button and the fight value background, so both open the same attribute
  // window.
  auto detail = [] {
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowPropertyDetailUI(EquipPropertyDetailUIType::wing);
  };
  OnClick("m_btnDetail", detail);
  OnClick("m_imgPowerBg", detail);
  OnClick("m_btnQuality", [] {});
  OnClick("m_btnHelp", &WingMainUI::OnHelp);
  OnClick("m_btnClose", &WingMainUI::Close);
  OnClick("m_btnYuanFen", [] {
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowFashionYuanFenUI();
  });
  OnClick("m_btnTaoZhuang", &WingMainUI::OnClickTaoZhuang);
}

void WingMainUI::BindMemberProperty() {
  FitScreen();
  m_wingModelWidget = CreateWidgetByType<UIActorWidget>(&m_rectModelNode->GetTransform(), true);
  // Each tab needs a page under the same type: SwitchTab ignores a type without a page, as it
  // would TYPE_SKILL, which gets neither here.
  AddTab("m_itemTabBase", TextDefine::ID_LABEL_WING_MAIN_TAB_INFO, Tab::TYPE_BASE_INFO);
  AddTab("m_itemTabSoul", TextDefine::ID_LABEL_WING_MAIN_TAB_HUAYU, Tab::TYPE_SOUL);
  AddTab("m_itemTabFashion", TextDefine::ID_LABEL_WING_MAIN_TAB_FASHION, Tab::TYPE_FASHION);
  AddTab("m_itemTabWakeUp", TextDefine::ID_LABEL_HORSE_UI_TAB_WAKEUP, Tab::TYPE_WAKE_UP);
  AddPage<WingMainUIBaseInfoPage>("m_itemBasePage", Tab::TYPE_BASE_INFO);
  AddPage<WingMainUISoulPage>("m_itemSoulPage", Tab::TYPE_SOUL);
  AddPage<WingMainUIFashionPage>("m_itemFashionPage", Tab::TYPE_FASHION);
  AddPage<WingMainUIWakeUpPage>("m_itemWakeUpPage", Tab::TYPE_WAKE_UP);
  if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(&m_goTopInfo->GetTransform(), true)) {
    bar->SetShowType(kCurrencyShowMask);
  }
}

void WingMainUI::FitScreen() { FitGrowthScreen(*m_rectContainer, *m_goNotchTop); }

void WingMainUI::AddTab(const char* path, TextDefine name, Tab type) {
  auto* tab = CreateWidget<SwitchTabItem>(&Require(path));
  tab->UpdateTabName(G::R(name), false);
  tab->CreateDefaultRedNote();
  // The type is stored as a Tab, and OnClickTab has to cast it back to exactly that type.
  tab->BindClickEvent([this](SwitchTabItem& item) { OnClickTab(item); }, type);
  m_tabDic[type] = tab;
}

// Defined in this .cpp, so it can be instantiated here only. Page must have InitOwner and convert
// to the pointer type of the page map.
template <class Page>
void WingMainUI::AddPage(const char* path, Tab type) {
  auto* page = CreateWidget<Page>(&Require(path), false);
  page->InitOwner(this);
  m_pageDic[type] = page;
}

void WingMainUI::RegisterEvent() {
  AddUIEvent(IWingUI_Event::OnWingDataChange, &WingMainUI::OnWingDataChange);
  // Soul and bag changes can alter what is affordable but not the wing's name, power or model, so
  // they refresh just the red points.
  AddUIEvent(ISoulLogic_Event::OnSoulDataChange, &WingMainUI::CheckRedPoint);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &WingMainUI::CheckRedPoint);
  AddUIEvent(IFashionUI_Event::UpdateFashionData, &WingMainUI::RefreshCommInfo);
  AddUIEvent(IFashionUI_Event::UpdateFashionYuanFenData, &WingMainUI::RefreshCommInfo);
  AddUIEvent(IFashionUI_Event::ShowFashionUIModel, &WingMainUI::ShowModelNode);
}

void WingMainUI::OnCreate() {
  AddRedPoint(*this, m_tfRedNode);
  RefreshCommInfo();
}

void WingMainUI::OnDestroy() {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowEquipPageModel(true);
}

void WingMainUI::OnWingDataChange() {
  RefreshCommInfo();
  // RefreshCommInfo checks the red points only when there is a player; this call covers the other
  // case too.
  CheckRedPoint();
}

void WingMainUI::RefreshCommInfo() {
  m_textPower->SetText(std::to_string(WingDataMgr::Instance().CurWingFight()));
  RefreshName();
  RefreshModel();
  if (const PlayerData* player = CurPlayerData()) {
    m_tfRedNode->SetActive(player->FashionData().BYuanFenShowRed());
    CheckRedPoint();
  }
}

// Every test comes before the first change, so a refused switch leaves the page, the tab highlight
// and the header buttons as they were.
void WingMainUI::SwitchTab(Tab tabType) {
  auto found = m_pageDic.find(tabType);
  if (tabType == m_curTabType || found == m_pageDic.end()) return;
  const int32_t func = found->second->GetFuncOpenType();
  // A page whose function type is 0 cannot be opened.
  if (func == 0 || !FuncOpenMgr::Instance().CheckFuncOpenUint(static_cast<uint32_t>(func), true)) return;
  // Shows the chosen page and hides the rest in one pass, so a page being left can end its try-on
  // in OnHidden.
  for (auto& [type, page] : m_pageDic) page->Show(type == tabType);
  m_btnYuanFen->SetActive(tabType == Tab::TYPE_FASHION && FuncOpenMgr::IsOpen(kFuncYuanFen));
  m_btnTaoZhuang->SetActive(tabType == Tab::TYPE_FASHION);
  for (auto& [type, tab] : m_tabDic) tab->SetState(type == tabType);
  m_curTabType = tabType;
}

void WingMainUI::OnClickTab(SwitchTabItem& tabItem) {
  const Tab type = std::any_cast<Tab>(tabItem.EventParam1());
  SwitchTab(type);
  // The soul rows are laid out again once their page is visible. This also runs when the tab was
  // already open or the switch was refused. The cast holds because BindMemberProperty registers a
  // WingMainUISoulPage under this type.
  if (type == Tab::TYPE_SOUL) static_cast<WingMainUISoulPage*>(m_pageDic[type])->RefreshLayout();
}

void WingMainUI::CheckRedPoint() {
  const WingDataMgr& wing = WingDataMgr::Instance();
  for (auto& [type, tab] : m_tabDic) tab->SetRedNote(wing.CheckPageRedPoint(type));
}

// A try-on takes precedence, with 0 meaning none. Only then is CurWingFashionId called, so a
// costume being tried on is not written to the player model as the worn one.
uint32_t WingMainUI::ShownSkin() const {
  return m_tryOnFashionId != 0 ? m_tryOnFashionId : WingDataMgr::Instance().CurWingFashionId();
}

// A skin without a costume row keeps the previous name on screen.
void WingMainUI::RefreshName() {
  if (const ResDef::FashionConfig* row = ItemConfigMgr::Instance().GetFashionConfig(ShownSkin())) {
    m_textName->SetText(row->Name);
  }
}

// Any model refresh also ends the set preview and puts its button back to the default label,
// because the model is drawn again with the single skin.
void WingMainUI::RefreshModel() {
  m_isShowTaoZhuang = false;
  m_textTaoZhuang->SetText(G::R(TextDefine::LabelId21180105));
  if (m_wingModelWidget != nullptr) m_wingModelWidget->UpdateMainPlayerModel(true, 0, 0, 0, 0, ShownSkin(), true);
}

void WingMainUI::ShowModelNode(bool isShow) {
  if (m_wingModelWidget != nullptr) m_wingModelWidget->SetActive(isShow);
  // Runs when hiding as well as when showing, so a set preview does not survive the model being
  // hidden.
  RefreshModel();
}

// The id is stored first because both refreshes read it through ShownSkin.
void WingMainUI::TryOnFashion(uint32_t fashionId) {
  m_tryOnFashionId = fashionId;
  RefreshName();
  RefreshModel();
}

void WingMainUI::TakeOffFashion() { TryOnFashion(0); }

void WingMainUI::OnClickTaoZhuang() {
  m_isShowTaoZhuang = !m_isShowTaoZhuang;
  // The label follows the toggle even when the skin belongs to no set; the model then stays with
  // the single skin.
  m_textTaoZhuang->SetText(G::R(m_isShowTaoZhuang ? TextDefine::LabelId21180104 : TextDefine::LabelId21180105));
  const uint32_t skin = ShownSkin();
  ItemConfigMgr& items = ItemConfigMgr::Instance();
  const ResDef::FashionShowConfig* set = items.GetFashionShowConfig(skin);
  if (m_wingModelWidget == nullptr) return;
  if (set != nullptr && m_isShowTaoZhuang && items.HasConnectionFashion(skin)) {
    const auto& list = set->ConnectionFashionList;
    // Entries 0 to 3 are read, so a set that passes HasConnectionFashion must list at least four
    // costumes. Their order matters: the fourth goes into the fifth argument, after a 0.
    m_wingModelWidget->UpdateMainPlayerModel(list[0], list[1], list[2], 0, list[3], 0, 0, true);
  } else {
    m_wingModelWidget->UpdateMainPlayerModel(true, 0, 0, 0, 0, skin, true);
  }
}

void WingMainUI::OnHelp() {
  // The awakening tab has its own rules text; the other pages share the general one.
  const TextDefine text = m_curTabType == Tab::TYPE_WAKE_UP ? TextDefine::ID_TIPS_WING_WAKEUP_RULE
                                                            : TextDefine::ID_LABEL_WING_MAIN_HELP_CONTENT;
  if (auto* battle = GameEvent::Get<IBattleUI>()) battle->ShowRuleUI(G::R(text));
}

// ---- WingUIController ----

void WingUIController::RegUIMessage() {
  AddEventListener(IWingUI_Event::ShowWingMainUI, this, &WingUIController::ShowWingMainUI);
}

void WingUIController::ShowWingMainUI(Tab tabType) {
  // The window arrives later through the callback, so tabType is captured by value: the handler
  // may have returned by then. A null window means there is nothing to initialise.
  UISys::Mgr().ShowWindowAsync<WingMainUI>([tabType](WingMainUI* window) {
    if (window != nullptr) window->Init(tabType);
  });
}

}  // namespace LumoGame
