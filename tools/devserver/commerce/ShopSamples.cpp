/*
 * Turns the "shop" part of a JSON text into one shared set of shop data, and applies purchases and
 * rewards to a stored role. The data is parsed on the first ShopSample call and only read after
 * that. Delivering a charge starts the new day if one has come, grants the awards and then raises
 * the buy counts; the first-purchase bonus depends on that order. The counters live in the role's
 * shop record, where NewShopDay clears the daily ones, ChargeLimitReached tests them and the push
 * functions report them to the client.
 */
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "GameProto/res/Booty.h"
#include "GameProto/res/BuyBox.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/StageProgress.h"

namespace devserver {

extern const char* const kSampleDataText;

namespace {

using nlohmann::json;

// These award types are matched against AwardItemType in GrantAwards, so they must agree with the
// numbers in the sample data and in the BootyConfig rows that BootyAwards copies.
constexpr int32_t kAwardGoods = 1;
constexpr int32_t kAwardGold = 2;
constexpr int32_t kAwardDiamond = 3;
constexpr int32_t kAwardExp = 4;
constexpr int32_t kAwardStamina = 5;
constexpr uint8_t kDiamondPack = 1;
constexpr uint8_t kValuePack = 4;
constexpr uint8_t kFestivalGift = 7;
constexpr uint32_t kSecondsPerDay = 24 * 60 * 60;

// Each award is an array of type, id and count in that order. A shorter array makes at() throw, so
// a malformed award stops the whole parse; an empty list gives no awards.
net::CSBootyAwardList AwardsFrom(const json& list) {
  net::CSBootyAwardList awards;
  for (const json& a : list) {
    awards.AwardItem.push_back({.AwardItemType = a.at(0).get<int32_t>(),
                                .AwardItemID = a.at(1).get<int32_t>(),
                                .AwardItemCnt = a.at(2).get<int32_t>()});
  }
  return awards;
}

// The first display price: the dollar price of most goods, but for a discounted value pack or festival gift the price
// before its discount (the discount is the hundredths paid), a bare figure that the gift pages show struck through
// in the home money beside the price paid.
std::string FirstShowPrice(const net::CSGoodsInfoEntry& entry) {
  const bool discounted = (entry.GoodType == kValuePack || entry.GoodType == kFestivalGift) && entry.DiscountRate > 0 &&
                          entry.DiscountRate < 100;
  // This return also keeps a zero discount rate away from the division below.
  if (!discounted) return "$" + std::to_string(entry.Price);
  // Adding half the rate before dividing rounds to the nearest whole number: price 30 at rate 70
  // gives (3000 + 35) / 70 = 43, where plain division would give 42. The 64-bit product keeps a
  // large price from overflowing.
  return std::to_string((int64_t{entry.Price} * 100 + entry.DiscountRate / 2) / entry.DiscountRate);
}

net::CSGoodsInfoEntry GoodsFrom(const json& g) {
  // Only id, price and type are required, and at() throws without them. The other fields fall back
  // to zero, an empty string or an empty list.
  net::CSGoodsInfoEntry entry{.GoodsID = g.at("id").get<uint32_t>(),
                              .SortID = g.value("sort", 0),
                              .Name = g.value("name", std::string()),
                              .Desc = g.value("desc", std::string()),
                              .FirstTimeDesc = g.value("firstDesc", std::string()),
                              .Icon = g.value("icon", std::string()),
                              .BG = g.value("bg", std::string()),
                              .Price = g.at("price").get<int32_t>(),
                              .DiscountRate = g.value("discount", 0),
                              .GoodType = g.at("type").get<uint8_t>(),
                              .Param1 = g.value("param1", 0),
                              .Param2 = g.value("param2", 0),
                              .DailyLimitNum = g.value("daily", 0),
                              .HisLimitNum = g.value("history", 0),
                              .BootyList = AwardsFrom(g.value("awards", json::array())),
                              .ChapterLimit = g.value("chapter", 0)};
  // The same platform id goes into all slots of the array.
  entry.PlatformID.fill(g.value("platform", std::string()));
  // A diamond pack's rewards, as the charge success shows them, are its diamonds.
  if (entry.GoodType == kDiamondPack && entry.BootyList.AwardItem.empty()) {
    // Only the base amount Param1 is listed here; the first-purchase extra in Param2 depends on
    // the role and is added by ChargeAwards.
    entry.BootyList.AwardItem.push_back({.AwardItemType = kAwardDiamond, .AwardItemCnt = entry.Param1});
  }
  // Must come after the entry is built, because it reads the type, price and discount rate from
  // it.
  entry.ShowPrice1 = FirstShowPrice(entry);
  entry.ShowPrice2 = "¥" + std::to_string(entry.Price);
  return entry;
}

// Builds all sections in one pass. The sections themselves are required, though they may be empty,
// and a missing one throws out of the first ShopSample call.
ShopSamples ParseShopSamples() {
  const json shop = json::parse(kSampleDataText).at("shop");
  ShopSamples samples;
  for (const json& g : shop.at("goods")) samples.goods.push_back(GoodsFrom(g));
  for (const json& q : shop.at("quickBuy")) {
    // Level and difficulty are fixed at 1 for all quick-buy items instead of being read from the
    // data.
    samples.quickBuy.push_back({.ItemID = q.at("item").get<uint32_t>(),
                                .limitCnt = q.at("limit").get<uint32_t>(),
                                .RequiredLevel = 1,
                                .RequiredDifficult = 1,
                                .CurrencyType = q.at("currency").get<int32_t>(),
                                .CurrencyNum = q.at("price").get<int32_t>()});
  }
  for (const json& a : shop.at("ads")) {
    net::CSAdConfigEntry cfg{.AdType = a.at("type").get<int32_t>(),
                             .DailyMaxWatchNum = a.at("daily").get<int32_t>(),
                             .WatchInterval = a.at("interval").get<int32_t>(),
                             .BootyList = AwardsFrom(a.at("awards"))};
    const json param = a.value("bootyParam", json::array());
    // Stops at the shorter of the two lengths: surplus parameters are dropped, and slots without a
    // parameter keep their initial value.
    for (size_t i = 0; i < param.size() && i < cfg.BootyParam.size(); ++i) cfg.BootyParam[i] = param[i].get<int32_t>();
    samples.ads.push_back(std::move(cfg));
  }
  for (const json& e : shop.at("exchange")) {
    // Two blocks with the same shop number are joined into one list, whereas a repeated gift code
    // below replaces the earlier awards.
    auto& entries = samples.exchange[e.at("shop").get<uint8_t>()];
    for (const json& item : e.at("entries")) {
      entries.push_back({.ExchangeShopItemNO = item.at("no").get<uint32_t>(),
                         .ItemID = item.at("item").get<uint32_t>(),
                         .ItemCnt = item.at("count").get<uint32_t>(),
                         .CurrencyType = item.at("currency").get<uint8_t>(),
                         .CurrencyCount = item.at("price").get<uint32_t>(),
                         .BuyLimitCnt = item.at("limit").get<uint32_t>(),
                         .BuyLimitType = item.at("limitType").get<uint8_t>()});
    }
  }
  for (const json& c : shop.at("giftCodes"))
    samples.giftCodes[c.at("code").get<std::string>()] = AwardsFrom(c.at("awards"));
  return samples;
}

}  // namespace

const ShopSamples& ShopSample() {
  // A function-local static is initialised once, even with several threads. If parsing throws, it
  // stays uninitialised and the next call tries again.
  static const ShopSamples samples = ParseShopSamples();
  return samples;
}

// Returns the first goods with this id, or null when there is none, so callers must check. The
// pointer refers to the shared samples and stays valid until the program ends.
const net::CSGoodsInfoEntry* SampleGoods(uint32_t goodsId) {
  for (const net::CSGoodsInfoEntry& goods : ShopSample().goods) {
    if (goods.GoodsID == goodsId) return &goods;
  }
  return nullptr;
}

uint32_t ShopNow() { return Now(); }

void NewShopDay(StoredRole& role, uint32_t now) {
  // Days are whole multiples of 86400 seconds: 86399 falls in day 0 and 86400 in day 1. When
  // MoveToLaterDay reports no move, the counters stay as they are, so calling this repeatedly
  // within a day is harmless.
  if (!MoveToLaterDay(role.shop.day, now / kSecondsPerDay)) return;
  role.dailyBuyStmaCount = 0;
  role.shop.mysticalRefreshes = 0;
  role.shop.mysticalPage.clear();
  role.shop.itemBought.clear();
  role.shop.quickBought.clear();
  // Only today's count is cleared. The lifetime buyNum must survive, since the history limit and
  // the first-purchase bonus rest on it.
  for (auto& [id, charge] : role.shop.charges) charge.todayBuyNum = 0;
  for (auto& [type, ad] : role.shop.ads) ad.dailyWatchNum = 0;
}

void GrantAwards(StoredRole& role, const net::CSBootyAwardList& awards) {
  for (const net::CSBootyAwardItem& item : awards.AwardItem) {
    // Skipping zero and negative counts here matters because the cast below would turn -1 into
    // 4294967295.
    if (item.AwardItemCnt <= 0) continue;
    const auto count = static_cast<uint32_t>(item.AwardItemCnt);
    switch (item.AwardItemType) {
      case kAwardGoods:
        GiveItems(role, static_cast<uint32_t>(item.AwardItemID), count);
        break;
      case kAwardGold:
        role.gold += count;
        break;
      case kAwardDiamond:
        role.diamond += count;
        break;
      case kAwardExp:
        AddExp(role, count);
        break;
      case kAwardStamina:
        role.stamina += count;
        break;
      // An award of an unknown type is passed over silently, and the rest of the list is still
      // granted.
      default:
        break;
    }
  }
}

// One booty id may span several table rows, each adding one award in table order. An unknown id
// gives an empty list.
net::CSBootyAwardList BootyAwards(int32_t bootyId) {
  net::CSBootyAwardList awards;
  for (const ResDef::BootyConfig& row : ClientTable<ResDef::BootyConfig>()) {
    if (static_cast<int32_t>(row.BootyID) != bootyId) continue;
    awards.AwardItem.push_back({.AwardItemType = static_cast<int32_t>(row.ItemType),
                                .AwardItemID = static_cast<int32_t>(row.ItemID),
                                .AwardItemCnt = static_cast<int32_t>(row.ItemCnt)});
  }
  return awards;
}

net::CSChargeDataRes ChargeData(const StoredRole& role) {
  net::CSChargeDataRes data;
  for (const auto& [id, charge] : role.shop.charges) {
    // A charge whose goods are not in the samples is still reported, with type 0, so its counts
    // are not lost to the client.
    const net::CSGoodsInfoEntry* goods = SampleGoods(static_cast<uint32_t>(id));
    data.ChargeData.push_back({.GoodID = id,
                               .GoodType = goods ? goods->GoodType : uint8_t{0},
                               .BuyNum = charge.buyNum,
                               .TodayBuyNum = charge.todayBuyNum,
                               .LastBuyTime = static_cast<int32_t>(charge.lastBuyTime)});
  }
  return data;
}

net::CSBuyBoxData BoxData(const StoredRole& role, uint32_t now) {
  net::CSBuyBoxData data;
  for (const ResDef::BuyBoxConfig& row : ClientTable<ResDef::BuyBoxConfig>()) {
    // The shop's three boxes, the pet window's two catches and the treasure draws, whose single draw has its free
    // one.
    const bool treasureDraw = row.BoxType == static_cast<uint8_t>(net::BuyBoxType::BOX_TYPE_FABAONEW) ||
                              row.BoxType == static_cast<uint8_t>(net::BuyBoxType::BOX_TYPE_FABAONEW_TEN);
    // Both level bounds are inclusive: with a range of 10 to 20, roles at level 10 and 20 still
    // get the box.
    if (((row.BoxType < 1 || row.BoxType > 5) && !treasureDraw) || static_cast<int32_t>(role.level) < row.levelMin ||
        static_cast<int32_t>(role.level) > row.levelMax) {
      continue;
    }
    auto last = role.shop.boxLastFreeTime.find(row.BoxType);
    const uint32_t lastFree = last == role.shop.boxLastFreeTime.end() ? 0 : last->second;
    // A box with interval 0 is never free. For the others, a last free time of 0 stands for a box
    // with no recorded free opening.
    const bool free = row.FreeRefreshInterval != 0 && SecondsSince(lastFree, now) >= row.FreeRefreshInterval;
    data.BuyBoxDataList.push_back(
        {.BoxType = row.BoxType, .IsFree = static_cast<uint8_t>(free ? 1 : 0), .LastFreeTime = lastFree});
  }
  return data;
}

// Works out what a purchase made now would grant, so it must run before the purchase is counted. A
// diamond pack is paid from Param1 and Param2 rather than from its booty list: with 60 and 30, the
// first purchase gives 90 diamonds and later ones 60.
net::CSBootyAwardList ChargeAwards(const StoredRole& role, const net::CSGoodsInfoEntry& goods) {
  if (goods.GoodType != kDiamondPack) return goods.BootyList;
  auto charge = role.shop.charges.find(static_cast<int32_t>(goods.GoodsID));
  const bool first = charge == role.shop.charges.end() || charge->second.buyNum == 0;
  net::CSBootyAwardList awards;
  awards.AwardItem.push_back(
      {.AwardItemType = kAwardDiamond, .AwardItemCnt = goods.Param1 + (first ? goods.Param2 : 0)});
  return awards;
}

int32_t ChargeDiamonds(const StoredRole& role, const net::CSGoodsInfoEntry& goods) {
  int32_t diamonds = 0;
  for (const auto& item : ChargeAwards(role, goods).AwardItem) {
    diamonds += item.AwardItemType == kAwardDiamond ? item.AwardItemCnt : 0;
  }
  return diamonds;
}

// Purchases still waiting count as if already made, and a limit of 0 means no limit. With a daily
// limit of 3, two bought today and one waiting, 2 + 1 >= 3 refuses another. Today's count is read
// as stored, so NewShopDay has to run first for it to belong to the current day.
bool ChargeLimitReached(const StoredRole& role, const net::CSGoodsInfoEntry& goods, uint32_t waiting) {
  auto charge = role.shop.charges.find(static_cast<int32_t>(goods.GoodsID));
  const bool bought = charge != role.shop.charges.end();
  const int64_t today = (bought ? charge->second.todayBuyNum : 0) + int64_t{waiting};
  const int64_t ever = (bought ? charge->second.buyNum : 0) + int64_t{waiting};
  return (goods.DailyLimitNum != 0 && today >= goods.DailyLimitNum) ||
         (goods.HisLimitNum != 0 && ever >= goods.HisLimitNum);
}

// Does not test the limits itself; ChargeLimitReached answers that separately.
void DeliverCharge(StoredRole& role, const net::CSGoodsInfoEntry& goods, uint32_t now) {
  // Comes first so that this purchase is counted in the new day and not wiped by a later reset.
  NewShopDay(role, now);
  // Awards are settled while buyNum still holds the old count; raising it first would cost the
  // role its first-purchase bonus.
  GrantAwards(role, ChargeAwards(role, goods));
  // Creates the record on the first purchase of these goods.
  StoredCharge& charge = role.shop.charges[static_cast<int32_t>(goods.GoodsID)];
  ++charge.buyNum;
  ++charge.todayBuyNum;
  charge.lastBuyTime = now;
}

void PushQuickBuyData(GameContext& context, const StoredRole& role) {
  net::CSQuickBuyData data;
  for (const auto& [item, bought] : role.shop.quickBought)
    data.BuyedItemList.push_back({.ItemID = item, .BuyedCnt = bought});
  context.Push(std::move(data));
}

void PushAdData(GameContext& context, const StoredRole& role) {
  net::CSNotifyAdData data;
  for (const auto& [type, ad] : role.shop.ads) {
    data.AdTypeDataList.push_back(
        {.AdType = type, .DailyWatchNum = ad.dailyWatchNum, .LastWatchTime = ad.lastWatchTime});
  }
  context.Push(std::move(data));
}

void AddShopActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now) {
  // The consumption rank, the advertisements and the box system. The channel gift (1) belongs to a store's
  // edition; the desktop comes from no store, and the open list has room for 64 activities only.
  const EventWindow round = EventRound(now, 31, 1);
  for (int32_t type : {22, 44, 65}) {
    // The id is built from the type, so type 22 becomes 2201, and all three activities share one
    // opening window.
    activities.ActivityList.push_back(
        {.ActivityID = 100 * type + 1, .ActivityType = type, .OpenTime = round.open, .EndTime = round.end});
  }
}

// Sends the shop's state and configuration together. The role is const here, so no new day is
// started and the counters go out as stored.
void PushShopAtLogin(GameContext& context, const StoredRole& role) {
  context.Push(ChargeData(role));
  context.Push(net::CSQuickBuyConfigNotify{.ConfigList = ShopSample().quickBuy});
  PushQuickBuyData(context, role);
  PushAdData(context, role);
  context.Push(net::CSNotifyAdConfig{.AdTypeConfigList = ShopSample().ads});
}

}  // namespace devserver
