/*
 * Runs snatch treasure's side windows on data taken from server responses and the data manager.
 * The entry window works out how many tickets may go into a cell, does so again when the snatch
 * data changes, and sends the put request. The result window and the numbers window fill their
 * grids with the same number item. The record window's page lists either the player's records or
 * the server's, and a row of the player's own leads on to the numbers window. Nodes are bound in
 * ScriptGenerator, so a window or row can be filled only after that has run.
 */
#include "GameLogic/activities/snatch/TreasureSideUIs.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/snatch/SnatchTreasureDataMgr.h"
#include "GameLogic/activities/snatch/SnatchTreasureNetMgr.h"
#include "GameLogic/activities/snatch/SnatchTreasureUI.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/ISnatchTreasureUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/WorldDirMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/widget/reward/RewardItem.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

SnatchTreasureDataMgr& SideData() { return SnatchTreasureDataMgr::Instance(); }

// A world that the directory does not know gives an empty name, so the winner's line is still
// built, just without a world.
std::string SideWorldName(uint32_t worldId) {
  const WorldInfo* world = DataCenterSys::Instance().DirMgr().GetWorldInfo(static_cast<int32_t>(worldId));
  return world == nullptr ? std::string() : world->name;
}

}  // namespace

// ---- TreasureEnterUI ----

void TreasureEnterUI::ScriptGenerator() {
  engine::Node* reward = nullptr;
  Bind(reward, "Panel/Content/m_itemReward");
  m_rewardItem = CreateWidget<RewardItem>(reward, true);
  Bind(m_textTitle, "Panel/Content/m_textTitle");
  Bind(m_textRemainRound, "Panel/Content/m_textRemainRound");
  Bind(m_sliderValue, "Panel/Content/m_sliderValue");
  Bind(m_textSlider, "Panel/Content/m_textSlider");
  Bind(m_textBuyNum, "Panel/Count/m_textBuyNum");
  Bind(m_goHasBuyNum, "Panel/m_goHasBuyNum");
  Bind(m_textHasBuyNum, "Panel/m_goHasBuyNum/m_textHasBuyNum");
  OnClick("Panel/Count/m_btnAdd", &TreasureEnterUI::OnClickAddBtn);
  OnClick("Panel/Count/m_btnSubtract", &TreasureEnterUI::OnClickSubtractBtn);
  OnClick("Panel/Count/m_btnMax", &TreasureEnterUI::OnClickMaxBtn);
  OnClick("Panel/m_btnEnter", &TreasureEnterUI::OnClickEnterBtn);
  OnClick("Panel/m_btnClose", &TreasureEnterUI::Close);
  OnClick("Panel/Content/m_itemReward/animeNode", &TreasureEnterUI::OnClickItem);
}

void TreasureEnterUI::RegisterEvent() {
  AddUIEvent(ISnatchTreasureUI_Event::OnSnatchTreasureDataChange, &TreasureEnterUI::OnDataChange);
}

// Keeps a copy of the entry, so the refresh does not lean on the caller's object. A null entry
// leaves the window as it was.
void TreasureEnterUI::Init(const net::CSDuoBaoActCellDataEntry* entry) {
  if (entry == nullptr) return;
  m_actDataEntry = *entry;
  RefreshInfo();
}

// The window follows its cell; a cell that is gone leaves nothing to enter.
void TreasureEnterUI::OnDataChange() {
  if (!m_actDataEntry) return;
  const auto* cell = SideData().GetCurCellDataEntry(m_actDataEntry->CellID);
  if (cell == nullptr) {
    // Without the copy OnClickEnterBtn can send nothing. Later data changes stop at the first
    // check too, so only a new Init ties the window to a cell again; until then the texts keep
    // their last values.
    m_actDataEntry.reset();
    return;
  }
  m_actDataEntry = *cell;
  RefreshInfo();
}

// A put spends snatch tickets, so the tickets held bound the count.
uint32_t TreasureEnterUI::Balance() {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? 0 : player->DuoBaoTicket;
}

