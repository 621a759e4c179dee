// Rewarded advertisements (12802, answered by 12803 and the new counts 12800) within the day's watches and the
// type's interval, with the awards of the type's sample row; and the exchange shops (11500 to 11505), whose
// entries sell an item for a currency within their limits and whose refreshes cost the refresh table's price.

#include <algorithm>
#include <string>

#include "GameProto/net/Account.h"
#include "GameProto/net/OfferAdvert.h"
#include "GameProto/net/Shop.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/ExchangeShop.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/martial/WuGuanHandlers.h"
#include "devserver/modes/PveModes.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr int32_t kErrGoods = Refusal(TextDefine::ID_TIPS_SHOP_UNKNOWN_GOODS);
constexpr int32_t kErrLimit = Refusal(TextDefine::ID_TIPS_SHOP_LIMIT_REACHED);
constexpr uint8_t kHuntExchangeShop = 10;
constexpr auto kWorldBossShop = static_cast<uint8_t>(ResDef::ExchangeShopType::EXCHANGE_SHOP_WORLDBOSS);

// Finds the sample row by its advertisement type. Null means that the sample has no such type, and
// both callers test for it.
const net::CSAdConfigEntry* AdConfig(int32_t type) {
  const auto& ads = ShopSample().ads;
  auto found = std::ranges::find(ads, type, &net::CSAdConfigEntry::AdType);
  return found == ads.end() ? nullptr : &*found;
}

// A ticket (the free-advertisement item) counts as a watch without the video.
int32_t WatchAd(StoredRole& role, const net::CSWatchAdRewardReq& req, uint32_t now) {
  const net::CSAdConfigEntry* cfg = AdConfig(req.AdType);
  if (cfg == nullptr || cfg->IsClose != 0) return kErrGoods;
  // Indexing creates the record at the first watch of a type, so a new type needs no setup. The
  // reference lets the count and the time below be written straight into the role.
  StoredAdWatch& watch = role.shop.ads[req.AdType];
  // The count is compared before it grows: with a maximum of 3, the watches at counts 0, 1 and 2
  // pass and the one at 3 is refused.
  if (watch.dailyWatchNum >= cfg->DailyMaxWatchNum) return Refusal(TextDefine::ID_LABEL_AD_TOMO_COMEW);
  // A last time of 0 means that the type was not watched yet, so no interval applies. The clamp to
  // 0 keeps a negative interval from turning into a huge unsigned one. With an interval of 60, a
  // watch after 59 seconds is refused and one after 60 passes.
  if (watch.lastWatchTime != 0 &&
      SecondsSince(watch.lastWatchTime, now) < static_cast<uint32_t>(std::max(cfg->WatchInterval, 0))) {
    return Refusal(TextDefine::ID_LABEL_AD_REQ_OFEN);
  }
  // The last check that can refuse, so a watch refused for its count or its interval costs no
  // ticket. Without the ticket flag TakeItems is not called at all.
  if (req.IsUseTicket != 0 && !TakeItems(role, static_cast<uint32_t>(cfg->FreeAdItemId), 1)) return kErrGoods;
  ++watch.dailyWatchNum;
  watch.lastWatchTime = now;
  GrantAwards(role, cfg->BootyList);
  return 0;
}

void WatchAdReward(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSWatchAdRewardReq>();
  const net::CSWatchAdRewardReq body = req ? *req : net::CSWatchAdRewardReq{};
  net::CSWatchAdRewardRes res{.AdType = body.AdType};
  // WatchAd answers only a result code, so the awards shown in the reply are copied here from the
  // same row that it grants from.
  if (const net::CSAdConfigEntry* cfg = AdConfig(body.AdType)) res.BootyList = cfg->BootyList;
  ChangeRole(
      context, res,
      [&](StoredRole& role) {
        // Must come before WatchAd, which judges dailyWatchNum as it then stands in the role.
        NewShopDay(role, ShopNow());
        return WatchAd(role, body, ShopNow());
      },
      [&](const StoredRole& role) {
        context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
        PushAdData(context, role);
      });
}

// ---- exchange shops ----

// The hero cards keep the card shop: its price is in card chips and it sells cards.
constexpr auto kCardShop = static_cast<uint8_t>(ResDef::ExchangeShopType::EXCHANGE_SHOP_CARD);

