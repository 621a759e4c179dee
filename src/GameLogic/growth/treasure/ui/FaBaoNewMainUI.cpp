/*
 * Builds the treasure window around a SwitchPageMgr that holds five pages by number, and opens the
 * related windows in answer to events. The page numbers 0 to 4 tie several places together: the
 * pages bound in OnCreate, the red dots set in CheckRedNode, the sprite table and the
 * FaBaoNewMainTab values that ShowPage casts. Red dots are recomputed from FaBaoNewDataMgr in one
 * go on each registered event and on each page switch. FaBaoNewUIController stands apart from the
 * window and turns each IFaBaoNewUI event it listens to into an asynchronous window request. The
 * row widget for the first page's list is implemented here too.
 */
#include "GameLogic/growth/treasure/ui/FaBaoNewMainUI.h"

#include <array>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IFaBaoNewUI.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewActiveUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewBattlePageUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewDevelopUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewGongMingSelectUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewItem.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewMainPageUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewSuiPianPageUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewSuitPageUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewXunBaoPageUI.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr uint32_t kCurrencyShowMask = 24;  // gold and diamond
// Indexed by the child id handed to SetTabImage, so the order has to follow the page numbers; a
// sixth page would need a sixth entry to get an image.
constexpr std::array<const char*, 5> kTabSprites{"fb_board_icon_wdfb", "fb_board_icon_xb", "fb_board_icon_sp",
                                                 "fb_board_icon_tz", "fb_board_icon_sz"};

}  // namespace

// ---- FaBaoNewTabItem ----

void FaBaoNewTabItem::BindMemberProperty() {
  SwitchTabItem::BindMemberProperty();
  // Both images are optional, which is why SetTabImage tests each one before use.
  BindOptional(m_selectImg, "SelectNode/SelectImg");
  BindOptional(m_noSelectBg, "NoSelectNode/NoSelectImg");
}

void FaBaoNewTabItem::SetTabImage(int32_t initChildId) {
  // An id outside the table, such as 5 or -1, leaves the tab's images as they are.
  if (initChildId < 0 || initChildId >= static_cast<int32_t>(kTabSprites.size())) return;
  const std::string sprite = kTabSprites[static_cast<size_t>(initChildId)];
  if (m_selectImg != nullptr) UICommonCfg::SetSprite(*m_selectImg, sprite);
  if (m_noSelectBg != nullptr) UICommonCfg::SetSprite(*m_noSelectBg, sprite);
}

// ---- FaBaoNewMainPageUIGroup ----

void FaBaoNewMainPageUIGroup::BindMemberProperty() {
  engine::Node& root = Require("ItemRoot");
  for (size_t i = 0; i < root.GetTransform().ChildCount(); ++i) {
    engine::Node& child = root.GetTransform().GetChild(i)->GetNode();
    // A child that yields no cell is skipped, so indexes count cells and not children: if the
    // second of three children fails, Count is 2 and index 1 is the third child.
    if (auto* cell = CreateWidget<FaBaoGePageUIItem>(&child)) m_itemList.push_back(cell);
  }
}

FaBaoGePageUIItem* FaBaoNewMainPageUIGroup::GetItem(int32_t index) const {
  // Out of range gives null, which ShowOrHideItem takes as nothing to do; callers that use the
  // result directly have to stay below Count.
  return index < 0 || index >= Count() ? nullptr : m_itemList[static_cast<size_t>(index)];
}

void FaBaoNewMainPageUIGroup::ShowOrHideItem(int32_t index, bool isShow) {
  if (FaBaoGePageUIItem* cell = GetItem(index)) cell->gameObject()->SetActive(isShow);
}

// ---- FaBaoNewMainUI ----