// Needs m_actDataEntry to be set, which Init and OnDataChange see to before they call. The range
// is worked out first because ShowCount at the end prints the count chosen here.
void TreasureEnterUI::RefreshInfo() {
  const auto& entry = *m_actDataEntry;
  const auto* cfg = SideData().GetActCfgEntry(entry.CellID);
  m_textTitle->SetText(std::string());
  if (cfg != nullptr) {
    MinNum = cfg->MinTicketNum;
    // A count of 2, the field's start value, gives way to the configured least: with a least of 5,
    // a player with no tickets in the cell starts at 5.
    if (m_buyNum == 2) m_buyNum = cfg->MinTicketNum;
    // The least applies to the player's tickets in the cell taken together, not to each put. With
    // a least of 5 and 5 already in, single tickets may follow, and every refresh sets the count
    // back to 1.
    if (entry.PlayerTicketNum >= cfg->MinTicketNum) {
      MinNum = 1;
      m_buyNum = 1;
    }
    // The counts are unsigned, so each comparison comes before its subtraction. A player at or
    // past the limit gets 0 instead of a huge wrapped number.
    const uint32_t allowance =
        cfg->MaxTicketNum > entry.PlayerTicketNum ? cfg->MaxTicketNum - entry.PlayerTicketNum : 0;
    const uint32_t roundLeft = cfg->TotalTicketNum > entry.TicketNum ? cfg->TotalTicketNum - entry.TicketNum : 0;
    // The tightest limit wins. With a limit of 50 and 10 put in, the player may add 40; a round of
    // 100 that holds 70 has room for 30; with 12 tickets held the most ends up as 12.
    MaxNum = std::min(allowance, roundLeft);
    const uint32_t balance = Balance();
    // Holding no tickets gives the least and not 0, because OnClickEnterBtn takes a MaxNum of 0 as
    // the limit being reached. This way a click can get as far as the balance check and its
    // message about tickets.
    if (MaxNum > balance) MaxNum = balance == 0 ? MinNum : balance;
    m_itemId = 0;
    // The first award stands for the whole prize. With an empty list the title stays blank and
    // m_itemId stays 0.
    if (!cfg->BootyList.AwardItem.empty() && m_rewardItem != nullptr) {
      const BootyBaseShowData show = BootyHelper::GetBaseShowData(cfg->BootyList.AwardItem.front());
      // A negative id becomes 0, which OnClickItem takes as nothing to open.
      m_itemId = static_cast<uint32_t>(std::max(0, show.ItemId));
      m_textTitle->SetText(show.ItemName);
      m_rewardItem->InitItem(&show, false, true);
    }
  }
  m_textRemainRound->SetText(G::R(TextDefine::ID_LABEL_SNATCH_TREASURE_REMAIN_ROUND,
                                  SnatchTreasureDataMgr::RemainRounds(entry.CurrRound, cfg)));
  ShowSnatchFill(*m_textSlider, *m_sliderValue, entry, cfg);
  m_textHasBuyNum->SetText(std::to_string(entry.PlayerTicketNum));
  ShowCount();
}

// Unsigned, as the counts are: a count at or below the least becomes the least, any other at most the most.
void TreasureEnterUI::SetBuyNum(uint32_t value) {
  // With a range of 5 to 12, a value of 3 gives 5, 9 stays 9 and 20 gives 12.
  m_buyNum = MinNum >= value ? MinNum : std::min(value, MaxNum);
  ShowCount();
}

void TreasureEnterUI::OnClickMaxBtn() {
  // The most can lie below the least, for example when the round has room for 3 and the least is
  // 5. The count then shows 5, and OnClickEnterBtn turns it down because it exceeds MaxNum.
  m_buyNum = std::max(MinNum, MaxNum);
  ShowCount();
}

void TreasureEnterUI::ShowCount() { m_textBuyNum->SetText(std::to_string(m_buyNum)); }

