// Charge goods bought with coupons, the shop's coupon item, in place of money: refused as the charge check refuses
// them, before a coupon is taken, and delivered as the pay route delivers them, once, in every feature that sells
// them; what the features count of money paid does not move, as coupons are no money.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/ActivityCustomBag.h"
#include "GameProto/net/Heartbeat.h"
#include "GameProto/net/Shop.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/commerce/ChargeService.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/StoredRoleJson.h"
#include "tools/devserver/BareClient.h"
#include "tools/devserver/HeldServerClock.h"
#include "tools/devserver/HttpGet.h"
#include "tools/devserver/commerce/ChargeFixture.h"

namespace devserver {
namespace {

using nlohmann::json;
using testing::ChargePlayer;
using testing::kUntilAnswered;

constexpr uint32_t kCoupon = 7003;
constexpr uint32_t kPersonalGift = 80001;  // three boxes, two of them picked; 60000 gold and 20 diamonds as picked
constexpr auto kPickMissing = static_cast<int32_t>(ResDef::TextDefine::LabelId21180133);

// What the features count of money paid, by their kept states' names: a charge moves them, coupons do not.
const std::vector<json::json_pointer>& MoneyCounts() {
  static const std::vector<json::json_pointer> counts = [] {
    std::vector<json::json_pointer> paths;
    for (const char* path :
         {"/welfare/cumuTotal", "/welfare/secondChargeRmb", "/welfare/lastChargeTime", "/welfare/dailyCharge",
          "/welfare/todayCharge", "/welfare/chargeDays", "/welfare/riceDayCharge", "/welfare/riceTotalCharge",
          "/events/gathering/chargeMoney", "/festival/charged", "/festival/dailyCharged", "/luck", "/snatch/toFetch",
          "/threeDay/chargeDiamond", "/spring/charged"}) {
      paths.emplace_back(path);
    }
    return paths;
  }();
  return counts;
}

class CouponPurchaseTest : public testing::ChargeFixture {
 protected:
  void GiveCoupons(const ChargePlayer& player, uint32_t count) {
    std::optional<StoredRole> role = server_->Accounts().RoleOf(player.uin, 1);
    GiveItems(*role, kCoupon, count);
    ASSERT_TRUE(server_->Accounts().UpdateRole(player.uin, *role));
  }
  uint32_t Coupons(const ChargePlayer& player) const {
    uint32_t count = 0;
    const std::optional<StoredRole> role = server_->Accounts().RoleOf(player.uin, 1);
    for (const StoredItem& item : role->items) {
      if (item.itemId == kCoupon) count += item.count;
    }
    return count;
  }
  // The coupon purchase's result; once it is answered, a heartbeat's answer after it shows that all the purchase
  // moved (it is served after the purchase's pushes) has moved.
  static int32_t BuyWithCoupons(const ChargePlayer& player, uint32_t goodsId) {
    player.client->Send(net::CSUseCouponBuyGoodsReq{.GoodsID = goodsId});
    const auto bought = player.client->Await<net::CSUseCouponBuyGoodsRes>(kUntilAnswered);
    player.client->Send(net::CSHeatBeatReq{});
    EXPECT_TRUE(player.client->Await<net::CSHeatBeatRes>(kUntilAnswered));
    return bought ? bought->Result.Ret : -1;
  }
  // The charge check, then the order and its payment as the client and the platform make them: the check's refusal,
  // or 0 once the payment is taken.
  int32_t BuyByCharge(const ChargePlayer& player, const net::CSGoodsInfoEntry& goods) {
    if (const int32_t refused = ChargeCheck(player, goods.GoodsID)) return refused;
    const json order = Get(OrderTarget(player, goods.GoodsID));
    EXPECT_EQ(order.value("ret", -1), 0) << order;
    const json paid = Pay(order.value("OrderID", ""), std::to_string(goods.Price));
    EXPECT_EQ(paid.value("ret", -1), 0) << paid;
    return 0;
  }
  // The role's own id where a state names it (the captain of its own group) is no difference between two roles.
  static void NameTheRole(json& held, uint64_t roleId) {
    if (held.is_structured()) {
      for (json& part : held) NameTheRole(part, roleId);
    } else if (held.is_number_unsigned() && held.get<uint64_t>() == roleId) {
      held = "the role";
    }
  }
  // All the role holds: its stored form and every feature's kept state, less what names it (its account, id and
  // name), its coupons and, unless `withMoneyCounts`, what the features count of money paid.
  json Holdings(const ChargePlayer& player, bool withMoneyCounts = false) const {
    const std::optional<StoredRole> role = server_->Accounts().RoleOf(player.uin, 1);
    json held = RoleJson(*role);
    for (const char* naming : {"roleId", "uin", "name", "states"}) held.erase(naming);
    json items = json::array();
    for (const json& item : held["items"]) {
      if (item.value("id", 0U) != kCoupon) items.push_back(item);
    }
    held["items"] = items;
    for (const RoleStateKeeper& keeper : server_->Game().RoleStateKeepers()) {
      const std::optional<std::string> state = keeper.save(player.roleId);
      held["states"][keeper.name] = state ? json::parse(*state, nullptr, false) : json();
    }
    NameTheRole(held, player.roleId);
    if (withMoneyCounts) return held;
    for (const json::json_pointer& count : MoneyCounts()) {
      if (held["states"].contains(count)) held["states"][count] = nullptr;
    }
    return held;
  }
  json MoneyCounted(const ChargePlayer& player) const {
    const json held = Holdings(player, true);
    json counted = json::object();
    for (const json::json_pointer& count : MoneyCounts()) {
      if (held["states"].contains(count)) counted[count.to_string()] = held["states"][count];
    }
    return counted;
  }

