// Festival sign-in and exchange, the island gift, the merge-server bag, the value-bag ids, the target gifts and the
// minor activities (questionnaire, free buy) of WelfareDataMgr.

#include <algorithm>

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/activity/ActivitySaveData.h"
#include "GameLogic/commerce/shop/GiftBagData.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"

namespace LumoGame {

namespace {

// Holds the state of several unrelated welfare activities, each following the same path: a
// configuration push and a data push are stored, mostly re-keyed by day, grade or item, and small
// queries join the two on demand. A missing data entry has a defined default in the state and
// count queries, so these can be asked before any data has come. The checks that decide whether
// something can be done first test that the activity or function is open. Target gifts differ in
// that a push is compared with the stored one before replacing it.
constexpr uint32_t kStateNotReached = 3;
constexpr uint32_t kStateClaimable = 2;
constexpr uint32_t kIslandMaxDraws = 10;
// The saved activity type that stands for no activity; the island check accepts it as well as its
// own type.
constexpr int32_t kActivityTypeNone = 110;

// The function that opens each target-gift type, 1 to 6.
uint32_t TargetGiftFunc(uint32_t giftType) {
  constexpr uint32_t kFuncs[] = {322, 323, 335, 387, 388, 394};
  // Types count from 1 and the table from 0: type 1 gives 322 and type 6 gives 394. Type 0 or 7
  // gives 0, which CheckTargetGiftOpen takes as not open.
  return giftType >= 1 && giftType <= std::size(kFuncs) ? kFuncs[giftType - 1] : 0;
}

// Linear search over a list of pairs, which keeps the order of the configuration, as a sorted map
// would not.
template <class List, class Key>
auto* FindIn(List& list, Key key) {
  for (auto& [k, v] : list) {
    if (k == key) return &v;
  }
  // The decltype operand is never evaluated, so front() is harmless on an empty list; it gives
  // both returns the same type, const or not.
  return static_cast<decltype(&list.front().second)>(nullptr);
}

}  // namespace

// ---- Festival sign-in ----

void WelfareDataMgr::UpdtaFestivalSignActCfg(const net::CSNotifyFestivalSignActCfg& cfg) {
  m_festivalSignActCfgs = cfg.ConfigList;
  GameEvent::Get<IWelfareUI>()->UpdataFestivalSignData();
}

void WelfareDataMgr::UpdtaFestivalSignActData(const net::CSNotifyFestivalSignActData& data) {
  // Each push replaces the whole record, so a day left out of it reads as not reached again.
  m_festivalSignActDic.clear();
  for (const auto& entry : data.FestivalSignActGiftList) {
    m_festivalSignActDic[entry.Days] = static_cast<uint32_t>(entry.State);
  }
  GameEvent::Get<IWelfareUI>()->UpdataFestivalSignData();
}

// A day without an entry answers 3, not 0, so it cannot be mistaken for a state that was sent.
uint32_t WelfareDataMgr::GetFestivalSignStateByDay(uint32_t day) const {
  auto found = m_festivalSignActDic.find(day);
  return found == m_festivalSignActDic.end() ? kStateNotReached : found->second;
}

bool WelfareDataMgr::IsNeedFestivalSignRed() const {
  if (!Open(WelfareActivity::FestivalSign)) return false;
  return std::any_of(m_festivalSignActDic.begin(), m_festivalSignActDic.end(),
                     [](const auto& day) { return day.second == kStateClaimable; });
}

// ---- Festival exchange ----

void WelfareDataMgr::UpdataFestivalExchangeCfg(const net::CSNotifyFestivalExchangeCfg& cfg) {
  m_festivalExchangeCfg = cfg.ConfigList;
  m_festivalExchangeImageName = cfg.Name;
  GameEvent::Get<IWelfareUI>()->UpdataCollectWordData();
}

void WelfareDataMgr::UpdataFestivalExchangeData(const net::CSNotifyFestivalExchangeData& data) {
  m_festivalExchangeDataDic.clear();
  for (const auto& entry : data.GiftList) m_festivalExchangeDataDic[entry.DangWei] = entry.ExchangeCnt;
  GameEvent::Get<IWelfareUI>()->UpdataCollectWordData();
}

uint32_t WelfareDataMgr::GetGiftExchangeCountByDangwei(uint32_t dangWei) const {
  auto found = m_festivalExchangeDataDic.find(dangWei);
  return found == m_festivalExchangeDataDic.end() ? 0 : found->second;
}

// True as soon as one exchange still has turns left and the player holds everything it consumes.
bool WelfareDataMgr::CheckCanGetFestivalExchange() const {
  const PlayerData* player = CurPlayerData();
  if (!Open(WelfareActivity::FestivalExchange) || player == nullptr) return false;
  for (const auto& exchange : m_festivalExchangeCfg) {
    // Skips an exchange whose count is used up, or one that consumes nothing.
    if (exchange.ExchangeCnt == GetGiftExchangeCountByDangwei(exchange.DangWei) || exchange.ConsumeCnt() == 0) {
      continue;
    }
    uint64_t needed = 0;
    uint64_t covered = 0;
    for (const auto& consume : exchange.ConsumeList) {
      needed += consume.ItemCnt;
      // The stock is capped at what is needed, so a surplus of one item cannot hide a shortage of
      // another. Needing 2 and 3 while holding 5 and 1 gives 2 + 1 = 3 covered of 5, so not ready.
      covered += std::min(consume.ItemCnt, player->GetItemNum(consume.ItemID));
    }
    // The test against 0 keeps out an exchange whose counts are all zero, which would otherwise
    // match as 0 == 0.
    if (needed != 0 && covered == needed) return true;
  }
  return false;
}

// ---- Island gift ----

void WelfareDataMgr::UpdataIslandGiftCfg(const net::CSNotifyIslandGiftCfg& cfg) {
  m_islandGiftLadderPriceId = cfg.LadderPriceID;
  m_dictislandGiftCfg.clear();
  for (const auto& cell : cfg.CellCfgList) {
    // Groups the cells by DangWei in order of first appearance: cells with 1, 2, 1 become two
    // groups, the first holding two cells.
    auto* grade = FindIn(m_dictislandGiftCfg, cell.DangWei);
    if (grade == nullptr) {
      m_dictislandGiftCfg.emplace_back(cell.DangWei, std::vector<net::CSIslandGiftCellCfgEntry>{});
      // Taken after the insertion and used right away, since a later insertion may move the
      // groups.
      grade = &m_dictislandGiftCfg.back().second;
    }
    grade->push_back(cell);
  }
  GameEvent::Get<IWelfareUI>()->UpdateIslandGiftData();
}

// Won cells are only ever merged within a session: a cell already listed takes the pushed entry.
void WelfareDataMgr::UpdataIslandGiftData(const net::CSNotifyIslandGiftData& data) {
  m_islandGiftTotalDrawCnt = data.TotalDrawCnt;
  for (const auto& won : data.AwardList) {
    auto kept = std::find_if(m_islandGiftAwardList.begin(), m_islandGiftAwardList.end(),
                             [&](const auto& e) { return e.CellID == won.CellID; });
    if (kept != m_islandGiftAwardList.end()) {
      *kept = won;
    } else {
      m_islandGiftAwardList.push_back(won);
    }
  }
}

// Null means the cell has not been won so far. The pointer is into the award list, so do not keep
// it across the next data push.
const net::CSIslandGiftCellAwardEntry* WelfareDataMgr::GetIslandGiftCellAwardEntry(uint32_t cellId) const {
  auto found = std::find_if(m_islandGiftAwardList.begin(), m_islandGiftAwardList.end(),
                            [&](const auto& e) { return e.CellID == cellId; });
  return found == m_islandGiftAwardList.end() ? nullptr : &*found;
}

bool WelfareDataMgr::CheckCanOperateIslandGift() const {
  if (!Open(WelfareActivity::IslandGift)) return false;
  const auto& save = ClientSaveData::Instance().GetSaveData<ActivitySaveData>();
  const int32_t island = static_cast<int32_t>(WelfareActivity::IslandGift);
  // Another activity recorded in the save data blocks this one.
  if (save.m_activityType != kActivityTypeNone && save.m_activityType != island) return false;
  if (m_islandGiftTotalDrawCnt >= kIslandMaxDraws) return false;
  const DateTime today = TimeUtil::GetSvrDateTime(false);
  const DateTime seen{static_cast<double>(save.m_lastClickTime)};
  // Compares day numbers, not elapsed time, so the answer turns false for the rest of the day once
  // today's click is saved.
  return today.DayNumber() != seen.DayNumber();
}

// ---- Merge server ----

void WelfareDataMgr::UpdateMergeServerActCfg(const net::CSFuDaiActCfg& cfg) {
  m_csMergeServerActCfg = cfg;
  m_mergeServerActCfgDic.clear();
  for (const auto& day : cfg.CfgList) {
    // A repeated day takes the later entry but keeps its first position in the list.
    if (auto* kept = FindIn(m_mergeServerActCfgDic, day.Day)) {
      *kept = day;
    } else {
      m_mergeServerActCfgDic.emplace_back(day.Day, day);
    }
  }
}

void WelfareDataMgr::UpdateMergeServerData(const net::CSFuDaiActData& data) {
  m_csMergeServerActData = data;
  m_mergeServerDay = data.Day;
  m_mergeServerDataDic.clear();
  for (const auto& day : data.ActData) m_mergeServerDataDic[day.Day] = day;
}

const net::CSFuDaiActDataEntry* WelfareDataMgr::GetDataEntryByDay(uint32_t day) const {
  // The map key is 8 bits wide; without this test day 257 would wrap to 1 and return the wrong
  // entry.
  if (day > 255) return nullptr;
  auto found = m_mergeServerDataDic.find(static_cast<uint8_t>(day));
  return found == m_mergeServerDataDic.end() ? nullptr : &found->second;
}

// A day without data reads as 0, the same as a day sent with state 0.
uint8_t WelfareDataMgr::GetMergeServerStateByDay(uint32_t day) const {
  const auto* entry = GetDataEntryByDay(day);
  return entry == nullptr ? 0 : entry->State;
}

const net::CSFuDaiActCfgEntry* WelfareDataMgr::GetCfgEntryByDay(uint32_t day) const {
  for (const auto& [d, entry] : m_mergeServerActCfgDic) {
    if (d == day) return &entry;
  }
  return nullptr;
}

// Adds up the awards of the days reached so far, one line per item id, in the order the items are
// first met. Empty once IsUnLock is 1.
std::vector<net::CSBootyAwardItem> WelfareDataMgr::GetUnlockFuDaiAwardList() const {
  std::vector<net::CSBootyAwardItem> merged;
  if (m_csMergeServerActData.IsUnLock == 1) return merged;
  auto take = [&](const net::CSBootyAwardList& list) {
    for (const auto& item : list.AwardItem) {
      auto kept =
          std::find_if(merged.begin(), merged.end(), [&](const auto& m) { return m.AwardItemID == item.AwardItemID; });
      if (kept != merged.end()) {
        kept->AwardItemCnt += item.AwardItemCnt;
      } else {
        merged.push_back(item);
      }
    }
  };
  for (const auto& [day, entry] : m_mergeServerActCfgDic) {
    if (static_cast<int64_t>(day) > m_mergeServerDay) continue;
    const uint8_t state = GetMergeServerStateByDay(day);
    // State 0 adds both lists, 1 and 2 only FuDaiBooty, anything higher nothing. On day 3 with
    // states 3, 1 and 0, day 1 adds nothing, day 2 its FuDaiBooty and day 3 both; day 4 is passed
    // over above.
    if (state == 0) take(entry.NormalBooty);
    if (state <= 2) take(entry.FuDaiBooty);
  }
  return merged;
}

bool WelfareDataMgr::CheckCanOperateMergeServer() const {
  if (!Open(WelfareActivity::MergeServer)) return false;
  // Walks the configured days, so data for a day outside the configuration has no say.
  return std::any_of(m_mergeServerActCfgDic.begin(), m_mergeServerActCfgDic.end(), [this](const auto& day) {
    const uint8_t state = GetMergeServerStateByDay(day.first);
    return state == 1 || state == 2;
  });
}

// ---- Value gift bags ----

void WelfareDataMgr::HandChaoZhiGifts(const net::CSNotifyChaoZhiLiBaoActCfg& cfg) { m_curListGiftIds = cfg.GoodIDList; }

std::vector<GiftBagData> WelfareDataMgr::GetChaozhiGiftData() const {
  std::vector<GiftBagData> bags;
  for (uint32_t id : m_curListGiftIds) {
    // Ids the shop does not know are left out; the others are copied, so the result does not
    // depend on the shop's own storage.
    if (const GiftBagData* bag = ShopDataMgr::Instance().GetChaoZhiGiftBagDatas(id)) bags.push_back(*bag);
  }
  // Stable, so bags with equal SortVal stay in the order of the pushed ids.
  std::stable_sort(bags.begin(), bags.end(), [](const auto& a, const auto& b) { return a.SortVal < b.SortVal; });
  return bags;
}

// ---- Target gifts ----

const net::CSTargetGiftEntry* WelfareDataMgr::GetTargetGiftEntry(uint32_t giftType) const {
  for (const auto& entry : m_notifyTargetGiftData.TargetGiftList) {
    if (static_cast<uint32_t>(entry.Type) == giftType && entry.ReachTime != 0 && entry.BuyTime == 0) return &entry;
  }
  return nullptr;
}

void WelfareDataMgr::UpdateTargetGiftData(const net::CSNotifyTargetGiftData& data) {
  m_isFirstEnterGame = data.IsLogIn != 0;
  m_IsTodayFirst = data.IsTodayFirst == 1;
  // A login push mostly reports what was already there, so the flags below stay unset for it, with
  // type 5 as the exception.
  const bool login = m_isFirstEnterGame;
  for (const auto& entry : data.TargetGiftList) {
    if (entry.ReachTime == 0 || entry.BuyTime != 0) continue;
    const uint32_t type = static_cast<uint32_t>(entry.Type);
    const net::CSTargetGiftEntry* old = GetTargetGiftEntry(type);
    // The null test must stay first, as it shields the two reads through old. A gift counts as
    // changed when none was pending or when either id differs.
    const bool changed = old == nullptr || old->GoodID != entry.GoodID || old->GiftID != entry.GiftID;
    switch (type) {
      case 1:
        // The flags are only ever raised here: each is or-ed with its old value, so a later push
        // without a change does not take back a signal not yet handled.
        m_breakLevel = m_breakLevel || (!login && changed);
        break;
      case 2:
        m_breakChapter = m_breakChapter || (!login && changed);
        break;
      case 3:
        m_loseChapter = m_loseChapter || (!login && (changed || old->ReachTime == 0));
        break;
      case 4:
        NewbieFashion = NewbieFashion || (!login && changed);
        break;
      case 5:
        // Also raised at login if the push is the first of the day: with IsLogIn 1 and
        // IsTodayFirst 1 a new gift sets Growth, while a new type 1 gift in the same push sets
        // nothing.
        Growth = Growth || ((!login || m_IsTodayFirst) && changed);
        break;
      case 6:
        m_levelRank = m_levelRank || (!login && changed);
        break;
      default:
        break;
    }
  }
  // Must come last, because the loop compares against the previous push through
  // GetTargetGiftEntry.
  m_notifyTargetGiftData = data;
}

int32_t WelfareDataMgr::TargetGiftLeftSeconds(uint32_t giftType) const {
  const net::CSTargetGiftEntry* entry = GetTargetGiftEntry(giftType);
  if (entry == nullptr) return 0;
  // Widened before adding, so a large time cannot overflow. Reached at 1000 with a delay of 600,
  // the gift has 400 seconds left at 1200 and -100 at 1700.
  const int64_t end = static_cast<int64_t>(entry->ReachTime) + entry->DelayTime;
  return static_cast<int32_t>(std::clamp<int64_t>(end - TimeUtil::GetServerSeconds(), INT32_MIN, INT32_MAX));
}

// Needs a known type, its function open, a pending entry and time left; zero and negative seconds
// both count as over.
bool WelfareDataMgr::CheckTargetGiftOpen(uint32_t giftType) const {
  const uint32_t func = TargetGiftFunc(giftType);
  if (func == 0 || !FuncOpenMgr::IsOpen(func)) return false;
  const net::CSTargetGiftEntry* entry = GetTargetGiftEntry(giftType);
  return entry != nullptr && entry->BuyTime == 0 && TargetGiftLeftSeconds(giftType) > 0;
}

// ---- Questionnaire and free buy ----

void WelfareDataMgr::HandQuestionCfg(const net::CSQuestionnaireCfg& cfg) {
  m_questionnaireCfg = cfg;
  GameEvent::Get<IWelfareUI>()->UpdateQuestuionData();
}

void WelfareDataMgr::HandQuestionData(const net::CSQuestionnaireData& data) {
  m_questionnaireData = data;
  GameEvent::Get<IWelfareUI>()->UpdateQuestuionData();
}

void WelfareDataMgr::HandFreeBuyCfg(const net::CSNotifyFreeBuyActCfg& cfg) {
  m_freeBuyList = cfg.AwardList;
  m_freeBuyActTime = cfg.EndTime;
  GameEvent::Get<IWelfareUI>()->UpdateFreeBuyData();
}

void WelfareDataMgr::HandFreeBuyData(const net::CSNotifyFreeBuyActData& data) {
  m_freeBuyDataList = data.AwardList;
  m_freeBuyDatas.clear();
  // The same list keyed by item id for quick lookup, rebuilt with each push so that the two stay
  // in step; only an IsBuy of exactly 1 counts as bought.
  for (const auto& entry : data.AwardList) m_freeBuyDatas[entry.AwardItemID] = entry.IsBuy == 1;
  GameEvent::Get<IWelfareUI>()->UpdateFreeBuyData();
}

}  // namespace LumoGame
