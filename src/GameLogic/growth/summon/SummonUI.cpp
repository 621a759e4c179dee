/*
 * Runs the summon window: the row of summons, the model view, the tabs with their pages, and the
 * controller that opens the window and its pop-ups on UI events. The selected id is the state they
 * share: choosing a summon stores it first, then redraws model, name, pages and red points from
 * it. BindMemberProperty builds the tabs and pages that SwitchTab later looks up, and OnCreate
 * fills the row before the paging that depends on its length. Server changes arrive as events from
 * SummonDataMgr and redraw the name and red points.
 */
#include "GameLogic/growth/summon/SummonUI.h"

#include <algorithm>
#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/ISummonUI.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/resources/StringUtility.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/summon/SummonAttrDetailUI.h"
#include "GameLogic/growth/summon/SummonCfgMgr.h"
#include "GameLogic/growth/summon/SummonFightUI.h"
#include "GameLogic/growth/summon/SummonUIBaseInfoPage.h"
#include "GameLogic/growth/summon/SummonUIWakeUpPage.h"

namespace LumoGame {

using ResDef::TextDefine;
using Tab = EnumSummonUITabType;

namespace {

// How many entries the row shows at once. Both the page count and the range behind each arrow's
// red mark are worked out from it, so it must agree with the layout.
constexpr int32_t kVisibleItems = 3;
constexpr uint32_t kCurrencyShowMask = 24;

}  // namespace

// ---- SummonItem ----

void SummonItem::ScriptGenerator() {
  Bind(m_imgQuality, "m_imgQuality");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_goSelect, "m_goSelect");
  Bind(m_itemRed, "m_itemRed");
}

// A null row hides the entry and leaves its former id in place.
void SummonItem::Init(const ResDef::SummonBaseConfig* row) {
  gameObject()->SetActive(row != nullptr);
  if (row == nullptr) return;
  m_id = row->SummonID;
  UICommonCfg::SetSprite(*m_imgIcon, row->Icon);
  UICommonCfg::SetSprite(*m_imgQuality, UICommonCfg::GetItemQualityImgName(static_cast<int32_t>(row->SummonQuality)));
}

void SummonItem::Refresh(uint32_t selectedId) { m_goSelect->SetActive(m_id == selectedId); }

void SummonItem::RefreshRedNode() { m_itemRed->SetActive(GetRedState()); }

// For an unowned summon only the activation check can be true, since the other four need an owned
// one; for an owned summon activation is always false. The entry thus covers all its pages at
// once, while a tab's mark covers one.
bool SummonItem::GetRedState() const {
  const SummonDataMgr& data = SummonDataMgr::Instance();
  const bool active = data.CheckSummonCanActive(m_id);
  const bool lvUp = data.CheckSummonCanLvUp(m_id);
  const bool fight = data.CheckSummonCanFight(m_id);
  const bool awake = data.CheckSummonsAwakeUpCanLvUp(m_id);
  const bool skill = data.CheckSummonsSkillsCanLvUp(m_id);
  return active || lvUp || fight || awake || skill;
}

// ---- SummonUI ----

void SummonUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_tfTopInfo, "m_tfTopInfo");
  Bind(m_textName, "m_textName");
  // Looks for the outline on the same node as the name text. It may stay null, which Name() allows
  // for.
  BindOptional(m_outlineName, "m_textName");
  Bind(m_textPower, "m_textPower");
  Bind(m_tfSuommonContent, "m_tfSuommonContent");
  Bind(m_itemSummonIcon, "m_itemSummonIcon");
  Bind(m_tfModel, "m_tfModel");
  Bind(m_rectModelNode, "m_rectModelNode");
  Bind(m_imgLeftRed, "m_imgLeftRed");
  Bind(m_imgRightRed, "m_imgRightRed");
  OnClick("m_btnHelp", &SummonUI::OnHelp);
  OnClick("m_btnDetail", &SummonUI::OnDetail);
  OnClick("m_btnClose", &SummonUI::Close);
  OnClick("m_btnSwitchLeft", &SummonUI::OnSwitchLeft);
  OnClick("m_btnSwitchRight", &SummonUI::OnSwitchRight);
  // The quality and bond buttons have nothing behind them yet.
  OnClick("m_btnQuality", [] {});
  OnClick("m_btnYuanFen", [] {});
}

