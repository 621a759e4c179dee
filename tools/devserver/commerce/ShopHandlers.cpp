// The shop's answers, each checked against the client's own tables and the shop's samples (ShopRules.h):
// boxes (4300) paid by a free opening, their key item or the box's ladder price, with the rewards of the box's
// reward group; the item tabs (4314) with their purchases (4302) and refreshes (4320); gold (4310, 4316); quick
// buy (4325) within its limit; stamina (2022) on the price ladder of parameter 37, at most parameter 68 a day; the
// goods list (4307), the charge check (4305) and coupon purchases (4335); gift codes (4700), each once per role.
// The boss event's shop in battle (4312) and the reward rows of a box (4048) are answered here too.

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Shop.h"
#include "GameProto/net/Task.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/BuyBox.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/Shop.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/commerce/ChargeService.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

// Finds the price row for the `num`-th purchase of a ladder: the row of exactly that number, else
// the one with the highest number below it, whatever the table's order. With rows for 1, 2 and 5,
// the 4th purchase costs row 2's price and the 9th costs row 5's. It returns null when the ladder
// has no row at or below `num`, so callers must check it before they charge.
const ResDef::LadderPriceConfig* LadderPrice(int32_t priceId, int32_t num) {
  const ResDef::LadderPriceConfig* found = nullptr;
  for (const auto& row : ClientTable<ResDef::LadderPriceConfig>()) {
    if (row.PriceID != priceId) continue;
    if (row.Num == num) return &row;
    if (row.Num < num && (found == nullptr || row.Num > found->Num)) found = &row;
  }
  return found;
}

