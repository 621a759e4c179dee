// The web side's changes of a logged-in role. A charge order is kept in the store under a number never given twice,
// so that its payment, however late, after restarts too, credits the goods of that order to its own role, once; a
// phone binding that the store cannot keep is refused, as a charge is.

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/ActivityCustomBag.h"
#include "GameProto/net/EventDailySign.h"
#include "GameProto/net/EventShare.h"
#include "GameProto/net/Shop.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/start/DevServer.h"
#include "tools/devserver/BareClient.h"
#include "tools/devserver/HeldServerClock.h"
#include "tools/devserver/HttpGet.h"
#include "tools/devserver/StoreFile.h"
#include "tools/devserver/commerce/ChargeFixture.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::BareClient;
using testing::kUntilAnswered;

using testing::kDiamondPack;
constexpr uint32_t kFirstPackDiamonds = 120;  // the diamond pack's on its first purchase

using Player = testing::ChargePlayer;
using ChargeServiceTest = testing::ChargeFixture;
using PhoneServiceTest = ChargeServiceTest;

// A's order outlives a restart unpaid; B's order after it takes a new number; A's payment then credits A alone, and
// neither a second payment nor one after another restart pays it again, while B's order is still paid.
TEST_F(ChargeServiceTest, AnOrderIsPaidAcrossARestartToItsOwnRoleAndOnlyOnce) {
  Player a;
  Player b;
  Enter(a, "payer-a");
  Enter(b, "payer-b");
  const uint32_t aBefore = Diamonds(a);
  const uint32_t bBefore = Diamonds(b);
  const std::string aOrder = Order(a);
  Start();
  Enter(b, "payer-b");
  const std::string bOrder = Order(b);
  EXPECT_NE(bOrder, aOrder);
  Enter(a, "payer-a");
  EXPECT_EQ(Pay(aOrder).value("ret", -1), 0);
  EXPECT_EQ(Diamonds(a), aBefore + kFirstPackDiamonds);
  EXPECT_EQ(Diamonds(b), bBefore);
  EXPECT_EQ(Pay(aOrder).value("info", ""), "the order is paid already");
  Start();
  Enter(a, "payer-a");
  Enter(b, "payer-b");
  EXPECT_EQ(Pay(aOrder).value("info", ""), "the order is paid already");
  EXPECT_EQ(Diamonds(a), aBefore + kFirstPackDiamonds);
  EXPECT_EQ(Pay(bOrder).value("ret", -1), 0);
  EXPECT_EQ(Diamonds(b), bBefore + kFirstPackDiamonds);
  EXPECT_EQ(Diamonds(a), aBefore + kFirstPackDiamonds);
}