// Tabs and pages are registered under the same enum values, which is how SwitchTab pairs them. The
// furnace has a page but no tab, so the window can be opened on it while no tab is marked.
void SummonUI::BindMemberProperty() {
  FitScreen();
  CreateModelWidget();
  BindTab("m_tabBaseInfo", TextDefine::ID_LABEL_WING_MAIN_TAB_INFO, Tab::TYPE_BASE_INFO);
  BindTab("m_tabWakeUp", TextDefine::ID_LABEL_HORSE_UI_TAB_WAKEUP, Tab::TYPE_WAKE_UP);
  BindTab("m_tabSoul", TextDefine::ID_LABEL_BIANSHEN_SKILL, Tab::TYPE_SKILL);
  AddPage<SummonUIBaseInfoPage>("m_goBaseInfoPage", Tab::TYPE_BASE_INFO)->RefreshLayout();
  AddPage<SummonUIWakeUpPage>("m_goWakeUpPage", Tab::TYPE_WAKE_UP);
  AddPage<SummonUISkillPage>("m_goSkillPage", Tab::TYPE_SKILL);
  AddPage<SummonUIFairyFurnacePage>("m_goFurnacePage", Tab::TYPE_FAIRT_FURNACE)->RefreshLayout();
  if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(&m_tfTopInfo->GetTransform(), true)) {
    bar->SetShowType(kCurrencyShowMask);
  }
  BindScrollbar();
}

// The summon row's bar follows the row and drives it; the arrows set it a page at a time.
void SummonUI::BindScrollbar() {
  m_scrollbar = &Require("m_scrollbar").GetOrAddComponent<engine::ui::Scrollbar>();
  m_scrollbar->SetHandleRect(&engine::ui::RectTransform::Of(Require("m_imgHandle")));
  // The row's scroll view may be absent; the bar then still reports its own changes, but is not
  // linked to a row.
  if (auto* row = Require("m_scrollSummonIcon").GetComponent<engine::ui::ScrollRect>()) {
    row->SetHorizontalScrollbar(m_scrollbar);
  }
  m_scrollbar->OnValueChanged().AddListener({this, &SummonUI::OnBarValueChanged});
}

void SummonUI::FitScreen() { FitNotchBand(*m_goNotchTop, *m_rectContainer); }

void SummonUI::BindTab(const char* path, TextDefine name, Tab type) {
  auto* tab = CreateWidget<SwitchTabItem>(&Require(path));
  tab->UpdateTabName(G::R(name), false);
  // The type travels as the tab's event parameter, and OnClickTab reads it back with the same enum
  // type.
  tab->BindClickEvent([this](SwitchTabItem& item) { OnClickTab(item); }, type);
  tab->CreateDefaultRedNote();
  m_tabDic[type] = tab;
}

// The owner is set before the page is stored, so a page found through Page() can already read the
// selected summon.
template <class Page>
Page* SummonUI::AddPage(const char* path, Tab type) {
  auto* page = CreateWidget<Page>(&Require(path), true);
  page->InitOwner(this);
  m_pageDic[type] = page;
  return page;
}

void SummonUI::RegisterEvent() {
  // An equipment change rebuilds everything, including the row and the model; the two summon
  // events take the lighter path of OnSummonChange.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &SummonUI::OnEquipChange);
  AddUIEvent(ISummonUI_Event::SummonDataChange, &SummonUI::OnSummonChange);
  AddUIEvent(ISummonUI_Event::UpdateSummonStoveData, &SummonUI::OnSummonChange);
}

// Order matters: RefreshCommInfo fills the row and picks the summon, CheckRedPoint needs both, and
// the page index and arrow marks need the entry count.
void SummonUI::OnCreate() {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowEquipPageModel(false);
  // This node is only the pattern handed to AdjustIconNum, so it is hidden itself.
  m_itemSummonIcon->SetActive(false);
  m_effectGo =
      UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &Require("m_tfRedNode").GetTransform());
  if (UIEffectHelper::IsAlive(m_effectGo)) AddUIEffect(m_effectGo);
  RefreshCommInfo();
  CheckRedPoint();
  InitPageIndex();
  // Called by hand so the arrows' red marks are right before the bar first moves.
  OnBarValueChanged(0);
}

// Undoes OnCreate: the effect is released and the equip page model is switched back on. The null
// test covers a window whose effect was not created.
void SummonUI::OnDestroy() {
  if (m_effectGo != nullptr) DestroyUIEffect(m_effectGo);
  m_effectGo = nullptr;
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowEquipPageModel(true);
}

void SummonUI::Init(Tab tabType) { SwitchTab(tabType); }

SummonUIPageBase* SummonUI::Page(Tab tabType) const {
  auto found = m_pageDic.find(tabType);
  return found == m_pageDic.end() ? nullptr : found->second;
}