namespace {

using ResDef::TextDefine;

constexpr int32_t kNoOffer = 3;     // the event has no offer at that position
constexpr int32_t kErrUnknown = 3;  // no such reward group
constexpr int32_t kErrGoods = Refusal(TextDefine::ID_TIPS_SHOP_UNKNOWN_GOODS);
constexpr int32_t kErrLimit = Refusal(TextDefine::ID_TIPS_SHOP_LIMIT_REACHED);
constexpr int32_t kErrSoldOut = Refusal(TextDefine::ID_TIPS_SHOP_GOODS_SOLDOUT);
// The one tab whose page is drawn and can be refreshed for diamonds; another tab shows all its
// offers in table order.
constexpr uint8_t kMysticalTab = 7;
constexpr uint32_t kMysticalRefreshDiamonds = 20;  // the n-th refresh of a day costs n times this
// The mystical tab shows two rows of three goods, drawn from its offers by their weights.
constexpr size_t kMysticalPageSize = 6;

// A parameter without a row reads as 0, and the callers refuse on that: a coupon item of 0 sells
// nothing, and a daily stamina maximum of 0 allows no purchase.
int32_t Param(ResDef::FuncIdDef id) {
  const auto* row =
      FindRow<ResDef::FuncParamConfig>([id](const auto& r) { return r.FuncID == static_cast<int32_t>(id); });
  return row ? static_cast<int32_t>(row->FuncVal) : 0;
}

// Runs a change of the connection's role after the day's resets; on success replies, keeps and pushes the role.
template <class Res, class Change, class Pushes>
void ChangeShop(GameContext& context, Res res, Change change, Pushes pushes) {
  // `res` was taken by value, so moving it on leaves the caller's own `res` whole. The handlers'
  // `change` and `pushes` lambdas hold that one by reference and still read its rewards after the
  // move.
  ChangeRole(
      context, std::move(res),
      [&](StoredRole& role) {
        // The day turns before the change looks at the role, so that limits, the mystical page and
        // its refresh price are judged on today's state and not on that of the last visit.
        NewShopDay(role, ShopNow());
        return change(role);
      },
      pushes);
}

// ---- the boss event's shop and reward rows ----

std::vector<ResDef::ItemAttributeData> Offers(int32_t eventId) {
  std::vector<ResDef::ItemAttributeData> offers;
  const auto* row = FindRow<ResDef::MysteriousLadyBossConfig>(
      [eventId](const ResDef::MysteriousLadyBossConfig& r) { return r.LadyBossEventID == eventId; });
  // An unknown event has no offers, so `BossBuy` refuses each position of it with `kNoOffer`.
  if (row == nullptr) return offers;
  for (const ResDef::ItemAttributeData& good : row->AttrItemData) {
    // Slots without a goods are left out, and the client's `BuyIdx` counts the filled ones alone:
    // with slots 5, 0 and 9, position 1 is goods 9.
    if (good.GoodID != 0) offers.push_back(good);
  }
  return offers;
}

// Sells one offer of the event's shop. The price and the goods come from the table row; the
// request names only the event and a position, and the goods are given once the payment has
// succeeded.
net::ProtoResult BossBuy(StoredRole& role, const net::CSBossBuyItemReq& req) {
  const std::vector<ResDef::ItemAttributeData> offers = Offers(req.BossEventID);
  // The sign is tested before the cast, since a negative index turned into `size_t` would become a
  // huge number. With two offers, positions 0 and 1 pass.
  if (req.BuyIdx < 0 || static_cast<size_t>(req.BuyIdx) >= offers.size()) return {kNoOffer};
  const ResDef::ItemAttributeData& offer = offers[static_cast<size_t>(req.BuyIdx)];
  net::ProtoResult paid = PayOrShort(role, offer.CurrencyType, static_cast<int32_t>(offer.CurrencyNum));
  if (paid.Ret == 0) GiveItems(role, offer.GoodID, offer.GoodNum);
  return paid;
}

// A request without a body is handled as a default one and goes through the same checks. This goes
// to `ChangeRole` directly, not through `ChangeShop`, so a boss purchase does not turn the shop's
// day.
void BossBuyItem(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSBossBuyItemReq>();
  const net::CSBossBuyItemReq body = req ? *req : net::CSBossBuyItemReq{};
  net::CSBossBuyItemRes res{.BossEventID = body.BossEventID, .BuyIdx = body.BuyIdx};
  ChangeRole(
      context, res, [&](StoredRole& role) { return BossBuy(role, body); },
      [&](const StoredRole& role) { PushRoleDataDirty(context, role); });
}

// As the message's bound on BootyConfigList.
constexpr size_t kMaxBootyRows = 30;

net::CSBootyConfigEntry EntryOf(const ResDef::BootyConfig& row) {
  return {.BootyID = row.BootyID,
          .BootyType = row.BootyType,
          .AwardCnt = row.AwardCnt,
          .RandParam = row.RandParam,
          .MinLevel = row.MinLevel,
          .MaxLevel = row.MaxLevel,
          .ItemType = row.ItemType,
          .ItemID = row.ItemID,
          .ItemCnt = row.ItemCnt,
          .ItemParam = row.ItemParam,
          .BootyQuality = row.BootyQuality};
}

// Answers with the rows of one reward group in table order. Without a body no row matches, so the
// answer is `kErrUnknown`, the same as for a group that does not exist.
void GetBootyCfg(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSGetBootyCfgReq>();
  net::CSGetBootyCfgRes res;
  for (const ResDef::BootyConfig& row : ClientTable<ResDef::BootyConfig>()) {
    if (req == nullptr || row.BootyID != req->BootyID) continue;
    // The rows beyond the message's bound are dropped and the answer still succeeds, with the
    // first 30 rows of the group.
    if (res.BootyConfigList.size() == kMaxBootyRows) break;
    res.BootyConfigList.push_back(EntryOf(row));
  }
  if (res.BootyConfigList.empty()) res.Result.Ret = kErrUnknown;
  context.Reply(std::move(res));
}

// The chances of a random box item's rewards, for its tips: each row of the box's reward group with its share of
// the group's weight, at most as many as the answer holds. Only goods whose use opens a reward group have them.
constexpr uint8_t kFuncBootyBox = 2;
constexpr size_t kMaxShowRates = 20;

// Writes a weight's share as a percentage, rounded to the nearest tenth, with the decimal left out
// when it is 0. A weight of 1 in 3 gives (1000 + 1) / 3 = 333 tenths, "33.3%", and 1 in 4 gives
// 250 tenths, "25%". Each share is rounded by itself, so three equal ones add up to 99.9%. A total
// of 0 gives "0%" instead of dividing by it.
std::string ShareText(int64_t weight, int64_t total) {
  const int64_t tenths = total > 0 ? (weight * 1000 + total / 2) / total : 0;
  return std::to_string(tenths / 10) + (tenths % 10 != 0 ? "." + std::to_string(tenths % 10) : "") + "%";
}

void ClickBoxItem(GameContext& context) {
  const uint32_t itemId = Body<net::CSClickBoxItemReq>(context).ItemID;
  net::CSClickBoxItemRes res{.ItemID = itemId};
  const auto* goods = FindRow<ResDef::GoodsConfig>([itemId](const auto& r) { return r.ItemID == itemId; });
  // The function is tested before its parameters are read, because the first parameter names a
  // reward group only for goods of this function.
  if (goods == nullptr || goods->Func.FuncValue != kFuncBootyBox) {
    res.Result.Ret = kErrGoods;
    return context.Reply(std::move(res));
  }
  const int32_t bootyId = goods->Func.ArrFuncParam[0];
  std::vector<const ResDef::BootyConfig*> rows;
  // The rows are gathered and their weights summed in a first pass, since no share can be written
  // until the total is known.
  int64_t total = 0;
  for (const ResDef::BootyConfig& row : ClientTable<ResDef::BootyConfig>()) {
    if (static_cast<int64_t>(row.BootyID) != bootyId || rows.size() == kMaxShowRates) continue;
    rows.push_back(&row);
    // A negative weight counts as 0 here and in the share below, so it cannot shrink the total and
    // push the other shares up.
    total += std::max(row.RandParam, 0);
  }
  for (const ResDef::BootyConfig* row : rows) {
    res.ItemShowRateList.push_back({.BootyType = static_cast<uint32_t>(std::max(row->ItemType, 0)),
                                    .BootyID = static_cast<uint32_t>(std::max(row->ItemID, 0)),
                                    .ShowRate = ShareText(std::max(row->RandParam, 0), total)});
  }
  context.Reply(std::move(res));
}

// ---- boxes ----

const ResDef::BuyBoxConfig* BoxRow(int32_t boxId) {
  return FindRow<ResDef::BuyBoxConfig>([boxId](const auto& r) { return r.BoxID == boxId; });
}

// A free opening first, then the key item, then the ladder step after the client's purchases in a row.
net::ProtoResult PayBox(StoredRole& role, const ResDef::BuyBoxConfig& box, int32_t alreadyBuyNum, uint32_t now) {
  // Settles the price of one opening and returns a result of 0 when it is paid. The three ways to
  // pay are tried in turn and the first that works ends the attempt, so a free opening uses up
  // neither key items nor currency.
  const net::CSBuyBoxData state = BoxData(role, now);
  for (const net::CSBuyBoxEntry& entry : state.BuyBoxDataList) {
    if (entry.BoxType == box.BoxType && entry.IsFree == 1) {
      // The free opening is stamped under the box's type, not its id, so boxes of the same type
      // share one stamp.
      role.shop.boxLastFreeTime[box.BoxType] = now;
      return {};
    }
  }
  // A box whose key item is 0 has none and goes straight to the ladder. A role short of keys is
  // not refused either; it pays the ladder's price.
  if (box.CostItemID != 0 &&
      TakeItems(role, static_cast<uint32_t>(box.CostItemID), static_cast<uint32_t>(box.CostItemCount))) {
    return {};
  }
  // A negative count reads as none, so -5 and 0 both pay step 1, while 3 pays step 4.
  const ResDef::LadderPriceConfig* price = LadderPrice(box.LadderPriceID, std::max(alreadyBuyNum, 0) + 1);
  // A box without a ladder row is refused, so a gap in the table never opens a box for nothing.
  if (price == nullptr) return {kErrGoods};
  return PayOrShort(role, price->CurrencyType, price->CurrencyNum);
}

// True for the single pet box and the box of ten, whose rewards also go through `CatchPets`.
bool IsPetCatch(uint8_t type) {
  return type == static_cast<uint8_t>(net::BuyBoxType::BOX_TYPE_PET) ||
         type == static_cast<uint8_t>(net::BuyBoxType::BOX_TYPE_PET_TEN);
}

// The treasure draws pay their treasure items out as chips of the treasures.
bool IsTreasureDraw(const ResDef::BuyBoxConfig& box) {
  return box.BoxType == static_cast<uint8_t>(net::BuyBoxType::BOX_TYPE_FABAONEW) ||
         box.BoxType == static_cast<uint8_t>(net::BuyBoxType::BOX_TYPE_FABAONEW_TEN);
}

// Opens a box: the row's type and level range are checked, then the box is paid, then its rewards
// are granted. Pet boxes and treasure draws take extra steps, both in the change and in what is
// pushed afterwards.
void BuyBox(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSBuyBoxReq>();
  const net::CSBuyBoxReq body = req ? *req : net::CSBuyBoxReq{};
  const ResDef::BuyBoxConfig* box = BoxRow(body.BoxID);
  net::CSBuyBoxRes res{.BoxID = body.BoxID, .Type = body.Type};
  // The rewards are settled once, before the change, so that the reply, the grant, the pets caught
  // and the record of the catch all speak of the same list.
  if (box != nullptr) res.BootyList = BootyAwards(box->BootyID);
  ChangeShop(
      context, res,
      [&](StoredRole& role) -> net::ProtoResult {
        // The type sent must be the row's own. `PayBox` goes by the row's type and `IsPetCatch` by
        // the request's, and this test makes them one.
        if (box == nullptr || box->BoxType != body.Type) return {kErrGoods};
        // Both ends of the range are allowed: a box for levels 10 to 20 opens at 10 and at 20.
        if (static_cast<int32_t>(role.level) < box->levelMin || static_cast<int32_t>(role.level) > box->levelMax) {
          return {kErrGoods};
        }
        // Payment is the last step that can refuse. A new check belongs above it, or a role could
        // be charged for a box it does not get.
        if (auto paid = PayBox(role, *box, body.AlreadyBuyNum, ShopNow()); paid.Ret != 0) return paid;
        GrantAwards(role, IsTreasureDraw(*box) ? TakeTreasureAwards(role, res.BootyList) : res.BootyList);
        if (IsPetCatch(body.Type)) CatchPets(role, res.BootyList);
        return {};
      },
      [&](const StoredRole& role) {
        PushRoleDataDirty(context, role);
        // `box` cannot be null here: the pushes run only after a change that succeeded, and the
        // change refuses a null box.
        if (IsTreasureDraw(*box)) PushTreasureDraw(context, role);
        // The rest is for pet boxes alone; a push meant for all boxes must stand above this
        // return.
        if (!IsPetCatch(body.Type)) return;
        PushPets(context, role);
        RecordPetCatch(role.name, res.BootyList);
      });
}

// ---- item tabs ----

std::vector<const ResDef::ShopConfig*> TabOffers(uint8_t shopType) {
  // The offers keep the table's order, which matters to buyers: outside the mystical tab, the
  // position a client sends is an index into this list.
  std::vector<const ResDef::ShopConfig*> offers;
  for (const auto& row : ClientTable<ResDef::ShopConfig>()) {
    if (row.ShopType == shopType) offers.push_back(&row);
  }
  return offers;
}

// Draws the mystical page by the offers' weights, no offer twice. The draw is seeded by the role, the day and
// the refresh, so that it needs no generator shared between the clients' threads.
std::vector<int32_t> DrawMysticalPage(const StoredRole& role) {
  std::vector<const ResDef::ShopConfig*> pool = TabOffers(kMysticalTab);
  // The same role, day and refresh count always give the same page here, so a refresh must raise
  // its count before it draws, or the old page would come back. The unsigned arithmetic may wrap
  // around, which is well defined and does no harm to a seed.
  std::mt19937_64 engine{role.roleId * 1000003u + uint64_t{role.shop.day} * 131u + role.shop.mysticalRefreshes};
  std::vector<int32_t> page;
  // A tab with fewer than six offers gives a shorter page that holds them all.
  while (page.size() < kMysticalPageSize && !pool.empty()) {
    uint64_t total = 0;
    // A weight of 0 counts as 1, so each offer can be drawn, and the total of a pool that is not
    // empty is at least 1, which keeps `total - 1` below from wrapping around.
    for (const auto* offer : pool) total += std::max<uint32_t>(offer->Weight, 1);
    uint64_t pick = std::uniform_int_distribution<uint64_t>(0, total - 1)(engine);
    auto chosen = pool.begin();
    // Walks the offers, taking each weight off `pick` until it falls within one. Weights 5, 0 and
    // 4 make a total of 10: a pick of 5 leaves 0 after the first offer and lands on the second,
    // and a pick of 7 leaves 2, then 1, and lands on the third. The weights must be raised to 1
    // here just as in the total, or the walk could run past the end.
    for (; pick >= std::max<uint32_t>((*chosen)->Weight, 1); ++chosen) pick -= std::max<uint32_t>((*chosen)->Weight, 1);
    page.push_back((*chosen)->ShopID);
    // The drawn offer leaves the pool, so it cannot come twice, and the next round sums the total
    // anew. The erase comes last because it invalidates `chosen`.
    pool.erase(chosen);
  }
  return page;
}

// The mystical tab's page is drawn on its first showing of the day and at each refresh.
void DrawMysticalPageOnce(StoredRole& role) {
  // An empty page means that none is drawn yet. A page already there is kept, so looking at the
  // tab again does not move the offers that the client's positions point to.
  if (role.shop.mysticalPage.empty()) role.shop.mysticalPage = DrawMysticalPage(role);
}

// The offers a tab shows, in page order: the mystical tab's drawn page, every offer of another tab.
std::vector<const ResDef::ShopConfig*> PageOffers(const StoredRole& role, uint8_t shopType) {
  // `TabPage` shows this list and `BuyShopItem` looks the client's position up in it, so both must
  // build it here for the positions to agree.
  if (shopType != kMysticalTab) return TabOffers(shopType);
  std::vector<const ResDef::ShopConfig*> offers;
  for (int32_t id : role.shop.mysticalPage) {
    // An id that the table does not hold is skipped, and the offers after it move up by one place.
    if (const auto* row = FindRow<ResDef::ShopConfig>([id](const auto& r) { return r.ShopID == id; })) {
      offers.push_back(row);
    }
  }
  return offers;
}

// An offer never bought has no entry and counts as 0; the lookup adds none.
int32_t Bought(const StoredRole& role, int32_t shopId) {
  auto found = role.shop.itemBought.find(shopId);
  return found == role.shop.itemBought.end() ? 0 : found->second;
}

net::CSGetShopItemRes TabPage(const StoredRole& role, uint8_t shopType) {
  net::CSGetShopItemRes page{.ShopType = shopType};
  for (const ResDef::ShopConfig* row : PageOffers(role, shopType)) {
    const int32_t bought = Bought(role, row->ShopID);
    // The price goes out in full with its discount beside it, while a purchase takes what
    // `OfferPrice` makes of the two. An offer is marked as bought once its limit is reached: with
    // a limit of 2, at the second purchase. A limit of 0 means none.
    page.ShopItemList.push_back({.ShopID = static_cast<uint32_t>(row->ShopID),
                                 .ItemID = static_cast<uint32_t>(row->ItemID),
                                 .ItemCount = static_cast<int32_t>(row->ItemNum),
                                 .BuyItemCount = bought,
                                 .CurrencyType = row->CurrencyType,
                                 .CurrencyNum = row->CurrencyNum,
                                 .Discount = row->Discount,
                                 .IsRare = row->IsRare,
                                 .IsSpecial = row->IsSpecial,
                                 .IsBuy = static_cast<uint8_t>(row->limitCnt != 0 && bought >= row->limitCnt ? 1 : 0)});
  }
  return page;
}

// Gives the refreshes made and the price of the next one: 20 diamonds when none was made, 60 after
// two. `RefreshShopItem` charges what this returns, so the price shown and the price taken cannot
// differ. Other tabs carry only their type, as they have no refresh.
net::CSShopRefreshItemNumNotify RefreshState(const StoredRole& role, uint8_t shopType) {
  if (shopType != kMysticalTab) return {.ShopType = shopType};
  return {.ShopType = shopType,
          .Count = role.shop.mysticalRefreshes,
          .NextMoneyType = static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_DIAMOND),
          .NextMoney = kMysticalRefreshDiamonds * (role.shop.mysticalRefreshes + 1)};
}