void FaBaoNewMainUI::ScriptGenerator() {
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_tfCenterContainer, "m_rectContainer/m_tfCenterContainer");
  Bind(m_tfTabNode, "m_rectContainer/TopShowPart/BottomContainer/m_tfTabNode");
  Bind(m_goTopInfo, "m_rectContainer/m_goTopInfo");
  OnClick("m_rectContainer/TopShowPart/TopContainer/m_btnClose", &FaBaoNewMainUI::Close);
}

void FaBaoNewMainUI::BindMemberProperty() { FitNotchBand(*m_goNotchTop, *m_rectContainer); }

void FaBaoNewMainUI::RegisterEvent() {
  // Treasure data, worn equipment and box purchases each trigger a full recount of the dots, as
  // CheckRedNode does not track which tab an event concerns.
  AddUIEvent(IFaBaoNewUI_Event::FaBaoDataChange, &FaBaoNewMainUI::CheckRedNode);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &FaBaoNewMainUI::CheckRedNode);
  AddUIEvent(IShopLogicEvent_Event::OnBuyBoxSrvDataChange, &FaBaoNewMainUI::CheckRedNode);
}

void FaBaoNewMainUI::OnCreate() {
  // The manager takes the tab and page containers bound in ScriptGenerator, so it can't be built
  // before that has run.
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfCenterContainer->GetTransform(), this);
  // Pages are bound before the tabs are created. The numbers must agree with FaBaoNewMainTab,
  // because ShowPage passes the enum value straight on as the page number.
  m_switchPageMgr->BindChildPage<FaBaoNewMainPageUI>(0, TextDefine::LabelId21180255);
  m_switchPageMgr->BindChildPage<FaBaoNewXunBaoPageUI>(1, TextDefine::LabelId21180256);
  m_switchPageMgr->BindChildPage<FaBaoNewSuiPianPageUI>(2, TextDefine::LabelId21180257);
  m_switchPageMgr->BindChildPage<FaBaoNewSuitPageUI>(3, TextDefine::LabelId21180258);
  m_switchPageMgr->BindChildPage<FaBaoNewBattlePageUI>(4, TextDefine::LabelId21180259);
  m_switchPageMgr->CreatTabByType<FaBaoNewTabItem>(0, true);
  // Tab images are set once the tab items exist.
  m_switchPageMgr->SetTabImag();
  m_switchPageMgr->AddSwitchAction([this](int32_t oldId, int32_t newId) { SwitchAction(oldId, newId); });
  // The switch action only covers later page changes, so the dots are filled once by hand here.
  CheckRedNode();
  // The currency bar is optional to the window: if the widget can't be created, the rest works
  // without it.
  if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(&m_goTopInfo->GetTransform(), true)) {
    bar->SetShowType(kCurrencyShowMask);
    bar->SetAlignment(engine::TextAnchor::UpperRight);
  }
}

void FaBaoNewMainUI::CheckRedNode() {
  // The manager is null until OnCreate builds it, so a call that comes earlier does nothing;
  // OnCreate makes up for it with its own call.
  if (!m_switchPageMgr) return;
  const FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  m_switchPageMgr->SetTabRedNode(0, data.IsMyFaBaoRedShow());
  // The draw tab has two reasons for a dot, and either is enough.
  m_switchPageMgr->SetTabRedNode(1, data.IsXunBaoRedShow() || data.IsXunBaoTenLotteryRedShow());
  m_switchPageMgr->SetTabRedNode(2, data.IsSuiPianRedShow());
  m_switchPageMgr->SetTabRedNode(3, data.IsSuitRedShow());
  m_switchPageMgr->SetTabRedNode(4, data.IsBattleRedShow());
}

// ---- FaBaoNewUIController ----

