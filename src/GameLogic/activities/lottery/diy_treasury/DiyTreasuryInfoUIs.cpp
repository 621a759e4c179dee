/*
 * Fills the rules, record and drawn-items windows from TimeLuckDataMgr. Each window binds its
 * nodes in ScriptGenerator, then sizes a list of row widgets from a template node and has each row
 * write its own texts. The rules and record windows do this in OnCreate, while the drawn-items
 * window waits for a caller to pass the items to RefreshUI. The data is read at that moment and
 * not observed afterwards. Only the drawn-items window sends a request, for another draw.
 */
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasuryInfoUIs.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasuryAwardText.h"
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckDataMgr.h"
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckNetMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

TimeLuckDataMgr& InfoData() { return TimeLuckDataMgr::Instance(); }

// Tab numbers start at 1 and must match the position in the tabs array plus one, because SelectTab
// compares them that way.
constexpr int32_t kTabIntroduce = 1;
constexpr int32_t kTabChance = 2;

}  // namespace

// ---- Rows ----

void DiyTreasuryRowItem::ScriptGenerator() {
  Bind(m_imgBg, "m_imgBg");
  Bind(m_textName, "m_textName");
  Bind(m_textValue, "m_textValue");
}

// Odd rows show the background and even rows hide it: row 0 is plain, row 1 striped, row 2 plain.
void DiyTreasuryRowItem::SetStripe(size_t index) { m_imgBg->SetActive(index % 2 == 1); }
void DiyTreasuryRowItem::SetValue(const std::string& value) { m_textValue->SetText(value); }
void DiyTreasuryRowItem::SetName(const std::string& name) { m_textName->SetText(name); }
std::string DiyTreasuryRowItem::Name() const { return m_textName->GetText(); }
std::string DiyTreasuryRowItem::Value() const { return m_textValue->GetText(); }
bool DiyTreasuryRowItem::Striped() const { return m_imgBg->ActiveSelf(); }

// The odds of the grid, and the item only for a choice that the server holds.
void DiyTreasuryRuleItem::RefreshUI(uint32_t gridId, uint32_t bootyId, size_t index) {
  m_gridId = gridId;
  SetStripe(index);
  const auto* grid = InfoData().GridById(gridId);
  // A grid that is not configured gets an empty rate, which also clears any text the template
  // carried.
  SetValue(grid == nullptr ? std::string() : grid->ShowRate);
  const auto* award = InfoData().GetBootyConfigAward(bootyId);
  // The stripe and the rate are already written here, so a row without a known award still shows
  // its odds and only its name is left alone.
  if (award == nullptr || award->AwardItem.empty()) return;
  const auto& item = award->AwardItem.front();
  if (const auto label = DiyAwardLabelOf(item)) {
    SetName(G::R(TextDefine::ID_LABEL_TIME_LUCK_TXT9, label->name, item.AwardItemCnt));
  }
}

void DiyTreasuryRecordItem::RefreshUI(const net::CSGlobalTimeLuckActDataEntry& entry, size_t index) {
  // This test comes before any write, so an entry without items leaves the stripe and both texts
  // of the row untouched.
  if (entry.AwardList.AwardItem.empty()) return;
  SetStripe(index);
  SetName(entry.Name);
  // The value column holds the first item's name; further items of the entry are not listed.
  if (const auto label = DiyAwardLabelOf(entry.AwardList.AwardItem.front())) SetValue(label->name);
}

// ---- DiyTreasuryRuleUI ----

void DiyTreasuryRuleUI::ScriptGenerator() {
  Bind(m_scrollChance, "m_scrollChance");
  Bind(m_tfContentChance, "m_scrollChance/Viewport/m_tfContentChance");
  Bind(m_itemProperty, "m_scrollChance/Viewport/m_tfContentChance/m_itemProperty");
  Bind(m_scrollInfroduce, "m_scrollInfroduce");
  Bind(m_textContentTip, "m_scrollInfroduce/Viewport/Content/m_textContentTip");
  Bind(m_tfTabNode, "m_tfTabNode");
  Bind(m_itemTab, "m_tfTabNode/m_itemTab");
  OnClick("ImageTitle/m_btnClose", &DiyTreasuryRuleUI::Close);
}