bool TabOpen(uint8_t shopType) {
  return FindRow<ResDef::ShopTypeConfig>([shopType](const auto& r) { return r.ShopType == shopType; }) != nullptr;
}

void GetShopItem(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSGetShopItemReq>();
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  // A missing body, role or tab ends here, before any of them is used. A missing role is named
  // first, even when the tab is unknown too.
  if (req == nullptr || !role || !TabOpen(req->ShopType)) {
    net::CSGetShopItemRes refused{.ShopType = req ? req->ShopType : uint8_t{0}};
    refused.Result.Ret = role ? kErrGoods : kResultNoRole;
    return context.Reply(std::move(refused));
  }
  NewShopDay(*role, ShopNow());
  if (req->ShopType == kMysticalTab) DrawMysticalPageOnce(*role);
  // The turned day and the page just drawn are stored before the answer goes out, so that a
  // purchase made from this page finds the same offers at the same positions.
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(TabPage(*role, req->ShopType));
  context.Push(RefreshState(*role, req->ShopType));
}

// The price of an offer: tenths off when it has a discount, rounded down.
int32_t OfferPrice(const ResDef::ShopConfig& row) {
  // `Discount` is the number of tenths still to be paid, and 0 means the full price: 15 at a
  // discount of 8 costs 12, and at 9 it costs 13. Multiplying first keeps the fraction until the
  // final division.
  return row.Discount != 0 ? row.CurrencyNum * row.Discount / 10 : row.CurrencyNum;
}

