/*
 * Holds the role's board state and answers what the window and the red points ask of it. A state
 * push is merged into its container or replaces the old value, and then IGreatAdventureUI is told
 * to redraw and to look at the red points again. No red point result is cached: CountRed works it
 * out afresh from the pushed state, the configuration and the player's items. Limits and targets
 * come from GreatAdventureConfigMgr while progress and purchases are kept here, so most answers
 * need both. Two marks are the client's own: newly unlocked tiers, kept in the save data, and
 * dismissed purchase hints, forgotten at logout.
 */
#include "GameLogic/activities/greatadventure/GreatAdventureDataMgr.h"

#include <algorithm>

#include "GameLogic/activities/greatadventure/GreatAdventureConfigMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureRedSaveData.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IGreatAdventureUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/res/Currency.h"

namespace LumoGame {

namespace {

IGreatAdventureUI* Ui() { return GameEvent::Get<IGreatAdventureUI>(); }

GreatAdventureConfigMgr& Cfg() { return GreatAdventureConfigMgr::Instance(); }

// The name the reward window sends when it closes (GetRewardUI::kTypeName; managers include no window header).
constexpr const char* kRewardWindowName = "LumoGame.GetRewardUI";

// Reaching the target exactly is enough: 10 of 10 is claimable as long as the reward is untaken.
// The caller picks the target: the red point passes the configured one, the sorting of the task
// list the row's own MaxProgress.
bool Claimable(const net::CSJiangHuTaskEntry& row, int32_t target) {
  return row.Progress >= target && row.IsGetAward == 0;
}

}  // namespace

void SendGreatAdventureRefreshRed() {
  if (auto* ui = Ui()) ui->GreatAdventureRefreshRed();
}

bool GreatAdventureDataMgr::OnInit() {
  GameEvent::AddListener(ICommUI_Event::DispatchDestroyUI.Id(), this, &GreatAdventureDataMgr::OnWindowDestroyed);
  return true;
}

// The five-dice toggle is the player's preference and stays; everything of the role goes.
void GreatAdventureDataMgr::OnRoleLogout() {
  m_JiangHuChessboardData.reset();
  awardData.reset();
  m_shopItemData.Clear();
  m_shopUnlockTierData.Clear();
  m_shopUnlockTierIsRed->clear();
  isShowBuyRed.clear();
  m_allDayTaskData.Clear();
  m_allActTaskData.clear();
  m_showActTaskData.clear();
  m_actGiftData.Clear();
  m_allRoundData.Clear();
  isJumpAni = false;
  currencyChage = 0;
  // Shop pushes compare against this tier to find new unlocks, so a value left from the former
  // role would make the next role's unlocks start from the wrong tier.
  lastUnlockTier = 0;
}

void GreatAdventureDataMgr::OnWindowDestroyed(std::string uiType) {
  // Once the reward window has closed the pending reward counts as seen; dropping it keeps a later
  // ShowAward from opening the same reward again.
  if (uiType == kRewardWindowName) awardData.reset();
}

// ---- state pushes ----

void GreatAdventureDataMgr::UpadateGreatAdventureData(const net::CSJiangHuChessboardData& board) {
  // A move is only announced when an earlier board exists to measure from. The first push after
  // login just places the marker and refreshes the red points.
  if (m_JiangHuChessboardData) {
    const uint32_t before = m_JiangHuChessboardData->CurStep;
    uint32_t move = board.CurStep - before;
    // A smaller step means the marker passed the end of the board, so the old board's cell count
    // is added. On 30 cells, going from 28 to 3 gives 3 + 30 - 28 = 5. The unsigned difference
    // taken above has wrapped in that case and is overwritten.
    if (board.CurStep < before) {
      move = board.CurStep + static_cast<uint32_t>(std::max(0, m_JiangHuChessboardData->ChessboardGridCnt())) - before;
    }
    // Stored before the move is announced, so that a handler reading Board() finds the new
    // position.
    m_JiangHuChessboardData = board;
    if (auto* ui = Ui()) ui->GreatAdventureMove(move);
  }
  m_JiangHuChessboardData = board;
  SendGreatAdventureRefreshRed();
}

void GreatAdventureDataMgr::UpadateGreatAdventureShopData(const net::CSJiangHuExchangeShopData& data) {
  // Must come before AddUnlockRedTiers, which writes through this pointer: from here on new marks
  // land directly in the list that SaveData writes out.
  m_shopUnlockTierIsRed = &ClientSaveData::Instance().GetSaveData<GreatAdventureRedSaveData>().LastChooseIndexs;
  for (const auto& row : data.CommodityData) m_shopItemData.Set(row.ExchangeID, row);
  if (data.CurUnlockFloos() != 0 && !data.UnlockFloosData.empty()) {
    const auto last = static_cast<uint32_t>(data.UnlockFloosData.back().Floos);
    // Only a partial push marks tiers as new; a full one just sets the starting point, or every
    // tier opened long ago would light up at login. With lastUnlockTier at 2 and a last entry of
    // 4, tiers 3 and 4 are marked.
    if (data.bIsAll == 0 && last != lastUnlockTier) AddUnlockRedTiers(lastUnlockTier + 1, last);
    lastUnlockTier = last;
    for (const auto& entry : data.UnlockFloosData) m_shopUnlockTierData.Set(entry.Floos, entry);
  }
  SaveData();
  if (auto* ui = Ui()) ui->RefreshShopShow();
  SendGreatAdventureRefreshRed();
}

void GreatAdventureDataMgr::AddUnlockRedTiers(uint32_t from, uint32_t to) {
  // Both ends are included, and a range whose start lies above its end adds nothing.
  for (uint32_t tier = from; tier <= to; ++tier) m_shopUnlockTierIsRed->push_back(static_cast<int32_t>(tier));
}

void GreatAdventureDataMgr::UpadateGreatAdventureTaskData(const net::CSJiangHuTaskData& data) {
  // An empty push leaves both lists as they are, even with bIsAll set.
  if (data.TaskCnt() <= 0) return;
  // A full push replaces only the list of its own type, 1 for the daily tasks and 2 for the
  // activity's; the other list arrives in a push of its own.
  if (data.bIsAll != 0) {
    if (data.TaskType == 2) m_allActTaskData.clear();
    if (data.TaskType == 1) m_allDayTaskData.Clear();
  }
  for (const auto& row : data.TaskData) {
    if (data.TaskType == 1) {
      m_allDayTaskData.Set(row.TaskID, row);
    } else if (data.TaskType == 2) {
      auto same = std::find_if(m_allActTaskData.begin(), m_allActTaskData.end(),
                               [&](const auto& kept) { return kept.TaskID == row.TaskID; });
      // A known task is overwritten in place to keep its position, because
      // RefreshGreatAdventrueTaskData depends on the order of this list.
      if (same != m_allActTaskData.end()) {
        *same = row;
      } else {
        m_allActTaskData.push_back(row);
      }
    }
  }
  SendGreatAdventureRefreshRed();
  if (auto* ui = Ui()) ui->RefreshTaskShow();
}

void GreatAdventureDataMgr::UpadateGreatAdventureGiftData(const net::CSJiangHuActivityGiftData& data) {
  if (data.GiftCnt() == 0) return;
  // Rows are merged by gift id, so gifts the push does not mention keep their purchase counts.
  for (const auto& row : data.GiftData) m_actGiftData.Set(row.GiftID, row);
  if (auto* ui = Ui()) ui->RefreshGiftShow();
  SendGreatAdventureRefreshRed();
}

void GreatAdventureDataMgr::UpadateGreatAdventureRoundAwardData(const net::CSNotifyEachAwardData& data) {
  // The key is the lap count itself, the same number that the configured rows carry as
  // CompleteCnt.
  for (const auto& row : data.EachAwardData) m_allRoundData.Set(row.Each, row);
  if (auto* ui = Ui()) ui->RefreshRoundAwardShow();
  SendGreatAdventureRefreshRed();
}

void GreatAdventureDataMgr::UpdateCurrency(uint32_t count) {
  // Set before the event goes out, so that a listener can read the new value. The red points
  // follow because the shop's hint depends on what the player can afford.
  currencyChage = count;
  if (auto* actor = GameEvent::Get<IActorLogicEvent>()) actor->OnMainPlayerGreatAdventureChange();
  SendGreatAdventureRefreshRed();
}

void GreatAdventureDataMgr::UpadateAwardData(const net::CSBootyAwardList& awards) {
  awardData = awards;
  // With either toggle on, the reward opens at once. Otherwise it stays pending until ShowAward is
  // called, and another roll's reward arriving before that replaces it.
  if (isJumpAni || isFiveDice) ShowAward();
}

void GreatAdventureDataMgr::ShowAward() {
  if (!awardData || awardData->AwardItem.empty()) return;
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(*awardData, false, false, AdType::AD_TYPE_SIGN);
}

// ---- board ----

const net::CSJHEachBootyEntry* GreatAdventureDataMgr::GetRecentlyGreatAdventurRoundAward() const {
  const auto& cfg = Cfg().GetJHEachBootyCfg();
  if (!cfg) return nullptr;
  const auto laps = static_cast<int64_t>(GetCurrTotalRound());
  // Takes the first row above the current laps, which is the nearest one only while the table is
  // in rising order. With rows 3, 5 and 10 and 5 laps done, the answer is 10. Null means that no
  // further lap award is configured.
  for (const auto& row : cfg->EachBootyData) {
    if (row.CompleteCnt > laps) return &row;
  }
  return nullptr;
}

bool GreatAdventureDataMgr::GetGreatAdventureIsGetRoundAwardByCompleteCnt(int32_t laps) const {
  const auto* row = m_allRoundData.Find(static_cast<uint32_t>(laps));
  return row != nullptr && row->IsGet != 0;
}

const net::CSChessboardGridEntry* GreatAdventureDataMgr::GetGridEntryData(int32_t cellNumber) const {
  if (!m_JiangHuChessboardData || m_JiangHuChessboardData->ChessboardGridCnt() <= 0 || cellNumber < 1) return nullptr;
  // Cell 1 is index 0. The returned pointer leads into the stored board, so it must not be kept
  // across the next board push.
  const auto index = static_cast<size_t>(cellNumber - 1);
  const auto& cells = m_JiangHuChessboardData->ChessboardData;
  return index < cells.size() ? &cells[index] : nullptr;
}

uint32_t GreatAdventureDataMgr::DiceHeld() const {
  const PlayerData* player = CurPlayerData();
  const uint32_t dice = Cfg().DiceItemId();
  return player != nullptr && dice != 0 ? player->GetItemNum(dice) : 0;
}

bool GreatAdventureDataMgr::LapAwardReady() const {
  const auto& cfg = Cfg().GetJHEachBootyCfg();
  if (!cfg) return false;
  const auto laps = static_cast<int64_t>(GetCurrTotalRound());
  return std::any_of(cfg->EachBootyData.begin(), cfg->EachBootyData.end(), [&](const auto& row) {
    // Reached and untaken: after 5 laps, rows 3 and 5 qualify until their awards are taken, row 10
    // does not.
    return row.CompleteCnt <= laps && !GetGreatAdventureIsGetRoundAwardByCompleteCnt(row.CompleteCnt);
  });
}

// ---- shop ----

uint32_t GreatAdventureDataMgr::GetGreatAdventureShopItemBuyNum(uint32_t tier) const {
  // Adds up the purchases of all goods in one tier; goods never bought have no entry and count as
  // zero. An unknown tier gives 0 as well, so callers that must tell the two apart check the tier
  // themselves.
  const auto* goods = tier == 0 ? nullptr : Cfg().GetCurrTierJhExchangeShopData(tier);
  if (goods == nullptr) return 0;
  uint32_t bought = 0;
  for (const auto& [id, row] : *goods) {
    if (const auto* entry = m_shopItemData.Find(id)) bought += static_cast<uint32_t>(std::max(0, entry->BuyCnt));
  }
  return bought;
}

// The first tier is always open. A later one opens by purchases in the tier before it, while the
// threshold stands in its own row: if tier 3 asks for 10, buying 4 and 6 items in tier 2 opens it.
bool GreatAdventureDataMgr::GetGreatAdventrueShopItemIsUnlock(uint32_t tier) const {
  if (tier == 0) return false;
  if (tier == 1) return true;
  const auto* unlock = Cfg().GetCurrTierJhExchangeUnclokShopData(tier);
  return unlock != nullptr &&
         static_cast<int64_t>(GetGreatAdventureShopItemBuyNum(tier - 1)) >= unlock->UnlockCurFoolsBuyCnt;
}

bool GreatAdventureDataMgr::GetGreatAdventrueExtraShopItemIsUnlock(uint32_t tier) const {
  if (tier == 0) return false;
  const auto* unlock = Cfg().GetCurrTierJhExchangeUnclokShopData(tier);
  // The goods are checked too, because a tier without any would count 0 purchases and still pass a
  // threshold of 0.
  if (unlock == nullptr || Cfg().GetCurrTierJhExchangeShopData(tier) == nullptr) return false;
  // Unlike the unlock of a tier, the extra award counts purchases in the tier itself.
  return static_cast<int64_t>(GetGreatAdventureShopItemBuyNum(tier)) >= unlock->ExtraBootyNeedBuyCnt;
}

bool GreatAdventureDataMgr::GetGreatAdventureShopItemIsGetExtraAwardByTier(uint32_t tier) const {
  const auto* entry = m_shopUnlockTierData.Find(static_cast<int32_t>(tier));
  return entry != nullptr && entry->IsGetExtraAward != 0;
}

// Despite the name, this returns the purchases left: a limit of 5 with 2 bought gives 3. An id the
// configuration lacks gives 0, which callers read as sold out.
int32_t GreatAdventureDataMgr::GetGreatAdventureShopItemBuyCntByID(int32_t exchangeId) const {
  const auto* row = Cfg().ByIDGetJhExchangeShopData(exchangeId);
  if (row == nullptr) return 0;
  const auto* bought = m_shopItemData.Find(exchangeId);
  return bought == nullptr ? row->LimitBuyCnt : row->LimitBuyCnt - bought->BuyCnt;
}

bool GreatAdventureDataMgr::GetTierShopIsBuy(uint32_t tier) const {
  const auto* goods = tier == 0 ? nullptr : Cfg().GetCurrTierJhExchangeShopData(tier);
  if (goods == nullptr) return false;
  for (const auto& [id, row] : *goods) {
    // Sold-out goods are passed over, so the tier counts as buyable only if something is both in
    // stock and affordable.
    if (GetGreatAdventureShopItemBuyCntByID(id) == 0) continue;
    if (ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(row.CurrencyType),
                                         static_cast<uint32_t>(std::max(0, row.CurrencyCnt)), false)) {
      return true;
    }
  }
  return false;
}