// With the order counter at the last number the store holds, that number is given and paid; the order after it is
// refused with its reason, and nothing else is: logins, registrations, roles and payments of every account go on.
TEST_F(ChargeServiceTest, AnOrderPastTheLastNumberIsRefusedAndNothingElse) {
  Player a;
  Enter(a, "payer-a");
  Order(a);
  server_.reset();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(storefile::Db(folder_ / "data").c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "UPDATE counters SET value = 9223372036854775807 WHERE name = 'nextOrder'", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  Start();
  Enter(a, "payer-a");
  const uint32_t before = Diamonds(a);
  const std::string last = Order(a);
  EXPECT_EQ(last, "LUMO9223372036854775807");
  ::testing::internal::CaptureStderr();
  const json refused = OrderAnswer(a);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(refused.value("info", ""), AccountStore::kNoOrderNumberLeft) << refused;
  EXPECT_EQ(Get("/auth?uuid=payer-a&passwd=pw").value("ret", -1), 0);
  EXPECT_EQ(Get("/auth?uuid=payer-new&passwd=pw").value("ret", -1), 0);
  Player b;
  Enter(b, "payer-b");
  EXPECT_EQ(Pay(last).value("ret", -1), 0);
  EXPECT_EQ(Diamonds(a), before + kFirstPackDiamonds);
  Start();
  Enter(a, "payer-a");
  EXPECT_EQ(Diamonds(a), before + kFirstPackDiamonds);
  EXPECT_EQ(OrderAnswer(a).value("info", ""), AccountStore::kNoOrderNumberLeft);
}

// A goods sold once (the growth gift, at 30) is ordered and paid once; another order of it is refused, as the
// client's own check before a charge refuses it, so that no one pays for what cannot be delivered: while the first
// order waits for its payment it takes the goods' one purchase, and once paid the purchase is made.
TEST_F(ChargeServiceTest, AGoodsAtItsLimitIsNotOrderedAgain) {
  constexpr uint32_t kOnceOnlyGift = 12;
  Player a;
  Enter(a, "payer-a");
  const json first = OrderAnswer(a, kOnceOnlyGift);
  ASSERT_EQ(first.value("ret", -1), 0) << first;
  EXPECT_NE(ChargeCheck(a, kOnceOnlyGift), 0) << "the first order still to be paid";
  EXPECT_EQ(Pay(first.value("OrderID", ""), "30").value("ret", -1), 0);
  EXPECT_NE(ChargeCheck(a, kOnceOnlyGift), 0) << "the first order paid";
  Start();
  Enter(a, "payer-a");
  EXPECT_NE(ChargeCheck(a, kOnceOnlyGift), 0);
  EXPECT_FALSE(Get(OrderTarget(a, kOnceOnlyGift)).contains("OrderID"));
  EXPECT_EQ(OrderAnswer(a).value("ret", -1), 0) << "a goods without a limit is ordered as before";
}

// A player never pays for goods that would deliver nothing: the personal gift without every pick is refused at the
// charge check with the gift's own text, as its order is; with the picks made it is ordered, paid and delivered.
TEST_F(ChargeServiceTest, APersonalGiftWithoutEveryPickIsNeitherCheckedNorOrdered) {
  constexpr uint32_t kPersonalGift = 80001;  // three boxes, two of them picked; 60000 gold and 20 diamonds as picked
  constexpr auto kPickMissing = static_cast<int32_t>(ResDef::TextDefine::LabelId21180133);
  Player a;
  Enter(a, "payer-a");
  const auto pick = [&](uint8_t box, uint32_t booty) {
    a.client->Send(
        net::CSChangeCustomBagReq{.BagID = kPersonalGift, .ItemBoxID = box, .ItemBoxType = 1, .BootyID = booty});
    ASSERT_TRUE(a.client->Await<net::CSChangeCustomBagRes>(kUntilAnswered));
  };
  pick(2, 42);
  const uint32_t diamonds = Diamonds(a);
  EXPECT_EQ(ChargeCheck(a, kPersonalGift), kPickMissing);
  const json refused = Get(OrderTarget(a, kPersonalGift));
  EXPECT_FALSE(refused.contains("OrderID")) << refused;

  pick(3, 46);
  const json order = OrderAnswer(a, kPersonalGift);
  ASSERT_EQ(order.value("ret", -1), 0) << order;
  ASSERT_EQ(Pay(order.value("OrderID", "")).value("ret", -1), 0);
  EXPECT_EQ(Diamonds(a), diamonds + 20);
}

// A condition that changes between the check and the order is asked again at the order: the chapter gift, offered
// when its check passed, has run out by the order, which is refused with the gift's own text before anything is paid.
TEST_F(ChargeServiceTest, AnOrderIsRefusedWithTheFeaturesTextOnceItsOfferRanOut) {
  constexpr auto kEnded = static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END_AWARD);
  constexpr auto kNotReached = static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_ACHIEVE_UNDONE);
  testing::HeldServerClock clock;
  Player a;
  Enter(a, "payer-a");
  EXPECT_EQ(ChargeCheck(a, kChapterGiftGoods), kNotReached) << "not offered before its chapter is cleared";
  const uint32_t offered = Now() - ChapterGiftOffer({}).DelayTime + 60;
  {
    std::lock_guard lock(WelfareMutex());
    WelfareStateOf(a.roleId).targetReachTime = offered;
  }
  ASSERT_EQ(ChargeCheck(a, kChapterGiftGoods), 0);
  testing::HeldServerClock::Step(120);
  const uint32_t diamonds = Diamonds(a);
  const json refused = Get(OrderTarget(a, kChapterGiftGoods));
  EXPECT_EQ(refused.value("refusal", 0), kEnded) << refused;
  EXPECT_FALSE(refused.contains("OrderID"));
  EXPECT_EQ(Diamonds(a), diamonds);
}