void BuyShopItem(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSBuyShopItemReq>();
  const net::CSBuyShopItemReq body = req ? *req : net::CSBuyShopItemReq{};
  const auto* row = FindRow<ResDef::ShopConfig>([&](const auto& r) { return r.ShopID == body.ShopID; });
  net::CSBuyShopItemRes res;
  // The rewards are read from the table row before the change, so the reply and the grant share
  // one list. For an unknown offer it stays empty, and the change refuses.
  if (row != nullptr)
    res.BootyList.AwardItem.push_back(
        {.AwardItemType = 1, .AwardItemID = row->ItemID, .AwardItemCnt = static_cast<int32_t>(row->ItemNum)});
  ChangeShop(
      context, res,
      [&](StoredRole& role) -> net::ProtoResult {
        if (row == nullptr || !TabOpen(static_cast<uint8_t>(row->ShopType))) return {kErrGoods};
        // A purchase can be the first request of the day, before the tab was shown, so the page is
        // drawn here too.
        if (row->ShopType == kMysticalTab) DrawMysticalPageOnce(role);
        const auto offers = PageOffers(role, static_cast<uint8_t>(row->ShopType));
        // The offer named must stand at the position named. This refuses an offer that is not on
        // the role's page, such as one seen before a refresh. Comparing pointers is enough, as
        // both lead to rows of the same table.
        if (body.Idx >= offers.size() || offers[body.Idx] != row) return {kErrGoods};
        if (row->limitCnt != 0 && Bought(role, row->ShopID) >= row->limitCnt) return {kErrSoldOut};
        if (auto paid = PayOrShort(role, row->CurrencyType, OfferPrice(*row)); paid.Ret != 0) return paid;
        // Counted only once paid; this count is what the limit above and the page's bought mark go
        // by.
        ++role.shop.itemBought[row->ShopID];
        GrantAwards(role, res.BootyList);
        return {};
      },
      [&](const StoredRole& role) {
        PushRoleDataDirty(context, role);
        context.Push(TabPage(role, static_cast<uint8_t>(row->ShopType)));
      });
}

