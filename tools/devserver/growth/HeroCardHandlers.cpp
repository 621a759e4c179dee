// The hero cards (functions 109 and 110): each role's cards, activated bonds, card chips and draw states (kept per
// role with the role in the store), checked against the client's card, bond and draw
// tables; the pushes at login, and the draw, bond activation and resolve requests, each checked, paid, answered
// and pushed again.

#include <algorithm>
#include <ctime>
#include <map>
#include <mutex>
#include <random>

#include "GameProto/net/Account.h"
#include "GameProto/net/HeroCard.h"
#include "GameProto/net/Shop.h"
#include "GameProto/res/Card.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/ExchangeShop.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/TextDefine.h"
#include "GameProto/res/XianDao.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/FeatureOpening.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/KeptState.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/GrowthAttrs.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr uint32_t kSecondsPerDay = 86400;
constexpr int32_t kAwardChips = 16;
constexpr int32_t kAwardCard = 17;
constexpr int32_t kStartChips = 120;
const int32_t kErrNotOpen = Refusal(TextDefine::ID_TIPS_NOT_OPEN);
const int32_t kErrLimit = Refusal(TextDefine::ID_LABEL_QYL_NORMAL_WINE_LIMIT);
const int32_t kErrCards = Refusal(TextDefine::ID_LABEL_QYL_CARD_ENOUGH);
const int32_t kErrResolve = Refusal(TextDefine::ID_LABEL_QYL_LESS_RESOLVE);
const int32_t kErrUnknown = Refusal(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);

int64_t Today(uint32_t now) { return static_cast<int64_t>(now / kSecondsPerDay); }

struct DrawState {
  uint8_t freeLeft = 0;  // the day's free draws left
  uint32_t freeAt = 0;   // the server second from which the next free draw may be taken; 0 none
  uint32_t today = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DrawState, freeLeft, freeAt, today)

struct HeroCardState {
  bool seeded = false;
  std::map<uint32_t, int32_t> cards;
  std::vector<uint32_t> bonds;
  int32_t chips = kStartChips;
  std::map<uint8_t, DrawState> draws;
  int64_t day = 0;
  // The card exchange shop: purchases by entry number since the last refresh, and the refreshes made.
  std::map<uint32_t, uint32_t> exchangeBought;
  uint32_t exchangeRefreshes = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HeroCardState, seeded, cards, bonds, chips, draws, day, exchangeBought,
                                                exchangeRefreshes)

// Recursive: the role data pushed under it counts the cards' bonds in the fight value.
std::recursive_mutex g_cardMutex;
std::map<uint64_t, HeroCardState> g_cardStates;

const ResDef::TakeCardConfig* DrawRow(uint8_t type) {
  return FindRow<ResDef::TakeCardConfig>([&](const auto& r) { return r.TakeCardType == type; });
}

// A new day gives each draw its free draws of the day again; the next of them waits out the interval from the last
// one taken, and one never taken may be taken at once.
void StartDrawDay(std::map<uint8_t, DrawState>& draws, uint32_t now) {
  for (const ResDef::TakeCardConfig& row : ClientTable<ResDef::TakeCardConfig>()) {
    DrawState& draw = draws[row.TakeCardType];
    draw.today = 0;
    draw.freeLeft = static_cast<uint8_t>(std::clamp(row.MaxFreeNumDaily, 0, 255));
    if (draw.freeLeft > 0 && draw.freeAt == 0) draw.freeAt = now;
  }
}

// A role begins with the first three cards of the table (one bond complete), its chips and one free normal draw.
HeroCardState& CardsOf(uint64_t roleId, uint32_t now) {
  HeroCardState& state = g_cardStates[roleId];
  if (!state.seeded) {
    state.seeded = true;
    const auto& cards = ClientTable<ResDef::CardConfig>();
    const int32_t start[] = {2, 1, 3};
    for (size_t i = 0; i < cards.size() && i < std::size(start); ++i) state.cards[cards[i].CardId] = start[i];
    state.draws[1] = {.freeLeft = 1, .freeAt = now - 1};
    state.draws[2] = {};
  }
  if (MoveToLaterDay(state.day, Today(now))) StartDrawDay(state.draws, now);
  return state;
}

