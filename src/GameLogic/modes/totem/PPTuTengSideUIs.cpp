/*
 * Fills and drives the totem mode's award, rule and purchase windows. The award window builds its
 * tabs in OnCreate, then fills both lists from PengPengTuTengDataMgr; RefreshUI only switches what
 * is visible, while RefreshAward and RefreshAwardOne rebuild the rows. Claims and purchases go out
 * through PengPengTuTengNetMgr without touching the manager's data here, and the award window
 * redraws when a refresh event arrives. The rule window keeps its tabs in a map by type, and the
 * purchase window shows the price of the next challenge and checks it again on the click.
 */
#include "GameLogic/modes/totem/PPTuTengSideUIs.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IPPTuTengUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/text/RichTextItem.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/modes/totem/PengPengTuTengDataMgr.h"
#include "GameLogic/modes/totem/PengPengTuTengNetMgr.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Tab numbers start at 1 while the tab list starts at 0: TabOf subtracts one and RefreshUI adds it
// back.
constexpr int32_t kTotemScoreTab = 1;
constexpr int32_t kTotemChapterTab = 2;

PengPengTuTengDataMgr& TotemSideData() { return PengPengTuTengDataMgr::Instance(); }

}  // namespace

// ---- Award rows ----

void PPTuTengAwardItemBase::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_tfAward, "m_tfAward");
  Bind(m_itemReward, "m_tfAward/m_itemReward");
  Bind(m_btnGet, "m_btnGet");
  Bind(m_textGet, "m_btnGet/m_textGet");
  // The icon is the template that ShowAwards passes to FillList, so it stays hidden itself.
  m_itemReward->SetActive(false);
  // The handler is a pointer to a virtual method, so a click on a score row reaches the override
  // in PPTuTengAwardItemOne.
  OnClick("m_btnGet", &PPTuTengAwardItemBase::OnClickGet);
}

void PPTuTengAwardItemBase::ShowAwards(const net::CSBootyAwardList& awards) {
  const auto& items = awards.AwardItem;
  FillList(m_rewards, items.size(), &m_tfAward->GetTransform(), m_itemReward, [&](RewardItemEx& icon, size_t i) {
    const BootyBaseShowData show = BootyHelper::GetBaseShowData(items[i]);
    icon.InitItem(&show, false);
    icon.SetDefalutCB(items[i].AwardItemID, items[i].AwardItemCnt);
  });
}

// The flag is kept beside the look of the button so that GetButtonGray can report it.
void PPTuTengAwardItemBase::SetButtonGray(bool gray) {
  m_gray = gray;
  UISpriteHelper::SetGray(*m_btnGet, gray);
}

// The caption depends only on whether the award was claimed, while the gray state also depends on
// the score. With a needed score of 500, a daily best of 400 gives a gray button that still has
// the unclaimed caption; a best of 500 is enough, since the comparison is strict.
void PPTuTengAwardItemOne::Init(const net::CSPPTTScoreAwardEntry& row) {
  m_data = row;
  const auto& data = TotemSideData();
  const bool claimed = data.CheckScoreAwardIsGetById(row.ID);
  m_textGet->SetText(G::R(claimed ? TextDefine::ID_LABEL_PPTT_HAD_GET_REWARD : TextDefine::ID_LABEL_PPTT_GET_REWARD));
  SetButtonGray(claimed || data.DailyMaxScore < row.NeedDailyMaxScore);
  m_textTitle->SetText(row.Desc);
  ShowAwards(row.BootyList);
}

// The server answers a claim that is not yet due, or made twice, with its refusal.
void PPTuTengAwardItemOne::OnClickGet() {
  // Before the first Init there is no row, and a click sends nothing. A single claim sends the
  // row's ID with false, while the claim-all button sends 0 with true.
  if (m_data) PengPengTuTengNetMgr::Instance().PPTTScoreAwardReq(m_data->ID, false);
}

void PPTuTengAwardItemTwo::Init(const net::CSPPTTFinChapterAwardEntry& row) {
  m_data = row;
  // Chapter rewards are only displayed here, so the inherited claim button is hidden and
  // OnClickGet keeps its empty base version.
  m_btnGet->SetActive(false);
  m_textTitle->SetText(G::R(TextDefine::ID_LABEL_PPTT_TEXT_16, row.FinChapterID));
  ShowAwards(row.BootyList);
}

// ---- PPTuTengAwardUI ----