void RefreshShopItem(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSShopRefreshItemReq>();
  const uint8_t shopType = req ? req->ShopType : 0;
  ChangeShop(
      context, net::CSShopRefreshItemRes{},
      [&](StoredRole& role) -> net::ProtoResult {
        if (shopType != kMysticalTab || !TabOpen(shopType)) return {kErrGoods};
        // The price is read before the count goes up, so the first refresh costs 20 and not 40.
        const net::CSShopRefreshItemNumNotify price = RefreshState(role, shopType);
        const auto type = static_cast<int32_t>(price.NextMoneyType);
        if (auto paid = PayOrShort(role, type, static_cast<int32_t>(price.NextMoney)); paid.Ret != 0) return paid;
        ++role.shop.mysticalRefreshes;
        // The purchase counts of all the tab's offers are cleared, not just those on the old page,
        // so an offer that was sold out can be bought again when it is drawn anew.
        for (const ResDef::ShopConfig* offer : TabOffers(shopType)) role.shop.itemBought.erase(offer->ShopID);
        // Draws directly, since `DrawMysticalPageOnce` would keep the old page. It must follow the
        // raised count, which is part of the draw's seed.
        role.shop.mysticalPage = DrawMysticalPage(role);
        return {};
      },
      [&](const StoredRole& role) {
        PushRoleDataDirty(context, role);
        context.Push(TabPage(role, shopType));
        context.Push(RefreshState(role, shopType));
      });
}