// Does nothing for the current tab, for a type without a page, or while the page's function is
// still closed. A function type of 0 means no such condition. The refusals come before any change,
// so the old page, its tab and m_curTabType stay in step.
void SummonUI::SwitchTab(Tab tabType) {
  if (tabType == m_curTabType || Page(tabType) == nullptr) return;
  const int32_t func = Page(tabType)->GetFuncOpenType();
  if (func != 0 && !FuncOpenMgr::Instance().CheckFuncOpenUint(static_cast<uint32_t>(func), true)) return;
  for (auto& [type, page] : m_pageDic) page->Show(type == tabType);
  for (auto& [type, tab] : m_tabDic) tab->SetState(type == tabType);
  m_curTabType = tabType;
}

void SummonUI::OnClickTab(SwitchTabItem& tab) {
  // any_cast throws unless the parameter holds exactly this enum type, so BindTab must keep
  // passing it as Tab.
  const Tab type = std::any_cast<Tab>(tab.EventParam1());
  SwitchTab(type);
  if (type == Tab::TYPE_FAIRT_FURNACE) Page(type)->RefreshLayout();
  if (type == Tab::TYPE_WAKE_UP) {
    // The cast holds because AddPage stored a SummonUIWakeUpPage under this key.
    auto* wakeUp = static_cast<SummonUIWakeUpPage*>(Page(type));
    if (wakeUp->CurSelectType() > 0) wakeUp->RefreshModel();
  }
  if (type == Tab::TYPE_BASE_INFO) {
    Page(type)->RefreshLayout();
    // The wake-up page can put another model in the shared view, so returning here restores the
    // summon's own.
    RefreshModel(m_currSelectSummonId);
  }
}

// RefreshItem must come first because it supplies the count and the first id. An earlier selection
// is kept; the first summon is chosen only while the id is still 0. The pages are told last, when
// the selection is settled.
void SummonUI::RefreshCommInfo() {
  RefreshItem();
  if (m_itemCount > 0) {
    if (m_currSelectSummonId == 0) m_currSelectSummonId = m_firstSummonId;
    RefreshModel(m_currSelectSummonId);
    RefreshClickItem(m_currSelectSummonId);
  }
  Name();
  if (auto* ui = GameEvent::Get<ISummonUI>()) ui->RefreshAll();
}

void SummonUI::RefreshItem() {
  const auto rows = SummonCfgMgr::Instance().GetSummonBaseConfigList();
  AdjustIconNum(m_summonItems, rows.size(), &m_tfSuommonContent->GetTransform(), m_itemSummonIcon);
  for (size_t i = 0; i < rows.size(); ++i) {
    m_summonItems[i]->Init(rows[i]);
    m_summonItems[i]->BindClickEvent([this](SummonItem& item) { OnClickItem(item); }, rows[i]->SummonID);
  }
  m_itemCount = static_cast<int32_t>(m_summonItems.size());
  m_firstSummonId = rows.empty() ? 0 : rows.front()->SummonID;
}

// The id is stored before RefreshAll is raised, since pages read it from this window through
// SelectedId().
void SummonUI::OnClickItem(SummonItem& item) {
  m_currSelectSummonId = item.Id();
  RefreshModel(m_currSelectSummonId);
  RefreshClickItem(m_currSelectSummonId);
  Name();
  if (auto* ui = GameEvent::Get<ISummonUI>()) ui->RefreshAll();
  CheckRedPoint();
}

void SummonUI::RefreshClickItem(uint32_t id) {
  for (SummonItem* item : m_summonItems) item->Refresh(id);
}

// Uses the model of the worn awakening at its present level, and the base model when none is worn
// or its level is 0. A worn awakening without a config row gives 0, not the base model.
uint32_t SummonUI::ModelIdOf(uint32_t summonId) {
  SummonCfgMgr& cfg = SummonCfgMgr::Instance();
  const SummonInfo* info = SummonDataMgr::Instance().GetSummonInfoById(summonId);
  if (info != nullptr && info->AwakeType() != 0) {
    const uint32_t level = info->GetAwakeUpLevel(info->AwakeType());
    if (level != 0) {
      const ResDef::SummonAwakeConfig* awake = cfg.GetSummonAwakeConfig(summonId, info->AwakeType(), level);
      return awake == nullptr ? 0 : awake->ModelID;
    }
  }
  const ResDef::SummonBaseConfig* base = cfg.GetSummonBaseConfig(summonId);
  return base == nullptr ? 0 : base->ModelID;
}

void SummonUI::RefreshModel(uint32_t summonId) {
  m_modelId = ModelIdOf(summonId);
  ShowModel(summonId, m_modelId, true);
}