void PPTuTengAwardUI::ScriptGenerator() {
  Bind(m_tfTabLayout, "Panel/m_tfTabLayout");
  Bind(m_itemTab, "Panel/m_tfTabLayout/m_itemTab");
  Bind(m_tfScoreAward, "Panel/m_tfScoreAward");
  Bind(m_tfScoreContent, "Panel/m_tfScoreAward/Viewport/m_tfContent");
  Bind(m_itemAwardOne, "Panel/m_tfScoreAward/Viewport/m_tfContent/m_itemAwardOne");
  Bind(m_tfChapterAward, "Panel/m_tfChapterAward");
  Bind(m_tfChapterContent, "Panel/m_tfChapterAward/Viewport/m_tfContent");
  Bind(m_itemAwardTwo, "Panel/m_tfChapterAward/Viewport/m_tfContent/m_itemAwardTwo");
  Bind(m_btnGetAll, "Panel/m_btnGetAll");
  Bind(m_textDice, "Panel/m_textDice");
  OnClick("Panel/m_btnClose", &PPTuTengAwardUI::Close);
  OnClick("Panel/m_btnGetAll", [] { PengPengTuTengNetMgr::Instance().PPTTScoreAwardReq(0, true); });
}

// New config rebuilds both lists. New player data rebuilds only the score rows, because the
// chapter rows show nothing that depends on the player's claims or score.
void PPTuTengAwardUI::RegisterEvent() {
  AddUIEvent(IPPTuTengUI_Event::RefreshPPTTCfg, &PPTuTengAwardUI::RefreshAward);
  AddUIEvent(IPPTuTengUI_Event::RefreshPPTTData, &PPTuTengAwardUI::RefreshAwardOne);
}

void PPTuTengAwardUI::OnCreate() {
  m_itemTab->SetActive(false);
  m_itemAwardOne->SetActive(false);
  m_itemAwardTwo->SetActive(false);
  // The order of this list matters: TabOf finds a tab by its position, so the score tab has to be
  // created first and the chapter tab second.
  for (auto [tab, title] : {std::pair{kTotemScoreTab, TextDefine::ID_LABEL_PPTT_TEXT_10},
                            std::pair{kTotemChapterTab, TextDefine::ID_LABEL_PPTT_TEXT_11}}) {
    auto* item = CreateWidgetByPrefab<SwitchTabItem>(*m_itemTab, &m_tfTabLayout->GetTransform(), true);
    if (item == nullptr) continue;
    item->UpdateTabName(G::R(title), false);
    item->SetRedNote(false);
    // Each handler holds its own copy of the tab number, so it stays valid after the loop.
    item->BindClickEvent([this, tab](SwitchTabItem&) { RefreshUI(tab); });
    m_switchTabList.push_back(item);
  }
  RefreshUI(kTotemScoreTab);
  // Runs after the tabs exist, because RefreshAwardOne also sets the red mark on the score tab.
  RefreshAward();
}

// Tab 1 gives index 0 and tab 2 gives index 1. Tab 0 becomes -1, which turns into a huge unsigned
// index, so the one range check covers numbers that are too low as well as too high and returns
// null.
SwitchTabItem* PPTuTengAwardUI::TabOf(int32_t tab) const {
  const auto index = static_cast<size_t>(tab - 1);
  return index < m_switchTabList.size() ? m_switchTabList[index] : nullptr;
}

// Changes visibility only, so switching tabs needs no new data. The claim-all button belongs to
// the score tab and the text to the chapter tab.
void PPTuTengAwardUI::RefreshUI(int32_t selected) {
  for (size_t i = 0; i < m_switchTabList.size(); ++i) {
    m_switchTabList[i]->SetState(static_cast<int32_t>(i) + 1 == selected);
  }
  m_btnGetAll->SetActive(selected == kTotemScoreTab);
  m_tfScoreAward->SetActive(selected == kTotemScoreTab);
  m_textDice->GetNode().SetActive(selected == kTotemChapterTab);
  m_tfChapterAward->SetActive(selected == kTotemChapterTab);
}

void PPTuTengAwardUI::RefreshAward() {
  RefreshAwardOne();
  const auto& rows = TotemSideData().ChapterAwardList();
  FillList(m_twoItems, rows.size(), &m_tfChapterContent->GetTransform(), m_itemAwardTwo,
           [&](PPTuTengAwardItemTwo& item, size_t i) { item.Init(rows[i]); });
}

