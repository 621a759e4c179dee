#include "devserver/commerce/ChargeService.h"

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "GameProto/net/Account.h"
#include "GameProto/net/Shop.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/modes/ElementModes.h"
#include "devserver/modes/GrottoHandlers.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/store/AccountStore.h"
#include "devserver/web/AuthService.h"
#include "devserver/web/UploadLogin.h"

namespace devserver {

namespace {

using nlohmann::json;

constexpr int kRetRefused = 1;
constexpr int32_t kGoodsLimitReached = Refusal(ResDef::TextDefine::ID_TIPS_SHOP_LIMIT_REACHED);

Response Refused(const std::string& why) { return Response::Json(json{{"ret", kRetRefused}, {"info", why}}.dump()); }
Response Paid() { return Response::Json(json{{"ret", 0}}.dump()); }

// An order or a payment that the goods' limit or a feature refuses names the refusal, the client's text of it.
Response RefusedWith(int32_t refusal) {
  const char* why =
      refusal == kGoodsLimitReached ? "the goods' limit is reached" : "the goods are not for sale to the role now";
  return Response::Json(json{{"ret", kRetRefused}, {"info", why}, {"refusal", refusal}}.dump());
}

// A payment of an order that a payment settled already delivers nothing more: the same payment again (the platform's
// id of it) is answered as it was, and another one is refused.
Response SettledAnswer(const ChargeOrder& order, const std::string& payment) {
  if (!payment.empty() && payment == order.payment) return order.paid ? Paid() : RefusedWith(*order.refusal);
  return Refused(order.paid ? "the order is paid already" : "the order's payment was refused");
}

// An order's id is its number after the prefix, as the charge success names it.
constexpr std::string_view kOrderPrefix = "LUMO";

std::string OrderId(uint64_t number) { return std::string(kOrderPrefix) + std::to_string(number); }

std::optional<uint64_t> OrderNumber(const std::string& orderId) {
  uint64_t number = 0;
  if (!orderId.starts_with(kOrderPrefix) || !ParseNumber(orderId.substr(kOrderPrefix.size()), number)) {
    return std::nullopt;
  }
  return number;
}

template <class T>
void Push(GameConnection& connection, T record) {
  connection.Send(MakePackage(std::move(record), 0));
}

// What a payment came to: credited, or the answer that says why not.
struct Payment {
  std::optional<Response> answer = Refused("the order's role is gone");
  bool kept = true;
};

// The order's role as the store holds it, on whichever world it plays.
std::optional<StoredRole> OrderRole(const AccountStore& accounts, const ChargeOrder& order) {
  std::optional<StoredAccount> account = accounts.Account(order.uin);
  if (!account) return std::nullopt;
  for (StoredRole& role : account->roles) {
    if (role.roleId == order.roleId) return std::move(role);
  }
  return std::nullopt;
}

// Tells the features that count money charged, on the role's connection, of a charge of the goods that credited
// `diamonds`.
void CountTheMoney(GameContext& context, const net::CSGoodsInfoEntry& goods, int32_t diamonds) {
  const uint32_t amount = WelfareChargeAmount(goods.Price);
  OnWelfareCharge(context, amount);
  OnEventsCharge(context, amount);
  OnFestivalCharge(context, amount);
  OnLuckCharge(context, amount);
  OnSpringCharge(context);
  OnSnatchCharge(context, goods.Price);
  OnThreeDayCharge(context, diamonds);
}

// A charge of the goods: the money counts, and the goods are delivered in the features that sell them.
void TellTheFeatures(GameContext& context, const net::CSGoodsInfoEntry& goods, int32_t diamonds) {
  CountTheMoney(context, goods, diamonds);
  DeliverGoodsBought(context, goods.GoodsID);
}

// The order's role as it stands on its connection, its shop day turned.
std::optional<StoredRole> OrderingRole(AccountStore& accounts, const GameConnection& connection, uint64_t roleId) {
  auto role = accounts.RoleOf(connection.uin, connection.worldId);
  if (!role || role->roleId != roleId) return std::nullopt;
  NewShopDay(*role, ShopNow());
  return role;
}

// A connection (by the number it was opened under, which no other connection of the process has), the role logged
// in on it and a goods whose charge check passed there.
using ChargeCheck = std::tuple<uint64_t, uint64_t, uint32_t>;

// The checks that no order has taken since, on the game services' loops; callers hold the mutex.
std::set<ChargeCheck>& ChargesChecked() {
  static std::set<ChargeCheck> checked;
  return checked;
}
std::mutex& ChargesCheckedMutex() {
  static std::mutex mutex;
  return mutex;
}

// What an order came to on its role's connection.
struct PlacedOrder {
  bool unchecked = false;  // no charge check of the goods there
  int32_t refusal = 0;     // the goods' limit's or a feature's
  bool full = false;       // the store has no order number left to give
  std::optional<uint64_t> number;
};

// The role's orders of the goods that wait for their payment and take a purchase of its limit still. One placed
// after the clock's now (the clock was set back) takes none, so that no setting of the clock holds a goods for long.
uint32_t OrdersWaiting(const AccountStore& accounts, uint64_t roleId, uint32_t goodsId) {
  const uint32_t now = ShopNow();
  uint32_t waiting = 0;
  for (const ChargeOrder& order : accounts.UnsettledOrders(roleId, goodsId)) {
    if (order.placed && *order.placed <= now && now - *order.placed < kOrderHeldSeconds) ++waiting;
  }
  return waiting;
}

int32_t GoodsRefusal(const StoredRole& role, const net::CSGoodsInfoEntry& goods, uint32_t waiting) {
  return ChargeLimitReached(role, goods, waiting) ? kGoodsLimitReached
                                                  : FeatureChargeRefusal(role, goods.GoodsID, waiting);
}

// The role's payments of the goods that the features selling them are still to be told of: paid while the role was
// away (`CountChargesPaidAway`).
uint32_t PaidAway(const AccountStore& accounts, const ChargeOrder& order) {
  uint32_t paid = 0;
  for (const ChargeOrder& uncounted : accounts.UncountedOrders(order.uin, order.roleId)) {
    if (uncounted.goodsId == order.goodsId) ++paid;
  }
  return paid;
}

// The order request carries the login key of the role's account, checked before it reaches the connection; the
// order also takes the connection's charge check of the goods, which the client asks just before, one order a check.
// A goods that the role's purchases and orders still to be paid take to its limit, or one that a feature does not
// sell the role now, is not ordered, as the check refuses it: its payment would deliver nothing.
PlacedOrder PlaceOrder(AccountStore& accounts, const GameConnection& connection, uint32_t uin, uint64_t roleId,
                       const net::CSGoodsInfoEntry& goods) {
  PlacedOrder placed;
  std::lock_guard lock(ChargesCheckedMutex());
  const auto checked = ChargesChecked().find({connection.opened, roleId, goods.GoodsID});
  placed.unchecked = checked == ChargesChecked().end();
  if (placed.unchecked) return placed;
  if (const std::optional<StoredRole> role = OrderingRole(accounts, connection, roleId)) {
    placed.refusal = ChargeRefusal(accounts, *role, goods);
  }
  if (placed.refusal != 0) return placed;
  placed.number = accounts.PlaceOrder(uin, roleId, goods.GoodsID, ShopNow());
  placed.full = !placed.number && !accounts.OrderNumberLeft();
  if (placed.number) ChargesChecked().erase(checked);
  return placed;
}

// Tells the role's connection of the charge, and the features that count charges.
void TellTheCharge(AccountStore& accounts, GameConnection& connection, const StoredRole& role, const ChargeOrder& order,
                   const net::CSGoodsInfoEntry& goods, int32_t diamonds) {
  Push(connection, net::CSNotifyChargeSucc{.GoodID = goods.GoodsID,
                                           .OrderID = OrderId(order.id),
                                           .AddDiamond = diamonds,
                                           .Money = goods.Price,
                                           .GoodName = goods.Name,
                                           .CurrencyType = "CNY",
                                           .OrderNo = order.id});
  Push(connection, ChargeData(role));
  Push(connection, net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
  const net::CSPkg none;
  GameContext context{connection, accounts, none};
  TellTheFeatures(context, goods, diamonds);
}

// An order that the change could not settle: settled meanwhile by another payment, or not kept.
void SettledAlready(const AccountStore& accounts, uint64_t orderId, const std::string& paymentId, Payment& payment) {
  const std::optional<ChargeOrder> order = accounts.Order(orderId);
  payment.answer = order && order->Settled() ? SettledAnswer(*order, paymentId)
                                             : Refused("the account store could not keep the charge");
}

// A payment past the goods' limit delivers nothing: the order is marked refused in the change that found it so, and a
// role logged in on `connection` is told with the refusal's text, as a charge's success that failed.
void RefusePayment(AccountStore& accounts, GameConnection* connection, const ChargeOrder& order, int32_t refusal,
                   const std::string& paymentId, Payment& payment) {
  if (!accounts.MarkOrderRefused(order.id, refusal, paymentId))
    return SettledAlready(accounts, order.id, paymentId, payment);
  payment.answer = RefusedWith(refusal);
  if (connection == nullptr) return;
  Push(*connection,
       net::CSNotifyChargeSucc{
           .Result = {.Ret = refusal}, .GoodID = order.goodsId, .OrderID = OrderId(order.id), .OrderNo = order.id});
}

// Whether the goods' limit lets the payment deliver, as the role stands in the change that would deliver: the goods'
// own limit as its charges count it, and the features' with the payments they are still to be told of. Orders still
// to be paid take nothing from it: the first paid is delivered.
int32_t PaymentRefusal(const AccountStore& accounts, const StoredRole& role, const ChargeOrder& order,
                       const net::CSGoodsInfoEntry& goods) {
  if (ChargeLimitReached(role, goods)) return kGoodsLimitReached;
  return FeatureChargeRefusal(role, goods.GoodsID, PaidAway(accounts, order));
}

// Delivers the order's goods to its stored role and marks the order paid in the same change, so that a payment taken
// twice at once, or again after a restart, delivers once, and one past the goods' limit not at all. A role logged out
// finds the goods at its next login, where the order, marked uncounted, is counted (`CountChargesPaidAway`); one
// logged in on `connection` is told at once.
void Deliver(AccountStore& accounts, GameService& game, GameConnection* connection, const ChargeOrder& order,
             const net::CSGoodsInfoEntry& goods, const std::string& paymentId, Payment& payment) {
  std::optional<StoredRole> role = OrderRole(accounts, order);
  if (!role) return;
  // A role away is judged by its features' kept states, as its next login reads them.
  if (connection == nullptr) game.LoadRoleStates(*role);
  NewShopDay(*role, ShopNow());
  if (const int32_t refusal = PaymentRefusal(accounts, *role, order, goods)) {
    return RefusePayment(accounts, connection, order, refusal, paymentId, payment);
  }
  const int32_t diamonds = ChargeDiamonds(*role, goods);
  if (!accounts.MarkOrderPaid(order.id, connection == nullptr ? std::optional(diamonds) : std::nullopt, paymentId)) {
    return SettledAlready(accounts, order.id, paymentId, payment);
  }
  payment.answer.reset();
  DeliverCharge(*role, goods, ShopNow());
  payment.kept = accounts.UpdateRole(order.uin, *role);
  if (payment.kept && connection != nullptr) TellTheCharge(accounts, *connection, *role, order, goods, diamonds);
}

}  // namespace

void DeliverGoodsBought(GameContext& context, uint32_t goodsId) {
  OnWelfareGoodsBought(context, goodsId);
  OnEventsGoodsBought(context, goodsId);
  OnFestivalGoodsBought(context, goodsId);
  OnXiaKeXingCharge(context, goodsId);
  OnSpringGoodsBought(context, goodsId);
  OnGreatAdventureCharge(context, goodsId);
  OnCellarCharge(context, goodsId);
  OnGrottoCharge(context, goodsId);
  OnCelebrationCharge(context, goodsId);
}

// Beside each feature that `DeliverGoodsBought` delivers in, the refusal it gives before a purchase.
int32_t FeatureChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting) {
  for (const auto refusal : {WelfareChargeRefusal, EventsChargeRefusal, FestivalChargeRefusal, XiaKeXingChargeRefusal,
                             GreatAdventureChargeRefusal, CellarChargeRefusal, GrottoChargeRefusal,
                             CelebrationChargeRefusal, SpringChargeRefusal}) {
    if (const int32_t refused = refusal(role, goodsId, waiting)) return refused;
  }
  return 0;
}

int32_t ChargeRefusal(const AccountStore& accounts, const StoredRole& role, const net::CSGoodsInfoEntry& goods) {
  return GoodsRefusal(role, goods, OrdersWaiting(accounts, role.roleId, goods.GoodsID));
}

void NoteChargeChecked(const GameConnection& connection, uint32_t goodsId) {
  std::lock_guard lock(ChargesCheckedMutex());
  ChargesChecked().insert({connection.opened, connection.roleId, goodsId});
}

void ForgetChargeChecks(const GameConnection& connection) {
  std::lock_guard lock(ChargesCheckedMutex());
  std::erase_if(ChargesChecked(), [&](const ChargeCheck& check) { return std::get<0>(check) == connection.opened; });
}

// Within the login's change, so that an order's mark is cleared only with what its count moved.
void CountChargesPaidAway(GameContext& context) {
  const GameConnection& connection = context.connection;
  for (const ChargeOrder& order : context.accounts.UncountedOrders(connection.uin, connection.roleId)) {
    const net::CSGoodsInfoEntry* goods = SampleGoods(order.goodsId);
    if (!context.accounts.MarkOrderCounted(order.id) || goods == nullptr) continue;
    TellTheFeatures(context, *goods, *order.uncountedDiamonds);
  }
}

// Both wait for the store's write on the role's connection; the answer goes out once it is kept, and every other
// request is served meanwhile.
void ChargeService::AddRoutes(Router& router) const {
  router.AddWaiting("GET", kOrderPath,
                    [this](const Request& request, const Responder& respond) { return CreateOrder(request, respond); });
  router.AddWaiting("GET", kPayPath,
                    [this](const Request& request, const Responder& respond) { return Pay(request, respond); });
}

std::optional<Response> ChargeService::CreateOrder(const Request& request, const Responder& respond) const {
  uint32_t uin = 0;
  uint64_t roleId = 0;
  uint32_t goodsId = 0;
  if (!ParseNumber(QueryText(request, "uin"), uin) || !ParseNumber(QueryText(request, "roleid"), roleId) ||
      !ParseNumber(QueryText(request, "goodid"), goodsId)) {
    return Refused("uin, roleid and goodid are numbers");
  }
  const std::optional<StoredRole> role = UploaderRole(accounts_, request);
  if (!role || role->roleId != roleId) return Refused(AuthService::kNotTheAccountsKey);
  const net::CSGoodsInfoEntry* goods = SampleGoods(goodsId);
  if (goods == nullptr) return Refused("no such goods");
  // The store outlives the game service, whose loop runs the order; this service may not.
  auto placed = std::make_shared<PlacedOrder>();
  const auto place = [&accounts = accounts_, uin, roleId, goods, placed](GameConnection& connection) {
    *placed = PlaceOrder(accounts, connection, uin, roleId, *goods);
  };
  game_.WithRoleConnectionThen(uin, roleId, place, [placed, goodsId, respond](const GameService::RoleWork& work) {
    if (!work.delivered) return respond(Refused("the role is not logged in"));
    if (placed->unchecked) return respond(Refused("no charge check of the goods on the role's connection"));
    if (placed->refusal != 0) return respond(RefusedWith(placed->refusal));
    if (placed->full) return respond(Refused(AccountStore::kNoOrderNumberLeft));
    if (!work.kept || !placed->number) return respond(Refused("the account store could not keep the order"));
    respond(Response::Json(json{{"ret", 0}, {"OrderID", OrderId(*placed->number)}, {"goodid", goodsId}}.dump()));
  });
  return std::nullopt;
}

std::optional<Response> ChargeService::Pay(const Request& request, const Responder& respond) const {
  int64_t amount = 0;
  if (!ParseNumber(QueryText(request, "amount"), amount)) return Refused("amount is a whole number");
  const std::optional<uint64_t> number = OrderNumber(QueryText(request, "app_order_id"));
  const std::optional<ChargeOrder> order = number ? accounts_.Order(*number) : std::nullopt;
  if (!order) return Refused("no order of that id");
  // The platform's own id of the payment, which its retry of the payment names again.
  const std::string paymentId = QueryText(request, "order_id");
  if (order->Settled()) return SettledAnswer(*order, paymentId);
  const net::CSGoodsInfoEntry* goods = SampleGoods(order->goodsId);
  if (goods == nullptr || amount != goods->Price) return Refused("the amount is not the goods' price");
  auto payment = std::make_shared<Payment>();
  const auto deliver = [&accounts = accounts_, &game = game_, order = *order, goods, paymentId,
                        payment](GameConnection* connection) {
    Deliver(accounts, game, connection, order, *goods, paymentId, *payment);
  };
  // The charge, all it moved and the order's mark are kept whole, with the role logged in or not; an order that the
  // store could not keep stays unsettled, to be paid again, and its refusal too.
  game_.WithRoleThen(order->uin, order->roleId, deliver, [payment, respond](const GameService::RoleWork& work) {
    if (!payment->kept || !work.kept) return respond(Refused("the account store could not keep the charge"));
    respond(payment->answer ? *payment->answer : Paid());
  });
  return std::nullopt;
}

}  // namespace devserver