void SummonUI::ShowModel(uint32_t summonId, uint32_t modelId, bool showIdle) {
  if (m_summonModelWidget == nullptr) return;
  m_summonModelWidget->UpdateMonsterModel(modelId, showIdle, true);
  const ResDef::ModelConfig* row = ActorConfigs::GetModelConfig(modelId);
  // Without a model row the widget keeps its previous scale and position.
  if (row == nullptr) return;
  const ResDef::SummonBaseConfig* base = SummonCfgMgr::Instance().GetSummonBaseConfig(summonId);
  // The table's scale is relative: a UIScale of 1 becomes 200 in the view, 1.5 becomes 300.
  m_summonModelWidget->ChangeScale(row->UIScale * 200);
  m_summonModelWidget->ChangeLocalPos(engine::Vec3(0, base == nullptr ? 0.0f : base->OffsetPosY, 0));
}

// The model view sits on the model panel, whose drags turn the model about its upright axis.
void SummonUI::CreateModelWidget() {
  m_summonModelWidget = CreateWidgetByType<UIActorWidget>(&m_rectModelNode->GetTransform(), true);
  auto& trigger = m_tfModel->GetOrAddComponent<engine::ui::EventTrigger>();
  trigger.Add(engine::ui::EventType::Drag, {this, [this](engine::ui::PointerEventData& data) { TriggerOnDrag(data); }});
}

void SummonUI::TriggerOnDrag(engine::ui::PointerEventData& data) {
  engine::Transform* model = m_summonModelWidget != nullptr ? m_summonModelWidget->GoModelTrans() : nullptr;
  if (model == nullptr) return;
  // Putting the new turn on the left applies it about the parent's upright axis, so a tilted model
  // still turns level. The minus makes a drag to the right turn it by a negative angle.
  model->SetLocalRotation(engine::rotation::Euler(engine::Vec3(0, -data.delta.x, 0)) * model->LocalRotation());
}

void SummonUI::Name() {
  const ResDef::SummonBaseConfig* base = SummonCfgMgr::Instance().GetSummonBaseConfig(m_currSelectSummonId);
  if (base == nullptr) return;
  const SummonInfo* info = SummonDataMgr::Instance().GetSummonInfoById(m_currSelectSummonId);
  if (info != nullptr) {
    m_textPower->SetText(std::to_string(info->FightVal()));
    m_textName->SetText(StringUtility::JoinWords(base->Name, G::R("Lv.{0}", info->Level())));
  } else {
    // An unowned summon has no fight value from the server, so the first attribute value of its
    // level 1 row is shown instead, and the name goes without a level.
    const ResDef::SummonLevelConfig* first = SummonCfgMgr::Instance().GetSummonLevelConfig(m_currSelectSummonId, 1);
    m_textPower->SetText(first == nullptr ? std::string() : G::R("{0}", first->SummonAttrList[0].Value));
    m_textName->SetText(base->Name);
  }
  const auto quality = static_cast<int32_t>(base->SummonQuality);
  m_textName->SetColor(UICommonCfg::GetHasOutlineQualityColor(quality, true));
  if (m_outlineName != nullptr) m_outlineName->SetEffectColor(UICommonCfg::GetQualityOutLineColor(quality));
}

// Tabs answer for the selected summon and must be redone whenever the selection changes; each row
// entry answers for its own summon.
void SummonUI::CheckRedPoint() {
  const SummonDataMgr& data = SummonDataMgr::Instance();
  for (auto& [type, tab] : m_tabDic) tab->SetRedNote(data.CheckPageRedPoint(type, m_currSelectSummonId));
  for (SummonItem* item : m_summonItems) item->RefreshRedNode();
}

void SummonUI::InitPageIndex() {
  m_curPageIndex = 0;
  // Rounds up to whole pages and counts from 0: with 7 entries, (7 + 2) / 3 - 1 = 2, so pages run
  // from 0 to 2.
  m_maxPageIndex = (m_itemCount + kVisibleItems - 1) / kVisibleItems - 1;
}

void SummonUI::OnSwitchLeft() {
  m_curPageIndex = std::max(0, m_curPageIndex - 1);
  SetBarToPage();
}

void SummonUI::OnSwitchRight() {
  m_curPageIndex = std::min(m_maxPageIndex, m_curPageIndex + 1);
  SetBarToPage();
}

void SummonUI::SetBarToPage() {
  // Spreads the pages evenly over the bar: with a last index of 2, page 1 sets 0.5. A single page
  // would divide 0 by 0, hence the separate case.
  m_scrollbar->SetValue(m_maxPageIndex == 0 ? 0.0f
                                            : static_cast<float>(m_curPageIndex) / static_cast<float>(m_maxPageIndex));
}