  void PickEveryBox(const ChargePlayer& player) {
    for (const auto& [box, booty] : {std::pair<uint8_t, uint32_t>{2, 42}, {3, 46}}) {
      player.client->Send(
          net::CSChangeCustomBagReq{.BagID = kPersonalGift, .ItemBoxID = box, .ItemBoxType = 1, .BootyID = booty});
      ASSERT_TRUE(player.client->Await<net::CSChangeCustomBagRes>(kUntilAnswered));
    }
  }
  // The goods that a feature sells only on an offer or with picks are offered and picked, as a player reaches them.
  void MakeBuyable(const ChargePlayer& player) {
    PickEveryBox(player);
    std::lock_guard lock(WelfareMutex());
    WelfareStateOf(player.roleId).targetReachTime = Now();
  }

  testing::HeldServerClock clock_;
};

// Every goods of the list, bought twice by a player through the charge and by another with coupons: each purchase
// is refused on both ways alike, taking no coupon, or delivers alike on both, in the goods and in every feature that
// sells them, taking the price in coupons; neither purchase counts as money paid on the coupon side.
TEST_F(CouponPurchaseTest, EveryGoodsIsRefusedAndDeliveredWithCouponsAsByCharge) {
  for (const net::CSGoodsInfoEntry& goods : ShopSample().goods) {
    SCOPED_TRACE("goods " + std::to_string(goods.GoodsID));
    ChargePlayer charged;
    ChargePlayer couponed;
    Enter(charged, "charge-" + std::to_string(goods.GoodsID));
    Enter(couponed, "coupon-" + std::to_string(goods.GoodsID));
    MakeBuyable(charged);
    MakeBuyable(couponed);
    const uint32_t price = static_cast<uint32_t>(goods.Price);
    GiveCoupons(couponed, 2 * price + 1);
    const json notCounted = MoneyCounted(couponed);
    ASSERT_EQ(json::diff(Holdings(charged), Holdings(couponed)), json::array()) << "two roles alike before";
    uint32_t coupons = Coupons(couponed);
    for (int purchase = 1; purchase <= 2; ++purchase) {
      SCOPED_TRACE("purchase " + std::to_string(purchase));
      const int32_t refused = BuyByCharge(charged, goods);
      EXPECT_EQ(BuyWithCoupons(couponed, goods.GoodsID), refused);
      if (refused == 0) coupons -= price;
      EXPECT_EQ(Coupons(couponed), coupons);
      EXPECT_EQ(json::diff(Holdings(charged), Holdings(couponed)), json::array());
    }
    EXPECT_EQ(MoneyCounted(couponed), notCounted);
  }
}

// The personal gift with a box unpicked is refused before a coupon is taken; with every pick made, the coupons
// deliver the picks, once a purchase.
TEST_F(CouponPurchaseTest, APersonalGiftBoughtWithCouponsDeliversItsPicksOnlyWithEveryPick) {
  ChargePlayer player;
  Enter(player, "coupon-gift");
  GiveCoupons(player, 6);
  const uint32_t gold = server_->Accounts().RoleOf(player.uin, 1)->gold;
  const uint32_t diamonds = Diamonds(player);
  EXPECT_EQ(BuyWithCoupons(player, kPersonalGift), kPickMissing);
  EXPECT_EQ(Coupons(player), 6U);

  PickEveryBox(player);
  EXPECT_EQ(BuyWithCoupons(player, kPersonalGift), 0);
  EXPECT_EQ(Coupons(player), 0U);
  EXPECT_EQ(server_->Accounts().RoleOf(player.uin, 1)->gold, gold + 60000 + 10000);
  EXPECT_EQ(Diamonds(player), diamonds + 20);
  std::lock_guard lock(WelfareMutex());
  EXPECT_EQ(WelfareStateOf(player.roleId).personalBought[kPersonalGift], 1);
}

// The client shows what coupons bought from the charge's success, marked as paid with coupons, which it reports
// to no platform.
TEST_F(CouponPurchaseTest, ACouponPurchaseIsConfirmedAsAChargePaidWithCoupons) {
  ChargePlayer player;
  Enter(player, "coupon-pack");
  GiveCoupons(player, 6);
  player.client->Send(net::CSUseCouponBuyGoodsReq{.GoodsID = testing::kDiamondPack});
  const auto success = player.client->Await<net::CSNotifyChargeSucc>(kUntilAnswered);
  ASSERT_TRUE(success);
  EXPECT_EQ(success->GoodID, testing::kDiamondPack);
  EXPECT_EQ(success->IsCoupon, 1);
  EXPECT_EQ(success->Money, 6);
}

// An order still to be paid takes its purchase of the goods' limit: the goods sold once are refused with coupons while
// it waits, and its payment delivers them. An order placed after a check that the coupons' purchase then outran is
// refused; one placed earlier, that no longer held its purchase when the coupons bought the goods, delivers nothing
// when its payment comes. Either way the goods are delivered once, and the coupons are taken only for a delivery.
TEST_F(CouponPurchaseTest, AnOrderAndACouponPurchaseOfGoodsSoldOnceDeliverOnce) {
  constexpr uint32_t kGrowthGift = 12;  // for 30
  constexpr auto kLimitReached = static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_SHOP_LIMIT_REACHED);
  ChargePlayer waiting;
  Enter(waiting, "coupon-waiting");
  GiveCoupons(waiting, 60);
  const std::string order = Order(waiting, kGrowthGift);
  EXPECT_EQ(BuyWithCoupons(waiting, kGrowthGift), kLimitReached);
  EXPECT_EQ(Coupons(waiting), 60U);
  EXPECT_EQ(Pay(order, "30").value("ret", -1), 0);
  EXPECT_EQ(BuyWithCoupons(waiting, kGrowthGift), kLimitReached);
  EXPECT_EQ(Delivered(waiting, kGrowthGift), 1);