bool GreatAdventureDataMgr::GreatAdventureGetUnlockShopRed(uint32_t tier) const {
  const auto& red = *m_shopUnlockTierIsRed;
  return std::find(red.begin(), red.end(), static_cast<int32_t>(tier)) != red.end();
}

void GreatAdventureDataMgr::GreatAdventureClearUnlockShopRed(uint32_t tier) {
  auto& red = *m_shopUnlockTierIsRed;
  auto found = std::find(red.begin(), red.end(), static_cast<int32_t>(tier));
  if (found != red.end()) red.erase(found);
  // The change is written out at once, so that a tier already looked at does not light up again
  // after a restart.
  SaveData();
}

bool GreatAdventureDataMgr::GreatAdventureGetUnlockIsBuyShopRed(uint32_t tier) const {
  // isShowBuyRed holds the tiers whose hint was dismissed, so being in the list turns the red
  // point off.
  return GetGreatAdventrueShopItemIsUnlock(tier) && GetTierShopIsBuy(tier) &&
         std::find(isShowBuyRed.begin(), isShowBuyRed.end(), tier) == isShowBuyRed.end();
}

void GreatAdventureDataMgr::GreatAdventureClearUnlockShopIsBuyRed(uint32_t tier) {
  if (std::find(isShowBuyRed.begin(), isShowBuyRed.end(), tier) == isShowBuyRed.end()) isShowBuyRed.push_back(tier);
}