// Turns the bar's position into the entries hidden on each side and marks an arrow when one of
// them has a red point. With 7 entries the step is 0.25: at 0.5 the first visible entry is number
// 2, so 0 and 1 count for the left and 5 and 6 for the right.
void SummonUI::OnBarValueChanged(float value) {
  // With three entries or fewer the step is infinite and every value counts as 0.
  const float step = 1.0f / static_cast<float>(m_itemCount - kVisibleItems);
  if (value < step / 2) value = 0;
  const float page = value / step;
  const auto count = static_cast<size_t>(m_itemCount);
  // Rounding down here and up on the right leaves out entries that are partly visible. At 0.6 the
  // page is 2.4, so the left covers 0 and 1 and the right only 6.
  m_imgLeftRed->SetActive(AnyRed(0, static_cast<size_t>(std::max(0.0f, std::floor(page)))));
  const auto right = static_cast<size_t>(std::max(0.0f, std::ceil(page))) + kVisibleItems;
  m_imgRightRed->SetActive(AnyRed(std::min(count, right), count));
}

// The range excludes its end and is cut to the row's length, so an empty or overlong range is
// harmless.
bool SummonUI::AnyRed(size_t from, size_t to) const {
  for (size_t i = from; i < to && i < m_summonItems.size(); ++i) {
    if (m_summonItems[i]->GetRedState()) return true;
  }
  return false;
}

void SummonUI::OnEquipChange() {
  RefreshCommInfo();
  CheckRedPoint();
}

// A push alters neither the base table nor the selection, so the row is not rebuilt.
void SummonUI::OnSummonChange() {
  Name();
  CheckRedPoint();
}

void SummonUI::OnHelp() {
  if (auto* battle = GameEvent::Get<IBattleUI>()) battle->ShowRuleUI(G::R(TextDefine::ID_LABEL_SUMMON__INTRODUCE));
}

void SummonUI::OnDetail() {
  const uint32_t id = m_currSelectSummonId;
  // The window opens asynchronously, so the id is copied now: a later selection does not alter
  // which summon it shows, and the callback does not depend on this window.
  UISys::Mgr().ShowWindowAsync<SummonAttrDetailUI>([id](SummonAttrDetailUI* window) {
    if (window != nullptr) window->RefreshCurSummonInfo(id);
  });
}

// ---- SummonUIController ----

void SummonUIController::RegUIMessage() {
  AddEventListener(ISummonUI_Event::ShowSummonUI, this, &SummonUIController::ShowSummonUI);
  AddEventListener(ISummonUI_Event::ShowSummonSkillUpLvUI, this, &SummonUIController::ShowSummonSkillUpLvUI);
  AddEventListener(ISummonUI_Event::ShowSummonFightUI, this, &SummonUIController::ShowSummonFightUI);
}

// The tab is copied into the callback because the window is ready only later; Init then goes
// through SwitchTab and its open check.
void SummonUIController::ShowSummonUI(Tab tabType) {
  UISys::Mgr().ShowWindowAsync<SummonUI>(
      [tabType](SummonUI* window) {
        if (window != nullptr) window->Init(tabType);
      },
      true);
}

void SummonUIController::ShowSummonSkillUpLvUI(uint32_t summonId, uint32_t skillType, uint32_t level) {
  UISys::Mgr().ShowWindowAsync<SummonSkillUpLvUI>([summonId, skillType, level](SummonSkillUpLvUI* window) {
    if (window != nullptr) window->Init(summonId, skillType, level);
  });
}

void SummonUIController::ShowSummonFightUI(uint32_t summonId) {
  UISys::Mgr().ShowWindowAsync<SummonFightUI>([summonId](SummonFightUI* window) {
    // Init only stores the id for the equip button; drawing the slots does not use it.
    if (window != nullptr) window->Init(summonId);
  });
}

// ---- SummonUIPageBase ----

void SummonUIPageBase::OnVisible() {
  UIWindowWidget::OnVisible();
  if (m_dirty) {
    RefreshWhenDirty();
    m_dirty = false;
  }
}

// A visible page redraws at once. A hidden one only sets the flag, so several changes in a row
// cost a single redraw when it is next shown.
void SummonUIPageBase::MakeDirty() {
  if (Visible()) {
    RefreshWhenDirty();
  } else {
    m_dirty = true;
  }
}

// Gives 0, the id for no selection, until InitOwner has set the window.
uint32_t SummonUIPageBase::SelectedId() const { return m_ownerUI == nullptr ? 0 : m_ownerUI->CurrSelectSummondId(); }

}  // namespace LumoGame