  ChargePlayer checked;
  Enter(checked, "coupon-checked");
  GiveCoupons(checked, 60);
  ASSERT_EQ(ChargeCheck(checked, kGrowthGift), 0);
  EXPECT_EQ(BuyWithCoupons(checked, kGrowthGift), 0);
  EXPECT_EQ(Get(OrderTarget(checked, kGrowthGift)).value("refusal", 0), kLimitReached);

  ChargePlayer late;
  Enter(late, "coupon-late");
  GiveCoupons(late, 60);
  const std::string lapsed = Order(late, kGrowthGift);
  testing::HeldServerClock::Step(kOrderHeldSeconds);
  EXPECT_EQ(BuyWithCoupons(late, kGrowthGift), 0);
  EXPECT_EQ(Coupons(late), 30U);
  EXPECT_EQ(Pay(lapsed, "30").value("refusal", 0), kLimitReached);
  for (const ChargePlayer* player : {&checked, &late}) EXPECT_EQ(Delivered(*player, kGrowthGift), 1);
}

// A server process forked off on the fixture's folder, its clock held at `second`: it reports its web and game ports
// and how often the goods were delivered to the role `uin` (-1 for none) when it started, and serves until killed.
struct ServerChild {
  pid_t pid = -1;
  int32_t ports[2] = {};  // web, game
  int32_t delivered = -1;
};

ServerChild ForkServer(const std::filesystem::path& folder, int64_t second, uint32_t uin, uint32_t goodsId) {
  int reports[2];
  if (pipe(reports) != 0) return {};
  ServerChild child;
  child.pid = fork();
  if (child.pid == 0) {
    close(reports[0]);
    testing::HeldServerClock::At(second);
    DevServerOptions options;
    options.publishFolder = folder / "publish";
    options.dataFolder = folder / "data";
    DevServer server(options, [](const std::string&) {});
    server.Http().Start();
    int32_t report[3] = {server.Http().Port(), server.Game().Port(), -1};
    if (const std::optional<StoredRole> role = server.Accounts().RoleOf(uin, 1)) {
      const auto charge = role->shop.charges.find(static_cast<int32_t>(goodsId));
      report[2] = charge == role->shop.charges.end() ? 0 : charge->second.buyNum;
    }
    if (write(reports[1], report, sizeof report) != sizeof report) _exit(1);
    for (;;) pause();
  }
  close(reports[1]);
  int32_t report[3] = {};
  if (read(reports[0], report, sizeof report) == sizeof report) {
    child.ports[0] = report[0];
    child.ports[1] = report[1];
    child.delivered = report[2];
  }
  close(reports[0]);
  return child;
}

void Kill(const ServerChild& child) {
  kill(child.pid, SIGKILL);
  waitpid(child.pid, nullptr, 0);
}

// Logs the player in on the server's game port, and sends its purchase of the goods with coupons and, at the same
// moment, its order's payment, whose answer is read when asked.
testing::PendingGet BuyBothWays(testing::BareClient& client, const ChargePlayer& player, uint32_t goodsId, uint16_t web,
                                const std::string& payment) {
  client.Send(net::CSActLoginReq{.Uin = player.uin, .SvrID = 1, .LoginKey = player.loginKey});
  EXPECT_TRUE(client.Await<net::CSActLoginRes>(kUntilAnswered));
  client.Send(net::CSRoleLoginReq{.RoleID = player.roleId});
  EXPECT_TRUE(client.Await<net::CSRoleLoginRes>(kUntilAnswered));
  // Answered once all that the login moved is kept, so that the purchase and the payment meet no write of it.
  client.Send(net::CSHeatBeatReq{});
  EXPECT_TRUE(client.Await<net::CSHeatBeatRes>(kUntilAnswered));
  client.Send(net::CSUseCouponBuyGoodsReq{.GoodsID = goodsId});
  return testing::PendingGet(web, payment);
}

// Each round a player, whose order of the goods sold once no longer holds its purchase, buys them with coupons while
// its payment comes at the same moment, and the server is killed a little later each round, from at once to half as
// late again as a player of the first server waited for both answers; the restarted server is then sent the payment
// again, as the platform does when it had no answer. However the kill falls, the goods are delivered at most once,
// and once the payment is sent again: by the coupons, which are taken, or by the payment, never by both.
TEST_F(CouponPurchaseTest, AKillAsCouponsAndAPaymentBuyGoodsSoldOnceDeliversThemOnce) {
  constexpr uint32_t kGrowthGift = 12;  // for 30
  constexpr int kRounds = 25;
  std::vector<ChargePlayer> players(kRounds + 1);  // the last one's purchases are answered, to time them
  std::vector<std::string> orders;
  for (size_t player = 0; player < players.size(); ++player) {
    Enter(players[player], "killed-" + std::to_string(player));
    GiveCoupons(players[player], 30);
    orders.push_back(Order(players[player], kGrowthGift));
  }
  const int64_t lapsed = testing::HeldServerClock::Second() + kOrderHeldSeconds;
  server_.reset();
  const auto payment = [&](size_t player) {
    return "/charge/pay?order_id=killed-" + std::to_string(player) + "&app_order_id=" + orders[player] + "&amount=30";
  };
  std::vector<int32_t> afterTheKill(kRounds, -1);
  std::chrono::microseconds answered{0};
  for (int round = 0; round <= kRounds; ++round) {
    const uint32_t killed = round > 0 ? players[round - 1].uin : 0;
    const ServerChild child = ForkServer(folder_, lapsed + round, killed, kGrowthGift);
    ASSERT_GT(child.ports[0], 0);
    const auto web = static_cast<uint16_t>(child.ports[0]);
    if (round > 0) {
      afterTheKill[round - 1] = child.delivered;
      EXPECT_EQ(testing::HttpGet(web, payment(round - 1)).status, 200);
    }
    if (round == 0) {
      testing::BareClient timed(child.ports[1]);
      const auto began = std::chrono::steady_clock::now();
      testing::PendingGet paying = BuyBothWays(timed, players[kRounds], kGrowthGift, web, payment(kRounds));
      EXPECT_TRUE(timed.Await<net::CSUseCouponBuyGoodsRes>(kUntilAnswered));
      EXPECT_EQ(paying.Answer().status, 200);
      answered = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
    }
    if (round == kRounds) {
      Kill(child);
      break;
    }
    testing::BareClient client(child.ports[1]);
    testing::PendingGet paying = BuyBothWays(client, players[round], kGrowthGift, web, payment(round));
    std::this_thread::sleep_for(answered * round * 3 / (2 * (kRounds - 1)));
    Kill(child);
  }
  Start();
  std::map<int32_t, int> killedWith;
  for (size_t player = 0; player < players.size(); ++player) {
    SCOPED_TRACE("player " + std::to_string(player));
    if (player < kRounds) {
      ++killedWith[afterTheKill[player]];
      EXPECT_LE(afterTheKill[player], 1);
    }
    EXPECT_EQ(Delivered(players[player], kGrowthGift), 1);
    const std::optional<ChargeOrder> order = server_->Accounts().Order(std::stoull(orders[player].substr(4)));
    ASSERT_TRUE(order && order->Settled());
    EXPECT_EQ(Coupons(players[player]), order->paid ? 30U : 0U) << "coupons are taken for a delivery alone";
  }
  std::printf("both answered in %lld us; killed from 0 to %lld us after\n", static_cast<long long>(answered.count()),
              static_cast<long long>(answered.count() * 3 / 2));
  for (const auto& [delivered, rounds] : killedWith) {
    std::printf("delivered %d times after the kill: %d of %d rounds\n", delivered, rounds, kRounds);
  }
}

}  // namespace
}  // namespace devserver
