/*
 * Holds the festival's last pushed configuration and state and answers the questions of the pages
 * and red points from them. A protocol update replaces its part whole and then raises the change
 * event, on which the pages read the new values back through the getters. Configuration and state
 * are kept apart and joined by day or tier id when asked, so they may arrive in either order. Shop
 * goods are stored by goods id and raise no event here. A pointer from a lookup points into the
 * stored data, so it should be used at once and not kept across updates.
 */
#include "GameLogic/activities/spring/SpringActivityDataMgr.h"

#include <algorithm>

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ISpringActivityUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"

namespace LumoGame {

namespace {

// A missing key reads as a zero value, which is 0 for the exchange counts. Using find keeps the
// map const, where operator[] would insert the key.
template <class Map>
auto SpringValueOr0(const Map& map, const typename Map::key_type& key) {
  auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

// Returns null until the shop has sent the goods. The pointer refers to the entry in the map,
// which other insertions leave in place but logout destroys.
template <class Map>
const GiftBagData* SpringGoods(const Map& map, uint32_t goodsId) {
  auto found = map.find(goodsId);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

// Called after the members are written, since listeners read them back when the event reaches
// them. With no event interface at hand the data is still stored and just not announced.
void SpringActivityDataMgr::Changed() {
  if (auto* ui = GameEvent::Get<ISpringActivityUI>()) ui->SpringActivityDataChange();
}

// The enum's number is itself the activity id asked for: Collect passes 41.
bool SpringActivityDataMgr::IsOpen(SpringActivity activity) {
  return ActivityDataMgr::Instance().IsActivtyOpen(static_cast<int32_t>(activity));
}

bool SpringActivityDataMgr::IsOpenAndDelay(SpringActivity activity) {
  return ActivityDataMgr::Instance().IsActivtyOpenAndDelay(static_cast<int32_t>(activity));
}

// ---- Updates ----

void SpringActivityDataMgr::UpdtaFestivalWishCfg(const net::CSXinChunWishAwardCfg& cfg) {
  m_festivalWishCfgs = cfg;
  Changed();
}

void SpringActivityDataMgr::UpdtaFestivalWishData(const net::CSXinChunWishAwardData& data) {
  m_festivalWishData = data;
  Changed();
}

void SpringActivityDataMgr::UpdtaFestivalWishGiftCfg(const net::CSXinChunWishCumuGiftCfgRes& res) {
  m_festivalWishGiftCfgs.assign(res.CumuGiftCfg.begin(), res.CumuGiftCfg.end());
  // GetCurCumuDay relies on this order: it takes the front as the first gift and the following
  // element as the next one.
  std::stable_sort(m_festivalWishGiftCfgs.begin(), m_festivalWishGiftCfgs.end(),
                   [](const auto& a, const auto& b) { return a.Day < b.Day; });
  Changed();
}

void SpringActivityDataMgr::HandChaoZhiGifts(const net::CSNotifyXinChunLimitGiftCfg& cfg) {
  // The listed gifts carry only the bag ids used here; name, price and limits come from the shop's
  // goods and are joined in GetChaozhiGiftData.
  m_curGiftList.assign(cfg.GiftDataList.begin(), cfg.GiftDataList.end());
  Changed();
}

void SpringActivityDataMgr::UpdtaFestivalSignActCfg(const net::CSNotifyXinChunWeekCardCfg& cfg) {
  // The card's goods id is stored before the event is raised, so a page redrawing on it can
  // already look up the price.
  m_signActGoodId = cfg.BagID;
  m_festivalSignActCfgs.assign(cfg.ConfigList.begin(), cfg.ConfigList.end());
  Changed();
}

void SpringActivityDataMgr::UpdtaFestivalSignActData(const net::CSNotifyXinChunWeekCardData& data) {
  m_festivalSignData = data;
  // The map is rebuilt from empty so that a day no longer in the record falls back to cannot sign
  // instead of keeping its old state. If a day is listed twice, the later entry counts.
  m_festivalSignDataDic.clear();
  for (const auto& day : data.XinChunWeekCardList) m_festivalSignDataDic[day.Days] = static_cast<uint32_t>(day.State);
  Changed();
}

void SpringActivityDataMgr::UpdataFestivalExchangeCfg(const net::CSNotifyXinChunJiziCfg& cfg) {
  m_festivalExchangeCfg.assign(cfg.ConfigList.begin(), cfg.ConfigList.end());
  Changed();
}

void SpringActivityDataMgr::UpdateFestivalExchangeData(const net::CSNotifyXinChunJiziData& data) {
  // Tiers absent from the new record lose their old count and read as 0 exchanges made.
  m_festivalExchangeDataDic.clear();
  for (const auto& tier : data.GiftList) m_festivalExchangeDataDic[tier.DangWei] = tier.ExchangeCnt;
  Changed();
}

void SpringActivityDataMgr::UpdateSuperGiftShopData(const net::CSGoodsInfoEntry& entry) {
  // Goods sent again under the same id replace the earlier ones, so a changed price or limit takes
  // effect. Goods that are not sent again stay.
  m_listChaoZhiGoodsDatas.insert_or_assign(entry.GoodsID, GiftBagData(entry));
}

void SpringActivityDataMgr::UpdateSignActShopData(const net::CSGoodsInfoEntry& entry) {
  m_lisSignActGoodsDatas.insert_or_assign(entry.GoodsID, GiftBagData(entry));
}

// ---- Wishes ----

const net::CSXinChunWishAwardDataEntry* SpringActivityDataMgr::GetWishAwardDataEntry(int32_t day) const {
  for (const auto& entry : m_festivalWishData.AwardDataList) {
    // Both sides are compared as 64-bit signed values, so a negative day cannot match a large
    // unsigned one.
    if (static_cast<int64_t>(entry.Day) == day) return &entry;
  }
  return nullptr;
}

// With gift days 1, 3 and 7, a last bought day of 0 gives 1, 3 gives 7, 7 stays on 7, and 5, which
// is not configured, gives 0. An empty list gives 0 as well.
int32_t SpringActivityDataMgr::GetCurCumuDay() const {
  const auto& gifts = m_festivalWishGiftCfgs;
  const int32_t last = m_festivalWishData.LastBuyCumuDay;
  if (last == 0 && !gifts.empty()) return gifts.front().Day;
  auto bought = std::find_if(gifts.begin(), gifts.end(), [last](const auto& gift) { return gift.Day == last; });
  if (bought == gifts.end()) return 0;
  auto next = std::next(bought);
  return next == gifts.end() ? bought->Day : next->Day;
}

const net::CSCumuGiftEntryCfg* SpringActivityDataMgr::GetCurWishGiftCfg(int32_t day) const {
  for (const auto& gift : m_festivalWishGiftCfgs) {
    if (gift.Day == day) return &gift;
  }
  return nullptr;
}

// Looks through the gifts recorded as bought and does not compare with the last bought day, so a
// day counts only when it is in that record.
bool SpringActivityDataMgr::CheckHasBuyCumuDay(int32_t day) const {
  const auto& bought = m_festivalWishData.CumuBootyData;
  return std::any_of(bought.begin(), bought.end(), [day](const auto& gift) { return gift.Day == day; });
}

// ---- Limited gifts ----

std::vector<GiftBagData> SpringActivityDataMgr::GetChaozhiGiftData() const {
  std::vector<GiftBagData> list;
  for (const auto& gift : m_curGiftList) {
    // A gift whose goods the shop has not sent yet is left out and not shown half filled. The
    // result holds copies, so the caller may reorder it without touching the stored lists.
    if (const GiftBagData* goods = SpringGoods(m_listChaoZhiGoodsDatas, gift.BagID)) list.push_back(*goods);
  }
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.SortVal < b.SortVal; });
  return list;
}

const GiftBagData* SpringActivityDataMgr::GetChaoZhiGiftBagDatas(uint32_t goodsId) const {
  return SpringGoods(m_listChaoZhiGoodsDatas, goodsId);
}

// ---- Week card ----

const net::CSNotifyXinChunWeekCardData* SpringActivityDataMgr::GetGetXinChunWeekCardData() const {
  // Null means that no card state has been pushed since login, which differs from a pushed state
  // saying the card is not bought.
  return m_festivalSignData ? &*m_festivalSignData : nullptr;
}

const net::CSXinChunWeekCardCfgEntry* SpringActivityDataMgr::GetXinChunWeekCardCfgEntry(uint32_t day) const {
  for (const auto& cfg : m_festivalSignActCfgs) {
    if (cfg.Days == day) return &cfg;
  }
  return nullptr;
}

uint32_t SpringActivityDataMgr::GetFestivalSignStateByDay(uint32_t day) const {
  auto found = m_festivalSignDataDic.find(day);
  return found == m_festivalSignDataDic.end() ? static_cast<uint32_t>(SpringSignState::Cannot) : found->second;
}

bool SpringActivityDataMgr::IsNeedFestivalSignRed() const {
  if (!IsOpenAndDelay(SpringActivity::WeekCard)) return false;
  // One day that can be signed is enough. Days without a pushed state are not in the map and so
  // cannot raise the red point.
  return std::any_of(m_festivalSignDataDic.begin(), m_festivalSignDataDic.end(),
                     [](const auto& day) { return day.second == static_cast<uint32_t>(SpringSignState::Can); });
}

const GiftBagData* SpringActivityDataMgr::GetSignActShopData(uint32_t goodsId) const {
  return SpringGoods(m_lisSignActGoodsDatas, goodsId);
}

bool SpringActivityDataMgr::CheckHasBuySignCard() const {
  // Without a pushed state the card reads as not bought.
  return m_festivalSignData && m_festivalSignData->IsBuyWeekCard != 0;
}

// ---- Word exchange ----

uint32_t SpringActivityDataMgr::GetGiftExchangeCountByDangwei(uint32_t dangWei) const {
  return SpringValueOr0(m_festivalExchangeDataDic, dangWei);
}

// True as soon as one tier could be exchanged now. It reads the player's items afresh at each
// call, so the answer can change without a festival push.
bool SpringActivityDataMgr::CheckCanGetFestivalExchange() const {
  const PlayerData* player = CurPlayerData();
  if (!IsOpen(SpringActivity::Collect) || player == nullptr) return false;
  for (const auto& tier : m_festivalExchangeCfg) {
    // Used-up tiers are passed over whatever the player holds, and so are tiers that consume
    // nothing.
    if (GetGiftExchangeCountByDangwei(tier.DangWei) >= tier.ExchangeCnt || tier.ConsumeList.empty()) continue;
    uint64_t need = 0;
    uint64_t have = 0;
    for (const auto& consume : tier.ConsumeList) {
      need += consume.ItemCnt;
      // Each count is capped at its need before adding: needs of 1, 1 and 2 with 3, 1 and 1 held
      // give 1 + 1 + 1 = 3 of 4, so the tier is not ready although 5 words are held.
      have += std::min(consume.ItemCnt, player->GetItemNum(consume.ItemID));
    }
    // The test against 0 keeps a tier whose needs are all 0 from raising the red point for good.
    if (need != 0 && need == have) return true;
  }
  return false;
}

}  // namespace LumoGame