// The festival's jade bundle is bought by charging the shop's goods of that name, whose rewards are the gift's: the
// charge pays them once.
TEST_F(ChargeServiceTest, AFestivalGiftBoughtByChargePaysItsRewardsOnce) {
  constexpr uint32_t kJadeBundle = 32;  // 300 diamonds and two festival words for 30
  constexpr uint32_t kBundleDiamonds = 300;
  constexpr uint32_t kWordLuck = 7301;
  const auto words = [this](const Player& player) {
    uint32_t count = 0;
    const std::optional<StoredRole> role = server_->Accounts().RoleOf(player.uin, 1);
    for (const StoredItem& item : role->items) {
      if (item.itemId == kWordLuck) count += item.count;
    }
    return count;
  };
  Player a;
  Enter(a, "payer-a");
  const uint32_t diamonds = Diamonds(a);
  const uint32_t held = words(a);
  const json order = OrderAnswer(a, kJadeBundle);
  ASSERT_EQ(order.value("ret", -1), 0) << order;
  ASSERT_EQ(Pay(order.value("OrderID", ""), "30").value("ret", -1), 0);
  EXPECT_EQ(Diamonds(a), diamonds + kBundleDiamonds);
  EXPECT_EQ(words(a), held + 2);
}

// A charge check is its login's: once the role has left the connection, an order is refused until the role, logged in
// there again, checks the goods anew.
TEST_F(ChargeServiceTest, AChargeCheckEndsWithTheRolesLoginOnItsConnection) {
  Player a;
  Enter(a, "payer-a");
  ASSERT_EQ(ChargeCheck(a, kDiamondPack), 0);
  a.client->Send(net::CSActLogoutReq{});
  ASSERT_TRUE(a.client->Await<net::CSActLogoutRes>(kUntilAnswered));
  a.client->Send(net::CSActLoginReq{.Uin = a.uin, .SvrID = 1, .LoginKey = a.loginKey});
  const auto in = a.client->Await<net::CSActLoginRes>(kUntilAnswered);
  ASSERT_TRUE(in && in->Result.Ret == 0);
  ASSERT_EQ(RoleLogin(a), 0);

  const json order = Get(OrderTarget(a));
  EXPECT_EQ(order.value("info", ""), "no charge check of the goods on the role's connection") << order;
  EXPECT_EQ(OrderAnswer(a).value("ret", -1), 0);
}

// A player who pays and closes the game at once is credited all the same: the goods wait in the store for the role's
// next login, the first purchase's double diamonds with its mark, and the payment, taken once, is refused again,
// after a restart too.
TEST_F(ChargeServiceTest, APaymentForARoleLoggedOutIsKeptForItsNextLogin) {
  Player a;
  Enter(a, "payer-a");
  const uint32_t before = Diamonds(a);
  const std::string order = Order(a);
  a.client->Send(net::CSActLogoutReq{});
  ASSERT_TRUE(a.client->Await<net::CSActLogoutRes>(kUntilAnswered));
  a.client.reset();

  const json paid = Pay(order);
  EXPECT_EQ(paid.value("ret", -1), 0) << paid;
  Start();
  EXPECT_EQ(Diamonds(a), before + kFirstPackDiamonds) << "kept in the store";
  Enter(a, "payer-a");
  EXPECT_EQ(Diamonds(a), before + kFirstPackDiamonds);
  EXPECT_EQ(server_->Accounts().RoleOf(a.uin, 1)->shop.charges.at(static_cast<int32_t>(kDiamondPack)).buyNum, 1)
      << "the first purchase";
  EXPECT_EQ(Pay(order).value("info", ""), "the order is paid already");
  Start();
  EXPECT_EQ(Pay(order).value("info", ""), "the order is paid already");
  EXPECT_EQ(Diamonds(a), before + kFirstPackDiamonds);
}