void TreasureEnterUI::OnClickEnterBtn() {
  // Tested first so that a full round or a used-up allowance gets its message; the range check
  // below returns without one.
  if (MaxNum == 0) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_SNATCH_TREASURE_MAX_BUY_NUM);
    return;
  }
  if (!m_actDataEntry || m_buyNum < MinNum || m_buyNum > MaxNum) return;
  // The balance is read afresh at the click, since MaxNum dates from the last refresh and equals
  // the least when no tickets were held.
  if (Balance() < m_buyNum) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_SNATCH_TREASURE_TICKET);
    return;
  }
  // The counts on show are left alone here; they change when OnDataChange runs.
  SnatchTreasureNetMgr::Instance().DuoBaoActInputReq(m_actDataEntry->CellID, m_buyNum);
}

void TreasureEnterUI::OnClickItem() {
  if (m_itemId == 0) return;
  auto info = std::make_shared<GoodsInfo>();
  info->UpdateData(m_itemId, 0, 0);
  RewardItemEquip::CommonClickFunc(info);
}

// ---- TreasureNumItem ----

void TreasureNumItem::ScriptGenerator() {
  Bind(m_textNum, "m_textNum");
  Bind(m_imgPrizeNum, "m_imgPrizeNum");
}

// Switches the mark off as well as on, so an item filled again keeps no mark from its former
// number.
void TreasureNumItem::Init(int32_t num, bool isPrizeNum) {
  m_textNum->SetText(std::to_string(num));
  m_imgPrizeNum->SetActive(isPrizeNum);
}

std::string TreasureNumItem::NumText() const { return m_textNum->GetText(); }
bool TreasureNumItem::PrizeShown() const { return m_imgPrizeNum->ActiveSelf(); }

// ---- TreasureResultUI ----

void TreasureResultUI::ScriptGenerator() {
  Bind(m_textGetScore, "Panel/m_textGetScore");
  Bind(m_gridItem, "Panel/Scroll/Viewport/m_gridItem");
  Bind(m_itemNum, "Panel/Scroll/Viewport/m_gridItem/m_itemNum");
  // Hidden because it is the template that ShowNumItems hands to FillList, not a number of its
  // own.
  m_itemNum->SetActive(false);
  OnClick("Panel/m_btnClose", &TreasureResultUI::Close);
}

void TreasureResultUI::Init(const net::CSDuoBaoActInputRes& res) {
  m_actInputRes = res;
  ShowNumItems();
}

void TreasureResultUI::ShowNumItems() {
  m_textGetScore->SetText(G::R(TextDefine::ID_LABEL_SNATCH_TREASURE_GET_SCORE, m_actInputRes.DuoBaoPoint));
  const auto& numbers = m_actInputRes.RandNumList;
  // No number is marked as the prize here; only MyTreasureNumUI compares numbers with a winning
  // one.
  FillList(m_treasureNumItems, numbers.size(), &m_gridItem->GetTransform(), m_itemNum,
           [&](TreasureNumItem& item, size_t i) { item.Init(numbers[i], false); });
}

// ---- MyTreasureNumUI ----

void MyTreasureNumUI::ScriptGenerator() {
  Bind(m_textTitle, "Panel/m_goTitle/m_textTitle");
  Bind(m_gridItem, "Panel/Scroll/Viewport/m_gridItem");
  Bind(m_itemNum, "Panel/Scroll/Viewport/m_gridItem/m_itemNum");
  m_itemNum->SetActive(false);
  OnClick("Panel/m_btnClose", &MyTreasureNumUI::Close);
}

void MyTreasureNumUI::Init(const net::CsDuoBaoPlayerRecordEntry* entry) {
  if (entry == nullptr) return;
  const auto& numbers = entry->RandNumList;
  const uint32_t winning = entry->AwardNum;
  FillList(m_treasureNumItems, numbers.size(), &m_gridItem->GetTransform(), m_itemNum,
           [&](TreasureNumItem& item, size_t i) {
             // The numbers are signed and AwardNum is unsigned, so the sign is tested before the
             // cast. Otherwise -1 would turn into 4294967295 and could match an AwardNum of that
             // value.
             item.Init(numbers[i], numbers[i] >= 0 && static_cast<uint32_t>(numbers[i]) == winning);
           });
}