// ---- gold ----

// The missing gold for diamonds, at the rate of the gold tab's first row.
void QuickBuyGold(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSQuickBuyGoldReq>();
  const int32_t diamonds = req ? req->Diamond : 0;
  net::CSQuickBuyGoldRes res;
  const auto& rows = ClientTable<ResDef::ShopGoldConfig>();
  // Worked out in 64 bits and rounded down: with a first row of 1000 gold for 10 diamonds, 25
  // diamonds bring 2500. An empty table or a row without a price gives 0 instead of a division by
  // zero.
  const int64_t gold = rows.empty() || rows.front().CurrencyNum <= 0
                           ? 0
                           : int64_t{diamonds} * rows.front().ItemCount / rows.front().CurrencyNum;
  res.Gold = static_cast<int32_t>(gold);
  ChangeShop(
      context, res,
      [&](StoredRole& role) -> net::ProtoResult {
        // Diamonds too few to bring a single gold are refused too, so nothing is paid for nothing.
        if (diamonds <= 0 || gold <= 0) return {kErrGoods};
        const auto diamond = static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_DIAMOND);
        if (auto paid = PayOrShort(role, diamond, diamonds); paid.Ret != 0) return paid;
        role.gold += static_cast<uint32_t>(gold);
        return {};
      },
      [&](const StoredRole& role) { PushRoleDataDirty(context, role); });
}

void BuyGold(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSBuyGoldReq>();
  const int32_t goldId = req ? req->GoldID : 0;
  const auto* row = FindRow<ResDef::ShopGoldConfig>([goldId](const auto& r) { return r.GoldID == goldId; });
  net::CSBuyGoldRes res;
  if (row != nullptr) {
    // A gold row is awarded as type 2, which carries no item id; any other row is awarded as an
    // item, type 1, under its own id.
    const bool gold = static_cast<int32_t>(row->ShopItemType) == 1;
    res.BootyList.AwardItem.push_back(
        {.AwardItemType = gold ? 2 : 1, .AwardItemID = gold ? 0 : row->ItemID, .AwardItemCnt = row->ItemCount});
  }
  ChangeShop(
      context, res,
      [&](StoredRole& role) -> net::ProtoResult {
        if (row == nullptr) return {kErrGoods};
        if (auto paid = PayOrShort(role, row->CurrencyType, row->CurrencyNum); paid.Ret != 0) return paid;
        GrantAwards(role, res.BootyList);
        return {};
      },
      [&](const StoredRole& role) { PushRoleDataDirty(context, role); });
}