// The features that count charges, the first top-up among them, are told of a payment taken while the role was away
// at its next login, after a restart too, and once: the order's mark goes with it, and a later login counts nothing.
TEST_F(ChargeServiceTest, APaymentForARoleLoggedOutIsCountedAtItsNextLoginOnce) {
  Player a;
  Enter(a, "payer-a");
  const std::string order = Order(a);
  a.client->Send(net::CSActLogoutReq{});
  ASSERT_TRUE(a.client->Await<net::CSActLogoutRes>(kUntilAnswered));
  a.client.reset();
  ASSERT_EQ(Pay(order).value("ret", -1), 0);
  EXPECT_EQ(Welfare(a).value("lastChargeTime", 0), 0) << "not counted while away";

  Start();
  Enter(a, "payer-a");
  const json counted = Welfare(a);
  EXPECT_NE(counted.value("lastChargeTime", 0), 0) << "the first top-up is reached: " << counted;
  const int32_t total = counted.value("cumuTotal", 0);
  EXPECT_GT(total, 0);
  EXPECT_FALSE(server_->Accounts().Order(std::stoull(order.substr(4)))->uncountedDiamonds) << "the mark is gone";

  Enter(a, "payer-a");
  EXPECT_EQ(Welfare(a).value("cumuTotal", 0), total) << "a second login";
  Start();
  Enter(a, "payer-a");
  EXPECT_EQ(Welfare(a).value("cumuTotal", 0), total) << "a login after another restart";
}

// A role's login that the store refuses (another process holds its lock) counts nothing of a payment made while the
// role was away, puts back all it read and leaves its connection without the role, so that the next login counts the
// payment once: as much as a role's whose first login after its payment was kept, after a restart too.
TEST_F(ChargeServiceTest, ALoginRefusedUnderALockLeavesAPaymentMadeAwayToBeCountedOnce) {
  Start(std::chrono::milliseconds(50));
  Player control;
  Player a;
  std::string aOrder;
  for (auto [player, name] : {std::pair{&control, "payer-c"}, std::pair{&a, "payer-a"}}) {
    Enter(*player, name);
    const std::string order = Order(*player);
    player->client->Send(net::CSActLogoutReq{});
    ASSERT_TRUE(player->client->Await<net::CSActLogoutRes>(kUntilAnswered));
    player->client.reset();
    ASSERT_EQ(Pay(order).value("ret", -1), 0);
    aOrder = order;
  }
  Enter(control, "payer-c");
  const std::map<std::string, int64_t> once = ChargesCounted(control);
  for (const auto& [count, value] : once) EXPECT_GT(value, 0) << count;

  EnterAccount(a, "payer-a");
  const std::map<std::string, int64_t> uncounted = ChargesCounted(a);
  UnderTheLock([&] { EXPECT_EQ(RoleLogin(a), kResultNotKept); });
  EXPECT_TRUE(Logged("game: a change of role " + std::to_string(a.roleId) + " was not kept, and was put back"));
  EXPECT_EQ(ChargesCounted(a), uncounted);
  EXPECT_TRUE(server_->Accounts().Order(std::stoull(aOrder.substr(4)))->uncountedDiamonds) << "still to be counted";
  a.client->Send(net::CSDailySignActSignReq{.SignDay = 1});
  const auto sign = a.client->Await<net::CSDailySignActSignRes>(kUntilAnswered);
  ASSERT_TRUE(sign);
  EXPECT_EQ(sign->Result.Ret, kResultRoleNotLoggedIn) << "the connection plays no role after its refused login";

  ASSERT_EQ(RoleLogin(a), 0);
  EXPECT_EQ(ChargesCounted(a), once);
  EXPECT_FALSE(server_->Accounts().Order(std::stoull(aOrder.substr(4)))->uncountedDiamonds);
  Start();
  Enter(a, "payer-a");
  EXPECT_EQ(ChargesCounted(a), once) << "after a restart";
}