// ---- TreasureRecordPageItem ----

void TreasureRecordPageItem::ScriptGenerator() {
  Bind(m_textRound, "m_textRound");
  Bind(m_textRoundNum, "m_textRoundNum");
  Bind(m_btnMyNum, "m_btnMyNum");
  Bind(m_tfPrize, "m_tfPrize");
  Bind(m_textPrizeNum, "m_tfPrize/m_textPrizeNum");
  Bind(m_textPrizeName, "m_tfPrize/m_textPrizeName");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemReward, "m_tfAwardNode/m_itemReward");
  m_itemReward->SetActive(false);
  OnClick("m_btnMyNum", &TreasureRecordPageItem::OnClickMyNum);
}

// Turns the running round into its place within the cell's configured rounds. With 10 rounds,
// round 23 shows as 3, and round 20 as 10 instead of 0. RemainRounds still gets the running round
// itself.
void TreasureRecordPageItem::SetRoundInfo(uint32_t round, uint32_t cellId) {
  const auto* cfg = SideData().GetActCfgEntry(cellId);
  // Without a configuration the round serves as its own count: 7 % 7 is 0, which the next step
  // turns back into 7. A count of 0 skips the remainder, since dividing by zero is undefined.
  const uint32_t rounds = cfg != nullptr ? cfg->Round : round;
  uint32_t within = rounds == 0 ? round : round % rounds;
  if (within == 0) within = rounds;
  m_textRound->SetText(
      G::R(TextDefine::ID_LABEL_SNATCH_TREASURE_CUR_ROUND, within, SnatchTreasureDataMgr::RemainRounds(round, cfg)));
}

void TreasureRecordPageItem::ShowRewards(uint32_t cellId) {
  const auto* cfg = SideData().GetActCfgEntry(cellId);
  // A static empty list lets both branches yield a reference, so the awards are not copied. A
  // missing configuration then asks FillList for no icons.
  static const std::vector<net::CSBootyAwardItem> kNone;
  const auto& awards = cfg == nullptr ? kNone : cfg->BootyList.AwardItem;
  FillList(m_rewardItems, awards.size(), &m_tfAwardNode->GetTransform(), m_itemReward,
           [&](RewardItemEx& icon, size_t i) {
             // Copied so that the click handler owns its award; it runs after this call has
             // returned and should not depend on the configuration's list.
             const net::CSBootyAwardItem award = awards[i];
             icon.InitItem(&award, false);
             icon.SetCallBack(lumo::Callback<void(RewardItemEx*)>(
                 &icon, [award](RewardItemEx*) { RewardItemEquip::ClickItemFunc(nullptr, &award); }));
           });
}

// Fills the row with one of the player's own rounds. While IsAward is 0 it shows the fill and the
// button to the numbers; afterwards the button goes and the text tells whether the player won.
void TreasureRecordPageItem::SetMyValue(const net::CsDuoBaoPlayerRecordEntry* entry) {
  if (entry == nullptr) return;
  m_myEntry = *entry;
  m_tfPrize->SetActive(false);
  SetRoundInfo(entry->Round, entry->CellID);
  ShowRewards(entry->CellID);
  m_btnMyNum->SetActive(entry->IsAward == 0);
  if (entry->IsAward != 0) {
    m_textRoundNum->SetText(G::R(entry->IsPlayerAward != 0 ? TextDefine::ID_LABEL_SNATCH_TREASURE_GET_AWARD
                                                           : TextDefine::ID_LABEL_SNATCH_TREASURE_HAS_OPEN_AWARD));
    return;
  }
  const auto* cfg = SideData().GetActCfgEntry(entry->CellID);
  // A missing configuration or a total of 0 counts as 1, in line with ShowSnatchFill's total
  // without a configuration.
  const uint32_t total = cfg != nullptr && cfg->TotalTicketNum != 0 ? cfg->TotalTicketNum : 1;
  m_textRoundNum->SetText(G::R(TextDefine::ID_LABEL_SNATCH_TREASURE_SLIDER, entry->TotalTicketNum, total));
}