// The odds rows follow the order in which the grids got their first choice.
void DiyTreasuryRuleUI::OnCreate() {
  // The templates sit inside the very containers that the rows fill, so they are hidden here and
  // each row is switched on by itself below.
  m_itemProperty->SetActive(false);
  m_itemTab->SetActive(false);
  m_textContentTip->SetText(G::R(TextDefine::ID_LABEL_TIME_LUCK_TXT6));
  const std::pair<int32_t, TextDefine> tabs[] = {{kTabIntroduce, TextDefine::ID_LABEL_TIME_LUCK_TXT7},
                                                 {kTabChance, TextDefine::ID_LABEL_TIME_LUCK_TXT8}};
  AdjustIconNum(m_tabItems, std::size(tabs), &m_tfTabNode->GetTransform(), m_itemTab);
  // The tab index is copied into the handler because the loop variable is gone by the time a tab
  // is pressed.
  for (size_t i = 0; i < m_tabItems.size(); ++i) {
    const int32_t index = tabs[i].first;
    m_tabItems[i]->gameObject()->SetActive(true);
    m_tabItems[i]->UpdateTabName(G::R(tabs[i].second), true);
    m_tabItems[i]->BindClickEvent([this, index](SwitchTabItem&) { SelectTab(index); }, index);
  }
  const auto& choices = InfoData().dicSelectedAward();
  // One row is requested per choice, which keeps the running index of the loop below within
  // m_ruleItems.
  AdjustIconNum(m_ruleItems, choices.Size(), &m_tfContentChance->GetTransform(), m_itemProperty);
  size_t i = 0;
  for (const auto& [grid, booty] : choices) {
    m_ruleItems[i]->gameObject()->SetActive(true);
    m_ruleItems[i]->RefreshUI(grid, booty, i);
    ++i;
  }
  // This comes last because it sets the state of the tabs built above and leaves exactly one of
  // the two scroll areas visible.
  SelectTab(kTabIntroduce);
}

void DiyTreasuryRuleUI::SelectTab(int32_t index) {
  m_curIndex = index;
  // The vector counts from 0 and the tab numbers from 1: for index 2, the tab at position 1 is lit
  // and the one at position 0 is not.
  for (size_t i = 0; i < m_tabItems.size(); ++i) m_tabItems[i]->SetState(static_cast<int32_t>(i) + 1 == index);
  m_scrollInfroduce->SetActive(index == kTabIntroduce);
  m_scrollChance->SetActive(index == kTabChance);
}

// ---- DiyTreasuryRecordUI ----

void DiyTreasuryRecordUI::ScriptGenerator() {
  Bind(m_tfContentRecord, "m_scrollRecord/Viewport/m_tfContentRecord");
  Bind(m_itemProperty, "m_scrollRecord/Viewport/m_tfContentRecord/m_itemProperty");
  OnClick("ImageTitle/m_btnClose", &DiyTreasuryRecordUI::Close);
}

// Newest first: the last entry pushed heads the list. Later pushes are not followed.
void DiyTreasuryRecordUI::OnCreate() {
  m_itemProperty->SetActive(false);
  const auto& winners = InfoData().winnerAwardDataList();
  // Without winners no rows are made, and the hidden template leaves the list blank.
  if (winners.empty()) return;
  FillList(m_winnerItems, winners.size(), &m_tfContentRecord->GetTransform(), m_itemProperty,
           [&](DiyTreasuryRecordItem& row, size_t i) {
             row.gameObject()->SetActive(true);
             // With five winners, row 0 reads entry 4 and row 4 reads entry 0. The stripe follows
             // the row position, not the entry position, so the top row is plain whatever the
             // count.
             row.RefreshUI(winners[winners.size() - 1 - i], i);
           });
}