// A payment that comes while the role's login waits for the store is made once that login is settled: a login that
// the store refuses leaves the connection without the role, so the payment is made as for a role away, and the next
// login counts it once, as much as a payment's whose role was away all along.
TEST_F(ChargeServiceTest, APaymentWaitingOnALoginThatIsRefusedIsCountedAtTheNextLogin) {
  Player control;
  Player a;
  std::map<const Player*, std::string> orders;
  for (auto [player, name] : {std::pair{&control, "payer-c"}, std::pair{&a, "payer-a"}}) {
    Enter(*player, name);
    orders[player] = Order(*player);
    LogOut(*player);
  }
  ASSERT_EQ(Pay(orders[&control]).value("ret", -1), 0);
  Enter(control, "payer-c");
  const std::map<std::string, int64_t> once = ChargesCounted(control);

  EnterAccount(a, "payer-a");
  const std::map<std::string, int64_t> uncounted = ChargesCounted(a);
  // The payment is asked for once the login has been made and waits for the store, so that it waits behind it.
  std::mutex paying;
  std::future<json> paid;
  const GameHandler login = server_->Game().HandlerOf(net::CSRoleLoginReq::kCmd);
  server_->Game().Script(net::CSRoleLoginReq::kCmd, [&](GameContext& context) {
    login(context);
    std::lock_guard lock(paying);
    paid = std::async(std::launch::async, [this, order = orders[&a]] { return Pay(order); });
  });
  UnderTheLock([&] { EXPECT_EQ(RoleLogin(a), kResultNotKept); });
  server_->Game().ClearScripts();
  std::lock_guard lock(paying);
  ASSERT_TRUE(paid.valid());
  EXPECT_EQ(paid.get().value("ret", -1), 0);
  EXPECT_EQ(ChargesCounted(a), uncounted);
  EXPECT_TRUE(server_->Accounts().Order(std::stoull(orders[&a].substr(4)))->uncountedDiamonds) << "still to be counted";

  ASSERT_EQ(RoleLogin(a), 0);
  EXPECT_EQ(ChargesCounted(a), once);
}

// A reconnect that resumes the role counts the payments made while it was away, as a role login does, once.
TEST_F(ChargeServiceTest, AReconnectCountsAPaymentMadeAwayOnce) {
  Player control;
  Player a;
  for (auto [player, name] : {std::pair{&control, "payer-c"}, std::pair{&a, "payer-a"}}) {
    Enter(*player, name);
    const std::string order = Order(*player);
    LogOut(*player);
    ASSERT_EQ(Pay(order).value("ret", -1), 0);
  }
  Enter(control, "payer-c");
  const std::map<std::string, int64_t> once = ChargesCounted(control);

  a.client = std::make_unique<BareClient>(server_->Game().Port());
  const auto session = server_->Accounts().Authenticate("payer-a", "pw");
  ASSERT_TRUE(session);
  a.client->Send(net::CSActLoginReq{.Uin = a.uin, .SvrID = 1, .LoginKey = session->loginKey, .Reconnect = 1});
  const auto resumed = a.client->Await<net::CSActLoginRes>(kUntilAnswered);
  ASSERT_TRUE(resumed);
  ASSERT_EQ(resumed->Reconnect, 1);
  ASSERT_TRUE(a.client->Beats(kUntilAnswered));
  EXPECT_EQ(ChargesCounted(a), once);
  ASSERT_EQ(RoleLogin(a), 0);
  EXPECT_EQ(ChargesCounted(a), once) << "and not again at the role login";
}

// A payment that names no order of the store, or another price than its order's goods, pays nothing and leaves the
// order to be paid.
TEST_F(ChargeServiceTest, APaymentThatDoesNotMatchAnOrderPaysNothing) {
  Player a;
  Enter(a, "payer-a");
  const uint32_t before = Diamonds(a);
  const std::string order = Order(a);
  struct Case {
    std::string orderId;
    std::string amount;
    std::string info;
  };
  const Case cases[] = {
      {"LUMO" + std::to_string(std::stoull(order.substr(4)) + 1), "6", "no order of that id"},
      {"LUMO", "6", "no order of that id"},
      {"LUMO-1", "6", "no order of that id"},
      {"platform-7", "6", "no order of that id"},
      {order, "5", "the amount is not the goods' price"},
      {order, "six", "amount is a whole number"},
  };
  for (const Case& c : cases) {
    const json refused = Pay(c.orderId, c.amount);
    EXPECT_EQ(refused.value("ret", -1), 1) << c.orderId << " " << c.amount;
    EXPECT_EQ(refused.value("info", ""), c.info) << c.orderId << " " << c.amount;
  }
  EXPECT_EQ(Diamonds(a), before);
  EXPECT_EQ(Pay(order).value("ret", -1), 0);
  EXPECT_EQ(Diamonds(a), before + kFirstPackDiamonds);
}

