/*
 * Holds what the server has sent about the gathering of heroes event and derives from it the red
 * points, stage lookups and scratch card symbols its tabs show. Update methods store a push, and
 * those carrying player or shared progress then raise a UI event so that listeners read the new
 * state. Configs and claim records arrive separately, so the queries join them by stage, amount,
 * count or gift id and have to cope with either side being absent. The pointers returned lead into
 * the stored data, so they must not be kept across a later push or a logout.
 */
#include "GameLogic/activities/gathering/QYSHDataMgr.h"

#include <algorithm>

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/events/IQYSHUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/res/Activity.h"

namespace LumoGame {

// Ties the class's own constant to the resource enum, so a change to one of them alone stops the
// build.
static_assert(QYSHDataMgr::kActivityType ==
              static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_GATHERING_OF_HEROES));

namespace {

// A zero-based position, so the fragment item is read from the fifth parameter of the list.
constexpr size_t kFragmentParamAt = 4;

// Callers test the result, so a push is still stored when no UI is there to hear of it.
IQYSHUI* Ui() { return GameEvent::Get<IQYSHUI>(); }

// Null means either that the list has not arrived or that it has no entry for the stage; callers
// that must tell these apart have to test the optional themselves. If a stage occurs twice, the
// first entry counts.
template <class Entry>
const Entry* FirstOfStage(const std::optional<std::vector<Entry>>& list, int32_t stage) {
  if (!list) return nullptr;
  auto found = std::find_if(list->begin(), list->end(), [&](const Entry& e) { return e.Stage == stage; });
  return found == list->end() ? nullptr : &*found;
}

// n symbols of the pool without repetition, each position drawn uniformly among those left.
std::vector<net::CSBootyAwardItem> RandomShowAward(std::vector<net::CSBootyAwardItem> pool, size_t n) {
  std::vector<net::CSBootyAwardItem> picked;
  for (size_t i = 0; i < n && !pool.empty(); ++i) {
    // The pool's size is passed as the upper bound, so the draw must exclude it for the index to
    // be valid. It is taken anew each round because the pool shrinks.
    const auto at = static_cast<size_t>(ZavUtil::RandomRangeInt(0, static_cast<int32_t>(pool.size())));
    picked.push_back(pool[at]);
    // The pool is a by-value copy, so removing from it leaves the caller's symbols alone.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return picked;
}

}  // namespace

// Clears the state so that the next role does not see this one's progress or claims. The optionals
// are reset rather than emptied, since an empty list would count as one received from the server.
void QYSHDataMgr::OnRoleLogout() {
  m_actOpenTime = -1;
  m_actEndTime = -1;
  m_isTenCommit = false;
  m_mineCommitCnt = 0;
  m_globalDrawOfHeroesProgress.reset();
  m_allSvrRepairProgressCfg = {};
  m_selfRepairProgressCfg = {};
  m_selfAwardDataList.reset();
  m_globalAwardDataList.reset();
  m_scratchTicketCfg = {};
  m_scratchTicketChargeCfgByID.Clear();
  m_awards.clear();
  m_scratchTicketChargeCfg = {};
  m_scratchTicketCntCfg.Clear();
  m_usedScratchCardCnt = 0;
  m_totalChageMoney = 0;
  m_scratchTicketChargeAwardEntryByID.clear();
  m_scratchCardUseAwardEntryByID.clear();
  m_currAward.Clear();
  m_giftCfg = {};
  m_actGiftData.clear();
  m_signCfg.reset();
  m_signList.reset();
  // The parameters, the day and the scratch in flight belong to the role as much as the rest.
  m_paramCfg = {};
  m_paramCfgByID.clear();
  m_curDay = 0;
  currUseIndex = kAllSlots;
  currUseIndexs.clear();
}

// ---- pushes

void QYSHDataMgr::UpdateQYSHAllSvrRepairStageCfg(const net::CSSendGlobalRepairProgressCfg& cfg) {
  // Stored without an event; the picture's listeners are told when progress or claim data arrives.
  m_allSvrRepairProgressCfg = cfg;
}

void QYSHDataMgr::UpdateQYSHPerairProCfg(const net::CSSendSelfRepairProgressCfg& cfg) { m_selfRepairProgressCfg = cfg; }

void QYSHDataMgr::UpdateGlobalDrawOfHeroseProgress(const net::CSSendGlobalDrawOfHeroesPrg& progress) {
  m_globalDrawOfHeroesProgress = progress;
  if (auto* ui = Ui()) ui->OnQYSHPictureDataChanged();
}

// Both claim lists are replaced whole, so a stage missing from this push no longer has a record.
void QYSHDataMgr::UpdateQYSHPerairProData(const net::CSSendDrawOfHeroesData& data) {
  m_mineCommitCnt = data.CommitCnt;
  m_selfAwardDataList = data.SelfAwardData;
  m_globalAwardDataList = data.GlobalAwardData;
  if (auto* ui = Ui()) ui->OnQYSHPictureDataChanged();
}

// The index and the symbol pool are built anew, so a repeated push cannot double the winning symbols.
void QYSHDataMgr::UpdateQYSHScratchTicketCfg(const net::CSSendScratchTicketCfg& cfg) {
  m_scratchTicketCfg = cfg;
  m_scratchTicketChargeCfgByID.Clear();
  m_awards.clear();
  for (const net::CSScratchCardCfgEntry& card : cfg.ScratchCardCfgData) {
    // Each card is indexed, but only the first reward of a winning card joins the symbol pool that
    // GetShowAward draws from.
    m_scratchTicketChargeCfgByID.Set(card.CardID, card);
    if (card.CardType == kWinningCard && !card.BootyList.AwardItem.empty())
      m_awards.push_back(card.BootyList.AwardItem[0]);
  }
}

void QYSHDataMgr::UpdateQYSHScratchTicketChargeCfg(const net::CSSendScratchTicketChargeCfg& cfg) {
  m_scratchTicketChargeCfg = cfg;
}

void QYSHDataMgr::UpdateQYSHScratchTicketCntCfg(const net::CSSendScratchTicketCntCfg& cfg) {
  for (const net::CSScratchTicketCntCfgEntry& box : cfg.ScratchTicketCntCfgData)
    m_scratchTicketCntCfg.Set(box.Cnt, box);
}

void QYSHDataMgr::UpdateQYSHScratchTicketData(const net::CSSendScratchTicketData& data) {
  m_usedScratchCardCnt = data.UsedScratchCardCnt;
  m_totalChageMoney = data.TotalChargeMoney;
  // A negative day is raised to 0 before the cast; -1 would otherwise become 4294967295.
  m_curDay = static_cast<uint32_t>(std::max(data.CurDay, 0));
  // Records are merged by key, here and for the boxes below, so a push that carries only the
  // changed entries leaves the others as they were.
  for (const auto& tier : data.ChargeAwardData) m_scratchTicketChargeAwardEntryByID[tier.ChargeMoney] = tier;
  for (const auto& box : data.UseAwardData) m_scratchCardUseAwardEntryByID[box.Cnt] = box;
  if (auto* ui = Ui()) ui->OnQYSHGuaGuaLeDataChanged();
}

void QYSHDataMgr::UpdateQYSHGiftCfg(const net::CSSendGatheringOfHeroesGiftCfg& cfg) { m_giftCfg = cfg; }

void QYSHDataMgr::UpdateQYSHGiftData(const net::CSSendGatheringOfHeroesGiftData& data) {
  for (const auto& gift : data.GiftData) m_actGiftData[gift.GiftID] = gift;
  if (auto* ui = Ui()) ui->OnQYSHGiftDataChanged();
}

void QYSHDataMgr::UpdateQYSHSignCfg(const net::CSSendGatheringOfHeroesSignCfg& cfg) { m_signCfg = cfg; }

// Storing the list, even an empty one, is what lets CheckSignRedPoint start judging days.
void QYSHDataMgr::UpdateQYSHSignData(const net::CSSendGatheringOfHeroesSignData& data) {
  m_signList = data.SignData;
  if (auto* ui = Ui()) ui->OnQYSHSignDataChanged();
}

void QYSHDataMgr::UpdateQYSHParamCfg(const net::CSSendGatheringOfHeroesParamCfg& cfg) {
  m_paramCfg = cfg;
  // The parameters are kept in two forms: the list for lookups by position, the map for lookups by
  // function id.
  for (const auto& param : cfg.ParamData) m_paramCfgByID[param.FuncID] = param;
  if (auto* ui = Ui()) ui->OnQYSHGuaGuaLeDataChanged();
}

// A single ticket's event goes out before its card is stored; a scratch of all slots gives a slot past the
// reply's cards an empty card.
void QYSHDataMgr::UpdateQYSHScratchTicketAwardData(const net::CSUseScratchCardRes& res) {
  // The reply is matched to slots by what was noted for the request, so currUseIndex, and
  // currUseIndexs for a scratch of all, must be set before it arrives. Cards pair with slots by
  // position: with slots 2, 5, 7 and two cards, slot 2 gets the first, slot 5 the second and slot
  // 7 an empty one.
  if (currUseIndex == kAllSlots) {
    for (size_t i = 0; i < currUseIndexs.size(); ++i) {
      m_currAward.Set(currUseIndexs[i], i < res.CardList.size() ? res.CardList[i] : net::CSScratchCardEntry{});
    }
    // Sent after the loop, so listeners can already read each card by its slot.
    if (auto* ui = Ui()) ui->OnQYSHGuaGuaLeAwardDataChanged(0, 0, true);
    return;
  }
  const net::CSScratchCardEntry card = res.CardList.empty() ? net::CSScratchCardEntry{} : res.CardList[0];
  // The card's id travels with the event because a listener that reads the slot now still finds
  // its earlier content.
  if (auto* ui = Ui()) ui->OnQYSHGuaGuaLeAwardDataChanged(currUseIndex, static_cast<uint32_t>(card.CardID), false);
  m_currAward.Set(currUseIndex, card);
}

// ---- open test

bool QYSHDataMgr::IsQYSHOpen() {
  // The window is taken from the activity entry on each call, which also refreshes the stored
  // times. Without an entry the event counts as closed and the stored times stay as they were.
  const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(kActivityType);
  if (entry == nullptr) return false;
  m_actOpenTime = entry->OpenTime;
  m_actEndTime = entry->EndTime;
  const int64_t now = TimeUtil::GetServerSeconds();
  // The start belongs to the window and the end does not: with 1000 and 2000 the event is open
  // from second 1000 through 1999.
  return m_actOpenTime <= now && now < m_actEndTime;
}

// Id 0 is what FragmentItemId gives while its parameter is missing, so it counts as holding
// nothing instead of being looked up.
uint32_t QYSHDataMgr::HeldCount(uint32_t itemId) {
  const PlayerData* player = CurPlayerData();
  return player != nullptr && itemId != 0 ? player->GetItemCountByItemId(itemId) : 0;
}

// ---- red points

bool QYSHDataMgr::CheckPictureRedPoint() const {
  return CheckCanFixRedPoint() || CheckCanGetContributeRewardRedPoint() || CheckCanGetGlobalAward();
}

// A single fragment is enough to light it.
bool QYSHDataMgr::CheckCanFixRedPoint() const { return HeldCount(FragmentItemId()) > 0; }

bool QYSHDataMgr::CheckCanGetContributeRewardRedPoint() const {
  const auto& milestones = m_selfRepairProgressCfg.SelfRepairCfgData;
  return std::any_of(milestones.begin(), milestones.end(), [&](const net::CSSelfRepairCfgEntry& m) {
    // Widened to 64 bits so that the comparison with the threshold does not depend on the sign of
    // either side.
    if (int64_t{m_mineCommitCnt} < m.DrawFragment) return false;
    const auto* claim = FirstOfStage(m_selfAwardDataList, m.RepairStage);
    // A reached milestone without a claim record counts as unclaimed. With 12 fragments committed,
    // a milestone at 10 lights the point until a record marks it as taken.
    return claim == nullptr || claim->IsGetAward == 0;
  });
}

bool QYSHDataMgr::CheckCanGetGlobalAward() const {
  const auto& stages = m_allSvrRepairProgressCfg.RepairStageCfgData;
  return std::any_of(stages.begin(), stages.end(), [&](const auto& s) { return IsCanGetGlobalAward(s.RepairStage); });
}

bool QYSHDataMgr::CheckGuaGuaLeRedPoint() const {
  // Until the ticket parameter has arrived the whole tab stays dark, even if a recharge tier or a
  // count box could be claimed.
  if (GetParamByID(kTicketParam) == nullptr) return false;
  return HeldCount(TicketItemId()) > 0 || CheckGuaGuaLeCumulativeRechargeRedPoint() || CheckGuaGuaLeContAwardRedPoint();
}

bool QYSHDataMgr::CheckGuaGuaLeCumulativeRechargeRedPoint() const {
  const auto& tiers = m_scratchTicketChargeCfg.ScratchTicketChargeCfgData;
  return std::any_of(tiers.begin(), tiers.end(), [&](const net::CSScratchTicketChargeCfgEntry& t) {
    // Only tiers of the current day count. Reaching the amount exactly is enough, and a tier
    // without a claim record is still open.
    return t.Day == static_cast<int64_t>(m_curDay) && int64_t{m_totalChageMoney} >= t.ChargeMoney &&
           !ScratchTicketChargeAwardEntryIsGet(static_cast<uint32_t>(t.ChargeMoney));
  });
}

bool QYSHDataMgr::CheckGuaGuaLeContAwardRedPoint() const {
  return std::any_of(m_scratchTicketCntCfg.begin(), m_scratchTicketCntCfg.end(), [&](const auto& box) {
    // Compares all tickets used so far with each box's count: 10 used cards open the boxes at 5
    // and 10, but not one at 20.
    return int64_t{m_usedScratchCardCnt} >= box.second.Cnt && !ScratchCardUseAwardEntryIsGet(box.second.Cnt);
  });
}

bool QYSHDataMgr::CheckGiftRedPoint() const {
  const auto& gifts = m_giftCfg.GiftData;
  return std::any_of(gifts.begin(), gifts.end(), [&](const net::CSJHActivityGiftCfg& g) {
    // A gift lights the point only if both its currency type and its commodity id are 0 and
    // purchases remain, so it goes out when the limit is used up.
    return g.CurrencyType == 0 && g.CommodityID == 0 && GetQYSHGiftItemBuyCntByID(g.GiftID) > 0;
  });
}

bool QYSHDataMgr::CheckSignRedPoint() const {
  // Both pushes are needed. Without the sign list CheckHasGetReward answers false for each day,
  // which would make days already taken look open.
  if (!m_signList || !m_signCfg) return false;
  const auto& days = m_signCfg->SignCfgData;
  return std::any_of(days.begin(), days.end(),
                     [&](const auto& d) { return CheckIsGetReward(d.Days) && !CheckHasGetReward(d.Days); });
}

// Stops at the first tab that has something, so the costlier scans often do not run.
bool QYSHDataMgr::AnyRedPoint() const {
  return CheckPictureRedPoint() || CheckGuaGuaLeRedPoint() || CheckGiftRedPoint() || CheckSignRedPoint();
}

// ---- stages and milestones

bool QYSHDataMgr::IsCanGetGlobalAward(int32_t stage) const {
  const net::CSRepairStageCfgEntry* entry = GetAllSvrQYSHPicStageCfgByRepairStage(stage);
  // All conditions must hold: a known stage, received shared progress, no claim yet, and progress
  // at or past the threshold. A stage at 500 can be claimed at exactly 500.
  return entry != nullptr && m_globalDrawOfHeroesProgress && !IsAllSvrBoxCanHaveDrawn(stage) &&
         m_globalDrawOfHeroesProgress->CurProgress >= entry->DrawFragment;
}

bool QYSHDataMgr::IsAllSvrBoxCanHaveDrawn(int32_t stage) const {
  const auto* claim = FirstOfStage(m_globalAwardDataList, stage);
  // A stage without a record counts as not claimed, and so does one whose list has not arrived.
  return claim != nullptr && claim->IsGetAward == 1;
}

bool QYSHDataMgr::SelfRepairCfgEntryIsGet(int32_t stage) const {
  const auto* claim = FirstOfStage(m_selfAwardDataList, stage);
  return claim != nullptr && claim->IsGetAward == 1;
}

const net::CSRepairStageCfgEntry* QYSHDataMgr::GetAllSvrQYSHPicStageCfgByRepairStage(int32_t stage) const {
  const auto& stages = m_allSvrRepairProgressCfg.RepairStageCfgData;
  auto found = std::find_if(stages.begin(), stages.end(), [&](const auto& s) { return s.RepairStage == stage; });
  return found == stages.end() ? nullptr : &*found;
}

const net::CSSelfRepairCfgEntry* QYSHDataMgr::GetSelfRepairStageCfgByRepairStage(int32_t stage) const {
  const auto& list = m_selfRepairProgressCfg.SelfRepairCfgData;
  auto found = std::find_if(list.begin(), list.end(), [&](const auto& m) { return m.RepairStage == stage; });
  return found == list.end() ? nullptr : &*found;
}

// The first stage whose threshold the shared progress has not passed; the last once every one is passed.
const net::CSRepairStageCfgEntry* QYSHDataMgr::GetCurAllSvrRepairStageCfg() const {
  const auto& stages = m_allSvrRepairProgressCfg.RepairStageCfgData;
  if (!m_globalDrawOfHeroesProgress || stages.empty()) return nullptr;
  // Relies on the stages being listed by rising threshold. With 500 and 1000, progress 500 still
  // gives the first stage, although its reward can already be claimed, and 501 gives the second.
  auto found = std::find_if(stages.begin(), stages.end(),
                            [&](const auto& s) { return s.DrawFragment >= m_globalDrawOfHeroesProgress->CurProgress; });
  return found == stages.end() ? &stages.back() : &*found;
}

const net::CSRepairStageCfgEntry* QYSHDataMgr::GetAllSvrMaxRepairCfg() const {
  const auto& stages = m_allSvrRepairProgressCfg.RepairStageCfgData;
  // Takes the last entry as the highest; thresholds are not compared, so the order of the config
  // matters here too.
  return stages.empty() ? nullptr : &stages.back();
}

// Looks only at claim records. A milestone that has no record is not found here, though the
// contribution red point counts it as open.
const net::CSDrawOfHeroesStageAwardEntry* QYSHDataMgr::GetIsNotGetRewardEntry() const {
  if (!m_selfAwardDataList) return nullptr;
  auto found = std::find_if(m_selfAwardDataList->begin(), m_selfAwardDataList->end(),
                            [](const auto& e) { return e.IsGetAward == 0; });
  return found == m_selfAwardDataList->end() ? nullptr : &*found;
}

// ---- parameters

const net::CSGatheringOfHeroesParamCfg* QYSHDataMgr::GetTenLianCommitCondition() const {
  // Chosen by position, not by function id, so the order of the pushed list matters.
  return m_paramCfg.ParamData.empty() ? nullptr : &m_paramCfg.ParamData[0];
}

const net::CSGatheringOfHeroesParamCfg* QYSHDataMgr::GetParamByID(int32_t funcId) const {
  auto found = m_paramCfgByID.find(funcId);
  return found == m_paramCfgByID.end() ? nullptr : &found->second;
}

// A missing parameter and one whose value is 0 both read as 0; use GetParamByID where the
// difference matters.
int32_t QYSHDataMgr::ParamInt(int32_t funcId) const {
  const net::CSGatheringOfHeroesParamCfg* param = GetParamByID(funcId);
  return param != nullptr ? static_cast<int32_t>(param->FuncVal) : 0;
}

uint32_t QYSHDataMgr::FragmentItemId() const {
  const auto& params = m_paramCfg.ParamData;
  // The size test covers a list that has not arrived or is too short; the 0 it gives then makes
  // HeldCount report nothing held.
  return params.size() > kFragmentParamAt ? static_cast<uint32_t>(params[kFragmentParamAt].FuncVal) : 0;
}

// ---- scratch cards

uint32_t QYSHDataMgr::GetScratchTicketShowAwardID(uint32_t slot) const {
  const net::CSScratchCardEntry* card = m_currAward.Find(slot);
  // Gives 0 for a slot without a card and also for a slot filled with an empty card whose id is 0.
  return card != nullptr ? static_cast<uint32_t>(card->CardID) : 0;
}

const net::CSBootyAwardList* QYSHDataMgr::GetScratchTicketShowAwardList(uint32_t slot) const {
  const net::CSScratchCardEntry* card = m_currAward.Find(slot);
  // Null means no card is stored for the slot, while a stored card without rewards gives an empty
  // list.
  return card != nullptr ? &card->BootyList : nullptr;
}

// The cards' rewards one after another, cut at what one reward list holds.
net::CSBootyAwardList QYSHDataMgr::GetScratchTicketShowAwardList() const {
  net::CSBootyAwardList merged;
  for (const auto& [slot, card] : m_currAward) {
    for (const auto& item : card.BootyList.AwardItem) {
      // Rewards past the limit are dropped, not merged into earlier entries, so equal items are
      // not added up.
      if (merged.AwardItem.size() < kMostAwardItems) merged.AwardItem.push_back(item);
    }
  }
  return merged;
}

// A winning card shows its prize three times; a pair card two symbols and a third repeating one of them; a mixed
// card three different symbols. A pool too small for the card shows what it can.
std::optional<std::vector<net::CSBootyAwardItem>> QYSHDataMgr::GetShowAward(int32_t cardId) const {
  const net::CSScratchCardCfgEntry* card = m_scratchTicketChargeCfgByID.Find(cardId);
  // An unknown card gives no value at all, whereas a known card with nothing to show gives an
  // empty list.
  if (card == nullptr) return std::nullopt;
  switch (card->CardType) {
    case kWinningCard:
      if (card->BootyList.AwardItem.empty()) return std::vector<net::CSBootyAwardItem>{};
      return std::vector<net::CSBootyAwardItem>(3, card->BootyList.AwardItem[0]);
    case kPairCard: {
      // From a pool A, B, C the draw may be B, A, and the third symbol then repeats one of them:
      // B, A, B or B, A, A. The repeat is last in each case. Each call draws anew, so a caller
      // that needs a stable picture must keep the result. A pool of one symbol gives that symbol
      // twice.
      std::vector<net::CSBootyAwardItem> shown = RandomShowAward(m_awards, 2);
      if (!shown.empty())
        shown.push_back(shown[static_cast<size_t>(ZavUtil::RandomRangeInt(0, static_cast<int32_t>(shown.size())))]);
      return shown;
    }
    case kMixedCard:
      return RandomShowAward(m_awards, 3);
    default:
      return std::vector<net::CSBootyAwardItem>{};
  }
}

bool QYSHDataMgr::ScratchCardUseAwardEntryIsGet(int32_t count) const {
  auto found = m_scratchCardUseAwardEntryByID.find(count);
  // Any value but 0 counts as claimed; a count without a record is unclaimed.
  return found != m_scratchCardUseAwardEntryByID.end() && found->second.IsGetAward != 0;
}

bool QYSHDataMgr::ScratchTicketChargeAwardEntryIsGet(uint32_t money) const {
  auto found = m_scratchTicketChargeAwardEntryByID.find(money);
  return found != m_scratchTicketChargeAwardEntryByID.end() && found->second.IsGetAward != 0;
}

// Returns copies, so the list stays usable after the next config push.
std::vector<net::CSScratchTicketChargeCfgEntry> QYSHDataMgr::GetCurrDayScratchTicketChargeCfg() const {
  std::vector<net::CSScratchTicketChargeCfgEntry> today;
  for (const auto& tier : m_scratchTicketChargeCfg.ScratchTicketChargeCfgData) {
    if (tier.Day == static_cast<int64_t>(m_curDay)) today.push_back(tier);
  }
  return today;
}

// ---- gifts and sign-in

const net::CSJHActivityGiftCfg* QYSHDataMgr::GetQYSHGiftCfgByID(int32_t giftId) const {
  const auto& gifts = m_giftCfg.GiftData;
  auto found = std::find_if(gifts.begin(), gifts.end(), [&](const auto& g) { return g.GiftID == giftId; });
  return found == gifts.end() ? nullptr : &*found;
}

// Never below 0: a purchase count past the limit leaves none.
uint32_t QYSHDataMgr::GetQYSHGiftItemBuyCntByID(int32_t giftId) const {
  const net::CSJHActivityGiftCfg* gift = GetQYSHGiftCfgByID(giftId);
  // An unknown gift has nothing left to buy, which also keeps its red point dark.
  if (gift == nullptr) return 0;
  auto bought = m_actGiftData.find(giftId);
  // Computed in signed 64 bits so the difference can go negative instead of wrapping. A limit of 3
  // with 1 bought leaves 2; with 5 bought it gives -2, returned as 0. A gift without a purchase
  // record counts as never bought.
  const int64_t left = int64_t{gift->LimitBuyCnt} - (bought == m_actGiftData.end() ? 0 : bought->second.BuyCnt);
  return static_cast<uint32_t>(std::max<int64_t>(left, 0));
}

// The mere presence of a day in the sign list means its reward was taken; no flag is read from the
// entry.
bool QYSHDataMgr::CheckHasGetReward(int32_t day) const {
  return m_signList && std::any_of(m_signList->begin(), m_signList->end(), [&](const auto& e) { return e.Day == day; });
}

}  // namespace LumoGame
