/*
 * Runs a window of four tabs over pages that are built on demand. Every tab change, from a click,
 * from the jump event or from OnCreate, goes through ChooseTabTypeItems, which hides the existing
 * pages, shows or makes the wanted one, dresses the window from the kTabs table and repaints the
 * tabs. A one-second timer counts down the activity's time and passes it on to the task page. A
 * second timer belongs to the input mask. Both timers are stopped in OnDestroy.
 */
#include "GameLogic/activities/greatadventure/GreatAdventureUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureGiftPackPage.h"
#include "GameLogic/activities/greatadventure/GreatAdventurePage.h"
#include "GameLogic/activities/greatadventure/GreatAdventureShopPage.h"
#include "GameLogic/activities/greatadventure/GreatAdventureTaskPage.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IGreatAdventureUI.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/net/Task.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// What the window changes with the tab: title and background, whether the rules button shows, the
// two lines on the tab itself and where the tab sits.
struct TabRow {
  TextDefine title;
  const char* background;
  bool rules;
  TextDefine line1;
  TextDefine line2;
  engine::Vec2 position;
};

constexpr int32_t kTabCount = 4;
// The index is the numeric value of GreatAdventurePageEnum, so rows must stay in the enum's order.
// A new tab needs a row here, a higher kTabCount and a case in ShowPage.
const TabRow kTabs[kTabCount] = {
    {TextDefine::ID_LABEL_GREAT_ADVENTURE_TITLE_ADVENTURE,
     "kefvo_bg02",
     true,
     TextDefine::ID_LABEL_GREAT_ADVENTURE_TABLE_ADVENTURE_1,
     TextDefine::ID_LABEL_GREAT_ADVENTURE_TABLE_ADVENTURE_2,
     {-221, 24}},
    {TextDefine::ID_LABEL_GREAT_ADVENTURE_TITLE_SHOP,
     "kefvo_dh_bg_01",
     false,
     TextDefine::ID_LABEL_GREAT_ADVENTURE_TABLE_SHOP_1,
     TextDefine::ID_LABEL_GREAT_ADVENTURE_TABLE_SHOP_2,
     {-73.5f, 9.5f}},
    {TextDefine::ID_LABEL_GREAT_ADVENTURE_TITLE_TASK,
     "kefvo_dh_bg_01",
     false,
     TextDefine::ID_LABEL_GREAT_ADVENTURE_TABLE_TASK_1,
     TextDefine::ID_LABEL_GREAT_ADVENTURE_TABLE_TASK_2,
     {73.5f, 9.5f}},
    {TextDefine::ID_LABEL_GREAT_ADVENTURE_TITLE_GIFT,
     "kefvo_dh_bg_01",
     false,
     TextDefine::ID_LABEL_GREAT_ADVENTURE_TABLE_GIFT_1,
     TextDefine::ID_LABEL_GREAT_ADVENTURE_TABLE_GIFT_2,
     {221, 24}},
};

// Gives null for a value outside the table, for example 4 or -1, so a caller tests the pointer
// instead of the range.
const TabRow* RowOf(GreatAdventurePageEnum tab) {
  const auto index = static_cast<int32_t>(tab);
  return index >= 0 && index < kTabCount ? &kTabs[index] : nullptr;
}

std::string DayHourMin(int64_t seconds) {
  return TimeUtil::GetFormatTime(static_cast<double>(seconds), FormatTimeType::DayHourMinType, " : ");
}

}  // namespace

// ---- GreatAdventureTabItem ----

void GreatAdventureTabItem::ScriptGenerator() {
  Bind(m_imgBg, "m_imgBg");
  Bind(m_textTitle1, "m_title/m_textTitle1");
  Bind(m_textTitle2, "m_title/m_textTitle2");
  Bind(m_tfRedNode, "m_tfRedNode");
}

void GreatAdventureTabItem::RegisterEvent() {
  AddUIEvent(IGreatAdventureUI_Event::GreatAdventureRefreshRed, &GreatAdventureTabItem::RefreshRedNote);
}

void GreatAdventureTabItem::OnCreate() {
  // The effect is made once as a child of the red node, so RefreshRedNote switches it by switching
  // the parent.
  UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_tfRedNode->GetTransform());
}

void GreatAdventureTabItem::Init(GreatAdventurePageEnum tab) {
  // The type has to be stored first, because RefreshRedNote asks for the red state of m_tabType.
  m_tabType = tab;
  SetTapName(tab);
  RefreshRedNote();
}

void GreatAdventureTabItem::SetTapName(GreatAdventurePageEnum tab) {
  const TabRow* row = RowOf(tab);
  if (row == nullptr) return;
  m_textTitle1->SetText(G::R(row->line1));
  m_textTitle2->SetText(G::R(row->line2));
}

