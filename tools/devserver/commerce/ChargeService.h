#pragma once

// The order and pay addresses of a charge ("CreateOrderPath" and "PayPath" of the client's platform
// configuration). An order is made only for the uin and role of a logged-in session and a goods of the goods
// list, and kept in the account store under a number it never gives again, so that a payment that comes after a
// restart finds it. A payment is taken only for an unpaid order made here, in the goods' price. Then the goods are
// delivered to the order's role, in the change that marks the order paid, whether the role is logged in or not (a
// player who pays and leaves finds them at the next login); a role logged in is pushed the charge success, the new
// charge records and the role's data, and the features that count charges are told. An order paid while its role was
// away is marked so, and those features are told of it at the role's next login.

#include <cstdint>
#include <optional>
#include <string>

#include "devserver/net/Router.h"

namespace devserver {

class AccountStore;
class GameConnection;
struct GameContext;
class GameService;
struct StoredRole;

// Whether the features that deliver on a charge let the role buy the goods now: 0, or the first refusal, the text
// the feature's own purchase refuses with. The charge check answers it, the order is refused with it, and so is a
// purchase with coupons.
int32_t FeatureChargeRefusal(const StoredRole& role, uint32_t goodsId);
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