// Under another process's lock neither an order nor a payment is kept: the order is not handed out, and the payment
// leaves its order unpaid, so that it is paid once the lock is gone, after a restart too.
TEST_F(ChargeServiceTest, AnOrderOrPaymentThatIsNotKeptIsRefusedAndPaidLater) {
  Start(std::chrono::milliseconds(50));
  Player a;
  Enter(a, "payer-a");
  const uint32_t before = Diamonds(a);
  const std::string order = Order(a);
  json placed;
  json paid;
  UnderTheLock([&] {
    placed = OrderAnswer(a);
    paid = Pay(order);
  });
  EXPECT_EQ(placed.value("info", ""), "the account store could not keep the order") << placed;
  EXPECT_FALSE(placed.contains("OrderID")) << placed;
  EXPECT_EQ(paid.value("info", ""), "the account store could not keep the charge") << paid;
  EXPECT_EQ(Diamonds(a), before);
  Start();
  Enter(a, "payer-a");
  EXPECT_EQ(Pay(order).value("ret", -1), 0);
  EXPECT_EQ(Diamonds(a), before + kFirstPackDiamonds);
}

// A binding that the store cannot keep is refused rather than answered as bound; once the lock is gone the player
// binds with a new code (a code is held in memory only, and the refused binding took it).
TEST_F(PhoneServiceTest, ABindingThatIsNotKeptIsRefusedAndBindsLater) {
  Start(std::chrono::milliseconds(50));
  Player a;
  Enter(a, "phone-a");
  const std::string role = PhoneQuery(a, "5550100");
  EXPECT_EQ(Get("/phone/code" + role).value("ret", -1), 0);
  json refused;
  UnderTheLock([&] { refused = Get("/phone/bind" + role + "&code=" + PhoneCode("5550100")); });
  EXPECT_EQ(refused.value("info", ""), "the account store could not keep it") << refused;
  EXPECT_EQ(Get("/phone/code" + role).value("ret", -1), 0);
  const std::string bind = "/phone/bind" + role + "&code=" + PhoneCode("5550100");
  EXPECT_EQ(Get(bind).value("ret", -1), 0);
  EXPECT_EQ(Get(bind).value("info", ""), "This account already has a phone.");
}

// One number binds one account: a second account's binding of it is refused with the client's text, binds nothing
// and claims nothing, after a restart too, while a number of its own binds it.
TEST_F(PhoneServiceTest, ANumberBindsOneAccount) {
  Start();
  Player a;
  Player b;
  Enter(a, "phone-a");
  Enter(b, "phone-b");
  const auto bind = [&](const Player& player, const std::string& mobile) {
    const std::string role = PhoneQuery(player, mobile);
    EXPECT_EQ(Get("/phone/code" + role).value("ret", -1), 0);
    return Get("/phone/bind" + role + "&code=" + PhoneCode(mobile));
  };
  EXPECT_EQ(bind(a, "5550100").value("ret", -1), 0);
  for (int restart = 0; restart < 2; ++restart) {
    const json refused = bind(b, "5550100");
    EXPECT_EQ(refused.value("ret", -1), 1) << refused;
    EXPECT_EQ(refused.value("info", ""), "This number is bound to another account.") << refused;
    EXPECT_EQ(Welfare(b).value("phoneBindTime", 0), 0);
    b.client->Send(net::CSMobileBindAwardReq{});
    const auto claim = b.client->Await<net::CSMobileBindAwardRes>(kUntilAnswered);
    ASSERT_TRUE(claim);
    EXPECT_NE(claim->Result.Ret, 0) << "nothing to claim";
    Start();
    Enter(a, "phone-a");
    Enter(b, "phone-b");
  }
  EXPECT_EQ(bind(b, "5550101").value("ret", -1), 0);
  EXPECT_NE(Welfare(b).value("phoneBindTime", 0), 0);
  EXPECT_EQ(bind(a, "5550101").value("info", ""), "This account already has a phone.");
}