net::CSTakeCardBaseData DrawData(uint8_t type, const DrawState& draw) {
  return {.TakeCardType = type,
          .RemainFreeCount = draw.freeLeft,
          .GetTime = draw.freeLeft > 0 ? draw.freeAt : 0,
          .TodayTakeCardCnt = draw.today};
}

net::CSNotifyCardBagCardData Bag(const HeroCardState& state, const std::vector<uint32_t>& ids) {
  net::CSNotifyCardBagCardData bag{.SendTotal = static_cast<uint8_t>(ids.empty() ? 1 : 0)};
  for (const auto& [id, count] : state.cards) {
    if (!ids.empty() && std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
    bag.CardData.push_back({.CardId = id, .CardNum = static_cast<int16_t>(std::clamp(count, 0, 32767))});
  }
  return bag;
}

net::CSNotifyCardChip Chips(const HeroCardState& state) { return {.CardChipNum = state.chips}; }

// Runs `change` under the lock with function 109 (110 for draws) open; a success keeps the role, answers, pushes
// the role data and then what `push` sends. A refusal answers its text alone and pays nothing.
template <class Res, class Change, class Pushes>
void ChangeCards(GameContext& context, Res res, ResDef::FuncType func, Change change, Pushes push) {
  const uint32_t now = Now();
  const auto stateOf = [now](uint64_t roleId) -> HeroCardState& { return CardsOf(roleId, now); };
  const auto open = [&](StoredRole& role, HeroCardState& state, Res& out) {
    if (!IsFeatureOpen(role, static_cast<uint32_t>(func), now)) return kErrNotOpen;
    return ChangeCopy(state, [&](HeroCardState& changed) { return change(role, changed, out); });
  };
  ChangeRoleState(context, g_cardMutex, stateOf, std::move(res), open, push);
}

// Pays a draw: the free one for a single card, then tokens, then the currency for each card tokens leave. A price
// not met puts the refusal naming its currency in `result`.
int32_t PayDraw(StoredRole& role, DrawState& draw, const ResDef::TakeCardConfig& row, uint32_t count, uint32_t now,
                net::ProtoResult& result) {
  const bool free = count == 1 && draw.freeLeft > 0 && draw.freeAt != 0 && draw.freeAt <= now;
  if (!free && static_cast<int64_t>(draw.today) + count > row.MaxNumDaily) return kErrLimit;
  if (free) {
    --draw.freeLeft;
    draw.freeAt = now + row.FreeTime;
    return 0;
  }
  const uint32_t tokens = std::min(count, ItemCount(role, row.CostItemID));
  const int64_t price = int64_t{row.MoneyValOnce} * (count - tokens);
  if (price > INT32_MAX || (price > 0 && !equip::PayCurrency(role, row.MoneyType, static_cast<int32_t>(price)))) {
    return RefuseWith(result, ShortOfCurrency(static_cast<uint32_t>(row.MoneyType)));
  }
  if (tokens > 0) TakeItems(role, row.CostItemID, tokens);
  draw.today += count;
  return 0;
}

void Draw(GameContext& c) {
  const auto& req = Body<net::CSTakeCardTakeReq>(c);
  std::vector<uint32_t> drawn;
  ChangeCards(
      c, net::CSTakeCardTakeRes{.TakeCardType = req.TakeCardType}, ResDef::FuncType::FUNC_TYPE_JIUSI,
      [&](StoredRole& role, HeroCardState& s, net::CSTakeCardTakeRes& out) {
        const auto* row = DrawRow(req.TakeCardType);
        const auto& cards = ClientTable<ResDef::CardConfig>();
        const bool multi = row != nullptr && req.TakeCnt == static_cast<uint32_t>(std::max(0, row->MultyTakeCnt));
        if (row == nullptr || cards.empty() || (req.TakeCnt != 1 && !multi)) return kErrUnknown;
        DrawState& draw = s.draws[req.TakeCardType];
        if (int32_t refused = PayDraw(role, draw, *row, req.TakeCnt, Now(), out.Result)) return refused;
        static std::mt19937 engine{std::random_device{}()};
        std::uniform_int_distribution<size_t> pick(0, cards.size() - 1);
        for (uint32_t i = 0; i < req.TakeCnt; ++i) {
          const uint32_t id = cards[pick(engine)].CardId;
          ++s.cards[id];
          drawn.push_back(id);
          out.AwardList.AwardItem.push_back(
              {.AwardItemType = kAwardCard, .AwardItemID = static_cast<int32_t>(id), .AwardItemCnt = 1});
        }
        const int32_t chips = row->AddCardChipNum * static_cast<int32_t>(req.TakeCnt);
        s.chips += chips;
        out.AwardList.AwardItem.push_back({.AwardItemType = kAwardChips, .AwardItemCnt = chips});
        out.TakeCardBaseData = DrawData(req.TakeCardType, draw);
        return 0;
      },
      [&](const HeroCardState& s) {
        c.Push(Bag(s, drawn));
        c.Push(Chips(s));
      });
}

bool BondComplete(const HeroCardState& state, const ResDef::CardYuanfenConfig& bond) {
  return std::all_of(std::begin(bond.YuanFenNeedCardList), std::end(bond.YuanFenNeedCardList), [&](const auto& need) {
    if (need.CardID == 0) return true;
    auto held = state.cards.find(need.CardID);
    return held != state.cards.end() && held->second >= 0 && static_cast<uint32_t>(held->second) >= need.NeedCnt;
  });
}

void Activate(GameContext& c) {
  const uint32_t bondId = Body<net::CSCardActivateReq>(c).YuanfenId;
  ChangeCards(
      c, net::CSCardActivateRes{.YuanfenId = bondId}, ResDef::FuncType::FUNC_TYPE_QXL,
      [&](StoredRole&, HeroCardState& s, auto&) {
        const auto* bond = FindRow<ResDef::CardYuanfenConfig>([&](const auto& r) { return r.YuanfenID == bondId; });
        if (bond == nullptr || std::find(s.bonds.begin(), s.bonds.end(), bondId) != s.bonds.end()) return kErrUnknown;
        if (!BondComplete(s, *bond)) return kErrCards;
        s.bonds.push_back(bondId);
        return 0;
      },
      [&](const HeroCardState&) { c.Push(net::CSNotifyCardActivatedData{.SendTotal = 0, .YuanfenList = {bondId}}); });
}

// Each card resolved gives its chips; a count below one or above those held refuses the whole request.
void Resolve(GameContext& c) {
  const auto& req = Body<net::CSCardResolveReq>(c);
  std::vector<uint32_t> changed;
  ChangeCards(
      c, net::CSCardResolveRes{}, ResDef::FuncType::FUNC_TYPE_QXL,
      [&](StoredRole&, HeroCardState& s, net::CSCardResolveRes& out) {
        if (req.ResolveCardData.CardData.empty()) return kErrResolve;
        int32_t chips = 0;
        for (const auto& entry : req.ResolveCardData.CardData) {
          const auto* row = FindRow<ResDef::CardConfig>([&](const auto& r) { return r.CardId == entry.CardId; });
          auto held = s.cards.find(entry.CardId);
          if (row == nullptr || held == s.cards.end() || entry.CardNum < 1 || entry.CardNum > held->second) {
            return kErrResolve;
          }
          held->second -= entry.CardNum;
          chips += row->ResolveGot * entry.CardNum;
          changed.push_back(entry.CardId);
        }
        s.chips += chips;
        out.BootyList.AwardItem.push_back({.AwardItemType = kAwardChips, .AwardItemCnt = chips});
        return 0;
      },
      [&](const HeroCardState& s) {
        c.Push(Bag(s, changed));
        c.Push(Chips(s));
      });
}

void DrawStates(GameContext& c) {
  std::lock_guard lock(g_cardMutex);
  const HeroCardState& state = CardsOf(c.connection.roleId, Now());
  net::CSTakeCardDataRes res;
  for (const auto& [type, draw] : state.draws) res.TakeCardDataList.push_back(DrawData(type, draw));
  c.Push(std::move(res));
}

// ---- the card exchange shop ----

constexpr auto kCardShop = static_cast<uint8_t>(ResDef::ExchangeShopType::EXCHANGE_SHOP_CARD);
constexpr uint8_t kCurrencyCardChip = static_cast<uint8_t>(ResDef::CurrencyType::CURRENCY_CARDCHIP);
constexpr uint32_t kCopiesPerPrice = 4;  // an entry costs the chips of this many resolved copies
constexpr uint32_t kEntryLimit = 2;
constexpr uint8_t kDailyLimit = 1;

const ResDef::ExchangeShopConfig* CardShopRow() {
  return FindRow<ResDef::ExchangeShopConfig>(
      [](const auto& r) { return static_cast<uint8_t>(r.ShopType) == kCardShop; });
}

// The shop's entries are the card table's cards, ShopItemCnt of them, the window moving on by a page with each
// refresh.
net::CSQueryExchangeShopRes CardShopPage(const HeroCardState& s) {
  net::CSQueryExchangeShopRes page{.Type = kCardShop};
  page.ExchangeShopData.RefreshCount = s.exchangeRefreshes;
  const auto* shop = CardShopRow();
  const auto& cards = ClientTable<ResDef::CardConfig>();
  if (shop == nullptr || cards.empty()) return page;
  const auto count = std::min(cards.size(), static_cast<size_t>(std::max(shop->ShopItemCnt, 0)));
  const size_t first = (static_cast<size_t>(s.exchangeRefreshes) * count) % cards.size();
  for (size_t i = 0; i < count; ++i) {
    const ResDef::CardConfig& card = cards[(first + i) % cards.size()];
    const auto no = static_cast<uint32_t>(i + 1);
    auto bought = s.exchangeBought.find(no);
    page.ExchangeShopData.AllItemData.ExchangeShopItemData.push_back(
        {.ExchangeShopItemNO = no,
         .ItemID = card.CardId,
         .ItemCnt = 1,
         .CurrencyType = kCurrencyCardChip,
         .CurrencyCount = static_cast<uint32_t>(std::max(card.ResolveGot, 1)) * kCopiesPerPrice,
         .BuyCnt = bought == s.exchangeBought.end() ? 0 : bought->second,
         .BuyLimitCnt = kEntryLimit,
         .BuyLimitType = kDailyLimit});
  }
  return page;
}

// The bonds and chapter bonuses the client's hero-card attributes list: every activated bond, and each chapter
// whose bonds are all activated.
void AddBondAttrs(const HeroCardState& state, AttrImpacts& impacts) {
  std::map<uint32_t, std::pair<size_t, size_t>> chapters;  // activated and all bonds by chapter
  for (const ResDef::CardYuanfenConfig& bond : ClientTable<ResDef::CardYuanfenConfig>()) {
    const bool active = std::find(state.bonds.begin(), state.bonds.end(), bond.YuanfenID) != state.bonds.end();
    auto& [activated, all] = chapters[bond.CombineID];
    ++all;
    if (!active) continue;
    ++activated;
    impacts.AddList(bond.YuanfenAttrList);
  }
  for (const auto& [chapterId, counts] : chapters) {
    const auto* row = FindRow<ResDef::CardCombineConfig>([&](const auto& r) { return r.CombineID == chapterId; });
    if (row != nullptr && counts.first == counts.second) impacts.AddList(row->ChapterAttrList);
  }
}

}  // namespace