void PPTuTengAwardUI::RefreshAwardOne() {
  // The mark is refreshed with the rows, so it follows the same data as their buttons; a tab that
  // was not created is skipped.
  if (SwitchTabItem* tab = TabOf(kTotemScoreTab)) tab->SetRedNote(TotemSideData().CheckScoreAwardIsHave());
  const auto& rows = TotemSideData().ScoreAwardList();
  FillList(m_oneItems, rows.size(), &m_tfScoreContent->GetTransform(), m_itemAwardOne,
           [&](PPTuTengAwardItemOne& item, size_t i) { item.Init(rows[i]); });
}

// ---- PPTuTengRuleUI ----

void PPTuTengRuleUI::ScriptGenerator() {
  Bind(m_scrollInfroduce, "Panel/ScrollInfroduce");
  Bind(m_textContentTip, "Panel/ScrollInfroduce/m_textContentTip");
  Bind(m_scrollMonster, "Panel/ScrollMonster");
  Bind(m_textMonster, "Panel/ScrollMonster/m_textMonster");
  Bind(m_tfTabNode, "Panel/m_tfTabNode");
  OnClick("Panel/m_btnClose", &PPTuTengRuleUI::Close);
  // The tabs are made here rather than in OnCreate, since OnCreate calls SwitchTab at once and
  // that sets the state of the tabs in the map.
  for (auto [id, title] : {std::pair{PPTuTengRuleUIType::TypeIndroduce, TextDefine::ID_LABEL_PPTT_TEXT_12},
                           std::pair{PPTuTengRuleUIType::TypeMonster, TextDefine::ID_LABEL_PPTT_TEXT_13}}) {
    auto* tab = CreateWidgetByType<PPTuTengTabItem>(&m_tfTabNode->GetTransform(), true);
    if (tab == nullptr) continue;
    tab->UpdateTabName(G::R(title), false);
    tab->CreateDefaultRedNote();
    tab->BindClickEvent([this, id](SwitchTabItem&) { SwitchTab(id); });
    m_tabDic[id] = tab;
  }
}

// Shows the scroll of the given type and selects its tab. The type None matches neither, so it
// would hide both scrolls and deselect both tabs.
void PPTuTengRuleUI::SwitchTab(PPTuTengRuleUIType id) {
  m_scrollMonster->SetActive(id == PPTuTengRuleUIType::TypeMonster);
  m_scrollInfroduce->SetActive(id == PPTuTengRuleUIType::TypeIndroduce);
  for (auto& [tabId, tab] : m_tabDic) tab->SetState(tabId == id);
  if (id == PPTuTengRuleUIType::TypeIndroduce) m_textContentTip->SetText(G::R(TextDefine::ID_LABEL_PPTT_TEXT_14));
  if (id == PPTuTengRuleUIType::TypeMonster) m_textMonster->SetText(G::R(TextDefine::ID_LABEL_PPTT_TEXT_15));
}

// ---- PPTuTengBuyUI ----

void PPTuTengBuyUI::ScriptGenerator() {
  Bind(m_richTextBtn, "Panel/m_btnBuy/m_richTextBtn");
  OnClick("Panel/m_btnBuy", &PPTuTengBuyUI::OnClickBuyBtn);
  OnClick("Panel/m_btnClose", &PPTuTengBuyUI::Close);
}

void PPTuTengBuyUI::OnCreate() {
  const ResDef::LadderPriceConfig* price = PPTuTengNextPrice();
  // Without a price row the label is left untouched, and OnClickBuyBtn refuses the purchase for
  // the same reason.
  if (price == nullptr) return;
  RichTextItem::ShowOnLabel(*m_richTextBtn, UICommonCfg::GetCurrencyIconName(price->CurrencyType, true) +
                                                G::R(TextDefine::ID_LABEL_PPTT_TEXT_02, price->CurrencyNum));
}

// Price and count are read again because the day's purchases may have changed since the window
// opened. With 3 buyable challenges, a count of 2 passes and a count of 3 stops here with the
// window still open. After sending, the window closes without waiting for the answer.
void PPTuTengBuyUI::OnClickBuyBtn() {
  if (PPTuTengNextPrice() == nullptr) return;
  if (TotemSideData().TodayBuyCnt >= PPTuTengBuyableBattles()) return;
  PengPengTuTengNetMgr::Instance().BuyPPTTBattleCountReq(1);
  Close();
}

}  // namespace LumoGame