// ---- DiyTreasuryGetAwardUI ----

void DiyTreasuryGetAwardItem::ScriptGenerator() {
  m_reward = CreateWidget<RewardItemNew>(gameObject(), true);
  if (m_reward != nullptr && m_reward->DefaultButton() != nullptr) {
    // The button's existing listeners go first, so that a press does not run them in addition to
    // the handler added next.
    m_reward->DefaultButton()->OnClick().RemoveAllListeners();
    OnClick(*m_reward->DefaultButton(), {this, &DiyTreasuryGetAwardItem::OnClickItem});
  }
}

void DiyTreasuryGetAwardItem::RefreshUI(const net::CSBootyAwardItem& item) {
  // The item is copied because a later press needs its address, when the caller's list may no
  // longer exist. The copy is made even if the reward widget is absent.
  m_awardItem = item;
  if (m_reward == nullptr) return;
  m_reward->InitItem(&m_awardItem, false);
  m_reward->ActiveName(false);
}

void DiyTreasuryGetAwardItem::OnClickItem() { RewardItemEquip::ClickItemFunc(nullptr, &m_awardItem); }

void DiyTreasuryGetAwardUI::ScriptGenerator() {
  Bind(m_tfContent, "Layout/m_tfAwardtRoot/ScrollView/Viewport/m_tfContent");
  Bind(m_itemAward, "Layout/m_tfAwardtRoot/ScrollView/Viewport/m_tfContent/m_itemAward");
  Bind(m_textAgain, "Layout/BtnLayout/m_btnAgain/m_textAgain");
  Bind(m_imgIcon, "Layout/BtnLayout/m_btnAgain/TextLayout/m_imgIcon");
  Bind(m_textValue, "Layout/BtnLayout/m_btnAgain/TextLayout/m_textValue");
  // This window has no OnCreate of its own, so the template is hidden here, before RefreshUI can
  // build the list.
  m_itemAward->SetActive(false);
  OnClick("Layout/BtnLayout/m_btnAgain", &DiyTreasuryGetAwardUI::OnClickAgain);
  OnClick("Layout/BtnLayout/m_btnSure", &DiyTreasuryGetAwardUI::Close);
  OnClick("Layout/m_btnClose", &DiyTreasuryGetAwardUI::Close);
}

// The items are the last draw's: a draw again repeats that draw's count, which a draw paying several items per
// draw would overstate. A count that no draw kind has keeps the button's template look.
void DiyTreasuryGetAwardUI::RefreshUI(const std::vector<net::CSBootyAwardItem>& awardList) {
  // The count is kept at refresh time, so the button repeats the draw on display. If ten draws
  // paid twelve items, the count is still ten and not the twelve rows below.
  m_curCnt = InfoData().LastLotteryCnt();
  if (const auto* kind = InfoData().LotteryKindOf(m_curCnt)) {
    UISpriteHelper::Instance().SetSprite(*m_imgIcon, UICommonCfg::GetCurrencyIconName(kind->MoneyType));
    m_textValue->SetText(std::to_string(kind->MoneyCnt));
    m_textAgain->SetText(G::R(TextDefine::ID_LABEL_TIME_LUCK_TXT10, kind->LotteryCnt));
  }
  FillList(m_awardItems, awardList.size(), &m_tfContent->GetTransform(), m_itemAward,
           [&](DiyTreasuryGetAwardItem& item, size_t i) {
             item.gameObject()->SetActive(true);
             item.RefreshUI(awardList[i]);
           });
}

// Before any draw there is nothing to draw again.
void DiyTreasuryGetAwardUI::OnClickAgain() {
  // The window closes in either case and does not wait for the answer to the request.
  if (m_curCnt > 0) TimeLuckNetMgr::Instance().TimeLuckActLotteryReq(m_curCnt);
  Close();
}

}  // namespace LumoGame
