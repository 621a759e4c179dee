// What a role without the price hears: the modes, the shops, the events and the growth features name the
// currency or the item their price lacks.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../GameLogic/framework/testing/BuiltTables.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/ActivityFireworks.h"
#include "GameProto/net/ActivityLevelGift.h"
#include "GameProto/net/ActivityPeakDraw.h"
#include "GameProto/net/ActivityTribalCarnival.h"
#include "GameProto/net/ActivityXianJunVault.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/ElementDungeon.h"
#include "GameProto/net/ElementToken.h"
#include "GameProto/net/EndlessWave.h"
#include "GameProto/net/EventCaveTreasure.h"
#include "GameProto/net/EventGatheringOfHeroes.h"
#include "GameProto/net/EventJiangHuBoard.h"
#include "GameProto/net/EventThreeDay.h"
#include "GameProto/net/Formation.h"
#include "GameProto/net/GodTree.h"
#include "GameProto/net/Grotto.h"
#include "GameProto/net/HeroCard.h"
#include "GameProto/net/MartialHall.h"
#include "GameProto/net/Mount.h"
#include "GameProto/net/Pet.h"
#include "GameProto/net/Pill.h"
#include "GameProto/net/RotatingLevel.h"
#include "GameProto/net/Sect.h"
#include "GameProto/net/ShenJi.h"
#include "GameProto/net/Shop.h"
#include "GameProto/net/Soul.h"
#include "GameProto/net/Spirit.h"
#include "GameProto/net/TianGong.h"
#include "GameProto/net/Totem.h"
#include "GameProto/net/WorldBoss.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/DanYao.h"
#include "GameProto/res/ExchangeShop.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/Horse.h"
#include "GameProto/res/Pet.h"
#include "GameProto/res/Realm.h"
#include "GameProto/res/Seal.h"
#include "GameProto/res/Sect.h"
#include "GameProto/res/Shop.h"
#include "GameProto/res/SpiritSummon.h"
#include "GameProto/res/Wing.h"
#include "devserver/activities/EventsSamples.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/RecordingConnection.h"

namespace {

using devserver::AccountStore;
using devserver::StoredRole;
using LumoGame::TextConfigMgr;

// Fixture for the refusal tests: a store, a service and a recording connection of its own for each
// test, with the veteran signed in and its purse emptied. Requests go straight to the service's
// handlers, answers are read back from the connection, and the stored role is compared before and
// after. GoogleTest builds a new fixture object for each test, so what one test does to the role
// does not reach the next; within a test the cases share one role, and changes pile up.
class ShortageRefusalsTest : public ::testing::Test {
 protected:
  // The client's texts, which show each answer as the player reads it.
  static void SetUpTestSuite() {
    LumoGame::ResBinUtil::SetSource(std::make_shared<LumoGame::testing::BuiltGameTables>());
  }

  // The order matters. `uin` is set first, because Role() and Change() look the role up by it. The
  // login goes out while the role is still whole, and only then are gold, diamonds and the
  // cellar's items set to zero. Clear() comes last, so that the login's answers are not among
  // those a test reads.
  ShortageRefusalsTest() {
    connection_->uin = accounts_.Authenticate(AccountStore::kVeteran, "veteran")->uin;
    Send(net::CSRoleLoginReq{.RoleID = Role().roleId});
    // Role() hands back a copy, so these edits do nothing until UpdateRole writes them.
    StoredRole role = Role();
    role.gold = 0;
    role.diamond = 0;
    role.elementModes.cellar.items = 0;
    accounts_.UpdateRole(connection_->uin, role);
    connection_->Clear();
  }