// ---- quick buy ----

void QuickBuy(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSQuickBuyReq>();
  const net::CSQuickBuyReq body = req ? *req : net::CSQuickBuyReq{};
  const auto& entries = ShopSample().quickBuy;
  auto entry = std::ranges::find(entries, body.ItemID, &net::CSQuickBuyConfigEntry::ItemID);
  net::CSQuickBuyRes res;
  res.BootyList.AwardItem.push_back({.AwardItemType = 1,
                                     .AwardItemID = static_cast<int32_t>(body.ItemID),
                                     .AwardItemCnt = static_cast<int32_t>(body.Cnt)});
  ChangeShop(
      context, res,
      [&](StoredRole& role) -> net::ProtoResult {
        // This must come first: `entry` may be the end of the list and is read below, and the
        // bound on the count also bounds the price's product.
        if (entry == entries.end() || body.Cnt == 0 || body.Cnt > 9999) return {kErrGoods};
        uint32_t& bought = role.shop.quickBought[body.ItemID];
        // A purchase that would pass the limit is refused whole, not cut down to what is left:
        // with 8 bought of 10, asking for 3 is refused and asking for 2 passes. `bought` refers to
        // the role's own count, which starts at 0 and goes up only after the payment.
        if (entry->limitCnt != 0 && bought + body.Cnt > entry->limitCnt) return {kErrLimit};
        const int32_t price = entry->CurrencyNum * static_cast<int32_t>(body.Cnt);
        if (auto paid = PayOrShort(role, entry->CurrencyType, price); paid.Ret != 0) return paid;
        bought += body.Cnt;
        GiveItems(role, body.ItemID, body.Cnt);
        return {};
      },
      [&](const StoredRole& role) {
        PushRoleDataDirty(context, role);
        PushQuickBuyData(context, role);
      });
}

// ---- stamina ----

void BuyStma(GameContext& context) {
  ChangeShop(
      context, net::CSBuyStmaRes{},
      [&](StoredRole& role) -> net::ProtoResult {
        if (role.dailyBuyStmaCount >= Param(ResDef::FuncIdDef::DailyBuyStmaMaxCount)) {
          return {Refusal(TextDefine::ID_TIPS_SHOP_STMA_BUY_MAX)};
        }
        // The price follows the day's count: the first purchase pays step 1 and the third pays
        // step 3. Beyond the ladder's last row, that row's price stays.
        const auto* price = LadderPrice(Param(ResDef::FuncIdDef::BuyStmaPrice), role.dailyBuyStmaCount + 1);
        if (price == nullptr) return {kErrGoods};
        if (auto paid = PayOrShort(role, price->CurrencyType, price->CurrencyNum); paid.Ret != 0) return paid;
        ++role.dailyBuyStmaCount;
        role.stamina += static_cast<uint32_t>(Param(ResDef::FuncIdDef::BuyStmaNum));
        return {};
      },
      [&](const StoredRole& role) { PushRoleDataDirty(context, role); });
}

// ---- goods for money ----

void QueryGoodsInfo(GameContext& context) { context.Reply(net::CSQueryGoodsInfoRes{.GoodsList = ShopSample().goods}); }

// Tells the client whether the role may buy the goods now, and on a yes notes the check that
// `PlaceOrder` later asks for. Nothing is taken or reserved, so the order judges the goods again.
void ChargeCheck(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSChargeCheckReq>();
  const uint32_t goodId = req ? req->GoodId : 0;
  const net::CSGoodsInfoEntry* goods = SampleGoods(goodId);
  net::CSChargeCheckRes res{.GoodId = goodId};
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) {
    res.Result.Ret = kResultNoRole;
  } else {
    // The day is turned on this handler's own copy of the role, for the judgement alone; the copy
    // is not stored.
    NewShopDay(*role, ShopNow());
    res.Result.Ret = goods == nullptr ? kErrGoods : ChargeRefusal(context.accounts, *role, *goods);
  }
  // Noted before the reply is sent, so that an order made as soon as the client has its answer
  // finds the check.
  if (res.Result.Ret == 0) NoteChargeChecked(context.connection, goodId);
  context.Reply(std::move(res));
}

// The client shows what coupons bought from the charge's success, marked as paid with coupons: it reports such a
// charge to no platform, and it has no order.
net::CSNotifyChargeSucc CouponChargeSuccess(const net::CSGoodsInfoEntry& goods, int32_t diamonds) {
  return net::CSNotifyChargeSucc{
      .GoodID = goods.GoodsID, .AddDiamond = diamonds, .Money = goods.Price, .GoodName = goods.Name, .IsCoupon = 1};
}