void FaBaoNewUIController::RegUIMessage() {
  // Handler parameters carry the event's arguments: the battle selection gets a slot, four others
  // a treasure id, and the remaining three nothing.
  AddEventListener(IFaBaoNewUI_Event::ShowFaBaoNewMainUI, this, &FaBaoNewUIController::ShowFaBaoNewMainUI);
  AddEventListener(IFaBaoNewUI_Event::ShowFaBaoNewBattleSelectUI, this,
                   &FaBaoNewUIController::ShowFaBaoNewBattleSelectUI);
  AddEventListener(IFaBaoNewUI_Event::ShowFaBaoNewActiveUI, this, &FaBaoNewUIController::ShowFaBaoNewActiveUI);
  AddEventListener(IFaBaoNewUI_Event::ShowFaBaoNewDevelopUI, this, &FaBaoNewUIController::ShowFaBaoNewDevelopUI);
  AddEventListener(IFaBaoNewUI_Event::ShowFaBaoNewSuitTipsUI, this, &FaBaoNewUIController::ShowFaBaoNewSuitTipsUI);
  AddEventListener(IFaBaoNewUI_Event::ShowFaBaoNewLotteryExplainUI, this,
                   &FaBaoNewUIController::ShowFaBaoNewLotteryExplainUI);
  AddEventListener(IFaBaoNewUI_Event::ShowFaBaoNewRecordUI, this, &FaBaoNewUIController::ShowFaBaoNewRecordUI);
  AddEventListener(IFaBaoNewUI_Event::ShowFaBaoNewGongMingSelectUI, this,
                   &FaBaoNewUIController::ShowFaBaoNewGongMingSelectUI);
}

void FaBaoNewUIController::ShowFaBaoNewMainUI() {
  // The callback is empty because this window needs no argument; it fills itself in OnCreate.
  UISys::Mgr().ShowWindowAsync<FaBaoNewMainUI>([](FaBaoNewMainUI*) {}, true);
}

void FaBaoNewUIController::ShowFaBaoNewBattleSelectUI(uint8_t slot) {
  // The window arrives later through the callback, after this method may have returned, so slot is
  // captured by value. Init is skipped if no window came back. The openers that take a treasure id
  // follow the same pattern.
  UISys::Mgr().ShowWindowAsync<FaBaoNewBattleSelectUI>([slot](FaBaoNewBattleSelectUI* window) {
    if (window != nullptr) window->Init(slot);
  });
}

void FaBaoNewUIController::ShowFaBaoNewActiveUI(uint32_t faBaoId) {
  UISys::Mgr().ShowWindowAsync<FaBaoNewActiveUI>([faBaoId](FaBaoNewActiveUI* window) {
    if (window != nullptr) window->Init(faBaoId);
  });
}

void FaBaoNewUIController::ShowFaBaoNewDevelopUI(uint32_t faBaoId) {
  UISys::Mgr().ShowWindowAsync<FaBaoNewDevelopUI>([faBaoId](FaBaoNewDevelopUI* window) {
    if (window != nullptr) window->Init(faBaoId);
  });
}

void FaBaoNewUIController::ShowFaBaoNewSuitTipsUI(uint32_t faBaoId) {
  UISys::Mgr().ShowWindowAsync<FaBaoNewSuitTipsUI>([faBaoId](FaBaoNewSuitTipsUI* window) {
    if (window != nullptr) window->Init(faBaoId);
  });
}

// No callback is needed here or for the record window, as neither is given an id to start from.
void FaBaoNewUIController::ShowFaBaoNewLotteryExplainUI() { UISys::Mgr().ShowWindowAsync<FaBaoNewLotteryExplainUI>(); }

void FaBaoNewUIController::ShowFaBaoNewRecordUI() { UISys::Mgr().ShowWindowAsync<FaBaoNewRecordUI>(); }

// The id reaches the window only through Init, so until the callback has run the window doesn't
// know which treasure it was opened for.
void FaBaoNewUIController::ShowFaBaoNewGongMingSelectUI(uint32_t faBaoId) {
  UISys::Mgr().ShowWindowAsync<FaBaoNewGongMingSelectUI>([faBaoId](FaBaoNewGongMingSelectUI* window) {
    if (window != nullptr) window->Init(faBaoId);
  });
}

}  // namespace LumoGame