void GreatAdventureTabItem::RefreshRedNote() {
  // Without a game object there is no node to switch, so the refresh event is ignored.
  if (gameObject() == nullptr) return;
  m_tfRedNode->SetActive(GreatAdventureDataMgr::Instance().CountRed(m_tabType));
}

bool GreatAdventureTabItem::RedShown() const { return m_tfRedNode->ActiveSelf(); }

void GreatAdventureTabItem::OnClick(GreatAdventurePageEnum selected) {
  // RefreshTab calls this on all tabs with the same value, so each finds out for itself whether it
  // is the chosen one, and the former choice is reset in the same pass.
  const bool chosen = selected == m_tabType;
  const engine::Color colour = UICommonCfg::ParseColor(chosen ? "FFFFFF" : "B49E94");
  m_textTitle1->SetColor(colour);
  m_textTitle2->SetColor(colour);
  UISpriteHelper::Instance().SetSprite(*m_imgBg, chosen ? "kefvo_dh02" : "kefvo_dh03");
}

// ---- GreatAdventureUI ----

void GreatAdventureUI::ScriptGenerator() {
  Bind(m_imgbg, "m_imgbg");
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_tfPageRoot, "m_rectContainer/pageArea/m_tfPageRoot");
  Bind(m_textTitle, "m_rectContainer/topBar/m_textTitle");
  Bind(m_btnTips, "m_rectContainer/topBar/m_btnTips");
  Bind(m_textResidueTime, "m_rectContainer/m_textResidueTime");
  Bind(m_tfTableRoot, "m_rectContainer/m_tfTableRoot");
  Bind(m_itemTable, "m_rectContainer/m_tfTableRoot/m_itemTable");
  Bind(m_goTopInfo, "m_rectContainer/m_goTopInfo");
  Bind(m_tfmask, "m_tfmask");
  // This node is the template for the tabs made in ShowTabs, so it stays hidden.
  m_itemTable->SetActive(false);
  OnClick("m_rectContainer/topBar/m_btnTips", &GreatAdventureUI::OnClickTipsBtn);
  OnClick("m_rectContainer/topBar/m_btnClose", &GreatAdventureUI::Close);
}

void GreatAdventureUI::BindMemberProperty() {
  SetFit(&engine::ui::RectTransform::Of(*m_rectContainer), true, 0, false, 0);
  CreateMoney();
  StartTimer();
}

void GreatAdventureUI::CreateMoney() {
  if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(&m_goTopInfo->GetTransform(), true)) {
    bar->SetShowType(kCurrencyMask);
  }
}

void GreatAdventureUI::RegisterEvent() {
  AddUIEvent(IGreatAdventureUI_Event::RefreshJumpPage, &GreatAdventureUI::ChooseTabTypeItems);
  AddUIEvent(IGreatAdventureUI_Event::GreatAdvenetureMaskShow, &GreatAdventureUI::ShowMask);
}

void GreatAdventureUI::OnCreate() {
  // The tabs must exist before one is chosen, because RefreshTab walks m_tabItems and would
  // otherwise paint none as selected.
  ShowTabs();
  ChooseTabTypeItems(m_curTabType);
}

void GreatAdventureUI::OnDestroy() {
  StopTimer();
  KillTimer(m_maskTime);
}

void GreatAdventureUI::ShowTabs() {
  // Brings the list to kTabCount items first, as the loop below indexes it without a check.
  AdjustIconNum(m_tabItems, kTabCount, &m_tfTableRoot->GetTransform(), m_itemTable);
  for (int32_t t = 0; t < kTabCount; ++t) {
    GreatAdventureTabItem& item = *m_tabItems[static_cast<size_t>(t)];
    engine::ui::RectTransform::Of(*item.gameObject()).SetAnchoredPosition(kTabs[t].position);
    const auto tab = static_cast<GreatAdventurePageEnum>(t);
    // The tab is captured by value, so each handler keeps its own tab after the loop has moved on.
    item.BindClickEvent([this, tab](GreatAdventureTabItem&) {
      ChooseTabTypeItems(tab);
      if (AudioSys::HasInstance()) AudioSys::GameMgr().PlayUISoundEffect(SysSoundSwitchTab);
    });
    item.Init(tab);
  }
}

// Hiding comes before showing, otherwise the wanted page would be hidden again. A value outside
// kTabs leaves no page visible and keeps the old title and background, while the value is still
// stored and no tab is painted as chosen.
void GreatAdventureUI::ChooseTabTypeItems(GreatAdventurePageEnum tab) {
  ChooseCloseTab();
  if (const TabRow* row = RowOf(tab)) {
    ShowPage(tab);
    UISpriteHelper::Instance().SetSprite(*m_imgbg, row->background);
    m_btnTips->SetActive(row->rules);
    m_textTitle->SetText(G::R(row->title));
  }
  m_curTabType = tab;
  RefreshTab(tab);
}