  // Returns a copy of the role in world 1, which is what makes the `before` snapshots work: a
  // later request changes the store, not the snapshot. The result of RoleOf is dereferenced
  // directly, so the veteran must have a role in that world.
  StoredRole Role() const { return *accounts_.RoleOf(connection_->uin, 1); }
  // Reads the whole role, lets `edit` change the copy and writes it back whole. An `edit` must
  // therefore not send requests itself: what their handlers stored would be overwritten by the
  // older copy.
  void Change(const std::function<void(StoredRole&)>& edit) {
    StoredRole role = Role();
    edit(role);
    accounts_.UpdateRole(connection_->uin, role);
  }
  // Picks the handler by the request type's own kCmd and calls it directly, with no network
  // between. The tests read the answer as soon as this returns, so a handler has to answer before
  // it returns.
  template <class Req>
  void Send(Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{*connection_, accounts_, pkg};
    service_.HandlerOf(Req::kCmd)(context);
  }
  // Asks `req` and answers the result of its answer.
  template <class Res, class Req>
  std::function<net::ProtoResult()> Ask(Req req) {
    // Nothing is sent yet: the closure keeps its own copy of `req` and sends it when called. That
    // lets a test list all its requests in a table first and set the role up for each one just
    // before its turn.
    return [this, req] {
      Send(req);
      return Result<Res>();
    };
  }
  // Gives the result of the latest answer of type `Res`, or Ret -1 without parameters when none
  // came, so a silent handler shows up as a failed comparison. The connection is not cleared
  // between cases, so this works only while each case of a table has an answer type of its own; a
  // second case with the same type could read the earlier answer.
  template <class Res>
  net::ProtoResult Result() const {
    const auto found = connection_->Received<Res>();
    return found.empty() ? net::ProtoResult{.Ret = -1} : found.back().Result;
  }

