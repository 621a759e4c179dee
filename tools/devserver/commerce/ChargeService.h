#pragma once

// The order and pay addresses of a charge ("CreateOrderPath" and "PayPath" of the client's platform
// configuration). An order is made only for the uin and role of a logged-in session and a goods of the goods
// list, and kept in the account store under a number it never gives again, so that a payment that comes after a
// restart finds it. An order still to be paid takes a purchase of the goods' limit for a while. A payment is taken
// only for an order made here that no payment has settled, in the goods' price. Then the goods are delivered to the
// order's role, in the change that marks the order paid, whether the role is logged in or not (a player who pays and
// leaves finds them at the next login); a role logged in is pushed the charge success, the new charge records and the
// role's data, and the features that count charges are told. An order paid while its role was away is marked so, and
// those features are told of it at the role's next login. The same change asks the goods' limit again: a payment past
// it delivers nothing, marks the order refused and is answered so, and so is the same payment again.

#include <cstdint>
#include <optional>
#include <string>

#include "devserver/net/Router.h"

namespace net {
struct CSGoodsInfoEntry;
}  // namespace net

namespace devserver {

class AccountStore;
class GameConnection;
struct GameContext;
class GameService;
struct StoredRole;

// How long an order that waits for its payment takes a purchase of the goods' limit, the time a platform gives a
// payment: meanwhile an order or a purchase with coupons that the limit allows only without it is refused. A payment
// that comes later is delivered while the limit allows it, and refused otherwise.
constexpr uint32_t kOrderHeldSeconds = 15 * 60;

// Whether the features that deliver on a charge let the role buy the goods now, with its `waiting` purchases of them
// counted as made: 0, or the first refusal, the text the feature's own purchase refuses with.
int32_t FeatureChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting);
// Whether the role may buy the goods now, its orders of them still to be paid counted as bought: 0, or the refusal
// of the goods' own daily or total limit, else the features' (`FeatureChargeRefusal`). The charge check answers it,
// and a purchase with coupons is refused with it, as the order is.
int32_t ChargeRefusal(const AccountStore& accounts, const StoredRole& role, const net::CSGoodsInfoEntry& goods);
// What goods paid for deliver, on the role's connection, in each feature that sells them (a gift's picks or its
// bought-once mark, a chapter gift's offer, the daily deal's count, the hero token...), whether paid by a charge or
// with coupons; once the goods' own awards are the role's (`DeliverCharge`). A charge also counts its money towards
// the features that count charges, which coupons are not.
void DeliverGoodsBought(GameContext& context, uint32_t goodsId);

// Notes that the charge check of the goods (4305) passed for the role logged in on the connection: the web side's
// charge order, which carries no key of the account's, is the role's own only for a goods so checked there, one order
// a check. On the game service's loop, as the order is placed there.
void NoteChargeChecked(const GameConnection& connection, uint32_t goodsId);
// The role leaves the connection: the checks that no order took there go with it.
void ForgetChargeChecks(const GameConnection& connection);

class ChargeService {
 public:
  static constexpr const char* kOrderPath = "/charge/order";
  static constexpr const char* kPayPath = "/charge/pay";

  ChargeService(AccountStore& accounts, GameService& game) : accounts_(accounts), game_(game) {}
  void AddRoutes(Router& router) const;

 private:
  std::optional<Response> CreateOrder(const Request& request, const Responder& respond) const;
  std::optional<Response> Pay(const Request& request, const Responder& respond) const;

  AccountStore& accounts_;
  GameService& game_;
};

}  // namespace devserver