void AddHeroCardAttrs(const StoredRole& role, AttrImpacts& impacts) {
  std::lock_guard lock(g_cardMutex);
  if (const auto found = g_cardStates.find(role.roleId); found != g_cardStates.end()) {
    AddBondAttrs(found->second, impacts);
    return;
  }
  // A role that is not in play has its cards only in the store.
  const auto stored = role.states.find("heroCards");
  if (stored == role.states.end()) return;
  const auto parsed = nlohmann::json::parse(stored->second, nullptr, false);
  if (parsed.is_discarded()) return;
  try {
    AddBondAttrs(parsed.get<HeroCardState>(), impacts);
  } catch (const nlohmann::json::exception&) {
    // A stored state that does not read gives no bonds, as its keeper starts the feature anew.
  }
}

void QueryCardExchange(GameContext& context) {
  std::lock_guard lock(g_cardMutex);
  if (CardShopRow() == nullptr) return;
  context.Reply(CardShopPage(CardsOf(context.connection.roleId, Now())));
}

// Chips buy cards within each entry's limit; a count below one, an unknown entry or too few chips refuse.
void BuyCardExchange(GameContext& c) {
  const auto& req = Body<net::CSExchangeShopBuyReq>(c);
  std::vector<uint32_t> changed;
  ChangeCards(
      c, net::CSExchangeShopBuyRes{}, ResDef::FuncType::FUNC_TYPE_QXL,
      [&](StoredRole&, HeroCardState& s, net::CSExchangeShopBuyRes& out) {
        const net::CSQueryExchangeShopRes page = CardShopPage(s);
        const auto& entries = page.ExchangeShopData.AllItemData.ExchangeShopItemData;
        auto entry = std::find_if(entries.begin(), entries.end(),
                                  [&](const auto& e) { return e.ExchangeShopItemNO == req.ExchangeShopItemNO; });
        if (entry == entries.end() || req.ExchangeShopItemNum <= 0) return kErrUnknown;
        const auto num = static_cast<uint32_t>(req.ExchangeShopItemNum);
        if (entry->BuyCnt + num > entry->BuyLimitCnt) return kErrLimit;
        const int64_t price = int64_t{entry->CurrencyCount} * num;
        if (price > s.chips) return RefuseWith(out.Result, ShortOfCurrency(kCurrencyCardChip));
        s.chips -= static_cast<int32_t>(price);
        s.exchangeBought[entry->ExchangeShopItemNO] += num;
        s.cards[entry->ItemID] += static_cast<int32_t>(entry->ItemCnt * num);
        changed.push_back(entry->ItemID);
        out.BootyAwardList.AwardItem.push_back({.AwardItemType = kAwardCard,
                                                .AwardItemID = static_cast<int32_t>(entry->ItemID),
                                                .AwardItemCnt = static_cast<int32_t>(entry->ItemCnt * num)});
        return 0;
      },
      [&](const HeroCardState& s) {
        c.Push(Bag(s, changed));
        c.Push(Chips(s));
        c.Push(CardShopPage(s));
      });
}