  // Members are built in the order they are declared: the service takes the store and the
  // connection takes the service. Keep this order, or one would be built from another that does
  // not exist yet.
  AccountStore accounts_{{}, AccountStore::kVeteran};
  devserver::GameService service_{accounts_, "LumoDevFrameKey!", [](const std::string&) {}};
  std::shared_ptr<devserver::testing::RecordingConnection> connection_ =
      std::make_shared<devserver::testing::RecordingConnection>(service_);
};

// Lists the role's stacks as pairs of item id and count, in stored order. Comparing two such lists
// notices a changed count, an added or removed stack and a changed order, but no other field of an
// item.
std::vector<std::pair<uint32_t, uint32_t>> Bag(const StoredRole& role) {
  std::vector<std::pair<uint32_t, uint32_t>> bag;
  for (const auto& item : role.items) bag.emplace_back(item.itemId, item.count);
  return bag;
}

// A purchase the role cannot pay (it holds no gold and no diamonds): `ask` sends it after `ready` set it up, and
// `currency` is what its price is paid in.
struct Purchase {
  const char* what;
  ResDef::CurrencyType currency;
  std::function<net::ProtoResult()> ask;
  // Called for every case without a check, hence the default that does nothing: calling an empty
  // std::function would throw. It stands last so that a case without preparation can leave it out.
  std::function<void()> ready = [] {};
};

// The name as the currency table spells it, or an empty string when the type has no row. Callers
// check for the empty string themselves.
std::string CurrencyName(ResDef::CurrencyType type) {
  const auto* row = devserver::FindRow<ResDef::CurrencyTypeConfig>(
      [&](const auto& r) { return r.CurrencyType == static_cast<uint32_t>(type); });
  return row == nullptr ? std::string() : std::string(row->CurrencyName);
}

// Looks up a row that the test cannot do without. ASSERT macros need a function returning void, so
// a missing row is recorded with EXPECT and the test goes on with an empty one.
template <class Row, class Pick>
const Row& RowWhere(Pick pick) {
  const Row* row = devserver::FindRow<Row>(pick);
  EXPECT_NE(row, nullptr);
  // Static, because the function returns a reference that has to outlive the call.
  static const Row kNone{};
  return row == nullptr ? kNone : *row;
}

constexpr uint8_t kCardShop = 2;  // refreshed by the hero cards' own request

// Each case runs in the same steps: prepare, snapshot, ask, then compare the answer's code, its
// single parameter and the role's belongings. Rows whose ids or currencies depend on the tables
// are looked up rather than written out, so the cases follow the table data.
TEST_F(ShortageRefusalsTest, EveryModesAndShopsPriceNotMetNamesItsCurrencyAndTakesNothing) {
  using ResDef::CurrencyType;
  // Only a row with a price above zero will do, here and for the donation: an empty purse can
  // still pay a price of 0, and nothing would be refused.
  const auto& gold = RowWhere<ResDef::ShopGoldConfig>([](const auto& r) { return r.CurrencyNum > 0; });
  const auto& donation = RowWhere<ResDef::MenPaiDonateConfig>([](const auto& r) { return r.MoneyCnt > 0; });
  const auto& refresh =
      RowWhere<ResDef::ExchangeShopConfig>([](const auto& r) { return r.IsRefresh != 0 && r.ShopType != kCardShop; });
  // Any sect serves, so the predicate accepts every row. The donation case only needs the role to
  // belong to one.
  const uint32_t sect = RowWhere<ResDef::MenPaiBaseConfig>([](const auto&) { return true; }).MenPaiID;
  const auto currencyOf = [](auto type) { return static_cast<CurrencyType>(type); };
  const Purchase purchases[] = {
      {"a rotating level's challenge", CurrencyType::CURRENCY_DIAMOND,
       Ask<net::CSXianDaoBuyChallengeCntRes>(net::CSXianDaoBuyChallengeCntReq{.BuyCnt = 1})},
      {"a martial hall battle", CurrencyType::CURRENCY_DIAMOND,
       Ask<net::CSWuGuanBuyChallengeCntRes>(net::CSWuGuanBuyChallengeCntReq{.BuyCnt = 1})},
      {"the cellar's explore items", CurrencyType::CURRENCY_DIAMOND,
       Ask<net::CSBuyWXDungeonExploreItemRes>(net::CSBuyWXDungeonExploreItemReq{.BuyCount = 1})},
      {"an endless waves run", CurrencyType::CURRENCY_DIAMOND,
       Ask<net::CSBuyChallengeWJNumRes>(net::CSBuyChallengeWJNumReq{})},
      {"a world boss battle", CurrencyType::CURRENCY_DIAMOND,
       Ask<net::CSBuyBossBattleCountRes>(net::CSBuyBossBattleCountReq{})},
      {"the grotto's stamina", CurrencyType::CURRENCY_DIAMOND,
       Ask<net::CSMysticalGrottoBuyStmaRes>(net::CSMysticalGrottoBuyStmaReq{}),
       [this] { Send(net::CSMysticalGrottoStartReq{}); }},
      {"the god tree's reward ticket", CurrencyType::CURRENCY_DIAMOND,
       Ask<net::CSGodTreeBuyAwardTicketRes>(net::CSGodTreeBuyAwardTicketReq{})},
      {"the vault's ten turns", CurrencyType::CURRENCY_DIAMOND,
       Ask<net::CSXianJunActTurnRes>(net::CSXianJunActTurnReq{.TurnCnt = 10})},
      {"the shop's stamina", CurrencyType::CURRENCY_DIAMOND, Ask<net::CSBuyStmaRes>(net::CSBuyStmaReq{})},
      {"the shop's gold", currencyOf(gold.CurrencyType),
       Ask<net::CSBuyGoldRes>(net::CSBuyGoldReq{.GoldID = gold.GoldID})},
      {"a sect donation", currencyOf(donation.MoneyType),
       Ask<net::CSMenPaiDonateRes>(net::CSMenPaiDonateReq{.DonateType = donation.DonateType}),
       [this, sect] { Change([sect](StoredRole& role) { role.sect.menPaiId = sect; }); }},
      {"an exchange shop's refresh", CurrencyType::CURRENCY_DIAMOND,
       Ask<net::CSExchangeShopRefreshRes>(net::CSExchangeShopRefreshReq{.Type = refresh.ShopType})},
  };
  for (const Purchase& purchase : purchases) {
    // Before the snapshot, so that whatever starting the grotto or joining the sect changes is not
    // counted against the refused purchase.
    purchase.ready();
    const StoredRole before = Role();
    const net::ProtoResult result = purchase.ask();
    EXPECT_EQ(result.Ret, static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_CURRENCY_NOT_ENOUGH)) << purchase.what;
    // Without this check a currency missing from the table would compare an empty name with an
    // empty name and pass. ASSERT ends the whole test here, so the remaining cases do not run.
    ASSERT_FALSE(CurrencyName(purchase.currency).empty()) << purchase.what;
    EXPECT_EQ(result.Params, std::vector<std::string>{CurrencyName(purchase.currency)}) << purchase.what;
    EXPECT_EQ(Bag(Role()), Bag(before)) << purchase.what;
    // The fixture left gold and diamonds at zero, so these two lines notice a refused request that
    // still pays out, such as the shop's gold, as well as one that charges.
    EXPECT_EQ(Role().gold, before.gold) << purchase.what;
    EXPECT_EQ(Role().diamond, before.diamond) << purchase.what;
  }
}