// The number is the service's own to send to, and the log is where the code arrives: a number that is not one (a
// line break that would write a line of its own to the log among it) is refused, and sends no code.
TEST_F(PhoneServiceTest, ANumberThatIsNotDigitsIsRefusedAndSendsNoCode) {
  Start();
  Player a;
  Enter(a, "phone-b");
  const std::string role = PhoneQuery(a, "");
  for (const char* mobile : {"555%0Aphone%20code%20for%20999:%20111111", "555abc", "%2B", "5%C2%A05", "%2B%2B55"}) {
    const json refused = Get("/phone/code" + role + mobile);
    EXPECT_EQ(refused.value("info", ""), "A phone number holds digits only.") << mobile << " " << refused;
  }
  EXPECT_EQ(PhoneCode("999"), "");
  EXPECT_EQ(Get("/phone/code" + role).value("info", ""), "Enter the phone number first.");
  EXPECT_EQ(Get("/phone/code" + role + "%2B15550100").value("ret", -1), 0);
  EXPECT_NE(PhoneCode("+15550100"), "");
  // No number is longer than 15 digits, its country code with it.
  for (const std::string& mobile :
       {std::string("1234567890123456"), std::string("%2B1234567890123456"), std::string(100, '5')}) {
    const json refused = Get("/phone/code" + role + mobile);
    EXPECT_EQ(refused.value("info", ""), "A phone number holds at most 15 digits.") << mobile << " " << refused;
  }
  EXPECT_EQ(PhoneCode(std::string(100, '5')), "");
  EXPECT_EQ(Get("/phone/code" + role + "%2B123456789012345").value("ret", -1), 0);
}

// A phone's award is the account's, paid once for its number: the account's role on the other world binds the same
// number, and its claim is refused as claimed, after a restart too, and pays nothing.
TEST_F(PhoneServiceTest, APhonesAwardIsPaidOnceToItsAccountWhateverWorldItsRolesPlayOn) {
  const auto bind = [&](const Player& player) {
    EXPECT_EQ(Get("/phone/code" + PhoneQuery(player, "5550100")).value("ret", -1), 0);
    return Get("/phone/bind" + PhoneQuery(player, "5550100") + "&code=" + PhoneCode("5550100"));
  };
  const auto claim = [](const Player& player) {
    player.client->Send(net::CSMobileBindAwardReq{});
    const auto claimed = player.client->Await<net::CSMobileBindAwardRes>(kUntilAnswered);
    return claimed ? claimed->Result.Ret : -1;
  };
  Player first;
  Enter(first, "phone-a");
  ASSERT_EQ(bind(first).value("ret", -1), 0);
  ASSERT_EQ(claim(first), 0);
  for (int restart = 0; restart < 2; ++restart) {
    Player second;
    EnterAccount(second, "phone-a", 2);
    ASSERT_EQ(RoleLogin(second), 0);
    const StoredRole before = *server_->Accounts().RoleOf(second.uin, 2);
    if (restart == 0) {
      EXPECT_EQ(bind(second).value("ret", -1), 0) << "the account's own number binds its other role";
    }
    EXPECT_NE(claim(second), 0);
    const StoredRole after = *server_->Accounts().RoleOf(second.uin, 2);
    EXPECT_EQ(after.gold, before.gold);
    EXPECT_EQ(after.diamond, before.diamond);
    Start();
  }
}