// The goods' price in coupons, the item of parameter 263: refused as the charge check refuses them, the role's orders
// still to be paid counted as bought, before a coupon is taken, and delivered as a charge's payment delivers them, in
// the goods and in the features that sell them.
void CouponBuy(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSUseCouponBuyGoodsReq>();
  const net::CSGoodsInfoEntry* goods = SampleGoods(req ? req->GoodsID : 0);
  const auto coupon = static_cast<uint32_t>(Param(ResDef::FuncIdDef::CouponItemID));
  net::CSUseCouponBuyGoodsRes res{.CostCoupon = goods ? goods->Price : 0};
  // Set within the change and read by the pushes, which run after it.
  int32_t diamonds = 0;
  ChangeShop(
      context, res,
      [&](StoredRole& role) -> net::ProtoResult {
        if (goods == nullptr || coupon == 0) return {kErrGoods};
        if (const int32_t refused = ChargeRefusal(context.accounts, role, *goods)) return {refused};
        if (!TakeItems(role, coupon, static_cast<uint32_t>(goods->Price))) return ShortOfItem(coupon);
        // Worked out before `DeliverCharge` changes the role, in the same order as `Deliver` keeps
        // for a paid charge, so that both report the diamonds of the role as it stood before the
        // purchase.
        diamonds = ChargeDiamonds(role, *goods);
        DeliverCharge(role, *goods, ShopNow());
        return {};
      },
      [&](const StoredRole& role) {
        context.Push(CouponChargeSuccess(*goods, diamonds));
        context.Push(ChargeData(role));
        PushRoleDataDirty(context, role);
        // Only the delivery is told here. The money counters, which `CountTheMoney` tells of a
        // paid charge, hear nothing of coupons.
        DeliverGoodsBought(context, goods->GoodsID);
      });
}

// ---- gift codes ----

void ExchangeGiftCode(GameContext& context) {
  // Exchanges a gift code for its rewards. A missing body reads as an empty code, which gets a
  // text of its own, apart from those for an unknown code and for one already used.
  const auto* req = context.request.Body.Get<net::CSGetChannelGiftReq>();
  const std::string code = req ? req->Seq : "";
  const auto& codes = ShopSample().giftCodes;
  auto found = codes.find(code);
  net::CSGetChannelGiftRes res;
  if (found != codes.end()) res.BootyAwardList = found->second;
  ChangeShop(
      context, res,
      [&](StoredRole& role) {
        if (code.empty()) return Refusal(TextDefine::ID_LABEL_SETTING_EXCODE_EMPTY);
        if (found == codes.end()) return Refusal(TextDefine::ID_LABEL_SETTING_EXCODE_ERROR);
        // The insert both tests and marks: it fails when the role has used the code before, and
        // otherwise records it ahead of the grant. It stands after the lookup, so unknown codes
        // are never recorded on the role.
        if (!role.shop.giftCodes.insert(code).second) return Refusal(TextDefine::ID_TIPS_SHOP_CODE_USED);
        GrantAwards(role, found->second);
        return 0;
      },
      [&](const StoredRole& role) { PushRoleDataDirty(context, role); });
}

}  // namespace

void AddShopHandlers(GameService& service) {
  // Charge checks that no order took would otherwise stay in the process-wide set after their
  // connection has closed.
  service.OnClose([](GameContext& context) { ForgetChargeChecks(context.connection); });
  service.Handle(net::CSBossBuyItemReq::kCmd, BossBuyItem);
  service.Handle(net::CSGetBootyCfgReq::kCmd, GetBootyCfg);
  service.Handle(net::CSClickBoxItemReq::kCmd, ClickBoxItem);
  service.Handle(net::CSBuyBoxReq::kCmd, BuyBox);
  service.Handle(net::CSGetShopItemReq::kCmd, GetShopItem);
  service.Handle(net::CSBuyShopItemReq::kCmd, BuyShopItem);
  service.Handle(net::CSShopRefreshItemReq::kCmd, RefreshShopItem);
  service.Handle(net::CSQuickBuyGoldReq::kCmd, QuickBuyGold);
  service.Handle(net::CSBuyGoldReq::kCmd, BuyGold);
  service.Handle(net::CSQuickBuyReq::kCmd, QuickBuy);
  service.Handle(net::CSBuyStmaReq::kCmd, BuyStma);
  service.Handle(net::CSQueryGoodsInfoReq::kCmd, QueryGoodsInfo);
  service.Handle(net::CSChargeCheckReq::kCmd, ChargeCheck);
  service.Handle(net::CSUseCouponBuyGoodsReq::kCmd, CouponBuy);
  service.Handle(net::CSGetChannelGiftReq::kCmd, ExchangeGiftCode);
  AddAdHandlers(service);
  AddExchangeShopHandlers(service);
}

}  // namespace devserver