// A growth step whose cost holds `item`: the role is left without any of it before asking.
struct ItemCost {
  const char* what;
  // A function of the role, because a cost can depend on its state: the mount's item follows from
  // its level. The other costs ignore the argument.
  std::function<uint32_t(const StoredRole&)> item;
  std::function<net::ProtoResult()> ask;
};

std::string GoodsName(uint32_t itemId) {
  const auto* row = devserver::FindRow<ResDef::GoodsConfig>([&](const auto& r) { return r.ItemID == itemId; });
  return row == nullptr ? std::string() : std::string(row->Name);
}

template <class Row>
const Row& FirstRow() {
  const auto& rows = devserver::ClientTable<Row>();
  EXPECT_FALSE(rows.empty());
  return rows.front();
}

// Skips slots with item id 0 and returns the first real ingredient: ids 0, 12, 15 would give 12. A
// recipe without any gives 0, which the test's ASSERT_NE catches.
uint32_t FirstIngredient(const ResDef::DanYaoConfig& pill) {
  for (const auto& part : pill.DanYaoComposeItemList) {
    if (part.ItemID != 0) return part.ItemID;
  }
  return 0;
}

// Takes one item away completely, asks for the step that needs it and expects exactly that item's
// name back. For the pill only the first ingredient is removed, so the answer has to name that
// one.
TEST_F(ShortageRefusalsTest, AGrowthStepShortOfAnItemNamesItAndTakesNothing) {
  const ResDef::TianGongTypeConfig& art = FirstRow<ResDef::TianGongTypeConfig>();
  const ResDef::DanYaoConfig& pill = FirstRow<ResDef::DanYaoConfig>();
  const ResDef::SoulBaseConfig& soul = FirstRow<ResDef::SoulBaseConfig>();
  const ItemCost costs[] = {
      {"a mount level",
       [](const StoredRole& role) {
         // The row of the mount's present level holds the cost of leaving it, so the lookup uses
         // the level as it stands. A missing row gives 0 and stops the test below.
         const auto* row =
             devserver::FindRow<ResDef::HorseLevelConfig>([&](const auto& r) { return r.Level == role.mount.level; });
         return row == nullptr ? 0u : row->CostItemID;
       },
       [this] {
         Send(net::CSHorseLevelUpReq{});
         return Result<net::CSHorseLevelUpRes>();
       }},
      {"a heavenly art's activation", [&art](const StoredRole&) { return art.ActivateItemID; },
       [this, &art] {
         Send(net::CSActivateTianGongReq{.TianGongType = art.TianGongID});
         return Result<net::CSActivateTianGongRes>();
       }},
      {"a pill's cooking", [&pill](const StoredRole&) { return FirstIngredient(pill); },
       [this, &pill] {
         Send(net::CSDanYaoStartComposeReq{.DanYaoItemID = pill.DanYaoItemID, .ItemCnt = 1});
         return Result<net::CSDanYaoStartComposeRes>();
       }},
      {"a soul's feeding", [&soul](const StoredRole&) { return static_cast<uint32_t>(soul.ItemID); },
       [this, &soul] {
         Send(net::CSSoulUseItemReq{.SoulID = soul.SoulID, .ItemCnt = 1});
         return Result<net::CSSoulUseItemRes>();
       }},
  };
  // Removes the art and any batch of this pill being cooked, so that both requests ask for
  // something the role does not have yet and it is the cost that decides.
  Change([&](StoredRole& role) {
    std::erase_if(role.cultivation.tianGongs, [&](const auto& t) { return t.id == art.TianGongID; });
    std::erase_if(role.pills.cooking, [&](const auto& b) { return b.itemId == pill.DanYaoItemID; });
  });
  for (const ItemCost& cost : costs) {
    // Worked out from the role as it is now, after the earlier cases have taken their items.
    const uint32_t item = cost.item(Role());
    ASSERT_NE(item, 0u) << cost.what;
    // Takes exactly the number held, which leaves none. The snapshot follows, so this removal is
    // not mistaken for a charge.
    Change([item](StoredRole& role) { devserver::TakeItems(role, item, devserver::ItemCount(role, item)); });
    const StoredRole before = Role();
    const net::ProtoResult result = cost.ask();
    EXPECT_EQ(result.Ret, static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_CURRENCY_NOT_ENOUGH)) << cost.what;
    ASSERT_FALSE(GoodsName(item).empty()) << cost.what;
    EXPECT_EQ(result.Params, std::vector<std::string>{GoodsName(item)}) << cost.what;
    EXPECT_EQ(Bag(Role()), Bag(before)) << cost.what;
    EXPECT_EQ(Role().gold, before.gold) << cost.what;
  }
}

