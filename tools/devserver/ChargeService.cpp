/*
 * Serves a charge in two HTTP steps: one request places an order and answers with its id, a later
 * one pays for it. Orders live in the account store, so the second step takes uin, role and goods
 * from the stored order rather than from the request. Both steps do their writing in a callback
 * handed to WithRoleConnection, which needs the role logged in. Payment marks the order, delivers
 * and stores the role, then pushes the results and tells the features that react to charges.
 */
#include "devserver/ChargeService.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "GameProto/net/Account.h"
#include "GameProto/net/Shop.h"
#include "devserver/AccountStore.h"
#include "devserver/ElementModes.h"
#include "devserver/GameService.h"
#include "devserver/GrottoHandlers.h"
#include "devserver/ShopRules.h"

namespace devserver {

namespace {

using nlohmann::json;

// Every refusal carries this one code; only the info text tells the reasons apart.
constexpr int kRetRefused = 1;

Response Refused(const std::string& why) { return Response::Json(json{{"ret", kRetRefused}, {"info", why}}.dump()); }

// An order's id is its number after the prefix, as the charge success names it.
constexpr std::string_view kOrderPrefix = "LUMO";

std::string OrderId(uint64_t number) { return std::string(kOrderPrefix) + std::to_string(number); }

// The inverse of OrderId: "LUMO12" gives 12. A missing prefix, or a rest that ParseNumber rejects,
// gives nothing, which Pay answers like an unknown order.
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

}  // namespace

void ChargeService::AddRoutes(Router& router) const {
  router.Add("GET", kOrderPath, [this](const Request& request) { return CreateOrder(request); });
  router.Add("GET", kPayPath, [this](const Request& request) { return Pay(request); });
}

Response ChargeService::CreateOrder(const Request& request) const {
  uint32_t uin = 0;
  uint64_t roleId = 0;
  uint32_t goodsId = 0;
  if (!ParseNumber(QueryText(request, "uin"), uin) || !ParseNumber(QueryText(request, "roleid"), roleId) ||
      !ParseNumber(QueryText(request, "goodid"), goodsId)) {
    return Refused("uin, roleid and goodid are numbers");
  }
  if (SampleGoods(goodsId) == nullptr) return Refused("no such goods");
  // Stays empty when the callback does not run or the store places no order, so the id is built
  // only after both flags below have been checked.
  std::optional<uint64_t> number;
  bool kept = true;
  const auto place = [&](GameConnection&) { number = accounts_.PlaceOrder(uin, roleId, goodsId); };
  if (!game_.WithRoleConnection(uin, roleId, place, &kept)) return Refused("the role is not logged in");
  if (!kept || !number) return Refused("the account store could not keep the order");
  return Response::Json(json{{"ret", 0}, {"OrderID", OrderId(*number)}, {"goodid", goodsId}}.dump());
}

Response ChargeService::Pay(const Request& request) const {
  const std::string orderId = QueryText(request, "app_order_id");
  int64_t amount = 0;
  if (!ParseNumber(QueryText(request, "amount"), amount)) return Refused("amount is a whole number");
  const std::optional<uint64_t> number = OrderNumber(orderId);
  const std::optional<ChargeOrder> order = number ? accounts_.Order(*number) : std::nullopt;
  if (!order) return Refused("no order of that id");
  if (order->paid) return Refused("the order is paid already");
  const net::CSGoodsInfoEntry* found = SampleGoods(order->goodsId);
  // The null test has to come first, since the order may name goods that the list no longer
  // yields. The price must match exactly: more is refused as well as less.
  if (found == nullptr || amount != found->Price) return Refused("the amount is not the goods' price");
  const net::CSGoodsInfoEntry& goods = *found;
  bool kept = true;
  // Starts as the answer for a callback that never runs or finds another role. The callback
  // replaces it as it gets further and clears it once the order is marked, so an empty refusal
  // means that delivery began.
  std::optional<std::string> refusal = "the role is not logged in";
  const auto deliver = [&](GameConnection& connection) {
    auto role = accounts_.RoleOf(order->uin, connection.worldId);
    if (!role || role->roleId != order->roleId) return;
    // Marked within the change that delivers, so that a payment taken twice at once, or again after a restart, is
    // refused.
    refusal = "the order is paid already";
    if (!accounts_.MarkOrderPaid(order->id)) return;
    refusal.reset();
    // Worked out before DeliverCharge changes the role, so the awards reported are those for the
    // role as it stood before this charge.
    const net::CSBootyAwardList awards = ChargeAwards(*role, goods);
    DeliverCharge(*role, goods, ShopNow());
    kept = accounts_.UpdateRole(order->uin, *role);
    // Nothing is pushed for a role that was not stored. The refusal is already cleared here, so
    // the answer comes from the kept flag.
    if (!kept) return;
    int32_t diamonds = 0;
    // Only awards of type 3 count: entries of type 3 with 60, type 3 with 6 and type 1 with 100
    // give 66.
    for (const auto& item : awards.AwardItem) diamonds += item.AwardItemType == 3 ? item.AwardItemCnt : 0;
    Push(connection, net::CSNotifyChargeSucc{.GoodID = goods.GoodsID,
                                             .OrderID = orderId,
                                             .AddDiamond = diamonds,
                                             .Money = goods.Price,
                                             .GoodName = goods.Name,
                                             .CurrencyType = "CNY",
                                             .OrderNo = order->id});
    Push(connection, ChargeData(*role));
    Push(connection, net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
    // The charge hooks take a GameContext, but an HTTP payment has no game message behind it, so
    // an empty package fills the request's place.
    const net::CSPkg none;
    GameContext context{connection, accounts_, none};
    OnWelfareCharge(context, goods.GoodsID, WelfareChargeAmount(goods.Price));
    OnEventsCharge(context, goods.GoodsID, WelfareChargeAmount(goods.Price));
    OnFestivalCharge(context, goods.GoodsID, WelfareChargeAmount(goods.Price));
    OnLuckCharge(context, WelfareChargeAmount(goods.Price));
    OnXiaKeXingCharge(context, goods.GoodsID);
    OnSpringCharge(context, goods.GoodsID);
    OnSnatchCharge(context, goods.Price);
    OnGreatAdventureCharge(context, goods.GoodsID);
    OnCellarCharge(context, goods.GoodsID);
    OnGrottoCharge(context, goods.GoodsID);
    OnCelebrationCharge(context, goods.GoodsID);
    OnThreeDayCharge(context, diamonds);
  };
  bool written = true;  // the charge, all it moved and the order's mark, kept whole
  game_.WithRoleConnection(order->uin, order->roleId, deliver, &written);
  // An order not paid is paid again once its role is back, or once the store writes.
  if (refusal) return Refused(*refusal);
  // Two separate failures: kept is the result of UpdateRole inside the callback, written is what
  // WithRoleConnection reports for the change as a whole. Either one refuses the payment.
  if (!kept || !written) return Refused("the account store could not keep the charge");
  return Response::Json(json{{"ret", 0}}.dump());
}

}  // namespace devserver