// Sets the prize node and the button the opposite way to SetMyValue, so the same row can serve
// either list.
void TreasureRecordPageItem::SetSvrValue(const net::CsDuoBaoRecordEntry* entry) {
  if (entry == nullptr) return;
  // Drops a player's entry left from an earlier fill, so OnClickMyNum has nothing to open.
  m_myEntry.reset();
  m_tfPrize->SetActive(true);
  m_btnMyNum->SetActive(false);
  SetRoundInfo(entry->Round, entry->CellID);
  ShowRewards(entry->CellID);
  m_textPrizeNum->SetText(std::to_string(entry->AwardNum));
  m_textPrizeName->SetText(
      G::R(TextDefine::ID_LABEL_SNATCH_TREASURE_NAME_RECORD, SideWorldName(entry->AwardWorldID), entry->AwardRoleName));
  m_textRoundNum->SetText(G::R(TextDefine::ID_LABEL_SNATCH_TREASURE_HAS_OPEN_AWARD));
}

void TreasureRecordPageItem::OnClickMyNum() {
  if (!m_myEntry) return;
  // The window opens asynchronously, so the callback carries its own copy; by then the row may
  // have been filled with another record.
  const net::CsDuoBaoPlayerRecordEntry entry = *m_myEntry;
  UISys::Mgr().ShowWindowAsync<MyTreasureNumUI>({[entry](MyTreasureNumUI* window) {
    if (window != nullptr) window->Init(&entry);
  }});
}

// ---- TreasureRecordPageUI ----

void TreasureRecordPageUI::ScriptGenerator() {
  Bind(m_tfContent, "Scroll/Viewport/m_tfContent");
  Bind(m_itemTreasureRecord, "Scroll/Viewport/m_tfContent/m_itemTreasureRecord");
  m_itemTreasureRecord->SetActive(false);
}

void TreasureRecordPageUI::OnPageShowed(int32_t, int32_t newShowType) {
  m_treasureRecordType = newShowType;
  SetValue();
}

void TreasureRecordPageUI::SetValue() {
  auto* parent = &m_tfContent->GetTransform();
  // Type 0 is the player's own list, any other the server's. Both branches fill the same vector of
  // rows, which is why each row setter has to set every part the other one touches.
  if (m_treasureRecordType == 0) {
    const auto& records = SideData().GetPlayerRecordEntries();
    FillList(m_treasureRecordPageItems, records.size(), parent, m_itemTreasureRecord,
             [&](TreasureRecordPageItem& item, size_t i) { item.SetMyValue(&records[i]); });
    return;
  }
  const auto& records = SideData().GetSvrRecordEntries();
  FillList(m_treasureRecordPageItems, records.size(), parent, m_itemTreasureRecord,
           [&](TreasureRecordPageItem& item, size_t i) { item.SetSvrValue(&records[i]); });
}

// ---- TreasureRecordUI ----

void TreasureRecordUI::ScriptGenerator() {
  Bind(m_tfActivityPanel, "Panel/m_tfActivityPanel");
  Bind(m_tfTabNode, "Panel/m_tfTabNode");
  OnClick("Panel/m_btnClose", &TreasureRecordUI::Close);
}

void TreasureRecordUI::BindMemberProperty() {
  // Uses the two nodes bound in ScriptGenerator, which therefore has to run before this.
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfActivityPanel->GetTransform(), this);
  // The types 0 and 1 have to agree with the test in TreasureRecordPageUI::SetValue, or a tab
  // would show the other list.
  m_switchPageMgr->BindChildPage<TreasureRecordPageUI>(0, TextDefine::ID_LABEL_SNATCH_TREASURE_MY_TREASURE);
  m_switchPageMgr->BindChildPage<TreasureRecordPageUI>(1, TextDefine::ID_LABEL_SNATCH_TREASURE_ALL_SVR_TREASURE);
  m_switchPageMgr->CreatTabByType<TreasureRecordTabItem>(0, false);
}

}  // namespace LumoGame
