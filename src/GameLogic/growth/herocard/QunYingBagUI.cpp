/*
 * Builds the card bag from one page type bound to six tabs, with a toggle that hides cards not
 * held. The toggle's value goes to the pages as a shared parameter, which HeldOnly reads. Showing
 * a page, or the update event, sorts and refills the list; a toggle change only switches items on
 * and off. Filling first sets each item's visibility by the held filter, and the tab filter then
 * hides other qualities, so that order matters.
 */
#include "GameLogic/growth/herocard/QunYingBagUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IQunYingLuUI.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/herocard/CardItem.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

struct BagTab {
  int32_t tab;
  TextDefine label;
  const char* sprite;
  uint8_t r, g, b;
};

// Bound in this order; tab 0 shows every quality.
const BagTab kBagTabs[] = {
    {0, TextDefine::ID_LABEL_XIALV_TAB_ALL, "kp_icon_quanbu", 255, 255, 255},
    {6, TextDefine::ID_LABEL_COMM_COLOR_CN_NAME_HONG, "kp_icon_yanse", 204, 70, 70},
    {5, TextDefine::ID_LABEL_COMM_COLOR_CN_NAME_CHENG, "kp_icon_yanse", 206, 149, 50},
    {4, TextDefine::ID_LABEL_COMM_COLOR_CN_NAME_ZI, "kp_icon_yanse", 135, 93, 197},
    {3, TextDefine::ID_LABEL_COMM_COLOR_CN_NAME_LAN, "kp_icon_yanse", 77, 111, 177},
    {2, TextDefine::ID_LABEL_COMM_COLOR_CN_NAME_LV, "kp_icon_yanse", 77, 159, 103},
};

}  // namespace

void QunYingBagTabItem::SetTabImage(int32_t tabId) {
  for (const BagTab& tab : kBagTabs) {
    if (tab.tab != tabId) continue;
    if (auto* image = Require("TabImg").GetComponent<engine::ui::Image>()) {
      UISpriteHelper::Instance().SetSprite(*image, tab.sprite);
      // Bytes become fractions of one: 204 gives 204 / 255 = 0.8.
      image->SetColor(engine::Color{tab.r / 255.0f, tab.g / 255.0f, tab.b / 255.0f, 1.0f});
    }
  }
}

// ---- QunYingBagItem ----

void QunYingBagItem::ScriptGenerator() {
  OnClick(gameObject()->GetOrAddComponent<engine::ui::Button>(), {this, &QunYingBagItem::ClickCard});
}

void QunYingBagItem::SetCard(CardEntry* card, bool heldOnly) {
  m_carddata = card;
  if (m_CardItem == nullptr) m_CardItem = CreateWidgetByType<CardItem>(&gameObject()->GetTransform(), true);
  if (m_CardItem != nullptr) m_CardItem->SetValue(card);
  // Passing the card's own quality gets past SetActive's quality test, so heldOnly alone decides
  // here.
  if (card != nullptr) SetActive(static_cast<int32_t>(card->Config().Quality), heldOnly);
}

// Quality 0 matches every card. A card of another quality is left as it is, so items the tab
// filter hid stay hidden when the toggle changes.
void QunYingBagItem::SetActive(int32_t quality, bool heldOnly) {
  if (m_carddata == nullptr) return;
  if (quality != 0 && quality != static_cast<int32_t>(m_carddata->Config().Quality)) return;
  gameObject()->SetActive(heldOnly ? m_carddata->isHave() : true);
}

// Must follow SetCard: for a matching card whose held state differs from heldOnly it returns early
// and keeps what SetCard chose. With heldOnly on, a card not held thus stays hidden; with it off,
// a held card stays shown. A card of another quality is hidden.
void QunYingBagItem::SetColorQualityActive(int32_t quality, bool heldOnly) {
  if (m_carddata == nullptr) return;
  const bool same = quality == static_cast<int32_t>(m_carddata->Config().Quality);
  if (same && m_carddata->isHave() != heldOnly) return;
  gameObject()->SetActive(same);
}

void QunYingBagItem::ClickCard() {
  if (m_carddata == nullptr) return;
  if (auto* ui = GameEvent::Get<IQunYingLuUI>()) ui->ShowCardInfoTipUI(m_carddata->CardId(), true);
}

// ---- QunYingBagUIPage ----

void QunYingBagUIPage::ScriptGenerator() {
  Bind(m_tfContent, "m_tfContent");
  Bind(m_goBagItem, "m_goBagItem");
  m_goBagItem->SetActive(false);
}

void QunYingBagUIPage::RegisterEvent() {
  AddUIEvent(IQunYingLuUI_Event::UpdateQunYingBagUI, &QunYingBagUIPage::Refresh);
}

bool QunYingBagUIPage::HeldOnly() const {
  const std::any* flag = ShareData1();
  // A missing or empty value counts as off; a stored type other than bool would make any_cast
  // throw.
  return flag != nullptr && flag->has_value() && std::any_cast<bool>(*flag);
}

void QunYingBagUIPage::OnPageShowed(int32_t, int32_t newTab) {
  type = newTab;
  Refresh();
}

void QunYingBagUIPage::Refresh() {
  auto& cards = QunYingDataMgr::Instance().CardList();
  // Sorts QunYingDataMgr's own list in place, so its other readers see the new order; cards that
  // compare equal keep their order.
  std::stable_sort(cards.begin(), cards.end(), [](const auto* a, const auto* b) { return a->CompareTo(*b) < 0; });
  const bool held = HeldOnly();
  FillList(m_QunYingBagItems, cards.size(), &m_tfContent->GetTransform(), m_goBagItem,
           [&](QunYingBagItem& item, size_t i) { item.SetCard(cards[i], held); });
  // Tab 0 needs no quality filter, and SetCard has already applied the held one.
  if (type == 0) return;
  for (QunYingBagItem* item : m_QunYingBagItems) item->SetColorQualityActive(type, held);
}

void QunYingBagUIPage::RefreshCurrentChildPage() {
  const bool held = HeldOnly();
  for (QunYingBagItem* item : m_QunYingBagItems) item->SetActive(type, held);
}

// ---- QunYingBagUI ----

QunYingBagUI::QunYingBagUI() = default;
QunYingBagUI::~QunYingBagUI() = default;

void QunYingBagUI::ScriptGenerator() {
  Bind(m_tfBagTabNode, "m_tfBagTabNode");
  Bind(m_toggleHadCard, "m_toggleHadCard");
  Bind(m_tfChildPage, "m_tfChildPage");
}

void QunYingBagUI::BindMemberProperty() {
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfBagTabNode->GetTransform(), &m_tfChildPage->GetTransform(), this);
  for (const BagTab& tab : kBagTabs) m_switchPageMgr->BindChildPage<QunYingBagUIPage>(tab.tab, tab.label);
  // Set before the tabs are created, so a page finds the flag when it is first shown.
  m_switchPageMgr->SetShareParam(0, m_toggleHadCard->IsOn());
  m_switchPageMgr->CreatTabByType<QunYingBagTabItem>(0, false);
  m_switchPageMgr->SetTabImag();
  // Added once m_switchPageMgr exists, since the handler uses it unchecked.
  m_toggleHadCard->OnValueChanged().AddListener(Cb(&QunYingBagUI::OnToggleHadCardChange));
}

void QunYingBagUI::OnToggleHadCardChange(bool on) {
  m_switchPageMgr->SetShareParam(0, on);
  m_switchPageMgr->RefreshCurrentChildPage();
}

}  // namespace LumoGame