// A page is made on the first visit of its tab and kept, hidden or shown, until the window closes.
void GreatAdventureUI::ShowPage(GreatAdventurePageEnum tab) {
  engine::Transform* root = &m_tfPageRoot->GetTransform();
  // Takes the member pointer by reference, so a newly made page is stored in the window, and its
  // type is read from that pointer. One lambda thus serves four unrelated page classes.
  auto show = [root, this](auto*& page) {
    using Page = std::remove_pointer_t<std::remove_reference_t<decltype(page)>>;
    if (page != nullptr) {
      page->ShowPage();
    } else {
      page = CreateWidgetByType<Page>(root, true);
    }
  };
  switch (tab) {
    case GreatAdventurePageEnum::GreatAdventurePage:
      show(greatAdventurePage);
      break;
    case GreatAdventurePageEnum::GreatAdventureShopPage:
      show(greatAdventureShopPage);
      break;
    case GreatAdventurePageEnum::GreatAdventureTaskPage:
      show(greatAdventureTaskPage);
      // The page has just been made or shown, so it gets the time at once instead of at the next
      // tick. The m_inited test keeps out a m_recoverTime that no running countdown stands behind.
      if (greatAdventureTaskPage != nullptr && m_inited) greatAdventureTaskPage->RefreshActTime(m_recoverTime);
      break;
    // The gift tab is the one left over, since the caller has already turned away values outside
    // the table.
    default:
      show(greatAdventureGiftPackPage);
      break;
  }
}

void GreatAdventureUI::RefreshTab(GreatAdventurePageEnum tab) {
  for (GreatAdventureTabItem* item : m_tabItems) item->OnClick(tab);
}

void GreatAdventureUI::ChooseCloseTab() {
  // A page whose tab was not visited yet is still null.
  if (greatAdventurePage != nullptr) greatAdventurePage->ConcealPage();
  if (greatAdventureShopPage != nullptr) greatAdventureShopPage->ConcealPage();
  if (greatAdventureTaskPage != nullptr) greatAdventureTaskPage->ConcealPage();
  if (greatAdventureGiftPackPage != nullptr) greatAdventureGiftPackPage->ConcealPage();
}

// The mask hides itself after ten seconds should nobody lower it.
void GreatAdventureUI::ShowMask(bool show) {
  // The old timer goes first, so raising the mask again starts a full ten seconds. Otherwise a
  // mask raised at second 0 and again at second 8 would be lowered at second 10 by the first
  // timer.
  KillTimer(m_maskTime);
  if (show) m_maskTime = AddTimer(kMaskSeconds, &GreatAdventureUI::HideMask);
  m_tfmask->SetActive(show);
}

bool GreatAdventureUI::MaskShown() const { return m_tfmask->ActiveSelf(); }

void GreatAdventureUI::StartTimer() {
  const net::CSActivityOpenEntry* entry =
      ActivityDataMgr::Instance().GetActivityEntry(GreatAdventureDataMgr::kActivityType);
  if (entry == nullptr) return;
  // An end time of 1000 at server time 940 gives 60 seconds. The server's clock is used, so the
  // device's own setting does not matter.
  m_recoverTime = static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
  if (m_inited) return;
  m_inited = true;
  ShowTime();
  if (!m_gameTimer) m_gameTimer = AddLoopTimer(1, &GreatAdventureUI::UpdateTime);
}

void GreatAdventureUI::ShowTime() {
  m_textResidueTime->SetText(G::R(TextDefine::ID_LABEL_FIVE_ELEM_LEFT_TIME, DayHourMin(m_recoverTime)));
  // Once made, the task page is kept up to date even while another tab is in front.
  if (greatAdventureTaskPage != nullptr) greatAdventureTaskPage->RefreshActTime(m_recoverTime);
}

void GreatAdventureUI::UpdateTime() {
  if (m_inited) {
    // Counts ticks from the start value. At zero the timer is stopped, and the window stays open.
    --m_recoverTime;
    if (m_recoverTime > 0) {
      ShowTime();
      return;
    }
  }
  StopTimer();
}

void GreatAdventureUI::StopTimer() {
  m_inited = false;
  KillTimer(m_gameTimer);
}

void GreatAdventureUI::OnClickTipsBtn() {
  // The rules window is reached through the level interface, and without a registered one the
  // click does nothing.
  if (auto* level = GameEvent::Get<ILevelUI>()) level->ShowGreatAdventureRuleUI();
}

}  // namespace LumoGame
