/*
 * Builds the window and keeps the selected cell, the tab pages, the model and the red points in
 * step. OnCreate makes the page manager and the row and then selects the first cell; afterwards
 * row clicks, the arrow buttons and data events all go through OnClickItem. That method puts the
 * cell's data into the page manager's first shared value, refreshes or switches the page, and then
 * updates the model and the tab marks. Tab changes come back through OnTabEvent, and the refit
 * page sends the model to show by an event.
 */
#include "GameLogic/martial/shenji/ShenJiMainUI.h"

#include <any>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IShenJiUI.h"
#include "GameLogic/martial/shenji/ShenJiBasePage.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"
#include "GameLogic/martial/shenji/ShenJiItems.h"
#include "GameLogic/martial/shenji/ShenJiRefitPage.h"
#include "GameLogic/martial/shenji/ShenJiStagePage.h"
#include "GameLogic/martial/shenji/ShenJiUIHelpers.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr uint32_t kCurrencyShowMask = 24;
// With this many cells or more the row scrolls and has its arrows: four cells stay fixed without
// arrows, five scroll.
constexpr size_t kScrollFrom = 5;
constexpr auto kBaseTab = static_cast<int32_t>(ShenJiTabType::Base);
constexpr auto kStageTab = static_cast<int32_t>(ShenJiTabType::Stage);
constexpr auto kRefitTab = static_cast<int32_t>(ShenJiTabType::Refit);

}  // namespace

void ShenJiMainUI::ScriptGenerator() {
  Bind(m_tfLayout, "m_tfLayout");
  Bind(m_tfCurrency, "m_tfLayout/m_tfCurrency");
  Bind(m_tfShow, "m_tfLayout/m_tfShow");
  Bind(m_imgIcon, "m_tfLayout/m_tfShow/m_imgIcon");
  Bind(m_btnYuanFen, "m_tfLayout/TopLayout/m_btnYuanFen");
  Bind(m_tfRedNode, "m_tfLayout/TopLayout/m_btnYuanFen/m_tfRedNode");
  Bind(m_textPower, "m_tfLayout/TopLayout/FightNode/m_textPower");
  Bind(m_btnLeft, "m_tfLayout/UnitLayout/m_btnLeft");
  Bind(m_btnRight, "m_tfLayout/UnitLayout/m_btnRight");
  Bind(m_scrollView, "m_tfLayout/UnitLayout/m_scrollView");
  Bind(m_tfContent, "m_tfLayout/UnitLayout/m_scrollView/m_tfContent");
  Bind(m_itemShenJi, "m_tfLayout/m_goTemplates/m_itemShenJi");
  Bind(m_tfTab, "m_tfLayout/m_tfTab");
  Bind(m_itemTab, "m_tfLayout/m_goTemplates/m_itemTab");
  Bind(m_tfFuncPage, "m_tfLayout/m_tfFuncPage");
  OnClick("m_tfLayout/TopLayout/m_btnYuanFen", &ShenJiMainUI::OnClickYuanFenBtn);
  OnClick("m_tfLayout/TopLayout/FightNode/m_btnDetail", [] {});  // the detail button has nothing behind it
  OnClick("m_tfLayout/UnitLayout/m_btnLeft", &ShenJiMainUI::OnClickLeftBtn);
  OnClick("m_tfLayout/UnitLayout/m_btnRight", &ShenJiMainUI::OnClickRightBtn);
  OnClick("m_tfLayout/m_btnTips", &ShenJiMainUI::OnClickTipsBtn);
  OnClick("m_tfLayout/m_btnClose", &ShenJiMainUI::Close);
}

void ShenJiMainUI::RegisterEvent() {
  AddUIEvent(IShenJiUI_Event::UpdateShenJiData, &ShenJiMainUI::RefreshUI);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ShenJiMainUI::RefreshUI);
  AddUIEvent(IShenJiUI_Event::HandelSelectRefitItemShowModel, &ShenJiMainUI::HandelSelectRefitItemShowModel);
}

// The order counts: ScriptGenerator must have bound the nodes, and the model view, the fetters
// mark and the page manager have to exist before the first selection, because UpdateShenJiInfo
// passes the mark on and OnClickItem uses the other two.
void ShenJiMainUI::OnCreate() {
  SetFit(&engine::ui::RectTransform::Of(*m_tfLayout));
  m_imgIcon->SetActive(false);
  m_mainModel.Create(*this, *m_tfShow);
  m_yuanFenRed = ShenJiRedPoint(*this, *m_tfRedNode);
  m_itemTab->SetActive(false);
  m_itemShenJi->SetActive(false);
  InitSwitchPage();
  UpdateShenJiInfo();
  if (!m_shenJiItems.empty()) {
    m_index = 0;
    // With a locked first cell OnClickItem returns at once, so nothing is selected and
    // m_curShenJiItem stays null.
    OnClickItem(m_shenJiItems.front());
  }
  if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(&m_tfCurrency->GetTransform(), true))
    bar->SetShowType(kCurrencyShowMask);
  m_textPower->SetText(std::to_string(ShenJiDataMgr::Instance().TotalFightVal()));
  RefreshRedPoint();
  const bool scrolls = m_shenJiItems.size() >= kScrollFrom;
  m_scrollView->SetHorizontal(scrolls);
  m_btnLeft->SetActive(scrolls);
  m_btnRight->SetActive(scrolls);
}