// A price of an event or a growth step the role cannot pay: `empty` leaves the role without what pays it (its gold
// and diamonds are gone already), `ask` sends the request, and `shown` is the tip the client shows for its answer.
struct PriceNotMet {
  const char* what;
  std::function<void(StoredRole&)> empty;
  std::function<net::ProtoResult()> ask;
  // The complete tip, not just the name: the answer is turned into text the way the client does it
  // and compared as a whole.
  std::string shown;
};

// The tip of a refusal that names what is short.
std::string NotEnough(const std::string& name) {
  // An empty name would still produce a tip, and an answer naming nothing could match it, so it is
  // recorded as a failure here.
  EXPECT_FALSE(name.empty());
  return TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_LABEL_CURRENCY_NOT_ENOUGH, {name});
}

constexpr uint32_t kGem = 4001, kElementStone = 9701, kShard = 81001, kMoonHareSoul = 7113, kTavernTokens = 200029;
// Two numbers for one volume: 102 is its key in the role's `volumes`, and 6502 is the goods row
// whose name the tip shows.
constexpr uint32_t kWindVolume = 102, kWindVolumeItem = 6502;
constexpr uint32_t kMoonHare = 3, kGolemShenJi = 1, kBatPet = 1, kCraneFormation = 1;

void TakeAll(StoredRole& role, uint32_t itemId) {
  devserver::TakeItems(role, itemId, devserver::ItemCount(role, itemId));
}