void GreatAdventureDataMgr::SaveData() {
  auto& save = ClientSaveData::Instance().GetSaveData<GreatAdventureRedSaveData>();
  // When both are the same vector there is nothing to copy and saving is enough.
  if (&save.LastChooseIndexs != m_shopUnlockTierIsRed) save.LastChooseIndexs = *m_shopUnlockTierIsRed;
  save.Save();
}

// ---- tasks and gifts ----

int32_t GreatAdventureDataMgr::GetGreatAdventureGiftItemBuyCntByID(int32_t giftId) const {
  // Returns the purchases left, not those made, by the same rule as the shop goods.
  const auto* gift = Cfg().ByIdGetActivityGiftData(giftId);
  if (gift == nullptr) return 0;
  const auto* bought = m_actGiftData.Find(giftId);
  return bought == nullptr ? gift->LimitBuyCnt : gift->LimitBuyCnt - bought->BuyCnt;
}

bool GreatAdventureDataMgr::AdventrueTaskDataIsHave(uint32_t taskId) const {
  return std::any_of(m_allActTaskData.begin(), m_allActTaskData.end(),
                     [&](const auto& row) { return row.TaskID == taskId; });
}

// Each sub-type shows one task: the first of its chain, moved on to a later one of a higher target once the shown
// one's reward is taken. A row whose task the configuration lacks is left out.
void GreatAdventureDataMgr::RefreshGreatAdventrueTaskData() {
  for (const auto& cfg : Cfg().ByIdGetActTaskData()) {
    const auto id = static_cast<uint32_t>(cfg.TaskID);
    if (AdventrueTaskDataIsHave(id)) continue;
    // Tasks the server has sent no row for join the full list with no progress. The target is
    // copied along because zero progress against a zero target would pass as claimable.
    m_allActTaskData.push_back({.TaskID = id, .MaxProgress = cfg.MaxProgress});
  }
  std::vector<net::CSJiangHuTaskEntry> shown;
  for (const auto& row : m_allActTaskData) {
    const auto* cfg = Cfg().ByIdGetTaskData(static_cast<int32_t>(row.TaskID));
    if (cfg == nullptr) continue;
    bool present = false;
    for (auto& kept : shown) {
      const auto* keptCfg = Cfg().ByIdGetTaskData(static_cast<int32_t>(kept.TaskID));
      if (keptCfg == nullptr || keptCfg->TaskID == cfg->TaskID || keptCfg->TaskSubType != cfg->TaskSubType) continue;
      present = true;
      // With targets 10, 20 and 30 in one sub-type and only the first reward taken, 20 replaces 10
      // and then stays, as it is still untaken. This relies on the rows of a chain coming in
      // rising order.
      if (kept.IsGetAward != 0 && keptCfg->MaxProgress < cfg->MaxProgress) kept = row;
    }
    if (!present) shown.push_back(row);
  }
  auto group = [](const net::CSJiangHuTaskEntry& row) {
    if (Claimable(row, row.MaxProgress)) return 0;
    return row.IsGetAward == 0 ? 1 : 2;
  };
  // Claimable tasks come first, then running ones, then those already taken. The stable sort keeps
  // the list order within each group.
  std::stable_sort(shown.begin(), shown.end(), [&](const auto& a, const auto& b) { return group(a) < group(b); });
  m_showActTaskData = std::move(shown);
}