// Lays the role's own purchase and refresh counts over the sample's entries. A type without sample
// entries gives a page with an empty list, not an error. The buy, the refresh and the query all
// take their view of a shop from here.
net::CSQueryExchangeShopRes ExchangePage(const StoredRole& role, uint8_t type) {
  net::CSQueryExchangeShopRes page{.Type = type};
  auto refreshes = role.shop.exchangeRefreshes.find(type);
  page.ExchangeShopData.RefreshCount = refreshes == role.shop.exchangeRefreshes.end() ? 0 : refreshes->second;
  auto entries = ShopSample().exchange.find(type);
  if (entries == ShopSample().exchange.end()) return page;
  auto bought = role.shop.exchangeBought.find(type);
  // The entry is taken by value because BuyCnt is overwritten below; a reference would aim at the
  // sample that all roles share.
  for (net::CSExchangeShopItemData entry : entries->second) {
    if (bought != role.shop.exchangeBought.end()) {
      auto count = bought->second.find(entry.ExchangeShopItemNO);
      if (count != bought->second.end()) entry.BuyCnt = count->second;
    }
    page.ExchangeShopData.AllItemData.ExchangeShopItemData.push_back(entry);
  }
  return page;
}

bool KnownExchangeShop(uint8_t type) {
  return FindRow<ResDef::ExchangeShopConfig>(
             [type](const auto& r) { return static_cast<uint8_t>(r.ShopType) == type; }) != nullptr;
}

void QueryExchangeShop(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSQueryExchangeShopReq>();
  if (req != nullptr && req->Type == kCardShop) {
    QueryCardExchange(context);
    return;
  }
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  // These cases get no reply at all, unlike a refused purchase, which carries an error code.
  if (req == nullptr || !role || !KnownExchangeShop(req->Type)) return;
  context.Reply(ExchangePage(*role, req->Type));
}

// The treasure hunt's score is kept with the hunt, not in the role's wallet.
bool PayExchange(StoredRole& role, uint8_t currency, int32_t price) {
  if (currency == static_cast<uint8_t>(ResDef::CurrencyType::CURRENCY_TREASURE_SCORE)) {
    return PayHuntScore(role.roleId, static_cast<uint32_t>(price));
  }
  return equip::PayCurrency(role, currency, price);
}

// Checks everything first, then pays, and only then counts the purchase and gives the items, so a
// refusal leaves the bought count and the items as they were.
net::ProtoResult ExchangeBuy(StoredRole& role, const net::CSExchangeShopBuyReq& req) {
  // The test for a positive number also makes the cast to unsigned below sound: -1 would become
  // over four billion.
  if (!KnownExchangeShop(req.Type) || req.ExchangeShopItemNum <= 0) return {kErrGoods};
  // The page is a local copy, so the entry found in it stays valid while the role's maps change
  // further down.
  const net::CSQueryExchangeShopRes page = ExchangePage(role, req.Type);
  const auto& entries = page.ExchangeShopData.AllItemData.ExchangeShopItemData;
  auto entry = std::ranges::find(entries, req.ExchangeShopItemNO, &net::CSExchangeShopItemData::ExchangeShopItemNO);
  if (entry == entries.end()) return {kErrGoods};
  const auto num = static_cast<uint32_t>(req.ExchangeShopItemNum);
  // A limit of 0 means no limit. With a limit of 5 and 3 already bought, 2 more pass and 3 more
  // are refused.
  if (entry->BuyLimitCnt != 0 && entry->BuyCnt + num > entry->BuyLimitCnt) return {kErrLimit};
  // Multiplied in 64 bits, since 50,000 times 50,000 is 2,500,000,000 and exceeds INT32_MAX. Such
  // a price is refused as a shortage before any payment is tried.
  const int64_t price = int64_t{entry->CurrencyCount} * num;
  if (price > INT32_MAX || !PayExchange(role, entry->CurrencyType, static_cast<int32_t>(price))) {
    return ShortOfCurrency(entry->CurrencyType);
  }
  role.shop.exchangeBought[req.Type][entry->ExchangeShopItemNO] += num;
  GiveItems(role, entry->ItemID, entry->ItemCnt * num);
  return {};
}