// The cases run in table order on one role, each emptied of its means just before it asks. What an
// earlier case took or gave stays so for the later ones.
TEST_F(ShortageRefusalsTest, AnEventsOrGrowthStepsPriceNotMetNamesWhatIsShortAndTakesNothing) {
  using ResDef::CurrencyType;
  const std::string diamond = NotEnough(CurrencyName(CurrencyType::CURRENCY_DIAMOND));
  const std::string gold = NotEnough(CurrencyName(CurrencyType::CURRENCY_GOLD));
  // Sets only the bat pet to level 1 and leaves the others as they are, so that the role's level
  // does not stand in the way of its upgrade.
  Change([](StoredRole& r) {
    for (auto& pet : r.pets) pet.level = pet.id == kBatPet ? 1 : pet.level;  // below the role's level
  });
  // The cost of going from level 1 to 2 stands in the row of level 2, unlike the mount's and the
  // ShenJi's, which stand under the present level. It belongs with the level set just above:
  // change both together.
  const auto* batLevel =
      devserver::FindRow<ResDef::PetUpgradeConfig>([&](const auto& r) { return r.PetID == kBatPet && r.Level == 2; });
  // Has to stop the test, since building the table below already reads this row for the currency's
  // name.
  ASSERT_NE(batLevel, nullptr);
  const auto none = [](StoredRole&) {};
  // `none` is enough where gold or diamonds pay, as the fixture removed both. The tavern case
  // takes the tokens and still expects diamonds to be named, because the draw falls back on them.
  // The ShenJi and pet cases do the reverse of emptying: they hand over the item part of the cost,
  // so that only the currency is short.
  const PriceNotMet prices[] = {
      {"the totem's extra challenge", none, Ask<net::CSBuyPPTTBattleCountRes>(net::CSBuyPPTTBattleCountReq{}), diamond},
      {"the peak wheel's five draws", none, Ask<net::CSPeakActDrawRes>(net::CSPeakActDrawReq{.DrawCnt = 5}), diamond},
      {"the gathering's gold gift", none,
       Ask<net::CSGatheringOfHeroesBuyGiftRes>(net::CSGatheringOfHeroesBuyGiftReq{.GiftID = 2}), gold},
      {"the tavern's five cards without tokens", [](StoredRole& r) { TakeAll(r, kTavernTokens); },
       Ask<net::CSTakeCardTakeRes>(net::CSTakeCardTakeReq{.TakeCardType = 1, .TakeCnt = 5}), diamond},
      {"the festival's level gift", none,
       Ask<net::CSFestLevelLimitGiftBuyRes>(net::CSFestLevelLimitGiftBuyReq{.DangWei = 2}), diamond},
      {"the fireworks offer", none, Ask<net::CSYanHuaActBuyItemRes>(net::CSYanHuaActBuyItemReq{.BuyItemCnt = 10}),
       diamond},
      {"the welfare's level gift", none, Ask<net::CSLevelLimitGiftBuyRes>(net::CSLevelLimitGiftBuyReq{.DangWei = 2}),
       diamond},
      {"the adventure board's diamond gift", none,
       Ask<net::CSUseCurrencyBuyGiftRes>(net::CSUseCurrencyBuyGiftReq{.GiftID = 2}), diamond},
      {"the three-day jigsaw's grid", [](StoredRole& r) { TakeAll(r, kShard); },
       Ask<net::CSThreeDayActLightGridRes>(net::CSThreeDayActLightGridReq{.GridID = 1}), NotEnough(GoodsName(kShard))},
      {"the cave treasure's cell", [](StoredRole& r) { TakeAll(r, devserver::kCaveKey); },
       [this] {
         // The final prize is chosen before a cell is opened, and only the opening's answer is
         // judged. Both requests come after the snapshot, so the choice must leave the bag and the
         // purse alone too.
         Send(net::CSCaveTreasureSelectFinalReq{.PoolID = 101});
         Send(net::CSCaveTreasureOpenPrizeReq{.CellID = 1});
         return Result<net::CSCaveTreasureOpenPrizeRes>();
       },
       NotEnough(GoodsName(devserver::kCaveKey))},
      {"a gem's synthesis", [](StoredRole& r) { TakeAll(r, kGem); },
       Ask<net::CSItemComposeRes>(net::CSItemComposeReq{.ItemID = kGem, .ItemCnt = 1}), NotEnough(GoodsName(kGem))},
      {"a five-element token's level", [](StoredRole& r) { TakeAll(r, kElementStone); },
       Ask<net::CSFiveElemTokenUpLevelRes>(net::CSFiveElemTokenUpLevelReq{.Type = 1}),
       NotEnough(GoodsName(kElementStone))},
      {"a spirit's activation", [](StoredRole& r) { TakeAll(r, kMoonHareSoul); },
       Ask<net::CSActivateSpiritRes>(net::CSActivateSpiritReq{.SpiritID = kMoonHare}),
       NotEnough(GoodsName(kMoonHareSoul))},
      {"a ShenJi's level, its item held",
       [](StoredRole& r) {
         // Finds the step by the piece's present level and gives exactly its item cost, on top of
         // what the role holds, which leaves gold as the part it lacks.
         const auto* row = devserver::FindRow<ResDef::ShenJiUpLvConfig>([&](const auto& l) {
           return l.ShenJiID == kGolemShenJi && l.Level == r.shenJi.pieces[kGolemShenJi].level;
         });
         if (row != nullptr) devserver::GiveItems(r, row->CostItemID, row->CostItemCnt);
       },
       Ask<net::CSShenJiUpLvRes>(net::CSShenJiUpLvReq{.ShenJiID = kGolemShenJi}), gold},
      {"a pet's level, its item held",
       [batLevel](StoredRole& r) { devserver::GiveItems(r, batLevel->CostItemID, batLevel->CostItemCnt); },
       Ask<net::CSPetUpgradeRes>(net::CSPetUpgradeReq{.PetID = kBatPet}),
       NotEnough(CurrencyName(static_cast<CurrencyType>(batLevel->CostCurrencyType)))},
      {"a formation's volume", [](StoredRole& r) { r.volumes.erase(kWindVolume); },
       Ask<net::CSZhenFaInsetRes>(net::CSZhenFaInsetReq{.ZhanFaID = kCraneFormation, .Slot = 1}),
       NotEnough(GoodsName(kWindVolumeItem))},
  };
  for (const PriceNotMet& price : prices) {
    // Before the snapshot, so that items taken or given here are already part of `before`.
    Change(price.empty);
    const StoredRole before = Role();
    const net::ProtoResult result = price.ask();
    EXPECT_EQ(result.Ret, static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_CURRENCY_NOT_ENOUGH)) << price.what;
    EXPECT_EQ(TextConfigMgr::Instance().GetText(result), price.shown) << price.what;
    EXPECT_EQ(Bag(Role()), Bag(before)) << price.what;
    EXPECT_EQ(Role().gold, before.gold) << price.what;
    EXPECT_EQ(Role().diamond, before.diamond) << price.what;
  }
}

