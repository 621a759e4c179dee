/*
 * Keeps the treasure hunt's pushed configuration and progress, and derives from them the price of
 * the next find and the state of the red dot. Configuration, progress and the latest prize arrive
 * through separate updates, each replacing its own part. The dot also depends on whether the main
 * window is open, and a change to it is announced through IMysticalTreasureUI.
 */
#include "GameLogic/activities/lottery/treasurehunt/MysticalTreasureDataMgr.h"

#include <algorithm>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IMysticalTreasureUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

namespace {

// By name: a manager includes no window header.
bool MainWindowOpen() { return UISys::HasMgr() && UISys::Mgr().GetUIWindowByType("MysticalTreasureMainUI") != nullptr; }

}  // namespace

void MysticalTreasureDataMgr::OnRoleLogout() {
  m_cfgList.clear();
  m_consumeList.clear();
  m_awardTreasureList.clear();
  m_awardList = {};
  m_rmbToScore = 0;
  m_scoreToCompass = 0;
  m_treasureScore = 0;
  m_treasureCompass = 0;
  m_purchasedCnt = 0;
  m_isAwardUpdate = false;
  m_isFindTreasure = false;
  m_redFirstViewed = false;
  m_redViewed = false;
}

void MysticalTreasureDataMgr::UpdateTreasureConfig(const net::CSNotifyJiangHuActCfg& msg) {
  m_rmbToScore = msg.RmbToScore;
  m_scoreToCompass = msg.ScoreToCompass;
  m_cfgList = msg.CellList;
  m_consumeList = msg.ConsumeList;
}

void MysticalTreasureDataMgr::UpdateTreasureData(const net::CSNotifyJiangHuActData& msg) {
  m_treasureScore = msg.TreasureScore;
  m_treasureCompass = msg.TreasureCompass;
  m_purchasedCnt = msg.PurchasedCnt();
  m_awardTreasureList = msg.BootyList;
  // Runs last because the check reads the find count stored above. Before the first viewing the
  // dot is lit anyway, so nothing is decided here.
  if (m_redFirstViewed) SetRedViewed(m_treasureScore == 0 && !this->CurrencyAndItemCheck());
}

void MysticalTreasureDataMgr::UpdateBootyAward(const net::CSBootyAwardList& list) {
  m_awardList = list;
  // Marks the new prize as not yet shown; the window calls SetAwardState when it shows it.
  m_isAwardUpdate = false;
}

const net::CSJiangHuActConsumeEntry* MysticalTreasureDataMgr::GetConsumeEntry() const {
  auto found = std::find_if(m_consumeList.begin(), m_consumeList.end(),
                            [&](const auto& entry) { return entry.FindCnt == m_purchasedCnt + 1; });
  return found == m_consumeList.end() ? nullptr : &*found;
}

bool MysticalTreasureDataMgr::CurrencyAndItemCheck() const {
  const net::CSJiangHuActConsumeEntry* cost = GetConsumeEntry();
  const PlayerData* player = CurPlayerData();
  if (cost == nullptr || player == nullptr) return false;
  // A find costs money and items together, so both must suffice.
  return player->GetMoney(static_cast<ResDef::CurrencyType>(cost->MoneyType)) >= cost->MoneyCnt &&
         player->GetItemNum(cost->ItemID) >= cost->ItemCnt;
}

bool MysticalTreasureDataMgr::ExchangeCompassCheck() const { return m_treasureScore != 0 || CurrencyAndItemCheck(); }

int32_t MysticalTreasureDataMgr::GetAwardCellId() const {
  return m_awardTreasureList.empty() ? -1 : static_cast<int32_t>(m_awardTreasureList.back().CellID);
}

void MysticalTreasureDataMgr::SetRedViewed(bool value) {
  if (value) {
    m_redFirstViewed = true;
  } else if (!MainWindowOpen()) {
    return;
  }
  // Listeners hear only of real changes, not of every data push.
  if (value == m_redViewed) return;
  m_redViewed = value;
  if (auto* ui = GameEvent::Get<IMysticalTreasureUI>()) ui->OnRedNoteStateChange();
}

}  // namespace LumoGame