void ExchangeShopBuy(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSExchangeShopBuyReq>();
  const net::CSExchangeShopBuyReq body = req ? *req : net::CSExchangeShopBuyReq{};
  if (body.Type == kCardShop) {
    BuyCardExchange(context);
    return;
  }
  net::CSExchangeShopBuyRes res;
  // Only the item and its count are needed for the reply, not what the role has bought, so an
  // empty role serves to build the page.
  for (const auto& entry : ExchangePage(StoredRole{}, body.Type).ExchangeShopData.AllItemData.ExchangeShopItemData) {
    if (entry.ExchangeShopItemNO == body.ExchangeShopItemNO && body.ExchangeShopItemNum > 0) {
      res.BootyAwardList.AwardItem.push_back(
          {.AwardItemType = 1,
           .AwardItemID = static_cast<int32_t>(entry.ItemID),
           .AwardItemCnt = static_cast<int32_t>(entry.ItemCnt) * body.ExchangeShopItemNum});
    }
  }
  ChangeRole(
      context, res, [&](StoredRole& role) { return ExchangeBuy(role, body); },
      [&](const StoredRole& role) {
        context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
        PushEquipQiHun(context, role);
        if (body.Type == static_cast<uint8_t>(ResDef::ExchangeShopType::EXCHANGE_SHOP_WUGUAN))
          PushWuGuanData(context, role);  // the ladder's score is spent here
        // The hunt's score lies outside the role, so the role data pushed above cannot show what
        // was spent.
        if (body.Type == kHuntExchangeShop) PushHuntData(context);
        if (body.Type == kWorldBossShop) context.Push(ReputationPush(role));  // the reputation is spent here
        // Built from the changed role, so the client sees the new BuyCnt.
        context.Push(ExchangePage(role, body.Type));
      });
}

void ExchangeShopRefresh(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSExchangeShopRefreshReq>();
  const uint8_t type = req ? req->Type : 0;
  if (type == kCardShop) {
    RefreshCardExchange(context);
    return;
  }
  ChangeRole(
      context, net::CSExchangeShopRefreshRes{.Type = type},
      [&](StoredRole& role) -> net::ProtoResult {
        const auto* shop = FindRow<ResDef::ExchangeShopConfig>(
            [type](const auto& r) { return static_cast<uint8_t>(r.ShopType) == type; });
        if (shop == nullptr || shop->IsRefresh == 0) return {kErrGoods};
        // A reference to the stored count, which starts at 0 for a shop not refreshed before; the
        // increment after payment writes through it.
        uint32_t& refreshes = role.shop.exchangeRefreshes[type];
        // Prices the coming refresh, not the last one: after 2 refreshes the row with RefreshNum 3
        // is sought.
        const auto* price = FindRow<ResDef::ExchangeShopRefreshConfig>(
            [&](const auto& r) { return static_cast<uint8_t>(r.ShopType) == type && r.RefreshNum == refreshes + 1; });
        if (price == nullptr) {
          const auto& rows = ClientTable<ResDef::ExchangeShopRefreshConfig>();
          // Calling back() on an empty table would be undefined behaviour.
          if (rows.empty()) return {kErrGoods};
          price = &rows.back();  // as the client prices a refresh past the configured steps
        }
        // Payment precedes both changes below, so a refresh that cannot be paid keeps the count
        // and the purchases.
        net::ProtoResult paid = PayOrShort(role, price->CurrencyType, static_cast<int32_t>(price->CostCount));
        if (paid.Ret != 0) return paid;
        ++refreshes;
        // Dropping the shop's purchases opens its limits again, since ExchangePage then finds no
        // bought counts to lay over the entries.
        role.shop.exchangeBought.erase(type);
        return {};
      },
      [&](const StoredRole& role) {
        context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
        context.Push(ExchangePage(role, type));
      });
}

}  // namespace

// The log handler captures the service by reference, so the service must outlive every call of it.
void AddAdHandlers(GameService& service) {
  service.Handle(net::CSWatchAdRewardReq::kCmd, WatchAdReward);
  // The advertisement log waits for no answer: the server notes it in its log, where the reports of a video's
  // begin, click and close are read.
  service.Handle(net::CSWatchAdLogReq::kCmd, [&service](GameContext& context) {
    const auto& req = Body<net::CSWatchAdLogReq>(context);
    service.Log("game: advert of role " + std::to_string(context.connection.roleId) + ", type " +
                std::to_string(req.AdType) + ", action " + std::to_string(static_cast<int32_t>(req.ActionType)));
  });
}

// The card shop arrives under these same commands; each handler passes its type on before doing
// any work of its own.
void AddExchangeShopHandlers(GameService& service) {
  service.Handle(net::CSQueryExchangeShopReq::kCmd, QueryExchangeShop);
  service.Handle(net::CSExchangeShopBuyReq::kCmd, ExchangeShopBuy);
  service.Handle(net::CSExchangeShopRefreshReq::kCmd, ExchangeShopRefresh);
}

}  // namespace devserver