// The carnival's draw without a ticket says how tickets are earned, as its buttons do before asking.
TEST_F(ShortageRefusalsTest, TheCarnivalsDrawWithoutATicketSaysHowOneIsEarned) {
  // Uses up the tickets, so the next draw starts from none: 3 held less 3 drawn leaves 0, too few
  // for 1. The 3 has to match the sample role's tickets; with a fourth, the second draw would go
  // through.
  Send(net::CSTribalCarnivalLotteryReq{.LotteryCnt = 3});  // the sample tickets
  Send(net::CSTribalCarnivalLotteryReq{.LotteryCnt = 1});
  // Both draws answer with the same type, and Result reads the latest, so this is the answer to
  // the second.
  const net::ProtoResult result = Result<net::CSTribalCarnivalLotteryRes>();
  EXPECT_EQ(result.Ret, static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_TRIBAL_CARNIVAL_LOTTERY_NO_TICKET));
  EXPECT_EQ(TextConfigMgr::Instance().GetText(result), "No ticket yet: every 100 diamonds spent earn one");
}

// A change that the store could not write, and a request that failed in its handler, are refused with texts of
// their own, not codes the player cannot read.
TEST_F(ShortageRefusalsTest, AChangeTheStoreCouldNotKeepAndARequestThatFailedAreShownAsSuch) {
  // No request is sent here: the results are made by hand, so these lines check that the client's
  // texts cover both codes, not when a handler returns them.
  EXPECT_EQ(TextConfigMgr::Instance().GetText(net::ProtoResult{.Ret = devserver::kResultNotKept}),
            "The server could not keep this change, so nothing of it was made. Try again.");
  EXPECT_EQ(TextConfigMgr::Instance().GetText(net::ProtoResult{.Ret = devserver::kResultFailed}),
            "The server could not carry out this request. Try again.");
}

}  // namespace