// A refresh costs the refresh table's price and clears the purchases.
void RefreshCardExchange(GameContext& c) {
  ChangeCards(
      c, net::CSExchangeShopRefreshRes{.Type = kCardShop}, ResDef::FuncType::FUNC_TYPE_QXL,
      [&](StoredRole& role, HeroCardState& s, auto& out) {
        const auto* shop = CardShopRow();
        if (shop == nullptr || shop->IsRefresh == 0) return kErrUnknown;
        // Priced as the client shows it: by the refreshes made, past the last step the table's last row.
        const auto& rows = ClientTable<ResDef::ExchangeShopRefreshConfig>();
        const auto* price = FindRow<ResDef::ExchangeShopRefreshConfig>([&](const auto& r) {
          return static_cast<uint8_t>(r.ShopType) == kCardShop && r.RefreshNum == s.exchangeRefreshes;
        });
        if (price == nullptr && !rows.empty()) price = &rows.back();
        if (price == nullptr) return kErrUnknown;
        if (!equip::PayCurrency(role, price->CurrencyType, static_cast<int32_t>(price->CostCount))) {
          return RefuseWith(out.Result, ShortOfCurrency(static_cast<uint32_t>(price->CurrencyType)));
        }
        ++s.exchangeRefreshes;
        s.exchangeBought.clear();
        return 0;
      },
      [&](const HeroCardState& s) { c.Push(CardShopPage(s)); });
}

void PushHeroCardsAtLogin(GameContext& context) {
  std::lock_guard lock(g_cardMutex);
  const HeroCardState& state = CardsOf(context.connection.roleId, Now());
  context.Push(Bag(state, {}));
  context.Push(net::CSNotifyCardActivatedData{.SendTotal = 1, .YuanfenList = state.bonds});
  context.Push(Chips(state));
}

void AddHeroCardHandlers(GameService& service) {
  service.KeepRoleState(KeepStates("heroCards", g_cardMutex, g_cardStates));
  service.Handle(net::CSTakeCardDataReq::kCmd, DrawStates);
  service.Handle(net::CSTakeCardTakeReq::kCmd, Draw);
  service.Handle(net::CSCardActivateReq::kCmd, Activate);
  service.Handle(net::CSCardResolveReq::kCmd, Resolve);
}

}  // namespace devserver