// A stranger who knows another account's number and its role's id (the role's public number), and has a login of its
// own, is refused what the web side does for that account: a phone code and a binding to the stranger's phone, a
// charge order for its role, the directory's list of its roles. The account's own requests go through after it.
TEST_F(PhoneServiceTest, AStrangerIsRefusedWhatTheWebSideDoesForAnotherAccount) {
  Player owner;
  Player stranger;
  Enter(owner, "owner");
  Enter(stranger, "stranger");
  const std::string notTheKey = "the account's login does not hold that key";
  for (const std::string& key : {std::string(), stranger.loginKey, owner.loginKey + "0"}) {
    const json code = Get("/phone/code" + PhoneQuery(owner, key, "5550199"));
    EXPECT_EQ(code.value("ret", -1), 1) << code;
    EXPECT_EQ(code.value("info", ""), notTheKey) << code;
  }
  EXPECT_EQ(PhoneCode("5550199"), "") << "no code was sent";
  ASSERT_EQ(Get("/phone/code" + PhoneQuery(stranger, "5550199")).value("ret", -1), 0);
  const json bound =
      Get("/phone/bind" + PhoneQuery(owner, stranger.loginKey, "5550199") + "&code=" + PhoneCode("5550199"));
  EXPECT_EQ(bound.value("info", ""), notTheKey) << bound;
  EXPECT_EQ(Welfare(owner).value("phoneBindTime", 0), 0);

  // An order needs the key of the account's login and its connection's charge check of the goods, one order a
  // check: a stranger's order placed right after the owner's check is refused and leaves the check to the owner.
  const json unchecked = Get(OrderTarget(owner));
  EXPECT_EQ(unchecked.value("info", ""), "no charge check of the goods on the role's connection") << unchecked;
  ASSERT_EQ(ChargeCheck(stranger, kDiamondPack), 0);
  EXPECT_FALSE(Get(OrderTarget(owner)).contains("OrderID")) << "the stranger's check is not the owner's";
  ASSERT_EQ(ChargeCheck(owner, kDiamondPack), 0);
  for (const std::string& login :
       {std::string(), "&loginkey=" + stranger.loginKey, "&loginkey=" + owner.loginKey + "0"}) {
    const json order = Get(OrderTarget(owner, login));
    EXPECT_EQ(order.value("ret", -1), 1) << login << " " << order;
    EXPECT_EQ(order.value("info", ""), notTheKey) << login << " " << order;
  }
  const json strangersWorld =
      Get("/charge/order?uin=" + std::to_string(stranger.uin) + "&worldid=1&roleid=" + std::to_string(owner.roleId) +
          "&goodid=1&loginkey=" + stranger.loginKey);
  EXPECT_EQ(strangersWorld.value("info", ""), notTheKey) << "the stranger's own login names the stranger's role";
  EXPECT_TRUE(Get(OrderTarget(owner)).contains("OrderID")) << "the owner's check is still the owner's";
  EXPECT_FALSE(Get(OrderTarget(owner)).contains("OrderID")) << "one order a check";

  const auto dir = [&](const std::string& query) {
    return testing::HttpGet(server_->Http().Port(), "/dir?channelname=dev&uin=" + std::to_string(owner.uin) + query);
  };
  for (const std::string& query : {std::string(), "&loginkey=" + stranger.loginKey}) {
    const testing::HttpAnswer refused = dir(query);
    EXPECT_EQ(refused.status, 403) << query;
    EXPECT_EQ(refused.body.find("owner"), std::string::npos) << refused.body;
  }
  const json listed = json::parse(dir("&loginkey=" + owner.loginKey).body, nullptr, false);
  ASSERT_TRUE(listed.contains("role_world_ids")) << listed;
  EXPECT_EQ(listed["role_world_ids"].size(), 1U);
  EXPECT_EQ(listed["role_world_ids"][0].value("role_name", ""), "owner");
  const json anonymous = json::parse(testing::HttpGet(server_->Http().Port(), "/dir?channelname=dev").body);
  EXPECT_EQ(anonymous["world_list"].size(), 2U);
  EXPECT_TRUE(anonymous["role_world_ids"].empty());

  EXPECT_EQ(Get("/phone/code" + PhoneQuery(owner, "5550100")).value("ret", -1), 0);
  EXPECT_EQ(Get("/phone/bind" + PhoneQuery(owner, "5550100") + "&code=" + PhoneCode("5550100")).value("ret", -1), 0);
  EXPECT_NE(Welfare(owner).value("phoneBindTime", 0), 0);
}

}  // namespace
}  // namespace devserver