void ShenJiMainUI::InitSwitchPage() {
  m_switchPage = std::make_unique<SwitchPageMgr>(&m_tfTab->GetTransform(), &m_tfFuncPage->GetTransform(), this);
  m_switchPage->BindChildPage<ShenJiBasePage>(kBaseTab, TextDefine::LabelId21180320);
  m_switchPage->BindChildPage<ShenJiStagePage>(kStageTab, TextDefine::LabelId21180321);
  m_switchPage->BindChildPage<ShenJiRefitPage>(kRefitTab, TextDefine::LabelId21180322);
  m_switchPage->CreatTabByPrefab<SwitchTabItem>(kBaseTab, m_itemTab, false);
  m_switchPage->AddSwitchAction([this](int32_t oldVal, int32_t newVal) { OnTabEvent(oldVal, newVal); });
}

// The cells take their new data first; selecting the current cell again then hands that data to
// the open page. With nothing selected the null pointer makes OnClickItem do nothing.
void ShenJiMainUI::RefreshUI() {
  m_textPower->SetText(std::to_string(ShenJiDataMgr::Instance().TotalFightVal()));
  UpdateShenJiInfo();
  OnClickItem(m_curShenJiItem);
}

void ShenJiMainUI::UpdateShenJiInfo() {
  const auto& all = ShenJiDataMgr::Instance().GetAllShenJiData();
  // Brings the row to one cell per entry, so cell i and all[i] belong together in the loop below.
  AdjustIconNum(m_shenJiItems, all.size(), &m_tfContent->GetTransform(), m_itemShenJi);
  for (size_t i = 0; i < m_shenJiItems.size(); ++i) {
    ShenJiItem* item = m_shenJiItems[i];
    item->SetIndex(static_cast<int32_t>(i));
    item->RefreshUI(all[i]);
    item->BindClickEvent([this](ShenJiItem& clicked) { OnClickItem(&clicked); });
  }
  ShowShenJiRedPoint(m_yuanFenRed, ShenJiDataMgr::Instance().CheckJiBanRedPoint());
}

// Each page stores its own tab id as the second shared value when it shows, so a new selection keeps the tab.
void ShenJiMainUI::OnClickItem(ShenJiItem* item) {
  // A locked cell changes nothing: the earlier selection, page and model stay.
  if (item == nullptr || item->IsLock()) return;
  m_curShenJiItem = item;
  m_index = item->Index();
  for (ShenJiItem* cell : m_shenJiItems) cell->SetSelectState(cell == item);
  // Set before the page refresh below, because the refit page reads its ShenJi from this value.
  m_switchPage->SetShareParam(0, item->Data());
  // The pointer form of any_cast gives null while no page has stored an int32_t here, and then
  // neither branch runs.
  if (const auto* tab = std::any_cast<int32_t>(&m_switchPage->ShareData2())) {
    if (*tab == m_curTabType) {
      m_switchPage->RefreshCurrentChildPage();
    } else {
      m_curTabType = *tab;
      m_switchPage->SwichPage(*tab);
    }
  }
  UpdateModel();
  RefreshRedPoint();
}

// A locked neighbour stops the step; it is not skipped.
void ShenJiMainUI::OnClickLeftBtn() {
  // The bound is tested first, so index -1 is never read.
  if (m_index < 1 || m_shenJiItems[static_cast<size_t>(m_index - 1)]->IsLock()) return;
  --m_index;
  OnClickItem(m_shenJiItems[static_cast<size_t>(m_index)]);
}

void ShenJiMainUI::OnClickRightBtn() {
  // As a signed number, count - 1 is -1 for an empty row and the test stops there; an unsigned
  // size would wrap round to a huge value. With six cells, index 5 is the last and 5 >= 5 stops
  // the step.
  const auto count = static_cast<int32_t>(m_shenJiItems.size());
  if (m_index >= count - 1 || m_shenJiItems[static_cast<size_t>(m_index + 1)]->IsLock()) return;
  ++m_index;
  OnClickItem(m_shenJiItems[static_cast<size_t>(m_index)]);
}

void ShenJiMainUI::RefreshRedPoint() {
  if (m_curShenJiItem == nullptr) return;
  const ShenJiDataMgr& mgr = ShenJiDataMgr::Instance();
  const uint32_t id = m_curShenJiItem->ShenJiId();
  m_switchPage->SetTabRedNode(kBaseTab, mgr.CheckCurShenJiCanStrongUp(id));
  m_switchPage->SetTabRedNode(kStageTab, mgr.CheckCurShenJiCanStageUp(id));
  // Takes no ShenJi id, unlike the two checks above, so this mark is not asked for the selected
  // ShenJi.
  m_switchPage->SetTabRedNode(kRefitTab, mgr.CheckWhichRefitHaveRedPoint());
}

// The refit page picks the model itself. The fetters button belongs to the level tab, on which the window
// opens with it shown: it hides on the other tabs and shows again on coming back.
void ShenJiMainUI::OnTabEvent(int32_t, int32_t newVal) {
  m_curTabType = newVal;
  if (newVal != kRefitTab) UpdateModel();
  m_btnYuanFen->SetActive(newVal == kBaseTab);
}

void ShenJiMainUI::UpdateModel() {
  // Without a selection or its data the model on show is left as it is.
  if (m_curShenJiItem == nullptr || m_curShenJiItem->Data() == nullptr) return;
  m_mainModel.Show(m_curShenJiItem->Data()->ModelID());
}

void ShenJiMainUI::HandelSelectRefitItemShowModel(uint32_t modelId) { m_mainModel.Show(modelId); }

void ShenJiMainUI::OnClickYuanFenBtn() {
  if (auto* ui = GameEvent::Get<IShenJiUI>()) ui->ShowShenJiJiBanUI();
}

void ShenJiMainUI::OnClickTipsBtn() {
  if (auto* battle = GameEvent::Get<IBattleUI>()) battle->ShowRuleUI(G::R(TextDefine::ID_LABEL_HELP_SHENJI_CONTENT));
}

}  // namespace LumoGame
