#include "devserver/ChargeService.h"

#include <nlohmann/json.hpp>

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

constexpr int kRetRefused = 1;

Response Refused(const std::string& why) { return Response::Json(json{{"ret", kRetRefused}, {"info", why}}.dump()); }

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
  if (!game_.WithRoleConnection(uin, roleId, [](GameConnection&) {})) return Refused("the role is not logged in");
  std::lock_guard lock(mutex_);
  const std::string orderId = "LUMO" + std::to_string(nextOrder_++);
  orders_[orderId] = Order{.uin = uin, .roleId = roleId, .goodsId = goodsId};
  return Response::Json(json{{"ret", 0}, {"OrderID", orderId}, {"goodid", goodsId}}.dump());
}

Response ChargeService::Pay(const Request& request) const {
  const std::string orderId = QueryText(request, "app_order_id");
  int64_t amount = 0;
  if (!ParseNumber(QueryText(request, "amount"), amount)) return Refused("amount is a whole number");
  Order order;
  {
    std::lock_guard lock(mutex_);
    auto found = orders_.find(orderId);
    if (found == orders_.end() || found->second.paid) return Refused("no unpaid order of that id");
    const net::CSGoodsInfoEntry* goods = SampleGoods(found->second.goodsId);
    if (goods == nullptr || amount != goods->Price) return Refused("the amount is not the goods' price");
    found->second.paid = true;
    order = found->second;
  }
  const net::CSGoodsInfoEntry& goods = *SampleGoods(order.goodsId);
  bool kept = true;
  const auto deliver = [&](GameConnection& connection) {
    auto role = accounts_.RoleOf(order.uin, connection.worldId);
    if (!role || role->roleId != order.roleId) return;
    const net::CSBootyAwardList awards = ChargeAwards(*role, goods);
    DeliverCharge(*role, goods, ShopNow());
    kept = accounts_.UpdateRole(order.uin, *role);
    if (!kept) return;
    int32_t diamonds = 0;
    for (const auto& item : awards.AwardItem) diamonds += item.AwardItemType == 3 ? item.AwardItemCnt : 0;
    Push(connection, net::CSNotifyChargeSucc{.GoodID = goods.GoodsID,
                                             .OrderID = orderId,
                                             .AddDiamond = diamonds,
                                             .Money = goods.Price,
                                             .GoodName = goods.Name,
                                             .CurrencyType = "CNY",
                                             .OrderNo = std::stoull(orderId.substr(4))});
    Push(connection, ChargeData(*role));
    Push(connection, net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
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
  bool written = true;  // the charge and all it moved, kept whole
  const bool delivered = game_.WithRoleConnection(order.uin, order.roleId, deliver, &written);
  if (!delivered || !kept || !written) {
    std::lock_guard lock(mutex_);
    orders_[orderId].paid = false;  // the order can be paid again once the role is back or the store writes
    return Refused(delivered ? "the account store could not keep the charge" : "the role is not logged in");
  }
  return Response::Json(json{{"ret", 0}}.dump());
}

}  // namespace devserver