// ---- red points ----

bool GreatAdventureDataMgr::CountRed(GreatAdventurePageEnum page) const {
  switch (page) {
    case GreatAdventurePageEnum::GreatAdventurePage:
      return BoardRed();
    case GreatAdventurePageEnum::GreatAdventureShopPage:
      return ShopRed();
    case GreatAdventurePageEnum::GreatAdventureTaskPage:
      return TaskRed();
    case GreatAdventurePageEnum::GreatAdventureGiftPackPage:
      return GiftRed();
    default:
      return false;
  }
}

bool GreatAdventureDataMgr::AnyRed() const {
  // Relies on the page values running from 0 without gaps up to Max.
  for (int32_t page = 0; page < static_cast<int32_t>(GreatAdventurePageEnum::Max); ++page) {
    if (CountRed(static_cast<GreatAdventurePageEnum>(page))) return true;
  }
  return false;
}

bool GreatAdventureDataMgr::BoardRed() const { return DiceHeld() > 0 || LapAwardReady(); }

// Three causes in turn: an extra award earned but not taken, a newly unlocked tier not yet looked
// at, and an open tier with something affordable whose hint was not dismissed.
bool GreatAdventureDataMgr::ShopRed() const {
  for (uint32_t tier = 1; tier <= kShopRedTiers; ++tier) {
    if (GetGreatAdventrueExtraShopItemIsUnlock(tier) && !GetGreatAdventureShopItemIsGetExtraAwardByTier(tier)) {
      return true;
    }
  }
  if (!m_shopUnlockTierIsRed->empty()) return true;
  for (uint32_t tier = 1; tier <= Cfg().GetAllTierNum(); ++tier) {
    if (GreatAdventureGetUnlockIsBuyShopRed(tier)) return true;
  }
  return false;
}

bool GreatAdventureDataMgr::TaskRed() const {
  for (const auto& [id, row] : m_allDayTaskData) {
    const auto* cfg = Cfg().ByIdGetTaskData(static_cast<int32_t>(id));
    if (cfg == nullptr) break;
    // Measured against the configured target, not the row's own MaxProgress.
    if (Claimable(row, cfg->MaxProgress)) return true;
  }
  for (const auto& row : m_allActTaskData) {
    const auto* cfg = Cfg().ByIdGetTaskData(static_cast<int32_t>(row.TaskID));
    if (cfg == nullptr) return false;
    if (Claimable(row, cfg->MaxProgress)) return true;
  }
  return false;
}

bool GreatAdventureDataMgr::GiftRed() const {
  const auto& gifts = Cfg().GetJhActivityGiftCfg();
  return std::any_of(gifts.begin(), gifts.end(), [&](const auto& pair) {
    const auto& gift = pair.second;
    // A gift with neither a currency nor shop goods behind it is free, and only free gifts with
    // claims left light the page.
    return gift.CurrencyType == 0 && gift.CommodityID == 0 && GetGreatAdventureGiftItemBuyCntByID(gift.GiftID) != 0;
  });
}

}  // namespace LumoGame
